// The bundled script data/scripts/multimix-three-waters.tvs: three source
// waters typed one at a time into the multi-mix input, mixed at once and saved;
// the form keeping what was typed while the pages show the balanced water; a
// water added starting as a new one; the ID line reached, kept and shown.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/saturation/water_results_records.h"
#include "input/multimix/multimix_input_records.h"
#include "scenarios/multimix/multimix_records.h"
#include "shell/workfile/work_file_layout.h"
#include "tests/app/program_run_fixture.h"
#include "treatment/files/product_file.h"
#include "treatment/records.h"

namespace {

class MultiMixInputRun : public ProgramRunFixture {
  protected:
    void SetUp() override {
        ProgramRunFixture::SetUp();
        ResetMultiMixRecords();
        ResetMultiMixInputRecords();
    }
    template <typename T>
    static T At(const std::string& bytes, size_t offset) {
        T v{};
        if (offset + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + offset, sizeof v);
        return v;
    }
    // The first line that holds `label`.
    static std::string Line(const std::vector<std::string>& lines, const std::string& label) {
        for (const std::string& l : lines)
            if (l.find(label) != std::string::npos) return l;
        return "<no line " + label + ">";
    }
    static double Number(const std::string& text) {
        std::string digits;
        for (char c : text)
            if (c != ',') digits += c;
        return std::strtod(digits.c_str(), nullptr);
    }
    static std::string Script(const char* name) {
        std::ifstream in(std::string(TARVEX_SOURCE_DIR) + "/data/scripts/" + name);
        std::string script;
        for (std::string line; std::getline(in, line);) script += line + "\n";
        return script;
    }
};

TEST_F(MultiMixInputRun, ThreeWatersTypedMixedAndSaved) {
    ASSERT_EQ(RunFile(std::string(TARVEX_SOURCE_DIR) + "/data/scripts/multimix-three-waters.tvs"),
              0)
        << Log();
    const std::string log = Log();
    const std::string question =
        "\"LAST ANALYSIS\": \"Last Analysis. Do you wish to add a new Analysis?\" -> yes";
    const size_t first = log.find(question);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(question, first + 1), std::string::npos) << log;

    const std::string file = Read("ws.KRV");
    ASSERT_EQ(file.size(), 203243u);
    EXPECT_EQ(At<float>(file, 110283), 100.0f);  // calcium of the three waters
    EXPECT_EQ(At<float>(file, 110551), 200.0f);
    EXPECT_EQ(At<float>(file, 110819), 300.0f);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(At<float>(file, 129251 + 4 * k), 33.3333f, 1e-4);
    EXPECT_EQ(At<int32_t>(file, 129683), 2);  // lastWaterIndex
    EXPECT_EQ(At<int32_t>(file, 129687), 2);  // multiMixDone
}

// A profile run after a multi-mix stays current when its pages open: Print
// Surface Temperature Profile is offered at once.
TEST_F(MultiMixInputRun, ProfileAfterAMultiMixStaysCurrent) {
    const std::string water =
        "dialog 80 set 407 8.1\ndialog 80 set 400 412\n"
        "dialog 80 set 404 10760\ndialog 80 set 414 19350\n"
        "dialog 80 set 419 140\ndialog 80 press 1\nmenu 1030\n";
    const std::string mix =
        "answer yes Last Analysis\n"
        "dialog 115 set 400 100\ndialog 115 set 404 1000\n"
        "dialog 115 set 414 1700\ndialog 115 set 419 200\n"
        "dialog 115 press 527\nmenu 113\n";
    ASSERT_EQ(Run(water + mix +
                  "menu 1036\nmenustate\nanswer no Data has been modified\n"
                  "answer no Did you wish to leave data\n"),
              0)
        << Log();
    const std::string log = Log();
    const size_t item = log.find("[1049]");
    ASSERT_NE(item, std::string::npos) << log;
    EXPECT_EQ(log.substr(item, log.find('\n', item) - item).find("(grayed)"), std::string::npos)
        << log;
}

// Sea water typed into the source water form after the multi-mix input is
// calculated as from a fresh start, whether two waters were mixed or one was
// stored and the input then cancelled: its indicators page and its pH
// profile's indicators are a fresh start's, line for line (the identification
// line, which carries the minute of the run, aside), and so is what its work
// file keeps of the engine's acid and alkali demand. The same with the sea
// water's bicarbonate left out, which the target solvers would start from a
// demand of their own.
TEST_F(MultiMixInputRun, SingleWaterAfterAMixIsAFreshStartsWater) {
    const std::string first =
        "answer yes Last Analysis\n"
        "dialog 115 set 400 100\ndialog 115 set 404 1000\n"
        "dialog 115 set 414 1700\ndialog 115 set 419 200\n"
        "dialog 115 set 492 50\ndialog 115 press 1\n"
        "dialog 115 next\n";
    const std::string mix = first +
                            "dialog 115 press 520\n"
                            "dialog 115 set 407 8.3\ndialog 115 set 400 300\n"
                            "dialog 115 set 401 50\ndialog 115 set 404 1000\n"
                            "dialog 115 set 414 1900\ndialog 115 set 419 300\n"
                            "dialog 115 set 492 50\ndialog 115 press 527\nmenu 113\n";
    // The input opens again on the water stored; Cancel closes it.
    const std::string cancelled = first + "dialog 115 press 2\nmenu 113\n";
    auto seaWater = [](const std::string& bicarbonate) {
        return "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 401 1290\n"
               "dialog 80 set 403 8\ndialog 80 set 402 0.01\ndialog 80 set 404 10770\n"
               "dialog 80 set 405 399\ndialog 80 set 414 19350\ndialog 80 set 415 2710\n"
               "dialog 80 set 419 " +
               bicarbonate +
               "\ndialog 80 set 427 77\ndialog 80 set 429 1\n"
               "dialog 80 set 428 1.025\ndialog 80 press 1\nmenu 1030\n"
               "text DisplayMUValues values.txt\nmenu 1038\ntext DisplaypHValues ph.txt\n"
               "file \\ws.krv\nmenu 1022\n"
               "answer no Data has been modified\nanswer no Did you wish to leave data\n";
    };
    // The pages, then the acid and alkali demands the file keeps.
    const size_t demands = workfile::kRecordTable[136].offset;
    const size_t demandBytes = workfile::kRecordTable[136].size + workfile::kRecordTable[137].size;
    auto shown = [this, demands, demandBytes] {
        std::vector<std::string> lines;
        for (const char* name : {"values.txt", "ph.txt"})
            for (const std::string& line : TextLines(Read(name)))
                if (line.find("Sample ID:") == std::string::npos) lines.push_back(line);
        const std::string file = Read("ws.KRV");
        lines.push_back(file.size() >= demands + demandBytes ? file.substr(demands, demandBytes)
                                                             : "<no file>");
        return lines;
    };
    for (const char* bicarbonate : {"142", "0"}) {
        SCOPED_TRACE(std::string("bicarbonate ") + bicarbonate);
        Fresh();
        std::filesystem::remove(folder / "ws.KRV");
        ASSERT_EQ(Run(seaWater(bicarbonate)), 0) << Log();
        const std::vector<std::string> fresh = shown();
        ASSERT_GT(fresh.size(), 100u) << Log();
        for (const std::string& input : {mix, cancelled}) {
            SCOPED_TRACE(&input == &mix ? "mixed" : "cancelled");
            Fresh();
            ResetMultiMixRecords();
            ResetMultiMixInputRecords();
            std::filesystem::remove(folder / "ws.KRV");
            ASSERT_EQ(Run(input + seaWater(bicarbonate)), 0) << Log();
            // The input opened twice: on the new water, then on the one stored.
            const std::string log = Log();
            const std::string opened =
                "window created DialogBox \"Multi Mix Water Chemistry Input\"";
            const size_t once = log.find(opened);
            ASSERT_NE(once, std::string::npos) << log;
            EXPECT_NE(log.find(opened, once + 1), std::string::npos) << log;
            const std::vector<std::string> after = shown();
            ASSERT_EQ(after.size(), fresh.size()) << Log();
            for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(after[i], fresh[i]) << "line " << i;
        }
    }
}

