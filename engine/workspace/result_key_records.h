// The key of the inputs each result table was computed from (inputs_key.h);
// 0: none known. Held in memory only.
#pragma once

#include <cstdint>

#include "engine/workspace/inputs_key.h"

extern uint64_t resultKeys[ResultTable::kCount];

void ResetResultKeys();
