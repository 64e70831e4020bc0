/*
 * Copies the codes chosen in Choose Graphs into graphIndexCodes in order, skipping negative slots,
 * falling back to code 0 alone, and filling the rest with kNoGraphIndex.
 */
#include "graphs/state/chosen_graph_codes.h"

#include <algorithm>

#include "graphs/graph_index_records.h"
#include "graphs/records.h"

void TakeChosenGraphCodes() {
    // Clamping the count to 0..kGraphIndexCodeCount means at most that many codes are taken.
    const int count = std::clamp<int>(graphChoice.count, 0, kGraphIndexCodeCount);
    int taken = 0;
    for (int i = 0; i < count; ++i)
        if (graphChoice.codes[i] >= 0)
            graphIndexCodes[taken++] = static_cast<uint16_t>(graphChoice.codes[i]);
    if (taken == 0) graphIndexCodes[taken++] = 0;  // calcite
    while (taken < kGraphIndexCodeCount) graphIndexCodes[taken++] = kNoGraphIndex;
}
