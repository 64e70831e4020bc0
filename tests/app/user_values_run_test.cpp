// Scripted runs of what the user typed staying what they typed: a water typed
// again gives the same results whatever the balancing did in between, the
// values as entered come back from a work file, a change of units keeps the
// water and only changes how it is written, the form shows the identification
// of the water it edits, an edit of the texts alone is a change of data, and
// a water copied to another form arrives as typed, through every pair of forms
// and a saved work file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_io.h"
#include "common/water_analysis.h"
#include "tests/app/program_run_fixture.h"
#include "tests/app/work_file_bytes.h"

namespace {

namespace E = AnalysisElement;

// The sea water of the bundled sample, as a user types it on a fresh form.
const std::string kSeaWater =
    "dialog 80 set 407 8.1\ndialog 80 set 400 412\ndialog 80 set 401 1290\n"
    "dialog 80 set 404 10760\ndialog 80 set 405 399\ndialog 80 set 414 19350\n"
    "dialog 80 set 415 2710\ndialog 80 set 419 140\ndialog 80 set 427 77\n";

constexpr size_t kEnteredRows = 138737;  // records 274-276, one row of 64 f32 per water

class UserValuesRun : public ProgramRunFixture {
  protected:
    bool Logged(const std::string& part) const { return Log().find(part) != std::string::npos; }
    // The number the log shows for the last `dialog 80 read CONTROL` (commas
    // taken out), NaN when the control was not read.
    double LastRead(int control) const {
        const std::string log = Log();
        const std::string key = "read " + std::to_string(control) + " \"";
        const size_t at = log.rfind(key);
        if (at == std::string::npos) return std::nan("");
        std::string digits;
        for (size_t i = at + key.size(); i < log.size() && log[i] != '"'; ++i)
            if (log[i] != ',') digits += log[i];
        return std::strtod(digits.c_str(), nullptr);
    }
    // Every `read` of the log: control and text, in order.
    std::vector<std::pair<int, std::string>> AllReads() const {
        std::vector<std::pair<int, std::string>> reads;
        const std::string log = Log();
        const std::string key = "  read ";
        for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
            const size_t quote = log.find('"', at);
            const int control = std::atoi(log.c_str() + at + key.size());
            reads.emplace_back(control,
                               log.substr(quote + 1, log.find('"', quote + 1) - quote - 1));
        }
        return reads;
    }
};

// Sulfate typed as 2 makes the balancing add chloride; typed back to 2,710 the
// water is the one first typed, and the form, the chemistry page and the
// indicators page read exactly as they did then.
TEST_F(UserValuesRun, ATypedWaterGivesTheSameResultsAfterAnotherBalancing) {
    ASSERT_EQ(
        Run(kSeaWater + "dialog 80 press 1\nmenu 1030\n"
                        "text DisplayMUWater chem1.txt\ntext DisplayMUValues values1.txt\n"
                        "dialog 80 read 414\ndialog 80 set 415 2\ndialog 80 press 1\nmenu 1030\n"
                        "text DisplayMUWater chem2.txt\n"
                        "dialog 80 read 414\ndialog 80 read 404\ndialog 80 set 415 2710\n"
                        "dialog 80 press 1\nmenu 1030\n"
                        "text DisplayMUWater chem3.txt\ntext DisplayMUValues values3.txt\n"
                        "dialog 80 read 414\ndialog 80 read 404\ndialog 80 read 415\n"
                        "dialog 80 press 2\nmenu 1030\n"
                        "answer no Data has been modified\n"),
        0)
        << Log();
    // The low sulfate was balanced with chloride: the page shows more than typed.
    EXPECT_NE(Read("chem1.txt"), Read("chem2.txt"));
    // The form shows what was typed every time, never the balanced value.
    const std::vector<std::string> chloride = Reads(414);
    ASSERT_EQ(chloride.size(), 3u) << Log();
    EXPECT_EQ(chloride[1], chloride[0]);
    EXPECT_EQ(chloride[2], chloride[0]);
    EXPECT_EQ(std::strtod(chloride[0].c_str(), nullptr), 19350.0) << chloride[0];
    const std::vector<std::string> sodium = Reads(404);
    ASSERT_EQ(sodium.size(), 2u);
    EXPECT_EQ(std::strtod(sodium[1].c_str(), nullptr), 10760.0) << sodium[1];
    EXPECT_EQ(LastRead(415), 2710.0);
    // The same typed water, the same pages.
    EXPECT_EQ(Read("chem3.txt"), Read("chem1.txt"));
    EXPECT_EQ(Read("values3.txt"), Read("values1.txt"));
}

// The values as entered are records 274-276 of the saved file; a reopened
// file marks the same values red as before the save, and saving it again
// writes the same bytes.
TEST_F(UserValuesRun, EnteredValuesComeBackFromTheWorkFile) {
    ASSERT_EQ(
        Run(kSeaWater + "dialog 80 press 1\nmenu 1030\n"
                        "menu 750 DisplayMUWater\nclipboard save rich text format before.rtf\n"
                        "file \\UV.KRV\nmenu 1022\n"),
        0)
        << Log();
    const std::vector<uint8_t> saved = Bytes("UV.KRV");
    ASSERT_EQ(saved.size(), 203243u);
    const uint8_t* surface = saved.data() + kEnteredRows;
    EXPECT_EQ(bytes::GetF32(surface + 4 * E::kCalcium), 412.0f);
    EXPECT_EQ(bytes::GetF32(surface + 4 * E::kSodium), 10760.0f);
    EXPECT_EQ(bytes::GetF32(surface + 4 * E::kChloride), 19350.0f);
    EXPECT_EQ(bytes::GetF32(surface + 4 * E::kSulfate), 2710.0f);
    EXPECT_EQ(bytes::GetF32(surface + 4 * E::kTemperature), 77.0f);
    // The waters never entered have nothing entered.
    for (size_t i = 256; i < 3 * 256; ++i) ASSERT_EQ(surface[i], 0) << i;

    Fresh();
    ASSERT_EQ(Run("file \\UV.KRV\nmenu 1020\ndialog 80 read 414\ndialog 80 press 1\nmenu 1030\n"
                  "menu 750 DisplayMUWater\nclipboard save rich text format after.rtf\n"
                  "file \\UV2.KRV\nmenu 1022\n"),
              0)
        << Log();
    EXPECT_EQ(LastRead(414), 19350.0) << Log();
    const std::string before = Read("before.rtf");
    ASSERT_NE(before.find("\\colortbl"), std::string::npos);
    EXPECT_EQ(Read("after.rtf"), before);
    EXPECT_EQ(Bytes("UV2.KRV"), saved);
}

// A value the form takes that the save's clean-up makes 0 in the stored
// water (anything below 1e-30), in each of the three waters and in a flow:
// at the clean-up's own threshold and below it, the saved file opens again
// (in a fresh start and after New) and saves again to the same bytes, and
// its form reads what it read before the save (seen failing: "record 274
// ... Barium as entered (1e-38) disagrees with the stored water's (0) in
// record 18").
TEST_F(UserValuesRun, AValueTheSaveCleansAwayOpensAgain) {
    struct Case {
        const char* name;
        int menu;
        int control;
    };
    const Case cases[] = {{"surface barium", 1030, 402},
                          {"injection lithium", 1031, 406},
                          {"formation boron", 1032, 413},
                          {"surface brine flow", 1030, 460}};
    for (const Case& c : cases)
        for (const char* value : {"1e-30", "9e-31", "1e-35", "1e-38"}) {
            SCOPED_TRACE(std::string(c.name) + " " + value);
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            Fresh();
            const std::string menu = "menu " + std::to_string(c.menu) + "\n";
            const std::string read =
                "dialog 80 read " + std::to_string(c.control) + "\ndialog 80 press 2\n" + menu;
            ASSERT_EQ(Run(kSeaWater + "dialog 80 set " + std::to_string(c.control) + " " + value +
                          "\ndialog 80 press 1\n" + menu + read +
                          "file \\T.KRV\nmenu 1022\nmenu 1019\nfile \\T.KRV\nmenu 1020\n"
                          "file \\T2.KRV\nmenu 1022\n" +
                          read +
                          "answer no Data has been modified\n"
                          "answer no Did you wish to leave data\n"),
                      0)
                << Log();
            EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
            const std::vector<std::string> shown = Reads(c.control);
            ASSERT_EQ(shown.size(), 2u) << Log();
            EXPECT_EQ(shown[1], shown[0]);
            EXPECT_NE(std::strtod(shown[0].c_str(), nullptr), 0.0) << shown[0];
            const std::vector<uint8_t> saved = Bytes("T.KRV");
            ASSERT_EQ(saved.size(), 203243u);
            EXPECT_EQ(Bytes("T2.KRV"), saved);

            Fresh();
            ASSERT_EQ(
                Run("file \\T.KRV\nmenu 1020\n" + read + "answer no Did you wish to leave data\n"),
                0)
                << Log();
            EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
            EXPECT_EQ(Reads(c.control), std::vector<std::string>{shown[0]});
        }
}

// The indicators page up to its operating conditions (which are written in
// the temperature unit): the saturation levels, indices and excesses.
std::string Indicators(const std::string& page) {
    return page.substr(0, page.find("OPERATING CONDITIONS"));
}

