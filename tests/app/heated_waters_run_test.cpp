// Sea water heated as injection water is heated in a well or a heater: calcite
// grows less soluble as the water warms, so a water heated closed gains calcite
// saturation, and calcite, the stable form of calcium carbonate, is never less
// saturated than aragonite on any page of any driver.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/driver_point_checks.h"
#include "tests/app/graph_run_fixture.h"

namespace {

// Sea water on the fields of the source water form (80) or of a multi-mix water
// (115): mg/L, at `fahrenheit` and 1 atm, Sp.Gr. 1.025, at pH `ph`.
std::string SeaWaterFields(int dialog, double ph, double fahrenheit) {
    const std::map<int, double> ions = {{400, 412},   {401, 1290}, {403, 8},    {402, 0.01},
                                        {404, 10770}, {405, 399},  {414, 19350}, {415, 2710},
                                        {419, 142}};
    const std::string d = "dialog " + std::to_string(dialog) + " set ";
    std::ostringstream s;
    s << d << "407 " << ph << "\n";
    for (const auto& [field, mgL] : ions) s << d << field << " " << mgL << "\n";
    s << d << "427 " << fahrenheit << "\n" << d << "429 1\n" << d << "428 1.025\n";
    return s.str();
}
std::string SeaWaterForm(double ph, double fahrenheit) {
    return SeaWaterFields(80, ph, fahrenheit) + "dialog 80 press 1\n";
}

using HeatedWatersRun = ThreeDRunFixture;

// The sea water at 38 F, pH 8.1, heated closed to 260 F on the temperature
// profile with the pH corrected for the temperature. PHREEQC 3 gives calcite a
// saturation index of +0.34 at 38 F and, at 260 F, +0.52, +0.38 and +0.87 with
// phreeqc.dat, wateq4f.dat and pitzer.dat: the index rises from 40 C (104 F) up.
// Seen failing: the ratio falling from 2.14 to 0.71 (index -0.15 at 260 F), and
// aragonite above calcite from 223 F (1.05 for 0.92).
TEST_F(HeatedWatersRun, SeaWaterHeatedClosedGainsCalciteSaturationFrom40C) {
    RunIn(SeaWaterForm(8.1, 38) + "menu 1030\n"
          "dialog 84 set 534 38\ndialog 84 set 532 260\ndialog 84 click 1510\n"
          "dialog 84 press 1\nmenu 1041\n"
          "menu 1036\ntext DisplayTempValues tv.txt\n");
    const std::string page = Read("tv.txt");
    const std::vector<double> fahrenheit = PageRow(page, "as IAP/Ksp");
    const std::vector<double> calcite = PageRow(page, "Calcite (CaCO3)");
    const std::vector<double> aragonite = PageRow(page, "Aragonite (CaCO3)");
    ASSERT_EQ(fahrenheit.size(), 7u) << page;
    ASSERT_EQ(calcite.size(), 7u) << page;
    ASSERT_EQ(aragonite.size(), 7u) << page;
    EXPECT_NEAR(fahrenheit.front(), 38.0, 1e-9) << page;
    EXPECT_NEAR(fahrenheit.back(), 260.0, 1e-9) << page;
    for (size_t k = 1; k < 7; ++k) {
        if (fahrenheit[k - 1] < 104.0) continue;
        EXPECT_GT(calcite[k], calcite[k - 1]) << fahrenheit[k] << " F\n" << page;
    }
    for (size_t k = 0; k < 7; ++k)
        EXPECT_LE(aragonite[k], calcite[k]) << fahrenheit[k] << " F\n" << page;
    // Within 0.2 of PHREEQC's indices.
    EXPECT_NEAR(std::log10(calcite.front()), 0.34, 0.2) << page;
    const double hot = std::log10(calcite.back());
    EXPECT_GE(hot, 0.38 - 0.2) << page;
    EXPECT_LE(hot, 0.87 + 0.2) << page;
}

// The same sea water typed hot, at 260 F and the pH the closed heating gives it
// there (7.06), through every driver that shows both carbonates: its page, the
// temperature profile 200 to 320 F, the pressure, pH and pCO2 profiles at 260 F,
// the mixing profile with the cold sea water injected, and the water mixed with
// itself on the multi-mix. Aragonite is never above calcite, point by point.
// Seen failing: aragonite 1.61 for calcite 1.29 on the water's page, above it at
// every point of every profile.
TEST_F(HeatedWatersRun, EveryDriverOfAHotWaterKeepsAragoniteBelowCalcite) {
    const std::string hot = SeaWaterForm(7.06, 260);
    RunIn(SeaWaterForm(8.1, 38) + "menu 1031\n" + hot + "menu 1032\n" + hot +
          "menu 1030\ntext DisplayMUValues values.txt\n"
          "dialog 84 set 534 200\ndialog 84 set 532 320\ndialog 84 set 535 260\n"
          "dialog 84 press 1\nmenu 1041\n"
          "dialog 88 set 575 200\ndialog 88 set 576 320\ndialog 88 press 1\nmenu 1047\n"
          "menu 1036\ntext DisplayTempValues tv.txt\n"
          "menu 228\ntext DisplayPressValues pv.txt\n"
          "menu 1038\ntext DisplaypHValues phv.txt\n"
          "answer yes pH will be the plot variable\nmenu 1076\n"
          "menu 1038\ntext DisplaypHValues pco2v.txt\nanswer yes\nmenu 1076\n"
          "menu 1042\ntext DisplayCycledValues mixv.txt\n"
          "answer yes Last Analysis\n" +
          SeaWaterFields(115, 7.06, 260) +
          "dialog 115 set 492 50\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
          SeaWaterFields(115, 7.06, 260) +
          "dialog 115 set 492 50\ndialog 115 press 527\nmenu 113\n"
          "text DisplayMixedValuesOut blendv.txt\nanswer no Did you wish to leave data\n");

    for (const char* name : {"values.txt", "blendv.txt"}) {
        const std::string page = Read(name);
        std::map<std::string, double> ratios = PageRatios(page);
        ASSERT_TRUE(ratios.count("calc") && ratios.count("arag")) << name << "\n" << page;
        EXPECT_GT(ratios["calc"], 0.0) << name << "\n" << page;
        EXPECT_LE(ratios["arag"], ratios["calc"]) << name << "\n" << page;
    }
    for (const char* name : {"tv.txt", "pv.txt", "phv.txt", "pco2v.txt", "mixv.txt"}) {
        const std::string page = Read(name);
        const std::vector<double> calcite = PageRow(page, "Calcite (CaCO3)");
        const std::vector<double> aragonite = PageRow(page, "Aragonite (CaCO3)");
        ASSERT_EQ(calcite.size(), 7u) << name << "\n" << page;
        ASSERT_EQ(aragonite.size(), 7u) << name << "\n" << page;
        for (size_t k = 0; k < 7; ++k) {
            EXPECT_GT(calcite[k], 0.0) << name << " point " << k << "\n" << page;
            EXPECT_LE(aragonite[k], calcite[k]) << name << " point " << k << "\n" << page;
        }
    }
}

}  // namespace
