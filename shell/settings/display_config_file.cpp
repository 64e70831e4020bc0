// Reading, checking and writing the display configuration file.
//
// Every record is checked and what lies outside its range takes its default; a
// file that ends before the first byte of some record, or held such a value,
// is rewritten whole. What the
// creation writes comes from memory, so a new file carries the program's start
// values (50 lines per screen, every window shown, nothing hidden).
#include "shell/settings/display_config_file.h"

#include <algorithm>
#include <cstring>

#include "common/byte_io.h"
#include "common/settings_ranges.h"
#include "engine/inputs/engine_unit_factors.h"
#include "engine/records.h"
#include "engine/speciation/speciation_records.h"
#include "input/records.h"
#include "input/units/settings_unit_change.h"
#include "platform/files/file_io.h"
#include "platform/files/whole_file_write.h"
#include "printing/print_job_records.h"
#include "shell/records.h"
#include "shell/settings/check_file_access.h"
#include "shell/settings/file_fields.h"
#include "shell/settings/install_paths.h"

namespace {

// Byte offset of each record's first byte.
constexpr size_t kRecordOffsets[16] = {0,   2,   14,  18,  26,  146, 266,  522,
                                       778, 930, 942, 946, 950, 954, 1018, 1022};

// Writes each 32-bit word in index order, so an array of N words takes 4*N bytes of the image and
// GetWords32 must walk the same array in the same order.
template <size_t N>
void PutWords32(bytes::Writer& w, const uint32_t (&values)[N]) {
    for (uint32_t v : values) w.U32(v);
}
// Mirror of PutWords32: fills the array from the next 4*N bytes in index order.
template <size_t N>
void GetWords32(bytes::Reader& in, uint32_t (&values)[N]) {
    for (uint32_t& v : values) v = in.U32();
}

// Keeps 0 and 1 and replaces anything else with `otherwise`; a switch read as 7 becomes
// `otherwise`.
void ZeroOrOne(uint32_t& v, uint32_t otherwise) {
    if (v > 1) v = otherwise;
}
// Forces every switch in the array to 0 or 1, and any value of 2 or more falls back to 0.
template <size_t N>
void ZeroOrOneAll(uint32_t (&values)[N]) {
    for (uint32_t& v : values) ZeroOrOne(v, 0);
}

// Each value of the triple kept when lo < v <= hi, else set to its default.
void CheckTriple(float& low, float& high, float& eval, double lo, double hi,
                 const float (&defaults)[3]) {
    // The pointers let one loop test the three values. The test is negated as a whole, so a NaN
    // also takes its default, and `lo` itself is outside the range: a pH of exactly 0.0 against
    // (0, 20] becomes 7.0.
    float* values[3] = {&low, &high, &eval};
    for (int i = 0; i < 3; ++i)
        if (!(*values[i] > lo && *values[i] <= hi)) *values[i] = defaults[i];
}

// The well log's start stations (bottom hole, separator, flashed) in degrees F
// and psia, as the start-up sets them; every unit takes these same stations
// written in it.
constexpr double kWellStartF[3] = {280.0, 130.0, 77.0};
// Same index order as kWellStartF: 0 bottom hole, 1 separator, 2 flashed.
constexpr double kWellStartPsia[3] = {480.0, 150.0, 14.7};

float WellTemperatureDefault(int k, uint16_t unit) {
    const double f = kWellStartF[k];
    const double celsius = (f - 32.0) * 5.0 / 9.0;
    switch (unit) {
        case TemperatureUnit::kCelsius:
            return static_cast<float>(celsius);
        case TemperatureUnit::kKelvin:
            return static_cast<float>(celsius + 273.16);  // as the calculation reads K
        default:
            return static_cast<float>(f);
    }
}
// A pressure unit code above kKPa is converted as code 0 instead, so the conversion only ever sees
// codes up to kKPa.
float WellPressureDefault(int k, uint16_t unit) {
    return static_cast<float>(
        PsiaToPressureUnit(kWellStartPsia[k], unit <= PressureUnit::kKPa ? unit : 0));
}
// Indices into WellLogSpecs::value: temperatures at 0..2, pressures at 3..5, depth at 15.
constexpr int kBottomHoleTemperature = 0;
constexpr int kBottomHolePressure = 3;
constexpr int kWellDepth = 15;

// The depth is checked against a fixed range, with 100 as its default. Each temperature and
// pressure is checked on its own against the span held in the current unit. Only values outside it
// are replaced, each by its own station's default, so one bad separator pressure leaves the other
// five values as read.
void CheckWellLog(WellLogSpecs& w, uint16_t temperatureUnit, uint16_t pressureUnit) {
    float& depth = w.value[kWellDepth];
    if (!SettingRanges::kWellDepth.Holds(depth)) depth = 100.0f;
    // As the dialogs take them in any unit, converted (a change of units
    // converts the well's settings exactly).
    const SettingRange pressure = HeldSettingSpan(SettingQuantity::kWellPressure, pressureUnit);
    const SettingRange temperature =
        HeldSettingSpan(SettingQuantity::kWellTemperature, temperatureUnit);
    for (int k = 0; k < 3; ++k) {
        float& t = w.value[kBottomHoleTemperature + k];
        if (!temperature.Holds(t))
            t = WellTemperatureDefault(k, temperatureUnit);
        float& p = w.value[kBottomHolePressure + k];
        if (!pressure.Holds(p)) p = WellPressureDefault(k, pressureUnit);
    }
}

}  // namespace

