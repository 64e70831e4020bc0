// The units file and the display configuration file written as one.
#include "shell/settings/unit_settings_save.h"

#include <cstddef>
#include <cstdint>

#include "platform/files/file_io.h"
#include "platform/files/whole_file_write.h"
#include "shell/mainwindow/display_settings_records.h"
#include "shell/records.h"
#include "shell/settings/display_config_file.h"
#include "shell/settings/install_paths.h"
#include "shell/settings/units_file.h"

namespace {

constexpr int kHiddenAttribute = 2;

// One file of the combined save: its target, the encoded bytes and the message heading used if it
// is the file that fails.
struct NewFile {
    std::string path;
    const uint8_t* bytes;
    std::size_t count;
    const char* heading;  // the first line of the message when this file fails
};

}  // namespace

// Encodes the units file and, when `displayToo`, the display configuration with its held well log
// and what-if ranges. It opens a replacement for each and writes it whole, and commits only if
// every write succeeded. Otherwise every opened replacement is abandoned, so neither file changes.
// `failure` receives the message for the first file that failed.
bool SaveUnitsAndDisplayConfig(bool displayToo, std::string& failure) {
    uint8_t units[kUnitsFileBytes];
    EncodeUnitsFile(GatherUnitsSettings(), units);
    DisplayConfigRecord record = GatherDisplayConfig();
    record.version = kDataVersion;
    // The file keeps its own well log and what-if ranges, as every write of it
    // but Make Default does.
    const DisplayConfigDefaults& kept = displayConfigDefaults;
    if (kept.held != 0) {
        record.wellLog = kept.wellLog;
        record.whatIf = kept.whatIf;
    }
    uint8_t display[kDisplayConfigBytes];
    EncodeDisplayConfig(record, display);
    const NewFile files[] = {
        {InstallPath(kUnitsFileName), units, sizeof units,
         "Error: Cannot open units file to update - call tech support"},
        {InstallPath(kDisplayConfigFileName), display, sizeof display,
         "Error: Cannot save the display settings"},
    };
    // The units file is always first, so with `displayToo` false only files[0] is touched.
    const std::size_t count = displayToo ? 2 : 1;
    win::HFILE handles[2] = {win::HFILE_ERROR, win::HFILE_ERROR};
    // failed == count means nothing has failed. The loop stops at the first file whose open or
    // write fails, leaving its index here.
    std::size_t failed = count;
    for (std::size_t i = 0; i < count && failed == count; ++i) {
        handles[i] = win::OpenReplacement(files[i].path.c_str(), kHiddenAttribute);
        const auto size = static_cast<win::UINT>(files[i].count);
        if (handles[i] == win::HFILE_ERROR ||
            win::_lwrite(handles[i], files[i].bytes, size) != size)
            failed = i;
    }
    if (failed == count) {
        // On a failed commit, CommitReplacements reports through `failed` which file could not be
        // committed, and that index picks the message below.
        if (win::CommitReplacements(handles, count, &failed) != win::FALSE) return true;
    } else {
        // Abandons every replacement that was opened, including those written successfully before
        // the failure.
        for (std::size_t i = 0; i < count; ++i)
            if (handles[i] != win::HFILE_ERROR) win::AbandonReplacement(handles[i]);
    }
    const NewFile& f = files[failed];
    failure = std::string(f.heading) + "\n\n" + win::FailedWriteText("Saving", f.path.c_str()) +
              (displayToo ? "\n\nThe units stay as they were, and so do both settings files."
                          : "\n\nThe units stay as they were.");
    return false;
}
