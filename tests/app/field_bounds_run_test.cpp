// Scripted runs of the values a water can have: the conditions typed into the
// water form (partial pressures, density, residence time) held to a water's
// range in the user's units, the messages that refuse a text, an analysis
// pasted into the water form or the multi-mix input held to the same ranges,
// and the what-if pH range as the pH profile and the 3D data file show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_io.h"
#include "common/whatif_settings.h"
#include "engine/records.h"
#include "input/records.h"
#include "scenarios/multimix/multimix_records.h"
#include "scenarios/wells/well_stations.h"
#include "shell/workfile/work_file_layout.h"
#include "tests/app/program_run_fixture.h"

namespace {

namespace E = AnalysisElement;

// A water typed into the source water form: calcium, sodium, chloride and the
// alkalinity, at 77 F and 1 atm.
const char* const kTypedWater =
    "dialog 80 set 400 412\ndialog 80 set 404 10760\ndialog 80 set 414 19350\n"
    "dialog 80 set 419 140\ndialog 80 set 407 8.1\ndialog 80 set 427 77\n";

// A report date of 0, which no calendar holds: the record holds no date.
constexpr int32_t kNoDate = -1;

// An analysis another program left on the clipboard ("tkIntermediate"): 64
// values in base units (mg/L, degrees C, atm, g/mL, seconds), 64 unit codes
// (all 0: the base units), the marker, the sample header and eight
// description lines, at the start of a zero-filled block of twice its size.
// `reportDate` packed; 0 gives 15 March 2024, as the sample date.
std::vector<uint8_t> TransferRecord(const std::map<int, float>& values, int32_t reportDate = 0) {
    std::vector<uint8_t> block(2 * 1552, 0);
    std::map<int, float> slots = {{0, 7.5f},   {1, 200.0f}, {2, 1500.0f}, {7, 999.0f}, {9, 1000.0f},
                                  {15, 30.0f}, {38, 1.0f},  {40, 1.0f},   {50, 600.0f}};
    for (const auto& [slot, v] : values) slots[slot] = v;
    for (const auto& [slot, v] : slots) bytes::PutF32(block.data() + 4 * slot, v);
    bytes::PutU32(block.data() + 512, 1);
    bytes::PutI16(block.data() + 516, 12);
    const int32_t date = (2024 - 1900) * 10000 + 3 * 100 + 15;  // packed: 15 March 2024
    bytes::PutI32(block.data() + 518, reportDate == kNoDate ? 0
                                      : reportDate != 0     ? reportDate
                                                            : date);
    bytes::PutI32(block.data() + 522, date);
    bytes::PutI16(block.data() + 526, 930);
    std::snprintf(reinterpret_cast<char*>(block.data() + 528), 128, "pasted water");
    return block;
}

class FieldBoundsRun : public ProgramRunFixture {
  protected:
    // Every record and the folder itself as at a first start: no settings
    // file keeps the units of the run before.
    void FreshFolder() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Fresh();
    }
    bool Logged(const std::string& part) const { return Log().find(part) != std::string::npos; }
    // The warning box that says `text`, answered OK.
    static std::string Box(const std::string& text) {
        return "message box \"WARNING\": \"" + text + "\" -> ok";
    }
    // The first message box line of the log that holds `part`.
    std::string BoxLine(const std::string& part) const {
        for (const std::string& line : TextLines(Log()))
            if (line.rfind("message box", 0) == 0 && line.find(part) != std::string::npos)
                return line;
        return "<no box with " + part + ">";
    }
    // Types `text` into field `control` of the source water form and presses
    // OK; a form that stays open (a refused field) is cancelled afterwards.
    int TypeAndOk(int control, const std::string& text, const std::string& before = "") {
        return Run(before + kTypedWater + "dialog 80 set " + std::to_string(control) + " " + text +
                   "\ndialog 80 press 1\ndialog 80 press 2\nmenu 1030\n"
                   "answer no Data has been modified\n");
    }
    void PutRecord(const std::map<int, float>& values, int32_t reportDate = 0) {
        const std::vector<uint8_t> block = TransferRecord(values, reportDate);
        std::ofstream(folder / "record.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(block.data()),
                   static_cast<std::streamsize>(block.size()));
    }
    bool PageOpened() const { return Logged("SURFACE WATER ANALYSIS"); }
};

// The units dialog: density in lbs/gal, pCO2 and pH2S in psia, the residence
// time in days.
const char* const kOtherUnits =
    "dialog 29 scroll 428 down 1\ndialog 29 scroll 822 down 2\ndialog 29 scroll 821 down 2\n"
    "dialog 29 scroll 408 down 3\ndialog 29 press 1\nmenu 1065\n";

// Partial pressures, the density and the residence time typed beyond what a
// water can have are refused with their range in the user's units, and
// nothing is stored; the bounds themselves are taken, in either unit.
TEST_F(FieldBoundsRun, TypedConditionsKeepToAWatersRange) {
    struct Case {
        bool otherUnits;
        int control;
        const char* typed;
        const char* range;  // the range the message states, empty when taken
        // Typed beside: the top pH2S is taken of a water without alkalinity,
        // since beside 140 mg/L of bicarbonate its H2S would outweigh it.
        const char* also = "";
    };
    // 2.5 g/mL is 2.5 x 8.34 = 20.85 lbs/gal; 1000 atm is 14,700 psia in the
    // form's pressure ranges; a year is 365 days or 31,536,000 seconds.
    const Case cases[] = {
        {false, 821, "1e9", "pH2S (0 to 1,000 Atm.)"},
        {false, 821, "3e38", "pH2S (0 to 1,000 Atm.)"},
        {false, 822, "1e9", "pCO2 (0 to 1,000 Atm.)"},
        {false, 822, "-0.1", "pCO2 (0 to 1,000 Atm.)"},
        {false, 428, "1e9", "Density (0.5 to 2.5 g/mL, or 0 for the default)"},
        {false, 428, "0.3", "Density (0.5 to 2.5 g/mL, or 0 for the default)"},
        {false, 408, "1e30", "Res. time (0 to 31,536,000 seconds)"},
        {false, 408, "-1", "Res. time (0 to 31,536,000 seconds)"},
        {true, 428, "21", "Density (4.17 to 20.85 lbs/gal, or 0 for the default)"},
        {true, 822, "15000", "pCO2 (0 to 14,700 psia)"},
        {true, 821, "1e9", "pH2S (0 to 14,700 psia)"},
        {true, 408, "366", "Res. time (0 to 365 days)"},
        {false, 822, "1000", ""},
        {false, 821, "1000", "", "\ndialog 80 set 419 0"},
        {false, 428, "2.5", ""},
        {false, 408, "31536000", ""},
        {true, 428, "20.85", ""},
        {true, 822, "14700", ""},
        {true, 408, "365", ""},
    };
    for (const Case& c : cases) {
        FreshFolder();
        const std::string what = std::to_string(c.control) + " " + c.typed;
        ASSERT_EQ(TypeAndOk(c.control, std::string(c.typed) + c.also,
                            c.otherUnits ? kOtherUnits : ""),
                  0)
            << what << "\n"
            << Log();
        if (*c.range == '\0') {
            EXPECT_EQ(resultStatus.surfaceEntered, 1) << what << "\n" << Log();
            EXPECT_FALSE(Logged("is outside the range")) << what << "\n" << Log();
            continue;
        }
        EXPECT_TRUE(Logged(Box("\"" + std::string(c.typed) + "\" is outside the range of " +
                               c.range + ". Please enter a value in that range.")))
            << what << "\n"
            << Log();
        EXPECT_EQ(resultStatus.surfaceEntered, 0) << what;
        EXPECT_EQ(surfaceWater.values[E::kCalcium], 0.0f) << what;
        EXPECT_FALSE(PageOpened()) << what;
    }
}