// Unlike CheckWellLog, overwrites all three temperatures unconditionally and leaves the pressures
// and depth alone.
void SetWellTemperatureDefaults(WellLogSpecs& w, uint16_t temperatureUnit) {
    for (int k = 0; k < 3; ++k)
        w.value[kBottomHoleTemperature + k] = WellTemperatureDefault(k, temperatureUnit);
}

// Overwrites all three pressures unconditionally, leaving the temperatures and depth as they were.
void SetWellPressureDefaults(WellLogSpecs& w, uint16_t pressureUnit) {
    for (int k = 0; k < 3; ++k)
        w.value[kBottomHolePressure + k] = WellPressureDefault(k, pressureUnit);
}

namespace {

// The what-if ranges are checked against the bounds of the first unit of each
// item, as the start-up fixes them before any file is read.
void CheckWhatIf(WhatIfSettings& s) {
    // pH values are kept only in (0, 20]; otherwise low, high and eval fall back to 7.0, 7.6 and
    // 7.0 independently.
    CheckTriple(s.phLow, s.phHigh, s.phEval, 0.0, 20.0, {7.0f, 7.6f, 7.0f});
    CheckTriple(s.pco2Low, s.pco2High, s.pco2Eval, 1.0, 1000.0, {0.01f, 10.0f, 10.0f});
    CheckTriple(s.pressureLow, s.pressureHigh, s.pressureEval, 1.0, 1000.0,
                {1.0f, 1000.0f, 1000.0f});
    CheckTriple(s.temperatureLow, s.temperatureHigh, s.temperatureEval, 30.0, 572.0,
                {30.0f, 572.0f, 572.0f});
}

// A one-page graph choice that cannot be drawn becomes calcite.
bool ValidGraphParam(uint16_t v) {
    // Codes that fail here are set to 0 by ValidateDisplayConfig.
    return SettingRanges::GraphParamValid(v);
}

}  // namespace

// Field order and widths here fix the file layout: they must add up to kDisplayConfigBytes and
// start each record at its kRecordOffsets entry. DecodeDisplayConfig must read the same fields in
// the same order, so adding a field means changing both functions and the offsets together.
void EncodeDisplayConfig(const DisplayConfigRecord& r, uint8_t (&out)[kDisplayConfigBytes]) {
    bytes::Writer w(out, sizeof out);
    w.I16(r.version);
    w.Raw(r.reserved, sizeof r.reserved);
    w.U32(r.printMode);
    w.F64(r.linesPerScreen);
    PutWords32(w, r.surfaceWindowsShown);
    PutWords32(w, r.mixedWindowsShown);
    PutWords32(w, r.chemistryItemsHidden);
    PutWords32(w, r.indicatorItemsHidden);
    PutWords32(w, r.extraItemsHidden);
    for (uint16_t g : r.graphParams) w.U16(g);
    w.U32(r.profileOption);
    w.U32(r.useInputPh);
    w.U32(r.useInputTemperature);
    EncodeWellLogSpecs(r.wellLog, w);
    w.U32(r.indexFormat);
    EncodeWhatIfSettings(r.whatIf, w);
}

