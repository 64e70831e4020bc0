// The bundled work files of older versions (data/samples/legacy), opened as a
// user opens them: each is restored, those of versions 500 and up are brought
// up to date, the surface water's form shows what the file holds, and its
// pages show the same chemistry as the sea water typed into the form with the
// partial pressure of CO2 the file holds (the older versions kept the one
// their calculation found beside the water, and a water's form gives it back);
// each of them, and a generated file of every older layout, once saved, opens
// again.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/app/program_run_fixture.h"
#include "tests/app/work_file_bytes.h"
#include "tests/shell/workfile/legacy_fixture.h"

namespace {

namespace fs = std::filesystem;

// The sea water of the samples' surface water, typed into the water form
// (its pCO2 to follow).
constexpr const char* kSeaWaterTyped =
    "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 401 1290\n"
    "dialog 80 set 402 0.01\ndialog 80 set 403 7.9\ndialog 80 set 404 10760\n"
    "dialog 80 set 405 399\ndialog 80 set 406 0.18\ndialog 80 set 414 19350\n"
    "dialog 80 set 415 2710\ndialog 80 set 472 67\ndialog 80 set 425 1.3\n"
    "dialog 80 set 413 4.5\ndialog 80 set 422 2\ndialog 80 set 419 140\n"
    "dialog 80 set 427 77\ndialog 80 set 429 1\ndialog 80 set 428 1.025\n";

// The work before an Open: two multi-mix waters, and the sea water with a
// residence time of 60 s and C2 of 100 on the source and injection forms.
const std::string kWorkBefore =
    std::string(kTwoWaterMultiMix) + kSeaWaterTyped +
    "dialog 80 set 408 60\ndialog 80 set 466 100\ndialog 80 press 1278\ndialog 80 press 1\n"
    "menu 1030\ndialog 80 press 1279\ndialog 80 press 1\nmenu 1031\n";

// What the surface pages show of the water: the analysis page from its
// cations to its corrosion block (above them the sample number and dates,
// below them rates that read settings the oldest versions did not store), and
// the saturation ratios of the carbonates and sulfates on the indicators page.
std::string Chemistry(const std::string& analysis, const std::string& indicators) {
    std::string shown;
    bool in = false;
    for (const std::string& line : TextLines(analysis)) {
        if (line.find("CATIONS") != std::string::npos) in = true;
        if (line.find("CORROSION") != std::string::npos) in = false;
        if (in) shown += line + "\n";
    }
    const std::vector<std::string> lines = TextLines(indicators);
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k].find("SATURATION LEVEL") != std::string::npos)
            for (size_t row = k + 1; row <= k + 10 && row < lines.size(); ++row)
                shown += lines[row].substr(0, 41) + "\n";
    return shown;
}

class LegacySamplesRun : public ProgramRunFixture {
  protected:
    // Every `read` of the log: control and text, in order.
    std::vector<std::pair<int, std::string>> FormReads() const {
        std::vector<std::pair<int, std::string>> reads;
        for (const std::string& line : LinesAfter(Log(), "  read ")) {
            const size_t quote = line.find('"');
            reads.emplace_back(std::atoi(line.c_str()),
                               line.substr(quote + 1, line.rfind('"') - quote - 1));
        }
        return reads;
    }
    std::string Pages() { return Chemistry(Read("water.txt"), Read("values.txt")); }
    // The pages of the sea water typed with `pco2` (as the form shows it).
    std::string Typed(const std::string& pco2) {
        Fresh();
        const std::string script =
            std::string(kSeaWaterTyped) + "dialog 80 set 822 " + pco2 +
            "\ndialog 80 press 1\nmenu 1030\n" +
            "text DisplayMUWater water.txt\ntext DisplayMUValues values.txt\n"
            "answer no Data has been modified\n";
        EXPECT_EQ(Run(script), 0) << Log();
        return Pages();
    }
};

