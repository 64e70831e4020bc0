// Keeping and putting back the engine state of the surface water's calculation.
#include "engine/pipeline/surface_engine_state.h"

#include <cmath>
#include <cstring>

#include "engine/inputs/inputs_records.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/saturation/results_records.h"
#include "engine/saturation/water_results_records.h"

// Holds one heap copy of the engine as the surface water's calculation left it and puts it back
// for later runs. KeepSurfaceEngineState creates the copy on first use and copies the analysis,
// the engine state, the reference and current carbonate figures, the alkalinity curve and the
// organic acids. If the analysis values differ byte for byte from the last kept ones, it first
// clears the own-conditions flag. KeepSurfaceOwnConditions must follow it, and sets that flag only
// for a non-negative acid and a finite alkalinity. RestoreSurfaceEngineState changes nothing
// unless the current analysis matches the kept one byte for byte.
void KeepSurfaceEngineState() {
    if (keptSurfaceEngineState == nullptr)
        keptSurfaceEngineState = std::make_unique<SurfaceEngineState>();
    SurfaceEngineState& k = *keptSurfaceEngineState;
    if (std::memcmp(k.surface.values, surfaceWater.values, sizeof k.surface.values) != 0)
        k.ownConditions = false;
    k.surface = surfaceWater;
    SaveEngineState(k.engine);
    k.referenceH2CO3 = referenceH2CO3;
    k.referenceHCO3 = referenceHCO3;
    k.referenceCO3 = referenceCO3;
    k.referenceDissolvedCo2 = referenceDissolvedCo2;
    k.currentCO2 = currentCO2;
    k.currentH2CO3 = currentH2CO3;
    k.currentHCO3 = currentHCO3;
    k.currentCO3 = currentCO3;
    k.extrapolatedAlkCurve = extrapolatedAlkCurve;
    k.extrapolatedAlkCurvePh = extrapolatedAlkCurvePh;
    std::memcpy(k.organicAcids, organicAcids, sizeof k.organicAcids);
}

bool RestoreSurfaceEngineState() {
    if (keptSurfaceEngineState == nullptr) return false;
    const SurfaceEngineState& k = *keptSurfaceEngineState;
    if (std::memcmp(k.surface.values, surfaceWater.values, sizeof k.surface.values) != 0)
        return false;
    RestoreEngineState(k.engine);
    referenceH2CO3 = k.referenceH2CO3;
    referenceHCO3 = k.referenceHCO3;
    referenceCO3 = k.referenceCO3;
    referenceDissolvedCo2 = k.referenceDissolvedCo2;
    currentCO2 = k.currentCO2;
    currentH2CO3 = k.currentH2CO3;
    currentHCO3 = k.currentHCO3;
    currentCO3 = k.currentCO3;
    extrapolatedAlkCurve = k.extrapolatedAlkCurve;
    extrapolatedAlkCurvePh = k.extrapolatedAlkCurvePh;
    std::memcpy(organicAcids, k.organicAcids, sizeof organicAcids);
    // The own-conditions values replace the reference pass's carbonic acid figures and the
    // reference alkalinity. The bicarbonate and carbonate values restored above stay as they were.
    if (k.ownConditions) {
        referenceH2CO3 = referenceDissolvedCo2 = k.ownCarbonicAcid;
        currentH2CO3 = currentCO2 = k.ownCarbonicAcid;
        referenceAlkalinity = k.ownAlkalinity;
    }
    return true;
}

void KeepSurfaceOwnConditions(float ownCarbonicAcid, double ownAlkalinity) {
    if (keptSurfaceEngineState == nullptr) return;
    // The NaN test comes from the negated comparison. A negative or NaN acid, or an infinite or
    // NaN alkalinity, leaves the earlier conditions as they were.
    if (!(ownCarbonicAcid >= 0.0f) || !std::isfinite(ownAlkalinity)) return;
    SurfaceEngineState& k = *keptSurfaceEngineState;
    k.ownConditions = true;
    k.ownCarbonicAcid = ownCarbonicAcid;
    k.ownAlkalinity = ownAlkalinity;
}

// Clears the kept copy, so a later restore returns false until the next keep.
void ForgetSurfaceEngineState() { keptSurfaceEngineState.reset(); }