// Exact mirror of EncodeDisplayConfig. The version is read as signed, so a negative stored version
// reaches ValidateDisplayConfig and is reset there.
void DecodeDisplayConfig(const uint8_t (&in)[kDisplayConfigBytes], DisplayConfigRecord& r) {
    bytes::Reader rd(in, sizeof in);
    r.version = rd.I16();
    rd.Raw(r.reserved, sizeof r.reserved);
    r.printMode = rd.U32();
    r.linesPerScreen = rd.F64();
    GetWords32(rd, r.surfaceWindowsShown);
    GetWords32(rd, r.mixedWindowsShown);
    GetWords32(rd, r.chemistryItemsHidden);
    GetWords32(rd, r.indicatorItemsHidden);
    GetWords32(rd, r.extraItemsHidden);
    for (uint16_t& g : r.graphParams) g = rd.U16();
    r.profileOption = rd.U32();
    r.useInputPh = rd.U32();
    r.useInputTemperature = rd.U32();
    DecodeWellLogSpecs(rd, r.wellLog);
    r.indexFormat = rd.U32();
    DecodeWhatIfSettings(rd, r.whatIf);
}

// Sets only the print mode, the reserved bytes and the six graph slots, with the last two holding
// 0xFFFF. Every other record keeps what the caller put in r, which at start-up is
// GatherDisplayConfig's copy of memory.
void SetCreationDefaults(DisplayConfigRecord& r) {
    r.printMode = 0;
    std::memset(r.reserved, 0, sizeof r.reserved);
    const uint16_t graphs[kGraphParamCount] = {4, 5, 0, 21, 0xFFFF, 0xFFFF};
    std::copy(std::begin(graphs), std::end(graphs), r.graphParams);
}

void ValidateDisplayConfig(DisplayConfigRecord& r, uint16_t temperatureUnit, uint16_t pressureUnit,
                           bool whatIfToo) {
    // Both 0 and a version newer than kDataVersion become kDataVersion.
    if (r.version < 1 || r.version > kDataVersion) r.version = kDataVersion;
    if (r.printMode > 100) r.printMode = 0;
    // The negated test also sends a NaN to the default of 55.
    if (!(r.linesPerScreen >= 40.0 && r.linesPerScreen <= 100.0)) r.linesPerScreen = 55.0;
    ZeroOrOneAll(r.surfaceWindowsShown);
    ZeroOrOneAll(r.mixedWindowsShown);
    ZeroOrOneAll(r.chemistryItemsHidden);
    ZeroOrOneAll(r.indicatorItemsHidden);
    ZeroOrOneAll(r.extraItemsHidden);
    for (uint16_t& g : r.graphParams)
        if (!ValidGraphParam(g)) g = 0;
    ZeroOrOne(r.profileOption, 0);
    // Unlike the neighbouring switches, an out-of-range useInputPh falls back to 1.
    ZeroOrOne(r.useInputPh, 1);
    ZeroOrOne(r.useInputTemperature, 0);
    CheckWellLog(r.wellLog, temperatureUnit, pressureUnit);
    ZeroOrOne(r.indexFormat, 0);
    // Load passes false for a whole file, whose what-if ranges are not checked.
    if (whatIfToo) CheckWhatIf(r.whatIf);
}

// Validates a copy with the current temperature and pressure unit codes, what-if skipped, and
// compares the encoded bytes before and after. Any reset, including a NaN replaced by its default,
// changes the bytes and makes the result false.
bool DisplayConfigValid(const DisplayConfigRecord& r) {
    DisplayConfigRecord checked = r;
    ValidateDisplayConfig(checked, unitCodes.code[UnitItem::kTemperature],
                          unitCodes.code[UnitItem::kPressure], false);
    uint8_t before[kDisplayConfigBytes];
    uint8_t after[kDisplayConfigBytes];
    EncodeDisplayConfig(r, before);
    EncodeDisplayConfig(checked, after);
    return std::memcmp(before, after, sizeof before) == 0;
}

