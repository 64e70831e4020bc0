// The working records a Cancel of the water form puts back.
#include "input/waterform/form_cancel.h"

#include <cstring>
#include <type_traits>

#include "common/water_analysis.h"
#include "engine/inputs/inputs_records.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/records.h"
#include "engine/speciation/speciation_records.h"
#include "input/description_records.h"
#include "input/records.h"
#include "input/water_temperature_records.h"
#include "input/waterform/form_water.h"
#include "input/waterform/water_form_records.h"
#include "shell/records.h"

namespace {

// Holds one copy of every working record the water form can change, so that a Cancel can put all
// of them back together; the arrays are kept in fixed-size arrays of their own and copied by their
// byte sizes.
struct WorkingWater {
    WaterAnalysis analysis;
    float acids[kOrganicAcidCount];
    SampleDescription description;
    float residence;
    float temperatures[2];
    int32_t currentWater;
    int32_t reportDate;
    uint16_t balanceHold;
    uint32_t phBalanceSwitch;
    UnitCodes units;
    int32_t formWater;
    FormSnapshot snapshot;
    uint16_t phPredicted;
    float predictedPh;
    uint16_t twoSulfideNote;
    float formResidenceSeconds;
    uint16_t redFields[kRedFieldCount];
};
// Each member must stay a plain value, since the arrays are copied in and out with memcpy; a
// member with a constructor or owned memory would fail this check.
static_assert(std::is_trivially_copyable_v<WorkingWater>, "kept as bytes");

}  // namespace

// The records as the form found them, and whether they are to be put back.
static WorkingWater kept;
// Set only by KeepWorkingWater and cleared by DropKeptWorkingWater and PutBackWorkingWater, so the
// records are put back at most once for each keep.
static bool held;

// A second call before a put-back or drop overwrites the first copy.
void KeepWorkingWater() {
    WorkingWater& k = kept;
    k.analysis = currentAnalysis;
    std::memcpy(k.acids, organicAcids, sizeof k.acids);
    k.description = currentDescription;
    k.residence = currentResidenceTime;
    std::memcpy(k.temperatures, currentWaterTemperatures, sizeof k.temperatures);
    k.currentWater = mainWindowState.currentWater;
    k.reportDate = mainWindowState.reportDate;
    k.balanceHold = balanceHold;
    k.phBalanceSwitch = phBalanceSwitch;
    k.units = unitCodes;
    k.formWater = formWater;
    k.snapshot = formSnapshot;
    k.phPredicted = phPredicted;
    k.predictedPh = predictedPh;
    k.twoSulfideNote = twoSulfideNote;
    k.formResidenceSeconds = formResidenceSeconds;
    std::memcpy(k.redFields, redFields, sizeof k.redFields);
    held = true;
}

void DropKeptWorkingWater() {
    held = false;
}

void PutBackWorkingWater() {
    // Nothing was kept, or a Copy dropped it: the records as they stand now are left as they are.
    if (!held) return;
    held = false;
    const WorkingWater& k = kept;
    // The unit codes are compared byte for byte, so any change of any item's unit while the form
    // was open counts.
    const bool sameUnits = std::memcmp(&k.units, &unitCodes, sizeof k.units) == 0;
    // The form's values are saved first, because the next assignment replaces them with the kept
    // analysis.
    float values[AnalysisElement::kCount];
    std::memcpy(values, currentAnalysis.values, sizeof values);
    currentAnalysis = k.analysis;
    if (!sameUnits) {
        // The units changed while the form was open, and every stored water
        // with them: the working values are those of the water that was
        // current, as stored now; failing one, those the form left.
        const WaterAnalysis* stored = FormWaterAnalysis(k.currentWater);
        // The kept values would be in the old units, so they are not used here; only the rest of
        // the kept analysis stands.
        std::memcpy(currentAnalysis.values, stored != nullptr ? stored->values : values,
                    sizeof values);
    }
    std::memcpy(organicAcids, k.acids, sizeof organicAcids);
    currentDescription = k.description;
    currentResidenceTime = k.residence;
    std::memcpy(currentWaterTemperatures, k.temperatures, sizeof k.temperatures);
    mainWindowState.currentWater = k.currentWater;
    mainWindowState.reportDate = k.reportDate;
    balanceHold = k.balanceHold;
    phBalanceSwitch = k.phBalanceSwitch;
    // The form's own state goes back too, so a form opened later starts from what it held before.
    formWater = k.formWater;
    formSnapshot = k.snapshot;
    phPredicted = k.phPredicted;
    predictedPh = k.predictedPh;
    twoSulfideNote = k.twoSulfideNote;
    formResidenceSeconds = k.formResidenceSeconds;
    std::memcpy(redFields, k.redFields, sizeof redFields);
}
