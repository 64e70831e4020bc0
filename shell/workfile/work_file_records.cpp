// Definition of the kept work-file blocks.
#include "shell/workfile/work_file_records.h"

#include "shell/workfile/work_file_change_watch.h"

// Static storage, so every kept byte is zero even before the first reset.
WorkFileKeptBlocks workFileKeptBlocks;
WorkFileChangeWatch workFileChangeWatch;

void ResetWorkFileRecords() {
    // Assigning a value-initialized object zeroes every kept byte.
    workFileKeptBlocks = WorkFileKeptBlocks{};
    workFileChangeWatch = WorkFileChangeWatch{};
}
