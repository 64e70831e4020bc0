// The preference commands run as a user's script runs them in a fresh folder:
// the windows-to-display dialogs saved in zorin.cnf (and Cancel writing
// nothing), the printout size typed and confirmed or stepped with the arrow,
// the About box by the desktop's height, and Index or Ratio on open windows.
#include <cstdlib>
#include <cstring>
#include <utility>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/file_io.h"
#include "tests/app/program_run_fixture.h"

namespace {

class PreferencesRunTest : public ProgramRunFixture {
  protected:
    uint32_t Word(size_t at) const {
        const std::vector<uint8_t> b = Bytes("zorin.cnf");
        uint32_t v = 0;
        if (b.size() >= at + 4) std::memcpy(&v, b.data() + at, 4);
        return v;
    }
    double Lines() const {
        const std::vector<uint8_t> b = Bytes("zorin.cnf");
        double v = 0;
        if (b.size() >= 26) std::memcpy(&v, b.data() + 18, 8);
        return v;
    }
};

TEST_F(PreferencesRunTest, WindowsToDisplayAreSavedAndCancelWritesNothing) {
    ASSERT_EQ(Run("dialog 182 click 217\ndialog 182 press 1\nmenu 211\n"
                  "dialog 181 click 233\ndialog 181 press 2\nmenu 212\n"),
              0);
    EXPECT_EQ(Word(30), 1u);
    EXPECT_EQ(Bytes("zorin.cnf").size(), 1082u);
    EXPECT_EQ(Word(146), 0u);
    const std::string log = Log();
    const size_t cancelled = log.find("> menu 212");
    ASSERT_NE(cancelled, std::string::npos);
    EXPECT_EQ(log.find("file written zorin.cnf", cancelled), std::string::npos);
    EXPECT_NE(log.find("file written zorin.cnf", log.find("> menu 211")), std::string::npos);
}

TEST_F(PreferencesRunTest, ThePrintoutSizeIsSavedTypedOrStepped) {
    ASSERT_EQ(Run("dialog 79 set 517 47.5\ndialog 79 press 1\nmenu 1008\n"), 0);
    EXPECT_EQ(Lines(), 47.5);
    Fresh();
    std::filesystem::remove(folder / "zorin.cnf");
    ASSERT_EQ(Run("dialog 79 scroll 518 right\ndialog 79 press 1\nmenu 1008\n"), 0);
    EXPECT_EQ(Lines(), 51.0) << "a fresh folder starts at 50 lines";
}

// Cancel in the printout size dialog changes nothing: the pages are not made
// again, and the one-page summary in front of them stays in front. OK makes
// them again at the new size.
TEST_F(PreferencesRunTest, CancelledPrintoutSizeLeavesTheWindowsAsTheyWere) {
    const std::string water =
        "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 404 10760\n"
        "dialog 80 set 414 19350\ndialog 80 set 419 140\ndialog 80 press 1\nmenu 1030\n";
    ASSERT_EQ(Run(water + "menu 1248\nwindows\ndialog 79 set 517 30\ndialog 79 press 2\n"
                          "menu 1008\nwindows\ndialog 79 set 517 30\ndialog 79 press 1\n"
                          "menu 1008\nanswer no Data has been modified\n"),
              0)
        << Log();
    const std::string log = Log();
    const size_t cancelled = log.find("> menu 1008");
    const size_t confirmed = log.find("> menu 1008", cancelled + 1);
    ASSERT_NE(confirmed, std::string::npos) << log;
    const std::string afterCancel = log.substr(cancelled, confirmed - cancelled);
    for (const char* page : {"DisplayMUWater", "DisplayMUValues"}) {
        EXPECT_EQ(afterCancel.find(std::string("window created ") + page), std::string::npos)
            << afterCancel;
        EXPECT_NE(log.find(std::string("window created ") + page, confirmed), std::string::npos)
            << "OK makes the page again";
    }
    const auto listing = [&](size_t from) {
        std::string shown;
        std::istringstream in(log.substr(from));
        std::string line;
        while (std::getline(in, line) && line != "windows") {}
        while (std::getline(in, line) && line.rfind("  window ", 0) == 0) shown += line + "\n";
        return shown;
    };
    const std::string before = listing(0);
    EXPECT_NE(before.find("DisOnePage"), std::string::npos) << log;
    EXPECT_EQ(listing(cancelled), before);
    EXPECT_EQ(Lines(), 30.0) << "OK saves the size";
}

TEST_F(PreferencesRunTest, TheAboutBoxTakesItsTemplateByTheDesktopHeight) {
    EXPECT_EQ(Run("dialog 21 press 1\nmenu 10\n", "1920x1200"), 0);
    Fresh();
    EXPECT_EQ(Run("dialog 22 press 1\nmenu 10\n", "800x600"), 0);
}

}  // namespace