TEST_F(LegacySamplesRun, EachBundledOlderFileOpensWithItsSurfaceWater) {
    const std::string pages = "text DisplayMUWater water.txt\ntext DisplayMUValues values.txt\n";
    const std::string typed = Typed("0");
    ASSERT_NE(typed.find("Calcium(as Ca)           412.00"), std::string::npos) << typed;
    ASSERT_NE(typed.find("Calcite:                 CaCO3    4.03"), std::string::npos) << typed;

    struct Sample {
        const char* name;
        bool updated;  // versions 500 to 556 are recomputed after the load
    };
    for (const Sample s :
         {Sample{"V123.KRV", false}, Sample{"V503.KRV", true}, Sample{"V529.KRV", true}}) {
        SCOPED_TRACE(s.name);
        Fresh();
        fs::copy_file(fs::path(TARVEX_SOURCE_DIR) / "data/samples/legacy" / s.name, folder / s.name,
                      fs::copy_options::overwrite_existing);
        // A refused file leaves the typed water changed behind it: the quit asks.
        const std::string script = std::string("file \\") + s.name +
                                   "\nmenu 1020\n"
                                   "dialog 80 read 400\ndialog 80 read 414\ndialog 80 read 822\n"
                                   "dialog 80 press 1\n"
                                   "menu 1030\n" +
                                   pages + "answer no Data has been modified\n";
        ASSERT_EQ(Run(script), 0) << Log();
        const std::string log = Log();
        EXPECT_NE(log.find(std::string("message box \"\\") + s.name +
                           "\": \"FILE SUCCESSFULLY RESTORED!\""),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("Error encountered"), std::string::npos) << log;
        EXPECT_EQ(log.find("Updating water chemistry calculations to current Tarvex(R) version.") !=
                      std::string::npos,
                  s.updated)
            << log;
        // The form shows the stored analysis: calcium and chloride.
        EXPECT_NE(log.find("read 400 \"412.00"), std::string::npos) << log;
        EXPECT_NE(log.find("read 414 \"19350"), std::string::npos) << log;
        // The stored sample number heads the page; the chemistry is the typed water's.
        EXPECT_NE(Read("water.txt").find("Sample ID: 101 "), std::string::npos)
            << Read("water.txt");
        const std::string shown = Pages();
        const size_t read = log.find("read 822 \"");
        ASSERT_NE(read, std::string::npos) << log;
        const size_t from = read + 10;
        const std::string pco2 = log.substr(from, log.find('"', from) - from);
        ASSERT_GT(std::strtod(pco2.c_str(), nullptr), 0.0) << log;
        EXPECT_EQ(shown, Typed(pco2));
        // Its saturation ratios are those of the water typed without a pCO2.
        EXPECT_EQ(shown.substr(shown.find("Calcite:")), typed.substr(typed.find("Calcite:")))
            << "pCO2 " << pco2;
    }
}

