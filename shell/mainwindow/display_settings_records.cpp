// Definitions of the display settings.
#include "shell/mainwindow/display_settings_records.h"

namespace {
DisplaySettings StartDisplaySettings() {
    DisplaySettings s{};
    s.linesPerScreen = 50.0;
    return s;
}
}  // namespace

DisplaySettings displaySettings = StartDisplaySettings();
int16_t configVersion;

DisplayConfigDefaults displayConfigDefaults;

// Puts all three records back to their start-of-run state: the settings zeroed with 50 lines per
// screen, version 0, and no defaults held.
void ResetDisplaySettingsRecords() {
    displaySettings = StartDisplaySettings();
    configVersion = 0;
    displayConfigDefaults = DisplayConfigDefaults{};
}
