// The frame of the mixing grids: what comes before the cells and after them.
#include <algorithm>
#include <iterator>

#include "engine/carbonate/carbonate_records.h"
#include "engine/dose/inhibitor_dose.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/records.h"
#include "engine/pipeline/service_hooks.h"
#include "engine/speciation/speciation_records.h"
#include "engine/saturation/water_results_records.h"
#include "engine/workspace/inputs_key.h"
#include "graphs/records.h"
#include "input/records.h"
#include "scenarios/frame/driver_services.h"
#include "scenarios/frame/gas_point_hold.h"
#include "scenarios/frame/point_marks.h"
#include "scenarios/mixing/mixing_dose.h"
#include "scenarios/mixing/mixing_grid_steps.h"
#include "scenarios/mixing/mixing_records.h"
#include "scenarios/mixing/mixing_steps.h"
#include "shell/records.h"
#include "treatment/records.h"

namespace {

// Shown only when the graph count is still zero after the graph-choice dialog has been offered.
constexpr char kNoGraphChosen[] = "You must select a graph before performing calculations!";

// The graphs a GraphChoice holds: its count, at most the four codes it has room for.
int ChosenGraphCount(const GraphChoice& choice) {
    // A negative count reads as zero, and a count beyond the size of the codes array reads as that
    // size, so every loop over the codes stays inside the array.
    return std::clamp<int>(choice.count, 0, static_cast<int>(std::size(choice.codes)));
}

// The same set of globals is used to save the settings in BeginMixGrid and to restore them in
// EndMixGrid, so each one returns to the value it had before the run.
EngineSettings LiveEngineSettings() {
    return {carbonateState, currentCO2,      currentH2CO3,  currentHCO3,
            currentCO3,     phBalanceSwitch, whatIfOptions, phControlSettings};
}

}  // namespace

bool AskMixGridQuestions() {
    const win::HWND owner = mainWindowState.mainWindow;
    const float low = graphRangeSettings.gridPhLow;
    const float high = graphRangeSettings.gridPhHigh;
    // Carbon dioxide is asked about when either end of the pH range lies below
    // 6.8, sodium bicarbonate when either end lies above 8.3.
    PhControlSettings acidOnly = phControlSettings;
    // Each check clears the other chemical, so it asks only about the chemical that matters at its
    // end of the range; min and max keep this right even when the range is entered high to low.
    acidOnly.alkaliChemical = AlkaliChemical::kNone;
    if (AbortForPhControlChemical(owner, acidOnly, std::min(low, high))) return false;
    PhControlSettings alkaliOnly = phControlSettings;
    alkaliOnly.acidChemical = AcidChemical::kNone;
    if (AbortForPhControlChemical(owner, alkaliOnly, std::max(low, high))) return false;
    // Clears the out-of-reach state before any cell is computed; EndMixGrid reports it through
    // TellPhTargetOutOfReach.
    ForgetPhTargetOutOfReach();

    // The count is read again after the dialog, because the dialog may have chosen graphs.
    if (ChosenGraphCount(graphChoice) == 0) ShowChooseGraphs(owner);
    // Only the first chosen graph's code is checked for refusal under the current pH control.
    if (ChosenGraphCount(graphChoice) > 0 &&
        RefuseDoseGraph(owner, static_cast<uint16_t>(graphChoice.codes[0]), phControlSettings))
        return false;
    if (ChosenGraphCount(graphChoice) == 0) {
        (void)DriverMessageBox(owner, kNoGraphChosen, DriverText::kWarningCaption,
                               win::MB_OK | win::MB_ICONINFORMATION);
        // Nothing has changed yet, so there is nothing to restore on this path.
        return false;
    }
    return true;
}

void BeginMixGrid(uint16_t kind, int doneIndex, MixGridRun& run) {
    run.kind = kind;
    run.doneIndex = doneIndex;
    // Must run before phBalanceSwitch is zeroed, so that the restore brings back the user's value.
    SaveEngineSettings(LiveEngineSettings(), run.saved);
    phBalanceSwitch = 0;
    run.productSelected = resultStatus.productSelected != 0;
    // Clearing this makes the next run with a product selected (and the same product name)
    // recompute its cells.
    if (!run.productSelected) mixGridDosesDone = 0;
    run.varyPco2 = whatIfOptions.varyPco2 != 0;
    const bool control = phControlSettings.phControlMethod != PhControlMethod::kNone;
    run.gasSetsPh = run.varyPco2 && !control;
    // The two flags never both hold: with varyPco2 set only gasSetsPh can be true, and the
    // percent-by-temperature grid never sets rowSetsPh.
    run.rowSetsPh = !run.varyPco2 && !control && kind != MixGridKind::kPercentByTemperature;
    BuildGridAxis(mixingZoneSettings.gridMixLow, mixingZoneSettings.gridMixHigh, run.percentAxis);
    run.hasPhosphate = run.productSelected && ProductCarriesPhosphate(productTable);
    run.nameChanged = run.productSelected && !ProductIsRecorded(productAtLastCalc);
    // Must come after hasPhosphate and nameChanged, which MixGridCellsStale reads.
    run.computeCells = MixGridCellsStale(run);
    mixGridTables.gridMixPercent[0] = mixingZoneSettings.mixTypicalPercent;
    mixGridTables.gridMixPercent[1] = mixingZoneSettings.mixTypicalPercent;
    whatIfResults.grid.gridKind = kind;
}

