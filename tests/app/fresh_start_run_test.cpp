// A page or graph shown after any sequence of commands is the one a fresh start
// shows given the same waters and settings: after each dialog's OK (those that
// change something and those that change nothing) every open page is painted
// as a run that made the settings first and then entered the waters paints
// it, and every graph opened again after other drivers ran is the picture it
// was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/workfile/work_file_change_watch.h"
#include "tests/app/program_run_fixture.h"
#include "tests/app/snap_picture.h"

namespace {

namespace fs = std::filesystem;

// Three waters: a hard surface water (RICH-1), the same as injection water
// and with 2,500 mg/L calcium as formation water; each stored with OK.
std::string ThreeWaters() {
    const char* const fields[][2] = {
        {"399", "Rich water test"},
        {"407", "7.4"},
        {"400", "2000"},
        {"401", "500"},
        {"402", "20"},
        {"403", "150"},
        {"404", "25000"},
        {"405", "500"},
        {"406", "5"},
        {"410", "15"},
        {"470", "2"},
        {"471", "3"},
        {"473", "1.5"},
        {"412", "0.5"},
        {"411", "10"},
        {"413", "20"},
        {"414", "45000"},
        {"415", "300"},
        {"472", "150"},
        {"425", "2"},
        {"426", "5"},
        {"544", "10"},
        {"419", "400"},
        {"420", "10"},
        {"421", "20"},
        {"422", "30"},
        {"423", "2"},
        {"424", "1"},
        {"497", "5"},
        {"427", "150"},
        {"429", "50"},
        {"428", "1.05"},
        {"822", "0.5"},
        {"821", "0.02"},
        {"408", "60"},
        {"643", "5"},
        {"460", "1000"},
        {"479", "500"},
        {"480", "1.5"},
        {"466", "100"},
        {"467", "20"},
        {"468", "10"},
        {"469", "5"},
    };
    std::string s = "dialog 80 set 394 RICH-1\n";
    for (const auto& f : fields) s += std::string("dialog 80 set ") + f[0] + " " + f[1] + "\n";
    return s +
           "dialog 80 press 1278\ndialog 80 press 1\nmenu 1030\n"
           "dialog 80 press 1279\ndialog 80 set 394 INJ\ndialog 80 press 1\nmenu 1031\n"
           "dialog 80 press 1279\ndialog 80 set 394 FORM\ndialog 80 set 400 2500\n"
           "dialog 80 press 1\nmenu 1032\n";
}

constexpr const char* kLeave =
    "answer no Data has been modified\nanswer no Did you wish to leave data\n";

// The workspace saved as `name`: nothing is left to save.
std::string Saved(const std::string& name) {
    return "file \\" + name + "\nmenu 1022\n";
}

// New, saving the workspace as `name` when it offers to.
std::string OfferedSave(const std::string& name) {
    return "file \\" + name + "\nanswer yes Data has been modified\nmenu 1019\n";
}

// The first line in which two texts differ, both shown.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = TextLines(a), y = TextLines(b);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string p = i < x.size() ? x[i] : "<none>";
        const std::string q = i < y.size() ? y[i] : "<none>";
        if (p != q) return "line " + std::to_string(i) + ":\n  shown: " + p + "\n  fresh: " + q;
    }
    return "";
}

// The pixels in which two pictures differ; -1 when either is no picture or
// their sizes differ.
long Differing(const std::string& a, const std::string& b) {
    const SnapPicture p(a), q(b);
    if (p.width == 0 || q.width == 0 || p.width != q.width || p.height != q.height) return -1;
    long n = 0;
    for (size_t i = 0; i + 3 <= p.rgb.size(); i += 3) n += p.rgb.compare(i, 3, q.rgb, i, 3) != 0;
    return n;
}

// The pixels two pictures of the same records may differ in, the runs' clock
// held still: the few of the ink a repaint lays over a glyph's edge that
// bleeds past its cell. Another figure differs in far more.
constexpr long kInkPixels = 8;

class FreshStartRun : public ProgramRunFixture {
  protected:
    // Every run's clock stands still, so that two runs' pages are alike to
    // the pixel and to the letter.
    void Fresh() {
        ProgramRunFixture::Fresh();
        HoldClock();
    }
    // Runs `script` in the emptied folder (with the sample product PHOS-BA in
    // its INHIB folder) and reads the named files back.
    std::vector<std::string> RunAndRead(const std::string& script,
                                        const std::vector<std::string>& names) {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        Fresh();
        fs::create_directories(folder / "INHIB");
        fs::copy_file(fs::path(TARVEX_BINARY_DIR) / "products" / "PHOSBA.PRD",
                      folder / "INHIB" / "PHOSBA.PRD");
        EXPECT_EQ(Run(script + kLeave), 0) << Log();
        std::vector<std::string> files;
        for (const std::string& name : names) files.push_back(Read(name));
        return files;
    }
};