// Calcium as CaCO3 and degrees C chosen with the pages open: the water stays
// the same, so the indicators do not move, while the form and the chemistry
// page write calcium and the temperature in the new units. Back in degrees F
// through the form's Change Units, the form's OK recalculates the converted
// water to the same indicators.
TEST_F(UserValuesRun, AUnitChangeKeepsTheWater) {
    ASSERT_EQ(
        Run(kSeaWater + "dialog 80 press 1\nmenu 1030\n"
                        "text DisplayMUValues values1.txt\n"
                        "dialog 29 scroll 400 down\ndialog 29 scroll 645 down\ndialog 29 press 1\n"
                        "menu 1065\n"
                        "text DisplayMUValues values2.txt\ntext DisplayMUWater chem2.txt\n"
                        "dialog 80 read 400\ndialog 80 read 427\ndialog 80 read 435\n"
                        "dialog 80 press 433\ndialog 29 scroll 645 up\ndialog 29 press 1\n"
                        "dialog 80 read 427\ndialog 80 press 1\nmenu 1030\n"
                        "text DisplayMUValues values3.txt\n"
                        "answer no Data has been modified\n"),
        0)
        << Log();
    EXPECT_TRUE(Logged("WARNING: UNITS HAVE BEEN CHANGED!")) << Log();
    const double caAsCaCO3 = 412.0 * 100.09 / 40.08;
    const std::vector<std::string> calcium = Reads(400);
    ASSERT_EQ(calcium.size(), 1u) << Log();
    EXPECT_NEAR(std::strtod(calcium[0].c_str(), nullptr), caAsCaCO3, 0.002 * caAsCaCO3);
    const std::vector<std::string> temperature = Reads(427);
    ASSERT_EQ(temperature.size(), 2u) << Log();
    EXPECT_NEAR(std::strtod(temperature[0].c_str(), nullptr), 25.0, 0.01);
    EXPECT_NEAR(std::strtod(temperature[1].c_str(), nullptr), 77.0, 0.01);
    EXPECT_TRUE(Logged("read 435 \"(as CaCO3)\"")) << Log();
    // The indicators before the change, after it, and after the form's OK
    // recalculated the converted water.
    const std::string values = Read("values1.txt");
    ASSERT_NE(values.find("Calcite:"), std::string::npos);
    EXPECT_EQ(Indicators(Read("values2.txt")), Indicators(values));
    EXPECT_EQ(Read("values3.txt"), values);
    // The chemistry page writes the converted numbers under the new captions.
    bool calciumLine = false, temperatureLine = false;
    for (const std::string& line : TextLines(Read("chem2.txt"))) {
        if (line.find("Calcium(as CaCO") != std::string::npos)
            calciumLine = line.find("412.00") == std::string::npos &&
                          line.find(std::to_string(std::lround(caAsCaCO3))) != std::string::npos;
        if (line.find("Temperature") != std::string::npos)
            temperatureLine = line.find(" 25.00") != std::string::npos;
    }
    EXPECT_TRUE(calciumLine) << Read("chem2.txt");
    EXPECT_TRUE(temperatureLine) << Read("chem2.txt");
}

// Calcium, manganese, zinc, polyphosphate and oxalate typed at the 1,000,000
// mg/L ceiling, then each changed to "as CaCO3": the ceiling moves with the
// unit, so the change is made, the saved file opens, the form's unedited OK
// takes what it shows, and the change undone gives 1,000,000 again (seen
// failing: "Calcium (2.49723e+06) is above 2,497,230" on opening; the change
// refused as manganese, zinc, polyphosphate and oxalate kept a flat
// 1,000,000; then "1.822e+06" refused by the form's OK).
TEST_F(UserValuesRun, ConcentrationsAtTheCeilingKeepItThroughAChangeOfUnits) {
    struct Ion {
        int field;
        int scroll;        // its unit's scroll bar in the units dialog
        double molarMass;  // per charge pair: 100.09 mg of CaCO3 per this many mg
    };
    const Ion ions[] = {{400, 400, 40.08}, {470, 470, 54.94}, {471, 471, 65.38},
                        {424, 506, 0.0},   {497, 497, 88.02}};
    std::string typed, change, undo, read;
    for (const Ion& i : ions) {
        typed += "dialog 80 set " + std::to_string(i.field) + " 1000000\n";
        change += "dialog 29 scroll " + std::to_string(i.scroll) + " down 1\n";
        undo += "dialog 29 scroll " + std::to_string(i.scroll) + " up 1\n";
        read += "dialog 80 read " + std::to_string(i.field) + "\n";
    }
    ASSERT_EQ(Run(kSeaWater + typed + "dialog 80 press 1\nmenu 1030\n" + change +
                  "dialog 29 press 1\nmenu 1065\nfile \\CEIL.KRV\nmenu 1022\n"
                  "answer no Data has been modified\n"),
              0)
        << Log();
    EXPECT_FALSE(Logged("The units were not changed")) << Log();
    Fresh();
    ASSERT_EQ(Run("file \\CEIL.KRV\nmenu 1020\n" + read + "dialog 80 press 1\nmenu 1030\n" + undo +
                  "dialog 29 press 1\nmenu 1065\n" + read +
                  "dialog 80 press 2\nmenu 1030\nanswer no Data has been modified\n"),
              0)
        << Log();
    EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
    EXPECT_FALSE(Logged("is outside the range")) << Log();
    EXPECT_FALSE(Logged("The units were not changed")) << Log();
    for (const Ion& i : ions) {
        const std::vector<std::string> shown = Reads(i.field);
        ASSERT_EQ(shown.size(), 2u) << i.field << "\n" << Log();
        auto number = [](std::string text) {
            text.erase(std::remove(text.begin(), text.end(), ','), text.end());
            return std::strtod(text.c_str(), nullptr);
        };
        if (i.molarMass > 0.0) {
            const double asCaCO3 = 1.0e6 * 100.09 / i.molarMass;
            EXPECT_NEAR(number(shown[0]), asCaCO3, 1e-3 * asCaCO3) << i.field;
        }
        EXPECT_NEAR(number(shown[1]), 1.0e6, 1.0) << i.field;
    }
}

// The formation water calculated last leaves its ID# and time in the working
// record of the saved file; the surface water's form still shows its own.
TEST_F(UserValuesRun, TheFormShowsTheIdentificationOfItsOwnWater) {
    ASSERT_EQ(Run(kSeaWater +
                  "dialog 80 set 393 1\ndialog 80 set 392 0815\ndialog 80 press 1\nmenu 1030\n"
                  "dialog 80 set 407 6.8\ndialog 80 set 400 3000\ndialog 80 set 414 5000\n"
                  "dialog 80 set 419 300\ndialog 80 set 393 2\ndialog 80 set 392 1239\n"
                  "dialog 80 press 1\nmenu 1032\n"
                  "file \\ID.KRV\nmenu 1022\n"),
              0)
        << Log();
    Fresh();
    ASSERT_EQ(Run("file \\ID.KRV\nmenu 1020\n"
                  "dialog 80 read 393\ndialog 80 read 392\ndialog 80 press 1\nmenu 1030\n"
                  "dialog 80 read 393\ndialog 80 read 392\ndialog 80 press 2\nmenu 1032\n"
                  "file \\ID2.KRV\nmenu 1022\n"),
              0)
        << Log();
    EXPECT_EQ(Reads(393), (std::vector<std::string>{"1", "2"})) << Log();
    EXPECT_EQ(Reads(392), (std::vector<std::string>{"08:15", "12:39"})) << Log();
    // The surface water (record 18) keeps its own number and time after OK.
    const std::vector<uint8_t> file = Bytes("ID2.KRV");
    ASSERT_EQ(file.size(), 203243u);
    WaterAnalysis surface{};
    bytes::Reader in(file.data() + 4390, 268);
    DecodeWaterAnalysis(in, surface);
    EXPECT_EQ(surface.sampleNumber, 1);
    EXPECT_EQ(surface.sampleTime, 815);
}

// Only the ID and a description line changed: QUIT asks to save, and the
// file is rewritten with the new texts.
TEST_F(UserValuesRun, AnEditOfTheTextsAloneIsAChangeOfData) {
    ASSERT_EQ(Run(kSeaWater + "dialog 80 press 1\nmenu 1030\nfile \\TX.KRV\nmenu 1022\n"), 0)
        << Log();
    Fresh();
    ASSERT_EQ(Run("file \\TX.KRV\nmenu 1020\n"
                  "dialog 80 set 394 Platform B intake\ndialog 80 set 399 Sampled at dawn\n"
                  "dialog 80 press 1\nmenu 1030\n"
                  "answer yes Data has been modified\nfile \\TX.KRV\n"
                  "answer yes \\TX.KRV already exists\nmenu 1028\n"),
              0)
        << Log();
    EXPECT_TRUE(Logged("message box \"DATA HAS CHANGED!\"")) << Log();
    const std::string file = Read("TX.KRV");
    ASSERT_EQ(file.size(), 203243u);
    EXPECT_STREQ(file.c_str() + 3098 + 128 * 7, "Platform B intake");
    EXPECT_STREQ(file.c_str() + 3098, "Sampled at dawn");
}

// The page without its title line (which names the water).
std::string Untitled(const std::string& page) {
    return page.substr(page.find('\n') + 1);
}

// Copy on the source water's form, then Cancel; Paste on the injection form:
// it shows the bicarbonate, carbonate, dissolved CO2 and pCO2 as typed (140, 0
// and blanks), and the injection water's pages equal the source water's.
TEST_F(UserValuesRun, ACopyCarriesTheWaterAsTyped) {
    ASSERT_EQ(Run(kSeaWater + "dialog 80 press 1\nmenu 1030\n"
                              "text DisplayMUValues values1.txt\ntext DisplayMUWater chem1.txt\n"
                              "dialog 80 press 1278\ndialog 80 press 2\nmenu 1030\n"
                              "dialog 80 press 1279\ndialog 80 read 419\ndialog 80 read 420\n"
                              "dialog 80 read 544\ndialog 80 read 822\ndialog 80 press 1\n"
                              "menu 1031\n"
                              "text DisplayMUValues values2.txt\ntext DisplayMUWater chem2.txt\n"
                              "answer no Data has been modified\n"
                              "answer no Did you wish to leave data\n"),
              0)
        << Log();
    EXPECT_EQ(LastRead(419), 140.0) << Log();
    EXPECT_EQ(LastRead(420), 0.0);
    EXPECT_EQ(LastRead(544), 0.0);
    EXPECT_EQ(LastRead(822), 0.0);
    ASSERT_NE(Read("values1.txt").find("Calcite"), std::string::npos);
    EXPECT_EQ(Untitled(Read("values2.txt")), Untitled(Read("values1.txt")));
    EXPECT_EQ(Untitled(Read("chem2.txt")), Untitled(Read("chem1.txt")));
}

