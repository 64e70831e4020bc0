// The command dispatch of the main menu. The commands of the input forms are
// wired by their own subsystems' steps; until then their ids go to the
// default processing like any id without a handler.
#include "shell/menu/menu_dispatch.h"

#include <cstring>

#include "engine/pipeline/service_hooks.h"
#include "engine/records.h"
#include "input/phcurve/alk_ph_dialog.h"
#include "input/phcurve/constant_values_dialog.h"
#include "input/phcurve/precipitation_dialog.h"
#include "input/records.h"
#include "input/selections/selection_dialogs.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "resources/selection_dialog_ids.h"
#include "shell/commands/multimix_input_command.h"
#include "shell/commands/print_option_commands.h"
#include "shell/commands/quit_sequence.h"
#include "shell/commands/units_command.h"
#include "shell/commands/water_input_commands.h"
#include "shell/commands/whatif_settings_command.h"
#include "shell/commands/work_file_commands.h"
#include "shell/menu/help_commands.h"
#include "shell/menu/menu_texts.h"
#include "shell/menu/new_workspace.h"
#include "shell/menu/option_toggles.h"
#include "shell/preferences/about_box.h"
#include "shell/preferences/output_size_command.h"
#include "shell/mainwindow/display_settings_records.h"
#include "shell/records.h"
#include "shell/resultpages/page_routine.h"
#include "shell/whatif/mixing_commands.h"
#include "shell/whatif/print_commands.h"
#include "shell/whatif/well_log_commands.h"
#include "shell/whatif/whatif_commands.h"
#include "treatment/product/select_product.h"

