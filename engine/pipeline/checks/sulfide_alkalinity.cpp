#include "engine/pipeline/checks/sulfide_alkalinity.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/balancing/balancing.h"
#include "engine/inputs/engine_inputs.h"
#include "engine/inputs/inputs_records.h"
#include "engine/pipeline/engine_state_copy.h"
#include "engine/records.h"
#include "engine/speciation/calc_equilibrium.h"
#include "engine/speciation/speciation_records.h"
#include "engine/speciation/speciation_steps.h"
#include "engine/tables/species_tables.h"
#include "input/records.h"

namespace {

constexpr uint16_t kSpeciesGivenMode = 3;  // alkalinityMode: calculated species given
// Within the closure's tolerance of each other the two are taken as equal.
constexpr double kTolerance = 1e-3;

// The names the message gives the bases, in WeakBase order.
constexpr const char* kBaseNames[WeakBase::kCount] = {"H2S",    "organic acids", "boron",
                                                      "silica", "phosphate",     "ammonia"};

// True when the water carries any base beside its carbonate: an H2S or a
// pH2S, one of the C2 to C5 acids, boron, silica, phosphate or ammonia.
// Oxalate is not counted among them.
bool CarriesWeakBases(const float* values, const float* acids) {
    namespace E = AnalysisElement;
    for (int e : {E::kH2S, E::kPH2S, E::kBoron, E::kSilica, E::kPhosphate, E::kAmmonia})
        if (values[e] > 0.0f) return true;
    for (int i = 0; i < kOrganicAcidCount; ++i)
        if (acids[i] > 0.0f) return true;
    return false;
}

// What each base carries in the pass just made, mol/kg: what a titration to
// pH 4.5 takes of the anions it forms at the pass's pH, each by its charge
// below the form that carries none. The end point titrates bisulfide, borate,
// silicate, phosphate and ammonia whole; the organic acids only in part.
void BasesOfThePass(double (&bases)[WeakBase::kCount]) {
    const SpeciesRecord* s = SpeciesState;
    const SpeciationState& st = speciation;
    bases[WeakBase::kSulfide] = st.sulfideAlkalinity;
    bases[WeakBase::kOrganic] = TitratedOrganicAlkalinity(s, st);
    bases[WeakBase::kBorate] = s[Sp::kH2BO3].molality;
    bases[WeakBase::kSilicate] = s[Sp::kH3SiO4].molality + 2.0 * s[Sp::kH2SiO4].molality;
    bases[WeakBase::kPhosphate] = s[Sp::kHPO4].molality + 2.0 * s[Sp::kPO4].molality;
    bases[WeakBase::kAmmonia] = s[Sp::kNH3].molality;
}

}  // namespace

