// The graph-window slot, its openers and the Change Range snapshots.
#include "graphs/window/graph_slot.h"

#include <algorithm>
#include <cctype>

#include "engine/records.h"
#include "graphs/graph_output_records.h"
#include "graphs/records.h"
#include "graphs/state/graph_snapshot_records.h"
#include "graphs/threed/draw_3d_graph.h"
#include "graphs/twod/bar_graph.h"
#include "graphs/welllog/well_log_window.h"
#include "graphs/window/graph_window_steps.h"
#include "graphs/window/threed_window.h"
#include "graphs/window/two_d_window.h"
#include "platform/gdi/gdi.h"
#include "platform/system/system.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "shell/mainwindow/display_settings_records.h"
#include "shell/records.h"

namespace {

constexpr char kThreeDClass[] = "wcGraphWindow";
// The caption of every graph window, which also names its printed pictures.
constexpr char kGraphTitle[] = "Tarvex Graph";
constexpr int kClassNameChars = 41;  // 40 characters and the terminator

// Holds only when the window's class name equals className in full, letters compared without case.
// "WCGRAPHWINDOW" matches kThreeDClass, but "wcGraph" does not. A GetClassName result of 0 or less
// counts as another class, so PlaceGraphWindow closes that window.
bool HoldsClass(win::HWND window, const char* className) {
    char name[kClassNameChars] = {};
    if (win::GetClassName(window, name, sizeof name) <= 0) return false;
    // Class names compare without regard to case.
    int i = 0;
    for (; name[i] != '\0' && className[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(className[i])))
            return false;
    // The loop stops when either string ends, so the names match only if both end at the same
    // place; a name that is a prefix of the other fails here.
    return name[i] == className[i];
}

// The beforeCreate step of 2D-family windows: each axis title is emptied by its first character,
// so a new window starts without the titles of an earlier graph.
void EmptyAxisTitles() {
    for (auto& title : graphAxisData.axisTitles) title[0] = '\0';
}

// Opens the window of a string-table class with the PROPERTIES texts of menu 14.
int OpenTwoDFamilyWindow(int classString, void (*reuse)(win::HWND)) {
    MainWindowState& m = mainWindowState;
    char className[kClassNameChars] = {};
    // A class string that cannot be loaded (LoadString gives 0) opens no window, and the function
    // returns 0.
    if (win::LoadString(m.instance, static_cast<win::UINT>(classString), className,
                        sizeof className) == 0)
        return 0;
    const win::HWND window = PlaceGraphWindow(
        GraphSlotRequest{className, m.mainWindow, m.instance, EmptyAxisTitles, reuse});
    if (window == nullptr) return 0;
    // Runs for a new window and for a reused one alike, so the PROPERTIES texts always follow the
    // current flags.
    SetTwoDFamilyMenuTexts(window);
    return 1;
}

// Paints into the window and copies its client area onto a new white bitmap,
// which becomes the snapshot.
void TakeSnapshot(win::HWND window, void (*paint)(win::HDC, win::HWND)) {
    // Any earlier snapshot's bitmap is deleted first, so at most one is held at a time.
    DeleteGraphSnapshot();
    win::RECT client{};
    win::GetClientRect(window, &client);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    win::HDC dc = win::GetDC(window);
    // The graph is painted through one DC, which is released. The client area is then read through
    // a fresh DC, so the copy takes what that paint left on the window.
    paint(dc, window);
    win::ReleaseDC(window, dc);
    dc = win::GetDC(window);
    win::HDC memory = win::CreateCompatibleDC(dc);
    // A client area without width or height makes no bitmap. The snapshot then stays as
    // DeleteGraphSnapshot left it, with no bitmap and a size of 0 by 0.
    graphSnapshot.bitmap = w > 0 && h > 0 ? win::CreateCompatibleBitmap(dc, w, h) : nullptr;
    if (graphSnapshot.bitmap != nullptr) {
        graphSnapshot.width = w;
        graphSnapshot.height = h;
        graphSnapshot.previousBitmap =
            static_cast<win::HBITMAP>(win::SelectObject(memory, graphSnapshot.bitmap));
        // The bitmap is whitened, then the window's pixels are copied over it one to one at the
        // same size.
        win::PatBlt(memory, 0, 0, w, h, win::WHITENESS);
        win::StretchBlt(memory, 0, 0, w, h, dc, 0, 0, w, h, win::SRCCOPY);
        // The bitmap leaves the copying context, which goes now.
        win::SelectObject(memory, graphSnapshot.previousBitmap);
    }
    win::DeleteDC(memory);
    win::ReleaseDC(window, dc);
}

void PaintThreeD(win::HDC dc, win::HWND window) {
    (void)Draw3DGraph(dc, window);
}

}  // namespace

