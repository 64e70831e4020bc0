// WinMain and InitInstance. The main window is created and shown maximised
// whatever show mode the program was started with, and painted before the
// settings load, so the user sees the program while it reads its files.
#include "shell/mainwindow/win_main.h"

#include "graphs/range/range_dialog.h"
#include "graphs/alkcurve/alk_graph_window.h"
#include "graphs/alkcurve/alk_help_window.h"
#include "graphs/window/graph_slot.h"
#include "graphs/window/range_hooks.h"
#include "graphs/welllog/well_page_graph.h"
#include "graphs/window/two_d_window.h"
#include "input/clipboard/clipboard_analysis.h"
#include "input/phcurve/alk_ph_dialog.h"
#include "input/units/unit_change_recalc.h"
#include "input/whatif/whatif_dialog.h"
#include "pages/commands/page_command_handlers.h"
#include "pages/frame/analysis_copy_hook.h"
#include "platform/system/clipboard.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "printing/options/settings_hooks.h"
#include "printing/print_job_records.h"
#include "printing/reports/profile_reports.h"
#include "printing/reports/report_hooks.h"
#include "printing/reports/water_reports.h"
#include "printing/summary/one_page_report.h"
#include "printing/summary/well_log_report.h"
#include "resources/resource_ids.h"
#include "scenarios/frame/driver_services.h"
#include "shell/commands/recalc_multimix.h"
#include "shell/mainwindow/window_classes.h"
#include "shell/menu/menu_texts.h"
#include "shell/progress/progress_window.h"
#include "shell/records.h"
#include "shell/settings/display_config_file.h"
#include "shell/settings/units_file.h"
#include "shell/startup/startup_config.h"
#include "shell/startup/startup_records.h"
#include "shell/whatif/scenario_views.h"
#include "shell/workfile/stored_sulfide_check.h"
#include "shell/workfile/work_file_change_watch.h"
#include "treatment/product/product_change.h"
#include "treatment/treatment_limits.h"

namespace {

constexpr win::DWORD kPrintDialogStructSize = 66;

// Set when the settings loader ended the start, for WinMain's exit code.
bool startEnded = false;

// Fills the print dialog record before any print command runs. The main window owns it, and no
// device mode or device names are held yet. The flags ask for a device context back and leave out
// the page-range and selection choices. One copy is the default.
void SetPrintDialogStart(win::HWND owner) {
    win::PrintDialogRecord& pd = printJobState.printDialog;
    pd.structSize = kPrintDialogStructSize;
    pd.owner = owner;
    pd.devMode = nullptr;
    pd.devNames = nullptr;
    pd.flags = win::PD_RETURNDC | win::PD_NOPAGENUMS | win::PD_NOSELECTION;
    pd.copies = 1;
}

// The main window's print commands name the temperature profile 1 and the pH
// profile 2; the reports take 0 and 1.
int ReportKindOfProfile(int profile) {
    // Maps profile 2 to report kind 1 and anything else to 0; for example, the temperature profile
    // 1 gives 0.
    return profile == 2 ? 1 : 0;
}

// The printed reports behind the main window's print commands.
ScenarioViews PrintedReportViews() {
    // Zero-initialised, so each view not assigned below stays null in this set.
    ScenarioViews v{};
    v.printChemistryReport = PrintChemistryReport;
    v.printIndicatorsReport = PrintIndicatorsReport;
    // These wrappers only turn the menu's profile number into the report's kind before printing.
    v.printWhatIfChemistry = [](int profile) {
        PrintWhatIfChemistry(ReportKindOfProfile(profile));
    };
    v.printWhatIfIndicators = [](int profile) {
        PrintWhatIfIndicators(ReportKindOfProfile(profile));
    };
    v.printRatioChemistry = PrintRatioChemistry;
    // The profile argument is dropped; the ratio indicators report takes none.
    v.printRatioIndicators = [](int) { PrintRatioIndicators(); };
    return v;
}

}  // namespace

