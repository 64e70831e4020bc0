// Saving and loading through files: the size and header of a saved file, the
// safe replacement of the previous file, the refusals that leave the workspace
// as it was, the version rules and the clean-up after both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/pipeline/pipeline_records.h"
#include "input/phcurve/alk_curve_records.h"
#include "input/waterform/water_form_records.h"
#include "scenarios/multimix/multimix_records.h"
#include "shell/workfile/work_file_change_watch.h"
#include "tests/shell/workfile/work_file_fixture.h"
#include "treatment/files/older_product_records.h"

namespace {

using namespace worktest;

class SaveLoad : public WorkFileTest {
  protected:
    void SetUp() override {
        WorkFileTest::SetUp();
        ClearLayoutRecords();
    }
    // A workspace with something in it, saved as `name`.
    std::vector<uint8_t> SaveSample(const char* name) {
        surfaceWater.values[AnalysisElement::kPh] = 8.1f;
        surfaceWater.values[AnalysisElement::kCalcium] = 412.0f;
        surfaceWater.values[AnalysisElement::kTemperature] = 77.0f;
        resultStatus.surfaceEntered = 1;
        std::memcpy(enteredValues[0], surfaceWater.values, sizeof enteredValues[0]);
        whatIfOptions.wellLogPtSource = 2;
        SetPath(name);
        EXPECT_EQ(SaveWorkFile(nullptr), 0);
        return ReadFile(name);
    }
};

TEST_F(SaveLoad, ASavedFileIsExactly203243BytesWithItsHeaderWords) {
    const std::vector<uint8_t> file = SaveSample("a.KRV");
    ASSERT_EQ(file.size(), 203243u);
    EXPECT_EQ(file[0], 0x2E);
    EXPECT_EQ(file[1], 0x02);
    EXPECT_EQ(shelltest::GetWord(file, 2), 1);
    EXPECT_EQ(shelltest::GetWord(file, 14), 1);
    EXPECT_EQ(bytes::GetU32(file.data() + 200147), 2u);
    EXPECT_EQ(bytes::GetU32(file.data() + 200163), 2u);
    EXPECT_EQ(LeftOverFiles(), 0u);
    // Saving over a longer file leaves no tail of it.
    WriteFile("long.KRV", std::vector<uint8_t>(300000, 0xEE));
    SetPath("long.KRV");
    EXPECT_EQ(SaveWorkFile(nullptr), 0);
    EXPECT_EQ(ReadFile("long.KRV"), file);
}

TEST_F(SaveLoad, AFailedWriteKeepsThePreviousFileAndLeavesNoTemporaryFile) {
    const std::vector<uint8_t> before = SaveSample("a.KRV");
    surfaceWater.values[AnalysisElement::kChloride] = -5.0f;
    for (int failAt : {1, 200}) {
        SCOPED_TRACE(failAt);
        win::ClearMessageBoxLog();
        // The first write fails, or every write (a full disk).
        win::FailNextFileWrites(failAt == 1 ? 1 : 1000);
        EXPECT_EQ(SaveWorkFile(nullptr), -1);
        EXPECT_EQ(BoxesWithText(kSaveFailedText), 1);
        ASSERT_FALSE(win::MessageBoxLog().empty());
        EXPECT_NE(win::MessageBoxLog()[0].text.find("a.KRV failed: No space left on device. The "
                                                    "file that was there is unchanged."),
                  std::string::npos)
            << win::MessageBoxLog()[0].text;
        EXPECT_EQ(ReadFile("a.KRV"), before);
        EXPECT_EQ(LeftOverFiles(), 0u);
        // The clean-up did not run: memory is as it was.
        EXPECT_EQ(surfaceWater.values[AnalysisElement::kChloride], -5.0f);
        win::FailNextFileWrites(0);
    }
    // A folder that cannot take the new file: the message Save As gives, result 1.
    SetPath("\\missing\\a.KRV");
    win::ClearMessageBoxLog();
    EXPECT_EQ(SaveWorkFile(nullptr), 1);
    ASSERT_EQ(win::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::MessageBoxLog()[0].text,
              std::string(kCannotCreateText) +
                  "\n\nSaving \\missing\\a.KRV failed: No such file or directory. No file was "
                  "written.");
    EXPECT_EQ(win::MessageBoxLog()[0].caption, kSaveCaption);
}

TEST_F(SaveLoad, CleanUpOnSaveKeepsMeaningfulNegativesAndClearsTheRest) {
    WaterAnalysis& w = surfaceWater;
    w.values[AnalysisElement::kChloride] = -5.0f;
    w.values[AnalysisElement::kPh] = -1.0f;
    w.values[AnalysisElement::kMAlkalinity] = -3.0f;
    w.values[AnalysisElement::kCompanionPh] = -1.0f;
    w.values[AnalysisElement::kSodium] = std::numeric_limits<float>::quiet_NaN();
    w.values[AnalysisElement::kCalcium] = 2.0e30f;
    w.values[AnalysisElement::kMagnesium] = 1.0e-31f;
    injectionWater.values[AnalysisElement::kAcidity] = -2.0f;
    injectionWater.values[AnalysisElement::kSulfate] = -7.0f;
    SetPath("c.KRV");
    ASSERT_EQ(SaveWorkFile(nullptr), 0);
    // The file holds the waters as cleaned: a second save writes the same.
    const std::vector<uint8_t> file = ReadFile("c.KRV");
    EXPECT_EQ(bytes::GetF32(file.data() + kRecordTable[18].offset + 12 + 2 * 4), 0.0f);
    EXPECT_EQ(
        bytes::GetF32(file.data() + kRecordTable[18].offset + 12 + 4 * AnalysisElement::kMagnesium),
        0.0f);
    ASSERT_EQ(SaveWorkFile(nullptr), 0);
    EXPECT_EQ(ReadFile("c.KRV"), file);
    EXPECT_EQ(w.values[AnalysisElement::kChloride], 0.0f);
    EXPECT_EQ(w.values[AnalysisElement::kPh], -1.0f);
    EXPECT_EQ(w.values[AnalysisElement::kMAlkalinity], -3.0f);
    EXPECT_EQ(w.values[AnalysisElement::kCompanionPh], -1.0f);
    EXPECT_EQ(w.values[AnalysisElement::kSodium], 0.0f);
    EXPECT_EQ(w.values[AnalysisElement::kCalcium], 0.0f);
    EXPECT_EQ(w.values[AnalysisElement::kMagnesium], 0.0f);
    EXPECT_EQ(injectionWater.values[AnalysisElement::kAcidity], -2.0f);
    EXPECT_EQ(injectionWater.values[AnalysisElement::kSulfate], 0.0f);
}

TEST_F(SaveLoad, ALoadRestoresTheWorkspaceAndSaysSo) {
    const std::vector<uint8_t> file = SaveSample("a.KRV");
    currentAnalysis.values[AnalysisElement::kTemperature] = 77.0f;
    SetPath("b.KRV");
    ASSERT_EQ(SaveWorkFile(nullptr), 0);
    ClearLayoutRecords();
    win::ClearMessageBoxLog();
    olderProduct.limitsWord = 9;  // older product state, which no current file holds
    SetPath("b.KRV");
    EXPECT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "the caption"), 0);
    EXPECT_EQ(olderProduct.limitsWord, 0u);
    ASSERT_EQ(win::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::MessageBoxLog()[0].text, kRestoredText);
    EXPECT_EQ(win::MessageBoxLog()[0].caption, "the caption");
    EXPECT_EQ(resultStatus.surfaceEntered, 1);
    EXPECT_EQ(surfaceWater.values[AnalysisElement::kCalcium], 412.0f);
    EXPECT_EQ(entryTemperature, 77.0f);
    EXPECT_EQ(mainWindowState.loadedVersion, 558);
    // Saving what was loaded gives the same file.
    SetPath("c.KRV");
    ASSERT_EQ(SaveWorkFile(nullptr), 0);
    EXPECT_EQ(ReadFile("c.KRV"), ReadFile("b.KRV"));
    // The file was read, never written.
    EXPECT_EQ(ReadFile("a.KRV"), file);
}

