// What the open windows were last painted from, as current_results.cpp
// compares it after each command.
#pragma once

#include <cstdint>

struct ShownResults {
    // The stamp of the results computed and the display settings in force
    // when every open window was last brought up to date; 0: none yet.
    uint64_t paintedStamp;
};
extern ShownResults shownResults;

void ResetShownResultsRecords();