void SetPhFollowingTemperature(MixGridRun& run) {
    // Reads gasSetsPh and rowSetsPh, so callers settle those first; RunRatioGrid clears them
    // before calling this.
    run.phFollowsTemperature = whatIfOptions.correctPhForTemperature != 0 && !run.gasSetsPh &&
                               !run.rowSetsPh &&
                               phControlSettings.phControlMethod == PhControlMethod::kNone;
    phBalanceSwitch = run.phFollowsTemperature ? 1 : 0;
}

bool MixGridCellsStale(const MixGridRun& run) {
    // Compares the phosphate state recorded at the end of the last grid run with the product now
    // selected.
    const bool phosphateChanged = (gridPhosphateProduct != 0) != run.hasPhosphate;
    if (run.productSelected) {
        // Example: same product name, doses done, phosphate unchanged: neither test fires, and the
        // result falls to the done flag and currency check below.
        if (!run.nameChanged && (mixGridDosesDone == 0 || phosphateChanged)) return true;
        if (run.nameChanged && (gridPhosphateProduct != 0 || run.hasPhosphate)) return true;
    }
    return resultStatus.mixGridDone[run.doneIndex] == 0 ||
           !ResultIsCurrent(ResultTable::kMixGrid0 + run.doneIndex);
}

void StartMixGridCells(MixGridRun& run) {
    currentAnalysis.values[AnalysisElement::kReportingMode] = reportingMode;
    run.clock = StartProgress();
}

void EndMixGrid(MixGridRun& run) {
    if (run.productSelected) {
        if (run.computeCells) {
            mixGridDosesDone = 1;
            mixDosesDone = 0;  // the mixing-ratio profile must redo its doses
        }
        if (run.nameChanged) mixDosesDone = 0;
        RecordProduct(productAtLastCalc);
    }
    if (run.computeCells) EndProgress();

    // The dose graph's doses over the cells, for each chosen graph.
    const bool dosesCurrent = mixGridDosesDone != 0 &&
                              (!run.nameChanged || run.hasPhosphate || gridPhosphateProduct != 0);
    const int16_t run89 = (!run.productSelected || dosesCurrent) ? 0 : 1;
    GridTable& grid = whatIfResults.grid;
    const GridDoseCells cells{grid.results,
                              grid.analysis,
                              grid.excess,
                              grid.bicarbonate,
                              grid.carbonate,
                              currentResidenceTime,
                              mixGridTables.gridGraphDose,
                              mixGridTables.gridGraphDoseStatus};
    // One dose pass for each chosen graph, indexed by its position in the choice.
    for (int i = 0; i < ChosenGraphCount(graphChoice); ++i)
        CalcGridDosages(GlobalDoseEnvironment(), doseLimitState, doseAnalysis, graphChoice, run89,
                        static_cast<int16_t>(i), cells);

    // Cells no water can be are marked as not calculated (after the dose
    // graph's doses, which they then show none of).
    int marked = 0;
    int gasesMarked = 0;
    if (run.computeCells) {
        const PointUnits units{unitCodes.code[UnitItem::kPressure],
                               unitCodes.code[UnitItem::kGasCo2]};
        const GivenConditions given{
            run.rowSetsPh || phControlSettings.phControlMethod != PhControlMethod::kNone,
            run.varyPco2};
        for (int n = 0; n < kGridCells; ++n) {
            if (!MarkGridCellIfBeyond(grid, n, grid.analysis[n][AnalysisElement::kAcidity], units,
                                      given))
                continue;
            ++marked;
            // Done after the dose passes, so it overwrites any dose they wrote for this cell.
            mixGridTables.gridDissolvedCO2[n] = mixGridTables.gridGraphDose[n] = kNotCalculated;
        }
        for (int n = 0; n < kGridCells; ++n) {
            // Cells already left not calculated are skipped, so a cell cannot count toward both
            // marked and gasesMarked.
            if (!run.gasesUnheld[n] || GridCellNotCalculated(grid, n)) continue;
            MarkGases(grid.analysis[n], grid.corrosion[n], kCorrosionRowValues);
            ++gasesMarked;
        }
    }

    // The single-water profiles share engine tables with the grids, and the
    // source water's grids their grid table.
    resultStatus.phProfileDone = 0;
    resultStatus.tempProfileDone = 0;
    resultStatus.gridDone = 0;
    resultStatus.gridDone2 = 0;
    // Only this grid's entry is set. For example, with doneIndex 1 the flags become 0, 1, 0.
    for (int g = 0; g < 3; ++g) resultStatus.mixGridDone[g] = g == run.doneIndex ? 1 : 0;
    if (run.productSelected) mixGridDosesDone = 1;
    productActive = run.hasPhosphate ? 1 : 0;
    // Records the phosphate state that the next run's MixGridCellsStale compares against.
    gridPhosphateProduct = run.hasPhosphate ? 1 : 0;
    // Restores the saved settings after the flags are written, undoing the phBalanceSwitch and
    // varyPco2 changes made for the run.
    RestoreEngineSettings(run.saved, LiveEngineSettings());
    NoteResultComputed(ResultTable::kMixGrid0 + run.doneIndex);
    TellPhTargetOutOfReach(mainWindowState.mainWindow);
    // Counts are reported against the full cell count.
    TellPointsNotCalculated(mainWindowState.mainWindow, marked, kGridCells);
    TellGasesMarked(mainWindowState.mainWindow, gasesMarked, kGridCells);
}
