// Checking the analysis forms' number fields before they are read. The ranges
// are what the quantities mean (input/units/analysis_ranges.h, which the work
// file readers share): no negative amounts, no pH above 14, and the
// temperatures and pressures the engine's constants are written for (the same
// limits the what-if ranges use), stated in the user's units.
#include "input/waterform/form_checks.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/unit_codes.h"
#include "common/water_analysis.h"
#include "engine/inputs/unit_conversions.h"
#include "engine/pipeline/checks/sulfide_alkalinity.h"
#include "engine/records.h"
#include "input/fields/decimal_field.h"
#include "input/waterform/form_captions.h"
#include "input/waterform/form_fields.h"
#include "input/waterform/form_text.h"
#include "input/waterform/form_water.h"
#include "input/waterform/water_form_records.h"
#include "input/whatif/whatif_fields.h"
#include "platform/dialogs/dialog.h"
#include "resources/dialog_ids.h"
#include "shell/calendar/date_text.h"
#include "shell/records.h"

namespace {

namespace C = WaterFormControl;
namespace E = AnalysisElement;

// "%g" gives six significant figures, so 1821854 is written "1.82185e+06" and 572 stays "572".
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The top of a range to six figures, no more than the range takes with its
// rounding: typed as stated, it is taken.
std::string StatedCeiling(const AnalysisValueRange& r) {
    // With a top of 572: top = 572.000572, the step is 10^(2-5) = 0.001, and floor(572000.572) *
    // 0.001 gives "572". The floor keeps the stated number at or below the top plus its rounding,
    // so typing it is never refused.
    constexpr double kRounding = 1e-6;
    const double top = r.high * (1.0 + kRounding);
    // log10 needs a positive argument; a top of zero, below zero or NaN is stated as it stands.
    if (!(top > 0.0)) return Number(r.high);
    const double step = std::pow(10.0, std::floor(std::log10(top)) - 5.0);
    return Number(std::floor(top / step) * step);
}

// A unit caption's text without its parentheses and the blanks after them
// ("Atm.", "ppm in gas", "days"); empty for a code without a caption.
std::string CaptionUnit(int item, uint16_t code) {
    const char* caption = UnitCaptionText(item, code);
    if (caption == nullptr) return "";
    std::string unit = caption;
    // "(days)" becomes "days"; a caption of two characters or fewer, or without a leading "(", is
    // returned whole.
    if (unit.size() > 2 && unit.front() == '(') unit = unit.substr(1, unit.find(')') - 1);
    return unit;
}

// The unit the user reads a concentration in: the reporting unit and, but in
// epm, the form the element is counted as ("mg/l as CaCO3").
std::string ConcentrationUnit(int element, const FieldUnits& u) {
    // The alkalinities and the acidity are counted as the alkalinity mode
    // counts them; the modes with a unit of their own keep it in epm too.
    const bool alkalinity =
        element == E::kMAlkalinity || element == E::kPAlkalinity || element == E::kAcidity;
    // Modes 4 and above name a unit of their own, kept in epm as well; in epm the lower modes fall
    // through to "meq/l" below.
    if (alkalinity && (u.alkalinityMode >= 4 || u.reportingMode != ReportingMode::kEpm)) {
        switch (u.alkalinityMode) {
            case 2:
            case 3:
                return std::string(u.reportingMode == ReportingMode::kPpm ? "ppm" : "mg/l") +
                       (element == E::kAcidity       ? " as CO2"
                        : element == E::kMAlkalinity ? " as HCO3"
                                                     : " as CO3");
            case 4:
                return "ml N/30 acid";
            case 5:
                return "meq/l";
            case 6:
                return "\xB0"
                       "Fr";
            case 7:
                return "\xB0"
                       "Ger";
            default:
                return std::string(u.reportingMode == ReportingMode::kPpm ? "ppm" : "mg/l") +
                       " as CaCO3";
        }
    }
    // The acids are kept in mg/L in every reporting unit.
    if (element < 0) return "mg/l";
    if (u.reportingMode == ReportingMode::kEpm) return "meq/l";
    const std::string unit = u.reportingMode == ReportingMode::kPpm ? "ppm" : "mg/l";
    // The element's caption, when it has one, follows the reporting unit after a blank.
    const int item = element >= 0 ? UnitItemOfElement(element) : -1;
    const std::string as = item >= 0 ? CaptionUnit(item, u.units.code[item]) : "";
    return as.empty() ? unit : unit + " " + as;
}

// The caption the form shows beside a field whose caption follows the
// alkalinity mode; the table's name for any other field.
std::string FieldName(win::HWND dialog, int controlId, const char* name) {
    // The label text is read from the dialog, so the message names the field as the form shows it
    // in the present alkalinity mode; an empty label falls back to the table's name.
    int label = 0;
    if (controlId == C::kAcidity) label = C::kAcidityLabel;
    if (controlId == C::kMAlkalinity) label = C::kMAlkalinityLabel;
    if (controlId == C::kPAlkalinity) label = C::kPAlkalinityLabel;
    if (label == 0) return name;
    const std::string shown = DialogFieldText(dialog, label);
    return shown.empty() ? std::string(name) : shown;
}

// StoredFieldName reads this array at index kC2 - field, so the order C2 to C5 must follow the
// stored field ids from StoredField::kC2 down to kC5, with kC2 - kC5 equal to 3.
const NumberField kAcids[] = {
    {C::kC2, "C2", FieldKind::kConcentration},
    {C::kC3, "C3", FieldKind::kConcentration},
    {C::kC4, "C4", FieldKind::kConcentration},
    {C::kC5, "C5", FieldKind::kConcentration},
};

// StoredFieldName reads entry 0 for the residence time and entry 1 for the corrosion target; the
// order must stay.
const NumberField kWaterFormExtra[] = {
    {C::kResidenceTime, "Res. time", FieldKind::kResidenceTime},
    {C::kCorrosionTarget, "Corrosion Target", FieldKind::kCorrosionTarget},
};

// A kind's range in the user's units and how a message states it.
struct StatedRange {
    AnalysisValueRange range;
    std::string text;  // "30 to 572 °F"
};

// A concentration runs from 0 to its highest amount, and a signed one from minus that amount to
// it: a highest of 5000 gives -5000 to 5000.
StatedRange RangeOf(FieldKind kind, int element, const FieldUnits& u) {
    if (kind == FieldKind::kConcentration || kind == FieldKind::kSigned) {
        const double most =
            HighestConcentration(element, u.units, u.reportingMode, u.alkalinityMode);
        const double least = kind == FieldKind::kSigned ? -most : 0.0;
        return {{true, least, most, false},
                StatedEnd(least, true) + " to " + StatedEnd(most) + " " +
                    ConcentrationUnit(element, u)};
    }
    const AnalysisValueRange r = RangeOfKind(kind, u.units);
    const uint16_t* code = u.units.code;
    switch (kind) {
        case FieldKind::kAmount:
            // The text here is fixed and does not come from r.
            return {r, "0 to 1e+30"};
        case FieldKind::kCorrosionTarget:
            return {r, "0 to " + StatedCeiling(r) + " " +
                           CaptionUnit(UnitItem::kCorrosionRate, code[UnitItem::kCorrosionRate])};
        case FieldKind::kFlow: {
            // Relies on the unit items of the flows following UnitItem::kBrineFlow in the same
            // order as the flow elements follow E::kBrineFlow.
            const int item = UnitItem::kBrineFlow + element - E::kBrineFlow;
            // The flow's range comes from HighestFlow, not from the kind's range read above.
            const AnalysisValueRange flow{true, 0.0, HighestFlow(element, u.units), false};
            return {flow, "0 to " + StatedCeiling(flow) + " " + CaptionUnit(item, code[item])};
        }
        case FieldKind::kPh:
            // No lower bound is stated, because a negative pH is taken and has the pH predicted.
            return {r, "up to 14; a negative pH has the pH predicted"};
        case FieldKind::kTemperature:
            return {r, Number(r.low) + " to " + Number(r.high) + " " +
                           TemperatureUnitOf(code[UnitItem::kTemperature]).label};
        case FieldKind::kPressure:
            return {r, "0 to " + Number(r.high) + " " +
                           PressureUnitOf(code[UnitItem::kPressure]).label};
        case FieldKind::kCo2Pressure:
            return {r, "0 to " + GroupedNumber(r.high) + " " +
                           CaptionUnit(UnitItem::kGasCo2, code[UnitItem::kGasCo2])};
        case FieldKind::kH2sPressure:
            return {r, "0 to " + GroupedNumber(r.high) + " " +
                           CaptionUnit(UnitItem::kGasH2S, code[UnitItem::kGasH2S])};
        case FieldKind::kDensity:
            return {r, Number(r.low) + " to " + Number(r.high) + " " +
                           CaptionUnit(UnitItem::kDensity, code[UnitItem::kDensity]) +
                           ", or 0 for the default"};
        case FieldKind::kResidenceTime: {
            std::string unit =
                CaptionUnit(UnitItem::kResidenceTime, code[UnitItem::kResidenceTime]);
            // Blanks left after the caption's parenthesis are trimmed so the unit ends the message
            // cleanly.
            unit.erase(unit.find_last_not_of(' ') + 1);
            // The top is stated as a whole number.
            return {r, "0 to " + GroupedNumber(std::round(r.high)) + " " + unit};
        }
        case FieldKind::kSampleNumber:
            return {r, "a whole number from -32768 to 32767"};
        case FieldKind::kConcentration:
        case FieldKind::kSigned:
            break;
    }
    // Reached only by the concentration kinds, which returned above; the text is then empty.
    return {r, ""};
}

// Besides the range, a sample number must be whole: 12.5 is refused even inside the range.
bool Taken(FieldKind kind, const AnalysisValueRange& r, double value) {
    if (!RangeHolds(r, value)) return false;
    return kind != FieldKind::kSampleNumber || value == std::trunc(value);
}

}  // namespace