// The waterflood mix (injection sea water into the formation brine) of each
// bundled file: every older file's waters blend with the carbonate of both
// waters in the blend. The older files' waters get their carbonate from a
// calculation on opening, so they blend alike (but for the conductivity, which
// the oldest keeps as stored); the current sample keeps the carbonate its save stored,
// which for the formation brine typed at 200 F an earlier calculation found,
// so it is held to the sea water's end and to the carbonate being there.
TEST_F(LegacySamplesRun, EachBundledFileMixesItsWatersWithTheirCarbonate) {
    // The mix pages below their sample line (dates and sample number differ).
    auto mixOf = [this](const fs::path& file) {
        Fresh();
        fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
        const std::string script = "file \\" + file.filename().string() +
                                   "\nmenu 1020\nmenu 1042\n"
                                   "text DisplayCycledWater mix.txt\n"
                                   "text DisplayCycledValues values.txt\n"
                                   "answer no Data has been modified\n";
        EXPECT_EQ(Run(script), 0) << Log();
        std::string shown;
        for (const char* page : {"mix.txt", "values.txt"}) {
            const std::vector<std::string> lines = TextLines(Read(page));
            for (size_t k = 3; k < lines.size(); ++k)
                if (lines[k].find("Calc. Conductivity") == std::string::npos)
                    shown += lines[k] + "\n";
        }
        return shown;
    };
    const fs::path samples = fs::path(TARVEX_SOURCE_DIR) / "data/samples";
    // The carbonate rows and the sea water's own calcite at 100 % injection.
    auto expectTheCarbonate = [](const std::string& mix) {
        for (const char* row : {"Dissolved CO2", "Bicarbonate", "Carbonate"}) {
            const size_t at = mix.find(std::string("    ") + row + " ");
            ASSERT_NE(at, std::string::npos) << row << "\n" << mix;
            std::istringstream values(mix.substr(at + 24, mix.find('\n', at) - at - 24));
            for (double v; values >> v;) EXPECT_GT(v, 0.0) << row << "\n" << mix;
        }
        EXPECT_NE(mix.find("    4.03\n    Aragonite"), std::string::npos) << mix;
    };
    expectTheCarbonate(mixOf(samples / "waterflood.krv"));
    const std::string older = mixOf(samples / "legacy" / "V503.KRV");
    expectTheCarbonate(older);
    for (const char* name : {"V123.KRV", "V529.KRV"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mixOf(samples / "legacy" / name), older);
    }
}

// Every bundled work file holds the results today's calculation gives its
// waters: the mix of its waters as opened is the mix after each water is
// calculated again (a change of an unused unit and its undo recalculates every
// water and leaves their analyses as they were). A change of the engine that
// moves a result leaves the stored results behind; the samples are then made
// again with tools/remake_samples.sh (seen failing: the waterflood as opened
// mixed to calcite 4.99 at 0 % injection, 4.65 once its waters were calculated
// again).
TEST_F(LegacySamplesRun, EachBundledSampleHoldsWhatItsWatersCalculateTo) {
    const std::string mix =
        "menu 1042\ntext DisplayCycledWater mix.txt\ntext DisplayCycledValues values.txt\n";
    const std::string recalculate =
        "dialog 29 scroll 473 down 1\ndialog 29 press 1\nmenu 1065\n"
        "dialog 29 scroll 473 up 1\ndialog 29 press 1\nmenu 1065\n";
    // The mix pages below their sample line (dates and sample number differ).
    auto shown = [this]() {
        std::string pages;
        for (const char* page : {"mix.txt", "values.txt"}) {
            const std::vector<std::string> lines = TextLines(Read(page));
            for (size_t k = 3; k < lines.size(); ++k) pages += lines[k] + "\n";
        }
        return pages;
    };
    const fs::path samples = fs::path(TARVEX_SOURCE_DIR) / "data/samples";
    std::vector<fs::path> files;
    for (const fs::path& dir : {samples, samples / "legacy"})
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string ext = e.path().extension().string();
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (ext == ".krv") files.push_back(e.path());
        }
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 4u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::string open = "file \\" + file.filename().string() + "\nmenu 1020\n";
        const std::string quit =
            "answer no Data has been modified\nanswer no Did you wish to leave data\n";
        Fresh();
        fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
        ASSERT_EQ(Run(open + mix + quit), 0) << Log();
        const std::string stored = shown();
        ASSERT_NE(stored.find("Calcite"), std::string::npos) << stored;
        Fresh();
        ASSERT_EQ(Run(open + recalculate + mix + quit), 0) << Log();
        const std::string again = shown();
        // The lines that differ, as opened and as calculated again.
        std::string differing;
        const std::vector<std::string> a = TextLines(stored), b = TextLines(again);
        for (size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
            const std::string x = k < a.size() ? a[k] : "", y = k < b.size() ? b[k] : "";
            if (x != y) differing += "stored: " + x + "\nnow:    " + y + "\n";
        }
        EXPECT_EQ(differing, "")
            << file.filename().string()
            << " holds results of an older calculation: make the bundled samples again with "
               "tools/remake_samples.sh BUILD_DIR (it opens each in the program, calculates its "
               "waters again and saves it; the older-version files follow from the waterflood)";
    }
}

