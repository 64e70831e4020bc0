// The stamp the open windows were last painted from.
#include "shell/resultpages/shown_results_records.h"

ShownResults shownResults;

void ResetShownResultsRecords() {
    shownResults = ShownResults{};
}
