// After every command: each result an open window shows that was computed from
// other inputs than those now in force (the waters, the settings, the options)
// is computed again and its windows painted, whichever command or dialog
// changed the inputs; a window whose results or display settings moved is
// painted again.
#pragma once

#include <cstdint>

#include "platform/window/win_types.h"

// The entered waters last calculated under other settings are calculated
// again; the profiles, grids and well profiles whose inputs key is not the
// workspace's are marked not done, those with an open page or graph computed
// again, the pages, summaries and graph painted. The working analysis is
// kept. Nothing runs while a print document is open or inside another
// command's run of it.
// Besides, every open window is painted again when a table or water was
// computed, or a setting it is shown in (units, index or ratio, precipitation
// unit, name or formula, the graphs chosen) changed, since they last were:
// whatever command computed or changed it, the windows show what their data
// hold.
void BringOpenResultsUpToDate(win::HWND mainWindow);

// The stamp of what the open windows show: the count of the results
// computed and the display settings in force.
[[nodiscard]] uint64_t ShownResultsStamp();