// A change of units from the water form that would show a value past the
// range the new unit takes is refused, naming the field, and the form keeps
// the water as typed, which its OK then takes (seen failing: 578 K became
// 580.71 F and the form refused its own unedited OK; 14,700 psia became
// 1,000.29 atm).
TEST_F(FieldBoundsRun, AChangeOfUnitsPastAFieldsRangeIsRefused) {
    struct Case {
        const char* units;  // chosen first, from the main window
        int control;
        const char* typed;
        const char* change;  // the units dialog's lines the form's Change Units sends
        const char* field;
        int element;
    };
    const Case cases[] = {
        {"dialog 29 scroll 645 down 2\n", 427, "578", "dialog 29 scroll 645 up 2\n",
         "outside the range of Temperature (30 to 572", E::kTemperature},
        {"dialog 29 scroll 920 down 2\n", 429, "14700", "dialog 29 scroll 920 up 2\n",
         "outside the range of Pressure (0 to 1000", E::kPressure},
    };
    // The change refused, naming the field, and the form showing the value as
    // typed.
    const auto expectRefusedAndKept = [&](const Case& c) {
        EXPECT_TRUE(Logged(c.field)) << Log();
        EXPECT_TRUE(Logged("The units were not changed.")) << Log();
        EXPECT_FALSE(Logged("Please enter a value in that range")) << Log();
        const std::vector<std::string> shown = Reads(c.control);
        ASSERT_EQ(shown.size(), 1u) << Log();
        std::string digits;
        for (char ch : shown[0])
            if (ch != ',') digits += ch;
        EXPECT_EQ(std::strtod(digits.c_str(), nullptr), std::strtod(c.typed, nullptr)) << shown[0];
    };
    for (const Case& c : cases) {
        FreshFolder();
        const std::string control = std::to_string(c.control);
        ASSERT_EQ(Run(std::string(c.units) + "dialog 29 press 1\nmenu 1065\n" + kTypedWater +
                      "dialog 80 set " + control + " " + c.typed + "\ndialog 80 press 433\n" +
                      c.change + "dialog 29 press 1\ndialog 29 press 2\ndialog 80 read " + control +
                      "\ndialog 80 press 1\nmenu 1030\nanswer no Data has been modified\n"),
                  0)
            << c.typed << "\n"
            << Log();
        EXPECT_TRUE(Logged("leaves the form's range: ")) << Log();
        expectRefusedAndKept(c);
        EXPECT_EQ(resultStatus.surfaceEntered, 1) << Log();
        EXPECT_EQ(surfaceWater.values[c.element], std::strtof(c.typed, nullptr));
    }
    // The same of a multi-mix water, the change chosen from the main window:
    // refused, naming the water, and the multi-mix input's unchanged OK takes
    // the water as typed (with the multi-mix waters left out of the check,
    // 578 K was changed to 580.71 F, which the input's OK then refused).
    for (const Case& c : cases) {
        FreshFolder();
        const std::string control = std::to_string(c.control);
        ASSERT_EQ(
            Run(std::string(c.units) + "dialog 29 press 1\nmenu 1065\n" +
                "dialog 115 set 400 100\ndialog 115 set 404 1000\ndialog 115 set 414 1700\n"
                "dialog 115 set " +
                control + " " + c.typed +
                "\ndialog 115 set 492 100\ndialog 115 press 1\ndialog 115 next\n"
                "dialog 115 press 2\nmenu 113\n" +
                c.change + "dialog 29 press 1\ndialog 29 press 2\nmenu 1065\ndialog 115 read " +
                control +
                "\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 2\nmenu 113\n"
                "answer no Data has been modified\n"),
            0)
            << c.typed << "\n"
            << Log();
        EXPECT_TRUE(Logged("a value of the multi-mix water 1 leaves the form's range: ")) << Log();
        expectRefusedAndKept(c);
        EXPECT_EQ(multiMixState.sourceWaters[0].values[c.element], std::strtof(c.typed, nullptr));
    }
}

// The corrosion target at the top its refusal states, in mpy and in mm/yr,
// changed to the other unit: the unchanged form's OK takes it, and the file
// saved opens again (seen failing: 1e30 mm/yr became 3.937e+31 mpy, which
// the form then refused).
TEST_F(FieldBoundsRun, TheCorrosionTargetAtItsTopKeepsThroughAChangeOfUnits) {
    for (const char* unit : {"", "dialog 29 scroll 481 down 1\n"}) {
        const std::string other =
            *unit == '\0' ? "dialog 29 scroll 481 down 1\n" : "dialog 29 scroll 481 up 1\n";
        FreshFolder();
        const std::string choose =
            *unit == '\0' ? "" : std::string(unit) + "dialog 29 press 1\nmenu 1065\n";
        ASSERT_EQ(Run(choose + kTypedWater +
                      "dialog 80 set 643 1e38\ndialog 80 press 1\ndialog 80 press 2\nmenu 1030\n"
                      "answer no Did you wish to leave data\n"),
                  0)
            << Log();
        const std::string box = BoxLine("\"1e38\" is outside the range of Corrosion Target (0 to ");
        const size_t at = box.find("(0 to ");
        ASSERT_NE(at, std::string::npos) << Log();
        const std::string top = box.substr(at + 6, box.find_first_of(" )", at + 6) - at - 6);
        Fresh();
        ASSERT_EQ(Run(std::string(kTypedWater) + "dialog 80 set 643 " + top +
                      "\ndialog 80 press 1\nmenu 1030\n" + other +
                      "dialog 29 press 1\nmenu 1065\ndialog 80 read 643\ndialog 80 press 1\n"
                      "menu 1030\nfile \\C.KRV\nmenu 1022\nmenu 1019\nfile \\C.KRV\nmenu 1020\n"
                      "dialog 80 press 1\nmenu 1030\nanswer no Data has been modified\n"),
                  0)
            << top << "\n"
            << Log();
        EXPECT_FALSE(Logged("is outside the range")) << Log();
        EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
        ASSERT_EQ(Reads(643).size(), 1u) << Log();
        // 1 mpy is 0.0254 mm/yr.
        const double want =
            std::strtod(top.c_str(), nullptr) * (*unit == '\0' ? 0.0254 : 1 / 0.0254);
        EXPECT_NEAR(std::strtod(Reads(643)[0].c_str(), nullptr), want, 1e-3 * want)
            << Reads(643)[0];
    }
}