namespace {

// The pixels in which two binary PPM pictures of one size differ; -1 when
// they are not two such pictures.
long PixelsApart(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string magic[2];
    int w[2] = {}, h[2] = {}, max[2] = {};
    if (!(ia >> magic[0] >> w[0] >> h[0] >> max[0]) || !(ib >> magic[1] >> w[1] >> h[1] >> max[1]))
        return -1;
    if (magic[0] != "P6" || magic[0] != magic[1] || w[0] != w[1] || h[0] != h[1]) return -1;
    const size_t size = 3u * static_cast<size_t>(w[0]) * static_cast<size_t>(h[0]);
    if (a.size() < size || b.size() < size) return -1;
    const size_t at = a.size() - size, bt = b.size() - size;
    long n = 0;
    for (size_t p = 0; p < size; p += 3) n += a.compare(at + p, 3, b, bt + p, 3) != 0;
    return n;
}

// PREFERENCES > Index or Ratio with the water's pages, its pH profile's pages
// and the one-page summary open: each window paints, at once, what it paints
// opened afresh in the form chosen; Cancel and the form chosen again change
// nothing on screen.
TEST_F(PreferencesRunTest, OpenWindowsFollowIndexOrRatio) {
    std::ifstream in(std::string(TARVEX_SOURCE_DIR) + "/data/scripts/seawater-ph.tvs");
    std::string start;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.rfind("text", 0) != 0 &&
            line.rfind("snap", 0) != 0 && line != "menu 1028")
            start += line + "\n";
    start += "menu 1248\n";
    const char* windows[] = {"DisplayMUValues", "DisplaypHValues", "DisOnePage"};
    auto snaps = [&windows](const std::string& tag) {
        std::string lines;
        for (const char* w : windows) lines += "snap " + std::string(w) + " " + w + tag + ".ppm\n";
        return lines;
    };
    const std::string index = "dialog 73 click 303\ndialog 73 press 1\nmenu 1078\n";
    const std::string cancelled = "dialog 73 click 302\ndialog 73 press 2\nmenu 1078\n";
    const std::string leave = "answer no Data has been modified\n";
    ASSERT_EQ(Run(start + snaps("a") + index + snaps("b") + cancelled + index + snaps("c") + leave),
              0)
        << Log();
    std::vector<std::string> kept;
    for (const char* tag : {"a", "b", "c"})
        for (const char* w : windows) kept.push_back(Read(std::string(w) + tag + ".ppm"));
    Fresh();
    ASSERT_EQ(Run(index + start + snaps("f") + leave), 0) << Log();
    for (size_t w = 0; w < std::size(windows); ++w) {
        SCOPED_TRACE(windows[w]);
        const std::string fresh = Read(std::string(windows[w]) + "f.ppm");
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(kept[w] != kept[3 + w]) << "not painted in the index form";
        // The pictures name the sample time: two runs a minute apart differ
        // in its digits alone, within a few hundred pixels.
        const long apart = PixelsApart(kept[3 + w], fresh);
        EXPECT_GE(apart, 0);
        EXPECT_LE(apart, 200) << "not the window opened afresh";
        EXPECT_TRUE(kept[3 + w] == kept[6 + w]) << "Cancel or the same form again changed it";
    }
}

// Three waters, each typed on its own form.
std::string ThreeWaters() {
    const std::string water =
        "dialog 80 set 407 7.4\ndialog 80 set 400 2000\ndialog 80 set 404 25000\n"
        "dialog 80 set 414 45000\ndialog 80 set 419 400\ndialog 80 set 427 150\n";
    return water + "dialog 80 press 1\nmenu 1030\n" + water + "dialog 80 press 1\nmenu 1031\n" +
           water + "dialog 80 set 400 2500\ndialog 80 press 1\nmenu 1032\n";
}