// The three waters, then the mix, Vary T and Vary pH pages open, then each
// dialog's OK in turn, each either changing a setting or changing nothing:
// after each, every open page's text and picture are those of a fresh start
// given the settings so far first, then the same waters, pages and other
// commands.
// The pH control of the what-if dialog and of the mixing zone both move
// the mix page (its acid dose, its pH); the correction of the pH for
// temperature moves the source water's own page; the 3D graph's range
// moves the Vary T and Vary pH pages' points.
TEST_F(FreshStartRun, EveryOpenPageAfterADialogOkIsTheFreshStartsPage) {
    struct Step {
        const char* what;
        std::string lines;
        bool setting;            // made first in the fresh start (a water's OK is not a setting)
        std::string fresh = "";  // how the fresh start makes the setting, when not so
    };
    const Step steps[] = {
        {"what-if OK unchanged", "dialog 84 press 1\nmenu 1041\n", true},
        {"what-if HCl to pH 6.0",
         "dialog 84 click 543\ndialog 84 set 550 6.0\ndialog 84 press 1\nmenu 1041\n", true},
        // The mixing zone's pH control is the what-if dialog's: another target.
        {"mixing zone HCl to pH 6.5",
         "dialog 88 click 561\ndialog 88 set 568 6.5\ndialog 88 press 1\nmenu 1047\n", true},
        {"mixing zone OK unchanged", "dialog 88 press 1\nmenu 1047\n", true},
        {"mixing zone 3D temperature range 80 to 200",
         "dialog 88 set 575 80\ndialog 88 set 576 200\ndialog 88 press 1\nmenu 1047\n", true},
        {"correct pH for temperature", "dialog 84 click 1510\ndialog 84 press 1\nmenu 1041\n",
         true},
        // The 3D graph's own range dialog holds the what-if ranges of Vary T
        // and Vary pH.
        {"3D profile range 80 to 200 F, pH 6.5 to 8",
         "menu 1040\ndialog 191 set 362 80\ndialog 191 set 361 200\ndialog 191 set 363 6.5\n"
         "dialog 191 set 364 8\ndialog 191 press 1\nmenu 999 wcGraphWindow\n"
         "close wcGraphWindow\n",
         true,
         "dialog 84 set 534 80\ndialog 84 set 532 200\ndialog 84 set 533 6.5\n"
         "dialog 84 set 530 8\ndialog 84 press 1\nmenu 1041\n"},
        {"the surface water's OK unchanged", "dialog 80 press 1\nmenu 1030\n", false},
        {"what-if caustic soda besides the acid",
         "dialog 84 click 545\ndialog 84 press 1\nmenu 1041\n", true},
        {"plot variable pCO2", "answer yes\nmenu 1076\n", true},
        {"plot variable pH again", "answer yes\nmenu 1076\n", true},
    };
    const std::vector<std::string> pages = {
        "DisplayCycledWater", "DisplayCycledValues", "DisplayTempWater", "DisplayTempValues",
        "DisplaypHWater",     "DisplaypHValues",     "DisplayMUWater",   "DisplayMUValues"};
    const std::string open = "menu 1042\nmenu 1036\nmenu 1038\n";
    auto shown = [&pages](const std::string& tag, std::vector<std::string>& names) {
        std::string lines;
        for (const std::string& p : pages) {
            lines += "text " + p + " " + p + tag + ".txt\nsnap " + p + " " + p + tag + ".ppm\n";
            names.push_back(p + tag + ".txt");
            names.push_back(p + tag + ".ppm");
        }
        return lines;
    };
    std::string script = ThreeWaters() + open;
    std::vector<std::string> names;
    for (size_t s = 0; s < std::size(steps); ++s)
        script += steps[s].lines + shown(std::to_string(s), names);
    const std::vector<std::string> kept = RunAndRead(script, names);

    std::string settings, others;
    for (size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(std::string("after ") + steps[s].what);
        (steps[s].setting ? settings : others) +=
            steps[s].fresh.empty() ? steps[s].lines : steps[s].fresh;
        std::vector<std::string> freshNames;
        const std::vector<std::string> fresh = RunAndRead(
            settings + ThreeWaters() + open + others + shown("", freshNames), freshNames);
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(pages[p]);
            const std::string& text = kept[2 * (s * pages.size() + p)];
            const std::string& picture = kept[2 * (s * pages.size() + p) + 1];
            ASSERT_FALSE(fresh[2 * p].empty()) << "no page in the fresh start";
            EXPECT_EQ(text, fresh[2 * p]) << FirstDifference(text, fresh[2 * p]);
            const long differing = Differing(picture, fresh[2 * p + 1]);
            EXPECT_GE(differing, 0) << "no picture, or another size";
            EXPECT_LE(differing, kInkPixels) << "the page painted is not the fresh start's";
        }
    }
}