// A refusal repeats a long text only in part, so that the field and the range
// after it stay in sight (a number, a time and a date alike), and says a
// number below the least is too small.
TEST_F(FieldBoundsRun, RefusalsRepeatAShortTextAndSayTooSmall) {
    struct Case {
        int control;
        std::string typed;
        std::string message;
    };
    const std::string minusFive = "-" + std::string(9998, '0') + "5";  // 10,000 characters
    const std::string sevens(10000, '7');
    const Case cases[] = {
        {404, "-1e308",
         "\"-1e308\" typed for Sodium is too small a number. Please enter a larger "
         "value."},
        {404, "-3.5e38", "\"-3.5e38\" typed for Sodium is too small a number."},
        {404, sevens,
         "\"" + sevens.substr(0, 40) +
             "...\" typed for Sodium is too large a number. "
             "Please enter a smaller value."},
        {400, minusFive,
         "\"" + minusFive.substr(0, 40) +
             "...\" is outside the range of Calcium (0 to 1,000,000 mg/l as "
             "Ca). Please enter a value in that range."},
        {392, "9" + sevens, "\"9" + sevens.substr(0, 39) + "...\" typed for Time is not a time"},
        {391, "12-" + sevens,
         "\"12-" + sevens.substr(0, 37) + "...\" typed for Sample Date is not a date"},
        {395, sevens, "\"" + sevens.substr(0, 40) + "...\" typed for Report Date is not a date"},
    };
    for (const Case& c : cases) {
        FreshFolder();
        ASSERT_EQ(TypeAndOk(c.control, c.typed), 0) << c.message << "\n" << Log();
        const std::string box = BoxLine("typed for");
        const std::string range = BoxLine("is outside the range");
        EXPECT_TRUE(box.find(c.message) != std::string::npos ||
                    range.find(c.message) != std::string::npos)
            << c.message << "\n"
            << box << "\n"
            << range;
        EXPECT_LT(std::max(box.size(), range.size()), 300u) << c.message;
        EXPECT_EQ(resultStatus.surfaceEntered, 0) << c.message;
    }
}

// An analysis pasted into the water form is held to the ranges the form types
// with, in the receiver's units: the box names the field the value was in,
// with the value, and the form keeps what it showed, so OK stores the typed
// water. A value that is no number is refused too. The same record with sound
// values is taken.
TEST_F(FieldBoundsRun, PastedAnalysesKeepToTheFormsRanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::map<int, float> values;  // slot and value
        std::string message;          // empty: the paste is taken
        int32_t reportDate = 0;       // packed; 0 a sound one
    };
    const Case cases[] = {
        {{}, ""},
        {{{39, 1e9f}}, "\"1e+09\" is outside the range of pCO2 (0 to 1,000 Atm.)."},
        {{{27, 1e9f}}, "\"1e+09\" is outside the range of pH2S (0 to 1,000 Atm.)."},
        {{{40, 1e9f}},
         "\"1e+09\" is outside the range of Density (0.5 to 2.5 g/mL, or 0 for the default)."},
        {{{50, 1e30f}}, "\"1e+30\" is outside the range of Res. time (0 to 31,536,000 seconds)."},
        {{{50, -600.0f}}, "\"-600\" is outside the range of Res. time (0 to 31,536,000 seconds)."},
        {{{61, -3.0f}}, "\"-3\" is outside the range of Corrosion Target (0 to 1e+30 mpy)."},
        {{{7, 5e6f}}, "\"5e+06\" is outside the range of Calcium (0 to 1,000,000 mg/l as Ca)."},
        // 1,000 degrees C is 1,832 degrees F.
        {{{15, 1000.0f}},
         "\"1832\" is outside the range of Temperature (30 to 572 \xB0"
         "F)."},
        {{{7, nan}}, "The value for Calcium is not a number."},
        {{{9, inf}}, "The value for Sodium is not a number."},
        // Values the form does not show are named too.
        {{{1, nan}}, "The value for Total Alkalinity (as CaCO3) is not a number."},
        // A month 13 that the form's date field would refuse (its sample date
        // is 03-15-2024).
        {{}, "The Report Date (13-01-2026) is not a date.", (2026 - 1900) * 10000 + 13 * 100 + 1},
    };
    for (const Case& c : cases) {
        FreshFolder();
        PutRecord(c.values, c.reportDate);
        ASSERT_EQ(
            Run(std::string(kTypedWater) + "dialog 80 press 1\nmenu 1030\n"
                                           "clipboard load tkIntermediate record.bin\n"
                                           "dialog 80 press 1279\ndialog 80 press 1\nmenu 1030\n"
                                           "answer no Data has been modified\n"),
            0)
            << c.message << "\n"
            << Log();
        const float calcium = surfaceWater.values[E::kCalcium];
        if (c.message.empty()) {
            EXPECT_EQ(calcium, 999.0f) << Log();
            EXPECT_EQ(surfaceWater.sampleNumber, 12);
            EXPECT_FALSE(Logged("Analysis not pasted")) << Log();
            continue;
        }
        EXPECT_TRUE(Logged(Box(c.message + " Analysis not pasted."))) << c.message << "\n" << Log();
        EXPECT_EQ(calcium, 412.0f) << c.message;
        EXPECT_EQ(surfaceWater.sampleNumber, 0) << c.message;  // the pasted one is 12
    }
}

// A pasted report date of 0 is no date: the form shows the field empty and
// its OK takes the water (seen failing: the form showed "00-00-1900" and its
// OK refused it).
TEST_F(FieldBoundsRun, APastedReportDateOfZeroIsNone) {
    PutRecord({}, kNoDate);
    ASSERT_EQ(Run(std::string(kTypedWater) +
                  "dialog 80 press 1\nmenu 1030\nclipboard load tkIntermediate record.bin\n"
                  "dialog 80 press 1279\ndialog 80 read 395\ndialog 80 press 1\nmenu 1030\n"
                  "answer no Data has been modified\n"),
              0)
        << Log();
    EXPECT_FALSE(Logged("not a date")) << Log();
    EXPECT_FALSE(Logged("Analysis not pasted")) << Log();
    ASSERT_EQ(Reads(395).size(), 1u) << Log();
    EXPECT_EQ(Reads(395)[0], "") << Log();
    EXPECT_EQ(surfaceWater.values[E::kCalcium], 999.0f);
    EXPECT_EQ(surfaceWater.reportDate, 0);
}

