// Cycle: the percentages, the 3D graph ranges and the pH control of the
// two-water mixing; OK stores them and brings the mixing results up to date.
#include "input/mixzone/cycle_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/settings_ranges.h"
#include "engine/records.h"
#include "input/fields/decimal_field.h"
#include "input/mixzone/cycle_records.h"
#include "input/records.h"
#include "input/units/settings_unit_change.h"
#include "input/units/unit_change_recalc.h"
#include "input/whatif/settings_fields.h"
#include "input/whatif/whatif_fields.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/window/window.h"
#include "resources/dialog_ids.h"
#include "scenarios/mixing/mixing.h"
#include "shell/records.h"

namespace {

namespace M = MixZoneControl;

// A function-local static holding the two calculations, CalcMixingProfile and CalcMixGrid by
// default; SetMixZoneDrivers replaces them, and BringMixingUpToDate calls only through it.
MixZoneDrivers& Drivers() {
    static MixZoneDrivers drivers{CalcMixingProfile, CalcMixGrid};
    return drivers;
}

namespace R = SettingRanges;

// The unit captions beside the pressure and pCO2 fields.
constexpr const char* kPressureCaptions[4] = {"atm", "bar", "psi", "KPa"};
// Indexed by the gas CO2 unit code, which Code keeps below 6.
constexpr const char* kPco2Captions[6] = {"atm", "bar", "psia", "KPa", "ppm", "mole %"};

// A stored unit code at or above `count` falls back to 0, so it always indexes the caption and
// default arrays of that size; a pressure code of 5 with count 4 reads as 0.
uint16_t Code(int item, uint16_t count) {
    const uint16_t c = unitCodes.code[item];
    return c < count ? c : 0;
}

// A stored value outside its range is shown as the unit's default text rather than as the value
// itself.
void ShowOrDefault(win::HWND dialog, int id, float value, bool shown, const char* fallback) {
    if (shown)
        ShowValue(dialog, id, value);
    else
        win::SetDlgItemText(dialog, id, fallback);
}
void Warn(win::HWND dialog, const char* text) {
    win::MessageBox(dialog, text, "WARNING", win::MB_ICONINFORMATION);
}

// Warns only when low equals high and the low is not zero, so a pair left at zero passes silently;
// each check shows its own box, up to three in all.
void WarnEmptyRanges(win::HWND dialog) {
    const GraphRangeSettings& g = graphRangeSettings;
    const MixingZoneSettings& z = mixingZoneSettings;
    if (g.gridTemperatureLow == g.gridTemperatureHigh && g.gridTemperatureLow != 0.0f)
        Warn(dialog,
             "Minimum and Maximum Temperature cannot be the same! Please change to a valid range!");
    if (g.gridPhLow == g.gridPhHigh && g.gridPhLow != 0.0f)
        Warn(dialog, "Minimum and Maximum pH cannot be the same! Please change to a valid range!");
    if ((z.gridMixLow == z.gridMixHigh && z.gridMixLow != 0.0f) ||
        (z.mixLowPercent == z.mixHighPercent && z.mixLowPercent != 0.0f))
        Warn(dialog,
             "Minimum and Maximum Percentages cannot be the same! Please change to a valid range!");
}

// Fills every field from the live settings, choosing each default text by the current unit code,
// and enables the user-defined pH control only when an alkalinity curve has been entered.
void FillFields(win::HWND dialog) {
    const GraphRangeSettings& g = graphRangeSettings;
    const MixingZoneSettings& z = mixingZoneSettings;
    // Inclusive range, so 0 and 100 are shown as stored.
    auto percent = [](float v) { return v >= 0.0f && v <= 100.0f; };
    ShowOrDefault(dialog, M::kLowPercent, z.gridMixLow, percent(z.gridMixLow), "0.0F");
    ShowOrDefault(dialog, M::kHighPercent, z.gridMixHigh, percent(z.gridMixHigh), "100.0F");
    ShowOrDefault(dialog, M::kTypicalPercent, z.mixTypicalPercent, percent(z.mixTypicalPercent),
                  "16.66667F");
    auto ph = [](float v) { return v >= 0.0f && v <= 14.0f; };
    ShowOrDefault(dialog, M::kPhLow, g.gridPhLow, ph(g.gridPhLow), "7.60");
    ShowOrDefault(dialog, M::kPhHigh, g.gridPhHigh, ph(g.gridPhHigh), "9.00");

    // Temperature codes are held below 3, matching the three-entry default arrays further down.
    const uint16_t tc = Code(UnitItem::kTemperature, 3);
    const TemperatureUnitInfo& t = TemperatureUnitOf(tc);
    // A value a change of units converted is shown too.
    auto inT = [tc](float v) {
        return HeldSettingSpan(SettingQuantity::kTemperature, tc).Holds(v);
    };
    // With temperature code 1, an out-of-range pair shows as 20.0 and 50.0.
    const char* tLow[3] = {"60.0", "20.0", "293.0"};
    const char* tHigh[3] = {"120.0", "50.0", "324.0"};
    ShowOrDefault(dialog, M::kTemperatureLow, g.gridTemperatureLow, inT(g.gridTemperatureLow),
                  tLow[tc]);
    ShowOrDefault(dialog, M::kTemperatureHigh, g.gridTemperatureHigh, inT(g.gridTemperatureHigh),
                  tHigh[tc]);
    win::SetDlgItemText(dialog, M::kTemperatureUnit, t.label);

    const uint16_t pc = Code(UnitItem::kPressure, 4);
    auto inP = [pc](float v) { return HeldSettingSpan(SettingQuantity::kPressure, pc).Holds(v); };
    const char* pLow[4] = {"1.0", "1.0", "14.7", "100.0"};
    const char* pHigh[4] = {"1000.", "1000.", "14700.", "100000."};
    ShowOrDefault(dialog, M::kPressureLow, g.gridPressureLow, inP(g.gridPressureLow), pLow[pc]);
    ShowOrDefault(dialog, M::kPressureHigh, g.gridPressureHigh, inP(g.gridPressureHigh), pHigh[pc]);
    win::SetDlgItemText(dialog, M::kPressureUnit, kPressureCaptions[pc]);

    const uint16_t cc = Code(UnitItem::kGasCo2, 6);
    const char* cLow[6] = {"0.0034", "1.00", "1.00", "0.34", "0.1", "0.00"};
    const char* cHigh[6] = {"1.00", "5.00", "5.00", "100.0", "6.0", "20.0"};
    // The pCO2 limits are shown whenever they are not negative; no per-unit span is checked here.
    ShowOrDefault(dialog, M::kPco2Low, g.gridPco2Low, g.gridPco2Low >= 0.0f, cLow[cc]);
    ShowOrDefault(dialog, M::kPco2High, g.gridPco2High, g.gridPco2High >= 0.0f, cHigh[cc]);
    win::SetDlgItemText(dialog, M::kPco2Unit, kPco2Captions[cc]);

    FillPhControl(dialog, M::kPhControls, phControlSettings);
    win::EnableWindow(win::GetDlgItem(dialog, M::kUserDefined), resultStatus.alkCurveEntered != 0);
}

// The number fields in reading order, by the names the dialog gives them.
const NamedField kNumberFields[] = {
    {M::kPhLow, "Low pH"},
    {M::kPhHigh, "High pH"},
    {M::kTemperatureLow, "Low Temperature"},
    {M::kTemperatureHigh, "High Temperature"},
    {M::kPhTarget, "pH Target"},
    {M::kLowPercent, "Low Percent"},
    {M::kHighPercent, "High Percent"},
    {M::kTypicalPercent, "Typical Percent"},
    {M::kPressureLow, "Low Pressure"},
    {M::kPressureHigh, "High Pressure"},
    {M::kPco2Low, "Low pCO2"},
    {M::kPco2High, "High pCO2"},
};

// Reads every field into `v` only, so the live settings change only when a caller scatters it; a
// positive return is the id of the refused field, and OnOk moves the focus there.
int ReadInto(win::HWND dialog, CycleValues& v) {
    // A text that is no number keeps the dialog open on its field.
    if (const int refused = RefusedDecimalField(dialog, kNumberFields); refused != 0)
        return refused;
    FieldReader r(dialog);
    auto targetPh = [](float x) { return R::kTargetPh.Holds(x); };
    // A row of the mixing grid is a pH the blend is brought to: 0 is none.
    auto pointPh = [](float x) { return SettingRanges::kPointPh.Holds(x); };
    const uint16_t tc = Code(UnitItem::kTemperature, 3);
    const TemperatureUnitInfo& t = TemperatureUnitOf(tc);
    // Reading checks against the unit's own low and high bounds, unlike the held span FillFields
    // uses for showing.
    auto inT = [&t](float x) { return x >= t.low && x <= t.high; };
    GraphRangeSettings& g = v.ranges;
    PhControlSettings& c = v.phControl;
    // The chain stops at the first field refused, and its result goes back at once, before the pH
    // control or the percentages are read.
    if (!(r.Checked(M::kPhLow, g.gridPhLow, pointPh, PointPhRangeText("Low pH")) &&
          r.Checked(M::kPhHigh, g.gridPhHigh, pointPh, PointPhRangeText("High pH")) &&
          r.Checked(M::kTemperatureLow, g.gridTemperatureLow, inT,
                    TemperatureRangeText(tc, "Low Temperature")) &&
          r.Checked(M::kTemperatureHigh, g.gridTemperatureHigh, inT,
                    TemperatureRangeText(tc, "High Temperature")) &&
          r.Checked(M::kPhTarget, c.targetPh, targetPh, PhTargetRangeText())))
        return r.Result();

    // The pH control's entries are read in their plain order, 0 through 5.
    constexpr int kOrder[6] = {0, 1, 2, 3, 4, 5};
    ReadPhControl(dialog, M::kPhControls, kOrder, kTheorCurveText, c);

    // A share of injection water lies within 0 and 100 percent.
    for (const int id : {M::kLowPercent, M::kHighPercent, M::kTypicalPercent}) {
        // The percentages are read straight from their fields and checked against kPercent; the
        // first one outside that range is refused and its id returned.
        const SettingRange& span = SettingRanges::kPercent;
        if (span.Holds(FieldValue(dialog, id))) continue;
        const char* name = id == M::kLowPercent    ? "Low Percent"
                           : id == M::kHighPercent ? "High Percent"
                                                   : "Typical Percent";
        RefuseField(
            dialog, id,
            OutsideRangeText(name, DialogFieldText(dialog, id),
                             GroupedNumber(span.low) + " to " + GroupedNumber(span.high) + " %"));
        return id;
    }
    MixingZoneSettings& z = v.zone;
    const float low = FieldValue(dialog, M::kLowPercent);
    const float high = FieldValue(dialog, M::kHighPercent);
    // The step follows the percentages it divides; percentages kept keep it.
    const bool moved = low != z.mixLowPercent || high != z.mixHighPercent;
    // The 3D graphs' copy of the range (which the work file keeps) takes them too.
    z.mixLowPercent = z.gridMixLow = v.ranges.gridMixLow = low;
    z.mixHighPercent = z.gridMixHigh = v.ranges.gridMixHigh = high;
    z.mixTypicalPercent = v.ranges.mixTypicalPercent = FieldValue(dialog, M::kTypicalPercent);
    // Six equal steps across the range: 10 to 70 percent gives a step of 10.
    if (moved) z.mixStepPercent = (high - low) / 6.0f;
    // Equal percentages give no mixing axis: the user corrects them first.
    // Equal ones held and left as they were (the Change Range dialog keeps
    // them) are taken: an OK on the unchanged dialog changes nothing.
    if (low == high && !(Unedited(dialog, M::kLowPercent) && Unedited(dialog, M::kHighPercent))) {
        win::MessageBox(dialog, kSamePercentagesText, "WARNING", win::MB_ICONINFORMATION);
        return M::kLowPercent;
    }

    // Pressure and pCO2 are checked last; the chain's own result is dropped and r.Result() reports
    // the outcome.
    const uint16_t pc = Code(UnitItem::kPressure, 4);
    auto inP = [pc](float x) { return R::Pressure(pc).Holds(x); };
    const uint16_t cc = Code(UnitItem::kGasCo2, 6);
    auto inC = [cc](float x) { return R::Pco2(cc).Holds(x); };
    (void)(r.Checked(M::kPressureLow, g.gridPressureLow, inP,
                     PressureRangeText(pc, "Low Pressure")) &&
           r.Checked(M::kPressureHigh, g.gridPressureHigh, inP,
                     PressureRangeText(pc, "High Pressure")) &&
           r.Checked(M::kPco2Low, g.gridPco2Low, inC, Pco2RangeText(cc, "Low pCO2")) &&
           r.Checked(M::kPco2High, g.gridPco2High, inC, Pco2RangeText(cc, "High pCO2")));
    return r.Result();
}

// Copies the live settings, the what-if ones included; Scatter writes back every part except the
// what-if settings.
CycleValues Gather() {
    return CycleValues{whatIfSettings, graphRangeSettings, mixingZoneSettings, phControlSettings};
}
void Scatter(const CycleValues& v) {
    graphRangeSettings = v.ranges;
    mixingZoneSettings = v.zone;
    phControlSettings = v.phControl;
}

// Two settings records of one byte image (the work file writes them as they are).
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// True when any of the acid, alkali, control method or prediction method differs.
bool Chemistry(const PhControlSettings& a, const PhControlSettings& b) {
    return a.acidChemical != b.acidChemical || a.alkaliChemical != b.alkaliChemical ||
           a.phControlMethod != b.phControlMethod || a.phPredictionMethod != b.phPredictionMethod;
}

// The results the change makes stale: single-water flags cleared, the mixing
// profile and grids that exist computed again.
void BringMixingUpToDate(const CycleValues& a, const CycleValues& b, win::HWND main) {
    // `a` holds the values from when the dialog opened and `b` the values now; single-water
    // results only lose their done flags, while the mixing profile and grids are computed again,
    // and only those already computed.
    ResultStatus& r = resultStatus;
    const WhatIfSettings& wa = a.whatIf;
    const WhatIfSettings& wb = b.whatIf;
    if (wa.temperatureLow != wb.temperatureLow || wa.temperatureHigh != wb.temperatureHigh)
        r.tempProfileDone = r.gridDone = 0;
    if (wa.temperatureEval != wb.temperatureEval) r.phProfileDone = 0;
    // The varyPco2 option decides whether the pCO2 or the pH evaluation and limits are compared.
    const bool pco2 = whatIfOptions.varyPco2 != 0;
    if (pco2 ? wa.pco2Eval != wb.pco2Eval : wa.phEval != wb.phEval) r.tempProfileDone = 0;
    if (pco2 ? (wa.pco2Low != wb.pco2Low || wa.pco2High != wb.pco2High)
             : (wa.phLow != wb.phLow || wa.phHigh != wb.phHigh))
        r.gridDone = r.phProfileDone = 0;
    const PhControlSettings& ca = a.phControl;
    const PhControlSettings& cb = b.phControl;
    if (ca.phControlMethod != cb.phControlMethod ||
        ca.phPredictionMethod != cb.phPredictionMethod || ca.targetPh != cb.targetPh)
        r.tempProfileDone = r.gridDone = r.phProfileDone = 0;

    const GraphRangeSettings& ga = a.ranges;
    const GraphRangeSettings& gb = b.ranges;
    const MixingZoneSettings& za = a.zone;
    const MixingZoneSettings& zb = b.zone;
    const bool chemistry = Chemistry(ca, cb);
    const bool mixHighOrTypical =
        za.gridMixHigh != zb.gridMixHigh || za.mixTypicalPercent != zb.mixTypicalPercent;
    const bool tLimits = ga.gridTemperatureLow != gb.gridTemperatureLow ||
                         ga.gridTemperatureHigh != gb.gridTemperatureHigh;
    const bool phLimits = ga.gridPhLow != gb.gridPhLow || ga.gridPhHigh != gb.gridPhHigh;
    const bool co2Limits = ga.gridPco2Low != gb.gridPco2Low || ga.gridPco2High != gb.gridPco2High;
    // Recomputes only a profile already computed whose evaluation points, mix limits, step,
    // chemistry or target pH changed.
    if (r.mixProfileDone != 0 &&
        (ga.gridPhEval != gb.gridPhEval || ga.gridTemperatureEval != gb.gridTemperatureEval ||
         ga.gridPco2Eval != gb.gridPco2Eval || za.gridMixLow != zb.gridMixLow ||
         za.gridMixHigh != zb.gridMixHigh || za.mixLowPercent != zb.mixLowPercent ||
         za.mixHighPercent != zb.mixHighPercent || za.mixStepPercent != zb.mixStepPercent ||
         chemistry || ca.targetPh != cb.targetPh)) {
        r.mixProfileDone = 0;
        Drivers().calcMixingProfile(main);
    }
    // The three grids by their flags: kind 0 in slot 2, kind 3 in slot 1, kind 4 in slot 0.
    if (r.mixGridDone[2] != 0 &&
        (phLimits || tLimits || co2Limits || mixHighOrTypical || chemistry)) {
        r.mixGridDone[2] = 0;
        (void)Drivers().calcMixGrid(MixGridCode::kPhByTemperature);
    }
    if (r.mixGridDone[1] != 0 &&
        (ga.gridPhEval != gb.gridPhEval || tLimits || ga.gridPco2Eval != gb.gridPco2Eval ||
         mixHighOrTypical || chemistry)) {
        r.mixGridDone[1] = 0;
        (void)Drivers().calcMixGrid(MixGridCode::kRatio);
    }
    if (r.mixGridDone[0] != 0 && (phLimits || ga.gridTemperatureEval != gb.gridTemperatureEval ||
                                  co2Limits || mixHighOrTypical || chemistry)) {
        r.mixGridDone[0] = 0;
        (void)Drivers().calcMixGrid(MixGridCode::kPhByPercent);
    }
}

// A refused field keeps the dialog open with the focus on that field; otherwise the values are
// stored, the work is marked changed when the stored bytes differ, and dependent results are
// brought up to date before the dialog closes.
void OnOk(win::HWND dialog) {
    CycleValues v = Gather();
    const int result = ReadInto(dialog, v);
    if (result > 0) {
        win::SetFocus(win::GetDlgItem(dialog, result));
        return;
    }
    Scatter(v);
    // What the work file keeps of these settings changed: the work is unsaved.
    if (!SameBytes(cycleOpening.ranges, graphRangeSettings) ||
        !SameBytes(cycleOpening.zone, mixingZoneSettings) ||
        !SameBytes(cycleOpening.phControl, phControlSettings))
        mainWindowState.dataChanged = 1;
    // Runs before BringMixingUpToDate, so the results to be recomputed go on to use the new pH
    // prediction.
    if (cycleOpening.phControl.phPredictionMethod != phControlSettings.phPredictionMethod)
        RecalculateForNewPhPrediction(mainWindowState.mainWindow);
    // Compares the snapshot from opening with the settings as stored now.
    BringMixingUpToDate(cycleOpening, Gather(), mainWindowState.mainWindow);
    win::EndDialog(dialog, 1);
}

}  // namespace