win::RECT GraphWindowPlace(win::HWND sized) {
    win::MONITORINFO mi{};
    win::GetMonitorInfo(win::MonitorFromWindow(sized, win::MONITOR_DEFAULTTOPRIMARY), &mi);
    const win::RECT work = mi.rcWork;
    win::RECT r{};
    // The client rectangle is moved to screen coordinates and clipped to the work area. With a
    // client area of 800 by 600 at (100, 900) and a work area of 1920 by 1040, the result is (100,
    // 900, 900, 1040).
    if (sized != nullptr && win::GetClientRect(sized, &r) && r.right > 0 && r.bottom > 0) {
        win::POINT origin{0, 0};
        win::ClientToScreen(sized, &origin);
        // A window manager's frame may have pushed the sizing window down or
        // out: the graph keeps to the work area all the same.
        win::RECT place{std::max(origin.x, work.left), std::max(origin.y, work.top),
                        std::min(origin.x + r.right, work.right),
                        std::min(origin.y + r.bottom, work.bottom)};
        // A client area lying wholly outside the work area clips to an empty rectangle, so the
        // work area is used instead.
        if (place.right > place.left && place.bottom > place.top) return place;
    }
    // No window to go by (or one without a client area): the work area.
    return work;
}

win::HWND PlaceGraphWindow(const GraphSlotRequest& request) {
    MainWindowState& m = mainWindowState;
    // Dead windows are dropped first, then a window of another class. Only after that is a window
    // made or the held one reused, so reuse only ever gets a live window of the asked class.
    if (m.graphWindowOpen != 0 && !win::IsWindow(m.graphWindow)) {
        // A window that went without telling the slot leaves it free.
        m.graphWindowOpen = 0;
        m.graphWindow = nullptr;
    }
    if (m.graphWindowOpen != 0 && !HoldsClass(m.graphWindow, request.className)) {
        // Another graph is asked for: the window there makes room for it.
        win::DestroyWindow(m.graphWindow);
        m.graphWindowOpen = 0;
        m.graphWindow = nullptr;
    }
    if (m.graphWindowOpen == 0) {
        // Runs before CreateWindowEx, so the new window's creation messages already see its
        // effect.
        if (request.beforeCreate != nullptr) request.beforeCreate();
        const win::HWND sized = request.sizeOf != nullptr ? request.sizeOf : request.owner;
        const win::RECT r = GraphWindowPlace(sized);
        m.graphWindow = win::CreateWindowEx(0, request.className, kGraphTitle,
                                            win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, r.left,
                                            r.top, r.right - r.left, r.bottom - r.top,
                                            request.owner, nullptr, request.instance, nullptr);
    } else if (request.reuse != nullptr) {
        request.reuse(m.graphWindow);
    }
    const win::HWND window = m.graphWindow;
    // The slot is marked open only for a live window. A failed CreateWindowEx leaves graphWindow
    // null, which the next check turns into a free slot and a null return.
    if (window != nullptr && win::IsWindow(window)) {
        m.graphWindowOpen = 1;
        win::ShowWindow(window, win::SW_SHOW);
        win::SetFocus(window);
    }
    // A window may close itself as it opens (the 3D graph's dosage refusal).
    if (window == nullptr || !win::IsWindow(window)) {
        m.graphWindowOpen = 0;
        m.graphWindow = nullptr;
        return nullptr;
    }
    return window;
}

int CreateGraphWindow() {
    MainWindowState& m = mainWindowState;
    win::HINSTANCE instance = m.instance;
    // The instance is read from the main window when there is one. It falls back to the stored
    // instance when there is no main window or that lookup gives null.
    if (m.mainWindow != nullptr)
        instance = reinterpret_cast<win::HINSTANCE>(
            win::GetWindowLongPtr(m.mainWindow, win::GWL_HINSTANCE));
    if (instance == nullptr) instance = m.instance;
    return PlaceGraphWindow(
               GraphSlotRequest{kThreeDClass, m.mainWindow, instance, nullptr, nullptr}) != nullptr
               ? 1
               : 0;
}

// Returns 1 even when no window could be made. The repaint does not erase the background.
int ShowGraphWindow() {
    (void)CreateGraphWindow();
    const win::HWND window = mainWindowState.graphWindow;
    if (window != nullptr) {
        win::InvalidateRect(window, nullptr, win::FALSE);
        win::UpdateWindow(window);
    }
    return 1;
}

int OpenTwoDGraphWindow() {
    return OpenTwoDFamilyWindow(StringId::kTwoDGraphClass, RefreshTwoDGraphWindow);
}

int ShowTwoDGraph() {
    return OpenTwoDGraphWindow();
}

int OpenWellLogSummaryGraphWindow() {
    return OpenTwoDFamilyWindow(StringId::kWellLogSummaryGraphClass,
                                RefreshWellLogSummaryGraphWindow);
}