// The multi-mix input pastes through the same check: a pH2S beyond the
// pressures, a negative residence time or corrosion target is refused and the
// water shown stays as typed; a sound record is taken.
TEST_F(FieldBoundsRun, MultiMixPastesKeepToTheSameRanges) {
    struct Case {
        std::map<int, float> values;
        std::string message;
    };
    const Case cases[] = {
        {{}, ""},
        {{{27, 1e9f}}, "\"1e+09\" is outside the range of pH2S (0 to 1,000 Atm.)."},
        {{{50, -600.0f}}, "\"-600\" is outside the range of Res. time (0 to 31,536,000 seconds)."},
        {{{61, -3.0f}}, "\"-3\" is outside the range of Corrosion Target (0 to 1e+30 mpy)."},
    };
    for (const Case& c : cases) {
        FreshFolder();
        PutRecord(c.values);
        ASSERT_EQ(Run("clipboard load tkIntermediate record.bin\n"
                      "dialog 115 set 400 100\ndialog 115 set 404 1000\ndialog 115 set 414 1700\n"
                      "dialog 115 press 1279\ndialog 115 set 492 100\ndialog 115 press 1\n"
                      "dialog 115 next\ndialog 115 press 2\nmenu 113\n"
                      "answer no Data has been modified\n"),
                  0)
            << c.message << "\n"
            << Log();
        const float calcium = multiMixState.sourceWaters[0].values[E::kCalcium];
        if (c.message.empty()) {
            EXPECT_EQ(calcium, 999.0f) << Log();
            EXPECT_FALSE(Logged("Analysis not pasted")) << Log();
            continue;
        }
        EXPECT_TRUE(Logged(Box(c.message + " Analysis not pasted."))) << c.message << "\n" << Log();
        EXPECT_EQ(calcium, 100.0f) << c.message;
    }
}

// A paste while another program holds the clipboard says so in the box's
// text, and the form keeps its water.
TEST_F(FieldBoundsRun, APasteFromAHeldClipboardSaysWhyInItsText) {
    ASSERT_EQ(Run(std::string(kTypedWater) +
                  "clipboard hold\ndialog 80 press 1279\ndialog 80 press 1\nmenu 1030\n"
                  "clipboard release\nanswer no Data has been modified\n"),
              0)
        << Log();
    EXPECT_TRUE(Logged("\": \"Error opening clipboard. Analysis not posted.\" -> ok")) << Log();
    EXPECT_EQ(surfaceWater.values[E::kCalcium], 412.0f);
}

// The numbers of a line after its label.
std::vector<double> Numbers(const std::string& line, size_t from) {
    std::vector<double> numbers;
    const char* at = line.c_str() + std::min(from, line.size());
    char* end = nullptr;
    for (double v = std::strtod(at, &end); end != at; v = std::strtod(at, &end)) {
        numbers.push_back(v);
        at = end;
        if (*at == ',') ++at;
    }
    return numbers;
}

// The what-if pH range: a low or high pH of 0 (or an empty field) is refused,
// as is a high below the low; No keeps the range held before, Yes lets the
// user correct the field. The pH profile's columns and the 3D data file's
// rows are the range's seven points, never the water's own pH.
TEST_F(FieldBoundsRun, WhatIfPhRangeIsAboveZeroAndInOrder) {
    const std::string water = std::string(kTypedWater) + "dialog 80 press 1\nmenu 1030\n";
    const std::string outside = "Low pH must be in the range of 0.01 to 14.";
    const std::string highOutside = "High pH must be in the range of 0.01 to 14.";
    const std::string reversed = "The High pH is below the Low pH";
    struct Case {
        std::string steps;  // the pH fields typed, OK pressed, the questions answered
        std::string question;
        double low, high;  // the range the profiles then use
    };
    // The settings of a fresh folder hold 5.6 to 8.0.
    const Case cases[] = {
        {"dialog 84 set 533 0\ndialog 84 set 530 9\ndialog 84 press 1\nanswer no " + outside + "\n",
         outside, 5.6, 9.0},
        {"dialog 84 set 533 8\ndialog 84 set 530 6\ndialog 84 press 1\nanswer no " + reversed +
             "\n",
         reversed, 5.6, 8.0},
        {"dialog 84 set 530 \ndialog 84 press 1\nanswer no " + highOutside + "\n", highOutside, 5.6,
         8.0},
        {"dialog 84 set 533 0\ndialog 84 set 530 9\ndialog 84 press 1\nanswer yes " + outside +
             "\ndialog 84 set 533 6.5\ndialog 84 press 1\n",
         outside, 6.5, 9.0},
    };
    for (const Case& c : cases) {
        FreshFolder();
        ASSERT_EQ(Run(water + "dialog 84 set 535 77\n" + c.steps +
                      "menu 1041\nmenu 1038\ntext DisplaypHWater phw.txt\n"
                      "dialog 25 press 2505\ndialog 25 select 2501 Calcite\ndialog 25 press 2503\n"
                      "dialog 25 press 1\nmenu 1064\nmenu 1040\nfile \\G.DAT\n"
                      "menu 996 wcGraphWindow\nanswer no Data has been modified\n"),
                  0)
            << c.steps << "\n"
            << Log();
        EXPECT_TRUE(Logged(c.question)) << c.steps << "\n" << Log();
        // Seven points, the last the high: low + k (high - low) / 6.
        std::vector<double> points;
        for (int k = 0; k < 7; ++k) points.push_back(c.low + k * (c.high - c.low) / 6.0);

        std::vector<double> columns;
        for (const std::string& line : TextLines(Read("phw.txt")))
            if (line.rfind("  CATIONS", 0) == 0) columns = Numbers(line, 9);
        ASSERT_EQ(columns.size(), 7u) << c.steps << "\n" << Read("phw.txt");
        for (int k = 0; k < 7; ++k) EXPECT_NEAR(columns[k], points[k], 0.006) << c.steps << k;

        // The data file: three title lines, the temperatures, then a row per
        // pH in the axis's own order, from the lowest, its pH first.
        const std::vector<std::string> rows = TextLines(Read("G.DAT"));
        ASSERT_EQ(rows.size(), 11u) << c.steps << "\n" << Read("G.DAT");
        for (int k = 0; k < 7; ++k) {
            const std::vector<double> row = Numbers(rows[4 + k], 0);
            ASSERT_EQ(row.size(), 8u) << rows[4 + k];
            EXPECT_NEAR(row[0], points[k], 1e-5) << c.steps << rows[4 + k];
        }
    }
}

