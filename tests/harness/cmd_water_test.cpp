// The harness's water command: the full calculation of each bundled sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "engine/pipeline/calc_water_analysis.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/records.h"
#include "engine/saturation/water_results_records.h"
#include "shell/records.h"
#include "tests/harness/command_runner.h"
#include "treatment/records.h"

namespace {

// Joins the TARVEX_SOURCE_DIR macro with data/samples/ and the file name, so the samples are found
// from the source tree wherever the test runs.
std::string Sample(const char* name) {
    return std::string(TARVEX_SOURCE_DIR) + "/data/samples/" + name;
}

// Counts the value lines of each tag and whether every value is finite.
struct Printed {
    // One count per value tag. The first test expects 64 SW, 64 SR, 38 ME, 64 AN and 4 CR lines.
    int sw = 0, sr = 0, me = 0, an = 0, cr = 0;
    bool finite = true;
    // Stays -1 unless a dose_done line is read, so an output without one fails the check for 1.
    int doseDone = -1;
    double dose = 0.0;
};

// Reads whitespace-separated tokens. "water" skips its one following word, and dose_done, dose and
// dose_status each take one number. Any other tag is read as an index and then a value. std::stod
// throws on a value that is not a number, which fails the test. A tag outside the five still
// counts toward finite but toward no count.
Printed Parse(const std::string& out) {
    Printed p;
    std::istringstream lines(out);
    std::string tag;
    while (lines >> tag) {
        if (tag == "water") {
            lines >> tag;
            continue;
        }
        if (tag == "dose_done") {
            lines >> p.doseDone;
            continue;
        }
        if (tag == "dose") {
            lines >> p.dose;
            continue;
        }
        if (tag == "dose_status") {
            int status;
            lines >> status;
            continue;
        }
        int index;
        std::string value;
        lines >> index >> value;
        // One infinite or NaN value anywhere makes finite false for the whole output.
        p.finite = p.finite && std::isfinite(std::stod(value));
        if (tag == "SW") ++p.sw;
        if (tag == "SR") ++p.sr;
        if (tag == "ME") ++p.me;
        if (tag == "AN") ++p.an;
        if (tag == "CR") ++p.cr;
    }
    return p;
}

// Clears the engine, pipeline, water-results, treatment and shell records, so the next run starts
// from reset state.
void ResetRecords() {
    ResetEngineRecords();
    ResetPipelineRecords();
    ResetWaterResultsRecords();
    ResetTreatmentRecords();
    ResetShellRecords();
}

TEST(WaterCommand, EverySampleGivesCompleteFiniteResultsAndASecondRunChangesNothing) {
    // Four samples times two waters gives eight runs, each reset at its end.
    for (const char* name : {"seawater.wat", "formation.wat", "fresh.wat", "sour_production.wat"}) {
        for (const char* which : {"surface", "injection"}) {
            std::string out, err;
            ASSERT_EQ(RunCommand(CmdWater, {Sample(name), "--which", which}, out, err), kExitOk)
                << err;
            const Printed p = Parse(out);
            EXPECT_TRUE(p.finite) << name;
            EXPECT_EQ(p.sw, 64);
            EXPECT_EQ(p.sr, 64);
            EXPECT_EQ(p.me, 38);
            EXPECT_EQ(p.an, 64);
            EXPECT_EQ(p.cr, 4);

            // The stored result computed again: balancing happened once. A
            // figure the calculation solves for (the carbonate of a water held
            // to its typed alkalinity) may land a float's last place away when
            // it starts from what it wrote back; balancing twice moves the ions
            // by far more.
            const WaterAnalysis& stored =
                std::strcmp(which, "surface") == 0 ? surfaceWater : injectionWater;
            // Copies taken before the second calculation, to compare with what it leaves.
            const WaterAnalysis first = stored;
            const WaterResultsRecord results = WaterResults;
            CalcWaterAnalysis(0, nullptr);
            EXPECT_EQ(first.reportDate, stored.reportDate) << name << " " << which;
            EXPECT_EQ(first.sampleDate, stored.sampleDate) << name << " " << which;
            EXPECT_EQ(first.sampleNumber, stored.sampleNumber) << name << " " << which;
            EXPECT_EQ(first.sampleTime, stored.sampleTime) << name << " " << which;
            // The tolerance is relative, 2e-7 of each value, so a value of zero must come back
            // exactly zero.
            for (size_t e = 0; e < std::size(first.values); ++e)
                EXPECT_NEAR(stored.values[e], first.values[e], 2e-7 * std::fabs(first.values[e]))
                    << name << " " << which << ", element " << e;
            // The results record must match byte for byte, padding included.
            EXPECT_EQ(std::memcmp(&results, &WaterResults, sizeof results), 0) << name;
            ResetRecords();
        }
    }
}

TEST(WaterCommand, DosesTheGivenProduct) {
    std::string out, err;
    const std::string product =
        std::string(TARVEX_SOURCE_DIR) + "/data/products/barite_inhibitor.prd.txt";
    ASSERT_EQ(RunCommand(CmdWater, {Sample("sour_production.wat"), "--product", product}, out, err),
              kExitOk)
        << err;
    const Printed p = Parse(out);
    // The command reports the dose as done with a 1.
    EXPECT_EQ(p.doseDone, 1);
    EXPECT_GT(p.dose, 0.0);
    ResetRecords();
}

TEST(WaterCommand, RefusesWrongArgumentsAndUnreadableFiles) {
    std::string out, err;
    EXPECT_EQ(RunCommand(CmdWater, {}, out, err), kExitUsage);
    EXPECT_EQ(RunCommand(CmdWater, {Sample("fresh.wat"), "--which", "mixed"}, out, err),
              kExitUsage);
    // err is checked after the "mixed" run, whose message names the three accepted waters.
    EXPECT_NE(err.find("surface, injection or formation"), std::string::npos);
    EXPECT_EQ(RunCommand(CmdWater, {"/nonexistent.wat"}, out, err), kExitBadInput);
    EXPECT_EQ(
        RunCommand(CmdWater, {Sample("fresh.wat"), "--product", "/nonexistent.prd"}, out, err),
        kExitBadInput);
    // Checks that the last run, given an unreadable product file, printed nothing.
    EXPECT_TRUE(out.empty());
    ResetRecords();
}

}  // namespace
