// The summary windows' procedures: opening, painting, the recompute after a
// product change, the key moves, the drag, scrolling and the cascade.
#include "printing/summary/summary_windows.h"

#include <algorithm>
#include <cstdlib>

#include "common/result_status.h"
#include "engine/records.h"
#include "pages/frame/page_classes.h"
#include "platform/gdi/gdi.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "printing/page/report_page_records.h"
#include "printing/reports/csv/csv_export.h"
#include "printing/summary/one_page_report.h"
#include "printing/summary/summary_records.h"
#include "printing/summary/summary_window_parts.h"
#include "printing/summary/well_log_report.h"
#include "reporttext/clipboard/metafile_copies.h"
#include "shell/accumulators/selected_params_records.h"
#include "shell/mainwindow/well_log_records.h"
#include "shell/records.h"
#include "shell/resultpages/current_results.h"
#include "shell/startup/startup_records.h"
#include "shell/whatif/command_drivers.h"
#include "shell/whatif/scenario_views.h"

namespace summarywindow {

namespace {

// Slot 0 serves the one-page window and slot 1 the well-log window, as TraitsOf maps them.
// OpenSummaryWindow takes the class name and title from here, and the paint handler calls the
// drawing function.
const Traits kTraits[kSummaryWindowCount] = {
    {"DisOnePage", "SYSTEM CHEMISTRY AND SCALE POTENTIAL SUMMARY", DrawOnePageReport,
     CopyReportPageAsMetafile, ExportOnePageCsv},
    {"WellLogDisOnePage", "WELL LOG CHEMISTRY AND SCALE POTENTIAL SUMMARY", DrawWellLogReport,
     CopyWellLogPageAsMetafile, ExportWellLogPageCsv},
};

}  // namespace

const Traits& TraitsOf(int which) {
    // Any value other than kWellLog selects the one-page entry.
    return kTraits[which == SummaryWindow::kWellLog ? 1 : 0];
}

// Returns a reference, so callers store into and clear the shared slot directly; the mapping
// matches TraitsOf.
win::HWND& Handle(int which) {
    return which == SummaryWindow::kWellLog ? summaryPageState.wellLogPageWindow
                                            : summaryPageState.onePageWindow;
}

uint32_t& OpenFlag(int which) {
    return which == SummaryWindow::kWellLog ? summaryPageState.wellLogPageOpen
                                            : summaryPageState.onePageOpen;
}

// Does the work at most once per stale mark. Paint and focus both call it, so whichever comes
// first recomputes and the other returns at once.
void RecomputeIfStale(int which, win::HWND hwnd) {
    // Each window has its own profile and its own mark: the one-page window
    // the 12-station profile, the well-log window the after-flash profile.
    const bool wellLog = which == SummaryWindow::kWellLog;
    uint32_t& stale = wellLog ? resultStatus.wellProfileStale : resultStatus.onePageProfileStale;
    if (stale == 0) return;
    stale = 0;  // cleared first: the driver's progress window may bring a paint
    (wellLog ? Drivers().calcWellLogProfile11 : Drivers().calcWellLogProfile)(hwnd);
    // The profile the page now shows is the one its command and print read.
    (wellLog ? wellLogTableFlag : onePageDataFlag) = 1;
}

}  // namespace summarywindow

using namespace summarywindow;