// The Change Range dialogs of the 3D pH-temperature graph and of the 2D pH
// graph hold the same what-if pH: a low of 0 is refused there too (No keeps
// 5.6), and the 3D data file's rows stay the range's points.
TEST_F(FieldBoundsRun, ChangeRangeKeepsTheWhatIfPhAboveZero) {
    const std::string refusal = "Low pH must be in the range of 0.01 to 14.";
    ASSERT_EQ(Run(std::string(kTypedWater) +
                  "dialog 80 press 1\nmenu 1030\ndialog 84 set 535 77\ndialog 84 press 1\n"
                  "menu 1041\ndialog 25 press 2505\ndialog 25 select 2501 Calcite\n"
                  "dialog 25 press 2503\ndialog 25 press 1\nmenu 1064\nmenu 1040\n"
                  "dialog 191 set 363 0\ndialog 191 press 1\nanswer no " +
                  refusal +
                  "\nmenu 999 wcGraphWindow\nfile \\G.DAT\nmenu 996 wcGraphWindow\n"
                  "menu 1028 wcGraphWindow\nmenu 1039\n"
                  "dialog 198 set 363 0\ndialog 198 press 1\nanswer no " +
                  refusal + "\nmenu 999 wc2DGraphWindow\nanswer no Data has been modified\n"),
              0)
        << Log();
    const std::string log = Log();
    const size_t first = log.find(refusal);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(refusal, first + 1), std::string::npos) << log;
    EXPECT_EQ(whatIfSettings.phLow, 5.6f);
    const std::vector<std::string> rows = TextLines(Read("G.DAT"));
    ASSERT_EQ(rows.size(), 11u) << Read("G.DAT");
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(Numbers(rows[4 + k], 0)[0], 5.6 + k * (8.0 - 5.6) / 6.0, 1e-5) << rows[4 + k];
}

// The mixing grid's pH rows are pHs the blend is brought to: a low or a high
// of 0 is refused by the mixing zone dialog and by the Change Range of the
// grid's graph (No keeps the range held before), so no row labelled 0 holds
// the blend at its own pH.
TEST_F(FieldBoundsRun, MixingGridPhRangeIsAboveZero) {
    struct Case {
        const char* zone;   // the mixing zone's low and high pH typed
        const char* range;  // Change Range's
        const char* refusal;
    };
    const Case cases[] = {
        {"dialog 88 set 578 0\ndialog 88 set 579 9\n", "dialog 193 set 363 0\n",
         "Low pH must be in the range of 0.01 to 14."},
        {"dialog 88 set 578 7\ndialog 88 set 579 0\n", "dialog 193 set 364 0\n",
         "High pH must be in the range of 0.01 to 14."},
    };
    for (const Case& c : cases) {
        FreshFolder();
        const std::string refusal = c.refusal;
        ASSERT_EQ(Run(std::string(kTypedWater) + "dialog 80 press 1\nmenu 1031\n" + kTypedWater +
                      "dialog 80 set 404 30000\ndialog 80 set 414 53000\ndialog 80 press 1\n"
                      "menu 1032\n" +
                      c.zone + "dialog 88 press 1\nanswer no " + refusal +
                      "\nmenu 1047\nmenu 1044\nfile \\M1.DAT\nmenu 996 wcGraphWindow\n" + c.range +
                      "dialog 193 press 1\nanswer no " + refusal +
                      "\nmenu 999 wcGraphWindow\nfile \\M2.DAT\nmenu 996 wcGraphWindow\n"
                      "answer no Data has been modified\n"),
                  0)
            << c.refusal << "\n"
            << Log();
        const std::string log = Log();
        const size_t first = log.find(refusal);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_NE(log.find(refusal, first + 1), std::string::npos) << log;
        // The range held before the refusals, from a fresh folder's settings.
        const double low = graphRangeSettings.gridPhLow;
        const double high = graphRangeSettings.gridPhHigh;
        EXPECT_GT(low, 0.0);
        EXPECT_GT(high, low);
        for (const char* file : {"M1.DAT", "M2.DAT"}) {
            const std::vector<std::string> rows = TextLines(Read(file));
            ASSERT_EQ(rows.size(), 12u) << file << "\n" << Read(file);
            for (int k = 0; k < 7; ++k) {
                const std::vector<double> row = Numbers(rows[5 + k], 0);
                ASSERT_EQ(row.size(), 8u) << rows[5 + k];
                EXPECT_NEAR(row[0], low + k * (high - low) / 6.0, 1e-5) << file << rows[5 + k];
            }
        }
    }
}

// The what-if settings (the well's among them) and the mixing zone's as typed,
// each with the number the program then holds.
struct TypedSetting {
    int dialog;
    int control;
    const char* typed;
    float (*held)();
};
// clang-format off
const TypedSetting kTypedSettings[] = {
    {84, 534, "64", [] { return whatIfSettings.temperatureLow; }},
    {84, 532, "186", [] { return whatIfSettings.temperatureHigh; }},
    {84, 535, "150", [] { return whatIfSettings.temperatureEval; }},
    {84, 536, "1.5", [] { return whatIfSettings.pressureLow; }},
    {84, 537, "900", [] { return whatIfSettings.pressureHigh; }},
    {84, 538, "2", [] { return whatIfSettings.pressureEval; }},
    {84, 540, "0.01", [] { return whatIfSettings.pco2Low; }},
    {84, 541, "0.9", [] { return whatIfSettings.pco2High; }},
    {84, 539, "0.01", [] { return whatIfSettings.pco2Eval; }},
    {84, 4310, "250", [] { return wellLogSpecs.value[0]; }},
    {84, 4315, "120", [] { return wellLogSpecs.value[1]; }},
    {84, 4320, "89.9996", [] { return wellLogSpecs.value[2]; }},
    {84, 4325, "100", [] { return wellLogSpecs.value[3]; }},
    {84, 4330, "40", [] { return wellLogSpecs.value[4]; }},
    {84, 4335, "1.5", [] { return wellLogSpecs.value[5]; }},
    {88, 575, "66", [] { return graphRangeSettings.gridTemperatureLow; }},
    {88, 576, "184", [] { return graphRangeSettings.gridTemperatureHigh; }},
    {88, 585, "1.5", [] { return graphRangeSettings.gridPressureLow; }},
    {88, 586, "900", [] { return graphRangeSettings.gridPressureHigh; }},
    {88, 580, "0.01", [] { return graphRangeSettings.gridPco2Low; }},
    {88, 581, "0.9", [] { return graphRangeSettings.gridPco2High; }},
};
// clang-format on

