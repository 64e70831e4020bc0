// The inputs key: an FNV-1a hash over the input records, field by field.
#include "engine/workspace/inputs_key.h"

#include <cstring>

#include "engine/records.h"
#include "engine/workspace/bytes_hash.h"
#include "engine/workspace/result_key_records.h"
#include "input/records.h"
#include "input/waterform/water_form_records.h"

namespace {

// The settings a water's calculation reads besides its values. The plot
// variable is not among them: the drivers' passes read it, not the water's
// own calculation at its own conditions.
void WaterSettings(BytesHash& h) {
    const WhatIfOptions& o = whatIfOptions;
    h.Field(o.correctPhForTemperature);
    h.Field(o.carbonateModel);
    h.Field(unitCodes.code);
    h.Field(reportingMode);
    h.Field(alkalinityMode);
    h.Field(balancingSettings.cationBalanceIon);
    h.Field(balancingSettings.anionBalanceIon);
    // The constant recirculating concentrations are not among them: the doses
    // take them, which follow their own rule.
}

// A key is never 0, the mark of a table whose inputs are not known.
uint64_t NonZero(uint64_t key) {
    return key != 0 ? key : 1;
}

uint16_t& DoneFlag(int table) {
    ResultStatus& r = resultStatus;
    switch (table) {
        case ResultTable::kTempProfile:
            return r.tempProfileDone;
        case ResultTable::kPhProfile:
            return r.phProfileDone;
        case ResultTable::kPressureProfile:
            return r.pressureProfileDone;
        case ResultTable::kMixProfile:
            return r.mixProfileDone;
        case ResultTable::kGrid:
            return r.gridDone;
        case ResultTable::kGrid2:
            return r.gridDone2;
        case ResultTable::kMixGrid0:
        case ResultTable::kMixGrid1:
        case ResultTable::kMixGrid2:
            return r.mixGridDone[table - ResultTable::kMixGrid0];
        case ResultTable::kWell12:
        case ResultTable::kWell11:
        case ResultTable::kWell48:
            return r.wellProfileDone[table - ResultTable::kWell12];
        default:
            break;
    }
    static uint16_t none;
    none = 0;
    return none;
}

constexpr int kLastTable = ResultTable::kWell48;

// The key of a water's results read from a file: the settings they were
// calculated under are not known, so its next calculation is a full one.
constexpr uint64_t kKeyOfStoredResults = ~uint64_t{0};

bool WaterEntered(int water) {
    const ResultStatus& r = resultStatus;
    const uint16_t entered[] = {r.surfaceEntered, r.injectionEntered, r.formationEntered};
    return water >= 0 && water < 3 && entered[water] != 0;
}

}  // namespace

uint64_t InputsKeyOf(int table) {
    BytesHash h;
    WaterSettings(h);
    const WhatIfOptions& o = whatIfOptions;
    h.Field(o.varyPco2);
    h.Field(o.forcePhToEvalForPressure);
    h.Field(o.useInputTemperature);
    h.Field(o.useInputPh);
    h.Field(o.wellLogPtSource);
    const PhControlSettings& p = phControlSettings;
    h.Field(p.targetPh);
    h.Field(p.phControlMethod);
    h.Field(p.phPredictionMethod);
    h.Field(p.acidChemical);
    h.Field(p.alkaliChemical);
    h.Field(whatIfSettings);
    const ResultStatus& r = resultStatus;
    const bool mixing = table == ResultTable::kMixProfile || table == ResultTable::kMixGrid0 ||
                        table == ResultTable::kMixGrid1 || table == ResultTable::kMixGrid2;
    if (mixing) {
        // The injection and formation waters mixed by the mixing zone's percentages.
        h.Field(r.injectionEntered);
        h.Field(r.formationEntered);
        h.Field(enteredValues[1]);
        h.Field(enteredValues[2]);
        const MixingZoneSettings& m = mixingZoneSettings;
        h.Field(m.mixLowPercent);
        h.Field(m.mixHighPercent);
        h.Field(m.gridMixLow);
        h.Field(m.gridMixHigh);
        const GraphRangeSettings& g = graphRangeSettings;
        if (table == ResultTable::kMixProfile) {
            // The profile's points are evaluated at the 3D ranges' evaluation values.
            h.Field(g.gridPhEval);
            h.Field(g.gridTemperatureEval);
            h.Field(g.gridPco2Eval);
        } else {
            h.Field(m.mixTypicalPercent);
            h.Field(g);
        }
    } else {
        // The source water, its well and, for its grids, the 3D ranges.
        h.Field(r.surfaceEntered);
        h.Field(enteredValues[0]);
        h.Field(wellLogSpecs);
        if (table == ResultTable::kGrid || table == ResultTable::kGrid2)
            h.Field(graphRangeSettings);
    }
    return NonZero(h.value);
}

uint64_t WaterSettingsKey() {
    BytesHash h;
    WaterSettings(h);
    return NonZero(h.value);
}

void NoteResultComputed(int table) {
    if (table < 0 || table > kLastTable) return;
    resultKeys[table] = InputsKeyOf(table);
    ++resultsComputed;
}

void NoteWaterCalculated(int water) {
    if (water < 0 || water >= 3) return;
    resultKeys[ResultTable::kSurfaceWater + water] = WaterSettingsKey();
    ++resultsComputed;
}

uint64_t ResultsComputedCount() {
    return resultsComputed;
}

// A key of 0 (a table no driver of this session computed, as a test's
// recorder leaves it) is taken as current: the done flag alone decides.
bool ResultIsCurrent(int table) {
    if (table < 0 || table > kLastTable) return false;
    return resultKeys[table] == 0 || resultKeys[table] == InputsKeyOf(table);
}

bool WaterIsCurrent(int water) {
    if (water < 0 || water >= 3) return false;
    const uint64_t key = resultKeys[ResultTable::kSurfaceWater + water];
    return key == 0 || key == WaterSettingsKey();
}

void NoteStoredResultsCurrent() {
    for (int t = 0; t <= kLastTable; ++t) resultKeys[t] = DoneFlag(t) != 0 ? InputsKeyOf(t) : 0;
    for (int water = 0; water < 3; ++water)
        resultKeys[ResultTable::kSurfaceWater + water] = kKeyOfStoredResults;
}

bool ForgetResultsOfOtherInputs() {
    bool stale = false;
    for (int t = 0; t <= kLastTable; ++t) {
        if (resultKeys[t] == 0 || resultKeys[t] == InputsKeyOf(t)) continue;
        DoneFlag(t) = 0;
        stale = true;
    }
    return stale;
}

void ForgetKeysOfTablesNotDone() {
    for (int t = 0; t <= kLastTable; ++t)
        if (DoneFlag(t) == 0) resultKeys[t] = 0;
}

bool WaterOfOtherSettings(int water) {
    return WaterEntered(water) && !WaterIsCurrent(water) &&
           resultKeys[ResultTable::kSurfaceWater + water] != kKeyOfStoredResults;
}

bool AnyWaterOfOtherSettings() {
    for (int water = 0; water < 3; ++water)
        if (WaterOfOtherSettings(water)) return true;
    return false;
}
