// The steps shared by every mix of the waterflood drivers.
#include "scenarios/mixing/mixing_steps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/carbonate/carbonate_math.h"
#include "engine/carbonate/carbonate_records.h"
#include "engine/carbonate/carbonate_shift.h"
#include "engine/dose/inhibitor_dose.h"
#include "engine/inputs/engine_unit_factors.h"
#include "engine/inputs/inputs_records.h"
#include "engine/carbonate/ph_adjustment.h"
#include "engine/speciation/ph_solve_records.h"
#include "engine/speciation/speciation_records.h"
#include "engine/records.h"
#include "engine/saturation/results_records.h"
#include "input/records.h"
#include "scenarios/frame/driver_frame.h"
#include "scenarios/frame/engine_port.h"
#include "scenarios/frame/point_marks.h"
#include "scenarios/frame/point_steps.h"

namespace {

// Calculation modes of the engine (calcPassMode): 1 an ordinary pass at the
// water's own conditions, 2 a what-if pass of a water at other conditions.
constexpr uint16_t kOrdinaryPass = 1;
constexpr uint16_t kWhatIfPass = 2;
// Alkalinity mode 3: the bicarbonate and carbonate are given.
constexpr float kSpeciesGivenMode = 3.0f;

// The whole alkalinity (eq/kg) of the last mix's own pass before its pH
// control (MixCarbonate), and the carbonate that pass shows.
double mixAlkalinity = 0.0;
ShownCarbonate mixShown{};
// The dissolved CO2 (mg as H2CO3 per kilogram) the passes of the dosed mix
// hold among its solids: that of the mix before the dose at the pressure its
// waters blend to.
double mixOwnH2co3 = 0.0;
// The bicarbonate and carbonate the mix was given before its dose: the
// figures the passes of the dosed mix count among its solids.
float mixOwnBicarbonate = 0.0f;
float mixOwnCarbonate = 0.0f;

// The carbonate the last pass shows: the dissolved CO2 its pH and bicarbonate
// hold, its bicarbonate and carbonate.
ShownCarbonate LastPassCarbonate() {
    return PassCarbonateShown(resultsCarbonate.equilibriumCarbonicAcid, SaturationResults[27],
                              SaturationResults[29], reportingMode,
                              currentAnalysis.values[AnalysisElement::kResultScale]);
}

// A pass on the mix's carbonate species as given, in `passMode`; a mix that
// carbon dioxide brought to its pH holds the alkalinity it had before.
// `held`: the alkalinity (eq/kg) the pass holds, 0 for none.
void RunGivenSpeciesMixPass(uint16_t passMode, double held) {
    calcPassMode = passMode;
    currentAnalysis.values[AnalysisElement::kSpeciesGiven] = 1.0f;
    currentAnalysis.values[AnalysisElement::kAlkalinityMode] = kSpeciesGivenMode;
    heldAlkalinity = held;
    RunMixPass();
    heldAlkalinity = 0.0;
}
void RunGivenSpeciesMixPass(uint16_t passMode) {
    RunGivenSpeciesMixPass(passMode, MixHeldAlkalinity());
}

// Carbon dioxide may bring the mix to its target: acid control by it under
// the pH plot variable.
bool CarbonDioxideMayDose() {
    const uint16_t method = phControlSettings.phControlMethod;
    return (method == PhControlMethod::kAcid || method == PhControlMethod::kBoth) &&
           phControlSettings.acidChemical == AcidChemical::kCarbonDioxide &&
           whatIfOptions.varyPco2 == 0;
}

// The mix of one water before a dose of carbon dioxide as Vary pH's point
// takes the water before its dose: a what-if pass at the mix's pH holding the
// total carbonate the water brings (the reference figures the blend handed to
// the engine), which is the carbonate its page shows. An ordinary pass holds the
// bicarbonate and takes the CO2 its pH gives that in a litre whose mass
// counts the CO2 among the solids: near pH 4 a percent less than the page's,
// and the dose as much less (seen failing: a brine at pH 4.08 and 188 atm
// mixed with itself took 20,907 mg/L of CO2 to pH 3.88 where Vary pH took
// 21,090). A mix held under its gases takes the alkalinity of its own
// pressure (heldPointOwnPressure), as a held point of Vary pH does. The
// working analysis and the engine's carbonate constants are left as they were.
void TakeUndosedMixOfItsTotal() {
    const WaterAnalysis mix = currentAnalysis;
    const CarbonateState constants = carbonateState;
    double held = 0.0;
    double ownH2co3 = NAN;
    if (heldPointOwnPressure > 0.0f) {
        currentAnalysis.values[AnalysisElement::kPressure] = heldPointOwnPressure;
        RunGivenSpeciesMixPass(kWhatIfPass, 0.0);
        held = speciation.passAlkalinity;
        ownH2co3 = LastPassCarbonate().h2co3;
        currentAnalysis = mix;
        carbonateState = constants;
    }
    RunGivenSpeciesMixPass(kWhatIfPass, held);
    if (std::isfinite(speciation.passAlkalinity) && speciation.passAlkalinity > 0.0) {
        mixAlkalinity = speciation.passAlkalinity;
        mixShown = LastPassCarbonate();
        mixOwnH2co3 = std::isfinite(ownH2co3) ? ownH2co3 : mixShown.h2co3;
    }
    currentAnalysis = mix;
    carbonateState = constants;
}

}  // namespace