// A file saved before the values as entered were kept has none: its entered
// water counts as entered exactly as stored, its other waters stay empty.
TEST_F(SaveLoad, AFileWithoutTheValuesAsEnteredTakesTheStoredOnes) {
    surfaceWater.values[AnalysisElement::kSodium] = 10760.0f;
    (void)SaveSample("a.KRV");
    std::vector<uint8_t> older = ReadFile("a.KRV");
    std::fill(older.begin() + kRecordTable[274].offset, older.begin() + kRecordTable[277].offset,
              uint8_t{0});
    WriteFile("older.KRV", older);
    ClearLayoutRecords();
    SetPath("older.KRV");
    ASSERT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "the caption"), 0);
    EXPECT_EQ(std::memcmp(enteredValues[0], surfaceWater.values, sizeof enteredValues[0]), 0);
    EXPECT_EQ(enteredValues[0][AnalysisElement::kSodium], 10760.0f);
    for (int water : {1, 2})
        for (float v : enteredValues[water]) ASSERT_EQ(v, 0.0f) << water;
}

// A 557 file's rows as entered were never held to their stored waters: one
// whose calcium or typed pCO2 disagrees with the stored water (pCO2 5,000 atm
// beside a typed 0.5, as such a file may hold) opens with the stored water
// standing for it, and the 558 file saved from it opens again, as does a row
// that agrees. (seen failing: the saved file was refused for its calcium.)
TEST_F(SaveLoad, AnOlderFilesRowThatDisagreesGivesWayToItsStoredWater) {
    namespace E = AnalysisElement;
    surfaceWater.values[E::kSodium] = 10760.0f;
    surfaceWater.values[E::kPco2] = 0.5f;
    (void)SaveSample("a.KRV");
    const std::vector<uint8_t> agreeing = ReadFile("a.KRV");
    const size_t row = kRecordTable[274].offset;
    const size_t stored = kRecordTable[18].offset + 12;
    for (const auto& [at, value] : {std::pair{row + 4 * E::kCalcium, 9999.0f},
                                    std::pair{stored + 4 * E::kPco2, 5000.0f},
                                    std::pair{row + 4 * E::kSodium, 10000.0f}}) {
        std::vector<uint8_t> older(agreeing.begin(), agreeing.begin() + 200171);
        bytes::PutI16(older.data(), 557);
        bytes::PutF32(older.data() + at, value);
        WriteFile("older.KRV", older);
        ClearLayoutRecords();
        SetPath("older.KRV");
        ASSERT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "older"), 0) << value;
        // Sodium is the balancing's: that row stays as it was.
        const bool keeps = at == row + 4 * E::kSodium;
        EXPECT_EQ(enteredValues[0][E::kCalcium], 412.0f) << value;
        EXPECT_EQ(enteredValues[0][E::kSodium], keeps ? 10000.0f : 10760.0f) << value;
        SetPath("again.KRV");
        ASSERT_EQ(SaveWorkFile(nullptr), 0);
        ClearLayoutRecords();
        SetPath("again.KRV");
        ASSERT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "again"), 0)
            << value << ": " << (win::MessageBoxLog().empty() ? "" : win::MessageBoxLog().back().text);
    }
}

