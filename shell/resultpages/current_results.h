// After every command: each result an open window shows that was computed from
// other inputs than those now in force (the waters, the settings, the options)
// is computed again and its windows painted, whichever command or dialog
// changed the inputs.
#pragma once

#include "platform/window/win_types.h"

// The entered waters last calculated under other settings are calculated
// again; the profiles, grids and well profiles whose inputs key is not the
// workspace's are marked not done, those with an open page or graph computed
// again, the pages, summaries and graph painted. The working analysis is
// kept. Nothing runs while a print document is open or inside another
// command's run of it.
void BringOpenResultsUpToDate(win::HWND mainWindow);
