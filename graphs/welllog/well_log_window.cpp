// The well-log summary graph window's procedure and menu switches.
#include "graphs/welllog/well_log_window.h"

#include <algorithm>
#include <cstring>

#include "engine/records.h"
#include "engine/workspace/inputs_key.h"
#include "graphs/graph_output_records.h"
#include "graphs/records.h"
#include "graphs/welllog/well_log_clicks.h"
#include "graphs/welllog/well_log_graph_records.h"
#include "graphs/welllog/well_summary_graph.h"
#include "graphs/window/graph_slot.h"
#include "graphs/window/graph_window_steps.h"
#include "graphs/window/two_d_family.h"
#include "graphs/window/two_d_window.h"
#include "platform/gdi/gdi.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "scenarios/wells/well_profiles.h"
#include "shell/mainwindow/well_log_records.h"
#include "shell/records.h"
#include "shell/resultpages/current_results.h"
#include "shell/whatif/whatif_command_records.h"
#include "treatment/graphs/choose_graphs.h"
#include "treatment/product/select_product.h"

namespace {

using namespace TwoDGraphCommand;

// The size of the hit buffer: one entry per station of each panel, the most HitStations is allowed
// to return.
constexpr int kMostHits = kWellSummaryPanels * kWellSummaryStations;

// The one painter shared by the paint, copy, export, switch and repaint paths, so each draws the
// same picture.
void Paint(win::HDC dc, win::HWND hwnd) {
    (void)DrawWellLogSummaryGraph(dc, hwnd);
}

void PaintNow(win::HWND hwnd) {
    PaintGraphNow(hwnd, Paint);
}

// The picture-export description built from Paint, handed to GraphPictureExport when the
// export-image command arrives.
constexpr GraphPictureDescriptor kExport = TwoDFamilyExport<Paint>();

// After the product dialog, the profile is brought up to date only when a product is chosen.
// KeepWellLogProfileCurrent(true) still does nothing until well-log specs are entered, and it
// recalculates only when the profile is stale or the product changed.
void ChooseProduct(win::HWND hwnd) {
    (void)OpenSelectProduct(hwnd);
    win::SetFocus(hwnd);
    if (resultStatus.productChosen != 0) {
        win::InvalidateRect(hwnd, nullptr, win::FALSE);
        KeepWellLogProfileCurrent(true);
    }
    win::InvalidateRect(hwnd, nullptr, win::FALSE);
    win::UpdateWindow(hwnd);
    // The profile's progress window took the keyboard to the main window.
    win::SetActiveWindow(hwnd);
    win::SetFocus(hwnd);
}

// The chosen codes become the panels; the entries past them name none.
void ChooseGraphs(win::HWND hwnd) {
    // Only a positive count from the dialog replaces the panels' codes; zero or less leaves them
    // as they were.
    const int count = ShowChooseGraphsDialog(hwnd);
    win::SetFocus(hwnd);
    if (count > 0) {
        // The choice's own count, clamped to kMostChosenGraphs, decides how many panels take a
        // code. For example, with 3 chosen, panels 0 to 2 take codes 0 to 2 and every later panel
        // gets -1.
        const int chosen = std::clamp<int>(graphChoice.count, 0, kMostChosenGraphs);
        for (int k = 0; k < kWellLogSummaryGraphCount; ++k)
            wellLogSummaryGraphCodes[k] = k < chosen ? graphChoice.codes[k] : int16_t{-1};
    }
    win::InvalidateRect(hwnd, nullptr, win::FALSE);
    // Called whether or not the codes changed, so a stale profile is recalculated before the
    // repaint.
    KeepWellLogProfileCurrent(true);
    win::InvalidateRect(hwnd, nullptr, win::FALSE);
    win::SetFocus(hwnd);
}

// Routes a menu command. Ids that match no case and fit in 16 bits go to the 2D family's switch
// handler with this window's painter.
void Command(win::HWND hwnd, win::WPARAM id) {
    switch (id) {
        case kCopy:
            CopyTwoDFamilyGraph(hwnd, Paint);
            break;
        case kPrint:
            PrintWellLogSummaryGraph(hwnd);
            break;
        case kClose:
            CloseSlotGraphWindow(hwnd);
            break;
        case kChooseGraphs:
            ChooseGraphs(hwnd);
            break;
        case kChooseProduct:
            ChooseProduct(hwnd);
            break;
        case kChangeRange:
            // No range to change: the graph is painted afresh.
            PaintNow(hwnd);
            break;
        default:
            // The switches; this window sets their texts and leaves them enabled or not.
            if (id <= 0xFFFF) (void)SwitchTwoDFamilyItem(hwnd, static_cast<int>(id), Paint, false);
            break;
    }
}

// Every bar under the point, in every panel, answered in turn.
void Click(win::HWND hwnd, win::LPARAM lParam, bool copy) {
    const win::POINT at = GraphClickPoint(hwnd, lParam);
    static StationHit hits[kMostHits];
    const int count = HitStations(at.x, at.y, hits, kMostHits);
    // A right click copies each hit station's analysis into a box, and a left click answers with
    // the bar's value. There is one box per hit, so a point over bars of several panels gives
    // several boxes.
    for (int h = 0; h < count; ++h) {
        const int station = hits[h].station;
        const StationClickText t = copy ? CopyStationAnalysis(station) : StationValueText(hits[h]);
        // The limits are those of the profile on show (kind 0): the
        // 48-interval profile's station.
        if (copy)
            ShowClickBox(hwnd, t.caption.c_str(), t.message.c_str());
        else
            AnswerValueClick(hwnd, t.caption.c_str(), t.message.c_str(), station);
    }
}

// Before each paint the profile is recalculated if it is stale or the product changed, even when
// no well-log specs were entered (afterCommand is false).
void KeepCurrentForPaint(win::HWND) {
    KeepWellLogProfileCurrent(false);
}

// The hooks for the shared graph-message handler: keep-current before paint, the painter, the
// alternate command and the slot's close.
constexpr GraphWindowTraits kTraits{KeepCurrentForPaint, Paint, TwoDFamilyAltCommand,
                                    CloseSlotGraphWindow};

}  // namespace