// The multi-mix waters' values as entered are record 405, a row of 64 values
// per water after the 557 layout; a 557 file has none, and each entered
// source water then counts as entered as stored (without its calculated
// carbonate), the rows of the others empty whatever memory held.
TEST_F(SaveLoad, MultiMixValuesAsEnteredFollowTheLayoutOrTheStoredWaters) {
    namespace E = AnalysisElement;
    multiMixState.multiMixEntered[0] = 1;
    float* stored = multiMixState.sourceWaters[0].values;
    stored[E::kPh] = 8.1f;
    stored[E::kTemperature] = 77.0f;
    stored[E::kPressure] = 1.0f;
    stored[E::kDensity] = 1.0f;
    stored[E::kSodium] = 11033.0f;
    stored[E::kBicarbonate] = 118.0f;
    sourceValuesAsEntered[0][E::kChloride] = 19400.0f;
    sourceValuesAsEntered[0][E::kTemperature] = 77.0f;
    sourceValuesAsEntered[11][E::kCalcium] = 400.0f;
    const std::vector<uint8_t> file = SaveSample("mm.KRV");
    ASSERT_EQ(file.size(), 203243u);
    EXPECT_EQ(bytes::GetI16(file.data()), 558);
    EXPECT_EQ(bytes::GetF32(file.data() + 200171 + 4 * E::kChloride), 19400.0f);
    EXPECT_EQ(bytes::GetF32(file.data() + 200171 + 256 * 11 + 4 * E::kCalcium), 400.0f);
    ClearLayoutRecords();
    SetPath("mm.KRV");
    ASSERT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "mm"), 0)
        << (win::MessageBoxLog().empty() ? "" : win::MessageBoxLog().back().text);
    EXPECT_EQ(sourceValuesAsEntered[0][E::kChloride], 19400.0f);
    EXPECT_EQ(sourceValuesAsEntered[0][E::kSodium], 0.0f);
    EXPECT_EQ(sourceValuesAsEntered[11][E::kCalcium], 400.0f);

    std::vector<uint8_t> older(file.begin(), file.begin() + 200171);
    bytes::PutI16(older.data(), 557);
    WriteFile("older.KRV", older);
    SetPath("older.KRV");
    ASSERT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "older"), 0);
    EXPECT_EQ(sourceValuesAsEntered[0][E::kSodium], 11033.0f);
    EXPECT_EQ(sourceValuesAsEntered[0][E::kChloride], 0.0f);
    EXPECT_EQ(sourceValuesAsEntered[0][E::kBicarbonate], 0.0f);
    for (float v : sourceValuesAsEntered[11]) ASSERT_EQ(v, 0.0f);
}