// The settings typed into the what-if and mixing zone dialogs, then each unit
// item changed to each of its units from the main window, OK pressed on each
// unchanged dialog, and the change undone: every setting holds the very number
// typed, the acid and alkali and the mixing step are those of a fresh
// workspace, and an OK on each unchanged dialog again changes nothing (seen
// failing: the OK read back the six figures shown, 64 F came back 64.0004 from
// K; it set the acid and alkali to none and rewrote the step 16.6666660).
TEST_F(FieldBoundsRun, AnUnchangedOkChangesNoSetting) {
    struct Change {
        int scroll;
        int by;
    };
    const Change changes[] = {{645, 1}, {645, 2}, {920, 1}, {920, 2}, {920, 3},
                              {822, 1}, {822, 2}, {822, 3}, {822, 4}, {822, 5}};
    for (const Change& c : changes) {
        const std::string what = std::to_string(c.scroll) + " down " + std::to_string(c.by);
        FreshFolder();
        std::string typed[2], read[2];
        for (const TypedSetting& t : kTypedSettings) {
            const int d = t.dialog == 84 ? 0 : 1;
            typed[d] += "dialog " + std::to_string(t.dialog) + " set " + std::to_string(t.control) +
                        " " + t.typed + "\n";
            read[d] +=
                "dialog " + std::to_string(t.dialog) + " read " + std::to_string(t.control) + "\n";
        }
        const std::string unchangedOks =
            "dialog 84 press 1\nmenu 1041\ndialog 88 press 1\nmenu 1047\n";
        // A fresh workspace's pH control and mixing step, before anything is typed.
        ASSERT_EQ(Run("dialog 84 press 2\nmenu 1041\nanswer no Data has been modified\n"), 0)
            << Log();
        const PhControlSettings control = phControlSettings;
        const float step = mixingZoneSettings.mixStepPercent;
        FreshFolder();
        ASSERT_EQ(
            Run(typed[0] + "dialog 84 press 1\nmenu 1041\n" + typed[1] +
                "dialog 88 press 1\nmenu 1047\n" + unchangedOks + "dialog 29 scroll " +
                std::to_string(c.scroll) + " down " + std::to_string(c.by) +
                "\ndialog 29 press 1\nmenu 1065\n" + unchangedOks + "dialog 29 scroll " +
                std::to_string(c.scroll) + " up " + std::to_string(c.by) +
                "\ndialog 29 press 1\nmenu 1065\n" + read[0] + "dialog 84 press 1\nmenu 1041\n" +
                read[1] + "dialog 88 press 1\nmenu 1047\nanswer no Data has been modified\n"),
            0)
            << what << "\n"
            << Log();
        EXPECT_FALSE(Logged("Please re-enter")) << what << "\n" << Log();
        EXPECT_FALSE(Logged("The units were not changed")) << what << "\n" << Log();
        std::map<int, size_t> seen;
        for (const TypedSetting& t : kTypedSettings) {
            const std::string at = what + ", " + std::to_string(t.control);
            EXPECT_EQ(t.held(), std::strtof(t.typed, nullptr)) << at;
            const std::vector<std::string> shown = Reads(t.control);
            const size_t k = seen[t.control]++;
            ASSERT_GT(shown.size(), k) << at << "\n" << Log();
            EXPECT_EQ(std::strtod(shown[k].c_str(), nullptr), std::strtod(t.typed, nullptr))
                << at << " read \"" << shown[k] << "\"";
        }
        EXPECT_EQ(phControlSettings.acidChemical, control.acidChemical) << what;
        EXPECT_EQ(phControlSettings.alkaliChemical, control.alkaliChemical) << what;
        EXPECT_EQ(phControlSettings.phControlMethod, control.phControlMethod) << what;
        EXPECT_EQ(mixingZoneSettings.mixStepPercent, step) << what;
    }
}

// The workspace saved, OK pressed on an unchanged dialog that holds no water
// (or nothing done), the workspace saved again: the two files are the same
// bytes, for each such dialog over a typed water, a two-water multi-mix and a
// pH curve, with the source water an everyday one or one the program cannot
// calculate (seen failing: Choose Graphs wrote its unused slots -1 for 0, No
// Product recalculated the multi-mix blend, the pH curve filled its predicted
// column, Output Size changed the working water and a residence time; the
// second save wrote 0 for the first's calculated bicarbonate of 5e-32).
TEST_F(FieldBoundsRun, AnUnchangedOkOfEachDialogWritesTheSameFile) {
    std::string curve = "answer no A USER DEFINED\n";
    for (int k = 0; k < 4; ++k)
        curve += "dialog 34 set " + std::to_string(670 + 3 * k) + " " +
                 std::to_string(80 + 120 * k) + "\ndialog 34 set " + std::to_string(671 + 3 * k) +
                 " " + std::to_string(6 + 0.5 * k) + "\n";
    curve += "dialog 34 press 1\nmenu 1033\n";
    // The water on the three forms, the formation water calculated last.
    std::string waters;
    for (const char* form : {"1030", "1031", "1032"})
        waters += std::string(kTypedWater) + "dialog 80 press 1\nmenu " + form + "\n";
    // The source water typed again past what any water holds: calculated, its
    // pages show N/A.
    // A sea water, then its lithium, pH and alkalinity past any water's.
    std::string beyond;
    for (const char* field :
         {"400 400", "401 1290", "402 0.2", "403 8", "404 10760", "405 390", "408 300", "410 0.05",
          "411 0.3", "412 0.01", "413 4.5", "414 19400", "415 2710", "422 6", "423 0.06",
          "424 0.4", "425 1.3", "426 0.7", "427 77", "428 1.025", "429 2", "460 1000", "466 10",
          "467 2", "468 1", "469 1", "470 0.05", "471 0.02", "472 65", "473 0.01", "479 10",
          "480 5", "497 0.2", "643 5", "822 0.0005", "406 1000000", "407 14", "419 -1000000"})
        beyond += std::string("dialog 80 set ") + field + "\n";
    beyond += "dialog 80 press 1\nmenu 1030\n";
    const std::pair<const char*, const char*> dialogs[] = {
        {"nothing", ""},
        {"Choose Graphs", "dialog 25 press 1\nmenu 1064\n"},
        {"No Product", "dialog 26 press 2603\nmenu 1056\n"},
        {"the pH curve", "answer no A USER DEFINED\ndialog 34 press 1\nmenu 1033\n"},
        {"Output Size", "dialog 79 press 1\nmenu 1008\n"},
    };
    for (const bool calculable : {true, false}) {
        for (const auto& [dialog, lines] : dialogs) {
            SCOPED_TRACE(std::string(dialog) + (calculable ? "" : ", a water not calculated"));
            const std::string workspace =
                std::string(kTwoWaterMultiMix) + waters + curve + (calculable ? "" : beyond);
            Fresh();
            for (const char* name : {"A.KRV", "B.KRV"}) std::filesystem::remove(folder / name);
            // The pages of the water are open, as a user leaves them.
            ASSERT_EQ(Run(workspace + "file \\A.KRV\nmenu 1022\n" + lines +
                          "file \\B.KRV\nmenu 1022\nanswer no Data has been modified\n"),
                      0)
                << Log();
            const std::vector<uint8_t> before = Bytes("A.KRV"), after = Bytes("B.KRV");
            ASSERT_EQ(before.size(), workfile::kFileBytes) << Log();
            ASSERT_EQ(after.size(), workfile::kFileBytes) << Log();
            std::string differing;
            for (const workfile::RecordRow& r : workfile::kRecordTable)
                if (!std::equal(before.begin() + r.offset, before.begin() + r.offset + r.size,
                                after.begin() + r.offset))
                    differing += std::to_string(r.number) + " (" + r.heldBy + ") ";
            EXPECT_EQ(differing, "");
            // The water not calculated was told as such, so that its case is run.
            EXPECT_EQ(Log().find("could not be calculated") == std::string::npos, calculable);
        }
    }
}