// Each text offers the switch and, after the tab, names the state now in force. For example,
// exportColor 1 offers gray scale "(Currently Color)". The extra true argument goes with items
// whose colour is unavailable.
void SetTwoDFamilyMenuTexts(win::HWND hwnd) {
    GraphOutputFlags& f = graphOutputFlags;
    SetGraphMenuItem(hwnd, 1009,
                     f.exportColor == 1 ? " EXPORT GRAY SCALE IMAGES\t(Currently Color)"
                                        : " EXPORT COLOR IMAGES\t(Currently Gray Scale)");
    if (f.printColorAvailable != 1) {
        SetGraphMenuItem(hwnd, 1010, " PRINT GRAY SCALE\t(Currently Gray Scale)", true);
        f.printColor = 0;
    } else {
        SetGraphMenuItem(hwnd, 1010,
                         f.printColor == 1 ? " PRINT GRAY SCALE\t(Currently Color)"
                                           : " PRINT COLOR\t(Currently Gray Scale)");
    }
    if (f.displayColorAvailable != 1) {
        SetGraphMenuItem(hwnd, 1011, " DISPLAY GRAY SCALE\t(Currently Gray Scale)", true);
        // Clearing hatchPatterns here, before item 1012 is set, makes that item read as solid
        // patterns on a display without colour.
        f.hatchPatterns = 0;
    } else {
        SetGraphMenuItem(hwnd, 1011,
                         f.displayColor == 1 ? " DISPLAY GRAY SCALE\t(Currently Color)"
                                             : " DISPLAY COLOR\t(Currently Gray Scale)");
    }
    SetGraphMenuItem(hwnd, 1012,
                     f.hatchPatterns != 0 ? " USE SOLID PATTERNS\t(Currently &Hatch Patterns)"
                                          : " USE &HATCH PATTERNS\t(Currently Solid Patterns)");
    SetGraphMenuItem(hwnd, 998,
                     displaySettings.mineralTitles != 0
                         ? "&MINERAL NAME TITLES\t(Currently Formula (e.g. CaCO3))"
                         : "&CHEMICAL FORMULA TITLES\t(Currently Mineral (e.g. Calcite))");
}

void RecalculateOpenGraph() {
    // The working analysis is copied before the three graph updates and put back after. Whatever
    // they do to currentAnalysis, the caller finds it unchanged.
    const WaterAnalysis working = currentAnalysis;
    RecalculateOpenTwoDGraph(true);
    RecalculateOpenThreeDGraph();
    RefreshOpenWellLogSummaryGraph(true);
    currentAnalysis = working;
}

void RefreshOpenGraph() {
    // Kept and restored for the same reason as in RecalculateOpenGraph, around the updates that
    // only lay out and paint.
    const WaterAnalysis working = currentAnalysis;
    RepaintOpenTwoDGraph();
    RefreshOpenThreeDGraph();
    RefreshOpenWellLogSummaryGraph(false);
    currentAnalysis = working;
}

void ReleaseGraphSlot(win::HWND window) {
    MainWindowState& m = mainWindowState;
    // A WM_DESTROY from a window that is no longer in the slot leaves the slot and its newer
    // window alone.
    if (window == nullptr || m.graphWindow != window) return;
    m.graphWindowOpen = 0;
    m.graphWindow = nullptr;
}

int RenderGraphToBitmap(win::HWND window) {
    // The 3D paint sees a bitmap target only inside TakeSnapshot, and the target is set back to
    // the screen after. Always returns 0.
    snapshotIs3D = 1;
    graphOutputFlags.renderTarget = RenderTarget::kBitmap;
    TakeSnapshot(window, PaintThreeD);
    graphOutputFlags.renderTarget = RenderTarget::kScreen;
    return 0;
}

void RenderTwoDGraphBitmap(win::HWND window) {
    GraphOutputFlags& f = graphOutputFlags;
    snapshotIs3D = 0;
    // The 2D graph is painted as an export (exportingGraph 1, printingGraph 0). Both flags are
    // cleared and the screen target restored once the copy is taken.
    f.renderTarget = RenderTarget::kBitmap;
    f.printingGraph = 0;
    f.exportingGraph = 1;
    TakeSnapshot(window, DrawShownTwoDGraph);
    f.printingGraph = 0;
    f.exportingGraph = 0;
    f.renderTarget = RenderTarget::kScreen;
}

void DeleteGraphSnapshot() {
    if (graphSnapshot.bitmap != nullptr) win::DeleteObject(graphSnapshot.bitmap);
    // Every field goes back to its default, so the size and previousBitmap are cleared along with
    // the bitmap.
    graphSnapshot = GraphSnapshot{};
}