// Reads the units in force at the time of the call; a check made under other units passes its own.
FieldUnits UserFieldUnits() {
    return FieldUnits{unitCodes, reportingMode, alkalinityMode};
}

// An empty string means the value is taken; otherwise the text states the range in the units
// given.
std::string FieldRangeRefusal(FieldKind kind, const char* name, double value,
                              const std::string& typed, int element, const FieldUnits& units) {
    const StatedRange r = RangeOf(kind, element, units);
    return Taken(kind, r.range, value) ? "" : OutsideRangeText(name, typed, r.text);
}

std::string FieldRangeRefusal(FieldKind kind, const char* name, double value,
                              const std::string& typed, int element) {
    return FieldRangeRefusal(kind, name, value, typed, element, UserFieldUnits());
}

// The order decides which name wins: the residence time, the corrosion target, the acids, the
// alkalinity captions of the mode, pH, the form's element fields, then names of values not shown,
// and last "value " with the number, as "value 17".
std::string StoredFieldName(int field, uint16_t alkalinityMode) {
    if (field == StoredField::kResidenceSeconds) return kWaterFormExtra[0].name;
    if (field == StoredField::kCorrosionTarget) return kWaterFormExtra[1].name;
    if (field <= StoredField::kC2 && field >= StoredField::kC5)
        return kAcids[StoredField::kC2 - field].name;
    if (const char* caption = AlkalinityCaption(field, alkalinityMode)) return caption;
    if (field == E::kPh) return "pH";
    for (const ElementField& f : ElementFields())
        if (f.element == field) return f.name;
    if (const char* name = UnshownValueName(field)) return name;
    return "value " + std::to_string(field);
}