// Returns 1 once the window exists and the settings have loaded. It returns 0 if a resource string
// fails to load, the window is not created, or the settings loader ends the start; only that last
// case sets startEnded. The show mode is ignored.
int InitInstance(win::HINSTANCE instance, int /*showCommand: always maximised*/) {
    char className[40] = {};
    char title[40] = {};
    if (win::LoadString(instance, StringId::kMainClass, className, sizeof className) == 0) return 0;
    if (win::LoadString(instance, StringId::kMainTitle, title, sizeof title) == 0) return 0;
    win::HWND hwnd =
        win::CreateWindowEx(0, className, title, win::WS_OVERLAPPEDWINDOW | win::WS_MAXIMIZE,
                            win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
                            win::CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (hwnd == nullptr) return 0;
    // Kept only after CreateWindowEx returns. Until then, ComputePagePlacement, run on every
    // message including those sent during creation, sees a null main window and leaves the page
    // width alone.
    mainWindowState.mainWindow = hwnd;
    mainWindowState.instance = instance;
    SetPrintDialogStart(hwnd);
    win::ShowWindow(hwnd, win::SW_MAXIMIZE);
    win::UpdateWindow(hwnd);

    // The report page grid starts with zero margin, line height, line position and line count.
    reportPageGrid.marginX = reportPageGrid.lineHeight = 0;
    reportPageGrid.lineY = reportPageGrid.lineCount = 0;
    // Every hook below is installed before LoadStartupConfig runs.
    InstallProgressHooks();
    // Only the third driver service is supplied; the first two stay null.
    InstallDriverServices({nullptr, nullptr, RecalculateSurfaceWater});
    InstallSurfaceWaterRefusal(SurfaceSulfideRefusal);
    InstallTreatmentHooks();
    InstallRecalcMultiMixHook([](win::HWND) { (void)RecalcMultiMix(); });
    InstallPrintSettingsHooks(
        PrintSettingsHooks{SaveUnitsFile, WriteDisplayConfigFile, DisplayConfigWriteFailedText});
    InstallAnalysisCopier(CopyLabelledAnalysis);
    InstallPrintedReports();
    InstallScenarioViews(PrintedReportViews());
    // No mixing-zone dialog is installed here, hence the null second argument.
    InstallRangeDialogs(Temper, nullptr);  // the mixing zone dialog comes with its input
    InstallOnePageSummary();
    InstallWellLogPageGraph(DrawWellLogPageGraph);
    // A second, separate view set carries the graph windows; its lambdas discard what those calls
    // return.
    ScenarioViews views{};
    views.showTwoDGraph = [](win::HWND) { (void)ShowTwoDGraph(); };
    views.openWellLogSummaryGraphWindow = [](win::HWND) { (void)OpenWellLogSummaryGraphWindow(); };
    views.showGraphWindow = [](win::HWND) { (void)ShowGraphWindow(); };
    InstallScenarioViews(views);
    InstallTwoDRangeHooks(TwoDRangeHooks{ChangeRangeTempAtPH, ChangeRangePHAtTemp,
                                         ChangeRangePercent, ChangeRangePressAtTemp,
                                         UpdateMenuTexts});
    InstallThreeDRangeHooks(ThreeDRangeHooks{ChangeRangeTempPH, ChangeRangeTempPCO2,
                                             ChangeRangeTempPHPct, ChangeRangeTempPCO2Pct,
                                             ChangeRangeTempPct, ChangeRangePHPct,
                                             ChangeRangePCO2Pct, ChangeRangeTempPress});
    InstallAlkCurveViews(
        AlkCurveViews{CreateAlkGraphWindow, [](win::HWND d) { (void)CreateAlkHelpWindow(d); }});
    // Ending here leaves the window created but never runs the message loop. WinMain reads
    // startEnded to return kExitStartEnded instead of 0.
    if (LoadStartupConfig(hwnd) == StartupOutcome::kEndProgram) {
        startEnded = true;
        return 0;
    }
    // The work file change watch is installed only after a start that goes on.
    InstallWorkFileChangeWatch();

    // The GetVersion word is kept whole and also split into its low and high words.
    const win::DWORD version = win::GetVersion();
    mainWindowState.windowsVersion = version;
    mainWindowState.windowsVersionLow = win::LOWORD(version);
    mainWindowState.windowsVersionHigh = win::HIWORD(version);
    // Formats registered by name get the same identifier in every program that registers that
    // name; a failed registration gives 0.
    clipboardFormats.cfRichText = win::RegisterClipboardFormat("rich text format");
    clipboardFormats.cfXlTable = win::RegisterClipboardFormat("XlTable");
    clipboardFormats.cfCsv = win::RegisterClipboardFormat("Csv");
    return 1;
}

int WinMain(win::HINSTANCE instance, win::HINSTANCE prevInstance, const char*, int showCommand) {
    mainWindowState.prevInstance = prevInstance;
    // InitApplication runs only when no previous instance is passed; if it fails, the program ends
    // with 0.
    if (prevInstance == nullptr && InitApplication(instance) == 0) return 0;
    // Cleared before each start so the exit code reflects only this InitInstance call.
    startEnded = false;
    if (InitInstance(instance, showCommand) == 0) return startEnded ? kExitStartEnded : 0;
    win::MSG msg;
    // GetMessage returns zero on WM_QUIT, which MainWndProc posts with code 0 when the main window
    // is destroyed.
    while (win::GetMessage(&msg, nullptr, 0, 0)) {
        win::TranslateMessage(&msg);
        win::DispatchMessage(&msg);
    }
    // The WM_QUIT message's wParam is the exit code that PostQuitMessage was given.
    return static_cast<int>(msg.wParam);
}
