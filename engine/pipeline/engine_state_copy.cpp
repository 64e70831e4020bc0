// Taking and putting back the engine's state around runs on trial waters.
#include "engine/pipeline/engine_state_copy.h"

#include <cstring>

#include "engine/carbonate/carbonate_records.h"
#include "engine/balancing/balancing_records.h"

namespace {

// Copies `count` elements, not bytes, as raw memory, so T must be trivially copyable; the callers
// pass the record counts the EngineStateCopy arrays are declared with, so neither side overruns.
template <typename T>
void CopyArray(T* to, const T* from, std::size_t count) {
    std::memcpy(to, from, count * sizeof(T));
}

}  // namespace

// Struct records are taken by assignment and the fixed arrays by CopyArray; every field of
// EngineStateCopy is filled here, so a field added to the struct must also be taken here and put
// back in RestoreEngineStateButSpecies.
void SaveEngineState(EngineStateCopy& copy) {
    copy.analysis = currentAnalysis;
    CopyArray(copy.saturation, SaturationResults, kSaturationResultCount);
    CopyArray(copy.excess, MomentaryExcess, kMomentaryExcessCount);
    copy.carbonate = carbonateState;
    CopyArray(copy.species, SpeciesState, kSpeciesCount);
    CopyArray(copy.logK, reactionLogK, kReactionCount);
    CopyArray(copy.k, reactionK, kReactionCount);
    copy.inputs = engineInputs;
    copy.flows = gasFlowTotals;
    copy.water = waterConstants;
    copy.speciation = speciation;
    copy.zinc = zincPhosphateResults;
    copy.oxalate = oxalateResults;
    copy.resultsCarbonate = resultsCarbonate;
    copy.referenceCarbonate = referenceCarbonate;
    copy.referenceOutputs = referenceOutputs;
    copy.referenceAlkalinity = referenceAlkalinity;
    copy.referencePh = referencePh;
    copy.enginePh = enginePh;
    copy.kw = kwResult;
    copy.waterActivity = waterActivityResult;
    copy.calciumSilicate = calciumSilicateRatio;
    copy.calciumSilicateCopy = calciumSilicateRatioCopy;
    copy.dissolvedCO2Copy = dissolvedCO2Copy;
    copy.phBoundUsed = phBoundUsed;
    copy.calcPassMode = calcPassMode;
    copy.cationAdded = cationAdded;
    copy.anionAdded = anionAdded;
}

void RestoreEngineState(const EngineStateCopy& copy) {
    // The two halves write disjoint records, so the species going back last changes nothing;
    // together they put back everything SaveEngineState took.
    RestoreEngineStateButSpecies(copy);
    RestoreSpeciesState(copy);
}

void RestoreSpeciesState(const EngineStateCopy& copy) {
    CopyArray(SpeciesState, copy.species, kSpeciesCount);
}

// Leaves SpeciesState as the last run left it; until RestoreSpeciesState runs, species and the
// other records come from different waters.
void RestoreEngineStateButSpecies(const EngineStateCopy& copy) {
    currentAnalysis = copy.analysis;
    CopyArray(SaturationResults, copy.saturation, kSaturationResultCount);
    CopyArray(MomentaryExcess, copy.excess, kMomentaryExcessCount);
    carbonateState = copy.carbonate;
    CopyArray(reactionLogK, copy.logK, kReactionCount);
    CopyArray(reactionK, copy.k, kReactionCount);
    engineInputs = copy.inputs;
    gasFlowTotals = copy.flows;
    waterConstants = copy.water;
    speciation = copy.speciation;
    zincPhosphateResults = copy.zinc;
    oxalateResults = copy.oxalate;
    resultsCarbonate = copy.resultsCarbonate;
    referenceCarbonate = copy.referenceCarbonate;
    referenceOutputs = copy.referenceOutputs;
    referenceAlkalinity = copy.referenceAlkalinity;
    referencePh = copy.referencePh;
    enginePh = copy.enginePh;
    kwResult = copy.kw;
    waterActivityResult = copy.waterActivity;
    calciumSilicateRatio = copy.calciumSilicate;
    calciumSilicateRatioCopy = copy.calciumSilicateCopy;
    dissolvedCO2Copy = copy.dissolvedCO2Copy;
    phBoundUsed = copy.phBoundUsed;
    // Puts back the pass mode a trial may have set (the sulfide check sets it to 2 for its hot
    // pass), so later passes run in the mode the water's own run left.
    calcPassMode = copy.calcPassMode;
    cationAdded = copy.cationAdded;
    anionAdded = copy.anionAdded;
}