// The ends of the temperature and pressure settings in each unit, as the
// what-if dialog's questions state them.
const char* const kTemperatureEnds[3][2] = {{"30", "572"}, {"-2", "300"}, {"270", "578"}};
const char* const kPressureEnds[4][2] = {
    {"1", "1000"}, {"1", "1000"}, {"14.7", "14700"}, {"100", "100000"}};
const char* const kWellPressureTops[4] = {"1361", "1379", "20000", "137896"};

// The units dialog's lines from a temperature and pressure unit to others.
std::string UnitSteps(int tFrom, int tTo, int pFrom, int pTo) {
    std::string steps;
    if (tTo != tFrom)
        steps += "dialog 29 scroll 645 " + std::string(tTo > tFrom ? "down " : "up ") +
                 std::to_string(std::abs(tTo - tFrom)) + "\n";
    if (pTo != pFrom)
        steps += "dialog 29 scroll 920 " + std::string(pTo > pFrom ? "down " : "up ") +
                 std::to_string(std::abs(pTo - pFrom)) + "\n";
    return steps + "dialog 29 press 1\nmenu 1065\n";
}

// Settings typed at the ends each unit states are converted exactly by a
// change to every other unit: the dialogs show them, an OK on each unchanged
// dialog takes them, the file saved opens again after New, and the change
// undone gives back the very numbers typed (seen failing: 300 / 578 / 578 K
// read 80.31 / 572 / 572 F, cut to the range of degrees F without a word).
TEST_F(FieldBoundsRun, SettingsAtTheirEndsAreConvertedExactly) {
    const std::string oks = "dialog 84 press 1\nmenu 1041\ndialog 88 press 1\nmenu 1047\n";
    for (int t = 0; t < 3; ++t)
        for (int p = 0; p < 4; ++p) {
            // Every other temperature unit and every other pressure unit, in turn.
            const int tTo = (t + 1 + p % 2) % 3;
            const int pTo = (p + 1 + t) % 4;
            const std::string what = "from " + std::to_string(t) + std::to_string(p) + " to " +
                                     std::to_string(tTo) + std::to_string(pTo);
            const char* const* te = kTemperatureEnds[t];
            const char* const* pe = kPressureEnds[p];
            struct Typed {
                int dialog;
                int control;
                const char* text;
            };
            const Typed typed[] = {
                {84, 534, te[0]},  {84, 532, te[1]},  {84, 535, te[1]},
                {84, 536, pe[0]},  {84, 537, pe[1]},  {84, 538, pe[1]},
                {84, 4310, te[1]}, {84, 4315, te[1]}, {84, 4325, kWellPressureTops[p]},
                {88, 575, te[0]},  {88, 576, te[1]},  {88, 585, pe[0]},
                {88, 586, pe[1]},
            };
            std::string type[2], read[2];
            for (const Typed& f : typed) {
                const int d = f.dialog == 84 ? 0 : 1;
                type[d] += "dialog " + std::to_string(f.dialog) + " set " +
                           std::to_string(f.control) + " " + f.text + "\n";
                read[d] += "dialog " + std::to_string(f.dialog) + " read " +
                           std::to_string(f.control) + "\n";
            }
            FreshFolder();
            ASSERT_EQ(
                Run(std::string(kTypedWater) + "dialog 80 press 1\nmenu 1030\n" +
                    UnitSteps(0, t, 0, p) + type[0] + "dialog 84 press 1\nmenu 1041\n" + type[1] +
                    "dialog 88 press 1\nmenu 1047\n" + UnitSteps(t, tTo, p, pTo) + oks +
                    "file \\S.KRV\nmenu 1022\nmenu 1019\nfile \\S.KRV\nmenu 1020\n" + oks +
                    UnitSteps(tTo, t, pTo, p) + read[0] + "dialog 84 press 1\nmenu 1041\n" +
                    read[1] + "dialog 88 press 1\nmenu 1047\nanswer no Data has been modified\n"),
                0)
                << what << "\n"
                << Log();
            EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << what << "\n" << Log();
            EXPECT_FALSE(Logged("Please re-enter")) << what << "\n" << Log();
            EXPECT_FALSE(Logged("The units were not changed")) << what << "\n" << Log();
            std::map<int, size_t> seen;
            for (const Typed& f : typed) {
                const int control = f.control;
                const std::string text = f.text;
                const std::vector<std::string> shown = Reads(control);
                const size_t k = seen[control]++;
                ASSERT_GT(shown.size(), k) << what << " " << control << "\n" << Log();
                std::string digits;
                for (char ch : shown[k])
                    if (ch != ',') digits += ch;
                EXPECT_EQ(std::strtod(digits.c_str(), nullptr), std::strtod(text.c_str(), nullptr))
                    << what << " " << control << " read \"" << shown[k] << "\"";
            }
        }
}

// The well's bottom-hole temperature at the top of kelvin, made the default
// and changed to degrees F, is kept by the display configuration file: a fresh
// start shows it (seen failing: the start-up loader put the default 280 F in
// its place).
TEST_F(FieldBoundsRun, AConvertedWellSettingSurvivesAFreshStart) {
    ASSERT_EQ(Run("dialog 29 scroll 645 down 2\ndialog 29 press 1\nmenu 1065\n"
                  "dialog 84 set 4310 578\ndialog 84 click 1277\ndialog 84 press 1\nmenu 1041\n"
                  "dialog 29 scroll 645 up 2\ndialog 29 press 1\nmenu 1065\n"
                  "answer no Data has been modified\n"),
              0)
        << Log();
    Fresh();
    ASSERT_EQ(Run("dialog 84 read 4310\ndialog 84 press 1\nmenu 1041\n"
                  "answer no Data has been modified\n"),
              0)
        << Log();
    ASSERT_EQ(Reads(4310).size(), 1u) << Log();
    EXPECT_NEAR(std::strtod(Reads(4310)[0].c_str(), nullptr), 580.712, 0.001) << Reads(4310)[0];
    EXPECT_FALSE(Logged("Please re-enter")) << Log();
}

