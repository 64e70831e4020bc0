// Blending two waters and their carbonate systems by volume share.
#include "scenarios/mixing/mixing_blend.h"

#include <cmath>
#include <cstring>

#include "common/unit_codes.h"
#include "scenarios/frame/blend_basis.h"
#include "scenarios/mixing/mixing_axis.h"

namespace {

// Molar masses in mg/mol, and the equivalent of carbonate (two charges).
constexpr double kBicarbonateMgPerMol = 61017.3;
constexpr double kCarbonateMgPerMol = 60009.4;
// Half of the carbonate molar mass, so each mole of carbonate counts twice in a charge balance;
// for example, 60 mg/L of carbonate gives about 0.002 eq/L.
constexpr double kCarbonateMgPerEq = 30004.7;
constexpr double kCarbonicAcidMgPerMol = 62025.3;
// The same in g/mol, for amounts in mg/L giving mmol/L.
constexpr double kBicarbonateGPerMol = 61.0173;
constexpr double kCarbonateGPerMol = 60.0094;
constexpr double kCarbonicAcidGPerMol = 62.0253;

// g x formation + f x injection, in single precision.
float Mix(const MixShares& s, float injection, float formation) {
    // f is the injection share and g the formation share. With f = 0.25, g = 0.75, injection 100
    // and formation 200, the result is 175.
    return s.g * formation + s.f * injection;
}

// Hydrogen-ion activity 10^-pH of a water's stored pH.
double HydrogenActivity(const WaterAnalysis& w) {
    // Computed in double so that small activities such as 1e-9 at pH 9 keep their precision.
    return std::pow(10.0, -static_cast<double>(w.values[AnalysisElement::kPh]));
}

// Hydroxide kw / (10^-pH g(OH)), mol/L.
double Hydroxide(const WaterAnalysis& w, const CarbonateState& k) {
    // kw over the hydrogen activity gives the hydroxide activity; dividing by its activity
    // coefficient turns that into a concentration.
    return static_cast<double>(k.kw) / (HydrogenActivity(w) * k.gammaOH);
}

// CO3/60009.4 + HCO3/61017.3 + H2CO3/62025.3 of a water's species (mol/L).
double SpeciesSum(const WaterAnalysis& w, const WaterCarbonate& kept) {
    // Each species in mg/L divided by its molar mass in mg/mol gives mol/L, so the sum is the
    // water's total carbonate in mol/L.
    const MixedSpecies m = SpeciesOfWater(w.values, kept);
    return m.carbonate / kCarbonateMgPerMol + m.bicarbonate / kBicarbonateMgPerMol +
           m.dissolvedCo2 / kCarbonicAcidMgPerMol;
}

// The charge balance of the carbonate system of a water (eq/L):
// 2 CO3 + HCO3 + OH - H with the snapshot's constants.
double CarbonateAlkalinity(const WaterAnalysis& w, const WaterCarbonate& kept) {
    const MixedSpecies m = SpeciesOfWater(w.values, kept);
    const CarbonateState& k = kept.constants;
    // Carbonate is divided by its equivalent so that it counts twice. Hydrogen activity over
    // gammaH is the hydrogen concentration, which is subtracted.
    return m.carbonate / kCarbonateMgPerEq + m.bicarbonate / kBicarbonateMgPerMol +
           Hydroxide(w, k) - HydrogenActivity(w) / k.gammaH;
}

}  // namespace

MixShares SharesOf(float axisPercent) {
    const float p = MixBlendPercent(axisPercent);
    // f = p/100 goes to the injection water and g takes the remainder: with p = 30, f = 0.3 and g
    // = 0.7.
    return {p, p / 100.0f, (100.0f - p) / 100.0f};
}

MixShares MassShares(const MixSources& waters, const MixShares& s) {
    // Each volume share is weighted by its water's specific gravity and then renormalised. With f
    // = g = 0.5 and gravities 1.0 and 1.2, the mass shares come to about 0.455 and 0.545.
    const double injection = s.f * SpecificGravity(waters.injection.values);
    const double formation = s.g * SpecificGravity(waters.formation.values);
    const double mass = injection + formation;
    // A total mass that is zero, negative or NaN fails this test, and the volume shares are
    // returned unchanged.
    if (!(mass > 0.0)) return s;
    return {s.percent, static_cast<float>(injection / mass), static_cast<float>(formation / mass)};
}

void BlendAnalysisValues(const MixSources& waters, const MixShares& s,
                         float (&values)[AnalysisElement::kCount]) {
    const float* inj = waters.injection.values;
    const float* form = waters.formation.values;
    const MixShares m = MassShares(waters, s);
    // The loop starts at 1, so element 0 (pH) is never written here. BlendCarbonate derives the
    // blend's pH from hydrogen activities instead.
    for (int i = 1; i < AnalysisElement::kCount; ++i) {
        if (BlendsByMass(i, waters.reportingMode))
            values[i] = Mix(m, inj[i], form[i]);
        else
            values[i] = inj[i] * s.percent / 100.0f + form[i] * s.g;
    }
}

