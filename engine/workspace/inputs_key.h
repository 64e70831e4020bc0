// The inputs a result was computed from, as one key: each result table keeps
// the key of the workspace it was computed in, and a table whose key is not
// the workspace's is not current, whatever its done flag says.
#pragma once

#include <cstdint>

// The result tables that keep a key. The waters' own results keep theirs
// beside the tables: a water's key holds the settings its calculation reads
// besides its values (a change of values forces its full calculation anyway).
namespace ResultTable {
enum : int {
    kTempProfile = 0,
    kPhProfile,
    kPressureProfile,
    kMixProfile,
    kGrid,   // the source water's pH-by-temperature grid
    kGrid2,  // its pressure-by-temperature grid
    kMixGrid0,
    kMixGrid1,
    kMixGrid2,
    kWell12,
    kWell11,
    kWell48,
    kSurfaceWater,
    kInjectionWater,
    kFormationWater,
    kCount,
};
}

// The key of everything the table (a ResultTable) reads: the units, the
// balancing choices, the options, the what-if and
// pH-control settings, and for the mixing profile and grids the injection and
// formation waters as entered with the mixing zone and 3D ranges, for the
// others the source water as entered with the well (and the 3D ranges for its
// grids).
[[nodiscard]] uint64_t InputsKeyOf(int table);
// The key of the settings a water's own calculation reads besides its values.
[[nodiscard]] uint64_t WaterSettingsKey();

// The table (a ResultTable) was just computed from the inputs in force.
void NoteResultComputed(int table);
// The water (0 surface, 1 injection, 2 formation) was just calculated in full.
void NoteWaterCalculated(int water);
// How many tables and waters were computed so far: it moves with each of the
// two notes above.
[[nodiscard]] uint64_t ResultsComputedCount();
// Whether the table's key is the one of the inputs in force (or none is
// known: the done flag alone decides).
[[nodiscard]] bool ResultIsCurrent(int table);
// Whether the water's last full calculation read the settings in force.
[[nodiscard]] bool WaterIsCurrent(int water);
// The tables a work file brought count as computed from the inputs it
// brought: each table marked done takes the key in force, the others none.
// The waters' results it brought are shown as they are, but the settings they
// were calculated under are not known: each water's next calculation is a
// full one.
void NoteStoredResultsCurrent();
// Clears the done flag of every table computed in this session from other
// inputs than those in force. True when there is one, its flag cleared here or
// before (a command that cleared it without computing it again).
bool ForgetResultsOfOtherInputs();
// The tables not done forget their key: they are computed when next asked for,
// as they would be in a fresh start.
void ForgetKeysOfTablesNotDone();
// Whether the entered water (0 to 2) was last calculated in this session
// under other settings than those in force; whether any is.
[[nodiscard]] bool WaterOfOtherSettings(int water);
[[nodiscard]] bool AnyWaterOfOtherSettings();