// A setting the work file keeps: what makes the graph or page it needs
// (before the first save), its change, the dialog lines that read it back and
// an OK or No that leaves it as it is.
struct KeptSetting {
    const char* name;
    std::string setUp;
    std::string change;
    std::string readBack;
    std::string unchanged;
};

std::vector<KeptSetting> KeptSettings() {
    const std::string graph =
        "dialog 25 select 2501 Calcite\ndialog 25 press 2503\ndialog 25 press 1\nmenu 1064\n";
    const std::string product = "dialog 26 select 2601 PHOS-BA\ndialog 26 press 1\nmenu 1056\n";
    return {
        {"mixing-zone percentages", "",
         "dialog 88 set 582 10\ndialog 88 set 583 90\ndialog 88 set 584 40\ndialog 88 press 1\n"
         "menu 1047\n",
         "dialog 88 read 582\ndialog 88 read 583\ndialog 88 read 584\ndialog 88 press 2\n"
         "menu 1047\n",
         "dialog 88 press 1\nmenu 1047\n"},
        {"mixing-zone temperature and acid", "",
         "dialog 88 set 575 66\ndialog 88 click 561\ndialog 88 set 568 6.0\ndialog 88 press 1\n"
         "menu 1047\n",
         "dialog 88 read 575\ndialog 88 read 568\ndialog 88 press 2\nmenu 1047\n",
         "dialog 88 press 1\nmenu 1047\n"},
        {"graphs chosen", graph,
         "dialog 25 select 2501 Barite\ndialog 25 press 2503\ndialog 25 press 1\nmenu 1064\n", "",
         "dialog 25 press 1\nmenu 1064\n"},
        {"3D graph range", graph + "menu 1040\n",
         "dialog 191 set 363 6.5\ndialog 191 press 1\nmenu 999 wcGraphWindow\n",
         "menu 1040\ndialog 191 read 363\ndialog 191 press 2\nmenu 999 wcGraphWindow\n",
         "dialog 191 press 1\nmenu 999 wcGraphWindow\n"},
        {"plot variable", "", "answer yes pH will be the plot variable\nmenu 1076\n", "",
         "answer no pH will be the plot variable\nmenu 1076\n"},
        {"carbonate conservation", "",
         "answer yes Total Carbon Will Be Conserved\nmenu 1069\n", "",
         "answer no Total Carbon Will Be Conserved\nmenu 1069\n"},
        {"product", product, "dialog 26 press 2603\nmenu 1056\n", "", product},
        {"what-if pCO2 range", "",
         "dialog 84 set 540 0.011\ndialog 84 set 541 2.1\ndialog 84 press 1\nmenu 1041\n",
         "dialog 84 read 540\ndialog 84 read 541\ndialog 84 press 2\nmenu 1041\n",
         "dialog 84 press 1\nmenu 1041\n"},
        {"force pH for pressure", "", "dialog 84 click 377\ndialog 84 press 1\nmenu 1041\n",
         "dialog 84 read 377\ndialog 84 press 2\nmenu 1041\n", "dialog 84 press 1\nmenu 1041\n"},
        {"precipitation unit", "", "dialog 165 click 167\ndialog 165 press 1\nmenu 1071\n",
         "dialog 165 read 167\ndialog 165 press 2\nmenu 1071\n", "dialog 165 press 1\nmenu 1071\n"},
    };
}

// A folder of its own, holding a product to choose.
void FreshFolderWithProduct(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "INHIB");
    std::filesystem::copy_file(std::filesystem::path(TARVEX_BINARY_DIR) / "products" / "PHOSBA.PRD",
                               folder / "INHIB" / "PHOSBA.PRD");
}