// Checks a value as stored rather than as typed, so a NaN or an infinity is refused by name before
// any range is tried.
std::string StoredValueRefusal(int field, double value, const FieldUnits& units) {
    const std::string name = StoredFieldName(field, units.alkalinityMode);
    if (!std::isfinite(value)) return "\"" + Number(value) + "\" for " + name + " is not a number.";
    FieldKind kind = FieldKind::kAmount;
    int element = -1;
    bool shown = true;
    if (field == StoredField::kCorrosionTarget) {
        kind = FieldKind::kCorrosionTarget;
    } else if (field == StoredField::kResidenceSeconds) {
        kind = FieldKind::kResidenceTime;
        // The residence time is stored in seconds; dividing by the unit's factor puts it in the
        // unit the range is stated in.
        value /= ResidenceSecondsFactor(units.units.code[UnitItem::kResidenceTime]);
    } else if (field <= StoredField::kC2 && field >= StoredField::kC5) {
        kind = FieldKind::kConcentration;
    } else if (field == E::kPh) {
        kind = FieldKind::kPh;
    } else if (field >= 0) {
        // A value not among the form's element fields gets its range from RangeOfAnalysisValue,
        // and its text is only the two bounds.
        shown = false;
        for (const ElementField& f : ElementFields()) shown = shown || f.element == field;
        kind = KindOfElement(field);
        element = field;
    }
    StatedRange r = shown ? RangeOf(kind, element, units)
                          : StatedRange{RangeOfAnalysisValue(field, units.units), ""};
    if (!shown) r.text = Number(r.range.low) + " to " + Number(r.range.high);
    // A value converted from other units (a paste, a change of units) may
    // pass a bound by the rounding of its floats.
    constexpr double kRounding = 1e-6;
    AnalysisValueRange& b = r.range;
    // With a top of 572, a value of 572.0003 is over by 0.0003, no more than 0.000572, so it is
    // taken as 572; a bound of zero gets no allowance.
    if (value > b.high && value - b.high <= kRounding * std::fabs(b.high)) value = b.high;
    if (value < b.low && b.low - value <= kRounding * std::fabs(b.low)) value = b.low;
    // The sample-number test in Taken still applies to the snapped value.
    if (Taken(kind, b, value)) return "";
    return OutsideRangeStatement(name, Number(value), r.text);
}