// Each source water's C2-C5 acids lie water by water in the multi-mix's 192-byte
// table; each water's four corrosion rates lie in four tables of twelve, one
// per model. Neither may land in the other's place.
TEST_F(SaveLoad, SourceWaterAcidsAndCorrosionRatesSurviveASaveAndReopen) {
    for (int k = 0; k < kMultiMixWaterCount; ++k) {
        for (int i = 0; i < kMultiMixAcidCount; ++i)
            multiMixState.organicAcids[k][i] =
                100.0f * static_cast<float>(k + 1) + static_cast<float>(i);
        for (int m = 0; m < kCorrosionModelCount; ++m)
            corrosionRates.multiMix[k][m] = -static_cast<float>(10 * k + m) - 0.5f;
    }
    const std::vector<uint8_t> file = SaveSample("mm.KRV");
    const uint8_t* acids = file.data() + 129059;
    EXPECT_EQ(bytes::GetF32(acids), 100.0f);
    EXPECT_EQ(bytes::GetF32(acids + 4 * 3), 103.0f);                   // water 1, C5
    EXPECT_EQ(bytes::GetF32(acids + 16 * 11 + 4 * 2), 1202.0f);        // water 12, C4
    EXPECT_EQ(bytes::GetF32(file.data() + 129443 + 4 * 1), -10.5f);    // model 0, water 2
    EXPECT_EQ(bytes::GetF32(file.data() + 129587 + 4 * 11), -113.5f);  // model 3, water 12
    EXPECT_EQ(bytes::GetF32(file.data() + 129635), 0.0f);  // the table after them is untouched

    ClearLayoutRecords();
    ASSERT_EQ(multiMixState.organicAcids[4][1], 0.0f);
    SetPath("mm.KRV");
    ASSERT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "mm"), 0);
    for (int k = 0; k < kMultiMixWaterCount; ++k) {
        for (int i = 0; i < kMultiMixAcidCount; ++i)
            EXPECT_EQ(multiMixState.organicAcids[k][i],
                      100.0f * static_cast<float>(k + 1) + static_cast<float>(i));
        for (int m = 0; m < kCorrosionModelCount; ++m)
            EXPECT_EQ(corrosionRates.multiMix[k][m], -static_cast<float>(10 * k + m) - 0.5f);
    }
}