// After the three waters, Mix again and save both source-water pages as text:
// the weights and the calcium of each source in their columns, and the calcite
// ratio of each source as its calculation left it.
TEST_F(MultiMixInputRun, SourcePagesShowTheThreeWaters) {
    ASSERT_EQ(Run(Script("multimix-three-waters.tvs") + "menu 114\n"
                                                        "text DisplayMixedWater mmw.txt\n"
                                                        "text DisplayMixedValues mmv.txt\n"),
              0)
        << Log();
    const std::vector<std::string> water = TextLines(Read("mmw.txt"));
    ASSERT_GT(water.size(), 10u) << Log();
    EXPECT_EQ(water[0], "CHEMISTRY OF WATER SOURCES MIXED");
    // Title, blank, then the page's lines: page line 3 is text line 4.
    EXPECT_EQ(water[4].find(" WEIGHT % "), 31u) << water[4];
    const std::string cations = Line(water, "CATIONS");
    const std::string calcium = Line(water, "Calcium");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(cations.substr(24 + 8 * k, 7), "  33.33") << cations;
        char text[16];
        std::snprintf(text, sizeof text, "%7.2f", 100.0 * (k + 1));
        EXPECT_EQ(calcium.substr(24 + 8 * k, 7), text) << calcium;
    }
    const std::vector<std::string> values = TextLines(Read("mmv.txt"));
    const std::string calcite = Line(values, "Calcite (CaCO");
    for (int k = 0; k < 3; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%7.2f", WaterResults.multiMix[k].saturation[0]);
        EXPECT_EQ(calcite.substr(24 + 8 * k, 7), std::string(text).substr(0, 7)) << calcite;
        EXPECT_GT(WaterResults.multiMix[k].saturation[0], 0.0f);
    }
}

// The sea water of the multi-mix input, sodium, dissolved CO2 and pCO2 left
// as the form starts them, weight 50, with its pages shown.
const std::string kMixSeaWater =
    "dialog 115 set 400 400\ndialog 115 set 401 1290\ndialog 115 set 414 19400\n"
    "dialog 115 set 415 2710\ndialog 115 set 419 142\ndialog 115 set 407 8.1\n"
    "dialog 115 set 427 77\ndialog 115 set 492 50\n";
// The answers of the quit at the end of a run.
const std::string kQuit =
    "answer no Data has been modified\nanswer no Did you wish to leave data\n";