bool CheckNumberField(win::HWND dialog, const NumberField& field) {
    const std::string name = FieldName(dialog, field.controlId, field.name);
    double value = 0.0;
    // A field that cannot be read as a number stops the check here, before any range is tried.
    if (!ReadDecimalField(dialog, field.controlId, name, value)) return false;
    // An unedited field holds the number it shows, not its rounded text
    // (1,821,854 shown as 1.822e+06 at the top of its range).
    value = ShownValueOr(dialog, field.controlId, value);
    // The message echoes the field's text as typed, while the range check uses the value actually
    // held.
    const std::string refusal = FieldRangeRefusal(
        field.kind, name.c_str(), value, DialogFieldText(dialog, field.controlId), field.element);
    if (refusal.empty()) return true;
    // RefuseField is given the field and the message; the first field refused stops the caller's
    // checks.
    RefuseField(dialog, field.controlId, refusal);
    return false;
}

bool CheckTimeAndDates(win::HWND dialog) {
    const std::string time = DialogFieldText(dialog, C::kTime);
    int16_t read = 0;
    // The time must be read before the dates; a time that cannot be read stops every later check.
    if (!ReadSampleTime(time, read)) {
        RefuseField(dialog, C::kTime,
                    "\"" + EchoedText(time) +
                        "\" typed for Time is not a time of day. Please enter a time from 00:00 "
                        "to 23:59, such as 14:30 or 1430.");
        return false;
    }
    for (const auto& [id, name] :
         {std::pair{C::kSampleDate, "Sample Date"}, std::pair{C::kReportDate, "Report Date"}}) {
        const std::string date = DialogFieldText(dialog, id);
        // A blank date, or one of spaces and tabs only, is taken; ReadTypedDate returns below zero
        // only for text it cannot read as a date.
        if (date.find_first_not_of(" \t") == std::string::npos || ReadTypedDate(date) >= 0)
            continue;
        RefuseField(dialog, id, DateRefusalText(name, date));
        return false;
    }
    return true;
}

