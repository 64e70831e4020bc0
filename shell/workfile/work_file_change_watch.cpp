// The changed mark from the records of the work file.
#include "shell/workfile/work_file_change_watch.h"

#include "platform/dialogs/dialog.h"
#include "shell/records.h"
#include "shell/workfile/work_file_codec.h"

void WatchedDialogOpening() {
    WorkFileChangeWatch& w = workFileChangeWatch;
    w.opened.push_back({workfile::EncodeWorkFile(), w.replacements});
}

void WatchedDialogClosed() {
    WorkFileChangeWatch& w = workFileChangeWatch;
    if (w.opened.empty()) return;
    const WorkFileChangeWatch::Opened opened = std::move(w.opened.back());
    w.opened.pop_back();
    if (opened.replacements != w.replacements) return;
    if (workfile::EncodeWorkFile() != opened.image) mainWindowState.dataChanged = 1;
}

void InstallWorkFileChangeWatch() {
    win::SetModalDialogWatch({WatchedDialogOpening, WatchedDialogClosed});
}

void NoteWorkspaceReplaced() {
    ++workFileChangeWatch.replacements;
}