// Starts the image from r's own encoding, so bytes the file did not deliver keep r's values, then
// copies the file's prefix over it and decodes. The result is true once any byte past offset 1022
// arrived: 1000 delivered bytes give false, while 1023 give true even though most of the last
// record then comes from r.
bool OverlayFileBytes(const uint8_t* file, size_t delivered, DisplayConfigRecord& r) {
    uint8_t image[kDisplayConfigBytes];
    EncodeDisplayConfig(r, image);
    std::memcpy(image, file, std::min(delivered, sizeof image));
    DecodeDisplayConfig(image, r);
    return delivered > kRecordOffsets[15];
}

// Zero-initialised first, so any part of the record not assigned below stays zero. The version
// comes from configVersion, not kDataVersion.
DisplayConfigRecord GatherDisplayConfig() {
    DisplayConfigRecord r{};
    r.version = configVersion;
    std::memcpy(r.reserved, displaySettings.reserved, sizeof r.reserved);
    r.printMode = printJobState.printMode;
    r.linesPerScreen = displaySettings.linesPerScreen;
    std::copy(std::begin(displaySettings.surfaceWindowsShown),
              std::end(displaySettings.surfaceWindowsShown), r.surfaceWindowsShown);
    std::copy(std::begin(displaySettings.mixedWindowsShown),
              std::end(displaySettings.mixedWindowsShown), r.mixedWindowsShown);
    std::copy(std::begin(displaySettings.chemistryItemsHidden),
              std::end(displaySettings.chemistryItemsHidden), r.chemistryItemsHidden);
    std::copy(std::begin(displaySettings.indicatorItemsHidden),
              std::end(displaySettings.indicatorItemsHidden), r.indicatorItemsHidden);
    std::copy(std::begin(displaySettings.extraItemsHidden),
              std::end(displaySettings.extraItemsHidden), r.extraItemsHidden);
    std::copy(std::begin(displaySettings.graphParams), std::end(displaySettings.graphParams),
              r.graphParams);
    r.profileOption = phBalanceSwitch;
    r.useInputPh = whatIfOptions.useInputPh;
    r.useInputTemperature = whatIfOptions.useInputTemperature;
    r.wellLog = wellLogSpecs;
    r.indexFormat = displaySettings.indexFormat;
    r.whatIf = whatIfSettings;
    return r;
}

// Inverse of GatherDisplayConfig, writing each record back to the same global it was gathered
// from.
void ScatterDisplayConfig(const DisplayConfigRecord& r) {
    configVersion = r.version;
    std::memcpy(displaySettings.reserved, r.reserved, sizeof r.reserved);
    printJobState.printMode = r.printMode;
    displaySettings.linesPerScreen = r.linesPerScreen;
    std::copy(std::begin(r.surfaceWindowsShown), std::end(r.surfaceWindowsShown),
              displaySettings.surfaceWindowsShown);
    std::copy(std::begin(r.mixedWindowsShown), std::end(r.mixedWindowsShown),
              displaySettings.mixedWindowsShown);
    std::copy(std::begin(r.chemistryItemsHidden), std::end(r.chemistryItemsHidden),
              displaySettings.chemistryItemsHidden);
    std::copy(std::begin(r.indicatorItemsHidden), std::end(r.indicatorItemsHidden),
              displaySettings.indicatorItemsHidden);
    std::copy(std::begin(r.extraItemsHidden), std::end(r.extraItemsHidden),
              displaySettings.extraItemsHidden);
    std::copy(std::begin(r.graphParams), std::end(r.graphParams), displaySettings.graphParams);
    phBalanceSwitch = r.profileOption;
    whatIfOptions.useInputPh = r.useInputPh;
    whatIfOptions.useInputTemperature = r.useInputTemperature;
    wellLogSpecs = r.wellLog;
    displaySettings.indexFormat = r.indexFormat;
    whatIfSettings = r.whatIf;
}

namespace {

constexpr int kHiddenAttribute = 2;

// The whole file replaced by the 16 records; false (the old file kept) when
// any step fails.
bool WriteRecords(const std::string& path, const DisplayConfigRecord& r) {
    uint8_t image[kDisplayConfigBytes];
    EncodeDisplayConfig(r, image);
    // Any nonzero return from ReplaceFileContents counts as success.
    return win::ReplaceFileContents(path.c_str(), image, sizeof image, kHiddenAttribute) !=
           win::FALSE;
}

}  // namespace

