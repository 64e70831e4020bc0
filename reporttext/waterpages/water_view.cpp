// The stored records of each water, gathered into one view.
#include "reporttext/waterpages/water_view.h"

#include "engine/pipeline/pipeline_records.h"
#include "engine/records.h"
#include "engine/saturation/water_results_records.h"
#include "input/residence_records.h"
#include "input/waterform/water_form_records.h"
#include "scenarios/frame/point_marks.h"
#include "scenarios/multimix/multimix_records.h"
#include "shell/records.h"

namespace {

// The index picks one entry from each of the parallel tables below, in the order surface,
// injection, formation, so it must be 0, 1 or 2. Fill passes the injection and formation
// selectors' own values straight through as this index.
void OneOfThree(int water, WaterView& v) {
    // These tables are built on the first call and hold addresses of the records, so each later
    // call still reads what the records hold at that moment.
    static WaterAnalysis* const analyses[] = {&surfaceWater, &injectionWater, &formationWater};
    static StoredResults* const results[] = {&WaterResults.surface, &WaterResults.injection,
                                             &WaterResults.formation};
    static const WaterDoseState* const doses[] = {&doseState.surface, &doseState.injection,
                                                  &doseState.formation};
    static const float* const rates[] = {corrosionRates.surface, corrosionRates.injection,
                                         corrosionRates.formation};
    // Not static: the entered flags are copied as values, so they are read afresh on every call.
    const uint16_t entered[] = {resultStatus.surfaceEntered, resultStatus.injectionEntered,
                                resultStatus.formationEntered};
    v.analysis = analyses[water];
    v.results = results[water]->saturation;
    v.excess = results[water]->excess;
    v.dose = doses[water]->dose;
    // Each water keeps a row of corrosion rates, and only the kShownCorrosionRate entry of that
    // row goes into the view.
    v.corrosionRate = rates[water][kShownCorrosionRate];
    v.residenceSeconds = waterResidenceSeconds[water];
    // The entered values are handed on only when the water's entered flag is set; otherwise
    // nullptr is what MarkViewIfBeyond passes to MarkWaterAnalysisNotCalculated.
    v.enteredValues = entered[water] != 0 ? enteredValues[water] : nullptr;
}

// A water whose calculation came to figures no water holds shows none of
// them: its calculated figures, results, excesses, dose and rate are the
// engine's mark of a value not calculated ("N/A"), the stored water left as it
// is for correction. One set of marked copies per selector.
void MarkViewIfBeyond(WaterView& v) {
    if (v.analysis == nullptr || v.results == nullptr || v.excess == nullptr) return;
    if (!WaterBeyondAnyWater(v.analysis->values, v.results)) return;
    // There is one slot per selector value, and a selector outside 0 to 5 shares slot 0. The
    // copies are static so the view's pointers stay valid after return, but the next marked view
    // for the same slot overwrites what an earlier view points to.
    constexpr int kSelectors = 6;
    static WaterAnalysis analyses[kSelectors];
    static float results[kSelectors][kSaturationResultCount];
    static float excess[kSelectors][kMomentaryExcessCount];
    const int at = v.water >= 0 && v.water < kSelectors ? v.water : 0;
    // The marks go on a copy, so the stored analysis is left untouched.
    analyses[at] = *v.analysis;
    MarkWaterAnalysisNotCalculated(analyses[at].values, v.enteredValues);
    MarkNotCalculated(results[at], kSaturationResultCount);
    MarkNotCalculated(excess[at], kMomentaryExcessCount);
    v.analysis = &analyses[at];
    v.results = results[at];
    v.excess = excess[at];
    v.dose = kNotCalculated;
    v.corrosionRate = kNotCalculated;
}

bool Fill(int water, WaterView& v) {
    // Resetting first keeps fields that a branch does not set, such as blend, residenceSeconds and
    // enteredValues, from carrying over from an earlier use of the view.
    v = WaterView{};
    v.water = water;
    switch (water) {
        case WaterSelector::kSurface:
        // This selector reads the same records as kSurface, but v.water keeps its own value, so
        // its marked copies go to a slot of their own.
        case WaterSelector::kSurfaceAgain:
            OneOfThree(0, v);
            return true;
        case WaterSelector::kInjection:
        case WaterSelector::kFormation:
            OneOfThree(water, v);
            return true;
        // The blend sets no entered values, so marking treats none of its analysis as typed.
        case WaterSelector::kMixed:
            v.blend = true;
            v.analysis = &mixedWater;
            v.results = multiMixBlend.blendResults;
            v.excess = multiMixBlend.blendExcess;
            v.dose = multiMixBlend.blendDose;
            v.corrosionRate = corrosionRates.mixed[kShownCorrosionRate];
            v.residenceSeconds = multiMixBlend.meanResidenceSeconds;
            return true;
        case WaterSelector::kMultiMixSource: {
            const int k = multiMixState.editIndex;
            // An edit index outside the multi-mix table fails the view, which is then left holding
            // only the selector.
            if (k < 0 || k >= kMultiMixWaterCount) return false;
            v.analysis = &multiMixState.sourceWaters[k];
            v.results = WaterResults.multiMix[k].saturation;
            v.excess = WaterResults.multiMix[k].excess;
            v.dose = doseState.multiMix[k].dose;
            v.corrosionRate = corrosionRates.multiMix[k][kShownCorrosionRate];
            v.residenceSeconds = multiMixState.residenceTime[k][ResidenceForm::kSeconds];
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// This gives the view with marked copies put in when the water's figures are beyond any water.
// StoredViewOfWater gives the stored figures unchanged.
bool ViewOfWater(int water, WaterView& v) {
    if (!Fill(water, v)) return false;
    MarkViewIfBeyond(v);
    return true;
}

bool StoredViewOfWater(int water, WaterView& v) {
    return Fill(water, v);
}
