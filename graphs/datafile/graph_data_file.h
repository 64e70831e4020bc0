// The graph data file: the numbers behind a 3D graph as plain text for a
// spreadsheet (quoted identification and title lines, the column values, then
// one line per row: its value and its seven plotted values).
#pragma once

#include <cstdint>
#include <string>

#include "platform/window/win_types.h"

constexpr int kGraphDataSide = 7;

// What one data file holds; the texts may be empty or null.
struct GraphDataTable {
    const float* rowValues;     // 7, in the axis's order
    const float* columnValues;  // 7, in the axis's order
    const double* values;       // 49, row-major, as drawn (see GraphDataText)
    const char* titles[4];      // the plotted index, its unit, the profile title, the subtitle
};

// The lines of the file, each ended by a bare line feed: the first five
// texts of currentDescription and the four titles that are not empty, quoted
// (an inner double quote doubled); the column values "%f" joined by commas,
// then each row value and its seven values ("N/A" for a value not
// calculated), each in the axes' own order whatever the order the graph drew
// them in: a non-zero `reverseColumns` (`reverseRows`) says that the columns
// (rows) of `values` lie from the axis's last value to its first, and the
// file turns them back, so each heading stands by its values and every graph
// of a grid lists its axes alike.
[[nodiscard]] std::string GraphDataText(const GraphDataTable& table, uint16_t reverseColumns,
                                        uint16_t reverseRows);

// Asks for a ".dat" name ("Select DAT File") owned by `owner` and writes
// GraphDataText there. Returns 0 when the file was written (the user is told
// where) or the user cancelled; 1 when the file cannot be opened, or a write
// or the close fails (the partial file is then deleted). `extraTables` is
// accepted for the callers' sake: the file holds the one 7 x 7 table.
int ExportGraphData(win::HWND owner, int16_t extraTables, uint16_t reverseColumns,
                    uint16_t reverseRows, const GraphDataTable& table);