// The dialogs of the settings and of a water: each changes what some window
// shows. `setting`: made before the Open in a fresh start (a water is not).
struct SettingsDialog {
    const char* name;
    std::string ok;
    bool setting;
};
const SettingsDialog kSettingsDialogs[] = {
    {"WhatIfInputPh", "dialog 84 click 1500\ndialog 84 press 1\nmenu 1041\n", true},
    {"MixingZone10To90",
     "dialog 88 set 582 10\ndialog 88 set 583 90\ndialog 88 set 584 40\ndialog 88 press 1\n"
     "menu 1047\n",
     true},
    {"PrecipitationInLbs", "dialog 165 press 167\ndialog 165 press 1\nmenu 1071\n", true},
    {"Index", "dialog 73 click 303\ndialog 73 press 1\nmenu 1078\n", true},
    {"ChemicalFormula", "dialog 161 click 390\ndialog 161 press 1\nmenu 1077\n", true},
    {"SurfaceWater",
     "dialog 80 set 400 1745\ndialog 80 set 415 845\ndialog 80 set 401 272.5\n"
     "dialog 80 press 1\nmenu 1030\n",
     false},
    {"FahrenheitToCelsius", "dialog 29 scroll 645 down 1\ndialog 29 press 1\nmenu 1065\n", true},
    {"ChooseGraphsBarite",
     "dialog 25 press 2505\ndialog 25 select 2501 Barite\ndialog 25 press 2503\n"
     "dialog 25 press 1\nmenu 1064\n",
     true},
};

class FreshStartDialogRun : public FreshStartRun, public ::testing::WithParamInterface<size_t> {};

// The graph windows every run opens beside the pages: menu command and window class.
struct OpenGraph {
    const char* menu;
    const char* window;
};
const OpenGraph kGraphs[] = {
    {"1040", "wcGraphWindow"}, {"1252", "WellLogSummaryGraphWindow"}, {"1037", "wc2DGraphWindow"}};

// One dialog's Cancel (its change typed first) and then its OK, with the
// result pages, the one-page summary and a graph window open (each kind of
// graph window in a session of its own): after each, every open window's
// picture (and a page's text) is the one a fresh start that makes the same
// settings and opens the workspace saved just then shows in the same window.
// The windows are those the commands left open, as the program lists them;
// the Cancel is the OK's steps with the dialog's Cancel pressed. Seen
// failing: the pressure profile's picture kept the figures before a what-if
// OK while its text moved, the mix page kept 0 ... 100 % after a mixing zone
// of 10 to 90 %, the pages their mg/L after lbs, the well-log graph the water
// before, the 3D graph calcite after Choose Graphs chose barite, and the 2D
// graph of the opened workspace calcite for the barite its file chose.
TEST_P(FreshStartDialogRun, EveryWindowAfterCancelAndOkIsTheReopenedWorkspacesWindow) {
    const SettingsDialog& dialog = kSettingsDialogs[GetParam()];
    // The surface water's OK (unchanged) first: the one-water pages show it
    // in the session as after an Open.
    const std::string pages =
        "dialog 80 press 1\nmenu 1030\nmenu 1042\nmenu 228\nmenu 1036\nmenu 1248\n";
    std::string cancel = dialog.ok;
    cancel.replace(cancel.rfind(" press 1\n"), 9, " press 2\n");
    // Runs a script in the folder emptied but for the pictures kept so far.
    auto run = [this](const std::string& script) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != "kept") fs::remove_all(entry.path());
        Fresh();
        EXPECT_EQ(Run(script + kLeave), 0) << Log();
    };
    auto shown = [](const std::string& window, const std::string& tag) {
        std::string lines = "snap " + window + " kept/" + tag + window + ".ppm\n";
        if (window.rfind("Display", 0) == 0)
            lines += "text " + window + " kept/" + tag + window + ".txt\n";
        return lines;
    };
    // The sessions, the first listing the windows its commands left open; the
    // workspace is saved before the dialog (W0) and after its OK (W1).
    fs::create_directories(folder / "kept");
    std::vector<std::string> windows;
    for (size_t g = 0; g < std::size(kGraphs); ++g) {
        const std::string s = "s" + std::to_string(g) + "_";
        const std::string graph = std::string("menu ") + kGraphs[g].menu + "\n";
        if (g == 0) {
            run(ThreeWaters() + pages + graph + "windows\nfile \\kept\\W0.KRV\nmenu 1022\n" +
                cancel + "windows\n");
            const std::vector<std::string> listed = LinesAfter(Log(), "  window ");
            for (size_t w = 0; w < listed.size() / 2; ++w) {
                const std::string name = listed[w].substr(0, listed[w].find(' '));
                if (name != "TarvexMainClass") windows.push_back(name);
                EXPECT_EQ(listed[w], listed[w + listed.size() / 2]) << "the Cancel moved it";
            }
            ASSERT_GE(windows.size(), 10u) << Log();
            windows.push_back(kGraphs[1].window);
            windows.push_back(kGraphs[2].window);
        }
        // The first session's windows but the other graphs, or the graph alone.
        auto ofSession = [&](const std::string& w) {
            const bool other = w == kGraphs[1].window || w == kGraphs[2].window;
            return g == 0 ? !other : w == kGraphs[g].window;
        };
        std::string script = ThreeWaters() + pages + graph + cancel;
        for (const std::string& w : windows)
            if (ofSession(w)) script += shown(w, s + "c_");
        script += dialog.ok;
        for (const std::string& w : windows)
            if (ofSession(w)) script += shown(w, s + "ok_");
        if (g == 0) script += "file \\kept\\W1.KRV\nmenu 1022\n";
        run(script);
    }
    // The fresh starts of the workspace before and after, every graph
    // opened in turn.
    for (const int k : {0, 1}) {
        const std::string f = "f" + std::to_string(k) + "_";
        std::string script = (k == 1 && dialog.setting ? dialog.ok : std::string()) +
                             "answer no Data has been modified\nfile \\kept\\W" +
                             std::to_string(k) + ".KRV\nmenu 1020\n" + pages;
        for (const std::string& w : windows)
            if (w.rfind("wc", 0) != 0 && w != kGraphs[1].window) script += shown(w, f);
        for (const OpenGraph& g : kGraphs)
            script += std::string("menu ") + g.menu + "\n" + shown(g.window, f);
        run(script);
    }
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "after the OK" : "after the Cancel");
        for (const std::string& w : windows) {
            SCOPED_TRACE(w);
            // The session it was open in: its graph's, else the first.
            size_t g = std::size(kGraphs) - 1;
            while (g > 0 && w != kGraphs[g].window) --g;
            const std::string session = "s" + std::to_string(g) + (ok ? "_ok_" : "_c_");
            // A Cancel leaves the workspace saved before it.
            const std::string fresh = ok ? "f1_" : "f0_";
            const std::string picture = Read("kept/" + session + w + ".ppm");
            const std::string again = Read("kept/" + fresh + w + ".ppm");
            ASSERT_FALSE(picture.empty()) << "no window in the session";
            ASSERT_FALSE(again.empty()) << "no window in the fresh start";
            const long differing = Differing(picture, again);
            EXPECT_GE(differing, 0) << "no picture, or another size";
            EXPECT_LE(differing, kInkPixels) << "the window painted is not the fresh start's";
            if (w.rfind("Display", 0) != 0) continue;
            const std::string text = Read("kept/" + session + w + ".txt");
            const std::string freshText = Read("kept/" + fresh + w + ".txt");
            EXPECT_EQ(text, freshText) << FirstDifference(text, freshText);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachDialog, FreshStartDialogRun,
                         ::testing::Range<size_t>(0, std::size(kSettingsDialogs)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(kSettingsDialogs[info.param].name);
                         });

