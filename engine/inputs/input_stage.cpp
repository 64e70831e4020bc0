// The order of the first stage of the equilibrium calculation: the constants need
// the temperature the inputs fix, their pressure corrections the pressure, and the
// gas inputs the activity coefficients that follow from the first ionic strength.
#include <algorithm>
#include <cstring>

#include "engine/carbonate/carbonate_state.h"
#include "engine/tables/constants_records.h"
#include "engine/inputs/engine_inputs.h"
#include "engine/tables/equilibrium_constants.h"
#include "engine/tables/temperature_functions.h"
#include "engine/tables/thermo_tables.h"

namespace {

double RunInputStageOnce(const InputStageContext& context, WaterAnalysis& analysis,
                         InputStageOutputs& out) {
    EngineInputs& in = out.inputs;
    in = EngineInputs{};
    out.flows = GasFlowTotals{};
    std::memset(out.state, 0, sizeof(SpeciesRecord) * kSpeciesCount);

    const double startPh = LoadEngineInputs(context, analysis, out.state, in);
    out.waterActivityResult = ClampToFloat(in.waterActivity);

    ApplyLogK25Resets(out.reactions);
    ComputeConstantsAtTemperature(in.temperatureC, in.temperatureK, out.reactions,
                                  out.reactionLogK, out.reactionK, out.water, out.kwResult);
    ApplyPhLinearConstants(startPh, out.reactionK);

    LoadPressure(context.units, analysis, in);
    ApplyPressureCorrections(in.temperatureC, in.temperatureK, in.pressureBar,
                             std::max(in.cationSum, in.anionSum), out.reactionLogK, out.reactionK);
    FirstActivityCoefficients(in.sqrtIonicStrength, out.water.debyeA, out.water.debyeB,
                              context.species, out.state);

    LoadGasInputs(context, analysis, out.state, in, out.flows);
    return startPh;
}

}  // namespace

double RunInputStage(const InputStageContext& context, WaterAnalysis& analysis,
                     InputStageOutputs& out) {
    // A driver's pass given a pH2S and no H2S (a point whose gas the driver
    // held out, past boiling or under pressure) takes the sulfide of that
    // pressure after its solids and ionic strength were counted without it;
    // the passes after it read that sulfide among them. It is counted in this
    // one too, so that the pass is the water they are (seen failing: a sour
    // water at 329 F under 0.25 atm of H2S, the temperature profile under its
    // pCO2 solving its pH at an ionic strength of 0.045 for the 0.059 of its
    // page, 0.23 % more CO2 and 0.55 % less iron sulfide at its own point).
    const float* v = analysis.values;
    if (context.switches.calcPassMode == 0 || v[AnalysisElement::kH2S] != 0.0f ||
        !(v[AnalysisElement::kPH2S] > 0.0f))
        return RunInputStageOnce(context, analysis, out);
    const WaterAnalysis given = analysis;
    const double startPh = RunInputStageOnce(context, analysis, out);
    const float sulfide = analysis.values[AnalysisElement::kH2S];
    if (!(sulfide > 0.0f)) return startPh;
    analysis = given;
    analysis.values[AnalysisElement::kH2S] = sulfide;
    return RunInputStageOnce(context, analysis, out);
}
