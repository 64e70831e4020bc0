// The result tables' input keys.
#include "engine/workspace/result_key_records.h"

#include <algorithm>
#include <iterator>

uint64_t resultKeys[ResultTable::kCount];
uint64_t resultsComputed;

// Zero in every slot means no key is known, so each table's done flag alone decides; the count
// restarts.
void ResetResultKeys() {
    std::fill(std::begin(resultKeys), std::end(resultKeys), uint64_t{0});
    resultsComputed = 0;
}
