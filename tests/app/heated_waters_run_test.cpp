// Sea water heated as injection water is heated in a well or a heater: calcite
// grows less soluble as the water warms, so a water heated closed gains calcite
// saturation, and calcite, the stable form of calcium carbonate, is never less
// saturated than aragonite on any page of any driver. Waters typed at 200 to
// 300 C and heated closed to 300 C read the calcium minerals PHREEQC gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/frame/whatif_records.h"
#include "scenarios/mixing/mixing_records.h"
#include "scenarios/wells/well_records.h"
#include "tests/app/driver_point_checks.h"
#include "tests/app/graph_run_fixture.h"

namespace {

// Sea water on the fields of the source water form (80) or of a multi-mix water
// (115): mg/L, at `fahrenheit` and 1 atm, Sp.Gr. 1.025, at pH `ph`.
std::string SeaWaterFields(int dialog, double ph, double fahrenheit) {
    const std::map<int, double> ions = {{400, 412},   {401, 1290},  {403, 8},
                                        {402, 0.01},  {404, 10770}, {405, 399},
                                        {414, 19350}, {415, 2710},  {419, 142}};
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
    RunIn(SeaWaterForm(8.1, 38) +
          "menu 1030\n"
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

namespace AE = AnalysisElement;

// Molar masses (g/mol) of the carbonate species the points keep.
constexpr double kHco3 = 61.017;
constexpr double kCo3 = 60.009;
constexpr double kH2co3 = 62.025;
constexpr double kBoilingF = 212.0;

// A sour water at 97 F and 1 atm on the source water form (80) or the
// injection and formation forms: Ca 120, Mg 20, Na 1500, Cl 2388.9, SO4 50,
// H2S 30 mg/L, Sp.Gr. 1.003, and the alkalinity typed as bicarbonate.
struct SourWater {
    double ph;
    double bicarbonate;  // mg/L as HCO3
    // PHREEQC 3, phreeqc.dat: SOLUTION at 36.111 C with the pH, the ions in
    // mg/L, "S(6) 50 as SO4", "S(-2) 30 as H2S", "Alkalinity <bicarbonate> as
    // HCO3", density 1.003; then REACTION_TEMPERATURE (heated closed) to the
    // temperatures of kHeatedF. The pH at each, and the "M" alkalinity the
    // page shows: the alkalinity net of the sulfide's share (Alk - m(HS-) -
    // 2 m(S-2), as CaCO3), at 97 F and at each. The water's whole alkalinity
    // is held; the share its sulfide takes moves with the temperature.
    double phreeqcPh[7];
    double phreeqcOwnM;
    double phreeqcM[7];
    // The same heated to 300 F, then REACTION_PRESSURE 50 atm: the pH.
    double phreeqcPh50Atm;
};
constexpr double kHeatedF[7] = {218.8, 232.33, 239.1, 259.4, 266.17, 279.7, 300.0};
const SourWater kSourWaters[] = {
    {6.0,
     300,
     {6.086, 6.122, 6.141, 6.202, 6.223, 6.268, 6.340},
     238.63,
     {230.81, 230.14, 229.84, 229.04, 228.81, 228.42, 227.97},
     6.316},
    {8.0,
     200,
     {7.611, 7.594, 7.588, 7.572, 7.568, 7.561, 7.552},
     121.66,
     {121.82, 121.95, 122.03, 122.29, 122.40, 122.64, 123.09},
     7.536},
    {10.0,
     150,
     {8.710, 8.605, 8.556, 8.417, 8.374, 8.293, 8.180},
     78.82,
     {78.70, 78.71, 78.72, 78.79, 78.82, 78.90, 79.09},
     8.168},
};

// The what-if settings with the pH corrected for the temperature.
const std::string kCorrectedPh = "dialog 84 click 1510\ndialog 84 press 1\nmenu 1041\n";

// A well from its separator at 97 F and 1 atm to its bottom at 300 F and
// `bottomAtm`.
std::string WellTo(int bottomAtm) {
    return "dialog 84 set 4310 300\ndialog 84 set 4315 97\ndialog 84 set 4320 97\n"
           "dialog 84 set 4325 " +
           std::to_string(bottomAtm) +
           "\ndialog 84 set 4330 1\ndialog 84 set 4335 1\n"
           "dialog 84 press 1\nmenu 1041\n";
}

// The what-if axes of the heated water: temperatures 97 to 300 F, evaluated at
// 300 F, pressures 1 to 50 atm and pH 6 to 10; and the grids over them, their
// graphs written and closed.
const std::string kHeatedAxes =
    "dialog 84 set 534 97\ndialog 84 set 532 300\ndialog 84 set 535 300\n"
    "dialog 84 set 536 1\ndialog 84 set 537 50\ndialog 84 set 533 6\ndialog 84 set 530 10\n";
// `name` and the water's pH name the graph's file.
std::string GridOf(int menu, char name, double ph) {
    return "menu " + std::to_string(menu) + "\nfile \\" + name +
           std::to_string(static_cast<int>(ph)) +
           ".DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n";
}

std::string SourWaterForm(const SourWater& w, double ph, double fahrenheit) {
    const std::map<int, double> ions = {{400, 120}, {401, 20}, {404, 1500},         {414, 2388.9},
                                        {415, 50},  {421, 30}, {419, w.bicarbonate}};
    std::ostringstream s;
    s << "dialog 80 set 407 " << ph << "\n";
    for (const auto& [field, mgL] : ions) s << "dialog 80 set " << field << " " << mgL << "\n";
    s << "dialog 80 set 427 " << fahrenheit << "\ndialog 80 set 429 1\ndialog 80 set 428 1.003\n"
      << "dialog 80 press 1\n";
    return s.str();
}

// What a heated point holds: its sulfide, its total carbonate (mmol/L) and
// the "M" alkalinity its page shows; its pressure (atm) and pH2S.
struct HeatedPoint {
    double fahrenheit, ph, h2s, carbonate, mAlkalinity, atm, ph2s;
};
HeatedPoint PointOf(const float* analysis, const float* results, float hco3, float co3,
                    float h2co3) {
    return {analysis[AE::kTemperature],
            analysis[AE::kPh],
            analysis[AE::kH2S],
            hco3 / kHco3 + co3 / kCo3 + h2co3 / kH2co3,
            results[28],
            analysis[AE::kPressure],
            analysis[AE::kPH2S]};
}

// The stations of the well below its separator.
std::vector<HeatedPoint> WellStations() {
    const Flash11Table& well = wellProfiles.flash11;
    std::vector<HeatedPoint> stations;
    for (int k = 1; k < 12; ++k)
        stations.push_back(PointOf(well.analysis[k], well.results[k], well.bicarbonate[k],
                                   well.carbonate[k], well.dissolvedCO2[k]));
    return stations;
}

// The cells of the single-water grid, row by row.
std::vector<HeatedPoint> GridCells() {
    const GridTable& g = whatIfResults.grid;
    std::vector<HeatedPoint> cells;
    for (int n = 0; n < kGridCells; ++n)
        cells.push_back(PointOf(g.analysis[n], g.results[n], g.bicarbonate[n], g.carbonate[n],
                                g.analysis[n][AE::kAcidity]));
    return cells;
}

int HeatedIndex(double fahrenheit) {
    for (int i = 0; i < 7; ++i)
        if (std::fabs(kHeatedF[i] - fahrenheit) < 0.05) return i;
    return -1;
}

// Every point of a driver past boiling holds the sulfide and carbonate of the
// water it heats (`own`, the water at 97 F), and its pH and alkalinity are
// PHREEQC's closed heating: at the vapour pressure, or 50 atm for a point
// compressed there (the alkalinity moves by less than 1e-5 of itself and the
// pH by at most 0.03 between the two).
void ExpectHeatedClosed(const SourWater& w, const std::vector<HeatedPoint>& points,
                        const HeatedPoint& own, const char* driver) {
    int heated = 0;
    for (const HeatedPoint& p : points) {
        if (p.fahrenheit <= kBoilingF) continue;
        ++heated;
        SCOPED_TRACE(std::string(driver) + " at " + std::to_string(p.fahrenheit) + " F");
        EXPECT_NEAR(p.h2s, 30.0, 0.3);
        // Nor does it take gas: its pH2S is the water's own at any pressure.
        EXPECT_NEAR(p.ph2s, own.ph2s, 0.01 * own.ph2s);
        EXPECT_NEAR(p.carbonate, own.carbonate, 0.01 * own.carbonate);
        const int i = HeatedIndex(p.fahrenheit);
        ASSERT_GE(i, 0) << "no PHREEQC figure";
        // The alkalinity held within 1 %: the "M" alkalinity moves from the
        // water's own as PHREEQC's does.
        EXPECT_NEAR(p.mAlkalinity - own.mAlkalinity, w.phreeqcM[i] - w.phreeqcOwnM,
                    0.01 * w.phreeqcOwnM);
        const bool compressed = i == 6 && std::fabs(p.atm - 50.0) < 0.01;
        EXPECT_NEAR(p.ph, compressed ? w.phreeqcPh50Atm : w.phreeqcPh[i], 0.2) << p.atm << " atm";
    }
    EXPECT_GE(heated, 3) << driver;
}

// A sour water typed at 97 F and 1 atm, heated closed to 300 F with the pH
// corrected for the temperature, on the temperature profile and on the well
// stations of a well at 1 atm (separator 97 F, bottom 300 F): past boiling the
// pressure follows the vapour pressure, and a closed water takes no gas from
// it. Seen failing: on both drivers H2S 30 -> 44, 80 and 137 mg/L at 232, 266
// and 300 F, the pH 10 water's "M" alkalinity 60 lower at 300 F and its pH 6.56
// for PHREEQC's 8.18. And the mixing profile of the water with itself heated
// closed to 300 F (typed there at PHREEQC's pH), the pH corrected for the
// temperature: every mix past boiling holds the sulfide and the carbonate of
// the two, and its alkalinity and pH are PHREEQC's closed heating (seen
// failing: the pH 10 water's mixes at 232 and 266 F read "M" 67 and 73 for 79,
// and pH 8.35 for PHREEQC's 8.61).
TEST_F(HeatedWatersRun, ASourWaterHeatedClosedKeepsItsSulfideCarbonateAndAlkalinity) {
    for (const SourWater& w : kSourWaters) {
        SCOPED_TRACE("sour water at pH " + std::to_string(w.ph));
        Fresh();
        RunIn(SourWaterForm(w, w.ph, 97) +
              "menu 1030\n"
              "dialog 84 click 1510\n" +
              kHeatedAxes + WellTo(1) + "menu 1036\nmenu 1250\n" + "menu 228\n" +
              GridOf(230, 'P', w.ph));
        const ProfileTable& t = whatIfResults.tempProfile;
        std::vector<HeatedPoint> profile;
        for (int k = 0; k < 7; ++k)
            profile.push_back(PointOf(t.analysis[k], t.results[k], t.bicarbonate[k], t.carbonate[k],
                                      t.dissolvedCO2[k]));
        ASSERT_NEAR(profile.front().fahrenheit, 97.0, 1e-3);
        ExpectHeatedClosed(w, profile, profile.front(), "temperature profile");

        const std::vector<HeatedPoint> stations = WellStations();
        ASSERT_NEAR(stations.front().fahrenheit, 97.0, 1e-3);
        ExpectHeatedClosed(w, stations, stations.front(), "well stations");

        // Compressed past boiling it takes no gas either: the pressure profile
        // at 300 F from the vapour pressure (4.56 atm) to 50 atm, and the
        // pressure grid's cells past boiling. Seen failing: the pH 10 water's
        // H2S 10.6 at the vapour pressure rising to 528 mg/L at 50 atm, its
        // "M" alkalinity 107 falling to 5.4 and its pH 8.52 to 5.78.
        const ProfileTable& pressed = whatIfResults.pressureProfile;
        std::vector<HeatedPoint> pressures;
        for (int k = 0; k < 7; ++k)
            pressures.push_back(PointOf(pressed.analysis[k], pressed.results[k],
                                        pressed.bicarbonate[k], pressed.carbonate[k],
                                        pressed.dissolvedCO2[k]));
        ASSERT_NEAR(pressures.back().atm, 50.0, 1e-3);
        ExpectHeatedClosed(w, pressures, profile.front(), "pressure profile");
        ASSERT_EQ(whatIfResults.grid.gridKind, GridKind::kPressureTemperature);
        ExpectHeatedClosed(w, GridCells(), profile.front(), "pressure grid");

        // So do the stations of a well down to 50 atm, past boiling compressed
        // above the vapour pressure (seen failing: the pH 6 water's H2S 911
        // mg/L at 219 F and 30 atm, from its pH2S scaled with the pressure, and
        // its "M" alkalinity 146 lower).
        Fresh();
        RunIn(SourWaterForm(w, w.ph, 97) + "menu 1030\ndialog 84 click 1510\n" + WellTo(50) +
              "menu 1250\n");
        const std::vector<HeatedPoint> compressed = WellStations();
        ASSERT_NEAR(compressed.back().atm, 50.0, 1e-3);
        ExpectHeatedClosed(w, compressed, stations.front(), "well stations to 50 atm");

        // With the pH held rather than corrected for the temperature, the
        // stations past boiling of either well keep the sulfide all the same
        // (seen failing: 14.9 to 48.2 mg/L from 219 to 300 F at 1 atm, taken
        // again from the pH2S; 13 mg/L to 50 atm). So do the pH profile at
        // 300 F and the pH grid's cells past boiling, each at the pH of its
        // axis (seen failing: 10.6 mg/L, the H2S the surface water's pH2S
        // gives at 300 F).
        for (const int bottomAtm : {1, 50}) {
            Fresh();
            RunIn(SourWaterForm(w, w.ph, 97) + "menu 1030\n" + kHeatedAxes + WellTo(bottomAtm) +
                  "menu 1250\nmenu 1038\n" + GridOf(1040, bottomAtm == 1 ? 'G' : 'H', w.ph));
            std::vector<HeatedPoint> held = WellStations();
            for (int k = 0; k < 7; ++k)
                held.push_back(PointOf(whatIfResults.phProfile.analysis[k],
                                       whatIfResults.phProfile.results[k], 0, 0, 0));
            ASSERT_NE(whatIfResults.grid.gridKind, GridKind::kPressureTemperature);
            for (const HeatedPoint& p : GridCells()) held.push_back(p);
            int hot = 0;
            for (const HeatedPoint& p : held) {
                if (p.fahrenheit <= kBoilingF) continue;
                ++hot;
                EXPECT_NEAR(p.h2s, 30.0, 0.3) << "pH held or given, at " << p.fahrenheit
                                              << " F, pH " << p.ph << ", well to " << bottomAtm;
            }
            EXPECT_EQ(hot, 5 + 7 + 3 * 7);
        }

        Fresh();
        RunIn(SourWaterForm(w, w.ph, 97) + "menu 1031\n" + SourWaterForm(w, w.phreeqcPh[6], 300) +
              "menu 1032\n" + SourWaterForm(w, w.ph, 97) + "menu 1030\n" + kCorrectedPh +
              "menu 1042\n");
        const MixProfileTables& mix = mixProfileTables;
        // Point 0 is the formation water alone, point 6 the injection water.
        std::vector<HeatedPoint> mixes;
        for (int k = 0; k < 7; ++k) {
            const float* m = mix.mixChemistry[k];
            mixes.push_back(PointOf(m, mix.mixResults[k], m[AE::kBicarbonate], m[AE::kCarbonate],
                                    m[AE::kAcidity]));
        }
        ASSERT_NEAR(mixes.front().fahrenheit, 300.0, 1e-3);
        ASSERT_NEAR(mixes.back().fahrenheit, 97.0, 1e-3);
        for (int k = 0; k < 7; ++k) {
            const HeatedPoint& p = mixes[k];
            if (p.fahrenheit <= kBoilingF) continue;
            const double hot = (p.fahrenheit - 97.0) / (300.0 - 97.0);
            SCOPED_TRACE("mix at " + std::to_string(p.fahrenheit) + " F");
            EXPECT_NEAR(p.h2s, 30.0, 0.3);
            const double blend =
                hot * mixes.front().carbonate + (1.0 - hot) * mixes.back().carbonate;
            EXPECT_NEAR(p.carbonate, blend, 0.01 * blend);
            const int i = HeatedIndex(p.fahrenheit);
            ASSERT_GE(i, 0) << "no PHREEQC figure";
            EXPECT_NEAR(p.mAlkalinity - mixes.back().mAlkalinity, w.phreeqcM[i] - w.phreeqcOwnM,
                        0.01 * w.phreeqcOwnM);
            EXPECT_NEAR(p.ph, w.phreeqcPh[i], 0.2);
        }

        // The percent-by-temperature mixing grid of the water with itself at
        // 97 F, from 97 to 300 F, the pH following the temperature: each cell
        // is the water heated closed (seen failing: the typed pH shown at
        // every temperature, 10.00 where the cell balanced at 8.27).
        Fresh();
        RunIn(SourWaterForm(w, w.ph, 97) + "menu 1031\n" + SourWaterForm(w, w.ph, 97) +
              "menu 1032\n" + SourWaterForm(w, w.ph, 97) + "menu 1030\n" + kCorrectedPh +
              "dialog 88 set 575 97\ndialog 88 set 576 300\ndialog 88 press 1\nmenu 1047\n" +
              GridOf(1045, 'M', w.ph));
        const std::vector<HeatedPoint> cells = GridCells();
        ASSERT_NEAR(cells.front().fahrenheit, 97.0, 1e-3);
        ExpectHeatedClosed(w, cells, cells.front(), "mixing grid");
    }
}

// The five minerals the hot-water checks read, by their key on a values page
// and their row on a temperature profile's page.
constexpr const char* kHotMinerals[5][2] = {{"calc", "Calcite (CaCO3)"},
                                            {"anhy", "Anhydrite (CaSO4)"},
                                            {"gyps", "Gypsum (CaSO4*2H2O)"},
                                            {"bari", "Barite (BaSO4)"},
                                            {"cele", "Celestite (SrSO4)"}};

// A water of our own on the source water form (mg/L, 1 atm).
struct OwnWater {
    const char* name;
    double gravity;
    std::map<int, double> ions;  // Ca, Mg, Ba, Sr, Na, K, Cl, SO4, HCO3
};
std::string OwnWaterForm(const OwnWater& w, double ph, double fahrenheit) {
    std::ostringstream s;
    s << "dialog 80 set 407 " << ph << "\n";
    for (const auto& [field, mgL] : w.ions) s << "dialog 80 set " << field << " " << mgL << "\n";
    s << "dialog 80 set 427 " << fahrenheit << "\ndialog 80 set 429 1\ndialog 80 set 428 "
      << w.gravity << "\ndialog 80 press 1\nmenu 1030\n";
    return s.str();
}

// PHREEQC 3.8.9's saturation indices of calcite, anhydrite, gypsum, barite and
// celestite (phreeqc.dat and pitzer.dat; SOLUTION with units mg/l, the water's
// density, Alkalinity as HCO3, S(6) as SO4; at the saturation pressure of
// water, where PHREEQC takes any lower one) for a water typed at `celsius` and
// `ph`, or, where `ph` is 0, the water typed at 25 C heated closed to `celsius`
// (REACTION_TEMPERATURE).
struct HotFigures {
    double celsius;
    double ph;
    double phreeqc[5];
    double pitzer[5];
};

// A low-salinity water (Ca 80, Mg 12, Ba 0.2, Sr 5, Na 300, Cl 350, SO4 250,
// HCO3 300 mg/L, density 1.000, pH 7.6 at 25 C; ionic strength 0.02) typed at
// 200, 250 and 300 C at the pH PHREEQC's closed heating gives it there, and
// heated closed from 25 C on the temperature profile 32-572 F with the pH
// corrected for the temperature; and a brine of ionic strength 2.1 (Ca 6000,
// Mg 50, Ba 20, Sr 400, Na 35000, K 500, Cl 66500, SO4 100, HCO3 250 mg/L,
// density 1.08) typed at 200, 250 and 300 C and pH 6.8; and a sea-water brine
// of ionic strength 1.9 (sea water evaporated to a third: Ca 1236, Mg 3870, Ba
// 0.03, Sr 24, Na 32310, K 1197, Cl 58050, SO4 8130, HCO3 426 mg/L, density
// 1.07) typed at 200 and 250 C and pH 5.5. Each mineral reads within 0.3 of the
// span of the two data bases, and the water heated closed gains calcite and
// anhydrite saturation from 250 C on as both data bases do (calcite +0.53 to
// +0.62, anhydrite +0.36 to +0.59). Seen failing: calcite of the brine at 300 C
// 2.88 with no strontium pairs (phreeqc.dat holds 2.3 of its 4.6 mmol/kg of
// carbonate as SrHCO3+ there; without that pair it reads 3.00). Seen failing:
// barite of the brine at 200 C -0.68 with barium's plain Debye-Hückel
// coefficient (log -1.27 at I 1.9; phreeqc.dat's, fitted to barite's
// solubility in NaCl, -0.87). Seen failing: in the brine at 250 and 300 C calcite 2.88 and 3.33,
// anhydrite 0.88 and 1.42, gypsum -0.07 and 0.38, celestite -0.82 at 300 C, and celestite of the
// sea-water brine -0.19 at 250 C, with the sodium pairs of NaHCO3 and Na2SO4 on their constants of
// 25 C. Seen failing: anhydrite -0.10 and -0.66 at 208 and 254 C (0.55 to 1.44 in PHREEQC),
// calcite 1.80 and 1.40 at 254 and 300 C on the closed heating, falling where PHREEQC rises.
TEST_F(HeatedWatersRun, WatersTypedAndHeatedClosedTo300CReadPhreeqcsMinerals) {
    const OwnWater low{"low-salinity water",
                       1.0,
                       {{400, 80},
                        {401, 12},
                        {402, 0.2},
                        {403, 5},
                        {404, 300},
                        {405, 0},
                        {414, 350},
                        {415, 250},
                        {419, 300}}};
    const OwnWater brine{"brine",
                         1.08,
                         {{400, 6000},
                          {401, 50},
                          {402, 20},
                          {403, 400},
                          {404, 35000},
                          {405, 500},
                          {414, 66500},
                          {415, 100},
                          {419, 250}}};
    const HotFigures lowFigures[] = {
        {200, 7.83, {2.35, 0.55, -0.24, -0.12, -1.05}, {2.67, 0.77, -0.46, 0.81, 0.22}},
        {250, 8.02, {2.97, 1.17, 0.27, -0.24, -1.30}, {3.35, 1.44, -0.19, 1.20, 0.56}},
        {300, 8.23, {3.60, 1.76, 0.77, -0.29, -1.53}, {3.88, 1.80, -0.24, 1.43, 0.67}},
        {200, 0, {2.34, 0.55, -0.24, -0.12, -1.05}, {2.68, 0.77, -0.46, 0.81, 0.22}},
        {250, 0, {2.97, 1.17, 0.27, -0.24, -1.30}, {3.36, 1.44, -0.19, 1.20, 0.56}},
        {300, 0, {3.59, 1.76, 0.77, -0.30, -1.53}, {3.89, 1.80, -0.24, 1.43, 0.67}},
    };
    const OwnWater seaBrine{"sea-water brine",
                            1.07,
                            {{400, 1236},
                             {401, 3870},
                             {402, 0.03},
                             {403, 24},
                             {404, 32310},
                             {405, 1197},
                             {414, 58050},
                             {415, 8130},
                             {419, 426}}};
    const std::pair<const OwnWater*, HotFigures> brineFigures[] = {
        {&brine, {200, 6.8, {2.18, 0.14, -0.69, -0.24, -1.12}, {2.34, -0.19, -1.47, -0.16, -0.77}}},
        {&brine, {250, 6.8, {2.43, 0.58, -0.38, -0.20, -1.27}, {2.38, -0.27, -1.94, -0.48, -1.19}}},
        {&brine, {300, 6.8, {2.43, 0.99, -0.06, 0.03, -1.28}, {1.95, -1.15, -3.23, -1.45, -2.36}}},
        {&seaBrine,
         {200, 5.5, {0.33, 1.34, 0.51, -1.09, -0.43}, {0.37, 0.87, -0.41, -1.28, -0.19}}},
        {&seaBrine,
         {250, 5.5, {0.48, 1.81, 0.86, -1.04, -0.54}, {0.41, 0.71, -0.97, -1.70, -0.70}}},
    };
    const auto pageName = [](const OwnWater& w, const HotFigures& f) {
        std::string name = std::string(w.name) + std::to_string(static_cast<int>(f.celsius));
        std::replace(name.begin(), name.end(), ' ', '_');
        return name + ".txt";
    };

    std::string script;
    for (const HotFigures& f : lowFigures)
        if (f.ph > 0)
            script += OwnWaterForm(low, f.ph, f.celsius * 1.8 + 32) + "text DisplayMUValues " +
                      pageName(low, f) + "\n";
    for (const auto& [water, f] : brineFigures)
        script += OwnWaterForm(*water, f.ph, f.celsius * 1.8 + 32) + "text DisplayMUValues " +
                  pageName(*water, f) + "\n";
    script += OwnWaterForm(low, 7.6, 77) +
              "dialog 84 set 534 32\ndialog 84 set 532 572\ndialog 84 click 1510\n"
              "dialog 84 press 1\nmenu 1041\nmenu 1036\ntext DisplayTempValues heated.txt\n";
    RunIn(script);

    const std::string heated = Read("heated.txt");
    const std::vector<double> fahrenheit = PageRow(heated, "as IAP/Ksp");
    ASSERT_EQ(fahrenheit.size(), 7u) << heated;
    // The saturation index a page shows, by mineral.
    const auto typedIndices = [&](const std::string& name) {
        const std::string page = Read(name);
        std::map<std::string, double> ratios = PageRatios(page);
        std::vector<double> indices;
        for (const auto& mineral : kHotMinerals) {
            EXPECT_EQ(ratios.count(mineral[0]), 1u) << name << "\n" << page;
            indices.push_back(std::log10(ratios[mineral[0]]));
        }
        return indices;
    };
    const auto heatedIndices = [&](double celsius) {
        std::vector<double> indices;
        size_t k = 0;
        while (k < 7 && std::fabs(fahrenheit[k] - (celsius * 1.8 + 32)) > 0.01) ++k;
        EXPECT_LT(k, 7u) << celsius << " C\n" << heated;
        for (const auto& mineral : kHotMinerals) {
            const std::vector<double> row = PageRow(heated, mineral[1]);
            EXPECT_EQ(row.size(), 7u) << heated;
            indices.push_back(k < 7 && row.size() == 7 ? std::log10(row[k]) : NAN);
        }
        return indices;
    };
    const auto expectInSpan = [](const std::vector<double>& shown, const HotFigures& f,
                                 const std::string& what) {
        for (size_t m = 0; m < 5; ++m) {
            const double within = 0.3;
            const double low = std::min(f.phreeqc[m], f.pitzer[m]);
            const double high = std::max(f.phreeqc[m], f.pitzer[m]);
            EXPECT_TRUE(shown[m] >= low - within && shown[m] <= high + within)
                << what << " at " << f.celsius << " C: " << kHotMinerals[m][1] << " " << shown[m]
                << ", PHREEQC " << low << " to " << high;
        }
    };

    std::map<double, std::vector<double>> heatedAt;
    for (const HotFigures& f : lowFigures) {
        const bool typed = f.ph > 0;
        const std::vector<double> shown =
            typed ? typedIndices(pageName(low, f)) : heatedIndices(f.celsius);
        if (!typed) heatedAt[f.celsius] = shown;
        expectInSpan(shown, f, typed ? "typed" : "heated closed");
    }
    for (const auto& [water, f] : brineFigures)
        expectInSpan(typedIndices(pageName(*water, f)), f, water->name);
    for (size_t m = 0; m < 2; ++m)
        EXPECT_GT(heatedAt[300][m] - heatedAt[250][m], 0.2)
            << kHotMinerals[m][1] << " heated closed from 250 to 300 C\n"
            << heated;
}

}  // namespace