// The version is forced to kDataVersion whatever was loaded. While defaults are held (held != 0),
// the stored well log and what-if ranges replace the workspace's.
bool WriteDisplayConfigFile() {
    DisplayConfigRecord r = GatherDisplayConfig();
    r.version = kDataVersion;
    const DisplayConfigDefaults& kept = displayConfigDefaults;
    if (kept.held != 0) {
        r.wellLog = kept.wellLog;
        r.whatIf = kept.whatIf;
    }
    return WriteRecords(InstallPath(kDisplayConfigFileName), r);
}

// displayConfigDefaults changes only after the write succeeded, so a failure leaves the held
// defaults as they were.
bool WriteDisplayConfigDefaults() {
    DisplayConfigRecord r = GatherDisplayConfig();
    r.version = kDataVersion;
    if (!WriteRecords(InstallPath(kDisplayConfigFileName), r)) return false;
    displayConfigDefaults = DisplayConfigDefaults{r.wellLog, r.whatIf, 1};
    return true;
}

// Builds the heading plus FailedWriteText for the same install path the writers use.
std::string DisplayConfigWriteFailedText() {
    const std::string path = InstallPath(kDisplayConfigFileName);
    return "Error: Cannot save the display settings\n\n" +
           win::FailedWriteText("Saving", path.c_str());
}

// Checks access, then opens the file read-only and reads the two-byte version word first. That
// word decides between creating the file and reading it. Both paths then go through one overlay,
// check and possible rewrite before the records are scattered into memory.
void LoadDisplayConfigFile() {
    const std::string path = InstallPath(kDisplayConfigFileName);
    (void)CheckFileAccess(path.c_str(), "The ZORIN configuration File ");
    // Read only: a read-only file or folder is read as any other.
    const win::HFILE file = win::_lopen(path.c_str(), win::OF_READ);
    uint8_t word[2] = {};
    const int wordBytes = file == win::HFILE_ERROR ? -1 : ReadBytes(file, word, sizeof word);
    // loadedVersion is recorded only when both bytes arrived. It stays as the file said even when
    // the file is later rewritten with kDataVersion.
    if (wordBytes == 2) mainWindowState.loadedVersion = bytes::GetI16(word);

    // Memory is the base the file bytes are overlaid on, so a short file gets memory's values for
    // whatever it lacks.
    DisplayConfigRecord r = GatherDisplayConfig();
    uint8_t image[kDisplayConfigBytes] = {};
    int delivered = 0;
    // Creation happens when the file cannot be opened, gives fewer than two bytes, or stores
    // version 0.
    if (file == win::HFILE_ERROR || wordBytes < 2 || bytes::GetI16(word) == 0) {
        SetCreationDefaults(r);
        r.version = kDataVersion;
        // What a new file holds is what was just written; nothing when that failed.
        if (WriteRecords(path, r)) {
            EncodeDisplayConfig(r, image);
            delivered = static_cast<int>(sizeof image);
        }
    } else {
        // Rewinds past the two bytes already read, because the image must begin with the version
        // word.
        win::_llseek(file, 0, win::FILE_BEGIN);
        // A failed read (-1) counts as zero bytes delivered.
        delivered = std::max(0, ReadBytes(file, image, sizeof image));
    }
    if (file != win::HFILE_ERROR) win::_lclose(file);
    // The what-if ranges of a whole file are not checked: the start values
    // replace them before anything reads them.
    const bool whole = OverlayFileBytes(image, static_cast<size_t>(delivered), r);
    // A short file always gets full validation, what-if included because `!whole` is true. A whole
    // file is validated only when some checked record is out of range. The rewrite carries
    // kDataVersion, while r keeps the file's version for ScatterDisplayConfig.
    if (!whole || !DisplayConfigValid(r)) {
        ValidateDisplayConfig(r, unitCodes.code[UnitItem::kTemperature],
                              unitCodes.code[UnitItem::kPressure], !whole);
        DisplayConfigRecord written = r;
        written.version = kDataVersion;
        (void)WriteRecords(path, written);
    }
    ScatterDisplayConfig(r);
    // What was loaded becomes the held defaults that later writes of this file keep.
    displayConfigDefaults = DisplayConfigDefaults{r.wellLog, r.whatIf, 1};
}