TEST_F(SaveLoad, AFileCutAtAnyRecordBoundaryIsRefusedAndChangesNothing) {
    const std::vector<uint8_t> file = Canonical(RandomImage(11));
    ClearLayoutRecords();
    SaveSample("base.KRV");
    const Snapshot before = TakeSnapshot();
    for (const workfile::RecordRow& r : kRecordTable) {
        if (r.offset + r.size == workfile::kVersion556Bytes) continue;  // allowed, below
        std::vector<uint8_t> cut(file.begin(), file.begin() + r.offset + r.size - 1);
        ASSERT_EQ(LoadWorkFileImage(cut), -1) << r.number;
        cut.resize(r.offset);
        if (r.offset != workfile::kVersion556Bytes) {
            ASSERT_EQ(LoadWorkFileImage(cut), -1) << r.number;
        }
    }
    EXPECT_TRUE(TakeSnapshot() == before);
    // Through a file: the warning, -1, and the workspace as it was.
    WriteFile("short.KRV", std::vector<uint8_t>(file.begin(), file.begin() + 150000));
    WriteFile("cut.KRV", std::vector<uint8_t>(file.begin(), file.begin() + 200170));
    for (const char* name : {"short.KRV", "cut.KRV"}) {
        win::ClearMessageBoxLog();
        SetPath(name);
        EXPECT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, name), -1);
        ASSERT_EQ(win::MessageBoxLog().size(), 1u);
        EXPECT_EQ(Refusals(), 1);
        EXPECT_EQ(win::MessageBoxLog()[0].caption, kWarningCaption);
        SetPath("base.KRV");
        EXPECT_TRUE(TakeSnapshot() == before);
    }
    SetPath("nothere.KRV");
    win::ClearMessageBoxLog();
    EXPECT_EQ(LoadWorkFile(nullptr, win::HFILE_ERROR, "x"), 1);
    EXPECT_EQ(BoxesWithText(kCannotOpenText), 1);
    EXPECT_FALSE(Exists("nothere.KRV"));
}

TEST_F(SaveLoad, VersionWordsAndLengths) {
    std::vector<uint8_t> file = Canonical(RandomImage(21));
    bytes::PutU32(At(file, 404), 2);  // precipitationQuantity
    ClearLayoutRecords();
    const Snapshot empty = TakeSnapshot();
    // A version the current layout does not know is refused; one above 558 too.
    for (int16_t v : {int16_t{-1}, int16_t{0}, int16_t{555}, int16_t{559}, int16_t{32767}}) {
        bytes::PutI16(file.data(), v);
        EXPECT_EQ(LoadWorkFileImage(file), -1) << v;
        EXPECT_TRUE(TakeSnapshot() == empty);
    }
    for (int16_t v : {int16_t{557}, int16_t{558}}) {
        bytes::PutI16(file.data(), v);
        ASSERT_EQ(LoadWorkFileImage(file), 0) << v;
        EXPECT_EQ(mainWindowState.loadedVersion, v);
        EXPECT_EQ(mainWindowState.dataVersion, v);
        EXPECT_EQ(whatIfOptions.wellLogPtSource, bytes::GetU32(At(file, 403)));
        EXPECT_EQ(precipitationQuantity, 2u);
    }
    // Bytes beyond the layout are ignored.
    std::vector<uint8_t> longer = file;
    longer.resize(kFileBytes + 1000, 0xAB);
    EXPECT_EQ(LoadWorkFileImage(longer), 0);
    // 557 at exactly 200,163 bytes: well-log source from record 399, the
    // precipitation quantity kept from before.
    std::vector<uint8_t> older = file;
    bytes::PutI16(older.data(), 557);
    bytes::PutU32(At(older, 399), 1);
    precipitationQuantity = 5;
    older.resize(workfile::kVersion556Bytes);
    ASSERT_EQ(LoadWorkFileImage(older), 0);
    EXPECT_EQ(whatIfOptions.wellLogPtSource, 1u);
    EXPECT_EQ(precipitationQuantity, 5u);
    older.resize(workfile::kVersion556Bytes + 4);
    EXPECT_EQ(LoadWorkFileImage(older), -1);
    // 556: records 0-402, the two later values 0.
    older.resize(workfile::kVersion556Bytes);
    bytes::PutI16(older.data(), 556);
    ASSERT_EQ(LoadWorkFileImage(older), 0);
    EXPECT_EQ(whatIfOptions.wellLogPtSource, 0u);
    EXPECT_EQ(precipitationQuantity, 0u);
    EXPECT_EQ(mainWindowState.loadedVersion, 556);
    older.resize(workfile::kVersion556Bytes - 1);
    EXPECT_EQ(LoadWorkFileImage(older), -1);
}