// OK stores the water as typed: reopened, the form shows sodium, dissolved CO2
// and pCO2 blank (a new water has no pCO2), while the page shows the sodium
// that balances the typed ions. Chloride edited and typed back gives the first
// pages again: nothing the calculation found was read back as typed.
TEST_F(MultiMixInputRun, TheFormKeepsTheWaterAsTyped) {
    const std::string reads =
        "dialog 115 read 404\ndialog 115 read 544\ndialog 115 read 822\n"
        "dialog 115 read 414\n";
    ASSERT_EQ(Run("dialog 115 read 822\n" + kMixSeaWater +
                  "dialog 115 press 489\n"
                  "dialog 115 press 1\ndialog 115 next\n" +
                  reads +
                  "dialog 115 do text DisplayMUWater chem1.txt\n"
                  "dialog 115 do text DisplayMUValues values1.txt\n"
                  "dialog 115 set 414 19000\ndialog 115 press 1\ndialog 115 next\n" +
                  reads +
                  "dialog 115 do text DisplayMUWater chem2.txt\n"
                  "dialog 115 set 414 19400\ndialog 115 press 1\ndialog 115 next\n" +
                  reads +
                  "dialog 115 do text DisplayMUWater chem3.txt\n"
                  "dialog 115 do text DisplayMUValues values3.txt\n"
                  "dialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    // A new water's pCO2 starts blank, and what was left blank stays blank.
    const std::vector<std::string> pco2 = Reads(822);
    ASSERT_EQ(pco2.size(), 4u) << Log();
    for (const std::string& read : pco2) EXPECT_EQ(Number(read), 0.0) << Log();
    for (int control : {404, 544}) {
        const std::vector<std::string> blank = Reads(control);
        ASSERT_EQ(blank.size(), 3u) << Log();
        for (const std::string& read : blank) EXPECT_EQ(Number(read), 0.0) << control;
    }
    EXPECT_EQ(Number(Reads(414)[1]), 19000.0);
    EXPECT_EQ(Number(Reads(414)[2]), 19400.0);
    // The page's sodium balances the typed ions: meq/L from the molar masses.
    const double anions = 19400.0 / 35.453 + 2.0 * 2710.0 / 96.06 + 142.0 / 61.017;
    const double cations = 2.0 * 400.0 / 40.078 + 2.0 * 1290.0 / 24.305;
    const double sodium = (anions - cations) * 22.990;
    const std::string line = Line(TextLines(Read("chem1.txt")), "Sodium(as Na)");
    EXPECT_NEAR(Number(line.substr(line.find(')') + 1, 20)), sodium, 0.001 * sodium) << line;
    EXPECT_NE(Read("chem2.txt"), Read("chem1.txt"));
    EXPECT_EQ(Read("chem3.txt"), Read("chem1.txt"));
    EXPECT_EQ(Read("values3.txt"), Read("values1.txt"));
}

// ADD NEW answered Yes, after the temperature unit went to degrees C and back
// (the input's Change Units ends it and opens it again in the new units):
// the count includes the water added, which starts at 77 F like the first
// water, with nothing of the first one.
TEST_F(MultiMixInputRun, AWaterAddedStartsAsANewWater) {
    const std::string water = "dialog 115 read 427\n" + kMixSeaWater +
                              "dialog 115 set 399 North tank\ndialog 115 press 1\n"
                              "dialog 115 next\n";
    ASSERT_EQ(Run("answer yes Last Analysis\n" + water +
                  "dialog 115 press 433\ndialog 29 scroll 645 down\ndialog 29 press 1\n"
                  "dialog 29 next\ndialog 115 next\n"
                  "dialog 115 press 433\ndialog 29 scroll 645 up\ndialog 29 press 1\n"
                  "dialog 115 next\ndialog 115 press 520\ndialog 115 read 519\ndialog 115 read 524\n"
                  "dialog 115 read 427\ndialog 115 read 400\ndialog 115 read 399\n"
                  "dialog 115 read 492\ndialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    EXPECT_EQ(Reads(519), (std::vector<std::string>{"2"})) << Log();
    EXPECT_EQ(Reads(524), (std::vector<std::string>{"2"})) << Log();
    const std::vector<std::string> temperature = Reads(427);
    ASSERT_EQ(temperature.size(), 2u) << Log();
    EXPECT_EQ(Number(temperature[0]), 77.0);
    EXPECT_EQ(Number(temperature[1]), 77.0) << temperature[1];
    EXPECT_EQ(Number(Reads(400).at(0)), 0.0);
    EXPECT_EQ(Number(Reads(492).at(0)), 0.0);
    EXPECT_EQ(Reads(399), (std::vector<std::string>{""}));
}

// What was typed goes through Change Units with the stored waters: 122 F and
// calcium 400 mg/L, typed and not yet stored, read 50 C and 998.9 as CaCO3.
TEST_F(MultiMixInputRun, ChangeUnitsConvertsWhatWasTyped) {
    ASSERT_EQ(Run(kMixSeaWater +
                  "dialog 115 set 427 122\ndialog 115 press 433\n"
                  "dialog 29 scroll 645 down\ndialog 29 scroll 400 down\ndialog 29 press 1\n"
                  "dialog 115 next\ndialog 115 read 427\ndialog 115 read 400\n"
                  "dialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    ASSERT_EQ(Reads(427).size(), 1u) << Log();
    EXPECT_NEAR(Number(Reads(427)[0]), 50.0, 1e-3) << Log();
    EXPECT_NEAR(Number(Reads(400).at(0)), 400.0 * 100.0869 / 40.078, 1.0) << Log();
}

// Cancel while water 3 is being added leaves the two waters stored: reopened,
// the input shows water 2 of 2, and GO TO offers 1 to 2.
TEST_F(MultiMixInputRun, CancelWhileAddingAWaterLeavesTheWatersStored) {
    ASSERT_EQ(Run("answer yes Last Analysis\nanswer yes Last Analysis\n" + kMixSeaWater +
                  "dialog 115 press 1\ndialog 115 next\n"
                  "dialog 115 press 520\n" +
                  kMixSeaWater +
                  "dialog 115 set 400 800\ndialog 115 press 1\ndialog 115 next\n"
                  "dialog 115 press 520\ndialog 115 read 519\ndialog 115 press 2\nmenu 113\n"
                  "dialog 115 read 519\ndialog 115 read 524\ndialog 115 read 400\n"
                  "dialog 115 set 523 3\ndialog 115 press 522\ndialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    EXPECT_EQ(Reads(519), (std::vector<std::string>{"3", "2"})) << Log();
    EXPECT_EQ(Reads(524), (std::vector<std::string>{"2"})) << Log();
    EXPECT_EQ(Number(Reads(400).at(0)), 800.0);
    EXPECT_NE(Log().find("a water from 1 to 2"), std::string::npos) << Log();
}

// Each window list the log shows for a `windows` line, in order.
std::vector<std::string> WindowLists(const std::string& log) {
    std::vector<std::string> lists;
    const std::string head = "\nwindows\n";
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
        std::istringstream in(log.substr(at + head.size()));
        std::string list;
        for (std::string line; std::getline(in, line) && line.rfind("  window ", 0) == 0;)
            list += line + "\n";
        lists.push_back(list);
    }
    return lists;
}

// Cancel on the multi-mix input with the surface water's pages open leaves
// the windows and the workspace as they were, whether the input is cancelled
// at once, after an OK stored a water, or before another input's OK; the
// result pages shown meanwhile go with the Cancel (seen failing: both surface
// pages destroyed every time).
TEST_F(MultiMixInputRun, CancelLeavesTheWindowsAndTheWorkspaceAsTheyWere) {
    const std::string surface =
        "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 404 10760\n"
        "dialog 80 set 414 19350\ndialog 80 set 419 140\ndialog 80 press 1\nmenu 1030\n";
    const std::string cancel = "dialog 115 press 2\nmenu 113\n";
    const std::string shownAndCancelled = "dialog 115 press 489\ndialog 115 press 2\nmenu 113\n";
    // OK stores the water; the input opened again on it is cancelled too.
    const std::string stored = "answer yes Last Analysis\n" + kMixSeaWater +
                               "dialog 115 press 1\ndialog 115 next\n" + cancel;
    struct Order {
        const char* name;
        std::string before;  // after the surface pages, before the first list
        std::string cancelled;
    };
    const Order orders[] = {{"at once", "", cancel},
                            {"results shown, then cancelled", "", shownAndCancelled},
                            {"after OK", stored, cancel},
                            {"before OK", "", cancel + stored}};
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Fresh();
        const bool okAfter = std::string(o.name) == "before OK";
        ASSERT_EQ(Run(surface + o.before + "windows\nfile \\A.KRV\nmenu 1022\n" + o.cancelled +
                      "windows\nfile \\B.KRV\nmenu 1022\n" + kQuit),
                  0)
            << Log();
        const std::vector<std::string> lists = WindowLists(Log());
        ASSERT_EQ(lists.size(), 2u) << Log();
        EXPECT_NE(lists[0].find("SURFACE WATER ANALYSIS"), std::string::npos) << lists[0];
        EXPECT_NE(lists[0].find("SURFACE WATER DEPOSITION POTENTIAL INDICATORS"),
                  std::string::npos)
            << lists[0];
        if (okAfter) {
            // The water stored after the Cancel shows on pages of its own.
            EXPECT_NE(lists[1].find("SURFACE WATER ANALYSIS"), std::string::npos) << lists[1];
            continue;
        }
        EXPECT_EQ(lists[1], lists[0]);
        // Every record but the working one (record 17), which the indicators
        // page computes its water into again when it takes the keyboard back.
        std::vector<uint8_t> a = Bytes("A.KRV");
        std::vector<uint8_t> b = Bytes("B.KRV");
        ASSERT_EQ(a.size(), b.size());
        const workfile::RecordRow& working = workfile::kRecordTable[17];
        ASSERT_LE(working.offset + working.size, a.size());
        std::fill_n(a.begin() + working.offset, working.size, 0);
        std::fill_n(b.begin() + working.offset, working.size, 0);
        EXPECT_EQ(b, a);
    }
}

// After the waterflood's Mix and a multi-mix MIX every window's caption is
// its own, each mix page's naming its mix (seen failing: two windows titled
// "MIXED WATER CHEMISTRY" and two "MIXED WATER DEPOSITION POTENTIAL
// INDICATORS", holding different waters).
TEST_F(MultiMixInputRun, EachMixPageNamesItsMix) {
    const std::string water =
        "dialog 80 set 407 7.4\ndialog 80 set 400 2000\ndialog 80 set 404 25000\n"
        "dialog 80 set 414 45000\ndialog 80 set 419 400\ndialog 80 set 427 150\n";
    ASSERT_EQ(Run(water + "dialog 80 press 1\nmenu 1030\n" + water + "dialog 80 press 1\nmenu 1031\n" +
                  water + "dialog 80 set 400 2500\ndialog 80 press 1\nmenu 1032\nmenu 1042\n" +
                  kTwoWaterMultiMix + "windows\n" + kQuit),
              0)
        << Log();
    const std::vector<std::string> lists = WindowLists(Log());
    ASSERT_EQ(lists.size(), 1u) << Log();
    std::map<std::string, int> captions;
    std::istringstream in(lists[0]);
    for (std::string line; std::getline(in, line);) {
        const size_t open = line.find('"');
        ++captions[line.substr(open, line.find('"', open + 1) - open + 1)];
    }
    for (const char* mix : {"(WATERFLOOD)", "(MULTI-MIX)"}) {
        EXPECT_EQ(captions["\"MIXED WATER CHEMISTRY " + std::string(mix) + "\""], 1) << lists[0];
        EXPECT_EQ(captions["\"MIXED WATER DEPOSITION POTENTIAL INDICATORS " + std::string(mix) +
                           "\""],
                  1)
            << lists[0];
    }
    for (const auto& [caption, count] : captions) EXPECT_EQ(count, 1) << caption;
}

// The three waters mixed, then epm chosen, waters 2 and 1 visited with GO TO
// and mg/L chosen again: the source-water pages show what they showed, each
// water calculated in the units now in force.
TEST_F(MultiMixInputRun, AChangeOfUnitsRecalculatesTheSourceWaters) {
    ASSERT_EQ(Run(Script("multimix-three-waters.tvs") +
                  "menu 114\ntext DisplayMixedWater w0.txt\ntext DisplayMixedValues v0.txt\n"
                  "dialog 29 click 633\ndialog 29 press 1\nmenu 1065\n"
                  "dialog 115 set 523 2\ndialog 115 press 522\ndialog 115 set 523 1\n"
                  "dialog 115 press 522\ndialog 115 press 2\nmenu 113\n"
                  "dialog 29 click 632\ndialog 29 press 1\nmenu 1065\n"
                  "text DisplayMixedWater w1.txt\ntext DisplayMixedValues v1.txt\n" +
                  kQuit),
              0)
        << Log();
    ASSERT_NE(Read("v0.txt").find("Calcite (CaCO"), std::string::npos) << Read("v0.txt");
    EXPECT_EQ(Read("w1.txt"), Read("w0.txt"));
    EXPECT_EQ(Read("v1.txt"), Read("v0.txt"));
}

// The ID line follows Weight % in the Tab order and takes what is typed; the
// water keeps it through OK, the page shows it beside "Sample ID:", and a
// Weight % that is no number is refused by name.
TEST_F(MultiMixInputRun, TheIdLineIsReachedKeptAndShown) {
    ASSERT_EQ(Run(kMixSeaWater +
                  "dialog 115 set 492 XYZ\ndialog 115 press 1\n"
                  "dialog 115 set 492 50\n"
                  "dialog 115 key 492 Tab Shift+M Shift+M 1\n"
                  "dialog 115 read 394\ndialog 115 read 399\n"
                  "dialog 115 press 489\ndialog 115 press 1\ndialog 115 next\n"
                  "dialog 115 read 394\n"
                  "dialog 115 do text DisplayMUWater chem.txt\n"
                  "dialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    EXPECT_NE(Log().find("\"XYZ\""), std::string::npos) << Log();
    EXPECT_EQ(Reads(394), (std::vector<std::string>{"MM1", "MM1"})) << Log();
    EXPECT_EQ(Reads(399), (std::vector<std::string>{""}));
    const std::vector<std::string> page = TextLines(Read("chem.txt"));
    const std::string id = Line(page, "Sample ID:");
    bool shown = id.find("MM1") != std::string::npos;
    for (size_t i = 0; i + 1 < page.size() && !shown; ++i)
        shown = page[i] == id && page[i + 1].find("MM1") != std::string::npos;
    EXPECT_TRUE(shown) << Read("chem.txt");
}

// Page Up and Page Down typed in a field move between the waters as they do
// while the form itself holds the focus, and the field keeps what it shows.
// Like PREVIOUS and NEXT they read the water shown first: an edit of water 2's
// calcium survives Page Up and Page Down, and a fourth water typed (ID, calcium
// and weight) is there after Page Up, counted, when Page Down comes back to it.
TEST_F(MultiMixInputRun, PageKeysInAFieldMoveBetweenTheWaters) {
    ASSERT_EQ(Run(Script("multimix-three-waters.tvs") + "answer yes Last Analysis\n" +
                  "dialog 115 read 519\ndialog 115 read 400\n"
                  "dialog 115 key 400 PgUp\ndialog 115 read 519\ndialog 115 read 400\n"
                  "dialog 115 key 404 PgUp\ndialog 115 read 519\ndialog 115 read 400\n"
                  "dialog 115 key 400 PgDn\ndialog 115 read 519\ndialog 115 read 400\n"
                  "dialog 115 set 400 250\ndialog 115 key 414 PgUp\n"
                  "dialog 115 key 400 PgDn\ndialog 115 read 519\ndialog 115 read 400\n"
                  "dialog 115 key 400 PgDn\ndialog 115 press 520\n"
                  "dialog 115 set 394 MM-4\ndialog 115 set 400 400\ndialog 115 set 404 1000\n"
                  "dialog 115 set 492 40\ndialog 115 key 492 PgUp\ndialog 115 read 519\n"
                  "dialog 115 read 524\ndialog 115 key 400 PgDn\ndialog 115 read 519\n"
                  "dialog 115 read 400\ndialog 115 read 394\ndialog 115 read 492\n"
                  "dialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    EXPECT_EQ(Reads(519), (std::vector<std::string>{"3", "2", "1", "2", "2", "3", "4"})) << Log();
    std::vector<double> calcium;
    for (const std::string& read : Reads(400)) calcium.push_back(Number(read));
    EXPECT_EQ(calcium, (std::vector<double>{300.0, 200.0, 100.0, 200.0, 250.0, 400.0})) << Log();
    EXPECT_EQ(Reads(524), (std::vector<std::string>{"4"})) << Log();
    EXPECT_EQ(Reads(394), (std::vector<std::string>{"MM-4"})) << Log();
    ASSERT_EQ(Reads(492).size(), 1u) << Log();
    EXPECT_EQ(Number(Reads(492)[0]), 40.0);
}

// Every way of leaving a water reads it first, as NEXT does: the keys in a
// field, the keys with the form holding the keyboard, PREVIOUS, NEXT and GO TO
// #. A third water typed in full while being added is kept, counted, and
// found again with GO TO # 3 (seen failing with the form's keys: the water
// gone, GO TO refused "a water from 1 to 2", in 8 of 8 ways; GO TO # 1 read it
// and dropped it); an edit of water 2 (calcium 200 to 150, ID to EDITED) is
// there when GO TO # 2 comes back (seen failing: calcium 200 and no ID with
// the form's keys). Moving on from the last water asks whether to add one,
// answered No.
TEST_F(MultiMixInputRun, EveryWayOfLeavingAWaterKeepsIt) {
    struct Way {
        const char* name;
        const char* steps;
        bool forward;  // past the last water: the question is asked
        bool whileAdding = true;
    };
    const Way ways[] = {
        {"PgUp in a field", "dialog 115 key 400 PgUp\n", false},
        {"PgDn in a field", "dialog 115 key 400 PgDn\n", true},
        {"PgUp", "dialog 115 key 0 PgUp\n", false},
        {"PgDn", "dialog 115 key 0 PgDn\n", true},
        {"Up", "dialog 115 key 0 Up\n", false},
        {"Down", "dialog 115 key 0 Down\n", true},
        {"Home", "dialog 115 key 0 Home\n", false},
        {"End", "dialog 115 key 0 End\n", false},
        {"1", "dialog 115 key 0 1\n", false},
        {"3", "dialog 115 key 0 3\n", false},
        {"PREVIOUS", "dialog 115 press 521\n", false},
        // ADD NEW is greyed while a water is being added: NEXT leaves an edit.
        {"NEXT", "dialog 115 press 520\n", true, false},
        {"GO TO # 1", "dialog 115 set 523 1\ndialog 115 press 522\n", false},
    };
    const std::string water =
        "dialog 115 set 404 1000\ndialog 115 set 414 1700\ndialog 115 set 419 200\n"
        "dialog 115 set 492 30\n";
    // Two waters stored, the third being added and typed in full.
    const std::string added = "answer yes Last Analysis\nanswer yes Last Analysis\n" + water +
                              "dialog 115 set 400 100\ndialog 115 press 1\ndialog 115 next\n"
                              "dialog 115 press 520\n" +
                              water +
                              "dialog 115 set 400 200\ndialog 115 press 1\ndialog 115 next\n"
                              "dialog 115 press 520\n" +
                              water + "dialog 115 set 394 MM-3\ndialog 115 set 400 350\n";
    // The three waters mixed; water 2 edited.
    const std::string edited = Script("multimix-three-waters.tvs") +
                               "dialog 115 set 523 2\ndialog 115 press 522\n"
                               "dialog 115 set 400 150\ndialog 115 set 394 EDITED\n";
    const std::string reads =
        "dialog 115 read 519\ndialog 115 read 524\ndialog 115 read 400\ndialog 115 read 394\n"
        "dialog 115 press 2\nmenu 113\n";
    const std::string question = "Do you wish to add a new Analysis?";
    for (const Way& way : ways)
        for (const bool adding : {true, false}) {
            if (adding && !way.whileAdding) continue;
            SCOPED_TRACE(std::string(way.name) + (adding ? ", water 3 being added" : ", an edit"));
            Fresh();
            ResetMultiMixRecords();
            ResetMultiMixInputRecords();
            std::filesystem::remove(folder / "ws.KRV");
            const char* back = adding ? "3" : "2";
            std::string script = (adding ? added : edited) +
                                 (adding && way.forward ? "answer no Last Analysis\n" : "") +
                                 way.steps + "dialog 115 set 523 " + back +
                                 "\ndialog 115 press 522\n" + reads;
            ASSERT_EQ(Run(script + kQuit), 0) << Log();
            const std::string log = Log();
            EXPECT_EQ(log.find("a water from 1 to"), std::string::npos) << log;
            EXPECT_EQ(Reads(519), (std::vector<std::string>{back})) << log;
            EXPECT_EQ(Reads(524), (std::vector<std::string>{"3"})) << log;
            ASSERT_EQ(Reads(400).size(), 1u) << log;
            EXPECT_EQ(Number(Reads(400)[0]), adding ? 350.0 : 150.0) << log;
            EXPECT_EQ(Reads(394), (std::vector<std::string>{adding ? "MM-3" : "EDITED"})) << log;
            // Asked when water 2 and 3 were added, and once more when a move
            // went on from the last water.
            size_t asked = 0;
            for (size_t at = log.find(question); at != std::string::npos;
                 at = log.find(question, at + 1))
                ++asked;
            EXPECT_EQ(asked, 2u + (adding && way.forward ? 1u : 0u)) << log;
        }
}

// What the multi-mix input keeps as the source water's form keeps it: a pH and
// a pressure of 0 typed read 0 after OK and after MIX (seen failing: pH
// 7.0000 and pressure 1.0000 after OK), a six-digit chloride shown in four
// figures is the one typed after a second water is added and after MIX, and
// a gas flow at the top its refusal states in Mm3/D or Mm3/Hr, left as the
// form shows it (four figures, "2.832e+28") through OK, ADD NEW, PREVIOUS and
// MIX, keeps the number it holds: the saved file opens (seen failing: the
// four-figure text read back above the top, "record 176 ... Gas Flow
// (2.832e+28) is above 2.83168e+28").
TEST_F(MultiMixInputRun, TheFormKeepsAPhOfZeroAndAGasFlowAtItsTop) {
    const std::string water =
        "dialog 115 set 400 100\ndialog 115 set 404 1000\ndialog 115 set 414 1700\n"
        "dialog 115 set 419 200\ndialog 115 set 492 50\n";
    // Its six-digit chloride, shown in four figures, is kept through OK,
    // ADD NEW, MIX and GO TO alike: the blend's source page shows it as typed.
    ASSERT_EQ(Run("answer yes Last Analysis\n" + water +
                  "dialog 115 set 414 159228\n"
                  "dialog 115 set 407 0\ndialog 115 set 429 0\ndialog 115 press 1\n"
                  "dialog 115 next\ndialog 115 read 407\ndialog 115 read 429\n"
                  "dialog 115 press 520\n" +
                  water +
                  "dialog 115 press 527\nmenu 113\ntext DisplayMixedWater mixed1.txt\n"
                  "dialog 115 set 523 1\ndialog 115 press 522\n"
                  "dialog 115 read 407\ndialog 115 read 429\ndialog 115 press 527\nmenu 113\n"
                  "text DisplayMixedWater mixed2.txt\n" +
                  kQuit),
              0)
        << Log();
    for (const int control : {407, 429}) {
        const std::vector<std::string> zero = Reads(control);
        ASSERT_EQ(zero.size(), 2u) << Log();
        for (const std::string& read : zero)
            EXPECT_EQ(Number(read), 0.0) << control << " read \"" << read << "\"";
    }
    for (const char* page : {"mixed1.txt", "mixed2.txt"}) {
        const std::string line = Line(TextLines(Read(page)), "Chloride(as Cl)");
        EXPECT_EQ(Number(line.substr(line.find(')') + 1, 12)), 159228.0) << page << "\n" << line;
    }

    // A fresh start in a fresh folder: no units of the run before.
    auto afresh = [this] {
        Fresh();
        ResetMultiMixRecords();
        ResetMultiMixInputRecords();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
    };
    for (const int gasUnit : {1, 2}) {
        SCOPED_TRACE(gasUnit == 1 ? "Mm3/D" : "Mm3/Hr");
        afresh();
        const std::string units =
            "dialog 29 scroll 658 down " + std::to_string(gasUnit) + "\ndialog 29 press 1\nmenu 1065\n";
        // The top, as the form's refusal of a larger flow states it.
        ASSERT_EQ(Run(units + "dialog 80 set 460 1\ndialog 80 set 480 1e38\ndialog 80 press 1\n"
                              "dialog 80 press 2\nmenu 1030\n" +
                      kQuit),
                  0)
            << Log();
        const std::vector<std::string> refusals =
            LinesAfter(Log(), "message box \"WARNING\": \"\"1e38\"");
        ASSERT_EQ(refusals.size(), 1u) << Log();
        const size_t from = refusals[0].find("(0 to ") + 6;
        const std::string top =
            refusals[0].substr(from, refusals[0].find_first_of(" )", from) - from);
        afresh();
        ASSERT_EQ(Run("answer yes Last Analysis\n" + units + water +
                      "dialog 115 set 460 1000\ndialog 115 set 480 " + top +
                      "\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" + water +
                      "dialog 115 press 521\ndialog 115 read 480\ndialog 115 press 527\n"
                      "menu 113\nfile \\G.KRV\nmenu 1022\nmenu 1019\nfile \\G.KRV\nmenu 1020\n" +
                      kQuit),
                  0)
            << Log();
        EXPECT_FALSE(Log().find("outside the range") != std::string::npos) << Log();
        EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
        ASSERT_EQ(Reads(480).size(), 1u) << Log();
        EXPECT_NEAR(Number(Reads(480)[0]), std::strtod(top.c_str(), nullptr),
                    1e-3 * std::strtod(top.c_str(), nullptr));
    }
}

// A blend of a water whose calculation runs to the engine's bound, mixed
// with an everyday one: with an oil flow at its top beside a gas flow, or with
// 1,000 atm of H2S at 1,000 atm (and no alkalinity), as water 1 or as water 2.
// The blend holds its
// alkalinity (eq/L), total carbonate and hydrogen and hydroxide amounts at the
// engine's bound, as a water's own calculation holds its results: the saved
// working analysis, mixed water and figures are finite and Open finds none of
// them infinite, and the file opens (seen failing: "record 17 (working
// analysis): Alkalinity (eq/L) is infinite", then "record 245
// (referenceOutputs.hydroxideMass): the value is infinite", then with oil
// "record 176 (multi-mix source water analyses): water 1, Calculated
// Bicarbonate (1e+37) is beyond any the program stores").
TEST_F(MultiMixInputRun, ABlendAtTheEnginesBoundIsStoredFinite) {
    auto water = [](int k) {
        return "dialog 115 set 407 8.1\ndialog 115 set 400 40" + std::to_string(k) +
               "\ndialog 115 set 404 10760\ndialog 115 set 414 19400\ndialog 115 set 419 142\n"
               "dialog 115 set 471 0.02\ndialog 115 set 460 1000\ndialog 115 set 492 50\n";
    };
    const std::pair<const char*, std::string> edges[] = {
        {"oil at its top",
         "dialog 115 set 429 2\ndialog 115 set 480 5\ndialog 115 set 479 6.2898e27\n"},
        // Without alkalinity: the form refuses a water whose sulfide carries
        // more alkalinity than its bicarbonate and carbonate.
        {"1,000 atm of H2S",
         "dialog 115 set 821 1000\ndialog 115 set 429 1000\ndialog 115 set 419 0\n"},
    };
    for (const auto& [what, edge] : edges)
        for (const int at : {1, 2}) {
            SCOPED_TRACE(std::string(what) + " in water " + std::to_string(at));
            Fresh();
            ResetMultiMixRecords();
            ResetMultiMixInputRecords();
            std::filesystem::remove(folder / "B.KRV");
            ASSERT_EQ(Run("answer yes Last Analysis\n" + water(1) + (at == 1 ? edge : "") +
                          "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
                          water(2) + (at == 2 ? edge : "") +
                          "dialog 115 press 527\nmenu 113\nfile \\B.KRV\nmenu 1022\nmenu 1019\n"
                          "file \\B.KRV\nmenu 1020\n" +
                          kQuit),
                      0)
                << Log();
            const std::string log = Log();
            EXPECT_EQ(log.find("is infinite"), std::string::npos) << log;
            EXPECT_EQ(log.find("(working analysis)"), std::string::npos) << log;
            EXPECT_EQ(log.find("Error encountered"), std::string::npos) << log;
            EXPECT_NE(log.find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << log;
            const std::string file = Read("B.KRV");
            ASSERT_EQ(file.size(), 203243u) << log;
            for (const int record : {17, 173, 243, 244, 245}) {
                const workfile::RecordRow& r = workfile::kRecordTable[record];
                for (size_t at = r.offset + (r.size == 268 ? 12 : 0); at < r.offset + r.size;
                     at += 4)
                    EXPECT_TRUE(std::isfinite(At<float>(file, at)))
                        << "record " << record << " byte " << at - r.offset;
            }
        }
}

// Two waters at 300 s and 1 day (weights 10 and 20) with a product whose
// limits need an hour of residence: the residence time follows its unit.
// In hours the form shows each water's time in hours; OK left as shown, a save,
// New and Open, and the unit back to seconds give the very seconds typed; the
// mixed water's time and every page of the mix, each water's own pages among
// them, are those before.
TEST_F(MultiMixInputRun, TheResidenceTimeFollowsItsUnit) {
    // The sample DTPMP with its least residence an hour, between the waters'
    // times: the first water's dose is marked outside the product's limits,
    // the second's not.
    {
        std::ifstream in(std::filesystem::path(TARVEX_BINARY_DIR) / "products" / "DTPMP.PRD",
                         std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        ProductTable product{};
        ProductFileInfo info;
        ASSERT_EQ(DecodeProductFile(bytes.data(), bytes.size(), product, &info),
                  ProductFileFault::kNone);
        int residenceLimits = 0;
        for (LimitSlot& slot : product.limits)
            if (slot.enabled != 0 && slot.limitCode == 200) {
                slot.lower = 3600.0f;
                ++residenceLimits;
            }
        ASSERT_EQ(residenceLimits, 1);
        const std::vector<uint8_t> hour = EncodeProductFile(product, info.layout);
        ASSERT_FALSE(hour.empty());
        std::filesystem::create_directories(folder / "INHIB");
        std::ofstream(folder / "INHIB" / "DTPMP.PRD", std::ios::binary)
            .write(reinterpret_cast<const char*>(hour.data()),
                   static_cast<std::streamsize>(hour.size()));
    }
    auto water = [](const char* seconds, const char* weight) {
        return std::string("dialog 115 set 400 400\ndialog 115 set 402 5\n") +
               "dialog 115 set 404 1000\ndialog 115 set 414 1700\ndialog 115 set 415 500\n"
               "dialog 115 set 419 200\ndialog 115 set 492 " +
               weight + "\ndialog 115 set 482 " + seconds + "\n";
    };
    // The blend's chemistry page is left out: a source water visited with GO TO
    // is calculated again, and the blend's sodium of 1000 and pressure of 1 atm
    // then show with other digits, units or no units.
    constexpr const char* kPages[] = {"DisplayMixedWater", "DisplayMixedValues",
                                      "DisplayMixedValuesOut"};
    const std::string second = "dialog 115 set 523 2\ndialog 115 press 522\n";
    // The mix's pages, then each water's two pages from the form.
    auto pages = [&kPages, &second](const std::string& tag) {
        std::string lines;
        for (const char* page : kPages)
            lines += std::string("text ") + page + " " + tag + page + ".txt\n";
        lines += "dialog 115 press 489\n" + second + "dialog 115 do text DisplayMUValues " + tag +
                 "2.txt\ndialog 115 do text DisplayMUWater " + tag +
                 "2w.txt\ndialog 115 press 521\ndialog 115 do text DisplayMUValues " + tag +
                 "1.txt\ndialog 115 do text DisplayMUWater " + tag +
                 "1w.txt\ndialog 115 press 489\ndialog 115 press 2\nmenu 113\n";
        return lines;
    };
    const std::string units = "dialog 29 press 1\nmenu 1065\n";
    const std::string hours = "dialog 29 scroll 408 down 2\n" + units;
    const std::string seconds = "dialog 29 scroll 408 up 2\n" + units;
    const std::string read =
        second + "dialog 115 read 482\ndialog 115 press 521\ndialog 115 read 482\n";
    ASSERT_EQ(
        Run("answer yes Last Analysis\ndialog 26 select 2601 DTPMP\ndialog 26 press 1\n"
            "menu 1056\n" +
            water("300", "10") + "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
            water("86400", "20") + "dialog 115 press 527\nmenu 113\n" + pages("a") + hours +
            seconds + "text DisplayMixedWater rDisplayMixedWater.txt\n" + hours + read +
            "dialog 115 press 1\ndialog 115 next\ndialog 115 press 2\nmenu 113\n" + pages("b") +
            "file ws.krv\nmenu 1022\nmenu 1019\nfile ws.krv\nmenu 1020\nmenu 114\n" + seconds +
            read + "dialog 115 press 527\nmenu 113\n" + pages("c") + kQuit),
        0)
        << Log();
    // Water 2, then water 1: in hours, in hours after Open, in seconds.
    const std::vector<std::string> shown = Reads(482);
    ASSERT_EQ(shown.size(), 4u) << Log();
    EXPECT_NEAR(Number(shown[0]), 24.0, 1e-9);
    EXPECT_NEAR(Number(shown[1]), 300.0 / 3600.0, 1e-8);
    EXPECT_EQ(Number(shown[2]), 86400.0);
    EXPECT_EQ(Number(shown[3]), 300.0);
    // (300 x 10 + 86400 x 20) / 30 s = 16.03 hours.
    auto time = [this](const std::string& name) { return Line(TextLines(Read(name)), "Time("); };
    EXPECT_NE(time("aDisplayMixedValuesOut.txt").find("Time(hrs.)"), std::string::npos);
    EXPECT_NE(time("aDisplayMixedValuesOut.txt").find("16.03"), std::string::npos);
    // Every page, the clock's minute aside, as before.
    auto body = [this](const std::string& name) {
        std::vector<std::string> lines = TextLines(Read(name));
        std::erase_if(lines, [](const std::string& l) { return l.find("Sampled") != l.npos; });
        return lines;
    };
    std::vector<std::string> names = {"1.txt", "2.txt", "1w.txt", "2w.txt"};
    for (const char* page : kPages) names.push_back(std::string(page) + ".txt");
    for (const std::string& name : names) {
        ASSERT_GT(body("a" + name).size(), 20u) << name << "\n" << Log();
        EXPECT_EQ(body("c" + name), body("a" + name)) << name;
    }
    // Only the first water's dose is outside the product's limits, and a round
    // trip of units, which calculates each water again, keeps it so: the
    // sources' page, whose doses are the stored ones, is the one before.
    const std::string dose = Line(TextLines(Read("aDisplayMixedWater.txt")), "DTPMP");
    EXPECT_EQ(dose.find('['), dose.rfind('[')) << dose;
    EXPECT_LT(dose.find('['), dose.find("566.96")) << dose;
    EXPECT_EQ(body("rDisplayMixedWater.txt"), body("aDisplayMixedWater.txt"));
    // In hours the pages name the same times.
    EXPECT_EQ(time("bDisplayMixedValuesOut.txt"), time("aDisplayMixedValuesOut.txt"));
    for (const char* name : {"1.txt", "2.txt"})
        EXPECT_EQ(time(std::string("b") + name), time(std::string("a") + name)) << name;
}

// A residence time left as the form shows it is the one OK keeps, not its
// rounded text: 31,535,000 s (shown 3.154e+07) is taken unedited, no refusal,
// and reads 364.9884 days in days; the source water form's 61 s, OK'd in hours
// (0.016944), reads 61 in seconds again.
TEST_F(MultiMixInputRun, AResidenceTimeLeftAsShownIsKept) {
    const std::string units = "dialog 29 press 1\nmenu 1065\n";
    ASSERT_EQ(Run(kMixSeaWater +
                  "dialog 115 set 482 31535000\ndialog 115 press 1\ndialog 115 next\n"
                  "dialog 115 read 482\ndialog 115 press 1\ndialog 115 next\n"
                  "dialog 115 press 2\nmenu 113\n"
                  "dialog 29 scroll 408 up 1\n" +
                  units +
                  "dialog 115 read 482\ndialog 115 press 2\nmenu 113\n"
                  "dialog 29 scroll 408 down 1\n" +
                  units +
                  "dialog 80 set 400 400\ndialog 80 set 404 10800\ndialog 80 set 414 19400\n"
                  "dialog 80 set 419 142\ndialog 80 set 408 61\ndialog 80 press 1\nmenu 1030\n"
                  "dialog 29 scroll 408 down 2\n" +
                  units +
                  "dialog 80 read 408\ndialog 80 press 1\nmenu 1030\n"
                  "dialog 29 scroll 408 up 2\n" +
                  units + "dialog 80 read 408\ndialog 80 press 2\nmenu 1030\n" + kQuit),
              0)
        << Log();
    EXPECT_EQ(Log().find("Induc. time"), std::string::npos) << Log();
    const std::vector<std::string> shown = Reads(482);
    ASSERT_EQ(shown.size(), 2u) << Log();
    EXPECT_NEAR(Number(shown[1]), 31535000.0 / 86400.0, 1e-4) << shown[1];
    const std::vector<std::string> single = Reads(408);
    ASSERT_EQ(single.size(), 2u) << Log();
    EXPECT_NEAR(Number(single[0]), 61.0 / 3600.0, 1e-6) << single[0];
    EXPECT_EQ(Number(single[1]), 61.0) << single[1];
}

// A water pasted into the multi-mix form keeps the sample date, report date
// and time it was copied with, as the single forms do; New then leaves the
// ID typed for water 1 behind with the rest of the workspace.
TEST_F(MultiMixInputRun, APasteKeepsItsDatesAndNewForgetsTheId) {
    ASSERT_EQ(Run("dialog 80 set 391 01-02-2020\ndialog 80 set 395 03-04-2021\n"
                  "dialog 80 set 392 1230\ndialog 80 set 400 100\ndialog 80 press 1278\n"
                  "dialog 80 press 2\nmenu 1030\n"
                  "dialog 115 press 1279\ndialog 115 read 391\ndialog 115 read 395\n"
                  "dialog 115 read 392\ndialog 115 set 394 MM-1\ndialog 115 set 492 100\n"
                  "dialog 115 press 1\ndialog 115 next\ndialog 115 read 394\n"
                  "dialog 115 press 2\nmenu 113\n"
                  "answer no Data has been modified\nmenu 1019\n"
                  "dialog 115 read 394\ndialog 115 press 2\nmenu 113\n" +
                  kQuit),
              0)
        << Log();
    EXPECT_EQ(Reads(391), (std::vector<std::string>{"01-02-2020"})) << Log();
    EXPECT_EQ(Reads(395), (std::vector<std::string>{"03-04-2021"})) << Log();
    EXPECT_EQ(Reads(392), (std::vector<std::string>{"12:30"})) << Log();
    EXPECT_EQ(Reads(394), (std::vector<std::string>{"MM-1", ""})) << Log();
}

// Two waters of specific gravity 1.0 and 1.2 (calcium 1,000 and 2,000 mg/L),
// one third and two thirds of the volume, typed in mg/L; divided by their
// specific gravities in ppm; in epm the same, each ion over its equivalent
// weight (milliequivalents per kilogram; the bicarbonate keeps its own unit);
// in mg/L as CaCO3, every ion and the alkalinity; in mg/L at 25 C and 101.325
// kPa with the temperature and pressure units of SI; and the blend also from
// brine flows of 100 and 200 in place of the weights. A mix is the same water
// in every basis: the multi-mix's calcium is the volume blend, 1,666.7 mg/L, or
// that over the blend's specific gravity per kilogram (ppm and epm), its
// calcite and the mixing profile's (the first water injected into the second)
// the same in every basis (seen failing: 1,444.4 ppm, the ppm values blended by
// volume, and calcite 12.13 in ppm against 12.32 in mg/L; flows weighted by
// density).
TEST_F(MultiMixInputRun, OneBlendInEveryBasis) {
    // Molar masses (g/mol) of the typed ions, and the equivalent of CaCO3.
    constexpr double kCa = 40.078, kNa = 22.98977, kCl = 35.453, kHco3 = 61.0171;
    constexpr double kCaCO3PerEq = 100.0869 / 2.0;
    struct Water {
        double calcium, chloride, gravity;
    };
    const Water waters[] = {{1000, 9000, 1.0}, {2000, 10800, 1.2}};
    const double volume[] = {1.0 / 3.0, 2.0 / 3.0};
    const double blendGravity = volume[0] * waters[0].gravity + volume[1] * waters[1].gravity;
    const double calciumMgL = volume[0] * waters[0].calcium + volume[1] * waters[1].calcium;
    enum class Form { kMass, kEquivalents, kAsCaCO3 };
    struct Basis {
        const char* what;
        std::string units;  // the units dialog, from the program's start
        bool perKilogram;   // ions per kilogram of water
        Form form;          // how an ion is written
        bool si;            // C and kPa
        bool flows;
        // An ion of `mgL` and `gramsPerEq` in a water of `gravity`, as typed;
        // the alkalinity (`alkalinity`, the bicarbonate) stays in mg in epm.
        double Typed(double mgL, double gramsPerEq, double gravity, bool alkalinity) const {
            const double v = mgL / (perKilogram ? gravity : 1.0);
            if (form == Form::kAsCaCO3) return v / gramsPerEq * kCaCO3PerEq;
            return form == Form::kEquivalents && !alkalinity ? v / gramsPerEq : v;
        }
    };
    const std::string ok = "dialog 29 press 1\nmenu 1065\n";
    const Basis bases[] = {
        {"mg/L", "", false, Form::kMass, false, false},
        {"ppm", "dialog 29 click 631\n" + ok, true, Form::kMass, false, false},
        {"epm", "dialog 29 click 633\n" + ok, true, Form::kEquivalents, false, false},
        {"as CaCO3", "dialog 29 click 663\n" + ok, false, Form::kAsCaCO3, false, false},
        {"SI units", "dialog 29 scroll 645 down 1\ndialog 29 scroll 920 down 3\n" + ok, false,
         Form::kMass, true, false},
        {"flows", "", false, Form::kMass, false, true}};
    auto fields = [](const Water& w, int dialog, const Basis& b) {
        const std::string d = "dialog " + std::to_string(dialog) + " set ";
        std::ostringstream s;
        s.precision(10);
        s << d << "407 7.5\n"
          << d << "400 " << b.Typed(w.calcium, kCa / 2.0, w.gravity, false) << "\n"
          << d << "404 " << b.Typed(5000, kNa, w.gravity, false) << "\n"
          << d << "414 " << b.Typed(w.chloride, kCl, w.gravity, false) << "\n"
          << d << "419 " << b.Typed(300, kHco3, w.gravity, true) << "\n"
          << d << "427 " << (b.si ? 25 : 77) << "\n"
          << d << "429 " << (b.si ? 101.325 : 1.0) << "\n"
          << d << "428 " << w.gravity << "\n";
        return s.str();
    };
    std::map<std::string, std::vector<double>> profiles;
    std::map<std::string, float> calcite;
    for (const Basis& b : bases) {
        SCOPED_TRACE(b.what);
        Fresh();
        ResetMultiMixRecords();
        ResetMultiMixInputRecords();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
        std::string script = b.units;
        script += fields(waters[0], 80, b) + "dialog 80 press 1\nmenu 1031\n" +
                  fields(waters[1], 80, b) + "dialog 80 press 1\nmenu 1032\n" +
                  fields(waters[0], 80, b) + "dialog 80 press 1\nmenu 1030\n" +
                  "menu 1042\ntext DisplayCycledValues profile.txt\nanswer yes Last Analysis\n";
        const char* shares[] = {b.flows ? "460 100" : "492 10", b.flows ? "460 200" : "492 20"};
        script += fields(waters[0], 115, b) + "dialog 115 set " + shares[0] +
                  "\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
                  fields(waters[1], 115, b) + "dialog 115 set " + shares[1] +
                  "\ndialog 115 press 527\nmenu 113\ntext DisplayMixedValuesOut blend.txt\n"
                  "answer no Data has been modified\nanswer no Did you wish to leave data\n";
        ASSERT_EQ(Run(script), 0) << Log();
        calcite[b.what] = multiMixBlend.blendResults[0];
        const std::string blend = Read("blend.txt");
        const size_t at = blend.find("Calcium:");
        ASSERT_NE(at, std::string::npos) << blend;
        const double calcium = std::strtod(blend.c_str() + at + 8, nullptr);
        // The page's bound calcium: mg per kilogram in ppm and epm (within the
        // page's rounding and, typed in equivalents, the fifth digit by which
        // the program's equivalent weight of calcium may differ from this
        // test's).
        const double expected = b.perKilogram ? calciumMgL / blendGravity : calciumMgL;
        EXPECT_NEAR(calcium, expected, 0.06 + 1e-4 * expected) << blend;
        const std::string profile = Read("profile.txt");
        std::istringstream row(Line(TextLines(profile), "Calcite (CaCO3)").substr(24));
        for (double v; row >> v;) profiles[b.what].push_back(v);
        ASSERT_EQ(profiles[b.what].size(), 7u) << profile;
    }
    EXPECT_GT(calcite["mg/L"], 1.0f);
    for (const Basis& b : bases) {
        SCOPED_TRACE(b.what);
        EXPECT_NEAR(calcite[b.what], calcite["mg/L"], 1e-3 * calcite["mg/L"]);
        if (b.flows) continue;
        // Typed in mass the profile is the same to its last digit; typed in
        // equivalents or as CaCO3, within one.
        if (b.form == Form::kMass) {
            EXPECT_EQ(profiles[b.what], profiles["mg/L"]);
            continue;
        }
        for (size_t k = 0; k < 7; ++k)
            EXPECT_NEAR(profiles[b.what][k], profiles["mg/L"][k], 0.011) << "ratio " << k;
    }
}

}  // namespace

// Multi-mix waters stored but not mixed are work the user may save: typed in
// a fresh start and saved with Save File As, then that file opened, one of
// its waters edited and saved with Save File and with Save File As (seen
// failing: both items were greyed, and only New's question saved the work).
// Each file holds the waters as last typed and opens again.
TEST_F(MultiMixInputRun, WatersStoredButNotMixedAreSaved) {
    const std::string quit =
        "answer no Data has been modified\nanswer no Did you wish to leave data\nmenu 1028\n";
    const std::string typed =
        "answer yes Last Analysis\n"
        "dialog 115 set 400 100\ndialog 115 set 404 1000\ndialog 115 set 414 1700\n"
        "dialog 115 set 419 200\ndialog 115 set 492 50\ndialog 115 press 1\n"
        "dialog 115 next\ndialog 115 press 520\n"
        "dialog 115 set 407 8.3\ndialog 115 set 400 300\ndialog 115 set 404 1000\n"
        "dialog 115 set 414 1900\ndialog 115 set 419 300\ndialog 115 set 492 50\n"
        "dialog 115 press 1\ndialog 115 next\ndialog 115 press 2\nmenu 113\n";
    const std::string edited =
        "dialog 115 set 400 150\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 2\n"
        "menu 113\n";
    // The calcium of the two waters a file holds (each 268-byte water: a
    // 12-byte head, calcium its eighth value).
    auto calcium = [this](const std::string& name) {
        const std::string file = Read(name);
        const size_t waters = workfile::kRecordTable[176].offset + 12 + 4 * 7;
        return std::vector<float>{At<float>(file, waters), At<float>(file, waters + 268)};
    };
    struct Step {
        const char* what;
        std::string script;
        std::vector<const char*> saved;
        std::vector<float> held;
    };
    const Step steps[] = {
        {"typed", typed + "file \\a.KRV\nmenu 1022\n", {"a.KRV"}, {100.0f, 300.0f}},
        {"opened and edited",
         "file \\a.KRV\nmenu 1020\n" + edited + "menu 1021\nfile \\b.KRV\nmenu 1022\n",
         {"a.KRV", "b.KRV"},
         {}},
    };
    std::vector<float> before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Fresh();
        ASSERT_EQ(Run(step.script + quit), 0) << Log();
        for (const char* name : step.saved) {
            SCOPED_TRACE(name);
            ASSERT_EQ(Read(name).size(), workfile::kFileBytes) << Log();
            const std::vector<float> held = calcium(name);
            if (!step.held.empty()) {
                EXPECT_EQ(held, step.held);
            } else {
                // One water as edited, the other as it was.
                EXPECT_TRUE((held == std::vector<float>{150.0f, before[1]}) ||
                            (held == std::vector<float>{before[0], 150.0f}))
                    << held[0] << ", " << held[1];
            }
            EXPECT_EQ(At<uint32_t>(Read(name), workfile::kRecordTable[191].offset), 0u) << "mixed";
            Fresh();
            ASSERT_EQ(Run("file \\" + std::string(name) + "\nmenu 1020\n" + quit), 0) << Log();
            EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
        }
        before = calcium(step.saved.front());
    }
}

namespace {

// One of three waters with C2-C5 acids, typed on the form of `menu`.
std::string WaterWithAcids(const char* menu, const char* id, const char* calcium,
                           const char* acetate) {
    return std::string("dialog 80 set 394 ") + id + "\ndialog 80 set 407 7.4\ndialog 80 set 400 " +
           calcium +
           "\ndialog 80 set 401 500\ndialog 80 set 402 20\ndialog 80 set 403 150\n"
           "dialog 80 set 404 25000\ndialog 80 set 414 45000\ndialog 80 set 415 300\n"
           "dialog 80 set 419 400\ndialog 80 set 427 150\ndialog 80 set 460 1000\n"
           "dialog 80 set 466 " +
           acetate + "\ndialog 80 set 467 20\ndialog 80 press 1\nmenu " + menu + "\n";
}

}  // namespace

// Whatever a multi-mix leaves in the working records (the working water and
// its acids, the engine's records) reaches no other calculation: every
// command of the WHAT-IF menu that runs without a dialog, and the carbonate
// toggle with the formation water's form left unchanged, show every page as a
// run without the multi-mix shows it. The multi-mix waters carry other acids
// than the three waters.
TEST_F(MultiMixInputRun, EveryDriverAfterAMultiMixIsAsWithoutIt) {
    HoldClock();
    const std::string waters = WaterWithAcids("1030", "SURF", "1800", "100") +
                               WaterWithAcids("1031", "INJ", "2000", "60") +
                               WaterWithAcids("1032", "FORM", "2500", "30");
    const std::string multiMix =
        "answer yes Last Analysis\n"
        "dialog 115 set 400 1000\ndialog 115 set 404 25000\ndialog 115 set 414 45000\n"
        "dialog 115 set 419 401\ndialog 115 set 466 101\ndialog 115 set 492 10\n"
        "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n"
        "dialog 115 set 400 2000\ndialog 115 set 404 25000\ndialog 115 set 414 45000\n"
        "dialog 115 set 419 402\ndialog 115 set 466 5\ndialog 115 set 492 20\n"
        "dialog 115 press 527\nmenu 113\n";
    const std::string leave =
        "answer no Data has been modified\nanswer no Did you wish to leave data\n";
    ASSERT_EQ(Run(waters + "menustate\n" + leave), 0) << Log();
    const std::string menus = Log();
    const size_t from = menus.find("\"&WHAT-IF\"");
    const size_t to = menus.find("\"&REPORTS\"");
    ASSERT_LT(from, to) << menus;
    std::vector<std::string> commands;
    for (size_t at = menus.find("    [", from); at < to; at = menus.find("    [", at + 1)) {
        const std::string line = menus.substr(at, menus.find('\n', at) - at);
        const std::string id = line.substr(5, line.find(']') - 5);
        if (line.find("(grayed)") != std::string::npos || id == "65535" || id == "1035" ||
            id == "114")
            continue;
        // A dialog nobody answers ends the program: the probe is the program's own.
        std::ofstream(folder / "probe.tvs") << waters + "menu " + id + "\n" + leave;
        (void)Tool("cd '" + folder.string() + "' && '" + TARVEX_BINARY_DIR +
                   "/tarvex' --headless --desktop 1280x1024 --script probe.tvs --log run.log");
        if (Log().find("Unexpected dialog") == std::string::npos) commands.push_back("menu " + id);
    }
    ASSERT_GT(commands.size(), 8u) << menus;
    commands.push_back("answer yes\nmenu 1069\ndialog 80 press 1\nmenu 1032");
    int compared = 0;
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // The pages the command leaves open, listed by a run without the multi-mix.
        Fresh();
        HoldClock();  // Fresh lets the clock run again
        ASSERT_EQ(Run(waters + command + "\nwindows\n" + leave), 0) << Log();
        const std::string listed = Log();
        std::string texts;
        for (size_t at = listed.find("  window ", listed.find("> windows"));
             at != std::string::npos; at = listed.find("  window ", at + 1)) {
            const std::string cls = listed.substr(at + 9, listed.find(' ', at + 9) - at - 9);
            if (cls.rfind("Display", 0) == 0) texts += "text " + cls + " " + cls;
            if (cls.rfind("Display", 0) == 0) texts += "\n";
        }
        ASSERT_FALSE(texts.empty()) << listed;
        std::vector<std::string> without;
        for (const std::string& script : {waters, waters + multiMix}) {
            Fresh();
            HoldClock();  // Fresh lets the clock run again
            ResetMultiMixRecords();
            ResetMultiMixInputRecords();
            ASSERT_EQ(Run(script + command + "\n" + texts + leave), 0) << Log();
            std::string shown;
            for (size_t at = texts.find("text "); at != std::string::npos;
                 at = texts.find("text ", at + 1)) {
                const std::string cls = texts.substr(at + 5, texts.find(' ', at + 5) - at - 5);
                shown += cls + "\n" + Read(cls) + "\n";
            }
            without.push_back(shown);
        }
        const std::vector<std::string> a = TextLines(without[0]), b = TextLines(without[1]);
        EXPECT_EQ(a.size(), b.size());
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "line " << i << "\n  without: " << a[i] << "\n  after:   " << b[i];
                break;
            }
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(commands.size()));
}
