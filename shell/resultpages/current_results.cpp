// The one rule for every window's results: recomputed when their inputs key
// is not the workspace's, and painted again when they or the settings they
// are shown in moved since the windows last painted.
#include "shell/resultpages/current_results.h"

#include <cstddef>

#include "engine/records.h"
#include "engine/workspace/bytes_hash.h"
#include "engine/workspace/inputs_key.h"
#include "graphs/graph_index_records.h"
#include "graphs/graph_output_records.h"
#include "graphs/records.h"
#include "graphs/window/graph_slot.h"
#include "input/phcurve/alk_curve_records.h"
#include "input/units/unit_change_recalc.h"
#include "pages/profiles/profile_recompute.h"
#include "platform/window/window.h"
#include "printing/print_job_records.h"
#include "shell/mainwindow/display_settings_records.h"
#include "shell/resultpages/page_routine.h"
#include "shell/resultpages/shown_results_records.h"
#include "shell/whatif/well_log_commands.h"

namespace {

int depth = 0;

}  // namespace

uint64_t ShownResultsStamp() {
    BytesHash s;
    // Every table and water computed, wherever a command computed it.
    s.Field(ResultsComputedCount());
    // The settings the windows show them in: the units, index or ratio, the
    // precipitation unit and quantity, name or formula, the 3D graphs' style,
    // the graphs chosen, and the graphs' colour, fill and colour coding on the
    // screen (a graph's switch changes the summary's bars too).
    s.Field(unitCodes);
    s.Field(reportingMode);
    s.Field(alkalinityMode);
    const DisplaySettings& d = displaySettings;
    s.Field(d.indexFormat);
    s.Field(d.precipitationUnit);
    s.Field(d.mineralTitles);
    s.Field(d.threeDPlotStyle);
    s.Field(d.graphParams);
    s.Field(precipitationQuantity);
    s.Field(graphIndexCodes);
    s.Field(graphChoice.count);
    s.Field(graphChoice.codes);
    const GraphOutputFlags& g = graphOutputFlags;
    s.Field(g.displayColor);
    s.Field(g.hatchPatterns);
    s.Field(g.treatedColorCoding);
    return s.value != 0 ? s.value : 1;
}

void BringOpenResultsUpToDate(win::HWND mainWindow) {
    if (depth != 0 || printJobState.documentOpen != 0 || !win::IsWindow(mainWindow)) return;
    const bool waters = AnyWaterOfOtherSettings();
    const bool tables = ForgetResultsOfOtherInputs();
    if (!waters && !tables && ShownResultsStamp() == shownResults.paintedStamp) return;
    ++depth;
    const WaterAnalysis working = currentAnalysis;
    if (waters) RecalculateWatersOfOtherSettings(mainWindow);
    // The tables the waters' new calculation made stale too.
    // Only results of other inputs are computed: a profile or grid its driver
    // refused stays so until its inputs move.
    if (waters || tables) {
        (void)ForgetResultsOfOtherInputs();
        ClearSummaryProfiles();
        RecomputeOpenProfiles();
    }
    RefreshOpenPages(-1);
    // Last, as a summary's profile lays out the graph records for its own.
    if (waters || tables)
        RecalculateOpenGraph();
    else
        RefreshOpenGraph();
    currentAnalysis = working;
    // A table its driver refused to compute is not tried again after the
    // next command.
    ForgetKeysOfTablesNotDone();
    shownResults.paintedStamp = ShownResultsStamp();
    --depth;
}