// The four forms: the source, injection and formation water forms and the
// multi-mix input, with their templates and commands.
struct Form {
    const char* name;
    int dialog;
    int menu;
};
constexpr Form kSource{"source", 80, 1030};
constexpr Form kInjection{"injection", 80, 1031};
constexpr Form kFormation{"formation", 80, 1032};
constexpr Form kMultiMix{"multi-mix", 115, 113};

// One typed field: its control, what is typed (nothing: left blank) and the
// value or text it means.
struct Typed {
    int control;
    const char* text;
    bool number = true;
};
// clang-format off
constexpr Typed kTyped[] = {
    {407, "8.1"},   {400, "400"},   {401, "1290"},  {403, "8"},     {405, "390"},
    {414, "19400"}, {415, "2710"},  {419, "142"},   {420, ""},      {404, ""},
    {544, ""},      {822, ""},      {427, "77"},    {428, "1.025"}, {429, "1"},
    {394, "MM1 seawater", false},   {399, "North tank", false},
};
// clang-format on

std::string Steps(const Form& f, const std::vector<std::string>& steps) {
    std::string script;
    for (const std::string& step : steps)
        script += "dialog " + std::to_string(f.dialog) + " " + step + "\n";
    return script;
}
std::vector<std::string> ReadSteps() {
    std::vector<std::string> steps;
    for (const Typed& t : kTyped) steps.push_back("read " + std::to_string(t.control));
    return steps;
}
// OK on the multi-mix input reopens it: Cancel ends it.
std::string OkAndOpen(const Form& f) {
    std::string script = Steps(f, {"press 1"});
    if (&f == &kMultiMix) script += "dialog 115 next\ndialog 115 press 2\n";
    return script + "menu " + std::to_string(f.menu) + "\n";
}
// A form opened, every typed field read, closed.
std::string ReadForm(const Form& f) {
    std::vector<std::string> steps = ReadSteps();
    steps.push_back("press 2");
    return Steps(f, steps) + "menu " + std::to_string(f.menu) + "\n";
}
// Copy on `from` then Cancel; Paste on `to`, every field read, OK.
std::string CopyPaste(const Form& from, const Form& to) {
    std::string script = Steps(from, {"press 1278", "press 2"});
    script += "menu " + std::to_string(from.menu) + "\n";
    std::vector<std::string> steps = ReadSteps();
    steps.insert(steps.begin(), "press 1279");
    if (&to == &kMultiMix) steps.push_back("set 492 100");  // the weight is no part of a copy
    return script + Steps(to, steps) + OkAndOpen(to);
}

// The water typed on the source water's form travels by Copy and Paste along
// every ordered pair of the four forms; each form it reaches shows every field
// as typed, the three analysis forms give the same indicators page, and after
// Save and Open every form still shows the water as typed. (The analysis
// forms' pages are compared before the multi-mix input runs: its target
// solvers stay switched on for the calculations after it.)
TEST_F(UserValuesRun, EveryTypedFieldComesBackThroughCopyPasteAndSaveOpen) {
    std::vector<std::string> typing;
    for (const Typed& t : kTyped)
        typing.push_back("set " + std::to_string(t.control) + " " + t.text);
    // The residence time the multi-mix input starts its waters with (180 s),
    // so that every form calculates the same water.
    typing.push_back("set 408 180");
    std::string script = Steps(kSource, typing) + OkAndOpen(kSource) +
                         "text DisplayMUValues values0.txt\n" + ReadForm(kSource);
    // Every ordered pair once: the six between the analysis forms, whose
    // pages must match, then the six with the multi-mix input.
    const Form* const chain[] = {&kSource,    &kInjection, &kFormation, &kSource,    &kFormation,
                                 &kInjection, &kSource,    &kMultiMix,  &kInjection, &kMultiMix,
                                 &kFormation, &kMultiMix,  &kSource};
    constexpr size_t kAnalysisFormPastes = 6;
    int pages = 0;
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        script += CopyPaste(*chain[i], *chain[i + 1]);
        if (i < kAnalysisFormPastes)
            script += "text DisplayMUValues values" + std::to_string(++pages) + ".txt\n";
    }
    script +=
        "file \\RT.KRV\nmenu 1022\nanswer no Data has been modified\n"
        "answer no Did you wish to leave data\n";
    ASSERT_EQ(Run(script), 0) << Log();
    const std::vector<std::pair<int, std::string>> reads = AllReads();
    const size_t perForm = std::size(kTyped);
    ASSERT_EQ(reads.size(), 13 * perForm) << Log();
    // The first reading of the source water's form shows what was typed.
    for (size_t i = 0; i < perForm; ++i) {
        const Typed& t = kTyped[i];
        ASSERT_EQ(reads[i].first, t.control);
        if (t.number)
            EXPECT_EQ(std::strtod(reads[i].second.c_str(), nullptr), std::strtod(t.text, nullptr))
                << t.control << " read \"" << reads[i].second << "\"";
        else
            EXPECT_EQ(reads[i].second, t.text);
    }
    // Every later reading shows the same.
    for (size_t i = perForm; i < reads.size(); ++i)
        EXPECT_EQ(reads[i], reads[i % perForm])
            << "reading " << i / perForm << " of " << chain[i / perForm]->name;
    const std::string first = Untitled(Read("values0.txt"));
    ASSERT_NE(first.find("Calcite"), std::string::npos);
    for (int n = 1; n <= pages; ++n)
        EXPECT_EQ(Untitled(Read("values" + std::to_string(n) + ".txt")), first) << n;

    Fresh();
    ASSERT_EQ(Run("file \\RT.KRV\nmenu 1020\n" + ReadForm(kSource) + ReadForm(kInjection) +
                  ReadForm(kFormation) + ReadForm(kMultiMix) +
                  "answer no Data has been modified\nanswer no Did you wish to leave data\n"),
              0)
        << Log();
    const std::vector<std::pair<int, std::string>> opened = AllReads();
    ASSERT_EQ(opened.size(), 4 * perForm) << Log();
    for (size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(opened[i], reads[i % perForm]) << "after Open, form " << i / perForm;
}

// A corrosion target of 5 typed on one water's form, the other two waters
// then typed on their forms: each of those shows the 5 and its OK keeps it,
// the first form shows it again, and the saved file holds it and gives it back
// after New and Open; from each of the three forms (seen failing: the other
// forms showed the field blank, their OK stored 0, the first form then read
// 0.00 and the file held 0).
TEST_F(UserValuesRun, TheCorrosionTargetIsKeptAcrossTheThreeForms) {
    const Form* const forms[] = {&kSource, &kInjection, &kFormation};
    for (const Form* first : forms) {
        SCOPED_TRACE(first->name);
        Fresh();
        std::filesystem::remove(folder / "C.KRV");
        std::string script = kSeaWater + "dialog 80 set 643 5\n" + OkAndOpen(*first);
        for (const Form* other : forms)
            if (other != first)
                script += "dialog 80 read 643\n" + kSeaWater + OkAndOpen(*other);
        const std::string readFirst =
            "dialog 80 read 643\ndialog 80 press 2\nmenu " + std::to_string(first->menu) + "\n";
        script += readFirst + "file \\C.KRV\nmenu 1022\nmenu 1019\nfile \\C.KRV\nmenu 1020\n" +
                  readFirst + "answer no Data has been modified\nanswer no Did you wish to leave data\n";
        ASSERT_EQ(Run(script), 0) << Log();
        EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
        const std::vector<std::string> shown = Reads(643);
        ASSERT_EQ(shown.size(), 4u) << Log();
        for (const std::string& read : shown)
            EXPECT_EQ(std::strtod(read.c_str(), nullptr), 5.0) << "read \"" << read << "\"";
        const std::vector<uint8_t> file = Bytes("C.KRV");
        ASSERT_EQ(file.size(), 203243u) << Log();
        EXPECT_EQ(bytes::GetF32(file.data() + 77144), 5.0f);
    }
}

}  // namespace

