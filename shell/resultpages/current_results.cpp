// The one rule for every window's results: recomputed when their inputs key
// is not the workspace's.
#include "shell/resultpages/current_results.h"

#include "engine/records.h"
#include "engine/workspace/inputs_key.h"
#include "graphs/window/graph_slot.h"
#include "input/units/unit_change_recalc.h"
#include "pages/profiles/profile_recompute.h"
#include "platform/window/window.h"
#include "printing/print_job_records.h"
#include "shell/resultpages/page_routine.h"
#include "shell/whatif/well_log_commands.h"

namespace {

int depth = 0;

}  // namespace

void BringOpenResultsUpToDate(win::HWND mainWindow) {
    if (depth != 0 || printJobState.documentOpen != 0 || !win::IsWindow(mainWindow)) return;
    const bool waters = AnyWaterOfOtherSettings();
    const bool tables = ForgetResultsOfOtherInputs();
    if (!waters && !tables) return;
    ++depth;
    const WaterAnalysis working = currentAnalysis;
    if (waters) RecalculateWatersOfOtherSettings(mainWindow);
    // The tables the waters' new calculation made stale too.
    (void)ForgetResultsOfOtherInputs();
    ClearSummaryProfiles();
    RecomputeOpenProfiles();
    RefreshOpenPages(-1);
    // Last, as a summary's profile lays out the graph records for its own.
    RecalculateOpenGraph();
    currentAnalysis = working;
    // A table its driver refused to compute is not tried again after the
    // next command.
    ForgetKeysOfTablesNotDone();
    --depth;
}