// Runs of the program's own binary, several at once, each in a folder of its
// own under the test's: `script` runs in `dir` with its log `script`.log and
// its exit code in `script`.rc; the folder keeps what the runs wrote.
struct BinaryRun {
    std::string dir, script, text;
};
void RunAtOnce(const fs::path& root, const std::vector<BinaryRun>& runs) {
    std::string list;
    for (const BinaryRun& r : runs) {
        fs::create_directories(root / r.dir);
        std::ofstream(root / r.dir / r.script) << r.text;
        list += r.dir + " " + r.script + "\n";
    }
    std::ofstream(root / "runs.txt") << list;
    const std::string binary = std::string(TARVEX_BINARY_DIR) + "/tarvex";
    (void)Tool("cd '" + root.string() + "' && xargs -P 6 -L 1 sh -c 'cd \"$0\" && '\"'" +
               binary + "'\"' --headless --desktop 1280x1024 --script \"$1\" --log \"$1.log\" " +
               ">/dev/null 2>&1; echo $? > \"$1.rc\"' < runs.txt");
}

std::string ReadFile(const fs::path& path) {
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// Every dialog that a command of the main menu or of an open window's own menu
// opens, over the three waters with the pages, the one-page summary and a
// graph open (the 3D graph with every menu's commands; the well-log graph and
// the 2D graph, each in a pass of its own, with their own menus' commands),
// both ways: Cancel (every field showing a number typed over
// first), and OK after the first check box that is not checked is clicked (the
// first box when all are; with no box, the first number made a tenth
// smaller). After the Cancel every open window's picture (and a page's text)
// is the one a fresh start shows that opens the workspace saved before; after
// the OK, the one a fresh start shows that opens the workspace saved after it
// (and, for an input form, takes the same form's OK unchanged, which makes
// its water the one shown). The settings files stay with the
// folder: a fresh start reads what the dialog wrote. The commands, dialogs,
// fields and windows are the program's own: its menus as it lists them, the
// dialog each command opens, and the dialog's controls as it lists them.
// A graph's switches (the items that name their state, "(Currently ...)")
// open no dialog: after each, every open window is the one a fresh start
// shows that opens the workspace, makes the same switch on the same graph and
// then opens the windows.
// Seen failing: Output Size left the source water's pages showing the
// formation water; the ions chosen for print kept the summary as it was; the
// summary's Change Range left the temperature pages as they were; a graph's
// DISPLAY GRAY SCALE left the summary's bars in colour.
TEST_F(FreshStartRun, EveryDialogOfEveryMenuOkAndCancelIsTheFreshStartsWindows) {
    // The waters dated, as a fresh start shows the dates they were saved with.
    std::string waters = ThreeWaters();
    const std::string dated =
        "dialog 80 set 391 03-14-2026\ndialog 80 set 395 03-14-2026\ndialog 80 set 392 09:26\n"
        "dialog 80 press 1\n";
    for (size_t at = waters.find("dialog 80 press 1\n"); at != std::string::npos;
         at = waters.find("dialog 80 press 1\n", at + dated.size()))
        waters.replace(at, 18, dated);
    for (const OpenGraph& graph : kGraphs) {
        SCOPED_TRACE(graph.window);
        // The first pass takes every menu's commands, the others the graph's own.
        const bool everyMenu = &graph == &kGraphs[0];
        const std::string opensGraph = std::string("menu ") + graph.menu + "\n";
        const std::string windows =
            "dialog 80 press 1\nmenu 1030\nmenu 1042\nmenu 228\nmenu 1036\nmenu 1248\n" +
            opensGraph;
        const std::string workspace = waters + windows;
        const fs::path root = folder / (std::string("runs") + graph.menu);
        auto log = [&root](const std::string& dir, const std::string& script) {
            return ReadFile(root / dir / (script + ".log"));
        };
        // The windows open, then their menus; the workspace saved before.
        RunAtOnce(root, {{"setup", "a", workspace + "windows\n" + kLeave}});
        std::vector<std::string> shownWindows;
        std::string menus = "menustate\n";
        for (const std::string& w : LogWords(log("setup", "a"), "  window ")) {
            const std::string name = w.substr(0, w.find(' '));
            if (name == "TarvexMainClass") continue;
            shownWindows.push_back(name);
            menus += "menustate " + name + "\n";
        }
        ASSERT_GE(shownWindows.size(), 10u) << log("setup", "a");
        auto snaps = [&shownWindows](const std::string& tag) {
            std::string lines;
            for (const std::string& w : shownWindows) {
                lines += "snap " + w + " " + tag + w + ".ppm\n";
                if (w.rfind("Display", 0) == 0) lines += "text " + w + " " + tag + w + ".txt\n";
            }
            return lines;
        };
        RunAtOnce(root,
                  {{"setup", "b", workspace + menus + "file \\W0.KRV\nmenu 1022\n" + kLeave}});
        const std::string listed = log("setup", "b");
        // Each command with the window whose menu holds it; an item several
        // pages share (same number, same text: one window procedure serves the
        // pages) is taken on the first of them. Summaries and graphs have their own.
        struct Command {
            std::string menu;  // the script's menu line
            bool input;        // of the main menu's INPUT: its OK makes its water the current one
            bool toggle;       // a graph's switch: its item names its state, it opens no dialog
            std::string dialog, cancel, ok;
        };
        std::vector<Command> commands;
        std::vector<std::string> seen;
        const std::vector<std::string> skipped = {"1019", "1020", "1021", "1022", "1028", "1074"};
        for (size_t at = listed.find("> menustate"); at != std::string::npos;) {
            const size_t next = listed.find("> menustate", at + 1);
            const std::string part = listed.substr(at, next - at);
            const std::string head = part.substr(0, part.find('\n'));
            const std::string window = head.size() > 12 ? " " + head.substr(12) : "";
            std::string heading;
            for (const std::string& line : TextLines(part)) {
                if (line.rfind("  \"", 0) == 0) heading = line;
                const size_t bracket = line.find("  [");
                if (bracket == std::string::npos) continue;
                const std::string item = line.substr(bracket + 3);
                const std::string id = item.substr(0, item.find(']'));
                const bool page = window.rfind(" Display", 0) == 0;
                const std::string key = window.empty() ? id : (page ? "page " : window) + item;
                if (item.find("(grayed)") != std::string::npos ||
                    item.find("(disabled)") != std::string::npos || id == "65535" ||
                    std::find(skipped.begin(), skipped.end(), id) != skipped.end() ||
                    std::find(seen.begin(), seen.end(), key) != seen.end())
                    continue;
                if (!everyMenu && window != std::string(" ") + graph.window) continue;
                seen.push_back(key);
                commands.push_back({"menu " + id + window + "\n",
                                    window.empty() && heading == "  \"&INPUT\"",
                                    item.find("\t(Currently ") != std::string::npos, "", "", ""});
            }
            at = next;
        }
        ASSERT_GT(commands.size(), everyMenu ? 50u : 6u) << listed;
        // The dialog each command opens: an unanswered dialog ends the run and
        // names it.
        std::vector<BinaryRun> runs;
        int toggles = 0;
        for (size_t c = 0; c < commands.size(); ++c) {
            const std::string dir = "c" + std::to_string(c);
            if (!commands[c].toggle) {
                runs.push_back({dir, "probe", workspace + commands[c].menu});
                continue;
            }
            ++toggles;
            runs.push_back({dir, "session",
                            workspace + Saved("W0.KRV") + commands[c].menu + snaps("ok_") +
                                OfferedSave("W1.KRV") + kLeave});
        }
        EXPECT_GE(toggles, 6) << listed;
        RunAtOnce(root, runs);
        runs.clear();
        for (size_t c = 0; c < commands.size(); ++c) {
            const std::vector<std::string> opened =
                LogWords(log("c" + std::to_string(c), "probe"), "Unexpected dialog ");
            if (opened.empty()) continue;
            Command& command = commands[c];
            command.dialog = opened[0].substr(0, opened[0].find(' '));
            // Its controls listed, then its OK unchanged: New offers no save.
            runs.push_back({"c" + std::to_string(c), "dump",
                            workspace + Saved("U0.KRV") + "dialog " + command.dialog +
                                " dump\ndialog " + command.dialog + " press 1\n" + command.menu +
                                OfferedSave("U.KRV") + kLeave});
        }
        RunAtOnce(root, runs);
        // The Cancel's and the OK's steps from the dialog's controls.
        runs.clear();
        int dialogs = 0;
        for (size_t c = 0; c < commands.size(); ++c) {
            Command& command = commands[c];
            if (command.dialog.empty()) continue;
            ++dialogs;
            const std::string dir = "c" + std::to_string(c);
            const std::string step = "dialog " + command.dialog + " ";
            std::string box, unchecked, number;
            for (const std::string& control : LogWords(log(dir, "dump"), "  control ")) {
                const std::string id = control.substr(0, control.find(' '));
                if (id == "-1") continue;
                const bool open = control.find(" (unchecked)") != std::string::npos;
                if (open || control.find(" (checked)") != std::string::npos) {
                    if (box.empty()) box = id;
                    if (open && unchecked.empty()) unchecked = id;
                    continue;
                }
                const std::string text = control.substr(control.find('"') + 1);
                char* end = nullptr;
                const double v = std::strtod(text.c_str(), &end);
                if (end == text.c_str() || *end != '"') continue;
                command.cancel += step + "set " + id + " " + std::to_string(v * 2 + 3) + "\n";
                if (number.empty())
                    number = step + "set " + id + " " + std::to_string(v * 0.9) + "\n";
            }
            command.cancel += step + "press 2\n" + command.menu;
            command.ok = (!unchecked.empty() ? step + "click " + unchecked + "\n"
                          : !box.empty()     ? step + "click " + box + "\n"
                                             : number) +
                         step + "press 1\n" + command.menu;
            runs.push_back({dir, "session",
                            workspace + Saved("W0.KRV") + command.cancel + Saved("C.KRV") +
                                snaps("c_") + command.ok + snaps("ok_") + OfferedSave("W1.KRV") +
                                kLeave});
        }
        // The workspace saved before and after each OK (a switch), in a folder
        // of its own: the save offered after it in the session is offered
        // exactly when the work the file holds moved.
        for (size_t c = 0; c < commands.size(); ++c)
            if (!commands[c].dialog.empty() || commands[c].toggle)
                runs.push_back({"m" + std::to_string(c), "saves",
                                workspace + Saved("M0.KRV") +
                                    (commands[c].toggle ? commands[c].menu : commands[c].ok) +
                                    Saved("M1.KRV") + kLeave});
        ASSERT_GE(dialogs, everyMenu ? 25 : 2) << listed;
        RunAtOnce(root, runs);
        // The fresh starts: the workspace before, and each one after an OK. An
        // input form's OK makes its water the one the water pages show: the fresh
        // start takes the same form's OK unchanged last, as its user would to see
        // that water. A graph's switch the fresh start makes on its graph before
        // it opens the windows; a dialog of a graph's own menu it takes on its
        // graph last (the well-log graph's panels are that window's alone: the
        // command that opens it lays out its own).
        runs = {{"setup", "fresh", "file \\W0.KRV\nmenu 1020\n" + windows + snaps("f_") + kLeave}};
        for (size_t c = 0; c < commands.size(); ++c) {
            const Command& command = commands[c];
            const std::string dir = "c" + std::to_string(c);
            if (command.dialog.empty() && !command.toggle) continue;
            // No save offered: the workspace saved before the dialog.
            const bool offered = fs::exists(root / dir / "W1.KRV");
            const bool last = command.input || (!everyMenu && !command.toggle);
            runs.push_back(
                {dir, "fresh",
                 std::string("file \\") + (offered ? "W1" : "W0") + ".KRV\nmenu 1020\n" +
                     (command.toggle ? opensGraph + command.menu : std::string()) + windows +
                     (!last           ? std::string()
                      : command.input ? "dialog " + command.dialog + " press 1\n" + command.menu
                                      : command.ok) +
                     snaps("f_") + kLeave});
        }
        RunAtOnce(root, runs);
        ASSERT_EQ(ReadFile(root / "setup" / "fresh.rc"), "0\n") << log("setup", "fresh");
        int compared = 0;
        for (size_t c = 0; c < commands.size(); ++c) {
            const Command& command = commands[c];
            if (command.dialog.empty() && !command.toggle) continue;
            const std::string dir = "c" + std::to_string(c);
            SCOPED_TRACE(command.menu + "dialog " + command.dialog);
            if (ReadFile(root / dir / "dump.rc") == "0\n") {
                EXPECT_FALSE(fs::exists(root / dir / "U.KRV"))
                    << "a save offered after an unchanged OK";
            }
            if (fs::exists(root / dir / "W1.KRV")) {
                EXPECT_NE(ReadFile(root / dir / "W1.KRV"), ReadFile(root / dir / "W0.KRV"))
                    << "a save offered for a workspace the OK left as it was";
            }
            const fs::path saves = root / ("m" + std::to_string(c));
            if (ReadFile(saves / "saves.rc") == "0\n" &&
                ReadFile(root / dir / "session.rc") == "0\n") {
                const std::string before = ReadFile(saves / "M0.KRV");
                const std::string after = ReadFile(saves / "M1.KRV");
                EXPECT_EQ(WorkOfImagesDiffers(std::vector<uint8_t>(before.begin(), before.end()),
                                              std::vector<uint8_t>(after.begin(), after.end())),
                          fs::exists(root / dir / "W1.KRV"))
                    << "the save offered, or not, for a change of the work the file holds";
            }
            // The Cancel wrote no file (settings files among them) and left the
            // workspace's every byte: saved again, it is the file saved before.
            if (fs::exists(root / dir / "C.KRV")) {
                const std::string session = log(dir, "session");
                const size_t from = session.find("file written W0.KRV");
                const size_t to = session.find("file written C.KRV");
                ASSERT_LT(from, to) << session;
                EXPECT_EQ(session.substr(from, to - from).find("file written", 1),
                          std::string::npos)
                    << session.substr(from, to - from);
                EXPECT_TRUE(ReadFile(root / dir / "C.KRV") == ReadFile(root / dir / "W0.KRV"))
                    << "the Cancel changed the workspace";
            }
            // A dialog the generated steps cannot end with OK (one that wants a
            // product, a file or more pairs typed) is compared after its Cancel.
            const bool ok = ReadFile(root / dir / "session.rc") == "0\n";
            EXPECT_TRUE(ok || !command.toggle) << log(dir, "session");
            for (const bool afterOk : {false, true}) {
                if ((afterOk && !ok) || (!afterOk && command.toggle)) continue;
                SCOPED_TRACE(afterOk ? "after the OK: " + command.ok : "after the Cancel");
                if (afterOk) {
                    ASSERT_EQ(ReadFile(root / dir / "fresh.rc"), "0\n") << log(dir, "fresh");
                }
                const fs::path fresh = afterOk ? root / dir : root / "setup";
                for (const std::string& w : shownWindows) {
                    SCOPED_TRACE(w);
                    const std::string tag = afterOk ? "ok_" : "c_";
                    const std::string picture = ReadFile(root / dir / (tag + w + ".ppm"));
                    ASSERT_FALSE(picture.empty()) << log(dir, "session");
                    const long differing =
                        Differing(picture, ReadFile(fresh / ("f_" + w + ".ppm")));
                    EXPECT_GE(differing, 0) << "no picture, or another size";
                    EXPECT_LE(differing, kInkPixels)
                        << "the window painted is not the fresh start's";
                    const std::string text = ReadFile(root / dir / (tag + w + ".txt"));
                    const std::string again = ReadFile(fresh / ("f_" + w + ".txt"));
                    EXPECT_EQ(text, again) << FirstDifference(text, again);
                    ++compared;
                }
            }
        }
        EXPECT_GE(compared, (everyMenu ? 40 : 6) * static_cast<int>(shownWindows.size()));
    }
}

// Every graph of the WHAT-IF and MIXING menus opened in turn over the three
// waters, then each again in the reverse order, so that each opens again after
// the other drivers ran (the mixing grids among them, which fill the grid
// table the source water's 3D graphs read): each is the picture it was.
TEST_F(FreshStartRun, EveryGraphOpenedAgainAfterOtherDriversIsTheSamePicture) {
    struct Graph {
        const char* what;
        const char* menu;
        const char* window;
    };
    const Graph graphs[] = {
        {"3D profile", "1040", "wcGraphWindow"},
        {"3D pressure-temperature", "230", "wcGraphWindow"},
        {"3D temperature-pH", "1044", "wcGraphWindow"},
        {"3D temperature-%", "1045", "wcGraphWindow"},
        {"3D pH-%", "1046", "wcGraphWindow"},
        {"2D vs temperature", "1037", "wc2DGraphWindow"},
        {"2D vs pH", "1039", "wc2DGraphWindow"},
        {"2D vs %", "1043", "wc2DGraphWindow"},
    };
    const size_t n = std::size(graphs);
    std::string script = ThreeWaters();
    std::vector<std::string> names;
    auto open = [&](size_t g, const std::string& tag) {
        const std::string name = std::string(graphs[g].menu) + tag + ".ppm";
        names.push_back(name);
        return std::string("menu ") + graphs[g].menu + "\nsnap " + graphs[g].window + " " + name +
               "\n";
    };
    for (size_t g = 0; g < n; ++g) script += open(g, "a");
    for (size_t g = n; g-- > 0;) script += open(g, "b");
    const std::vector<std::string> files = RunAndRead(script, names);
    for (size_t g = 0; g < n; ++g) {
        SCOPED_TRACE(graphs[g].what);
        const std::string& first = files[g];
        const std::string& again = files[2 * n - 1 - g];
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(Differing(first, again), 0) << "another picture when opened again";
    }
}

// The source water with the product PHOS-BA in force: the one-page summary's
// export, then Plot pH/pCO2 switched to pCO2 and back, then the export again:
// every row (the treated corrosion rates among them) is what it was.
TEST_F(FreshStartRun, PlotVariableThereAndBackKeepsTheSummary) {
    const std::string summary = "menu 1248\n";
    auto exported = [](const std::string& name) {
        return "file " + name + "\nanswer no\nmenu 1655 DisOnePage\nclose DisOnePage\n";
    };
    std::string water = ThreeWaters();
    const std::vector<std::string> files = RunAndRead(
        water + "dialog 26 select 2601 PHOS-BA\ndialog 26 press 1\nmenu 1056\n" + summary +
            exported("s1.csv") + "answer yes pH will be the plot variable\nmenu 1076\n" +
            "answer yes\nmenu 1076\n" + summary + exported("s2.csv"),
        {"s1.csv", "s2.csv"});
    ASSERT_NE(files[0].find("Corrosion Rate"), std::string::npos) << files[0];
    // The export writes six significant figures; a profile computed again
    // from the same inputs may move the last of them (the fault moved the
    // treated corrosion rates to the untreated ones: 0.790 to 1.775 mpy).
    const std::vector<std::string> before = TextLines(files[0]), after = TextLines(files[1]);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        std::istringstream a(before[i]), b(after[i]);
        for (std::string x, y; std::getline(a, x, ',');) {
            std::getline(b, y, ',');
            char* endX = nullptr;
            char* endY = nullptr;
            const double u = std::strtod(x.c_str(), &endX), v = std::strtod(y.c_str(), &endY);
            if (endX == x.c_str() || *endX != '\0' || endY == y.c_str()) {
                EXPECT_EQ(x, y) << "line " << i;
                continue;
            }
            EXPECT_NEAR(v, u, 1e-4 * std::fabs(u) + 1e-6) << before[i] << "\n" << after[i];
        }
    }
}

