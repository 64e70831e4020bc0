// Definitions of the records that the last stage of the equilibrium calculation fills.
#include "engine/saturation/results_records.h"

#include "engine/records.h"

ZincPhosphateResults zincPhosphateResults;
float calciumSilicateRatio;
float calciumSilicateRatioCopy;
OxalateResults oxalateResults;
ResultsCarbonate resultsCarbonate;
// Starts at 0, so the engine's own passes compute everything until a TrialWatersScope raises it.
uint16_t trialWatersRunning = 0;
float& balanceAmount = SaturationResults[31];
double referenceAlkalinity;
ReferenceCarbonate referenceCarbonate;
ReferenceOutputs referenceOutputs;

void ResetResultsRecords() {
    zincPhosphateResults = ZincPhosphateResults{};
    calciumSilicateRatio = 0.0f;
    calciumSilicateRatioCopy = 0.0f;
    oxalateResults = OxalateResults{};
    resultsCarbonate = ResultsCarbonate{};
    // Because balanceAmount refers to SaturationResults[31], this also zeroes that saturation
    // slot.
    balanceAmount = 0.0f;
    referenceAlkalinity = 0.0;
    referenceCarbonate = ReferenceCarbonate{};
    referenceOutputs = ReferenceOutputs{};
    // A TrialWatersScope still alive puts back its saved value when it ends, overriding this zero.
    trialWatersRunning = 0;
}
