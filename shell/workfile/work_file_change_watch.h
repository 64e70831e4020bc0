// The changed mark kept by the file's own records: every modal dialog is
// watched, and a dialog that leaves any record of the work file other than it
// found them marks the work changed, whichever dialog it was and whatever
// record it touched. A dialog within which the workspace was replaced (a file
// opened, New) or saved marks nothing: those commands set the mark themselves;
// nor does one while the workspace holds no work to save.
#pragma once

#include <cstdint>
#include <vector>

// The work file's image when each open modal dialog opened, innermost last,
// and the count of workspace replacements and saves since the start.
struct WorkFileChangeWatch {
    struct Opened {
        std::vector<uint8_t> image;
        uint32_t replacements;
    };
    std::vector<Opened> opened;
    uint32_t replacements;
};
extern WorkFileChangeWatch workFileChangeWatch;

// Whether two work-file images hold different work: any record differs but
// those of the water in hand, which follow the others.
[[nodiscard]] bool WorkOfImagesDiffers(const std::vector<uint8_t>& a,
                                       const std::vector<uint8_t>& b);

// The two ends of a modal dialog (platform ModalDialogWatch).
void WatchedDialogOpening();
void WatchedDialogClosed();

// Installs the two ends on every modal dialog from now on.
void InstallWorkFileChangeWatch();

// A load, a New or a save: what a dialog around it saw before is no longer
// the work it compares with.
void NoteWorkspaceReplaced();