BlendedCarbonate BlendCarbonate(const MixSources& waters, const MixShares& s) {
    const WaterCarbonate& ci = waters.injectionCarbonate;
    const WaterCarbonate& cf = waters.formationCarbonate;
    const CarbonateState& ki = ci.constants;
    const CarbonateState& kf = cf.constants;
    // Species and masses blend by mass shares, while the equilibrium constants and activity
    // coefficients below blend by volume shares `s`.
    const MixShares a = MassShares(waters, s);
    BlendedCarbonate b{};
    b.bicarbonate = Mix(a, ci.hco3, cf.hco3);
    b.carbonate = Mix(a, ci.co3, cf.co3);
    b.h2co3 = Mix(a, ci.h2co3, cf.h2co3);
    b.dissolvedCo2 = Mix(a, ci.dissolvedCo2, cf.dissolvedCo2);
    b.k1 = Mix(s, ki.k1, kf.k1);
    b.k2 = Mix(s, ki.k2, kf.k2);
    b.kw = Mix(s, ki.kw, kf.kw);
    b.gammaH = Mix(s, ki.gammaH, kf.gammaH);
    b.gammaOH = Mix(s, ki.gammaOH, kf.gammaOH);
    b.waterActivity = Mix(s, ki.waterActivity, kf.waterActivity);
    b.co3Mass = Mix(a, ki.carbonateMass, kf.carbonateMass);
    b.hco3Mass = Mix(a, ki.bicarbonateMass, kf.bicarbonateMass);
    b.co2Mass = Mix(a, ki.co2Mass, kf.co2Mass);
    b.alkalinityAsCaCO3 = Mix(a, ki.alkalinityAsCaCO3, kf.alkalinityAsCaCO3);
    b.acidityAsCaCO3 = Mix(a, ki.acidityAsCaCO3, kf.acidityAsCaCO3);
    b.chargeValue = Mix(a, ki.chargeValue, kf.chargeValue);
    b.alkalinity = Mix(a, ci.alkalinity, cf.alkalinity);
    b.acidity = Mix(a, ci.acidity, cf.acidity);
    // Dividing mg/L by g/mol gives mmol/L, and dividing by 1000 gives mol/L. For example, 61.0173
    // mg/L of bicarbonate alone gives 0.001.
    b.totalCarbonate = (b.co3Mass / kCarbonateGPerMol + b.hco3Mass / kBicarbonateGPerMol +
                        b.co2Mass / kCarbonicAcidGPerMol) /
                       1000.0;

    const double f = s.f;
    const double g = s.g;
    const double hInj = HydrogenActivity(waters.injection);
    const double hForm = HydrogenActivity(waters.formation);
    b.hydroxide = f * Hydroxide(waters.injection, ki) + g * Hydroxide(waters.formation, kf);
    b.hydrogen = f * hInj / ki.gammaH + g * hForm / kf.gammaH;
    b.hydrogenActivity = f * hInj + g * hForm;
    // The pH comes from the blended activity rather than from the average of the two pH values. At
    // 50/50, pH 4 and pH 6 give (1e-4 + 1e-6)/2 = 5.05e-5, which is pH 4.30, not 5.
    b.ph = -std::log10(b.hydrogenActivity);
    return b;
}

bool BlendsTwoWaters(const MixSources& waters, const MixShares& s) {
    // A share of 0 or 100 percent, or two analyses that are identical byte for byte, count as a
    // single water.
    return s.f > 0.0f && s.g > 0.0f &&
           std::memcmp(waters.injection.values, waters.formation.values,
                       sizeof waters.injection.values) != 0;
}

double ProfileTotalCarbonate(const MixSources& waters, const MixShares& volume) {
    const MixShares s = MassShares(waters, volume);
    return s.f * SpeciesSum(waters.injection, waters.injectionCarbonate) +
           s.g * SpeciesSum(waters.formation, waters.formationCarbonate);
}

double ProfileAlkalinity(const MixSources& waters, const MixShares& volume) {
    const MixShares s = MassShares(waters, volume);
    return s.f * CarbonateAlkalinity(waters.injection, waters.injectionCarbonate) +
           s.g * CarbonateAlkalinity(waters.formation, waters.formationCarbonate);
}

double GridTotalCarbonate(const MixSources& waters, const MixShares& volume,
                          double carbonateWeight) {
    // Unlike the profile sums, this reads the stored bicarbonate and carbonate elements directly,
    // with the caller's divisor for carbonate.
    const MixShares s = MassShares(waters, volume);
    const auto sum = [carbonateWeight](const WaterAnalysis& w) {
        return w.values[AnalysisElement::kBicarbonate] / kBicarbonateMgPerMol +
               w.values[AnalysisElement::kCarbonate] / carbonateWeight;
    };
    return s.f * sum(waters.injection) + s.g * sum(waters.formation);
}

double GridAlkalinity(const MixSources& waters, const MixShares& volume, double carbonateWeight,
                      double totalCarbonate) {
    const MixShares s = MassShares(waters, volume);
    // When `totalCarbonate` is GridTotalCarbonate's with the same weight and shares, carbonate is
    // counted once more here, so it enters twice and bicarbonate once.
    return s.f * waters.injection.values[AnalysisElement::kCarbonate] / carbonateWeight +
           totalCarbonate +
           s.g * waters.formation.values[AnalysisElement::kCarbonate] / carbonateWeight;
}

bool ReferenceTemperature(uint16_t temperatureUnit, float& value) {
    // Each case is the same reference point of 25 C expressed in the unit. An unknown unit returns
    // false and leaves `value` unchanged.
    switch (temperatureUnit) {
        case TemperatureUnit::kFahrenheit:
            value = 77.0f;
            return true;
        case TemperatureUnit::kCelsius:
            value = 25.0f;
            return true;
        case TemperatureUnit::kKelvin:
            value = 298.16f;
            return true;
        default:
            return false;
    }
}
