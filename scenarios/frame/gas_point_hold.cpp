// What-if points under their gases: held at their pressure, or marked.
#include "scenarios/frame/gas_point_hold.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/water_analysis.h"
#include "engine/inputs/engine_inputs.h"
#include "engine/inputs/engine_unit_factors.h"
#include "engine/inputs/inputs_records.h"
#include "engine/pipeline/gas_pressure.h"
#include "scenarios/frame/driver_frame.h"
#include "scenarios/frame/driver_services.h"
#include "scenarios/frame/point_marks.h"

namespace {

// A point that solves the page's water again at its gases' pressure comes
// within this share of it (the page's pressure typed back as it shows it).
constexpr double kPointSolveShare = 1.0e-3;

}  // namespace

// The share passed to GasesStandAbove is what lets a point solved again at its gases' pressure,
// which lands within that share of it, count as not above.
bool GasesAboveItsPressure(const UnitCodes& units, const float* analysis) {
    return GasesStandAbove(GasesAtm(units, analysis), CalculationPressureAtm(units, analysis),
                           kPointSolveShare);
}

// The result is pCO2 plus the H2S partial pressure, in atm. The point's pressure goes to psia and
// then bar, so that the H2S can be converted at that pressure. For example, a pCO2 of 0.5 with an
// H2S that converts to -1 gives 0.5, because a negative H2S counts as zero.
double FoundGasesAtm(const UnitCodes& units, const float* working, double pco2Atm) {
    constexpr double kMostGasAtm = 1.0e30;  // beyond: the engine's mark, not a gas
    // These comparisons are written negated so that a NaN pCO2 is also turned away, since every
    // comparison with NaN is false.
    if (!(pco2Atm >= 0.0) || !(pco2Atm < kMostGasAtm)) return NAN;
    const double bar =
        PressureToPsia(working[AnalysisElement::kPressure], units.code[UnitItem::kPressure]) *
        kBarPerPsia;
    const double h2s = PartialPressureToAtm(working[AnalysisElement::kPH2S],
                                            units.code[UnitItem::kGasH2S], bar);
    const double sum = pco2Atm + std::max(h2s, 0.0);
    return std::isfinite(sum) && sum < kMostGasAtm ? sum : NAN;
}

GasHold HoldUnderItsGases(const UnitCodes& units, double startAtm, double gasesAtm,
                          const std::function<double(float)>& gasesAt) {
    // When the gases do not stand above the starting pressure, there is nothing to hold, and no
    // failure is reported.
    if (!GasesStandAbove(gasesAtm, startAtm, kPointSolveShare)) return {NAN, false};
    // Each trial pressure is tried in atm and turned into the page's pressure unit before gasesAt
    // runs.
    const double held = PressureHoldingGases(startAtm, gasesAtm, [&](double atm) {
        return gasesAt(AtmInPressureUnit(units, atm));
    });
    if (std::isfinite(held)) return {AtmInPressureUnit(units, held), false};
    (void)gasesAt(NAN);
    return {NAN, true};
}

GasHold HoldUnderItsFoundGases(const UnitCodes& units, const float* analysis, double gasesAtm,
                               const std::function<double(float)>& gasesAt) {
    // Each trial is the point's water at a higher pressure, with the gas of
    // its own: the pressure that holds its gases gives it none.
    const float own = analysis[AnalysisElement::kPressure];
    return HoldUnderItsGases(units, CalculationPressureAtm(units, analysis), gasesAtm,
                             [&](float pressure) {
                                 // The point's own typed pressure is set only for the length of
                                 // one trial and put back to zero after it. A NaN trial leaves it
                                 // at zero.
                                 heldPointOwnPressure = std::isnan(pressure) ? 0.0f : own;
                                 const double found = gasesAt(pressure);
                                 heldPointOwnPressure = 0.0f;
                                 return found;
                             });
}

GasHold HoldUnderItsGases(const UnitCodes& units, const float* analysis,
                          const std::function<void(float)>& calculateAt) {
    // Each trial calculates into the same analysis and then reads its gases back from it, so
    // calculateAt must leave its results in that array.
    return HoldUnderItsFoundGases(units, analysis, GasesAtm(units, analysis), [&](float pressure) {
        calculateAt(pressure);
        return GasesAtm(units, analysis);
    });
}

bool MarkGasesAboveItsPressure(const UnitCodes& units, float* analysis, float* corrosion,
                               int rates) {
    if (!GasesAboveItsPressure(units, analysis)) return false;
    MarkGases(analysis, corrosion, rates);
    return true;
}

// Both partial pressures and the first `rates` corrosion entries take the engine's mark for a
// value not calculated.
void MarkGases(float* analysis, float* corrosion, int rates) {
    analysis[AnalysisElement::kPco2] = analysis[AnalysisElement::kPH2S] = kNotCalculated;
    MarkNotCalculated(corrosion, rates);
}

std::string GasesMarkedText(int marked, int points) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "At %d of the %d points the CO2 and H2S the water holds stand above the "
                  "point's pressure, and no gas stands over a water at more than its pressure. "
                  "Their partial pressures and corrosion rates show N/A and are left out of the "
                  "graphs.",
                  marked, points);
    return text;
}

void TellGasesMarked(win::HWND owner, int marked, int points) {
    // No message is shown when no point was marked.
    if (marked == 0) return;
    (void)DriverMessageBox(owner, GasesMarkedText(marked, points).c_str(),
                           DriverText::kWarningCaption, win::MB_OK | win::MB_ICONINFORMATION);
}