TEST_F(SaveLoad, DamagedIndicesAreRefusedAndTheOptionWordIsClamped) {
    const std::vector<uint8_t> good = Canonical(RandomImage(31));
    ClearLayoutRecords();
    const Snapshot empty = TakeSnapshot();
    struct Damage {
        int record;
        uint32_t within;
        int32_t value;
        bool wide;
    };
    const Damage damages[] = {{190, 0, 12, true}, {190, 0, -1, true}, {193, 0, 12, true},
                              {193, 0, -5, true}, {89, 2, 29, false}, {89, 2, -1, false},
                              {35, 2, 5, false},  {35, 2, -2, false}};
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        if (d.wide)
            bytes::PutI32(At(bad, d.record, d.within), d.value);
        else
            bytes::PutI16(At(bad, d.record, d.within), static_cast<int16_t>(d.value));
        EXPECT_EQ(LoadWorkFileImage(bad), -1) << d.record << " " << d.value;
        EXPECT_TRUE(TakeSnapshot() == empty);
    }
    for (auto [stored, loaded] : {std::pair{7u, 0u}, {1u, 1u}, {0u, 0u}, {0xFFFFFFFFu, 0u}}) {
        std::vector<uint8_t> image = good;
        bytes::PutU32(At(image, 357), stored);
        ASSERT_EQ(LoadWorkFileImage(image), 0);
        EXPECT_EQ(whatIfOptions.useInputPh, loaded) << stored;
    }
}

}  // namespace

namespace {

using namespace worktest;

class ChangedMark : public SaveLoad {
  protected:
    // Record `record` of the workspace set to what `image` holds there.
    static bool DecodeFrom(const std::vector<uint8_t>& image, int record) {
        const workfile::RecordRow& r = kRecordTable[record];
        bytes::Reader in(image.data() + r.offset, r.size);
        return workfile::DecodeRecord(record, in);
    }
};

// Every record of the file a dialog changes, alone, marks the work changed,
// whichever record it is; a dialog that changes nothing, one that changes only
// the water in hand, one within which a file was opened, and one over an empty
// workspace mark nothing (seen failing: a change of the what-if pCO2 range,
// of the precipitation unit or of the force-pH switch was lost at Quit).
TEST_F(ChangedMark, EveryRecordADialogChangesMarksTheWorkChanged) {
    resultStatus.surfaceEntered = 1;
    const std::vector<uint8_t> base = workfile::EncodeWorkFile();
    int walked = 0;
    for (const workfile::RecordRow& r : kRecordTable) {
        if (r.number == 0 || r.holder == workfile::Holder::kZero) continue;
        SCOPED_TRACE(r.heldBy);
        std::vector<uint8_t> changed = base;
        // 0x21 in every byte: small positive reals, words and ended texts
        // unlike the fresh ones, which are all within what a record holds.
        std::fill_n(changed.begin() + r.offset, r.size, uint8_t{0x21});
        changed[r.offset + r.size - 1] = 0;
        mainWindowState.dataChanged = 0;
        WatchedDialogOpening();
        ASSERT_TRUE(DecodeFrom(changed, r.number));
        const bool differs = workfile::EncodeWorkFile() != base;
        WatchedDialogClosed();
        // The water in hand and the figures the engine's last calculation left.
        const std::string held = r.heldBy;
        const bool working =
            held.rfind("current", 0) == 0 || held == "resultStatus.runTargetSolvers" ||
            held.rfind("calciumSilicateRatio", 0) == 0 || held == "kwResult" ||
            held == "waterActivityResult" || held.rfind("oxalateResults.", 0) == 0;
        if (differs) {
            ++walked;
            EXPECT_EQ(mainWindowState.dataChanged, working ? 0u : 1u);
        }
        ASSERT_TRUE(DecodeFrom(base, r.number));
        resultStatus.surfaceEntered = 1;
    }
    // The walk reached every record the program holds but the reserved ones.
    EXPECT_GE(walked, 390);

    mainWindowState.dataChanged = 0;
    WatchedDialogOpening();
    WatchedDialogClosed();
    EXPECT_EQ(mainWindowState.dataChanged, 0u);

    whatIfSettings.pco2Low = 0.011f;
    WatchedDialogOpening();
    whatIfSettings.pco2Low = 0.5f;
    (void)workfile::DecodeWorkFile(base.data(), base.size(), workfile::kRecordCount);
    WatchedDialogClosed();
    EXPECT_EQ(mainWindowState.dataChanged, 0u) << "a file opened within the dialog";

    resultStatus = ResultStatus{};
    WatchedDialogOpening();
    whatIfSettings.pco2Low = 0.011f;
    WatchedDialogClosed();
    EXPECT_EQ(mainWindowState.dataChanged, 0u) << "no work to save";
}

}  // namespace