double MixHeldAlkalinity() {
    return DosedWithCarbonDioxide(phControlSettings, acidDemand) && SettlesPhDoses()
               ? mixAlkalinity
               : 0.0;
}

MixSources WaterfloodSources() {
    return {injectionWater, formationWater, CarbonateSnapshot.injection,
            CarbonateSnapshot.formation, reportingMode};
}

void HandBlendToEngine(const BlendedCarbonate& b, double hydrogen) {
    carbonateState.k1 = b.k1;
    carbonateState.k2 = b.k2;
    carbonateState.kw = b.kw;
    // The activity coefficients, the water's activity and the carbonate's
    // charge figures too: those of whichever water the engine took last made
    // the dose another command's (seen failing: hydrochloric acid 476.58 mg/L
    // after a dialog's OK for a fresh start's 476.78).
    carbonateState.gammaH = b.gammaH;
    carbonateState.gammaOH = b.gammaOH;
    carbonateState.waterActivity = b.waterActivity;
    carbonateState.alkalinity = b.alkalinity;
    carbonateState.chargeValue = b.chargeValue;
    carbonateState.carbonateMass = b.co3Mass;
    carbonateState.bicarbonateMass = b.hco3Mass;
    carbonateState.co2Mass = b.co2Mass;
    carbonateState.alkalinityAsCaCO3 = b.alkalinityAsCaCO3;
    carbonateState.acidityAsCaCO3 = b.acidityAsCaCO3;
    carbonateState.hMolality = ClampToFloat(hydrogen);
    carbonateState.ohMolality = ClampToFloat(b.hydroxide);
    referenceOutputs.chargeResidual = b.chargeValue;
    referenceCarbonate.totalCarbonate = b.totalCarbonate;
    // A later pass takes its carbonic acid, bicarbonate and carbonate from the
    // reference figures, and the carbonate pH solve its alkalinity and acidity
    // (mg/L as CaCO3) from the solve inputs.
    referenceH2CO3 = b.h2co3;
    referenceHCO3 = b.bicarbonate;
    referenceCO3 = b.carbonate;
    referenceDissolvedCo2 = b.dissolvedCo2;
    blendDissolvedCo2 = b.dissolvedCo2;
    phSolveAlkalinity = b.alkalinityAsCaCO3;
    phSolveAcidity = b.acidityAsCaCO3;
}

void RunMixPass() {
    balanceHold = 0;
    CurrentScenarioEngine().runCalculations();
    balanceHold = 0;
}

void RunFirstMixPass() {
    calcPassMode = kOrdinaryPass;
    RunMixPass();
}

void RunMixMainPass() {
    RunGivenSpeciesMixPass(kOrdinaryPass);
}

void RunMixWhatIfPass() {
    RunGivenSpeciesMixPass(kWhatIfPass);
}

void AdjustMixPh(float targetPh) {
    float ph = currentAnalysis.values[AnalysisElement::kPh];
    float scratchAlkalinity = 0.0f;
    AdjustpHToTarget(3, 1.0f, targetPh, ph, scratchAlkalinity);
}