// 768 gives kMixZone640; 1080 gives kMixZone1200.
int MixZoneTemplate(int desktopHeight) {
    return desktopHeight <= 900 ? DialogId::kMixZone640 : DialogId::kMixZone1200;
}

void OpenMixZoneDialog(win::HWND owner) {
    win::RECT desktop{};
    win::GetWindowRect(win::GetDesktopWindow(), &desktop);
    (void)win::DialogBoxParamA(mainWindowState.instance,
                               MixZoneTemplate(std::abs(desktop.bottom - desktop.top)), owner,
                               Cycle, 0);
}

void SetMixZoneDrivers(const MixZoneDrivers& drivers) {
    Drivers() = drivers;
}

// Snapshots the settings before anything changes; OnOk later compares against this snapshot, and
// the warnings are shown before the fields are filled.
void InitCycleDialog(win::HWND dialog) {
    cycleOpening = Gather();
    WarnEmptyRanges(dialog);
    FillFields(dialog);
}

// Reads and stores the fields like OnOk, but sets no change flag and recomputes nothing; the
// return value is ReadInto's.
int ReadCycleDialog(win::HWND dialog) {
    CycleValues v = Gather();
    const int result = ReadInto(dialog, v);
    if (result <= 0) Scatter(v);
    return result;
}

win::INT_PTR Cycle(win::HWND dialog, win::UINT msg, win::WPARAM wParam, win::LPARAM) {
    switch (msg) {
        case win::WM_INITDIALOG:
            InitCycleDialog(dialog);
            return win::TRUE;
        case win::WM_COMMAND:
            switch (win::LOWORD(wParam)) {
                case M::kOk:
                    OnOk(dialog);
                    return win::TRUE;
                case M::kCancel:
                    // Cancel closes with 1, the same value OK gives, and stores nothing.
                    win::EndDialog(dialog, 1);
                    return win::TRUE;
                default:
                    return win::FALSE;
            }
        default:
            return win::FALSE;
    }
}