namespace {

struct Metrics {
    int lineHeight;  // L: character height and external leading
    int charWidth;   // W: average character width
};

// The summary page's body font in the window's DC; the system font until the
// page has been painted once.
Metrics BodyFontMetrics(win::HWND hwnd) {
    // The body font is put back out of the DC before the DC is released, so the window's DC is
    // left as it was found.
    win::HDC dc = win::GetDC(hwnd);
    win::HGDIOBJ old = nullptr;
    if (screenReportFonts.bodyFont != nullptr)
        old = win::SelectObject(dc, screenReportFonts.bodyFont);
    win::TEXTMETRICA tm{};
    win::GetTextMetricsA(dc, &tm);
    if (old != nullptr) win::SelectObject(dc, old);
    win::ReleaseDC(hwnd, dc);
    return Metrics{static_cast<int>(tm.tmHeight + tm.tmExternalLeading),
                   static_cast<int>(tm.tmAveCharWidth)};
}

void MoveWindowTo(win::HWND hwnd, int x, int y) {
    // Only moves the window: SWP_NOSIZE keeps its size, HWND_TOP raises it and SWP_SHOWWINDOW
    // shows it.
    win::SetWindowPos(hwnd, win::HWND_TOP, x, y, 0, 0, win::SWP_NOSIZE | win::SWP_SHOWWINDOW);
}

// Moves the shared page position, which both summary windows use, by one character or one line of
// the body font. Home and End go to the home corner or 40 lines below it. Left and right wrap
// around the main window's edges; up and down wrap and still move.
void OnKey(win::HWND hwnd, int key) {
    const Metrics m = BodyFontMetrics(hwnd);
    win::RECT main{};
    win::GetWindowRect(mainWindowState.mainWindow, &main);
    win::RECT own{};
    win::GetWindowRect(hwnd, &own);
    const int frameHeight = own.bottom - own.top + 1;
    SummaryPlacement& p = summaryPlacement;
    switch (key) {
        case win::VK_HOME:
            p.pageX = p.homeX;
            p.pageY = p.homeY;
            break;
        case win::VK_END:
            p.pageX = p.homeX;
            p.pageY = p.homeY + 40 * m.lineHeight;
            break;
        case win::VK_LEFT:
            // Example: charWidth 8 and main.left 0 wrap once x would fall below -624. The position
            // jumps to the right edge, but the window is not moved until the next key.
            if (p.pageX - m.charWidth < main.left - 78 * m.charWidth) {
                p.pageX = main.right - m.charWidth;
                return;  // stays until the next key
            }
            p.pageX -= m.charWidth;
            break;
        case win::VK_RIGHT:
            if (p.pageX + m.charWidth > main.right - m.charWidth) {
                p.pageX = main.left - 78 * m.charWidth;
                return;
            }
            p.pageX += m.charWidth;
            break;
        case win::VK_UP:
            p.pageY -= m.lineHeight;
            // Up wraps once the window has risen more than nine tenths of its own height above the
            // main window. Example: top 100 and frame height 600 wrap below -440.
            if (p.pageY < main.top - static_cast<int>(0.9 * frameHeight))
                p.pageY = main.bottom - m.lineHeight;
            break;
        case win::VK_DOWN:
            p.pageY += m.lineHeight;
            // Down wraps to 40 lines above the main window's top.
            if (p.pageY > main.bottom - m.lineHeight) p.pageY = main.top - 40 * m.lineHeight;
            break;
        default:
            return;
    }
    MoveWindowTo(hwnd, p.pageX, p.pageY);
}

// ---- the drag: an inverted frame on the screen follows the mouse

void InvertFrame(const SummaryDrag& d) {
    // Inverts a 2-pixel border on the screen at the page position. The side strips stop 2 pixels
    // short of the top and bottom strips, so no pixel is inverted twice. Drawing the frame again
    // at the same place erases it, which is why callers erase before they change the position.
    win::HDC screen = win::GetDC(nullptr);
    const int x = summaryPlacement.pageX;
    const int y = summaryPlacement.pageY;
    const int w = d.frameWidth;
    const int h = d.frameHeight;
    const win::RECT edges[] = {{x, y, x + w, y + 2},
                               {x, y + h - 2, x + w, y + h},
                               {x, y + 2, x + 2, y + h - 2},
                               {x + w - 2, y + 2, x + w, y + h - 2}};
    for (const win::RECT& e : edges) win::InvertRect(screen, &e);
    win::ReleaseDC(nullptr, screen);
}

win::POINT MouseOf(win::LPARAM lParam) {
    return win::POINT{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
}

void OnButtonDown(int which, win::HWND hwnd, win::LPARAM lParam) {
    SummaryDrag& d = summaryDrags[which];
    win::GetWindowRect(hwnd, &d.rect);
    d.frameWidth = d.rect.right - d.rect.left + 1;
    d.frameHeight = d.rect.bottom - d.rect.top + 1;
    d.frameDrawn = 0;
    d.dragging = 1;
    // The mouse is read in client coordinates. Only differences are used, and the window does not
    // move until the button is released, so those differences are the same as on the screen.
    d.mouse = MouseOf(lParam);
    // The drag moves this window from where it stands, whichever summary
    // window was moved last.
    summaryPlacement.pageX = d.rect.left;
    summaryPlacement.pageY = d.rect.top;
    // Capture keeps the moves and the release coming to this window when the mouse leaves it.
    win::SetCapture(hwnd);
}

void FollowMouse(SummaryDrag& d, win::LPARAM lParam) {
    const win::POINT at = MouseOf(lParam);
    // The page position moves by the mouse's step since the last message; it is not set from the
    // mouse's absolute place.
    summaryPlacement.pageX += at.x - d.mouse.x;
    summaryPlacement.pageY += at.y - d.mouse.y;
    d.mouse = at;
}

void OnMouseMove(int which, win::WPARAM wParam, win::LPARAM lParam) {
    SummaryDrag& d = summaryDrags[which];
    // A move without the left button down, or with no drag started, is ignored.
    if (d.dragging == 0 || (wParam & win::MK_LBUTTON) == 0) return;
    // The old frame is erased at the old position before FollowMouse changes it; reversing this
    // order would leave inverted trails on the screen.
    if (d.frameDrawn != 0) InvertFrame(d);
    FollowMouse(d, lParam);
    InvertFrame(d);
    d.frameDrawn = 1;
}

void OnButtonUp(int which, win::HWND hwnd, win::LPARAM lParam) {
    SummaryDrag& d = summaryDrags[which];
    if (d.dragging == 0) return;
    if (d.frameDrawn != 0) InvertFrame(d);
    d.frameDrawn = 0;
    d.dragging = 0;
    FollowMouse(d, lParam);
    // The last step of the mouse is applied before the window moves; SWP_NOZORDER leaves its
    // stacking unchanged.
    win::SetWindowPos(hwnd, nullptr, summaryPlacement.pageX, summaryPlacement.pageY, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER);
    win::ReleaseCapture();
    win::InvalidateRect(mainWindowState.mainWindow, nullptr, win::TRUE);
    win::InvalidateRect(hwnd, nullptr, win::TRUE);
}

// ---- scrolling of the well-log window (it has no range: the page is drawn
// whole, and the position the platform reports never changes)

void OnScroll(win::HWND hwnd, int code) {
    win::HDC dc = win::GetDC(hwnd);
    win::HGDIOBJ old = nullptr;
    if (screenFonts.pageFont != nullptr) old = win::SelectObject(dc, screenFonts.pageFont);
    win::TEXTMETRICA tm{};
    win::GetTextMetricsA(dc, &tm);
    if (old != nullptr) win::SelectObject(dc, old);
    win::ReleaseDC(hwnd, dc);
    // The line pitch is the page font's height plus a twelfth of it plus both leadings. Example:
    // height 24, internal leading 4, external 0 gives 24 + 2 + 4 = 30 pixels.
    const int pitch = tm.tmHeight + tm.tmHeight / 12 + tm.tmInternalLeading + tm.tmExternalLeading;
    win::SCROLLINFO info{};
    info.fMask = win::SIF_ALL;
    win::GetScrollInfo(hwnd, win::SB_VERT, &info);
    const int before = info.nPos;
    int position = before;
    switch (code) {
        case win::SB_LINEUP:
            position -= 1;
            break;
        case win::SB_LINEDOWN:
            position += 1;
            break;
        case win::SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case win::SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case win::SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case win::SB_TOP:
            position = info.nMin;
            break;
        case win::SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    win::SetScrollPos(hwnd, win::SB_VERT, position, win::TRUE);
    // The position is read back rather than taken from `position`, so the window scrolls only by
    // what the platform accepted. Each step moves the content by pitch pixels, upward as the
    // position grows.
    const int after = win::GetScrollPos(hwnd, win::SB_VERT);
    if (after == before) return;
    win::ScrollWindow(hwnd, 0, pitch * (before - after), nullptr, nullptr);
    win::UpdateWindow(hwnd);
}

win::LRESULT SummaryProc(int which, win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                         win::LPARAM lParam) {
    switch (msg) {
        case win::WM_CREATE:
            // Each new window starts its page position at the home corner.
            summaryPlacement.pageX = summaryPlacement.homeX;
            summaryPlacement.pageY = summaryPlacement.homeY;
            // The slot is filled here, before CreateWindowEx returns, so a paint during creation
            // already finds the handle.
            Handle(which) = hwnd;  // the renderer reads it at the first paint
            // The page is drawn whole: no scroll range, so scrolling never moves it.
            win::SetScrollRange(hwnd, win::SB_VERT, 0, 0, win::FALSE);
            return 0;
        case win::WM_PAINT: {
            // The recompute runs before BeginPaint because the driver may bring up a progress
            // window of its own.
            RecomputeIfStale(which, hwnd);
            win::PAINTSTRUCT ps{};
            win::HDC dc = win::BeginPaint(hwnd, &ps);
            summaryPageState.pageDrawMode = PageDrawMode::kLandscape;
            // The window's rectangle is kept current in the drag record at every paint.
            win::GetWindowRect(hwnd, &summaryDrags[which].rect);
            TraitsOf(which).render(dc, 0);
            win::EndPaint(hwnd, &ps);
            return 0;
        }
        case win::WM_SETFOCUS:
            RecomputeIfStale(which, hwnd);
            // Only the one-page window sets the colour-coding item when it gains focus.
            if (which == SummaryWindow::kOnePage) SetColourCodingItem(hwnd);
            return 0;
        case win::WM_MOVE:
            // The main window is repainted too, so that whatever the moved window uncovered on it
            // is drawn again.
            win::InvalidateRect(mainWindowState.mainWindow, nullptr, win::TRUE);
            win::InvalidateRect(hwnd, nullptr, win::TRUE);
            return 0;
        case win::WM_SIZE:
            win::InvalidateRect(hwnd, nullptr, win::TRUE);
            win::UpdateWindow(hwnd);
            return 0;
        case win::WM_KEYDOWN:
            OnKey(hwnd, static_cast<int>(wParam));
            win::InvalidateRect(mainWindowState.mainWindow, nullptr, win::TRUE);
            return 0;
        case win::WM_SYSKEYDOWN:
            // Only Alt+Home cascades the result windows; every other system key goes to
            // DefWindowProc, so the platform's own Alt handling is kept.
            if (static_cast<int>(wParam) != win::VK_HOME) break;
            CascadeResultWindows();
            return 0;
        case win::WM_LBUTTONDOWN:
            OnButtonDown(which, hwnd, lParam);
            return 0;
        case win::WM_MOUSEMOVE:
            OnMouseMove(which, wParam, lParam);
            return 0;
        case win::WM_LBUTTONUP:
            OnButtonUp(which, hwnd, lParam);
            return 0;
        case win::WM_VSCROLL:
            // The one-page window leaves scrolling to DefWindowProc.
            if (which != SummaryWindow::kWellLog) break;
            OnScroll(hwnd, win::LOWORD(wParam));
            return 0;
        case win::WM_MOUSEWHEEL:
            if (which != SummaryWindow::kWellLog) break;
            {
                const int delta = win::GET_WHEEL_DELTA_WPARAM(wParam);
                // A zero delta counts as -1, which sends one line down. Positive counts send that
                // many line-ups and negative counts that many line-downs, each through the scroll
                // handler above.
                const int lines = delta == 0 ? -1 : win::WheelScrollLines(delta);
                for (int i = 0; i < (lines < 0 ? -lines : lines); ++i)
                    win::SendMessage(hwnd, win::WM_VSCROLL,
                                     lines > 0 ? win::SB_LINEUP : win::SB_LINEDOWN, 0);
            }
            return 0;
        case win::WM_COMMAND:
            // A command that RunCommand does not handle falls through to DefWindowProc.
            if (RunCommand(which, hwnd, win::LOWORD(wParam))) {
                // As after a command of the main window or of a page: the open
                // windows show results of the inputs now in force.
                BringOpenResultsUpToDate(mainWindowState.mainWindow);
                return 0;
            }
            break;
        case win::WM_DESTROY:
            // However the window goes, its slot no longer names it.
            if (Handle(which) == hwnd) {
                Handle(which) = nullptr;
                OpenFlag(which) = 0;
            }
            return 0;
        default:
            break;
    }
    return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

// Ties the shared procedure to the one-page window; the well-log procedure below does the same for
// its window.
win::LRESULT DisOnePageWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                               win::LPARAM lParam) {
    return SummaryProc(SummaryWindow::kOnePage, hwnd, msg, wParam, lParam);
}

win::LRESULT WellLogDisOnePageWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                      win::LPARAM lParam) {
    return SummaryProc(SummaryWindow::kWellLog, hwnd, msg, wParam, lParam);
}

// d is half the space between the desktop's height and the client's. A wide client takes its
// height plus d, and 1.2941177 is about the reciprocal of 0.77272725, so the width follows the
// same ratio. Example: desktop 1080 and client 1000 by 700 give d 190, height 890 and width 1151.
// A tall client keeps its width and gets d plus 0.7727 of that width as its height.
SummarySize SummaryWindowSize(int desktopHeight, int clientWidth, int clientHeight) {
    const int d = (desktopHeight - clientHeight) / 2;
    if (clientHeight <= 0.77272725 * clientWidth) {
        const int height = clientHeight + d;
        return SummarySize{static_cast<int>(height * 1.2941177), height};
    }
    return SummarySize{clientWidth, d + static_cast<int>(0.77272725 * clientWidth)};
}

SummaryFrame PlaceSummaryInArea(SummaryFrame f, const win::RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // An empty or inverted area leaves the frame unchanged.
    if (width <= 0 || height <= 0) return f;
    // A sheet wider or taller than the area shrinks, its proportions kept.
    double scale = 1.0;
    // The smaller of the two fractions wins, so both sides fit. Example: 1151 by 890 in a 1000 by
    // 800 area scales by about 0.869 to about 1000 by 773.
    if (f.width > width) scale = std::min(scale, double(width) / f.width);
    if (f.height > height) scale = std::min(scale, double(height) / f.height);
    if (scale < 1.0) {
        f.width = static_cast<int>(f.width * scale);
        f.height = static_cast<int>(f.height * scale);
    }
    // Then it moves as far as it must to lie in the area.
    f.x = std::max(static_cast<int>(area.left), std::min(f.x, static_cast<int>(area.right) - f.width));
    f.y = std::max(static_cast<int>(area.top), std::min(f.y, static_cast<int>(area.bottom) - f.height));
    return f;
}

void OpenSummaryWindow(win::HWND mainWindow, int which) {
    const Traits& t = TraitsOf(which);
    // The main window's text metrics in the printed report's label font.
    win::HDC dc = win::GetDC(mainWindow);
    win::HGDIOBJ old = nullptr;
    if (reportFonts.bodyFont != nullptr) old = win::SelectObject(dc, reportFonts.bodyFont);
    win::TEXTMETRICA tm{};
    win::GetTextMetricsA(dc, &tm);
    if (old != nullptr) win::SelectObject(dc, old);
    win::ReleaseDC(mainWindow, dc);
    win::RECT desktop{};
    win::GetWindowRect(win::GetDesktopWindow(), &desktop);
    win::RECT client{};
    win::GetClientRect(mainWindow, &client);
    // abs keeps the size positive whichever way the desktop rectangle is ordered.
    const int desktopWidth = std::abs(desktop.right - desktop.left);
    const int desktopHeight = std::abs(desktop.bottom - desktop.top);
    const SummarySize size =
        SummaryWindowSize(desktopHeight, client.right - client.left, client.bottom - client.top);
    // The home corner keeps the sheet whole in the desktop's work area (the
    // task bar's strip stays clear) and below the main window's menu bar, so
    // that the menus stay in reach: four characters in would put the right
    // edge of a sheet as wide as the desktop out of sight, half a line down
    // would cover the menu bar, and the report font left larger by a print
    // would push its foot below the screen. Opening, Home and End all start
    // from it.
    win::MONITORINFO monitor{};
    win::GetMonitorInfo(win::MonitorFromWindow(mainWindow, win::MONITOR_DEFAULTTOPRIMARY),
                        &monitor);
    win::RECT area{0, 0, desktopWidth, desktopHeight};
    // The work area is used only when it is non-empty; otherwise the whole desktop is the area.
    if (monitor.rcWork.right > monitor.rcWork.left && monitor.rcWork.bottom > monitor.rcWork.top) {
        area.left = std::max(area.left, monitor.rcWork.left);
        area.top = std::max(area.top, monitor.rcWork.top);
        area.right = std::min(area.right, monitor.rcWork.right);
        area.bottom = std::min(area.bottom, monitor.rcWork.bottom);
    }
    win::POINT clientTop{0, 0};
    win::ClientToScreen(mainWindow, &clientTop);
    // The area's top is lowered to the main window's client top, so the sheet starts below the
    // menu bar, unless that point lies below the area.
    if (clientTop.y < area.bottom) area.top = std::max(area.top, clientTop.y);
    const SummaryFrame home = PlaceSummaryInArea(
        SummaryFrame{4 * tm.tmAveCharWidth, (tm.tmHeight + tm.tmExternalLeading) / 2, size.width,
                     size.height},
        area);
    summaryPlacement.homeX = home.x;
    summaryPlacement.homeY = home.y;
    // A window that is not open starts at the home corner; one that is open keeps its current page
    // position for the new window.
    if (OpenFlag(which) == 0) {
        summaryPlacement.pageX = summaryPlacement.homeX;
        summaryPlacement.pageY = summaryPlacement.homeY;
    }
    // The slot and flag are cleared before DestroyWindow, so the old window's WM_DESTROY finds the
    // slot no longer naming it and leaves the new state alone.
    if (OpenFlag(which) != 0 || Handle(which) != nullptr) {
        const win::HWND w = Handle(which);
        OpenFlag(which) = 0;
        Handle(which) = nullptr;
        if (w != nullptr) win::DestroyWindow(w);
    }

    const win::HWND hwnd = win::CreateWindowEx(
        0, t.className, t.title, win::WS_POPUP | win::WS_CAPTION | win::WS_VISIBLE,
        summaryPlacement.pageX, summaryPlacement.pageY, home.width, home.height, mainWindow,
        nullptr, mainWindowState.instance, nullptr);
    Handle(which) = hwnd;
    // The open flag is set only when creation succeeded; on failure the slot is left null and
    // nothing is shown.
    OpenFlag(which) = hwnd != nullptr ? 1 : 0;
    if (hwnd == nullptr) return;
    win::ShowWindow(hwnd, win::SW_SHOW);
    win::UpdateWindow(hwnd);
}

// Lines up the result page windows diagonally from the main window's default font metrics. Windows
// that are not open are skipped without leaving a gap in the steps. Example: width 8, height 16
// and internal leading 3 place the first window at (40, 95) and step by 40 and 38.
void CascadeResultWindows() {
    const win::HWND main = mainWindowState.mainWindow;
    win::HDC dc = win::GetDC(main);
    win::TEXTMETRICA tm{};
    win::GetTextMetricsA(dc, &tm);
    win::ReleaseDC(main, dc);
    const int stepX = 5 * tm.tmAveCharWidth;
    const int stepY = 2 * (tm.tmHeight + tm.tmInternalLeading);
    int x = stepX;
    int y = 5 * (tm.tmHeight + tm.tmInternalLeading);
    const PageClass order[] = {PageClass::kMuWater,     PageClass::kMuValues,
                               PageClass::kCycledWater, PageClass::kCycledValues,
                               PageClass::kTempWater,   PageClass::kTempValues,
                               PageClass::kPhWater,     PageClass::kPhValues};
    for (PageClass page : order) {
        const win::HWND w = PageWindowSlot(page);
        if (w == nullptr) continue;
        win::SetWindowPos(w, nullptr, x, y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
        win::InvalidateRect(w, nullptr, win::TRUE);
        x += stepX;
        y += stepY;
    }
}

void InstallSummaryWindows() {
    ScenarioViews views{};
    // Only the open hook is set; every other view in the structure keeps its zero value.
    views.openOnePageWindow = OpenSummaryWindow;
    InstallScenarioViews(views);
}