SpeciatedCarbonate MixCarbonate(bool blend) {
    const WaterAnalysis mix = currentAnalysis;
    mixOwnBicarbonate = mix.values[AnalysisElement::kBicarbonate];
    mixOwnCarbonate = mix.values[AnalysisElement::kCarbonate];
    mixAlkalinity = 0.0;
    RunMixMainPass();
    mixAlkalinity = speciation.passAlkalinity;
    mixShown = LastPassCarbonate();
    mixOwnH2co3 = mixShown.h2co3;
    // The adjustment of a blend counts its dose with the constants of the
    // blend at its own temperature: those of its waters weighted by their
    // shares are another water's (a third of sea water at 77 F in formation
    // water at 180 F: K1 7 % off the blend's at its 146 F). A water mixed with
    // itself keeps its own, as Vary pH does.
    if (blend) {
        carbonateState.k1 = resultsCarbonate.k1;
        carbonateState.k2 = resultsCarbonate.k2;
        carbonateState.kw = resultsCarbonate.kw;
        carbonateState.gammaH = resultsCarbonate.gammaH;
        carbonateState.gammaOH = resultsCarbonate.gammaOH;
    }
    const SpeciatedCarbonate carbonate = resultsCarbonate.system;
    currentAnalysis = mix;
    // A blend of two different waters keeps its own pass's: its pH is its
    // waters' mixed hydrogen ion, at which their blended total carbonate
    // holds another alkalinity than the one they bring.
    if (!blend && CarbonDioxideMayDose()) TakeUndosedMixOfItsTotal();
    return carbonate;
}

void SplitAdjustedCarbonate(const SpeciatedCarbonate& mix, float targetPh) {
    const auto shares = SharesMovedTo(mix, targetPh);
    if (!shares) return;
    float* v = currentAnalysis.values;
    using namespace carbonate;
    const double total = TotalCarbonate(v[AnalysisElement::kCarbonate],
                                        v[AnalysisElement::kBicarbonate],
                                        v[AnalysisElement::kAcidity]);
    v[AnalysisElement::kAcidity] = ClampToFloat(shares->co2 * total * kH2co3MgPerMol);
    v[AnalysisElement::kBicarbonate] = ClampToFloat(shares->bicarbonate * total * kHco3MgPerMol);
    v[AnalysisElement::kCarbonate] = ClampToFloat(shares->carbonate * total * kCo3MgPerMol);
    dissolvedCO2Copy = v[AnalysisElement::kAcidity];
}

void HandAdjustedCarbonate() {
    referenceDissolvedCo2 = currentAnalysis.values[AnalysisElement::kAcidity];
}

namespace {

// The adjusted working analysis speciated at `targetPh`: a what-if pass on its
// carbonate species (which such a pass takes from the reference figures)
// holds their total there with every ion of the water, as Vary pH's passes of
// its dosed water do. The working analysis and the carbonate figures handed
// to later passes are left as they were.
SpeciatedCarbonate DosedMixCarbonate(float targetPh, bool ownSolids = false) {
    const WaterAnalysis adjusted = currentAnalysis;
    const float co2 = dissolvedCO2Copy;
    const float referenceCo2 = referenceDissolvedCo2;
    const float referenceBicarbonate = referenceHCO3;
    const float referenceCarbonate = referenceCO3;
    referenceHCO3 = ownSolids ? mixOwnBicarbonate : adjusted.values[AnalysisElement::kBicarbonate];
    referenceCO3 = ownSolids ? mixOwnCarbonate : adjusted.values[AnalysisElement::kCarbonate];
    currentAnalysis.values[AnalysisElement::kPh] = targetPh;
    // The dosed water holds its total carbonate under the pCO2 plot variable
    // too, which has a what-if pass hold its alkalinity (seen failing: the
    // cells of a pCO2-row mixing grid dosed 12.3 mg/L of acid where the mixing
    // profile, run under the pH plot variable, dosed 7.6).
    const uint16_t varyPco2 = whatIfOptions.varyPco2;
    whatIfOptions.varyPco2 = 0;
    RunMixWhatIfPass();
    whatIfOptions.varyPco2 = varyPco2;
    const SpeciatedCarbonate dosed = resultsCarbonate.system;
    currentAnalysis = adjusted;
    dissolvedCO2Copy = co2;
    referenceDissolvedCo2 = referenceCo2;
    referenceHCO3 = referenceBicarbonate;
    referenceCO3 = referenceCarbonate;
    return dosed;
}

}  // namespace