// Oil and gas flows only with the brine flow that carries them; the field
// refused is the first of the two that is given.
bool CheckFlows(win::HWND dialog) {
    // Oil is read on its own because its value also chooses which field is refused.
    const float oil = ReadFieldNumber(dialog, C::kOilFlow);
    const std::string refusal = FlowsWithoutBrineText(ReadFieldNumber(dialog, C::kBrineFlow), oil,
                                                      ReadFieldNumber(dialog, C::kGasFlow));
    if (refusal.empty()) return true;
    // An oil flow above zero is the one named; otherwise the gas flow is.
    RefuseField(dialog, oil > 0.0f ? C::kOilFlow : C::kGasFlow,
                refusal + ". Please enter a Brine Flow, or clear the oil and gas flows.");
    return false;
}

// The checks run in this order and stop at the first refusal: time and dates, the element fields,
// the flows, pH, the caller's extra fields, the acids, then the sample number.
bool CheckAnalysisFields(win::HWND dialog, std::span<const NumberField> extra) {
    if (!CheckTimeAndDates(dialog)) return false;
    for (const ElementField& f : ElementFields())
        if (!CheckNumberField(dialog, {f.controlId, f.name, KindOfElement(f.element), f.element}))
            return false;
    if (!CheckFlows(dialog)) return false;
    if (!CheckNumberField(dialog, {C::kPh, "pH", FieldKind::kPh})) return false;
    for (const NumberField& f : extra)
        if (!CheckNumberField(dialog, f)) return false;
    for (const NumberField& f : kAcids)
        if (!CheckNumberField(dialog, f)) return false;
    return CheckNumberField(dialog, {C::kSampleNumber, "ID#", FieldKind::kSampleNumber});
}

// The water form's extra fields are the residence time and the corrosion target.
bool CheckWaterFormFields(win::HWND form) {
    return CheckAnalysisFields(form, kWaterFormExtra);
}

// Must be called before the form is read into the working records: it copies the working acids
// and, when the current water is a form water, that water's stored acids.
FormAcids AcidsBeforeReading() {
    FormAcids kept{};
    std::memcpy(kept.working, organicAcids, sizeof kept.working);
    // For a water that is not a form water only the working acids are copied; stored stays zeroed
    // and is never written back.
    if (IsFormWater(mainWindowState.currentWater))
        std::memcpy(kept.stored, waterOrganicAcids[mainWindowState.currentWater],
                    sizeof kept.stored);
    return kept;
}

// Works on the analysis already read from the form; on a refusal the acids go back to what
// AcidsBeforeReading copied, so a refused OK leaves them as they were.
bool CheckSulfideAgainstAlkalinity(win::HWND form, const FormAcids& before) {
    float values[E::kCount];
    std::memcpy(values, currentAnalysis.values, sizeof values);
    const std::string refusal = SulfideAlkalinityText(SulfideAgainstAlkalinity(values));
    if (refusal.empty()) return true;
    std::memcpy(organicAcids, before.working, sizeof organicAcids);
    if (IsFormWater(mainWindowState.currentWater))
        std::memcpy(waterOrganicAcids[mainWindowState.currentWater], before.stored,
                    sizeof before.stored);
    // The refusal is shown at the M alkalinity field.
    RefuseField(form, C::kMAlkalinity, refusal);
    return false;
}
