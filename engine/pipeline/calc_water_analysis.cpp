// CalcWaterAnalysis: the single-water pipeline from the stored analysis to the
// filed results.
#include "engine/pipeline/calc_water_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/balancing/balancing.h"
#include "engine/balancing/balancing_records.h"
#include "engine/carbonate/carbonate_species.h"
#include "engine/inputs/engine_inputs.h"
#include "engine/inputs/engine_unit_factors.h"
#include "engine/inputs/inputs_records.h"
#include "engine/inputs/treatment_inputs.h"
#include "engine/pipeline/engine_state_copy.h"
#include "engine/pipeline/gas_pressure.h"
#include "engine/pipeline/numbers/clamp_to_float.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/pipeline/surface_engine_state.h"
#include "engine/pipeline/water_pipeline.h"
#include "engine/records.h"
#include "engine/saturation/results_records.h"
#include "engine/speciation/calc_equilibrium.h"
#include "engine/speciation/reference_keep.h"
#include "engine/speciation/speciation_records.h"
#include "engine/workspace/inputs_key.h"
#include "input/records.h"
#include "input/waterform/water_form_records.h"
#include "scenarios/multimix/multimix_records.h"
#include "shell/records.h"
#include "treatment/records.h"

namespace {

constexpr uint16_t kMaxCarbonateModel = 3;
constexpr uint16_t kSpeciesGivenMode = 3;     // alkalinityMode: calculated species given
constexpr double kReferenceCelsius = 25.0;    // the temperature of a reference pass
constexpr double kBicarbonateMass = 61.0173;  // g/mol
constexpr double kCarbonateMass = 60.0094;    // g/mol
constexpr int kAlkalinitySteps = 6;
constexpr double kAlkalinityTolerance = 1e-5;  // of the typed alkalinity
// Rounds of the typed alkalinity's solve, each at the CO2 the last one came to,
// and how near (a share of the CO2) a round's CO2 comes to end them.
constexpr int kCo2Rounds = 4;
constexpr double kCo2Tolerance = 1e-4;
// The engine's mark of a pCO2 it could not find (no gas holds the CO2).
constexpr float kNoPco2 = 1.0e37f;

// The slope of the line a predicted water's own pH-alkalinity point extends to.
constexpr float kExtrapolatedLogSlope = 1.43f;
// In epm reporting the curves read the alkalinity as mg/L of CaCO3: x 50.05.
constexpr double kEpmAlkalinityFactor = 50.05;

// The engine inputs of a run on the water in currentAnalysis: the given carbonate
// species of alkalinity mode 3, the closed carbonate model, the modes as floats.
void PrepareEngineInputs(float* v) {
    if (alkalinityMode == kSpeciesGivenMode) {
        v[AnalysisElement::kBicarbonate] = v[AnalysisElement::kMAlkalinity];
        v[AnalysisElement::kCarbonate] = v[AnalysisElement::kPAlkalinity];
        referenceDissolvedCo2 = v[AnalysisElement::kAcidity];
    } else {
        referenceDissolvedCo2 = 0.0f;
    }
    whatIfOptions.carbonateModel = 0;
    v[AnalysisElement::kAlkalinityMode] = static_cast<float>(alkalinityMode);
    v[AnalysisElement::kReportingMode] = static_cast<float>(reportingMode);
    v[AnalysisElement::kSpeciesGiven] = alkalinityMode == kSpeciesGivenMode ? 1.0f : 0.0f;
}

// A reference pass. The treatment loop's results pass always follows it and runs
// the target solvers on the water as it then stands, so answers found here would
// be replaced unread: the solvers leave only their lasting record.
void RunReferencePass(EngineFunction engine) {
    PrepareReferencePass(GlobalReferencePassFlags());
    RunCalculationsAnswersReplaced(engine);
}

void CopyStoredValues(const StoredWater& water) {
    if (water.analysis != nullptr)
        std::memcpy(currentAnalysis.values, water.analysis->values, sizeof currentAnalysis.values);
}

// The reference pass of the water as stored (steps of the first run): an
// injection or formation water whose pH was computed is run once more at that pH.
void FirstReferencePass(PipelineRun& run) {
    const StoredWater& water = run.water;
    float* v = currentAnalysis.values;
    if (water.copiesStoredValues) CopyStoredValues(water);
    run.basePhosphate = v[AnalysisElement::kPhosphate];
    run.baseZinc = v[AnalysisElement::kZinc];
    PrepareEngineInputs(v);
    RunReferencePass(run.engine);

    if (water.recomputesAtOwnPh && (water.analysis->values[AnalysisElement::kCompanionPh] < 0.0f ||
                                    v[AnalysisElement::kCompanionPh] < 0.0f)) {
        water.analysis->values[AnalysisElement::kPh] = v[AnalysisElement::kPh];
        RunReferencePass(run.engine);
    }
    WriteBackReferenceValues(water, currentAnalysis);
    KeepReferenceCarbonate(water, currentAnalysis);
}

// The reference pass of the balanced water; the amount it finds is not applied.
void BalancedReferencePass(PipelineRun& run) {
    const StoredWater& water = run.water;
    CopyStoredValues(water);
    PrepareEngineInputs(currentAnalysis.values);
    RunReferencePass(run.engine);
    WriteBackReferenceValues(water, currentAnalysis);
    KeepReferenceCarbonate(water, currentAnalysis);
}

// The alkalinity (eq/kg) of the water in currentAnalysis at its own conditions
// with the bicarbonate and carbonate given, from a trial results pass; NaN when
// the water is at the 25 C of the reference pass. The engine is left as found
// but for its species records: a trial of the solve, not one of the water's
// passes. `kept` is the engine as the trial finds it, taken once for all the
// trials of a solve: each trial puts it back, so the next finds the engine
// alike; the next trial's input stage clears the species records before
// reading any, so the solve puts them back once, when its trials end.
double OwnConditionsAlkalinity(const EngineStateCopy& kept, float bicarbonate, float carbonate,
                               float& carbonicAcid, double& carbonateShare) {
    float* v = currentAnalysis.values;
    balanceAmount = 0.0f;
    v[AnalysisElement::kSpeciesGiven] = 1.0f;
    v[AnalysisElement::kAlkalinityMode] = static_cast<float>(kSpeciesGivenMode);
    v[AnalysisElement::kBicarbonate] = bicarbonate;
    v[AnalysisElement::kCarbonate] = carbonate;
    {
        // Read for its alkalinity and carbonate figures alone.
        const TrialWatersScope trial;
        CalcEquilibrium();
    }
    const bool ownTemperature = std::fabs(engineInputs.temperatureC - kReferenceCelsius) > 0.005;
    const double alkalinity = speciation.passAlkalinity;
    carbonicAcid = resultsCarbonate.equilibriumCarbonicAcid;
    // The share of the bicarbonate and carbonate that the pass split as
    // carbonate (NaN without either).
    const SpeciatedCarbonate& split = resultsCarbonate.system;
    const double held = split.bicarbonate + split.carbonate;
    carbonateShare = held > 0.0 ? split.carbonate / held : NAN;
    RestoreEngineStateButSpecies(kept);
    return ownTemperature ? alkalinity : NAN;
}

// The alkalinity (eq/kg) a driver's reference pass at 25 C finds for the water
// in currentAnalysis at its pH with the bicarbonate and carbonate given, as
// the drivers whose pH follows the temperature take it; the engine is left as
// found.
double ReferencePassAlkalinity(float bicarbonate, float carbonate) {
    const auto kept = std::make_unique_for_overwrite<EngineStateCopy>();
    SaveEngineState(*kept);
    const uint16_t perKilogram = givenSpeciesPerKilogram;
    float* v = currentAnalysis.values;
    balanceAmount = 0.0f;
    v[AnalysisElement::kSpeciesGiven] = 1.0f;
    v[AnalysisElement::kAlkalinityMode] = static_cast<float>(kSpeciesGivenMode);
    // The reference pass reads given species from the M and P fields, as a
    // driver's point sets them.
    v[AnalysisElement::kMAlkalinity] = v[AnalysisElement::kBicarbonate] = bicarbonate;
    v[AnalysisElement::kPAlkalinity] = v[AnalysisElement::kCarbonate] = carbonate;
    calcPassMode = 0;
    givenSpeciesPerKilogram = 1;
    CalcEquilibrium();
    const double alkalinity = speciation.passAlkalinity;
    givenSpeciesPerKilogram = perKilogram;
    RestoreEngineState(*kept);
    return alkalinity;
}

// The factor the 25 C split `hco3`, `co3` is scaled by for a driver's
// reference pass on it to find the alkalinity `own`: its carbonate's
// alkalinity is nearly a line in its total at a given pH, the rest (hydroxide
// less hydrogen ion) stays. 1 when no factor settles it.
double ScaleToReferenceAlkalinity(float hco3, float co3, double own) {
    auto gap = [&](double f) {
        return ReferencePassAlkalinity(static_cast<float>(hco3 * f), static_cast<float>(co3 * f)) -
               own;
    };
    double before = 1.0;
    double gapBefore = gap(1.0);
    const double carbonateAlkalinity =
        hco3 / (1000.0 * kBicarbonateMass) + 2.0 * co3 / (1000.0 * kCarbonateMass);
    if (!std::isfinite(gapBefore) || !(carbonateAlkalinity > 0.0)) return 1.0;
    double f = 1.0 - gapBefore / carbonateAlkalinity;
    for (int step = 0; step < kAlkalinitySteps; ++step) {
        if (!(f > 0.0) || !std::isfinite(f)) return 1.0;
        const double g = gap(f);
        if (!std::isfinite(g)) return 1.0;
        if (std::fabs(g) <= kAlkalinityTolerance * own || g == gapBefore) return f;
        const double next = f - g * (f - before) / (g - gapBefore);
        before = f;
        gapBefore = g;
        f = next;
    }
    return 1.0;
}

// The reference pass speciates the water at 25 C. A water typed at another
// temperature was measured there: its pH and its alkalinity are those of its own
// temperature, where the total carbonate the reference pass derived at the typed
// pH holds another alkalinity (the carbonate and the hydroxide split the same
// alkalinity otherwise when hot). The total of the given bicarbonate and
// carbonate is moved, in the split the reference pass gave, until the trial
// pass at the water's own conditions holds the typed alkalinity. The species
// are then split as that pass splits them: the passes that hold the total (at
// a given pH: the water's own results pass, most what-if passes) and those that
// hold the carbonate's alkalinity (a what-if pass under gas, a driver at the
// input pH) hold the same water. The results passes, the what-if passes and
// the water's carbonate snapshot start from those species. A water typed with
// less alkalinity than the hydroxide of its pH at its own temperature, which
// no carbonate gives, keeps the total and its page the typed pH; the drivers
// whose pH follows the temperature take the page's alkalinity. Water at 25 C
// is left as its reference pass found it, and so is a water whose CO2 comes
// from a gas phase. True when the water's carbonate was held so.
// Puts the species records of the engine kept for a solve's trials back when
// the solve ends, however it ends.
struct SpeciesPutBack {
    const std::unique_ptr<EngineStateCopy>& kept;
    ~SpeciesPutBack() {
        if (kept != nullptr) RestoreSpeciesState(*kept);
    }
};

bool HoldTypedAlkalinityAtOwnTemperature(PipelineRun& run) {
    // A water whose CO2 a gas phase gives holds the CO2 of that gas instead.
    if (speciation.gasDissolved != 0) return false;
    float* v = currentAnalysis.values;
    const double bicarbonate = v[AnalysisElement::kBicarbonate];
    const double carbonate = v[AnalysisElement::kCarbonate];
    // Held to the single precision the stored results keep, so that a water
    // calculated again from what its calculation wrote back is held alike.
    const double typed = static_cast<float>(referenceAlkalinity);
    // The total (mmol/kg) and the bicarbonate's share of it the reference pass gave.
    const double total = bicarbonate / kBicarbonateMass + carbonate / kCarbonateMass;
    if (!(total > 0.0)) return false;
    const double bicarbonateShare = bicarbonate / kBicarbonateMass / total;
    auto bicarbonateOf = [&](double t) { return bicarbonateShare * t * kBicarbonateMass; };
    auto carbonateOf = [&](double t) { return (1.0 - bicarbonateShare) * t * kCarbonateMass; };
    // The gap to the typed alkalinity at the total `t`, the trial given the
    // dissolved CO2 `co2` (mg/L as H2CO3) beside it.
    const float referenceCo2 = referenceDissolvedCo2;
    float co2 = referenceCo2;
    float carbonicAcid = -1.0f;   // mg/L as H2CO3, of the last trial
    double carbonateShare = NAN;  // of the last trial
    std::unique_ptr<EngineStateCopy> kept;
    const SpeciesPutBack putBack{kept};
    auto gap = [&](double t) {
        if (kept == nullptr) {
            kept = std::make_unique_for_overwrite<EngineStateCopy>();
            SaveEngineState(*kept);
        }
        referenceDissolvedCo2 = co2;
        const double alkalinity = OwnConditionsAlkalinity(
            *kept, static_cast<float>(bicarbonateOf(t)), static_cast<float>(carbonateOf(t)),
            carbonicAcid, carbonateShare);
        referenceDissolvedCo2 = referenceCo2;
        return alkalinity - typed;
    };
    if (!(typed > 0.0)) return false;
    // The water's passes take the CO2 in equilibrium with its carbonate at its
    // own conditions, which the trials start without: a water mostly CO2 (near
    // pH 4) holds another alkalinity at another CO2, so the total is settled
    // again at the CO2 of the last settled trial until that CO2 stays.
    double held = total;
    bool settled = false;
    for (int round = 0; round < kCo2Rounds; ++round) {
        const double atStart = gap(held);
        if (!std::isfinite(atStart)) return false;
        // The alkalinity is nearly a line in the total: the first step moves
        // the alkalinity's relative gap of the total.
        double before = held;
        double gapBefore = atStart;
        settled = std::fabs(atStart) <= kAlkalinityTolerance * typed;
        double next = held * typed / (typed + atStart);
        for (int step = 0; step < kAlkalinitySteps && !settled; ++step) {
            // No total carbonate below nothing holds it.
            if (!(next > 0.0)) break;
            const double g = gap(next);
            if (!std::isfinite(g) || g == gapBefore) break;
            held = next;
            settled = std::fabs(g) <= kAlkalinityTolerance * typed;
            if (settled) break;
            const double t = next - g * (next - before) / (g - gapBefore);
            before = next;
            gapBefore = g;
            next = t;
        }
        if (!settled || !(carbonicAcid >= 0.0f) || round + 1 == kCo2Rounds) break;
        if (std::fabs(carbonicAcid - co2) <= kCo2Tolerance * co2) break;
        co2 = carbonicAcid;
        settled = false;
    }
    // A water the solve does not settle keeps its reference pass's total: no
    // total holds its typed alkalinity at its own conditions (the hydroxide of
    // its pH there alone is more), and the page holds its typed pH. Its own
    // alkalinity is that of the page, which the 25 C split below is scaled to.
    double ownAlkalinity = typed;
    if (!settled) {
        held = total;
        co2 = referenceCo2;
        ownAlkalinity = gap(held) + typed;
        if (!std::isfinite(ownAlkalinity)) return false;
    }
    // Split as the water's own conditions split it (the same total): a driver
    // that holds the carbonate's alkalinity (under a gas, at a fixed pH) holds
    // the one the page shows. The current set below stays the 25 C split, for
    // the drivers' reference passes.
    const double share = std::isfinite(carbonateShare) ? carbonateShare : 1.0 - bicarbonateShare;
    v[AnalysisElement::kBicarbonate] = static_cast<float>((1.0 - share) * held * kBicarbonateMass);
    v[AnalysisElement::kCarbonate] = static_cast<float>(share * held * kCarbonateMass);
    if (carbonicAcid >= 0.0f) {
        v[AnalysisElement::kH2CO3] = carbonicAcid;
        referenceOutputs.dissolvedCarbonicAcid = carbonicAcid;
    }
    // The current set stays the 25 C split: a driver's reference pass on it
    // derives the typed alkalinity at 25 C, whose pH the drivers then move
    // with the temperature. Where the page holds another alkalinity, the split
    // is scaled until it holds the page's: its carbonate's alkalinity is a
    // line in its total at the typed pH, the rest (hydroxide less hydrogen ion)
    // stays.
    float hco3 = currentHCO3;
    float co3 = currentCO3;
    if (!settled) {
        const double scale = ScaleToReferenceAlkalinity(hco3, co3, ownAlkalinity);
        hco3 = static_cast<float>(hco3 * scale);
        co3 = static_cast<float>(co3 * scale);
    }
    const float h2co3 = currentH2CO3;
    const float dissolvedCo2 = currentCO2;
    KeepReferenceCarbonate(run.water, currentAnalysis);
    currentHCO3 = hco3;
    currentCO3 = co3;
    currentH2CO3 = h2co3;
    currentCO2 = dissolvedCo2;
    return true;
}

// Whether the water in currentAnalysis is typed by its CO2 partial pressure:
// no pH and a pCO2 as it stands, or, a form's water calculated before (its pH
// the one its gas gave it), as the user entered it with the same pCO2.
bool TypedByItsGas(const StoredWater& water) {
    const float* v = currentAnalysis.values;
    const float pco2 = v[AnalysisElement::kPco2];
    if (!(pco2 > 0.0f)) return false;
    if (!(v[AnalysisElement::kPh] > 0.0f)) return true;
    const int32_t form = water.selector;
    if (!water.copiesStoredValues || form < 0 || form >= kFormWaterCount) return false;
    const float* typed = enteredValues[form];
    return !(typed[AnalysisElement::kPh] > 0.0f) && typed[AnalysisElement::kPco2] == pco2;
}

// Whether the stored water is one the user typed by its pH with no pCO2 (a
// form's water or a multi-mix source): the gas its page shows is the one its
// calculation derives, never an input.
bool TypedByItsPhAlone(const StoredWater& water) {
    if (!water.copiesStoredValues) return false;
    const int32_t form = water.selector;
    const float* typed = nullptr;
    if (form >= 0 && form < kFormWaterCount) {
        typed = enteredValues[form];
    } else if (form == WaterSelector::kMultiMixSource) {
        const int32_t k = multiMixState.editIndex;
        if (k < 0 || k >= kMultiMixWaterCount) return false;
        typed = sourceValuesAsEntered[k];
    } else {
        return false;
    }
    return typed[AnalysisElement::kPh] > 0.0f && !(typed[AnalysisElement::kPco2] > 0.0f);
}

// The passes of a water typed by its pCO2 at its own temperature and pressure:
// the gas dissolves there what it dissolves there, whatever else the water
// holds, and the pH is the one at which that CO2 and the water's whole
// alkalinity (the reference pass's, which the gas leaves as it was) balance,
// its sulfide and other bases counted. The page shows that pH and that CO2.
// False, the working analysis put back as it was, when the passes came to
// figures no water holds: the water then takes the passes of a typed pH.
bool TreatmentLoopUnderItsGas(PipelineRun& run) {
    float* v = currentAnalysis.values;
    const WaterAnalysis before = currentAnalysis;
    heldAlkalinity = speciation.passAlkalinity;
    waterUnderItsGas = 1;
    v[AnalysisElement::kPh] = -1.0f;
    RunTreatmentLoop(run);
    heldAlkalinity = 0.0;
    waterUnderItsGas = 0;
    const float ph = v[AnalysisElement::kPh];
    bool water = ph > 0.0f && ph < 14.0f;
    for (float x : currentAnalysis.values)
        if (!std::isfinite(x) || std::fabs(x) >= 1.0e37f) water = false;
    if (!water) {
        currentAnalysis = before;
        return false;
    }
    if (run.water.analysis != nullptr) run.water.analysis->values[AnalysisElement::kPh] = ph;
    return true;
}

// How a full calculation takes the water's gas: given (a water typed by its
// pCO2), or derived from its CO2 at its own conditions (a water that comes
// without a pCO2); `derivedAfresh` when the water was typed by its pH alone,
// so that no gas an earlier calculation derived is taken.
struct RunGas {
    bool typedByGas;
    bool gasDerived;
    bool derivedAfresh;
};

// The stored water made current for a full calculation, and how it takes its gas.
RunGas PrepareFullCalculation(PipelineRun& run) {
    if (run.water.copiesStoredValues) CopyStoredValues(run.water);
    // The gas an earlier calculation of a water typed by its pH derived does not
    // set its CO2 (seen failing: a brine at pH 4.3 holding 26.5 g/L of CO2 showed
    // 4 % more of it at each calculation).
    const bool derivedAfresh = TypedByItsPhAlone(run.water);
    if (derivedAfresh) {
        currentAnalysis.values[AnalysisElement::kPco2] = 0.0f;
        if (run.water.analysis != nullptr)
            run.water.analysis->values[AnalysisElement::kPco2] = 0.0f;
    }
    const bool typedByGas = TypedByItsGas(run.water);
    // No gas stands over a water at more than its pressure: a water typed by
    // a pCO2 above the pressure typed is at its gas's pressure.
    if (typedByGas) {
        const float pressure = PressureUnderItsGas(unitCodes, currentAnalysis.values);
        currentAnalysis.values[AnalysisElement::kPressure] = pressure;
        if (run.water.analysis != nullptr)
            run.water.analysis->values[AnalysisElement::kPressure] = pressure;
    }
    // A water that comes without a pCO2 shows the gas of its CO2 at its own
    // temperature and pressure, not the one the 25 C reference pass derived.
    const bool gasDerived = !(currentAnalysis.values[AnalysisElement::kPco2] > 0.0f);
    // Its pH is found from its gas again, as in its first calculation.
    if (typedByGas && run.water.analysis != nullptr)
        run.water.analysis->values[AnalysisElement::kPh] = -1.0f;
    return {typedByGas, gasDerived, derivedAfresh};
}

// Whether a run left the stored analysis `after` as it was `before` but for
// the figures each run derives afresh from the others: its conductivity, its
// calculated carbonate species, its gas, its dissolved CO2 (unless typed, with
// the species) and a pressure raised to water's saturation pressure, which
// every pass after the first reads as the next run's passes do.
bool LeftAsFound(const float* before, const float* after) {
    for (int e = 0; e < AnalysisElement::kCount; ++e) {
        if (std::memcmp(&before[e], &after[e], sizeof(float)) == 0) continue;
        switch (e) {
            case AnalysisElement::kConductivity:
            case AnalysisElement::kBicarbonate:
            case AnalysisElement::kCarbonate:
            case AnalysisElement::kPco2:
                break;
            case AnalysisElement::kAcidity:
                if (alkalinityMode == kSpeciesGivenMode) return false;
                break;
            case AnalysisElement::kPressure: {
                const float raised = ReferencePassPressure(before[e], unitCodes);
                if (std::memcmp(&after[e], &raised, sizeof(float)) != 0) return false;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// One full calculation of the prepared water; true when the water came without a
// pCO2 and the calculation derived it.
bool FullCalculationOnce(PipelineRun& run, RunGas gas) {
    const bool typedByGas = gas.typedByGas;
    const bool gasDerived = gas.gasDerived;
    FirstReferencePass(run);
    ApplyBalancing(balancingSettings, cationAdded, anionAdded, balanceAmount, currentAnalysis,
                   run.water.analysis);
    BalancedReferencePass(run);
    bool awayFromReference = false;
    // (Free gas of a production system that dissolved sets the CO2 instead; a
    // water whose reference pass came to no water is left to its marks.)
    const float referencePhFound = currentAnalysis.values[AnalysisElement::kPh];
    if (typedByGas && speciation.gasDissolved == 0 && speciation.passAlkalinity > 0.0 &&
        std::isfinite(speciation.passAlkalinity) && referencePhFound > 0.0f &&
        referencePhFound < 14.0f && TreatmentLoopUnderItsGas(run)) {
        awayFromReference = true;
    } else {
        awayFromReference = HoldTypedAlkalinityAtOwnTemperature(run);
        if (gasDerived) currentAnalysis.values[AnalysisElement::kPco2] = 0.0f;
        // The passes before the results pass are those that change the
        // water's analysis; one that left it as found needs no second run.
        if (run.analysisAsFound != nullptr && run.water.analysis != nullptr)
            run.solversDeferred =
                !LeftAsFound(run.analysisAsFound->values, run.water.analysis->values);
        RunTreatmentLoop(run);
    }
    run.ownConditionsTaken = true;
    run.co2HeldByNoGas = gasDerived && !typedByGas &&
                         !(currentAnalysis.values[AnalysisElement::kPco2] > 0.0f) &&
                         !(resultsCarbonate.pco2Atm < kNoPco2) &&
                         resultsCarbonate.equilibriumCarbonicAcid > 0.0f;
    // The drivers start from the CO2 the page shows. A water held at its own
    // conditions shows the CO2 its results pass holds; a water its reference
    // pass speciated shows that pass's, which its results pass reads in a
    // litre whose mass counts the CO2 among its solids: near pH 4, where CO2
    // is a twentieth of the litre, the two part by a percent.
    run.ownCarbonicAcid = resultsCarbonate.equilibriumCarbonicAcid;
    if (!awayFromReference && run.water.analysis != nullptr &&
        run.water.analysis->values[AnalysisElement::kAcidity] >= 0.0f)
        run.ownCarbonicAcid = run.water.analysis->values[AnalysisElement::kAcidity];
    run.ownAlkalinity = speciation.passAlkalinity;
    KeepOwnConditionsCarbonate(run.water, run.ownCarbonicAcid);
    if (awayFromReference) ShowOwnConditionsCarbonicAcid(run.water, run.ownCarbonicAcid);
    return gasDerived && !typedByGas;
}

// A water whose calculation derived its gas keeps that gas, and every later
// calculation of a water that was not typed by its pH alone (a pasted
// surface water, a blend) starts from it: the first is run again from
// it, so that the water comes to the same figures however often it is
// calculated. That first run is there for the gas alone: the target solvers,
// which leave the water as they found it but for the acid demand they start
// from, run in the second. The second run is not the first again: given the
// derived gas, its 25 C reference passes take the water's CO2 from that gas
// instead of following the pH, and the alkalinity solve at the water's own
// conditions starts from that CO2.
// A water typed by its pH alone sets aside any gas derived before (see
// PrepareFullCalculation): when its first run left its analysis as it found
// it but for the figures every run derives afresh, a second would start
// where the first did and come to the same figures, so it is calculated
// once, solvers and all. A run that changed it (a balancing, a pH or a
// pressure found) is followed by the second, as any water's is.
void FullCalculationAtItsPressure(PipelineRun& run) {
    const RunGas gas = PrepareFullCalculation(run);
    run.solversDeferred = gas.gasDerived && !gas.typedByGas && run.water.analysis != nullptr;
    WaterAnalysis asFound{};
    if (run.solversDeferred && gas.derivedAfresh) {
        asFound = *run.water.analysis;
        run.analysisAsFound = &asFound;
    }
    const bool derived = FullCalculationOnce(run, gas);
    const bool deferred = run.solversDeferred;
    run.solversDeferred = false;
    const bool once = run.analysisAsFound != nullptr && !deferred &&
                      LeftAsFound(asFound.values, run.water.analysis->values);
    run.analysisAsFound = nullptr;
    if (once) return;
    // A water that derived no gas is run again for its solvers alone; a water
    // calculated again comes to the same figures.
    if ((derived && run.water.analysis != nullptr &&
         run.water.analysis->values[AnalysisElement::kPco2] > 0.0f) ||
        (deferred && resultStatus.runTargetSolvers != 0))
        (void)FullCalculationOnce(run, PrepareFullCalculation(run));
}

// The engine's mark of a value it could not compute, on the gas a water found
// that no pressure holds: a typed pCO2 stays, its sulfide's gas is marked. A
// multi-mix source water's analysis is its input: no mark is written into
// what was typed.
void MarkGasNoPressureHolds(const PipelineRun& run) {
    if (run.water.selector >= kFormWaterCount) return;
    const int gas = enteredValues[run.water.selector][AnalysisElement::kPco2] > 0.0f
                        ? AnalysisElement::kPH2S
                        : AnalysisElement::kPco2;
    run.water.analysis->values[gas] = currentAnalysis.values[gas] = ClampToFloat(NAN);
}

// No gas stands over a water at more than the water's pressure. A water finds
// its gases (the pCO2 of a water typed by its pH, the pH2S of its sulfide)
// from its chemistry; where they stand above its pressure (or the saturation
// pressure of water it is calculated at) it is at the pressure that holds
// them, as a water typed by a pCO2 above its pressure is at its gas's, found
// by trials since its gases move with its pressure. Where no pressure holds
// them it stays at its own and its pCO2 is marked as one no gas gives.
void HoldItsGasesUnderItsPressure(PipelineRun& run) {
    float* stored = run.water.analysis->values;
    const float* v = currentAnalysis.values;
    const double startAtm = CalculationPressureAtm(unitCodes, v);
    // A water whose CO2 no gas holds at its own pressure is tried at higher
    // ones, whose carbonic acid asks less CO2 of its pH (seen failing: a
    // brine at 238 F and 66 atm typed at pH 4.43 with 2,373 mg/L of
    // bicarbonate was marked as no water, where PHREEQC's phreeqc.dat holds
    // it under some 750 atm of CO2: 1.44 mol/kgw asked there at a fugacity of
    // 381 atm, which the gas at 750 atm has). Where none holds it, it keeps
    // its own pressure, its pCO2 marked.
    const bool noneHolds = run.co2HeldByNoGas;
    const double gases = GasesAtm(unitCodes, v);
    if (!noneHolds && !GasesStandAbove(gases, startAtm)) return;
    const float typed = stored[AnalysisElement::kPressure];
    auto gasesAt = [&](double atm) {
        stored[AnalysisElement::kPressure] = AtmInPressureUnit(unitCodes, atm);
        FullCalculationAtItsPressure(run);
        // A trial whose water shows no pCO2 beside its CO2 found no gas either.
        const bool noGas = run.co2HeldByNoGas ||
                           !(currentAnalysis.values[AnalysisElement::kPco2] > 0.0f);
        return noneHolds && noGas ? NAN : GasesAtm(unitCodes, currentAnalysis.values);
    };
    const double held = noneHolds ? PressureHoldingGasesNoneHolds(startAtm, gasesAt)
                                  : PressureHoldingGases(startAtm, gases, gasesAt);
    if (std::isfinite(held)) return;
    stored[AnalysisElement::kPressure] = typed;
    FullCalculationAtItsPressure(run);
    MarkGasNoPressureHolds(run);
}

void FullCalculation(PipelineRun& run) {
    // A water of the three forms, and a multi-mix source water alike: the
    // water mixed is the water its page shows.
    const int32_t form = run.water.selector;
    FullCalculationAtItsPressure(run);
    if (run.water.analysis != nullptr && run.water.copiesStoredValues && form >= 0)
        HoldItsGasesUnderItsPressure(run);
}

// Results computed from a water go stale when the water changes.
void ClearStaleResults(ResultStatus& status) {
    status.tempProfileDone = 0;
    status.phProfileDone = 0;
    status.gridDone = 0;
    status.mixProfileDone = 0;
    for (uint16_t& done : status.mixGridDone) done = 0;
    status.wellProfileDone[1] = 0;  // the flashed 11-station well profile
}

// The pH-alkalinity line through the water's own point with the usual slope, for
// the prediction method that extrapolates from the water.
void ExtrapolateAlkCurve() {
    SetCarbonateSpecies(currentCO3, currentHCO3, currentH2CO3);
    const float ph = currentAnalysis.values[AnalysisElement::kPh];
    const float alkalinity = currentAnalysis.values[AnalysisElement::kAlkalinity];
    float intercept = ph;
    if (alkalinity > 0.0f) {
        // The curves take the logarithm of the alkalinity as CaCO3 (x 50.05 in epm
        // reporting), so the line passes through the point as they read it.
        double logBasis = alkalinity;
        if (reportingMode == ReportingMode::kEpm) logBasis *= kEpmAlkalinityFactor;
        intercept = static_cast<float>(ph - kExtrapolatedLogSlope * std::log10(logBasis));
    }
    extrapolatedAlkCurve.intercept = intercept;
    extrapolatedAlkCurve.linear = 0.0f;
    extrapolatedAlkCurve.reciprocal = 0.0f;
    extrapolatedAlkCurve.logSlope = kExtrapolatedLogSlope;
    extrapolatedAlkCurvePh = ph;
    phPredictionRequest = 0;
}

}  // namespace

void CalcWaterAnalysisWith(uint16_t mode, EngineFunction engine) {
    PipelineRun run{};
    if (!FindStoredWater(mainWindowState.currentWater, multiMixState.editIndex, run.water)) return;
    const StoredWater& water = run.water;
    // A water never entered is left alone; nothing is changed before this test.
    if (mode != 0 && !IsEntered(water)) return;
    run.engine = engine;
    // The water's own acids, whichever water the working set last held.
    if (water.acids != nullptr) std::memmove(organicAcids, water.acids, sizeof organicAcids);
    // The water's own gases at its own temperature, for every pass of its
    // calculation; put back for whatever calculation this one runs inside.
    const float* const outerWater = calculatedWaterValues;
    if (water.analysis != nullptr) calculatedWaterValues = water.analysis->values;

    currentAnalysis.values[AnalysisElement::kSpeciesGiven] = 0.0f;
    // A water's own calculation is at its own temperature, where its typed pH
    // holds: correcting the pH for the temperature is the drivers' matter, for
    // points away from it. The surface water is calculated alike whether the
    // correction was ticked before or after it was typed, and as the injection
    // and formation waters are.
    const uint32_t savedBalanceSwitch = phBalanceSwitch;
    phBalanceSwitch = 0;
    if (whatIfOptions.carbonateModel > kMaxCarbonateModel) whatIfOptions.carbonateModel = 0;
    const uint16_t savedCarbonateModel = whatIfOptions.carbonateModel;

    run.productSelected = resultStatus.productSelected != 0;
    run.productChanged = ProductChanged(productTable, run.productSelected, productAtLastCalc,
                                        corrosionTarget, corrosionTargetAtLastCalc);
    run.carriesPhosphate = run.productSelected && ProductCarriesPhosphate(productTable);
    if (mode != 0 && run.productChanged && (run.carriesPhosphate || productActive != 0))
        dialogOutcome = 1;
    if (water.results != nullptr && NeverCalculated(*water.results)) dialogOutcome = 1;

    // A water last calculated under other settings is calculated in full, as
    // a water whose values changed is.
    const int32_t formWater = mainWindowState.currentWater;
    const bool settingsKept = formWater < 0 || formWater > 2 || WaterIsCurrent(formWater);
    const bool fullCalculation = !(mode != 0 && dialogOutcome == 0 && settingsKept);
    if (fullCalculation)
        FullCalculation(run);
    else
        RefreshDose(run);

    // The water's dose, when this run computed it (an unrefreshed water keeps its own).
    if (run.productSelected && run.doseComputed) {
        if (water.dose != nullptr) *water.dose = treatmentStage.dose;
        RecordProductAtLastCalc();
    }

    if (mode == 0 || dialogOutcome != 0) {
        if (!IsEntered(water) || dialogOutcome != 0) {
            SetEntered(water);
            ClearStaleResults(resultStatus);
        }
    }
    whatIfOptions.carbonateModel = savedCarbonateModel;
    // Noted under the user's carbonate model, which the calculation set aside
    // for the closed one: noted under that, a water was never current under
    // the open model and every driver calculated it and its tables again.
    if (fullCalculation && formWater >= 0 && formWater <= 2) NoteWaterCalculated(formWater);

    if (phPredictionRequest != 0) ExtrapolateAlkCurve();
    phBalanceSwitch = savedBalanceSwitch;
    calculatedWaterValues = outerWater;
    if (water.isSurface) {
        KeepSurfaceEngineState();
        if (run.ownConditionsTaken)
            KeepSurfaceOwnConditions(run.ownCarbonicAcid, run.ownAlkalinity);
    }
}

void CalcWaterAnalysis(uint16_t mode, win::HWND /*owner*/) {
    CalcWaterAnalysisWith(mode, CalcEquilibrium);
}