// Every setting the work file keeps, changed once after a save, is offered
// for saving at Quit and at New; the file saved then differs from the one
// before, opens in a fresh start with its dialog reading as before the save,
// and saves again to the same bytes. The same dialog's unchanged OK (or a No
// to the toggle, the product in force chosen again) offers nothing (seen
// failing: a mixing-zone change dropped at Quit; the percentages 10/90/40
// back as 0/100/16.67; an unchanged Select Product OK offering to save).
TEST_F(PreferencesRunTest, EverySettingTheFileKeepsIsOfferedForSavingAndComesBack) {
    const std::string leave = "answer no Did you wish to leave data\n";
    for (const KeptSetting& k : KeptSettings()) {
        SCOPED_TRACE(k.name);
        const std::string start = ThreeWaters() + k.setUp + "file \\A.KRV\nmenu 1022\n";
        for (const char* end : {"menu 1028\n", "menu 1019\n"}) {
            SCOPED_TRACE(end);
            FreshFolderWithProduct(folder);
            Fresh();
            ASSERT_EQ(Run(start + k.change + k.readBack +
                          "answer yes Data has been modified\nfile \\B.KRV\n" + leave + end),
                      0)
                << Log();
            ASSERT_NE(Log().find("file written B.KRV"), std::string::npos) << Log();
            const std::vector<uint8_t> saved = Bytes("B.KRV");
            EXPECT_NE(saved, Bytes("A.KRV"));
            std::vector<std::pair<int, std::string>> before;
            for (const std::string& line : LinesAfter(Log(), "  read "))
                before.emplace_back(std::atoi(line.c_str()), line);

            Fresh();
            ASSERT_EQ(Run("file \\B.KRV\nmenu 1020\nfile \\C.KRV\nmenu 1022\n" + k.readBack +
                          "answer no Data has been modified\n" + leave),
                      0)
                << Log();
            EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
            EXPECT_EQ(Bytes("C.KRV"), saved);
            std::vector<std::pair<int, std::string>> after;
            for (const std::string& line : LinesAfter(Log(), "  read "))
                after.emplace_back(std::atoi(line.c_str()), line);
            EXPECT_EQ(after, before);
        }

        FreshFolderWithProduct(folder);
        Fresh();
        ASSERT_EQ(Run(start + k.unchanged + "answer no Data has been modified\n" + leave +
                      "menu 1028\n"),
                  0)
            << Log();
        EXPECT_EQ(Log().find("DATA HAS CHANGED!"), std::string::npos) << Log();
    }
}

// The index or ratio chosen is the next session's: a fresh start shows the
// water's indicators in the form chosen (seen failing: back to the ratio).
TEST_F(PreferencesRunTest, IndexOrRatioIsKeptForTheNextSession) {
    const std::string water =
        "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 404 10760\n"
        "dialog 80 set 414 19350\ndialog 80 set 419 140\ndialog 80 press 1\nmenu 1030\n"
        "text DisplayMUValues v.txt\nanswer no Data has been modified\n";
    for (const char* chosen : {"303", "302"}) {
        SCOPED_TRACE(chosen);
        ASSERT_EQ(Run("dialog 73 click " + std::string(chosen) + "\ndialog 73 press 1\nmenu 1078\n"),
                  0)
            << Log();
        Fresh();
        ASSERT_EQ(Run(water), 0) << Log();
        const bool index = std::string(chosen) == "303";
        EXPECT_EQ(Read("v.txt").find("SATURATION INDEX") != std::string::npos, index) << Read("v.txt");
        EXPECT_EQ(Read("v.txt").find("SATURATION LEVEL as IAP/Ksp") != std::string::npos, !index)
            << Read("v.txt");
        Fresh();
    }
}