void SettleMixDose(const SpeciatedCarbonate& mix, float targetPh, bool blend) {
    if (!(acidDemand > 0.0f) && !(alkaliDemand > 0.0f)) return;
    // Carbon dioxide: the dose is the CO2 the dosed water took, the carbonate
    // it shows at the target pH over the mix's own pass before the dose, and
    // the mix is that water.
    if (MixHeldAlkalinity() > 0.0) {
        // The passes that follow hold the carbonate of the mix before the
        // dose among its solids, as Vary pH's passes of its dosed water hold
        // the water's own (seen failing: a 312 g/L brine took 161.5 mg/L to
        // pH 6.27 where Vary pH took 162.6, its litre counting the bicarbonate
        // the control rewrote), its dissolved CO2 that of the pressure its
        // waters blend to, also where the mix is held at a higher one (seen
        // failing: held at 697 atm, the CO2 there, half its own, had the
        // dosed mix hold 3 % more bicarbonate than Vary pH's point).
        referenceDissolvedCo2 = static_cast<float>(mixOwnH2co3);
        (void)DosedMixCarbonate(targetPh, true);
        (void)SettleCarbonDioxide(mixShown, LastPassCarbonate());
        return;
    }
    // The chemical's ions change the pairs and activities the alkalinity moved
    // is counted in: a hot alkaline water brought up by a whole pH takes 4 %
    // more alkali than the blend's own pass before the dose says, and a water
    // near pH 4 2 %. The settled dose brings more of them again, so the water
    // it makes is speciated once more for the passes that follow. A blend's
    // dose moves its own alkalinity to the dosed water's at the target (a
    // sixth of sea water at 77 F in formation water at 180 F: 0.996 meq moved
    // back from the dosed water, 0.950 from the blend's own).
    const SpeciatedCarbonate dosed = DosedMixCarbonate(targetPh);
    const double startPh = blend ? mix.ph : static_cast<double>(static_cast<float>(mix.ph));
    const auto start = AlkalinityMovedTo(blend ? mix : dosed, startPh);
    const auto demand = start ? SettledDemand(dosed, *start, targetPh) : std::nullopt;
    if (!demand || !SettlepHDemandTo(*demand)) return;
    SplitAdjustedCarbonate(DosedMixCarbonate(targetPh), targetPh);
    HandAdjustedCarbonate();
}

bool KeepDosedMixPco2() {
    if (!(acidDemand > 0.0f) && !(alkaliDemand > 0.0f)) return false;
    if (whatIfOptions.varyPco2 != 0) return false;
    const float atm = resultsCarbonate.pco2Atm;
    if (!(atm > 0.0f) || !std::isfinite(atm) || atm >= 1.0e37f) return false;
    float* v = currentAnalysis.values;
    const double totalBar =
        PressureInBar(v[AnalysisElement::kPressure], unitCodes.code[UnitItem::kPressure]);
    const double inUnit =
        AtmToPartialPressureUnit(atm, unitCodes.code[UnitItem::kGasCo2], totalBar);
    if (!(inUnit > 0.0 && inUnit < 1.0e37)) return false;
    v[AnalysisElement::kPco2] = static_cast<float>(inUnit);
    return true;
}

bool DosedMixHeldByNoGas() {
    if (!(acidDemand > 0.0f) && !(alkaliDemand > 0.0f)) return false;
    return whatIfOptions.varyPco2 == 0 && IsNotCalculated(resultsCarbonate.pco2Atm);
}

void KeepAdjustedElements(const float* working, float* row) {
    KeepPhControlFields(working, row);
    row[AnalysisElement::kPco2] = working[AnalysisElement::kPco2];
}

void ClearMixDoseTracking() {
    doseLimitState.runningLimitDose = 0.0f;
    doseLimitState.presentLimitDose = 0.0f;
}

uint16_t DoseAtMix(const MixDoseRows& rows, const MixDoseCall& call, DoseContext& inputs,
                   float& dose) {
    std::memcpy(doseAnalysis.analysis, rows.analysis, sizeof doseAnalysis.analysis);
    std::memcpy(doseAnalysis.results, rows.results, sizeof doseAnalysis.results);
    std::memcpy(doseAnalysis.excess, rows.excess, sizeof doseAnalysis.excess);
    const UnitContext units = GlobalUnitContext();
    const MixDoseSource source{doseAnalysis, units, currentResidenceTime, corrosionTarget};
    float limits[kLimitInputCount];
    MixLimitInputs(productTable, source, call.rules, limits);
    inputs = MixDoseInputs(doseAnalysis, call.resultSlot, call.phosphate, units);
    if (call.ph) inputs.value[DoseInput::kPh] = *call.ph;
    const float temperature = rows.analysis[AnalysisElement::kTemperature];
    const int16_t status = CurrentScenarioEngine().calcInhibitorDosage(&inputs, temperature, limits,
                                                                       currentResidenceTime, &dose);
    return static_cast<uint16_t>(std::max<int16_t>(status, 0));
}

bool ProductIsRecorded(const char (&recorded)[kMixProductNameChars]) {
    return SameProductName(CurrentProductName(productTable), recorded);
}

void RecordProduct(char (&recorded)[kMixProductNameChars]) {
    RecordProductName(CurrentProductName(productTable), recorded);
}