namespace {

// Invalidates the whole client area with erase, so the main window repaints on its next paint
// message; most handlers below end with it so the main window shows what their dialog or toggle
// changed.
void Repaint(win::HWND mainWindow) {
    win::InvalidateRect(mainWindow, nullptr, win::TRUE);
}

// The dialog's result is ignored, so the repaint follows whether the choice was made or cancelled.
void SelectProduct(win::HWND mainWindow) {
    (void)OpenSelectProduct(mainWindow);
    Repaint(mainWindow);
}

// The dialog leaves the chosen codes in the graphs' code list (empty slots 0xFFFF).
void ChooseGraphs(win::HWND mainWindow) {
    (void)ShowChooseGraphs(mainWindow);
    Repaint(mainWindow);
}

// Unlike the carbonate and plot-variable toggles, the 3D style toggle clears no results and
// recomputes nothing; it only saves the units file when the style changed, so open windows pick up
// the new style on this repaint.
void ThreeDGraphTypes(win::HWND mainWindow) {
    ToggleThreeDPlotStyle();
    Repaint(mainWindow);
}

// The toggle runs before UpdateMenuTexts so the menu texts read the carbonate model it left; a
// changed model has already cleared and recomputed the open results before the repaint.
void CarbonateCalcs(win::HWND mainWindow) {
    (void)ToggleCarbonConservation();
    UpdateMenuTexts();
    Repaint(mainWindow);
}

// Same order as the carbonate toggle, with the plot-variable items relabelled too.
void PlotPhOrPco2(win::HWND mainWindow) {
    (void)TogglePlotVariable();
    // Skipped when no main menu exists; the relabel reads varyPco2 after the toggle, so a Yes that
    // switched pH to pCO2 passes true.
    if (mainWindowState.mainMenu != nullptr)
        SetPlotVariableTexts(mainWindowState.mainMenu, whatIfOptions.varyPco2 != 0);
    UpdateMenuTexts();
    Repaint(mainWindow);
}

// These three commands share one dialog runner and differ only in the command id they pass; none
// repaints here.
void PrintMode(win::HWND mainWindow) {
    RunPrintOptionDialog(mainWindow, MenuCommand::kPrintMode);
}
void MineralNameOrFormula(win::HWND mainWindow) {
    RunPrintOptionDialog(mainWindow, MenuCommand::kMineralNameOrFormula);
}
void IndexOrRatio(win::HWND mainWindow) {
    RunPrintOptionDialog(mainWindow, MenuCommand::kIndexOrRatio);
}

// The check mark on the menu item follows alkCurveEntered as the dialog left it, so a cancelled
// dialog keeps the mark as it was.
void InputPhCurve(win::HWND mainWindow) {
    ShowAlkpHDialog(mainWindow);
    if (mainWindowState.mainMenu != nullptr)
        win::CheckMenuItem(
            mainWindowState.mainMenu, MenuCommand::kInputPhCurve,
            win::MF_BYCOMMAND |
                (resultStatus.alkCurveEntered != 0 ? win::MF_CHECKED : win::MF_UNCHECKED));
    UpdateMenuTexts();
    Repaint(mainWindow);
}

// The dialog's result is ignored; the main window repaints either way.
void ConstantValuesCommand(win::HWND mainWindow) {
    (void)ChooseConstantValues(mainWindow);
    Repaint(mainWindow);
}

// The precipitation dialog takes no owner window; only the repaint uses mainWindow.
void MomentaryExcess(win::HWND mainWindow) {
    OpenPrecipitationDialog();
    Repaint(mainWindow);
}

// The selection dialogs and the hidden no-op id, each followed by a repaint;
// a choice changed repaints the open windows too (the summaries show the ions
// and indicators chosen for print).
template <int (*Show)(win::HWND)>
void Selection(win::HWND mainWindow) {
    // A change anywhere in displaySettings counts, even in a field the dialog does not show.
    DisplaySettings before;  // copied byte for byte, as compared
    std::memcpy(&before, &displaySettings, sizeof before);
    (void)Show(mainWindow);
    // RefreshOpenPages(-1) repaints every open page, summary and graph; a negative water leaves
    // the one-water pages on the water they already show. If the dialog leaves the bytes
    // unchanged, as on cancel, only the main window repaints.
    if (std::memcmp(&before, &displaySettings, sizeof before) != 0) RefreshOpenPages(-1);
    Repaint(mainWindow);
}

// One row of the dispatch table: a menu command id and the handler run for it with the main
// window.
struct CommandHandler {
    unsigned id;
    void (*run)(win::HWND mainWindow);
};

// Searched in order by DispatchMenuCommand, so if an id appeared twice only its first row would
// ever run. Each Selection instantiation is a distinct function, one per dialog.
constexpr CommandHandler kCommands[] = {
    {MenuCommand::kNew, NewWorkspace},
    {MenuCommand::kOpenFile, OpenFileCommand},
    {MenuCommand::kSaveFile, SaveFileCommand},
    {MenuCommand::kSaveFileAs, SaveFileAsCommand},
    {MenuCommand::kWhatsStored, WhatsStoredCommand},
    {MenuCommand::kPrinterSetup, RunPrinterSetup},
    {MenuCommand::kQuit, QuitProgram},
    {MenuCommand::kSourceWaterAnalysis, SourceWaterInput},
    {MenuCommand::kInjectionWaterAnalysis, InjectionWaterInput},
    {MenuCommand::kFormationWaterAnalysis, FormationWaterInput},
    {MenuCommand::kSelectProduct, SelectProduct},
    {MenuCommand::kInputPhCurve, InputPhCurve},
    {MenuCommand::kConstantValues, ConstantValuesCommand},
    {MenuCommand::kMomentaryExcess, MomentaryExcess},
    {MenuCommand::kInputUnits, InputUnits},
    {MenuCommand::kSelectParameters, SelectParameters},
    {MenuCommand::kVaryTemperature, VaryTemperature},
    {MenuCommand::kGraphVsTemperature, GraphVsTemperature},
    {MenuCommand::kVaryPh, VaryPh},
    {MenuCommand::kGraphVsPh, GraphVsPh},
    {MenuCommand::kVaryPressure, VaryPressure},
    {MenuCommand::kGraphVsPressure, GraphVsPressure},
    {MenuCommand::kThreeDProfile, ThreeDProfile},
    {MenuCommand::kThreeDPressureTemperature, ThreeDPressureTemperature},
    {MenuCommand::kMix, MixWatersCommand},
    {MenuCommand::kTwoDGraphVsPercent, TwoDGraphVsPercent},
    {MenuCommand::kThreeDTemperaturePh, ThreeDTemperaturePh},
    {MenuCommand::kThreeDTemperaturePercent, ThreeDTemperaturePercent},
    {MenuCommand::kThreeDPhPercent, ThreeDPhPercent},
    {MenuCommand::kSelectInjectionParameters, SelectInjectionParameters},
    {MenuCommand::kMultiMixWaterAnalysis, MultiMixInputCommand},
    {MenuCommand::kMultiMixMix, MultiMixCommand},
    {MenuCommand::kOnePageSummary, OnePageSummaryCommand},
    {MenuCommand::kWellLogTable, WellLogTableCommand},
    {MenuCommand::kWellLogGraph, WellLogGraphCommand},
    {MenuCommand::kWellLogSummaryGraph, WellLogSummaryGraphCommand},
    {MenuCommand::kPrintOnePageSummary, PrintOnePageSummary},
    {MenuCommand::kPrintSurface, PrintSurface},
    {MenuCommand::kPrintSurfaceTemperatureProfile, PrintSurfaceTemperatureProfile},
    {MenuCommand::kPrintSurfacePhProfile, PrintSurfacePhProfile},
    {MenuCommand::kPrintInjection, PrintInjection},
    {MenuCommand::kPrintFormation, PrintFormation},
    {MenuCommand::kPrintProduced, PrintProduced},
    {MenuCommand::kPrintAllAvailable, PrintAllAvailable},
    {MenuCommand::kChooseGraphs, ChooseGraphs},
    {MenuCommand::kPrintMode, PrintMode},
    {MenuCommand::kThreeDGraphTypes, ThreeDGraphTypes},
    {MenuCommand::kCarbonateCalcs, CarbonateCalcs},
    {MenuCommand::kPlotPhOrPco2, PlotPhOrPco2},
    {MenuCommand::kMineralNameOrFormula, MineralNameOrFormula},
    {MenuCommand::kIndexOrRatio, IndexOrRatio},
    {MenuCommand::kTechnicalManual, ShowTechnicalManual},
    {MenuCommand::kOrdering, ShowOrderingHelp},
    {MenuCommand::kAbout, ShowAbout},
    {MenuCommand::kOutputSizeOnScreen, OutputSizeOnScreen},
    {MenuCommand::kSurfaceWindowsToDisplay, Selection<ShowSurfaceWindows>},
    {MenuCommand::kMixedWindowsToDisplay, Selection<ShowMixedWindows>},
    {kNoOperationCommand, Selection<NoOpMenuHandler>},
    {MenuCommand::kChooseIonsToPrint, Selection<ShowChemItemsToPrint>},
    {MenuCommand::kChooseScalesToPrint, Selection<ShowIndicatorsToPrint>},
};

}  // namespace

// Returns true when a handler ran, so the caller can skip its default processing; false sends the
// id on to it.
bool DispatchMenuCommand(win::HWND mainWindow, win::WPARAM command) {
    for (const CommandHandler& c : kCommands) {
        // The whole WPARAM must equal the row's id for a match.
        if (c.id != command) continue;
        c.run(mainWindow);
        // Stops at the first matching row; at most one handler runs per command.
        return true;
    }
    // No row has this id, e.g. an input form's command not yet wired.
    return false;
}
