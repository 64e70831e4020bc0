// What-if points under their gases: held at their pressure, or marked.
#include "scenarios/frame/gas_point_hold.h"

#include <cmath>
#include <cstdio>

#include "common/water_analysis.h"
#include "engine/inputs/engine_inputs.h"
#include "engine/pipeline/gas_pressure.h"
#include "scenarios/frame/driver_frame.h"
#include "scenarios/frame/driver_services.h"
#include "scenarios/frame/point_marks.h"

bool GasesAboveItsPressure(const UnitCodes& units, const float* analysis) {
    return GasesStandAbove(GasesAtm(units, analysis), CalculationPressureAtm(units, analysis));
}

float HoldUnderItsGases(const UnitCodes& units, const float* analysis,
                        const std::function<void(float)>& calculateAt) {
    const double startAtm = CalculationPressureAtm(units, analysis);
    const double gases = GasesAtm(units, analysis);
    if (!GasesStandAbove(gases, startAtm)) return NAN;
    auto gasesAt = [&](double atm) {
        calculateAt(AtmInPressureUnit(units, atm));
        return GasesAtm(units, analysis);
    };
    const double held = PressureHoldingGases(startAtm, gases, gasesAt);
    if (std::isfinite(held)) return AtmInPressureUnit(units, held);
    calculateAt(NAN);
    return NAN;
}

bool MarkGasesAboveItsPressure(const UnitCodes& units, float* analysis, float* corrosion,
                               int rates) {
    if (!GasesAboveItsPressure(units, analysis)) return false;
    analysis[AnalysisElement::kPco2] = analysis[AnalysisElement::kPH2S] = kNotCalculated;
    MarkNotCalculated(corrosion, rates);
    return true;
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
    if (marked == 0) return;
    (void)DriverMessageBox(owner, GasesMarkedText(marked, points).c_str(),
                           DriverText::kWarningCaption, win::MB_OK | win::MB_ICONINFORMATION);
}