// A pCO2 setting that a change to a share of the gas would carry past all of
// the gas is refused, naming it, and nothing is converted.
TEST_F(FieldBoundsRun, APco2SettingPastAllTheGasRefusesTheChange) {
    ASSERT_EQ(Run("dialog 84 set 541 1000\ndialog 84 set 538 2\ndialog 84 press 1\nmenu 1041\n"
                  "dialog 29 scroll 822 down 5\ndialog 29 press 1\ndialog 29 press 2\nmenu 1065\n"
                  "dialog 84 read 541\ndialog 84 press 1\nmenu 1041\n"
                  "answer no Data has been modified\n"),
              0)
        << Log();
    const std::string box = BoxLine("In the units chosen, the High pCO2 of the what-if settings (");
    EXPECT_NE(box.find(" mole %) leaves the range the settings take (0 to 100 mole %). The units "
                       "were not changed."),
              std::string::npos)
        << Log();
    // 1,000 atm of the 2 atm the evaluation pressure holds.
    EXPECT_NEAR(std::strtod(box.c_str() + box.find("settings (") + 10, nullptr), 50000.0, 1.0)
        << box;
    EXPECT_EQ(whatIfSettings.pco2High, 1000.0f);
    EXPECT_EQ(unitCodes.code[UnitItem::kGasCo2], 0);
}

// Degrees C, from a fresh folder's units.
const char* const kCelsius = "dialog 29 scroll 645 down 1\ndialog 29 press 1\nmenu 1065\n";
const char* const kQuit = "answer no Data has been modified\nanswer no Did you wish to leave data\n";

// A water typed at a temperature the form states it takes, down to -2 C,
// saved, opened, OK'd unchanged on its form, saved and opened again: the
// form reads the temperature typed and each file opens (seen failing: -2,
// -1 and -0.5 C read 0 after the first Open, and the second file was refused,
// "Temperature as entered (-2) disagrees with the stored water's (0)").
TEST_F(FieldBoundsRun, ATemperatureWithinTheFormsRangeGoesRound) {
    for (const char* typed : {"-2", "-1", "-0.5", "0", "300"}) {
        SCOPED_TRACE(typed);
        FreshFolder();
        ASSERT_EQ(Run(std::string(kCelsius) + kTypedWater + "dialog 80 set 427 " + typed +
                      "\ndialog 80 press 1\nmenu 1030\nfile \\A.KRV\nmenu 1022\n" + kQuit),
                  0)
            << Log();
        Fresh();
        ASSERT_EQ(Run("file \\A.KRV\nmenu 1020\ndialog 80 press 1\nmenu 1030\n"
                      "file \\B.KRV\nmenu 1022\n" + std::string(kQuit)),
                  0)
            << Log();
        EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
        Fresh();
        ASSERT_EQ(Run("file \\B.KRV\nmenu 1020\ndialog 80 read 427\ndialog 80 press 2\n"
                      "menu 1030\n" + std::string(kQuit)),
                  0)
            << Log();
        EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
        const std::vector<std::string> shown = Reads(427);
        ASSERT_EQ(shown.size(), 1u) << Log();
        EXPECT_EQ(std::strtod(shown[0].c_str(), nullptr), std::strtod(typed, nullptr)) << shown[0];
        EXPECT_EQ(surfaceWater.values[E::kTemperature], std::strtof(typed, nullptr));
    }
}

// The well's temperatures typed at or below 0 C, inside the range the
// dialog states (-2 to 300 C), are the temperatures typed: stored, shown
// again, kept by an unchanged OK (seen failing: -1 C after flashing became
// 27 C, "is 0 or less").
TEST_F(FieldBoundsRun, AWellTemperatureAtOrBelowZeroCelsiusIsKept) {
    for (const char* typed : {"-1", "0", "-2"}) {
        SCOPED_TRACE(typed);
        FreshFolder();
        ASSERT_EQ(Run(std::string(kCelsius) + "dialog 84 set 4320 " + typed +
                      "\ndialog 84 set 4310 " + typed +
                      "\ndialog 84 press 1\nmenu 1041\n"
                      "dialog 84 read 4320\ndialog 84 press 1\nmenu 1041\n" + kQuit),
                  0)
            << Log();
        EXPECT_FALSE(Logged("0 or less")) << Log();
        const std::vector<std::string> shown = Reads(4320);
        ASSERT_EQ(shown.size(), 1u) << Log();
        EXPECT_EQ(std::strtod(shown[0].c_str(), nullptr), std::strtod(typed, nullptr)) << shown[0];
        for (int field : {WellLogField::kFlashedTemperature, WellLogField::kBottomHoleTemperature})
            EXPECT_EQ(wellLogSpecs.value[field], std::strtof(typed, nullptr)) << field;
    }
}

// The bundled waterflood in the layout of version 556 with its formation
// water at a temperature past the form's 30 to 572 F: the file is refused on
// opening, naming the temperature, and stays as it was; at the ends the form
// states it opens, its unchanged form's OK takes it, and the file saved opens
// (seen failing: 572.572 and 29.9 F opened "FILE SUCCESSFULLY RESTORED!" and
// Save wrote a file the program refused).
TEST_F(FieldBoundsRun, AnOlderLayoutWaterPastTheFormsRangeIsRefusedOnOpening) {
    std::ifstream in(std::filesystem::path(TARVEX_SOURCE_DIR) / "data/samples/waterflood.krv",
                     std::ios::binary);
    std::vector<uint8_t> sample((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
    ASSERT_EQ(sample.size(), workfile::kFileBytes);
    sample.resize(workfile::kVersion556Bytes);
    bytes::PutI16(sample.data(), 556);
    constexpr uint32_t kHead = 12;  // the analysis values follow a 12-byte head
    for (const float t : {572.572f, 29.9f, 572.0f, 30.0f}) {
        SCOPED_TRACE(t);
        std::vector<uint8_t> file = sample;
        bytes::PutF32(file.data() + workfile::kRecordTable[20].offset + kHead +
                          4 * E::kTemperature,
                      t);
        bytes::PutF32(file.data() + workfile::kRecordTable[276].offset + 4 * E::kTemperature, t);
        FreshFolder();
        std::ofstream(folder / "W.KRV", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
        const bool taken = t == 572.0f || t == 30.0f;
        ASSERT_EQ(Run("file \\W.KRV\nmenu 1020\n" +
                      std::string(taken ? "dialog 80 press 1\nmenu 1032\nfile \\S.KRV\n"
                                          "menu 1022\nmenu 1019\nfile \\S.KRV\nmenu 1020\n"
                                        : "") +
                      kQuit),
                  0)
            << Log();
        if (taken) {
            EXPECT_EQ(LinesAfter(Log(), "message box \"\\S.KRV\": \"FILE SUCCESSFULLY").size(), 1u)
                << Log();
            EXPECT_FALSE(Logged("outside the range")) << Log();
            EXPECT_EQ(formationWater.values[E::kTemperature], t);
            continue;
        }
        EXPECT_FALSE(Logged("FILE SUCCESSFULLY RESTORED!")) << Log();
        EXPECT_TRUE(Logged("formation water analysis): Temperature (")) << Log();
        EXPECT_EQ(Bytes("W.KRV"), file);
    }
}

}  // namespace
