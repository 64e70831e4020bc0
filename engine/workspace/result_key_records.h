// The key of the inputs each result table was computed from (inputs_key.h);
// 0: none known. Held in memory only.
#pragma once

#include <cstdint>

#include "engine/workspace/inputs_key.h"

extern uint64_t resultKeys[ResultTable::kCount];
// How many tables and waters this session computed: a window painted before
// the count moved may show results computed again since.
extern uint64_t resultsComputed;

void ResetResultKeys();
