// The 3D graph window's own state: the product selected when it opened.
#pragma once

#include <cstdint>

#include "graphs/graph_index_records.h"

struct ThreeDWindowState {
    int32_t productAtGraphOpen;  // productSelected at WM_CREATE
    // The chosen graphs the window pages through, as it last took them.
    uint16_t codesShown[kGraphIndexCodeCount];
};
extern ThreeDWindowState threeDWindowState;

void ResetThreeDWindowRecords();
