// The changed mark from the records of the work file.
#include "shell/workfile/work_file_change_watch.h"

#include <cstring>

#include "platform/dialogs/dialog.h"
#include "shell/menu/menu_texts.h"
#include "shell/records.h"
#include "shell/workfile/work_file_codec.h"
#include "shell/workfile/work_file_layout.h"

namespace {

// The figures the engine's last calculation left beside the results it
// stores: any driver run again (a profile or grid an OK brings up to date on
// the same inputs) leaves those of its last point.
constexpr const char* kLastCalculation[] = {
    "calciumSilicateRatio", "calciumSilicateRatioCopy", "kwResult",
    "waterActivityResult",  "oxalateResults.excess",    "oxalateResults.ratio"};

// The records of the water in hand (the "current" ones, whether it runs the
// target solvers, and the last calculation's figures): a form that opens sets
// them for the water it edits and a calculation leaves its own, so they follow
// the stored waters and results rather than hold work of their own.
bool WorkingCopy(const workfile::RecordRow& r) {
    for (const char* name : kLastCalculation)
        if (std::strcmp(r.heldBy, name) == 0) return true;
    return std::strncmp(r.heldBy, "current", 7) == 0 ||
           std::strcmp(r.heldBy, "resultStatus.runTargetSolvers") == 0;
}

}  // namespace

bool WorkOfImagesDiffers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return true;
    for (const workfile::RecordRow& r : workfile::kRecordTable)
        if (!WorkingCopy(r) && r.offset + r.size <= a.size() &&
            std::memcmp(a.data() + r.offset, b.data() + r.offset, r.size) != 0)
            return true;
    return false;
}

void WatchedDialogOpening() {
    WorkFileChangeWatch& w = workFileChangeWatch;
    w.opened.push_back({workfile::EncodeWorkFile(), w.replacements});
}

void WatchedDialogClosed() {
    WorkFileChangeWatch& w = workFileChangeWatch;
    if (w.opened.empty()) return;
    const WorkFileChangeWatch::Opened opened = std::move(w.opened.back());
    w.opened.pop_back();
    // Nothing to save, nothing offered: the save commands stay grey too.
    if (opened.replacements != w.replacements || !HoldsWork(CurrentMenuFlags())) return;
    if (WorkOfImagesDiffers(workfile::EncodeWorkFile(), opened.image))
        mainWindowState.dataChanged = 1;
}

void InstallWorkFileChangeWatch() {
    win::SetModalDialogWatch({WatchedDialogOpening, WatchedDialogClosed});
}

void NoteWorkspaceReplaced() {
    ++workFileChangeWatch.replacements;
}