void KeepWellLogProfileCurrent(bool afterCommand) {
    // Acts only while the 48-interval well-log profile is on show; any other kind is left alone.
    if (graphProfileKind != GraphProfileKind::kWellLog48) return;
    // After a command nothing is done until well-log specs are entered, and the product is not
    // recorded either.
    if (afterCommand && wellLogSpecsEntered == 0) return;
    const int32_t product = resultStatus.productSelected;
    // Recalculates when the profile is marked stale or the product differs from the one it was
    // last calculated with, then clears the stale mark.
    if (resultStatus.wellLogSummaryStale != 0 || wellLogProductAtCalc != product) {
        CalcWellLogProfile48(mainWindowState.mainWindow);
        resultStatus.wellLogSummaryStale = 0;
    }
    // Recorded even when nothing was recalculated, so the next call compares against the product
    // seen now.
    wellLogProductAtCalc = product;
}

void RefreshWellLogSummaryGraphWindow(win::HWND window) {
    // The axis is prepared before invalidating, so the synchronous repaint from UpdateWindow draws
    // with it.
    PrepareWellSummaryAxis();
    win::InvalidateRect(window, nullptr, win::FALSE);
    win::UpdateWindow(window);
}

void RefreshOpenWellLogSummaryGraph(bool compute) {
    const MainWindowState& m = mainWindowState;
    // Nothing is done unless the open graph window's class name matches the well-log summary's
    // string resource; a failed load also returns.
    if (m.graphWindowOpen == 0 || !win::IsWindow(m.graphWindow)) return;
    char shown[64] = {};
    char wellLog[64] = {};
    (void)win::GetClassName(m.graphWindow, shown, sizeof shown);
    if (win::LoadString(m.instance, StringId::kWellLogSummaryGraphClass, wellLog, sizeof wellLog) ==
            0 ||
        std::strcmp(shown, wellLog) != 0)
        return;
    const ResultStatus& r = resultStatus;
    // wellProfileDone is indexed from kWell12, so the 48-interval profile's flag sits at kWell48 -
    // kWell12 = 11 - 9 = 2.
    const uint16_t done = r.wellProfileDone[ResultTable::kWell48 - ResultTable::kWell12];
    // Recalculates only when asked, with a surface water entered, and when the table is not done
    // or was computed from other inputs than those in force.
    if (compute && r.surfaceEntered != 0 && (done == 0 || !ResultIsCurrent(ResultTable::kWell48))) {
        CalcWellLogProfile48(m.mainWindow);
        resultStatus.wellLogSummaryStale = 0;
        wellLogProductAtCalc = r.productSelected;
    }
    // Set even when no calculation ran, so that later paints go through KeepWellLogProfileCurrent
    // for this kind.
    graphProfileKind = GraphProfileKind::kWellLog48;
    RefreshWellLogSummaryGraphWindow(m.graphWindow);
}

win::LRESULT WellLogSummaryGraphWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                        win::LPARAM lParam) {
    switch (msg) {
        case win::WM_CREATE:
            // The product at creation counts as the one calculated with, so the first paint
            // recalculates only for a stale profile.
            wellLogProductAtCalc = resultStatus.productSelected;
            PrepareWellSummaryAxis();
            break;
        case win::WM_SETFOCUS:
            SetTreatedColourText(hwnd, false);
            break;
        case win::WM_COMMAND:
            // Export returns at once and skips the results refresh that follows other commands.
            if (wParam == kExportImage) return GraphPictureExport(hwnd, kExport);
            Command(hwnd, wParam);
            // As after a command of the main window or of a page.
            BringOpenResultsUpToDate(mainWindowState.mainWindow);
            break;
        case win::WM_LBUTTONDOWN:
        case win::WM_RBUTTONDOWN:
            // Returns 1 without reaching DefWindowProc.
            Click(hwnd, lParam, msg == win::WM_RBUTTONDOWN);
            return 1;
        default:
            // Every other message goes to the shared handler, whose result is returned as is; only
            // the cases that break reach DefWindowProc below.
            return AnswerGraphMessage(hwnd, msg, wParam, lParam, kTraits);
    }
    return win::DefWindowProc(hwnd, msg, wParam, lParam);
}
