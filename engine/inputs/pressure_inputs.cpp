// Total pressure of the calculation. Liquid water cannot be below its saturation
// pressure, so a lower entered pressure (0 among them) is raised to it.
#include <algorithm>
#include <cmath>

#include "engine/carbonate/carbonate_state.h"
#include "engine/inputs/engine_inputs.h"
#include "engine/inputs/engine_unit_factors.h"
#include "engine/tables/water_properties.h"

// Converts the analysis pressure to psia, and raises it to the saturation pressure at
// in.temperatureK when it is lower or NaN. in.temperatureK must therefore be set first. After the
// call, the psia, atm and bar fields all hold the same, possibly raised, pressure.
void LoadPressure(const UnitCodes& units, WaterAnalysis& analysis, EngineInputs& in) {
    const unsigned code = units.code[UnitItem::kPressure];
    double psia = PressureToPsia(analysis.values[AnalysisElement::kPressure], code);
    const double saturationPsia =
        CalcWaterSatPressure(static_cast<float>(in.temperatureK)) * kPsiaPerMPa;
    if (!(psia >= saturationPsia)) {  // also a NaN pressure
        psia = saturationPsia;
        in.pressureRaised = 1;
        // The raised value is written back in the user's unit, so the stored analysis shows the
        // pressure the calculation used.
        analysis.values[AnalysisElement::kPressure] = ClampToFloat(PsiaToPressureUnit(psia, code));
    }
    in.pressurePsia = psia;
    in.pressureAtm = psia * kAtmPerPsia;
    in.pressureBar = psia * kBarPerPsia;
}

double SaturationPsia(float temperature, const UnitCodes& units) {
    EngineInputs at{};
    // Of the scratch inputs, only temperatureK is read.
    EngineTemperature(temperature, units.code[UnitItem::kTemperature], 1, at);
    return CalcWaterSatPressure(static_cast<float>(at.temperatureK)) * kPsiaPerMPa;
}

// Runs LoadPressure on a blank analysis that holds only `pressure`, at the temperature
// EngineTemperature gives for 0.0. It returns the written-back pressure: unchanged at or above
// saturation, otherwise the saturation pressure in the same unit.
float ReferencePassPressure(float pressure, const UnitCodes& units) {
    EngineInputs at{};
    EngineTemperature(0.0, units.code[UnitItem::kTemperature], 0, at);
    WaterAnalysis analysis{};
    analysis.values[AnalysisElement::kPressure] = pressure;
    LoadPressure(units, analysis, at);
    return analysis.values[AnalysisElement::kPressure];
}

bool AtVapourPressure(float pressure, float temperature, const UnitCodes& units) {
    // Relative rounding of a pressure written back as f32 in the user's unit.
    constexpr double kRaisedPressureRounding = 1e-5;
    const double saturationPsia = SaturationPsia(temperature, units);
    const double psia = PressureToPsia(pressure, units.code[UnitItem::kPressure]);
    // A pressure up to 1e-5 above saturation counts as at it, so a value that LoadPressure raised
    // and float rounding nudged still matches; a NaN pressure also counts. Example: at a
    // saturation of 14.7 psia, anything up to about 14.700147 psia counts.
    return !(psia > saturationPsia * (1.0 + kRaisedPressureRounding));
}

float PressureUnderItsGas(const UnitCodes& units, const float* values) {
    const float pressure = values[AnalysisElement::kPressure];
    const unsigned gasCode = units.code[UnitItem::kGasCo2];
    if (gasCode > 3) return pressure;  // a share of the gas: never above its whole
    const unsigned code = units.code[UnitItem::kPressure];
    const double psia = PressureToPsia(pressure, code);
    const double atm =
        PartialPressureToAtm(values[AnalysisElement::kPco2], gasCode, psia * kBarPerPsia);
    // The typed pressure stays when the gas is not above it, or when the gas is NaN or at least
    // 1e30 atm. Example: 100 psia under 10 atm of CO2 (about 147 psia) returns about 147 psia.
    if (!(atm / kAtmPerPsia > psia) || !(atm < 1.0e30)) return pressure;
    return ClampToFloat(PsiaToPressureUnit(atm / kAtmPerPsia, code));
}

double GasesAtm(const UnitCodes& units, const float* values) {
    // Beyond this a partial pressure is the engine's mark, not a gas.
    constexpr double kMostGasAtm = 1.0e30;
    const double bar =
        PressureToPsia(values[AnalysisElement::kPressure], units.code[UnitItem::kPressure]) *
        kBarPerPsia;
    const double co2 =
        PartialPressureToAtm(values[AnalysisElement::kPco2], units.code[UnitItem::kGasCo2], bar);
    const double h2s =
        PartialPressureToAtm(values[AnalysisElement::kPH2S], units.code[UnitItem::kGasH2S], bar);
    // Negative partial pressures count as zero, while a NaN partial pressure carries through to
    // the sum.
    const double sum = std::max(co2, 0.0) + std::max(h2s, 0.0);
    return std::isfinite(sum) && sum < kMostGasAtm ? sum : NAN;
}

double CalculationPressureAtm(const UnitCodes& units, const float* values) {
    const double psia =
        PressureToPsia(values[AnalysisElement::kPressure], units.code[UnitItem::kPressure]);
    // Never below saturation, matching what LoadPressure raises to.
    return std::max(psia, SaturationPsia(values[AnalysisElement::kTemperature], units)) *
           kAtmPerPsia;
}

bool GasesStandAbove(double gasesAtm, double pressureAtm, double share) {
    // The test is strict: at 10 atm with a share of 0.01, the gases must exceed 10.1 atm, and NaN
    // gases give false.
    return gasesAtm > pressureAtm * (1.0 + share);
}

float AtmInPressureUnit(const UnitCodes& units, double atm) {
    // Clamped to float so the result can be stored in the analysis.
    return ClampToFloat(PsiaToPressureUnit(atm / kAtmPerPsia, units.code[UnitItem::kPressure]));
}