// A bottom-hole temperature typed into a workspace is that workspace's: a
// settings change that rewrites the display configuration file (the index or
// ratio, the print mode) does not make it the next New's, nor the next
// session's; Make Default does (seen failing: New kept 300 F and saved it into
// the next file).
TEST_F(PreferencesRunTest, AWorkspacesWellLogIsNotTheNextNewsDefault) {
    const std::string water =
        "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 404 10760\n"
        "dialog 80 set 414 19350\ndialog 80 set 419 140\ndialog 80 press 1\nmenu 1030\n";
    const std::string read = "dialog 84 read 4310\ndialog 84 press 2\nmenu 1041\n";
    const std::string leave =
        "answer no Data has been modified\nanswer no Did you wish to leave data\n";
    ASSERT_EQ(Run(read + leave), 0) << Log();
    const std::vector<std::string> fresh = Reads(4310);
    ASSERT_EQ(fresh.size(), 1u) << Log();
    struct Writer {
        const char* name;
        std::string steps;
        bool makesDefault;
    };
    const std::string makeDefault = "dialog 84 click 1277\ndialog 84 press 1\nmenu 1041\n";
    const Writer writers[] = {
        {"index or ratio", "dialog 73 click 303\ndialog 73 press 1\nmenu 1078\n", false},
        {"print mode", "dialog 78 click 983\ndialog 78 press 1\nmenu 1066\n", false},
        // The pressure unit: the well's pressures change, so the display
        // configuration file is written with the units file.
        {"units change",
         "dialog 29 scroll 920 down 1\ndialog 29 press 1\nanswer ok WARNING: UNITS HAVE BEEN "
         "CHANGED\nmenu 1065\n",
         false},
        {"Make Default", makeDefault, true},
    };
    const std::string typed = "300.000  ";
    // What New and the next session's start read after `steps`.
    auto defaults = [&](const std::string& steps) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Fresh();
        EXPECT_EQ(
            Run(water + steps + "answer no Data has been modified\nmenu 1019\n" + read + leave), 0)
            << Log();
        std::vector<std::string> kept = Reads(4310);
        Fresh();
        EXPECT_EQ(Run(read + leave), 0) << Log();
        for (const std::string& r : Reads(4310)) kept.push_back(r);
        return kept;
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        const std::string expected = w.makesDefault ? typed : fresh[0];
        EXPECT_EQ(defaults("dialog 84 set 4310 300\ndialog 84 press 1\nmenu 1041\n" + w.steps),
                  std::vector<std::string>(2, expected));
        if (w.makesDefault) continue;
        // After Make Default, the writer keeps its defaults, not the ones the
        // session started with, whatever the workspace holds since (seen
        // failing: none, each writer tested alone).
        EXPECT_EQ(defaults("dialog 84 set 4310 300\n" + makeDefault +
                           "dialog 84 set 4310 310\ndialog 84 press 1\nmenu 1041\n" + w.steps),
                  std::vector<std::string>(2, typed));
    }
}

// A units change whose settings files cannot be written or put in place (the
// write or the rename fails) is told, and the units stay as they were: in this
// session and in both files, so the next start finds them too (seen failing:
// none, the failure tests failed only the write).
TEST_F(PreferencesRunTest, AUnitsChangeThatCannotBeSavedIsToldAndKeepsTheUnits) {
    const std::string read =
        "dialog 29 read 645\ndialog 29 read 920\ndialog 29 read 419\n"
        "dialog 29 press 2\nmenu 1065\n";
    ASSERT_EQ(Run(read), 0) << Log();
    const std::vector<std::string> before = LinesAfter(Log(), "  read ");
    ASSERT_EQ(before.size(), 3u) << Log();
    const std::vector<uint8_t> units = Bytes("plunit.cnf");
    const std::vector<uint8_t> display = Bytes("zorin.cnf");
    ASSERT_EQ(units.size(), 104u);
    ASSERT_EQ(display.size(), 1082u);
    struct Change {
        const char* name;
        const char* steps;
    };
    const Change changes[] = {
        {"alkalinity mode: the units file alone", "dialog 29 scroll 419 down 1\n"},
        {"temperature: both files", "dialog 29 scroll 645 down 2\n"},
    };
    for (const Change& c : changes)
        for (const bool rename : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (rename ? ", rename" : ", write"));
            Fresh();
            if (rename)
                win::FailNextFileRenames(1);
            else
                win::FailNextFileWrites(1);
            ASSERT_EQ(Run(std::string(c.steps) +
                          "dialog 29 press 1\ndialog 29 press 2\nmenu 1065\n" + read),
                      0)
                << Log();
            EXPECT_NE(Log().find("The units stay as they were"), std::string::npos) << Log();
            EXPECT_EQ(LinesAfter(Log(), "  read "), before) << Log();
            EXPECT_EQ(Bytes("plunit.cnf"), units);
            EXPECT_EQ(Bytes("zorin.cnf"), display);
            Fresh();
            ASSERT_EQ(Run(read), 0) << Log();
            EXPECT_EQ(LinesAfter(Log(), "  read "), before) << Log();
        }
}

}  // namespace
