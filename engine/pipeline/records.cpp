// Definitions of the chemistry engine's fixed global records.
#include "engine/records.h"
#include "engine/workspace/result_key_records.h"

#include <cstring>

// Defines the engine's global records: the thermodynamic tables, with the reaction and species
// tables as references into them, the per-reaction log K and K, the species states, five water
// analyses, the unit codes and modes, the result status, the saturation and excess results and the
// carbonate state. ResetEngineRecords returns every record to its zero or default-constructed
// value.
ThermoTables thermoTables;
// These references name members of thermoTables, so clearing thermoTables also clears what they
// refer to.
ReactionTable& reactionTable = thermoTables.reactions;
SpeciesTable& speciesTable = thermoTables.species;
uint16_t speciesTableFilled;
uint32_t thermoTablesGeneration;

double reactionLogK[kReactionCount];
double reactionK[kReactionCount];
SpeciesRecord SpeciesState[kSpeciesCount];

WaterAnalysis currentAnalysis;
WaterAnalysis surfaceWater;
WaterAnalysis injectionWater;
WaterAnalysis formationWater;
WaterAnalysis mixedWater;

UnitCodes unitCodes;
uint16_t reportingMode;
uint16_t alkalinityMode;

ResultStatus resultStatus;

float SaturationResults[kSaturationResultCount];
float MomentaryExcess[kMomentaryExcessCount];

CarbonateState carbonateState;

void ResetEngineRecords() {
    std::memset(&thermoTables, 0, sizeof thermoTables);
    // Counted up on every reset rather than zeroed, so its value changes with each call.
    ++thermoTablesGeneration;
    speciesTableFilled = 0;
    std::memset(reactionLogK, 0, sizeof reactionLogK);
    std::memset(reactionK, 0, sizeof reactionK);
    std::memset(SpeciesState, 0, sizeof SpeciesState);
    // The chained assignment gives each of the five analyses a fresh value-initialized
    // WaterAnalysis.
    currentAnalysis = surfaceWater = injectionWater = formationWater = mixedWater = WaterAnalysis{};
    unitCodes = UnitCodes{};
    reportingMode = 0;
    alkalinityMode = 0;
    resultStatus = ResultStatus{};
    ResetResultKeys();
    std::memset(SaturationResults, 0, sizeof SaturationResults);
    std::memset(MomentaryExcess, 0, sizeof MomentaryExcess);
    carbonateState = CarbonateState{};
}