SulfideAlkalinity SulfideAgainstAlkalinity(const float* values, const float* acids) {
    SulfideAlkalinity found;
    const float* const waterAcids = acids != nullptr ? acids : organicAcids;
    // Given species hold their carbonate, not an alkalinity the bases share.
    if (alkalinityMode == kSpeciesGivenMode) return found;
    if (!CarriesWeakBases(values, waterAcids) || !(values[AnalysisElement::kPh] > 0.0f))
        return found;
    // A water typed without any alkalinity holds no carbonate, as typed: its
    // bases have nothing to outweigh (a trace of CO2 from its pCO2 aside).
    if (!(values[AnalysisElement::kMAlkalinity] > 0.0f) &&
        !(values[AnalysisElement::kPAlkalinity] > 0.0f))
        return found;

    const auto kept = std::make_unique_for_overwrite<EngineStateCopy>();
    SaveEngineState(*kept);
    const float* const outerWater = calculatedWaterValues;
    const float keptDissolvedCo2 = referenceDissolvedCo2;
    const uint16_t keptModel = whatIfOptions.carbonateModel;
    const uint32_t keptSwitch = phBalanceSwitch;
    const uint32_t keptUnconverged = unconvergedSpeciations;
    float keptAcids[kOrganicAcidCount];
    std::memcpy(keptAcids, organicAcids, sizeof keptAcids);

    float* v = currentAnalysis.values;
    std::memcpy(v, values, sizeof currentAnalysis.values);
    std::memmove(organicAcids, waterAcids, sizeof organicAcids);
    calculatedWaterValues = values;
    referenceDissolvedCo2 = 0.0f;
    whatIfOptions.carbonateModel = 0;
    phBalanceSwitch = 0;
    v[AnalysisElement::kAlkalinityMode] = static_cast<float>(alkalinityMode);
    v[AnalysisElement::kReportingMode] = static_cast<float>(reportingMode);
    v[AnalysisElement::kSpeciesGiven] = 0.0f;
    PrepareReferencePass(GlobalReferencePassFlags());
    CalcEquilibrium();
    double bases[WeakBase::kCount];
    BasesOfThePass(bases);
    found.alkalinity = 1000.0 * speciation.startCarbonateAlkalinity;
    found.ph = speciation.ph;
    // The reference pass splits the bases at 25 C; a water typed hot was
    // measured there, where they may carry more of its alkalinity: they are
    // split again at its own temperature, the carbonate as the pass gave it.
    // A water whose hydroxide there alone is more than its alkalinity holds
    // no carbonate that a split could weigh (it keeps its typed pH and the
    // total its reference pass gave): it is judged at 25 C only.
    EngineInputs own{};
    EngineTemperature(values[AnalysisElement::kTemperature], unitCodes.code[UnitItem::kTemperature],
                      1, own);
    if (std::fabs(own.temperatureC - engineInputs.temperatureC) > 0.005) {
        v[AnalysisElement::kSpeciesGiven] = 1.0f;
        v[AnalysisElement::kAlkalinityMode] = static_cast<float>(kSpeciesGivenMode);
        v[AnalysisElement::kMAlkalinity] = v[AnalysisElement::kBicarbonate];
        v[AnalysisElement::kPAlkalinity] = v[AnalysisElement::kCarbonate];
        calcPassMode = 2;
        CalcEquilibrium();
        double hot[WeakBase::kCount];
        BasesOfThePass(hot);
        double sumOwn = 0.0, sumReference = 0.0;
        for (int b = 0; b < WeakBase::kCount; ++b) {
            sumOwn += hot[b];
            sumReference += bases[b];
        }
        const bool belowItsHydroxide =
            !(1000.0 * SpeciesState[Sp::kOH].molality < found.alkalinity);
        if (sumOwn > sumReference && !belowItsHydroxide) std::memcpy(bases, hot, sizeof bases);
    }
    found.sulfide = 0.0;
    for (int b = 0; b < WeakBase::kCount; ++b) {
        found.bases[b] = 1000.0 * bases[b];
        found.sulfide += found.bases[b];
    }
    found.outweighs = std::isfinite(found.sulfide) && found.alkalinity > 0.0 &&
                      found.sulfide > found.alkalinity * (1.0 + kTolerance);

    RestoreEngineState(*kept);
    calculatedWaterValues = outerWater;
    referenceDissolvedCo2 = keptDissolvedCo2;
    whatIfOptions.carbonateModel = keptModel;
    phBalanceSwitch = keptSwitch;
    unconvergedSpeciations = keptUnconverged;
    std::memcpy(organicAcids, keptAcids, sizeof keptAcids);
    return found;
}

SulfideAlkalinity SulfideAgainstAlkalinity(const float* stored, const float* typed,
                                           const float* acids) {
    float values[AnalysisElement::kCount];
    std::memcpy(values, stored, sizeof values);
    bool entered = false;
    for (int e = 0; typed != nullptr && e < AnalysisElement::kCount; ++e)
        entered = entered || typed[e] != 0.0f;
    if (entered) {
        values[AnalysisElement::kH2S] = typed[AnalysisElement::kH2S];
        values[AnalysisElement::kPH2S] = typed[AnalysisElement::kPH2S];
    }
    return SulfideAgainstAlkalinity(values, acids);
}

std::string SulfideAlkalinityText(const SulfideAlkalinity& s, const std::string& water) {
    if (!s.outweighs) return "";
    // The bases that carry a share worth telling (a thousandth of the whole
    // or more), named in a list ("H2S", "H2S and boron", "H2S, boron and
    // silica"), with each one's share when there are more than one.
    int named[WeakBase::kCount];
    int count = 0;
    for (int b = 0; b < WeakBase::kCount; ++b)
        if (s.bases[b] > 1e-3 * s.sulfide) named[count++] = b;
    std::string names, shares;
    char figure[64];
    for (int i = 0; i < count; ++i) {
        if (i > 0) names += i + 1 == count ? " and " : ", ";
        names += kBaseNames[named[i]];
        std::snprintf(figure, sizeof figure, "%s%s %.3g", i > 0 ? ", " : "", kBaseNames[named[i]],
                      s.bases[named[i]]);
        shares += figure;
    }
    if (count == 0) names = "weak acids";
    const bool one = count == 1;
    const bool sulfideOnly = one && named[0] == WeakBase::kSulfide;
    const bool plural = !one || named[0] == WeakBase::kOrganic;
    char text[768];
    std::snprintf(text, sizeof text,
                  "The %s of %s %s %.3g meq/kg of alkalinity at pH %.2f%s%s%s, more than the "
                  "%.3g meq/kg of its bicarbonate and carbonate (its whole alkalinity). No "
                  "water holds both: please check the alkalinity, the %s, and the pH.",
                  names.c_str(), water.empty() ? "this water" : water.c_str(),
                  plural ? "carry" : "carries", s.sulfide, s.ph, one ? "" : " (",
                  one ? "" : shares.c_str(), one ? "" : ")", s.alkalinity,
                  sulfideOnly ? "H2S or pH2S" : names.c_str());
    return text;
}