// A work file's waters after their form's OK (nothing changed on it) are the
// waters a full calculation gives, whatever the session did before the Open:
// each bundled file opened in a fresh start and opened after the three waters,
// their one-page summary and Vary T shows the same pages (seen failing: V123's
// source water read "CO2 - H2S Rate 0.00" opened first and 0.273 opened after
// a session; its stored results are an older version's).
TEST_F(FreshStartRun, AFilesWatersAfterAnUnchangedOkAreTheSameWhateverCameBefore) {
    const char* const files[] = {"legacy/V123.KRV", "legacy/V503.KRV", "legacy/V529.KRV",
                                 "waterflood.krv"};
    const std::string session = ThreeWaters() + "menu 1248\nclose DisOnePage\nmenu 1036\n" +
                                "answer no Data has been modified\n";
    const std::vector<std::string> names = {"w.txt", "v.txt"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string name = fs::path(file).filename().string();
        const std::string opened = "file \\" + name +
                                   "\nmenu 1020\ndialog 80 press 1\nmenu 1030\n"
                                   "text DisplayMUWater w.txt\ntext DisplayMUValues v.txt\n";
        std::vector<std::vector<std::string>> runs;
        for (const std::string& before : {std::string(), session}) {
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
            Fresh();
            fs::copy_file(fs::path(TARVEX_SOURCE_DIR) / "data/samples" / file, folder / name);
            EXPECT_EQ(Run(before + opened + kLeave), 0) << Log();
            runs.push_back({Read(names[0]), Read(names[1])});
        }
        for (size_t p = 0; p < names.size(); ++p) {
            ASSERT_FALSE(runs[0][p].empty()) << names[p];
            EXPECT_EQ(runs[0][p], runs[1][p]) << names[p] << "\n"
                                              << FirstDifference(runs[0][p], runs[1][p]);
        }
    }
}

}  // namespace