namespace {

// Every field a form types, with what is typed, whether it is a number (a
// blank one shows 0) and, when the form shows another number, that one.
struct Field {
    int control;
    std::string text;
    bool number = true;
    const char* shown = nullptr;
};

// A set of units the waters are typed in, the units dialog's lines that
// choose it from a fresh folder's, and the typed conditions and partial
// pressures in it: an everyday value and the largest the field takes.
struct UnitSet {
    const char* name;
    const char* steps;
    const char* temperature[2];
    const char* density[2];
    const char* pressure[2];
    const char* pco2[2];
    const char* ph2s[2];
    // Whether changing back to a fresh folder's units is refused, by the kind
    // of water (Water): 578 K is 580.71 F; 14,700 psia is 1000.29 atm;
    // 19,400 meq/L of chloride in a water of 2.5 g/mL is 1.7 million mg/L; a
    // pCO2 in ppm of the gas has no pressure in atm when the water's pressure
    // is left blank.
    bool backRefused[6] = {};
    // The least temperature and density the form takes in these units.
    const char* least[2] = {"30", "0.5"};
};
// clang-format off
const UnitSet kUnitSets[] = {
    {"mg/L, F, atm, g/mL", "", {"77", "572"}, {"1.025", "2.5"}, {"2", "1000"},
     {"0.0005", "1000"}, {"0.001", "1000"}, {}, {"30", "0.5"}},
    {"ppm, C, bar, lbs/gal, gas in ppm",
     "dialog 29 click 631\ndialog 29 scroll 645 down 1\ndialog 29 scroll 920 down 1\n"
     "dialog 29 scroll 428 down 1\ndialog 29 scroll 822 down 4\ndialog 29 scroll 821 down 4\n",
     {"25", "300"}, {"8.55", "20.85"}, {"2", "1000"}, {"500", "1000000"}, {"1000", "1000000"},
     {false, false, false, true, true}, {"-2", "4.17"}},
    {"epm, K, psia, gas in mole %",
     "dialog 29 click 633\ndialog 29 scroll 645 down 2\ndialog 29 scroll 920 down 2\n"
     "dialog 29 scroll 822 down 5\ndialog 29 scroll 821 down 5\n",
     {"298", "578"}, {"1.025", "2.5"}, {"30", "14700"}, {"0.05", "100"}, {"0.1", "100"},
     {false, true, true, false, true}, {"270", "0.5"}},
    {"calcium and alkalinity as CaCO3, kPa, gas in kPa",
     "dialog 29 scroll 400 down 1\ndialog 29 scroll 419 down 3\ndialog 29 scroll 920 down 3\n"
     "dialog 29 scroll 822 down 3\ndialog 29 scroll 821 down 3\n",
     {"77", "572"}, {"1.025", "2.5"}, {"200", "100000"}, {"50", "100000"}, {"0.1", "100000"}},
};
// clang-format on

// What a water of the test is: an everyday one, each condition, flow and acid
// at the largest value its field takes, one whose pCO2 and pH2S the
// calculation finds (left blank) far beyond any typed: pH 3 with 15,000 of
// bicarbonate, 1,000 of H2S, as hot as the field takes at the lowest pressure,
// a brine as heavy as any; or an everyday water whose conditions and partial
// pressures are the largest their fields take, at an everyday temperature and
// the pressure left for the calculation (500 atm of CO2 is already more
// dissolved CO2 than the acidity field takes); or an everyday water at the
// least temperature and density their fields take.
enum class Water { kEveryday, kLargest, kComputedGas, kTopConditions, kLeast, kTiny };

// Every field of the water form (or, `multiMix`, of the multi-mix input) with
// the values of water `water` in units `u`, each water's own: its calcium and
// its C2-C5 acids tell them apart.
std::vector<Field> EveryField(int water, bool multiMix, Water kind, const UnitSet& u) {
    const std::string k = std::to_string(water + 1);
    const bool largest = kind == Water::kLargest;
    const bool computed = kind == Water::kComputedGas;
    const bool everydayConditions = kind == Water::kEveryday || kind == Water::kTiny;
    const int end = everydayConditions || kind == Water::kTopConditions ? 0 : 1;
    const int gasEnd = everydayConditions ? 0 : 1;
    // Beside the largest pH or pH2S no water holds an alkalinity its sulfide
    // does not outweigh, and the forms refuse one that types it: those waters
    // are typed without alkalinity.
    const bool noAlkalinity = kind == Water::kLargest || kind == Water::kTopConditions ||
                              kind == Water::kLeast;
    std::vector<Field> f = {
        {407, largest ? "14" : computed ? "3" : "8.1"},
        {400, "40" + k},
        {401, "1290"},
        {402, "0.2"},
        {403, "8"},
        {404, "10760"},
        {405, "390"},
        {406, "0.17"},
        {410, "0.05"},
        {411, "0.3"},
        {412, "0.01"},
        {413, "4.5"},
        {414, "19400"},
        {415, "2710"},
        {419, computed ? "15000" : noAlkalinity ? "0" : "142"},
        {420, ""},
        {544, ""},
        {421, computed ? "1000" : "0.5"},
        {422, "6"},
        {423, "0.06"},
        {424, "0.4"},
        {425, "1.3"},
        {426, "0.7"},
        {497, "0.2"},
        {427, kind == Water::kLeast ? u.least[0] : u.temperature[end]},
        {428, kind == Water::kLeast ? u.least[1] : u.density[end]},
        // The multi-mix input shows its default, 1, for a pressure left blank.
        {429, kind == Water::kTopConditions && !multiMix ? ""
              : computed                               ? u.pressure[0]
                                                       : u.pressure[end]},
        {822, computed ? "" : u.pco2[gasEnd]},
        // In the first set the CO2 stands alone: beside 1,000 atm of H2S, the
        // sulfide calculated from it, a water's litre is mostly solids and holds
        // a twentieth of the CO2 (an acidity of 106,322).
        {821,
         computed ? "" : u.ph2s[kind == Water::kTopConditions && &u == kUnitSets ? 0 : gasEnd]},
        {470, "0.05"},
        {471, "0.02"},
        {472, "65"},
        {473, "0.01"},
        // 1e30 L a day, in barrels (of 158.987 L): the top of every unit.
        {460, largest ? "6.2898e27" : "1000"},
        {479, largest ? "6.2898e27" : "10"},
        {480, largest ? "1e30" : "5"},
        {466, largest ? "1000000" : "10" + k},
        {467, largest ? "1000000" : "2" + k},
        {468, largest ? "1000000" : "1" + k},
        {469, largest ? "1000000" : k},
        {391, "03-15-2024", false},
        {395, "03-16-2024", false},
        {392, "09:30", false},
        {393, "1" + k},
        {394, "ID " + k, false},
        {399, "Tank " + k, false},
        {398, "Line " + k, false},
        {396, "Third " + k, false},
        {397, "Fourth " + k, false},
        {430, "Comments " + k, false},
    };
    const std::string year = "31536000";  // a year, in seconds
    // The tiny water: each amount but those that make it a water, and the
    // brine flow beside everyday oil and gas flows, far below what a stored
    // water keeps.
    if (kind == Water::kTiny)
        for (Field& field : f)
            for (int c : {401, 402, 403, 405, 406, 410, 411, 412, 413, 415, 421, 422, 423,
                          424, 425, 426, 497, 470, 471, 472, 473, 460, 466, 467, 468, 469})
                if (field.control == c) field.text = "3.3e-33";
    if (multiMix) {
        f.push_back({482, largest ? year : "300"});
        // A water mixed alone is all of the blend.
        f.push_back({492, largest ? "1e30" : "50", true, "100"});
    } else {
        f.push_back({408, largest ? year : "300"});
        f.push_back({643, largest ? "1e30" : "5"});
        f.push_back({431, "Sixth " + k, false});
        f.push_back({432, "Seventh " + k, false});
    }
    return f;
}

// The units dialog's lines that undo `steps`: the reporting basis back to
// mg/L first, each scroll bar back up.
std::string UndoUnits(const std::string& steps) {
    std::string undo;
    for (const std::string& line : TextLines(steps)) {
        if (line.find(" click ") != std::string::npos) {
            undo = "dialog 29 click 632\n" + undo;
            continue;
        }
        const size_t down = line.find(" down ");
        if (down != std::string::npos) undo += line.substr(0, down) + " up " + line.substr(down + 6) + "\n";
    }
    return undo;
}

class EveryFieldRun : public UserValuesRun {
  protected:
    void TypeSaveAndOpen(Water kind);
    std::vector<float> computedPco2_;  // the surface water's, set by set
    std::vector<float> storedPressure_;  // likewise, its pressure as calculated
};

// In each set of units: types every field of the four forms (the multi-mix
// input's first water, mixed alone), runs every driver, saves the workspace as ALL.KRV, starts
// afresh, opens it and reads every field of the four forms again: each reads
// as typed. A water whose gases the calculation found holds them, past what
// anyone types, in the saved file.
void EveryFieldRun::TypeSaveAndOpen(Water kind) {
    const Form* const forms[] = {&kSource, &kInjection, &kFormation, &kMultiMix};
    for (const UnitSet& u : kUnitSets) {
        SCOPED_TRACE(u.name);
        // A fresh folder too: no units or file of the set before.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Fresh();
        std::string script = "answer yes Last Analysis\n";
        if (*u.steps != '\0') script += std::string(u.steps) + "dialog 29 press 1\nmenu 1065\n";
        std::vector<std::vector<Field>> typed;
        for (int w = 0; w < 4; ++w) {
            const bool mix = forms[w] == &kMultiMix;
            typed.push_back(EveryField(w, mix, kind, u));
            std::vector<std::string> steps;
            for (const Field& f : typed.back())
                steps.push_back("set " + std::to_string(f.control) + " " + f.text);
            steps.push_back(mix ? "press 527" : "press 1");
            script += Steps(*forms[w], steps) + "menu " + std::to_string(forms[w]->menu) + "\n";
        }
        // Every driver runs before the save, so that its results are saved
        // too: Vary Temperature, pH and Pressure, the Well Log table, the mix.
        script += "menu 1036\nmenu 1038\nmenu 228\nmenu 1250\nmenu 1042\n";
        // Then the units a fresh folder starts with again: the change converts
        // every water, stored and as entered, and that file opens too; a
        // change that would carry a value past the form's range in the new
        // units is refused, and the dialog is cancelled.
        std::string back = UndoUnits(u.steps);
        const bool refused = !back.empty() && u.backRefused[static_cast<int>(kind)];
        if (refused)
            back += "dialog 29 press 1\ndialog 29 press 2\nmenu 1065\n";
        else if (!back.empty())
            back += "dialog 29 press 1\nmenu 1065\nfile \\BACK.KRV\nmenu 1022\n";
        ASSERT_EQ(Run(script + "file \\ALL.KRV\nmenu 1022\n" + back +
                      "answer no Data has been modified\n"
                      "answer no Did you wish to leave data\n"),
                  0)
            << Log();
        EXPECT_EQ(Log().find("The units were not changed.") != std::string::npos, refused) << Log();
        if (!back.empty() && !refused) {
            Fresh();
            ASSERT_EQ(Run("file \\BACK.KRV\nmenu 1020\nanswer no Did you wish to leave data\n"),
                      0)
                << Log();
            EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
        }
        if (kind == Water::kTopConditions) {
            const std::vector<uint8_t> file = Bytes("ALL.KRV");
            ASSERT_EQ(file.size(), 203243u);
            storedPressure_.push_back(bytes::GetF32(file.data() + 4402 + 4 * E::kPressure));
        }
        if (kind == Water::kComputedGas) {
            // The surface water's pCO2 and pH2S as calculated: above 1,000
            // atm, 1,000,000 ppm or 100 mole % of the gas in one set at least.
            const std::vector<uint8_t> file = Bytes("ALL.KRV");
            ASSERT_EQ(file.size(), 203243u);
            const float pco2 = bytes::GetF32(file.data() + 4402 + 4 * E::kPco2);
            const float ph2s = bytes::GetF32(file.data() + 4402 + 4 * E::kPH2S);
            // None (0) where no gas over the water holds its CO2.
            EXPECT_GE(pco2, 0.0f);
            EXPECT_GT(ph2s, 0.0f);
            computedPco2_.push_back(pco2);
        }
        // Opened in a fresh start, every field read and each form's OK
        // pressed unchanged, saved again as ALL2.KRV; that file opens and
        // every field reads as it did.
        Fresh();
        script = "file \\ALL.KRV\nmenu 1020\n";
        std::string readAgain = "file \\ALL2.KRV\nmenu 1020\n";
        for (int w = 0; w < 4; ++w) {
            std::vector<std::string> steps;
            for (const Field& f : typed[w]) steps.push_back("read " + std::to_string(f.control));
            script += Steps(*forms[w], steps) + OkAndOpen(*forms[w]);
            steps.push_back("press 2");
            readAgain += Steps(*forms[w], steps) + "menu " + std::to_string(forms[w]->menu) + "\n";
        }
        ASSERT_EQ(Run(script + "file \\ALL2.KRV\nmenu 1022\n"
                               "answer no Data has been modified\n"
                               "answer no Did you wish to leave data\n"),
                  0)
            << Log();
        const std::string log = Log();
        EXPECT_NE(log.find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << log;
        EXPECT_EQ(log.find("outside the range"), std::string::npos) << log;
        const std::vector<std::pair<int, std::string>> reads = AllReads();
        Fresh();
        ASSERT_EQ(Run(readAgain + "answer no Data has been modified\n"
                                  "answer no Did you wish to leave data\n"),
                  0)
            << Log();
        EXPECT_NE(Log().find("FILE SUCCESSFULLY RESTORED!"), std::string::npos) << Log();
        EXPECT_EQ(AllReads(), reads) << Log();
        size_t at = 0;
        for (int w = 0; w < 4; ++w)
            for (const Field& f : typed[w]) {
                ASSERT_LT(at, reads.size()) << log;
                const auto& [control, shown] = reads[at++];
                ASSERT_EQ(control, f.control) << forms[w]->name;
                if (!f.number) {
                    EXPECT_EQ(shown, f.text) << forms[w]->name << " " << control;
                    continue;
                }
                std::string digits;
                for (char c : shown)
                    if (c != ',') digits += c;
                // At the form's precision: a year of seconds shows as 3.154e+07.
                const double want = std::strtod(f.shown ? f.shown : f.text.c_str(), nullptr);
                EXPECT_NEAR(std::strtod(digits.c_str(), nullptr), want, 1e-3 * std::fabs(want))
                    << forms[w]->name << " " << control << " read \"" << shown << "\"";
            }
    }
}

// Every field of the three water forms and of the multi-mix input, the C2-C5
// acids of each water among them, comes back from its work file in a fresh
// start, in each set of units (seen failing: the acids read 0.00 on every form).
TEST_F(EveryFieldRun, EveryTypedFieldOfEveryFormComesBackInAFreshStart) {
    TypeSaveAndOpen(Water::kEveryday);
}

// Each condition, flow and acid at the largest value its field takes (a brine
// flow of 1e30 L a day, a pH of 14, 572 F, a year's residence time) is saved, and the
// program opens its own file again (seen failing: the flows of 1e30 were
// refused as beyond any the program stores).
TEST_F(EveryFieldRun, TheLargestValueOfEachFieldComesBack) {
    TypeSaveAndOpen(Water::kLargest);
}

// A water typed without pCO2 and pH2S gets them from the calculation, past
// the largest anyone types (in ppm and mole % of the gas); its file opens
// (seen failing with every stored pCO2 held to the form's range: "3.78316e+06"
// ppm refused).
TEST_F(EveryFieldRun, GasesTheCalculationFoundComeBack) {
    TypeSaveAndOpen(Water::kComputedGas);
    ASSERT_EQ(computedPco2_.size(), std::size(kUnitSets));
    // The gas is the water's at its own temperature and pressure: in mole %
    // never past the whole gas (the water is at the pressure that holds its
    // gases, or has none where no pressure does; before: past 100 % of 30 psia
    // at 578 K); in ppm of 2 bar at 300 C less (the water at its own
    // conditions holds its carbonate otherwise).
    EXPECT_LE(computedPco2_[2], 100.0f) << "mole %";
    EXPECT_GT(computedPco2_[1], 0.0f) << "ppm";
}

// The partial pressures at the top of their fields in a water of pH 8.1
// (the first set's pH2S its everyday one): the water is at the pressure of
// its gases, 1,000 atm in the first set, and holds what the same water typed
// at 1,000 atm holds (before: 0.0313 atm, the saturation pressure, beside
// 1,000 atm of CO2, and 72,526 mg/L of CO2 for that water's 56), and the file opens
// (seen failing: "record 18 (surface water analysis): Acidity (1.03198e+06) is
// above 1,000,000" for 500 atm; "Hydrogen sulfide" for 300 atm of H2S; a
// well station whose results pass came to no number stored its pCO2 in kPa
// as infinite, "record 374 (wellProfiles.flash11.analysis): value 487 is
// infinite").
TEST_F(EveryFieldRun, TheLargestPartialPressuresComeBack) {
    TypeSaveAndOpen(Water::kTopConditions);
    ASSERT_EQ(storedPressure_.size(), std::size(kUnitSets));
    EXPECT_GE(storedPressure_[0], 1000.0f * 0.999f) << "1,000 atm of CO2";
}

// The least temperature and density each unit takes: the file opens, every
// field reads as typed, and a change back to degrees F from -2 C or 270 K,
// below its 30, is refused (seen failing: the change was made, and 270 K
// became 26.33 F, which the form's own OK then refused).
TEST_F(EveryFieldRun, TheLeastValueOfEachFieldComesBack) {
    TypeSaveAndOpen(Water::kLeast);
}

// Each amount and the brine flow at 3.3e-33, far below what a stored water
// keeps, beside everyday oil and gas flows: the file opens and every field
// reads as typed (seen failing: the save cleaned the brine flow to 0 and the
// file was refused, "Oil Flow and Gas Flow are given without a Brine Flow").
TEST_F(EveryFieldRun, TinyValuesOfEachFieldComeBack) {
    TypeSaveAndOpen(Water::kTiny);
}

// Waters at the edge of what the calculation can carry, each typed through the
// form with its driver run: an oil flow at its top (1e30 L a day) beside an everyday brine
// flow, and phosphate at 1,000,000 mg/L in a water of 1.05 g/mL under Vary
// Pressure (its not-applicable results are the engine's bound times the
// density), at pH 2.5, where so much phosphate carries no more alkalinity than
// the water's bicarbonate (at sea water's 8.1 the form refuses it). Each file opens again, OK on the unchanged form takes it, and the
// water's and the profile's pages read as before the save, with no dissolved
// CO2 the calculation ran away with.
TEST_F(EveryFieldRun, WatersAtTheCalculationsEdgeComeBack) {
    const std::string pages = "text DisplayMUWater w.txt\nmenu 228\ntext DisplayPressWater p.txt\n";
    // The reopened water through OK on its unchanged form.
    const std::string reopened =
        "dialog 80 press 1\nmenu 1030\ntext DisplayMUWater w2.txt\nmenu 228\ntext "
        "DisplayPressWater p2.txt\n";
    for (const char* typed : {"dialog 80 set 460 1000\ndialog 80 set 479 6.2898e27\n",
                              "dialog 80 set 423 1000000\ndialog 80 set 428 1.05\n"
                              "dialog 80 set 407 2.5\n"}) {
        SCOPED_TRACE(typed);
        Fresh();  // each water in a program started afresh, saved anew
        std::filesystem::remove(folder / "A.KRV");
        ASSERT_EQ(Run(kSeaWater + typed + "dialog 80 press 1\nmenu 1030\n" + pages +
                      "file \\A.KRV\nmenu 1022\nmenu 1019\nfile \\A.KRV\nmenu 1020\n" + reopened),
                  0)
            << Log();
        EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
        EXPECT_FALSE(Logged("Error encountered")) << Log();
        auto body = [this](const std::string& name) {
            std::vector<std::string> lines = TextLines(Read(name));
            std::erase_if(lines, [](const std::string& l) { return l.find("Sampled") != l.npos; });
            return lines;
        };
        for (const char* page : {"w", "p"}) {
            const std::vector<std::string> before = body(std::string(page) + ".txt");
            ASSERT_GT(before.size(), 20u) << page;
            EXPECT_EQ(body(std::string(page) + "2.txt"), before) << page;
        }
        // The water's dissolved CO2 is a plain number of mg/L, not 5.1e+28.
        bool co2Shown = false;
        for (const std::string& line : TextLines(Read("w.txt"))) {
            if (line.find("Dissolved CO2") == std::string::npos) continue;
            co2Shown = true;
            EXPECT_EQ(line.find("e+"), std::string::npos) << line;
        }
        EXPECT_TRUE(co2Shown);
    }
}

// The flow units of a fresh folder and two other sets: brine and oil in BPD
// (0) or L/Day (1), gas in MMCF/D (0), Mm^3/D (1) or Mm^3/Hr (2). Each unit of
// each flow is in one set, and from each set every other unit of it is one
// change away.
constexpr int kFlowControls[3] = {460, 479, 480};
constexpr int kFlowScrolls[3] = {947, 657, 658};
constexpr std::array<int, 3> kFlowUnits[] = {{0, 0, 0}, {1, 1, 1}, {0, 1, 2}};

// The units dialog's lines from one set of flow units to another, with OK.
std::string FlowUnitSteps(const std::array<int, 3>& from, const std::array<int, 3>& to) {
    std::string steps;
    for (int f = 0; f < 3; ++f) {
        const int by = to[f] - from[f];
        if (by != 0)
            steps += "dialog 29 scroll " + std::to_string(kFlowScrolls[f]) +
                     (by > 0 ? " down " : " up ") + std::to_string(std::abs(by)) + "\n";
    }
    return steps.empty() ? steps : steps + "dialog 29 press 1\nmenu 1065\n";
}

// Barrels a day (brine, oil) or MMCF a day (gas) in one of flow `f`'s units:
// a barrel is 42 US gallons of 3.785411784 L, a cubic foot 0.3048^3 m^3.
double FlowPerUnit(int f, int code) {
    constexpr double kLitresPerBarrel = 42 * 3.785411784;
    constexpr double kCubicFeetPerCubicMetre = 1 / (0.3048 * 0.3048 * 0.3048);
    if (f < 2) return code == 1 ? 1 / kLitresPerBarrel : 1.0;
    return code == 0 ? 1.0 : code == 1 ? kCubicFeetPerCubicMetre : 24 * kCubicFeetPerCubicMetre;
}

// Each flow at the top its field states, typed on the surface water's form and
// on a multi-mix water in each set of flow units, is taken by a change to every
// other unit, saved, opened in a fresh start at the same flow, and taken again
// by OK on each unchanged form (seen failing: 1e30 BPD, the top the form
// stated, changed to L/Day was refused as 1.58983e+32).
TEST_F(EveryFieldRun, EachFlowAtItsTopIsTakenInEveryOtherUnit) {
    const Form* const forms[] = {&kSource, &kMultiMix};
    for (const std::array<int, 3>& from : kFlowUnits) {
        SCOPED_TRACE(std::to_string(from[0]) + std::to_string(from[1]) + std::to_string(from[2]));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Fresh();
        // The tops, as the form's refusal of a larger flow states them.
        std::string probe = "answer yes Last Analysis\n" + FlowUnitSteps(kFlowUnits[0], from) +
                            kSeaWater + "dialog 80 set 460 1\n";
        for (int control : kFlowControls)
            probe += "dialog 80 set " + std::to_string(control) + " 1e38\ndialog 80 press 1\n" +
                     "dialog 80 set " + std::to_string(control) + " 1\n";
        ASSERT_EQ(
            Run(probe + "dialog 80 press 2\nmenu 1030\nanswer no Did you wish to leave data\n"), 0)
            << Log();
        std::vector<std::string> tops;
        for (const std::string& refusal :
             LinesAfter(Log(), "message box \"WARNING\": \"\"1e38\"")) {
            const size_t at = refusal.find("(0 to ");
            ASSERT_NE(at, std::string::npos) << refusal;
            tops.push_back(refusal.substr(at + 6, refusal.find_first_of(" )", at + 6) - at - 6));
        }
        ASSERT_EQ(tops.size(), 3u) << Log();
        for (const std::array<int, 3>& to : kFlowUnits) {
            if (to == from) continue;
            std::string script = "answer yes Last Analysis\n";
            for (const Form* form : forms) {
                std::vector<std::string> steps;
                for (int f = 0; f < 3; ++f)
                    steps.push_back("set " + std::to_string(kFlowControls[f]) + " " + tops[f]);
                if (form == &kSource) {
                    script += kSeaWater + Steps(*form, steps) + OkAndOpen(*form) + OkAndOpen(*form);
                    continue;
                }
                steps.insert(steps.begin(), {"set 400 400", "set 414 19400", "set 492 100"});
                steps.push_back("press 527");
                script += Steps(*form, steps) + "menu 113\n";
            }
            std::filesystem::remove(folder / "F.KRV");
            Fresh();
            ASSERT_EQ(
                Run(script + FlowUnitSteps(from, to) + "file \\F.KRV\nmenu 1022\n" +
                    FlowUnitSteps(to, from) +
                    "answer no Data has been modified\nanswer no Did you wish to leave data\n"),
                0)
                << Log();
            EXPECT_FALSE(Logged("outside the range")) << Log();
            ASSERT_TRUE(std::filesystem::exists(folder / "F.KRV")) << Log();
            // The file opens in the units it was saved in, every flow as
            // converted, and OK on each unchanged form takes it.
            Fresh();
            script = "file \\F.KRV\nmenu 1020\n";
            for (const Form* form : forms) {
                std::vector<std::string> steps;
                for (int control : kFlowControls)
                    steps.push_back("read " + std::to_string(control));
                script += Steps(*form, steps) + OkAndOpen(*form);
            }
            ASSERT_EQ(Run(script + "answer no Data has been modified\n"
                                   "answer no Did you wish to leave data\n"),
                      0)
                << Log();
            EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
            EXPECT_FALSE(Logged("outside the range")) << Log();
            for (int f = 0; f < 3; ++f) {
                const std::vector<std::string> reads = Reads(kFlowControls[f]);
                ASSERT_EQ(reads.size(), 2u) << Log();
                const double want = std::strtod(tops[f].c_str(), nullptr) *
                                    FlowPerUnit(f, from[f]) / FlowPerUnit(f, to[f]);
                // At the form's precision: a gas flow shows four figures.
                for (const std::string& shown : reads)
                    EXPECT_NEAR(std::strtod(shown.c_str(), nullptr), want, 1e-3 * want)
                        << kFlowControls[f] << " read \"" << shown << "\"";
            }
        }
    }
}

// A number as a field shows it with its fifth significant digit (the forms
// write five), or its last before any exponent, moved by one (up, a 9 down):
// an edit of one shown digit, 1.0250 to 1.0251.
std::string OneDigitEdited(std::string shown) {
    const size_t end = std::min(shown.find_first_of("eE"), shown.size());
    size_t at = std::string::npos;
    int significant = 0;
    for (size_t i = 0; i < end && significant < 5; ++i) {
        if (shown[i] < '0' || shown[i] > '9' || (significant == 0 && shown[i] == '0')) continue;
        ++significant;
        at = i;
    }
    if (at == std::string::npos) return shown;
    shown[at] = shown[at] == '9' ? '8' : static_cast<char>(shown[at] + 1);
    return shown;
}

double ShownNumber(const std::string& shown) {
    std::string digits;
    for (char c : shown)
        if (c != ',') digits += c;
    return std::strtod(digits.c_str(), nullptr);
}

// Each number field of each of the four forms, edited alone in its last shown
// digit (density 1.0250 to 1.0251, 77.00 F to 77.01, 19,400 to 19,401) and
// OK'd, reads back as edited when the form opens again (seen failing: the
// edits within a ten-thousandth of the number read back unchanged, with no
// word). The weight of a water mixed alone is all of the blend, and the
// fields left blank have no digit to edit.
TEST_F(EveryFieldRun, AnEditOfOneShownDigitOfEachFieldIsTaken) {
    const Form* const forms[] = {&kSource, &kInjection, &kFormation, &kMultiMix};
    for (const Form* form : forms) {
        SCOPED_TRACE(form->name);
        const bool mix = form == &kMultiMix;
        std::vector<Field> fields;
        for (const Field& f : EveryField(0, mix, Water::kEveryday, kUnitSets[0]))
            if (f.number && !f.text.empty() && f.control != 492) fields.push_back(f);
        std::string typing = "answer yes Last Analysis\n";
        {
            std::vector<std::string> steps;
            for (const Field& f : EveryField(0, mix, Water::kEveryday, kUnitSets[0]))
                steps.push_back("set " + std::to_string(f.control) + " " + f.text);
            steps.push_back(mix ? "press 527" : "press 1");
            typing += Steps(*form, steps) + "menu " + std::to_string(form->menu) + "\n";
        }
        std::vector<std::string> reads;
        for (const Field& f : fields) reads.push_back("read " + std::to_string(f.control));
        reads.push_back("press 2");
        const std::string readAll = Steps(*form, reads) + "menu " + std::to_string(form->menu) + "\n";
        const std::string quit =
            "answer no Data has been modified\nanswer no Did you wish to leave data\n";
        Fresh();
        ASSERT_EQ(Run(typing + readAll + quit), 0) << Log();
        std::vector<std::pair<int, std::string>> shown = AllReads();
        ASSERT_EQ(shown.size(), fields.size()) << Log();
        std::string edits;
        std::vector<std::string> edited;
        for (const auto& [control, text] : shown) {
            edited.push_back(OneDigitEdited(text));
            edits += Steps(*form, {"set " + std::to_string(control) + " " + edited.back()}) +
                     OkAndOpen(*form);
        }
        Fresh();
        ASSERT_EQ(Run(typing + edits + readAll + quit), 0) << Log();
        EXPECT_FALSE(Logged("outside the range")) << Log();
        const std::vector<std::pair<int, std::string>> after = AllReads();
        ASSERT_EQ(after.size(), fields.size()) << Log();
        for (size_t i = 0; i < after.size(); ++i) {
            const double want = ShownNumber(edited[i]);
            EXPECT_NEAR(ShownNumber(after[i].second), want, 1e-9 * std::fabs(want))
                << after[i].first << ": shown \"" << shown[i].second << "\", typed \""
                << edited[i] << "\", read \"" << after[i].second << "\"";
        }
    }
}

// A file without acids opened after New shows none: the acids typed into the
// water before New are gone (seen failing: the form showed them, 100 and 20).
TEST_F(UserValuesRun, NewLeavesNoAcidsOfTheWaterBefore) {
    ASSERT_EQ(Run(kSeaWater + "dialog 80 press 1\nmenu 1030\nfile \\B.KRV\nmenu 1022\n"
                              "dialog 80 set 466 100\ndialog 80 set 467 20\ndialog 80 press 1\n"
                              "menu 1030\nanswer no Data has been modified\nmenu 1019\n"
                              "file \\B.KRV\nmenu 1020\n"
                              "dialog 80 read 466\ndialog 80 read 467\ndialog 80 press 2\n"
                              "menu 1030\nanswer no Data has been modified\n"
                              "answer no Did you wish to leave data\n"),
              0)
        << Log();
    ASSERT_EQ(Reads(466).size(), 1u) << Log();
    EXPECT_EQ(LastRead(466), 0.0) << Log();
    EXPECT_EQ(LastRead(467), 0.0) << Log();
}

// A file saved after New is the file a fresh start saves for the same typing,
// byte for byte but the clock's fields; so is a file whose texts were
// shortened or cleared on the form (seen failing: after New, 102 records of the
// file held the injection water copied as INJ-SECRET, "lient X confidential
// well" and the "-7" of WELL-7 after "NEW"; without New, "W1", NUL, "L-12345").
TEST_F(UserValuesRun, AFileSavedAfterNewIsTheFileOfAFreshStart) {
    const std::string secret =
        kSeaWater +
        "dialog 80 set 394 WELL-7\ndialog 80 set 399 Client X confidential well\n"
        "dialog 80 press 1278\ndialog 80 press 1\nmenu 1030\n"
        "dialog 80 press 1279\ndialog 80 set 394 INJ-SECRET\ndialog 80 set 414 45000\n"
        "dialog 80 set 400 2000\ndialog 80 press 1\nmenu 1031\n";
    const std::string small = "dialog 80 set 394 NEW\ndialog 80 set 407 7.5\n"
                              "dialog 80 set 400 100\ndialog 80 set 414 300\n"
                              "dialog 80 set 419 50\ndialog 80 press 1\nmenu 1030\n";
    struct Case {
        const char* name;
        std::string before;  // the work before, which the file must not hold
        std::string typing;  // what both runs type last
    };
    const Case cases[] = {
        {"New after a copied water", secret + "answer no Data has been modified\nmenu 1019\n",
         small},
        {"New after the multi-mix", std::string(kTwoWaterMultiMix) + secret +
                                        "answer no Data has been modified\nmenu 1019\n",
         small},
        {"an ID shortened and a description cleared",
         kSeaWater + "dialog 80 set 394 WELL-12345\ndialog 80 set 399 Client X well\n"
                     "dialog 80 press 1\nmenu 1030\n",
         "dialog 80 set 394 W1\ndialog 80 set 399 \ndialog 80 press 1\nmenu 1030\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"B.KRV", "F.KRV"}) std::filesystem::remove(folder / name);
        Fresh();
        // A water copied stays on the clipboard: the quit asks.
        const std::string quit = c.before.find("press 1278") != std::string::npos
                                     ? "answer no Did you wish to leave data\n"
                                     : "";
        ASSERT_EQ(Run(c.before + c.typing + "file \\B.KRV\nmenu 1022\n" + quit), 0) << Log();
        const std::string after = Read("B.KRV");
        ASSERT_EQ(after.size(), 203243u) << Log();
        for (const char* leak : {"INJ-SECRET", "lient X", "L-12345"})
            EXPECT_EQ(after.find(leak), std::string::npos) << leak;
        Fresh();
        // The fresh start types the final water on an empty form.
        const std::string fresh = c.typing.find("W1") != std::string::npos
                                      ? kSeaWater + "dialog 80 set 394 W1\ndialog 80 press 1\n"
                                                    "menu 1030\n"
                                      : c.typing;
        ASSERT_EQ(Run(fresh + "file \\F.KRV\nmenu 1022\n"), 0) << Log();
        EXPECT_EQ(workfilebytes::Differences(after, Read("F.KRV")), "");
    }
}

}  // namespace

namespace {

// The units a water is typed in: each alkalinity mode, ppm, epm, and the ions
// in French and German degrees; the units dialog's lines from a fresh folder's.
// `alkalinity` is the unit the M alkalinity's, the P alkalinity's and the
// acidity's refusals state; `species`, whether the form names them as the
// species (Bicarbonate, Carbonate, Dissolved CO2).
struct EndsUnits {
    const char* name;
    const char* steps;
    const char* alkalinity[3];
    bool species;
};
// clang-format off
const EndsUnits kEndsUnits[] = {
    {"bicarbonate and carbonate", "", {"mg/l as HCO3", "mg/l as CO3", "mg/l as CO2"}, true},
    {"alkalinity mode 3", "dialog 29 scroll 419 down 1\n",
     {"mg/l as HCO3", "mg/l as CO3", "mg/l as CO2"}, true},
    {"ml N/30 acid", "dialog 29 scroll 419 down 2\n",
     {"ml N/30 acid", "ml N/30 acid", "ml N/30 acid"}, false},
    {"alkalinity in meq/l", "dialog 29 scroll 419 down 3\n", {"meq/l", "meq/l", "meq/l"}, false},
    {"alkalinity in French degrees", "dialog 29 scroll 419 down 4\n",
     {"\xB0" "Fr", "\xB0" "Fr", "\xB0" "Fr"}, false},
    {"alkalinity in German degrees", "dialog 29 scroll 419 down 5\n",
     {"\xB0" "Ger", "\xB0" "Ger", "\xB0" "Ger"}, false},
    {"alkalinity as CaCO3", "dialog 29 scroll 419 down 6\n",
     {"mg/l as CaCO3", "mg/l as CaCO3", "mg/l as CaCO3"}, false},
    {"ppm", "dialog 29 click 631\n", {"ppm as HCO3", "ppm as CO3", "ppm as CO2"}, true},
    {"epm", "dialog 29 click 633\n", {"meq/l", "meq/l", "meq/l"}, true},
    {"French degrees",
     "dialog 29 scroll 400 down 2\ndialog 29 scroll 401 down 2\ndialog 29 scroll 404 down 3\n"
     "dialog 29 scroll 414 down 3\ndialog 29 scroll 415 down 2\ndialog 29 scroll 402 down 2\n",
     {"mg/l as HCO3", "mg/l as CO3", "mg/l as CO2"}, true},
    {"German degrees",
     "dialog 29 scroll 400 down 3\ndialog 29 scroll 401 down 3\ndialog 29 scroll 404 down 4\n"
     "dialog 29 scroll 414 down 4\ndialog 29 scroll 415 down 3\ndialog 29 scroll 402 down 3\n",
     {"mg/l as HCO3", "mg/l as CO3", "mg/l as CO2"}, true},
};
// The concentrations, alkalinities and acids of a form, with an everyday
// value, the name its refusal gives it, and whether the field takes a value
// either side of 0. The alkalinities and the acidity, last, are named by
// the alkalinity mode (EndsUnits).
struct EndField {
    int control;
    const char* everyday;
    const char* name;
    bool signedValue = false;
};
const EndField kEndFields[] = {
    {400, "400", "Calcium"}, {401, "1290", "Magnesium"}, {402, "0.2", "Barium"},
    {403, "8", "Strontium"}, {404, "10760", "Sodium"}, {405, "390", "Potassium"},
    {406, "0.17", "Lithium"}, {410, "0.05", "Iron"}, {411, "0.3", "Ammonia"},
    {412, "0.01", "Aluminum"}, {413, "4.5", "Boron"}, {414, "19400", "Chloride"},
    {415, "2710", "Sulfate"}, {421, "0.5", "Hydrogen sulfide"}, {422, "6", "Silica"},
    {423, "0.06", "Phosphate"}, {424, "0.4", "Polyphosphate"}, {425, "1.3", "Fluoride"},
    {426, "0.7", "Nitrate"}, {497, "0.2", "Oxalate"}, {470, "0.05", "Manganese"},
    {471, "0.02", "Zinc"}, {472, "65", "Bromine"}, {473, "0.01", "Lead"},
    {466, "10", "C2"}, {467, "2", "C3"}, {468, "1", "C4"}, {469, "1", "C5"},
    {419, "142", "M Alkalinity", true}, {420, "0", "P Alkalinity", true},
    {544, "0", "Acidity", true},
};
// The alkalinities' and the acidity's names when the form takes the species.
const char* const kSpeciesNames[3] = {"Bicarbonate", "Carbonate", "Dissolved CO2"};
// clang-format on

}  // namespace

// Digits grouped by threes, as the refusals write a whole number.
std::string GroupedText(const std::string& digits) {
    if (digits.find_first_of(".e") != std::string::npos) return digits;
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const size_t first = whole[0] == '-' ? 1 : 0;
    for (int at = static_cast<int>(whole.size()) - 3; at > static_cast<int>(first); at -= 3)
        whole.insert(static_cast<size_t>(at), ",");
    return point == std::string::npos ? whole : whole + digits.substr(point);
}

// Each concentration, alkalinity and acid field at the ends its own refusal
// states, in each set of units: the source water's form and a multi-mix water
// take them, all at once, and a water with its M alkalinity at either end
// saves a file that opens again after New, whose unchanged form OK takes
// (seen failing: "411,686" refused for Magnesium stated "0 to 411,686 mg/l as
// Fr"; an M alkalinity of 1,000,000 ml N/30 acid, stated "mg/l", saved a file
// refused on opening). Every field at its top at once, on the three forms and
// a multi-mix water, and an everyday water with 1e9 BPD of oil, save files that
// open (seen failing: "record 17 (working analysis): Alkalinity (eq/L) is
// infinite" after the mix of the three forms' waters, then "pCO2 is infinite";
// by script, "record 18 (surface water analysis): Calculated Bicarbonate
// (1e+37) is beyond any the program stores" for the surface water alone, and
// for the oil in ml N/30 acid, meq/l, degrees and epm; with the surface water
// copied before its OK, "Carbonate Alkalinity (1e+37)" in record 18).
TEST_F(EveryFieldRun, EachFieldTakesTheEndsItsRefusalStates) {
    for (const EndsUnits& u : kEndsUnits) {
        SCOPED_TRACE(u.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Fresh();
        const std::string units =
            *u.steps == '\0' ? "" : std::string(u.steps) + "dialog 29 press 1\nmenu 1065\n";
        std::string water;
        for (const EndField& f : kEndFields)
            water += "dialog 80 set " + std::to_string(f.control) + " " + f.everyday + "\n";
        water += "dialog 80 set 407 8.1\ndialog 80 set 427 77\n";
        // The ends, as the refusal of a number past each states them.
        std::string probe = units + water;
        for (const EndField& f : kEndFields)
            for (const char* past : {"1e38", "-1e38"}) {
                if (*past == '-' && !f.signedValue) continue;
                const std::string c = std::to_string(f.control);
                probe += "dialog 80 set " + c + " " + past + "\ndialog 80 press 1\ndialog 80 set " +
                         c + " " + f.everyday + "\n";
            }
        ASSERT_EQ(Run(probe + "dialog 80 press 2\nmenu 1030\n"), 0) << Log();
        // Each refusal names its own field and, for the alkalinities and the
        // acidity, states its own unit, in the order the fields were probed.
        std::vector<std::pair<std::string, std::string>> owners;  // name, unit
        for (const EndField& f : kEndFields) {
            const int k = f.control == 419 ? 0 : f.control == 420 ? 1 : f.control == 544 ? 2 : -1;
            const std::string name = k >= 0 && u.species ? kSpeciesNames[k] : f.name;
            const std::string unit = k >= 0 ? u.alkalinity[k] : "";
            for (int n = 0; n < (f.signedValue ? 2 : 1); ++n) owners.emplace_back(name, unit);
        }
        std::vector<std::string> ends;
        for (const std::string& box : LinesAfter(Log(), "message box \"WARNING\": \"\"")) {
            if (ends.size() < owners.size()) {
                const auto& [name, unit] = owners[ends.size()];
                EXPECT_NE(box.find("is outside the range of " + name + " ("), std::string::npos)
                    << name << ": " << box;
                if (!unit.empty()) {
                    EXPECT_NE(box.find(" " + unit + "). Please enter"), std::string::npos)
                        << name << ": " << box;
                }
            }
            const size_t stop = box.find(". Please enter a value");
            const size_t open = box.rfind('(', stop);
            const size_t to = box.find(" to ", open);
            ASSERT_TRUE(stop != std::string::npos && open != std::string::npos &&
                        to != std::string::npos)
                << box;
            const bool low = box.find("\"-1e38\"") != std::string::npos;
            const std::string end = low ? box.substr(open + 1, to - open - 1)
                                        : box.substr(to + 4, box.find(' ', to + 4) - to - 4);
            std::string digits;
            for (char ch : end)
                if (ch != ',') digits += ch;
            ends.push_back(digits);
        }
        size_t count = 0;
        for (const EndField& f : kEndFields) count += f.signedValue ? 2 : 1;
        ASSERT_EQ(ends.size(), count) << Log();
        // The refusals state the unit in force: the alkalinity mode's for the
        // M alkalinity, mg/L for the acids in every reporting unit (seen
        // failing: "mg/l" for ml N/30 acid, "meq/l" for the acids in epm).
        const std::string stated =
            " to " + GroupedText(ends[ends.size() - 6]) + " " + u.alkalinity[0] + ")";
        EXPECT_TRUE(Logged(stated)) << "[" << stated << "] " << u.name << "\n" << Log();
        EXPECT_TRUE(Logged("outside the range of C2 (0 to 1,000,000 mg/l)")) << Log();

        // Every field at its top at once, then the signed ones at their low,
        // on the source water's form and on the first multi-mix water.
        // The weak bases (ammonia, boron, H2S, silica, phosphate, oxalate and
        // the C2 to C5 acids) stay at their everyday values: at their tops
        // they carry more alkalinity than the bicarbonate and carbonate, and
        // the forms rightly refuse such a water.
        constexpr int kWeakBases[] = {411, 413, 421, 422, 423, 497, 466, 467, 468, 469};
        std::string tops, lows, mixTops, mixLows;
        size_t at = 0;
        for (const EndField& f : kEndFields) {
            const std::string c = std::to_string(f.control);
            const bool weakBase = std::find(std::begin(kWeakBases), std::end(kWeakBases),
                                            f.control) != std::end(kWeakBases);
            const std::string top = weakBase ? f.everyday : ends[at];
            ++at;
            tops += "dialog 80 set " + c + " " + top + "\n";
            mixTops += "dialog 115 set " + c + " " + top + "\n";
            if (!f.signedValue) continue;
            lows += "dialog 80 set " + c + " " + ends[at] + "\n";
            mixLows += "dialog 115 set " + c + " " + ends[at++] + "\n";
        }
        const std::string mAlk[2] = {ends[ends.size() - 6], ends[ends.size() - 5]};
        Fresh();
        // The units stay chosen from the run before (its units file).
        // The multi-mix waters are then cleared by New (the waters at their
        // tops are saved by the run further down).
        std::string script = water + tops + "dialog 80 press 1\nmenu 1030\n" + lows +
                             "dialog 80 press 1\nmenu 1030\nanswer yes Last Analysis\n" + mixTops +
                             "dialog 115 set 492 50\ndialog 115 press 520\n" + mixLows +
                             "dialog 115 set 492 50\ndialog 115 press 1\n"
                             "dialog 115 next\ndialog 115 press 2\nmenu 113\n"
                             "answer no Data has been modified\nmenu 1019\n";
        for (int k = 0; k < 2; ++k) {
            const std::string file = "\\E" + std::to_string(k) + ".KRV\n";
            // An everyday water with a gas flow, each driver run before the save.
            script += water + "dialog 80 set 419 " + mAlk[k] +
                      "\ndialog 80 set 420 0\ndialog 80 set 460 1000\ndialog 80 set 480 5\n"
                      "dialog 80 press 1\nmenu 1030\n" +
                      (k == 0 ? "menu 1036\nmenu 1038\nmenu 228\nmenu 1250\n" : "") + "file " +
                      file + "menu 1022\nmenu 1019\nfile " + file +
                      "menu 1020\ndialog 80 read 419\ndialog 80 press 1\nmenu 1030\n";
        }
        ASSERT_EQ(Run(script + "answer no Data has been modified\n"
                               "answer no Did you wish to leave data\n"),
                  0)
            << Log();
        EXPECT_FALSE(Logged("is outside the range")) << Log();
        EXPECT_FALSE(Logged("Error encountered")) << Log();
        // The second multi-mix water was added and typed.
        EXPECT_TRUE(Logged("Last Analysis")) << Log();
        size_t restored = 0;
        for (size_t at = Log().find("FILE SUCCESSFULLY RESTORED!"); at != std::string::npos;
             at = Log().find("FILE SUCCESSFULLY RESTORED!", at + 1))
            ++restored;
        EXPECT_EQ(restored, 2u) << Log();
        const std::vector<std::string> shown = Reads(419);
        ASSERT_EQ(shown.size(), 2u) << Log();
        for (int k = 0; k < 2; ++k) {
            std::string digits;
            for (char ch : shown[k])
                if (ch != ',') digits += ch;
            const double want = std::strtod(mAlk[k].c_str(), nullptr);
            EXPECT_NEAR(std::strtod(digits.c_str(), nullptr), want, 1e-3 * std::fabs(want))
                << shown[k];
        }

        // Waters whose calculation runs past what a water's record holds: every
        // field at its top at once on each of the three forms and on two
        // multi-mix waters blended, and an everyday water
        // with 1e9 BPD of oil beside 1,000 BPD of brine and 1.5 MMCF/D of gas
        // at 2 atm. Every driver runs, each workspace is saved, and each file
        // opens again after New and its unchanged forms' OK takes it.
        // The formation water and the second multi-mix water are the surface
        // water's, copied and pasted.
        const std::string drivers = "menu 1036\nmenu 1038\nmenu 228\nmenu 1250\n";
        std::string past = "answer yes Last Analysis\n" + water + tops + "dialog 80 press 1278\n" +
                           OkAndOpen(kSource) + water + tops + OkAndOpen(kInjection) +
                           "dialog 80 press 1279\n" + OkAndOpen(kFormation);
        past += mixTops +
                "dialog 115 set 492 50\ndialog 115 press 520\ndialog 115 press 1279\n"
                "dialog 115 set 492 50\ndialog 115 press 527\nmenu 113\n" +
                drivers + "menu 1042\nfile \\TOPS.KRV\nmenu 1022\nmenu 1019\n" + water +
                "dialog 80 set 460 1000\ndialog 80 set 479 1e9\ndialog 80 set 480 1.5\n"
                "dialog 80 set 429 2\n" +
                OkAndOpen(kSource) + drivers + "file \\OIL.KRV\nmenu 1022\nmenu 1019\n";
        // Each file opens in a fresh start; then the unchanged forms' OK takes
        // what it holds.
        const std::string open =
            "file \\TOPS.KRV\nmenu 1020\nmenu 1019\nfile \\OIL.KRV\nmenu 1020\n";
        std::string okUnchanged = "file \\TOPS.KRV\nmenu 1020\n";
        for (const Form* form : {&kSource, &kInjection, &kFormation, &kMultiMix})
            okUnchanged += OkAndOpen(*form);
        okUnchanged += "answer no Data has been modified\nmenu 1019\nfile \\OIL.KRV\nmenu 1020\n" +
                       OkAndOpen(kSource);
        for (const std::string& script : {past + open, okUnchanged}) {
            Fresh();
            ASSERT_EQ(Run(script + "answer no Data has been modified\n"
                                   "answer no Did you wish to leave data\n"),
                      0)
                << Log();
            EXPECT_FALSE(Logged("Error encountered")) << Log();
            EXPECT_FALSE(Logged("is outside the range")) << Log();
            restored = 0;
            for (size_t at = Log().find("FILE SUCCESSFULLY RESTORED!"); at != std::string::npos;
                 at = Log().find("FILE SUCCESSFULLY RESTORED!", at + 1))
                ++restored;
            ASSERT_EQ(restored, 2u) << Log();
        }
    }
}