// Each bundled older file, the waterflood as the tool that makes them writes
// it in each layout of versions 543-549, and a generated file of each older
// layout (its waters not entered), opened; the surface water's form OK'd unchanged (and
// the bundled files' drivers run), the three water forms read, the workspace
// saved, and the saved file opened afresh: the program takes its own file,
// and the forms read as they did (seen failing: the files of versions 124-499
// and 512-538 were refused on reopening, "record 31 (run state ...): Run at
// row 143 (1.06574e+37) is beyond any the program stores"). Opened after other
// work, each file (the bundled current-layout waterflood file too) shows the
// same forms and saves the same bytes but the clock's (seen failing: V503
// kept the two multi-mix waters, V123 the injection water's residence time of
// 60 s and C2 of 100). The files are taken in eight shares, each a test of
// its own, so that no one test holds them all.
class LegacyFilesShare : public LegacySamplesRun, public ::testing::WithParamInterface<size_t> {};
constexpr size_t kLegacyShares = 8;

TEST_P(LegacyFilesShare, EachOlderFileOpensAgainAfterItsFirstSave) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    for (const char* name : {"V123.KRV", "V503.KRV", "V529.KRV", "waterflood.krv"}) {
        const fs::path samples = fs::path(TARVEX_SOURCE_DIR) / "data/samples";
        std::ifstream in(name[0] == 'V' ? samples / "legacy" / name : samples / name,
                         std::ios::binary);
        files.emplace_back(name, std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                                      std::istreambuf_iterator<char>()));
    }
    oldfile::Steady steady;
    steady.noFlags = true;
    const std::vector<uint8_t> workspace = oldfile::WorkspaceBefore(steady);
    // The bundled V123 and V529 holding a value no calculation gives in one of
    // their computed results (a saturation row, the waterflood mix, a profile's
    // and the multi-mix waters' results and excesses, corrosion rates), each
    // of the four such values in turn: they open with the result let go and a
    // word naming it (seen failing: 3e38 opened without a word, and the saved
    // file was refused).
    std::vector<std::pair<std::string, int>> planted;
    const float kBad[] = {3.0e38f, -3.0e38f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    for (size_t k = 0; k < 2; ++k) {
        const int version = k == 0 ? 123 : 529;
        const oldfile::Fixture f = oldfile::Make(version, workspace);
        ASSERT_EQ(f.file.size(), files[k == 0 ? 0 : 2].second.size()) << version;
        int n = 0;
        for (int r : {21, 22, 86, 147, 167, 172, 175, 178, 217, 241, 300, 306}) {
            if (f.recordBytes[r] < 4) continue;
            std::vector<uint8_t> bytes = files[k == 0 ? 0 : 2].second;
            bytes::PutF32(bytes.data() + f.recordAt[r] + f.recordBytes[r] / 8 * 4, kBad[n++ % 4]);
            const std::string name = "P" + std::to_string(version) + "_" + std::to_string(r) + ".KRV";
            files.emplace_back(name, bytes);
            planted.emplace_back(name, r);
        }
    }
    const std::vector<int> versions = oldfile::FirstVersionOfEachLayout();
    ASSERT_GT(versions.size(), 20u);
    for (int v : versions)
        files.emplace_back("G" + std::to_string(v) + ".KRV",
                           oldfile::Make(v, workspace, steady).file);
    // The waterflood written by the tool that makes the bundled files, in
    // each layout of the versions that hold the product's limits block (seen
    // failing: the tool wrote them without it, and each was refused).
    std::string made;
    for (int v : versions)
        if (v >= 543 && v <= 549) made += " " + std::to_string(v);
    ASSERT_FALSE(made.empty());
    const fs::path tool = fs::path(TARVEX_SOURCE_DIR) / "tools" / "make_legacy_work_files.py";
    ASSERT_EQ(
        std::system(("python3 '" + tool.string() + "' '" + TARVEX_SOURCE_DIR +
                     "/shell/workfile/work_file_layout.h' '" + TARVEX_SOURCE_DIR +
                     "/data/samples/waterflood.krv' '" + (folder / "made").string() + "'" + made)
                        .c_str()),
        0);
    for (const auto& e : fs::directory_iterator(folder / "made")) {
        std::ifstream in(e.path(), std::ios::binary);
        files.emplace_back(e.path().filename().string(),
                           std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                                std::istreambuf_iterator<char>()));
    }
    // The surface, injection and formation forms, each read and cancelled.
    std::string readForms;
    for (const char* menu : {"1030", "1031", "1032"})
        readForms += std::string(
                         "dialog 80 read 407\ndialog 80 read 400\ndialog 80 read 404\n"
                         "dialog 80 read 414\ndialog 80 read 419\ndialog 80 read 427\n"
                         "dialog 80 read 428\ndialog 80 read 822\ndialog 80 press 2\nmenu ") +
                     menu + "\n";
    const std::string quit =
        "answer no Data has been modified\nanswer no Did you wish to leave data\n";
    ASSERT_GT(files.size(), 4 * kLegacyShares);
    for (size_t f = GetParam(); f < files.size(); f += kLegacyShares) {
        const auto& [name, bytes] = files[f];
        SCOPED_TRACE(name);
        ASSERT_FALSE(bytes.empty());
        for (const char* saved : {"S.KRV", "W.KRV", "O.KRV", "P.KRV"}) fs::remove(folder / saved);
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        Fresh();
        // The bundled files' waters run every driver before the save: Vary
        // Temperature, pH and Pressure, the Well Log table and the mix. They
        // are saved first as opened, nothing else done.
        const bool waters = name[0] == 'V';
        const std::string drivers =
            waters ? "menu 1036\nmenu 1038\nmenu 228\nmenu 1250\nmenu 1042\n" : "";
        auto asOpened = [waters](const char* file) {
            return waters ? "file \\" + std::string(file) + "\nmenu 1022\n" : std::string();
        };
        ASSERT_EQ(Run("file \\" + name + "\nmenu 1020\n" + asOpened("O.KRV") +
                      "dialog 80 press 1\nmenu 1030\n" + drivers + readForms +
                      "file \\S.KRV\nmenu 1022\n" + quit),
                  0)
            << Log();
        EXPECT_EQ(LinesAfter(Log(), "message box \"\\" + name + "\": \"FILE SUCCESSFULLY RESTORED!")
                      .size(),
                  1u)
            << Log();
        for (const auto& [file, record] : planted) {
            if (file != name) continue;
            const std::string log = Log();
            const size_t told = log.find("message box \"WARNING\": \"This file holds results");
            ASSERT_NE(told, std::string::npos) << "record " << record << "\n" << log;
            EXPECT_NE(log.find("record " + std::to_string(record) + " (", told), std::string::npos)
                << log;
        }
        const std::vector<std::pair<int, std::string>> typed = FormReads();
        ASSERT_EQ(typed.size(), 24u) << Log();
        ASSERT_TRUE(fs::exists(folder / "S.KRV")) << Log();
        const std::string opened = Read("S.KRV");
        const std::string firstSaved = waters ? Read("O.KRV") : "";
        // Opened after other work, its pages open, the file shows and saves
        // what it does on a fresh start (seen failing: saved as opened, V123
        // and V503 held the residence times of records 106 and 108 the pages
        // of the water before had left).
        Fresh();
        ASSERT_EQ(Run(kWorkBefore + "answer no Data has been modified\nfile \\" + name +
                      "\nmenu 1020\n" + asOpened("P.KRV") + "dialog 80 press 1\nmenu 1030\n" +
                      drivers + readForms + "file \\W.KRV\nmenu 1022\n" + quit),
                  0)
            << Log();
        EXPECT_EQ(FormReads(), typed) << "after a workspace";
        EXPECT_EQ(workfilebytes::Differences(Read("W.KRV"), opened), "") << "after a workspace";
        if (waters) {
            EXPECT_EQ(workfilebytes::Differences(Read("P.KRV"), firstSaved), "")
                << "saved as opened after a workspace";
        }
        Fresh();
        ASSERT_EQ(Run("file \\S.KRV\nmenu 1020\n" + readForms + quit), 0) << Log();
        EXPECT_EQ(
            LinesAfter(Log(), "message box \"\\S.KRV\": \"FILE SUCCESSFULLY RESTORED!").size(), 1u)
            << Log();
        EXPECT_EQ(FormReads(), typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LegacyFilesShare, ::testing::Range<size_t>(0, kLegacyShares));

}  // namespace

// Each bundled file opened over a workspace whose water pages are open, its
// surface water's form OK'd unchanged and saved: the file is the one a fresh
// start's Open, OK and Save give, byte for byte but the clock's. The work
// before is everyday work, or a water whose calculation came to figures no
// water holds (its pages show them as not calculated, and nothing they mark
// may reach the engine), left by Open or by New and Open.
TEST_F(LegacySamplesRun, AFileOpenedOverOpenPagesSavesWhatAFreshStartSaves) {
    const fs::path samples = fs::path(TARVEX_SOURCE_DIR) / "data/samples";
    const std::string quit =
        "answer no Data has been modified\nanswer no Did you wish to leave data\n";
    struct Before {
        const char* what;
        std::string script;
        const char* told;  // a message the work before must have shown
    };
    const std::vector<Before> befores = {
        {"everyday work", kWorkBefore, nullptr},
        {"a water no water can be",
         kSeaWaterTyped + std::string("dialog 80 set 415 1000000\ndialog 80 press 1\nmenu 1030\n"),
         "The water could not be calculated"},
    };
    for (const char* name : {"waterflood.krv", "V123.KRV", "V503.KRV", "V529.KRV"}) {
        SCOPED_TRACE(name);
        const std::string open = std::string("file \\") + name +
                                 "\nmenu 1020\ndialog 80 press 1\nmenu 1030\nfile \\S.KRV\nmenu 1022\n";
        fs::remove(folder / "S.KRV");
        Fresh();
        fs::copy_file(name[0] == 'V' ? samples / "legacy" / name : samples / name, folder / name,
                      fs::copy_options::overwrite_existing);
        ASSERT_EQ(Run(open + quit), 0) << Log();
        const std::string fresh = Read("S.KRV");
        // Everyday work before each file; the rest before the first, by Open
        // and by New and Open.
        for (const Before& before : befores) {
            if (before.told != nullptr && name != std::string("waterflood.krv")) continue;
            for (const char* newFirst : {"", "answer no Data has been modified\nmenu 1019\n"}) {
                if (before.told == nullptr && *newFirst != 0) continue;
                SCOPED_TRACE(std::string(before.what) + (*newFirst != 0 ? ", New" : ""));
                fs::remove(folder / "S.KRV");
                Fresh();
                ASSERT_EQ(Run(before.script + newFirst + "answer no Data has been modified\n" +
                              open + quit),
                          0)
                    << Log();
                if (before.told != nullptr) {
                    EXPECT_NE(Log().find(before.told), std::string::npos) << Log();
                }
                EXPECT_EQ(workfilebytes::Differences(Read("S.KRV"), fresh), "");
            }
        }
    }
}
