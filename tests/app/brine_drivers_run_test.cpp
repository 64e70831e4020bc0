// Brines through the what-if drivers, typed as a user types them into the
// source water form (77 F, 1 atm, Sp.Gr. 1.0, HCO3 100 mg/L at pH 7, every
// other ion 0) and read where the user reads them: every point of every
// profile is the same water at its own conditions, its pH inside 0 to 14, its
// alkalinity the water's and its dissolved solids those of the surface page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "graphs/threed/threed_graph_records.h"
#include "graphs/window/threed_window_records.h"
#include "tests/app/driver_point_checks.h"
#include "tests/app/graph_run_fixture.h"

namespace {

// Molar masses (g/mol) and the equivalent of CaCO3 (g/eq).
constexpr double kNa = 22.98977;
constexpr double kCl = 35.453;
constexpr double kCa = 40.078;
constexpr double kMg = 24.305;
constexpr double kK = 39.0983;
constexpr double kHco3 = 61.0171;
constexpr double kCo3PerEq = 60.0092 / 2.0;
constexpr double kCaCO3PerEq = 100.0869 / 2.0;

// Fields of the source water form.
constexpr int kFieldCa = 400;
constexpr int kFieldMg = 401;
constexpr int kFieldNa = 404;
constexpr int kFieldK = 405;
constexpr int kFieldCl = 414;
constexpr int kFieldHco3 = 419;

struct Brine {
    std::string name;
    std::map<int, double> ions;  // field -> mg/L
    double ph = 7.0;
};

// Chloride that balances the cations, in mg/L.
double BalancingChloride(double na, double ca, double mg, double k) {
    return (na / kNa + 2.0 * ca / kCa + 2.0 * mg / kMg + k / kK) * kCl;
}

Brine SodiumChloride(const std::string& name, double gramsPerLitre) {
    const double na = gramsPerLitre * 1000.0 * kNa / (kNa + kCl);
    return {name, {{kFieldNa, na}, {kFieldCl, BalancingChloride(na, 0, 0, 0)}}};
}

// 100, 250 and 350 g/L of NaCl, a calcium chloride brine and a mixed one.
std::vector<Brine> BrineSet() {
    std::vector<Brine> set = {SodiumChloride("NaCl 100 g/L", 100.0),
                              SodiumChloride("NaCl 250 g/L", 250.0),
                              SodiumChloride("NaCl 350 g/L", 350.0)};
    set.push_back({"CaCl2", {{kFieldCa, 90000.0}, {kFieldCl, BalancingChloride(0, 90000, 0, 0)}}});
    set.push_back({"mixed",
                   {{kFieldNa, 60000.0},
                    {kFieldCa, 20000.0},
                    {kFieldMg, 3000.0},
                    {kFieldK, 2000.0},
                    {kFieldCl, BalancingChloride(60000, 20000, 3000, 2000)}}});
    for (Brine& b : set) b.ions[kFieldHco3] = 100.0;
    return set;
}

// The typed alkalinity as CaCO3: the bicarbonate's equivalents.
double TypedAlkalinity(const Brine& b) {
    return b.ions.at(kFieldHco3) / kHco3 * kCaCO3PerEq;
}
double TypedSolids(const Brine& b) {
    double sum = 0.0;
    for (const auto& [field, mgL] : b.ions) sum += mgL;
    return sum;
}

// The brine on the form, up to its OK.
std::string Form(const Brine& b) {
    std::ostringstream s;
    s.precision(10);
    s << "dialog 80 set 407 " << b.ph << "\n";
    for (const auto& [field, mgL] : b.ions) s << "dialog 80 set " << field << " " << mgL << "\n";
    s << "dialog 80 set 427 77\ndialog 80 set 429 1\ndialog 80 set 428 1.0\ndialog 80 press 1\n";
    return s.str();
}
// The brine as the source water, its chemistry page saved.
std::string Entry(const Brine& b) {
    return Form(b) + "menu 1030\ntext DisplayMUWater surface.txt\n";
}


// The sea water on the form at pH `ph`, up to its OK; the menu item that
// follows names the water it is.
std::string SeaWater(const std::string& ph) {
    return "dialog 80 set 407 " + ph +
           "\ndialog 80 set 400 412\ndialog 80 set 401 1290\n"
           "dialog 80 set 402 0.01\ndialog 80 set 403 7.9\ndialog 80 set 404 10760\n"
           "dialog 80 set 405 399\ndialog 80 set 406 0.18\ndialog 80 set 414 19350\n"
           "dialog 80 set 415 2710\ndialog 80 set 472 67\ndialog 80 set 425 1.3\n"
           "dialog 80 set 413 4.5\ndialog 80 set 422 2\ndialog 80 set 419 140\n"
           "dialog 80 set 427 77\ndialog 80 set 429 1\ndialog 80 set 428 1.025\n"
           "dialog 80 press 1\n";
}
// Its dissolved solids and alkalinity as typed (mg/L, and as CaCO3).
constexpr double kSeaWaterSolids = 412 + 1290 + 0.01 + 7.9 + 10760 + 399 + 0.18 + 19350 + 2710 +
                                   67 + 1.3 + 4.5 + 2 + 140;
constexpr double kSeaWaterAlkalinity = 140 / kHco3 * kCaCO3PerEq;

// The numbers of the well's CSV rows (text cells and the trailing unit codes
// of the analysis rows skipped: every numeric cell).
std::vector<double> CsvNumbers(const std::string& text, const std::string& fromRow) {
    std::vector<double> numbers;
    const size_t at = text.find(fromRow);
    if (at == std::string::npos) return numbers;
    std::istringstream cells(text.substr(at));
    for (std::string line; std::getline(cells, line);) {
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) {
            if (cell.empty() || cell[0] == '"' || cell == "\r") continue;
            char* end = nullptr;
            const double v = std::strtod(cell.c_str(), &end);
            if (end != cell.c_str()) numbers.push_back(v);
        }
    }
    return numbers;
}

// The what-if settings: the evaluation at 110 F, the temperatures up to 170 F
// and the pH following the temperature.
const std::string kPhFollowsTemperature =
    "dialog 84 set 534 110\ndialog 84 set 532 170\ndialog 84 click 1510\n"
    "dialog 84 press 1\nmenu 1041\n";

// The pH, "M" alkalinity and dissolved solids rows of a profile page.
struct PointRows {
    std::vector<double> ph;
    std::vector<double> alkalinity;
    std::vector<double> solids;
    bool Complete() const { return ph.size() == 7 && alkalinity.size() == 7 && solids.size() == 7; }
};
PointRows PointRowsOf(const std::string& page) {
    return {PageRow(page, "pH "), PageRow(page, "\"M\" Alkalinity"),
            PageRow(page, "Calculated T.D.S.")};
}
// Every point a water: a pH inside 0 to 14 and the dissolved solids `tds`
// within 5 %.
void ExpectWaterAtEveryPoint(const PointRows& r, double tds, const std::string& page) {
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(r.ph[k] > 0.0 && r.ph[k] < 14.0) << "point " << k << "\n" << page;
        EXPECT_NEAR(r.solids[k], tds, 0.05 * tds) << "point " << k << "\n" << page;
    }
}

// The waters of the field set, typed into the surface form as the field
// sends them (mg/L; pH; F; Sp.Gr.; 1 atm): sea water, a formation water sampled
// hot, sodium chloride brines of 100, 250 and 350 g/L, a calcium chloride brine,
// a low-salinity water, four sour waters, hot waters of both ends of the pH
// scale, and waters typed near pH 4.
struct TypedWater {
    std::string name;
    std::map<int, double> ions;  // field -> mg/L
    double ph;
    double temperature;  // F
    double gravity;
    double phreeqcCo2;  // PHREEQC's CO2(aq) (pitzer.dat) at 25 C, mg/L; 0 where not compared
    // Typed with less alkalinity than the hydroxide of its pH at its own
    // temperature: no water holds both, and the page keeps the pH.
    bool belowItsHydroxide = false;
    double pressure = 1.0;  // atm
};
std::vector<TypedWater> FieldWaters() {
    return {
        {"sea water",
         {{400, 412}, {401, 1290}, {403, 8}, {402, 0.01}, {404, 10770}, {405, 399}, {414, 19350},
          {415, 2710}, {419, 142}},
         8.1, 77.0, 1.025, 0.0},
        {"formation water",
         {{400, 4200}, {401, 420}, {402, 250}, {403, 380}, {404, 28000}, {405, 650}, {410, 12},
          {414, 52000}, {415, 15}, {472, 180}, {419, 520}},
         6.8, 180.0, 1.07, 0.0},
        {"NaCl 100 g/L", {{404, 39337}, {414, 61547}, {400, 500}, {419, 100}}, 7.0, 77.0, 1.07,
         0.0},
        {"NaCl 250 g/L", {{404, 98343}, {414, 152542}, {400, 500}, {419, 100}}, 7.0, 77.0, 1.17,
         2.89},
        {"NaCl 350 g/L", {{404, 137680}, {414, 213204}, {400, 500}, {419, 100}}, 7.0, 77.0, 1.22,
         1.74},
        {"CaCl2", {{400, 90000}, {414, 159228}, {419, 100}}, 7.0, 77.0, 1.19, 1.99},
        {"low salinity",
         {{400, 40}, {401, 10}, {404, 200}, {414, 300}, {415, 50}, {419, 150}},
         7.6, 77.0, 1.0, 0.0},
        // Sour waters (H2S, field 421): a gas-field water typed hot and the same
        // at 77 F, and the low-salinity water at 150 F.
        {"sour gas field water",
         {{400, 2000}, {401, 300}, {404, 20000}, {405, 200}, {410, 50}, {414, 35000}, {415, 400},
          {419, 800}, {421, 150}},
         6.3, 200.0, 1.04, 0.0},
        {"sour gas field water at 77 F",
         {{400, 2000}, {401, 300}, {404, 20000}, {405, 200}, {410, 50}, {414, 35000}, {415, 400},
          {419, 800}, {421, 150}},
         6.3, 77.0, 1.04, 0.0},
        {"sour low salinity",
         {{400, 40}, {401, 10}, {404, 200}, {414, 300}, {415, 50}, {419, 150}, {421, 20}},
         7.6, 150.0, 1.0, 0.0},
        // Hot waters whose hydroxide or dissolved CO2 carries much of what the
        // 25 C reference pass splits: an alkaline brine at 200 F, pH 9.0, a
        // brine at 200 F typed at pH 5.0, most of its carbonate CO2, and a
        // warm water typed at pH 9.96 with less alkalinity than its hydroxide.
        {"hot alkaline brine",
         {{400, 850}, {401, 73}, {404, 1700}, {405, 50}, {414, 4300}, {415, 160}, {419, 300}},
         9.0, 200.0, 1.005, 0.0},
        {"hot acid brine",
         {{400, 1200}, {401, 62}, {403, 74}, {404, 4370}, {405, 51}, {414, 9090}, {419, 77.5}},
         5.0, 200.0, 1.01, 0.0},
        {"warm water below its hydroxide",
         {{400, 850}, {401, 73}, {402, 42}, {404, 1700}, {405, 50}, {410, 26}, {414, 4300},
          {415, 160}, {419, 11.5}},
         9.96, 96.2, 1.005, 0.0, true},
        // A brine typed warm at pH 9.92 whose carbonate is mostly paired with
        // its calcium and magnesium: its alkalinity barely moves with the pH,
        // so that a tenth of a percent of its carbonate is a hundredth of a pH
        // and 6 % of its brucite (seen failing: the pressure profile's point
        // 51.65 and that of the temperature profile with the pH following it
        // 51.84 for the page's 48.81).
        {"warm alkaline brine",
         {{400, 3391.27}, {401, 786.73}, {404, 7523.83}, {405, 119.64}, {410, 0.81},
          {414, 19430.2}, {415, 8.06}, {419, 981.05}},
         9.92, 99.0, 1.022, 0.0},
        // The gas-field water typed at 250 F and 1 atm, below water's saturation
        // pressure there.
        {"sour gas field water at 250 F",
         {{400, 2000}, {401, 300}, {404, 20000}, {405, 200}, {410, 50}, {414, 35000}, {415, 400},
          {419, 800}, {421, 150}},
         6.3, 250.0, 1.04, 0.0},
        // Waters typed near pH 4, most of their carbonate dissolved CO2: a
        // brine at 77 F, and a fresh water at 301.5 F.
        {"acid brine at 77 F",
         {{400, 1286.81}, {401, 500.49}, {403, 64.3}, {404, 12798.6}, {405, 283.19},
          {414, 23097.9}, {415, 444.43}, {419, 612.62}},
         4.3, 77.0, 1.027, 0.0},
        {"hot acid fresh water",
         {{400, 175.72}, {401, 23.93}, {404, 416.28}, {405, 9.03}, {414, 964.7}, {419, 113.77}},
         4.29, 301.5, 1.001, 0.0},
        // A brine typed at pH 4.08 and 1 atm whose CO2 (near 58 g/L as H2CO3,
        // a twentieth of its litre) needs 43.5 atm of gas: its results pass
        // reads that CO2 in a litre whose mass counts it among the solids, so
        // that the CO2 it holds at the typed pH parts from the page's by a
        // percent (seen failing: every profile's point at its own conditions
        // 933.17 mmol/L of CO2 and 42.6 atm for the page's 945.78 and 43.5).
        // PHREEQC 3 at 25 C and 43.5 atm, these mg/L, density 1.011,
        // Alkalinity 511.37 as HCO3: 932 mmol/L (phreeqc.dat), 1,068 (pitzer.dat).
        {"acid brine held by its gas",
         {{400, 923.86}, {401, 424.51}, {402, 28.71}, {403, 69.91}, {404, 4214.9}, {405, 85.03},
          {414, 9208.6}, {415, 21.1}, {419, 511.37}},
         4.08, 77.0, 1.011, 0.0},
        // The low-salinity water cold, at 45 F and pH 6.5, with a trace of
        // sulfide: most of its carbonate is CO2, more of it than at 25 C.
        {"cold sour low salinity",
         {{400, 40}, {401, 10}, {404, 200}, {414, 300}, {415, 50}, {419, 150}, {421, 1}},
         6.5, 45.0, 1.0, 0.0},
        // A cold brine typed with its pH2S (field 821, 0.09 atm), whose sulfide
        // holds most of its alkalinity at pH 9.0 (at 0.2 atm it would carry
        // more than the whole, a water the form refuses).
        {"cold brine typed with its pH2S",
         {{400, 34477}, {401, 9188}, {404, 70869}, {405, 1608}, {410, 3}, {414, 196997},
          {415, 1113}, {419, 1087}, {420, 78}, {421, 1}, {821, 0.09}},
         9.0, 45.0, 1.218, 0.0},
        // A hot carbonate brine at pH 9.43, whose well stations with the pH
        // following the temperature start from the evaluation pH, 2.9 below it.
        {"hot carbonate brine",
         {{400, 4550}, {401, 451}, {403, 245}, {404, 75070}, {405, 756}, {414, 123960},
          {415, 103}, {419, 2161}, {420, 611}},
         9.43, 247.6, 1.143, 0.0},
        // A hot fresh water with iron typed at 795 atm, where the pressure
        // moves its carbonic acid's constants: the temperature profile with the
        // pH following it read pH 7.18 at the water's own point for the page's
        // 7.23 (its carbonate closed within a tolerance of its total, not of
        // the bicarbonate the pass moves).
        {"hot iron water at 795 atm",
         {{400, 49.37}, {401, 3.37}, {404, 84.09}, {405, 1.28}, {410, 77.57}, {414, 312.01},
          {419, 25.01}},
         7.23, 297.4, 1.0, 0.0, false, 794.866},
        // A 343 g/L brine at 345.4 F and 27.4 atm, pH 9.74, whose hydroxide
        // carries nearly all its alkalinity (PHREEQC, pitzer.dat, at 174.1 C,
        // 27.4 atm, pH 9.74: OH- 0.193 mol/kgw beside 0.0041 eq of carbonate):
        // a pH a ten-thousandth off is a percent and a half of its carbonate
        // (seen failing: calcite 9.38 at the page's pCO2 for the page's 9.53).
        // A sour water typed at 329.1 F and 16.1 atm under 0.25 atm of H2S,
        // whose driver points past boiling take their sulfide from that gas
        // (seen failing: the temperature profile under its pCO2 solved its
        // pH at the ionic strength of the water without that sulfide, 33.12
        // mmol/L of CO2 for the page's 33.04 and iron sulfide 0.55 % low).
        {"hot sour water under its pH2S",
         {{400, 183.67}, {401, 64.68}, {404, 513.5}, {405, 0.86}, {410, 21.56}, {414, 1073.99},
          {415, 36.69}, {419, 400.2}, {421, 12.45}, {821, 0.24954}},
         5.9, 329.1, 1.002, 0.0, false, 16.1455},
        {"hot brine of hydroxide alkalinity",
         {{400, 29783.94}, {401, 6717.36}, {402, 0.26}, {403, 466.09}, {404, 90462.3},
          {405, 1626.72}, {410, 0.62}, {414, 213551.76}, {415, 2.35}, {419, 100.29}, {420, 23},
          {421, 30.22}, {821, 0.08811649699}},
         9.74, 345.38, 1.237, 0.0, false, 27.387},
    };
}
bool Sour(const TypedWater& w) {
    return w.ions.count(421) != 0;
}
// The water's fields on the source water form (80) or a multi-mix water (115).
std::string TypedFields(const TypedWater& w, int dialog) {
    const std::string d = "dialog " + std::to_string(dialog) + " set ";
    std::ostringstream s;
    s.precision(10);
    s << d << "407 " << w.ph << "\n";
    for (const auto& [field, mgL] : w.ions) s << d << field << " " << mgL << "\n";
    s << d << "427 " << w.temperature << "\n"
      << d << "429 " << w.pressure << "\n"
      << d << "428 " << w.gravity << "\n";
    return s.str();
}
std::string TypedForm(const TypedWater& w) {
    return TypedFields(w, 80) + "dialog 80 press 1\n";
}
// Two waters typed in turn into the multi-mix input, half and half, mixed, and
// the blend's two pages saved.
std::string MixedHalfAndHalf(const TypedWater& first, const TypedWater& second) {
    return "answer yes Last Analysis\n" + TypedFields(first, 115) +
           "dialog 115 set 492 50\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
           TypedFields(second, 115) +
           "dialog 115 set 492 50\ndialog 115 press 527\nmenu 113\n"
           "text DisplayMixedWaterOut blend.txt\ntext DisplayMixedValuesOut blendv.txt\n"
           "text DisplayMixedWater sources.txt\nanswer no Did you wish to leave data\n";
}

using BrineDriversRun = ThreeDRunFixture;

// Every point of the pressure profile of each brine: the pH of a water, the
// alkalinity typed (held, within 5 %: CO2 from the gas changes no alkalinity),
// and the dissolved solids of the surface page. Sea water typed at pH 14 keeps
// a pH a water can have and, with neither iron nor sulfide, no iron sulfide.
TEST_F(BrineDriversRun, PressureProfileIsTheSameWaterAtEveryPressure) {
    for (const Brine& b : BrineSet()) {
        SCOPED_TRACE(b.name);
        RunIn(Entry(b) + "menu 228\ntext DisplayPressWater press.txt\n");
        const std::string surface = Read("surface.txt");
        const double tds = SurfaceValue(surface, "Calculated T.D.S.");
        EXPECT_NEAR(tds, TypedSolids(b), 0.05 * TypedSolids(b)) << surface;
        const std::string page = Read("press.txt");
        const PointRows rows = PointRowsOf(page);
        ASSERT_TRUE(rows.Complete()) << page;
        ExpectWaterAtEveryPoint(rows, tds, page);
        for (int k = 0; k < 7; ++k) {
            EXPECT_NEAR(rows.alkalinity[k], TypedAlkalinity(b), 0.05 * TypedAlkalinity(b))
                << "point " << k << "\n" << page;
        }
    }

    // At the surface pressure and the evaluation temperature the pressure
    // profile's point is the temperature profile's point at that temperature,
    // when that profile's pH follows the temperature. The temperature point is
    // the water calculated afresh there, the pressure point the surface water
    // balanced to its own alkalinity: the two agree within 0.5 %.
    const Brine brine = BrineSet()[0];
    RunIn(Entry(brine) + kPhFollowsTemperature +
          "menu 1036\ntext DisplayTempWater temp.txt\nmenu 228\ntext DisplayPressWater press.txt\n");
    const std::vector<double> temperatures = PageRow(Read("temp.txt"), "Temperature(");
    const std::vector<double> pressureTemperatures = PageRow(Read("press.txt"), "Temperature(");
    ASSERT_EQ(temperatures.size(), 7u) << Read("temp.txt");
    ASSERT_EQ(pressureTemperatures.size(), 7u) << Read("press.txt");
    EXPECT_EQ(temperatures[0], pressureTemperatures[0]);
    for (const char* label : {"pH ", "Acidity", "\"M\" Alkalinity", "Calculated T.D.S."}) {
        const std::vector<double> t = PageRow(Read("temp.txt"), label);
        const std::vector<double> p = PageRow(Read("press.txt"), label);
        ASSERT_EQ(t.size(), 7u) << label;
        ASSERT_EQ(p.size(), 7u) << label;
        EXPECT_NEAR(p[0], t[0], 0.005 * std::fabs(t[0]) + 0.01) << label;
    }

    RunIn(SeaWater("14") + "menu 1030\ntext DisplayMUWater surface.txt\nmenu 228\ntext DisplayPressWater press.txt\n"
                     "text DisplayPressValues values.txt\n");
    const double tds = SurfaceValue(Read("surface.txt"), "Calculated T.D.S.");
    const std::string page = Read("press.txt");
    const std::vector<double> ph = PageRow(page, "pH ");
    const std::vector<double> solids = PageRow(page, "Calculated T.D.S.");
    ASSERT_EQ(ph.size(), 7u) << page;
    ASSERT_EQ(solids.size(), 7u) << page;
    // The last "Iron sulfide" row is its momentary excess.
    const std::string values = Read("values.txt");
    const size_t excess = values.find("MOMENTARY EXCESS");
    ASSERT_NE(excess, std::string::npos) << values;
    const std::vector<double> ironSulfide = PageRow(values.substr(excess), "Iron sulfide (FeS)");
    ASSERT_EQ(ironSulfide.size(), 7u) << values;
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(ph[k] > 0.0 && ph[k] <= 14.0) << "point " << k << "\n" << page;
        EXPECT_NEAR(solids[k], tds, 0.05 * tds) << "point " << k << "\n" << page;
        EXPECT_NEAR(ironSulfide[k], 0.0, 0.005) << "point " << k << "\n" << values;
    }
}

// Every driver over each brine, the brine also the formation water of a
// waterflood with the sea water injected: the temperature, pH, pCO2 and
// pressure profiles, the two 7 x 7 grids, the well profile of the one-page
// summary, the mixing profile and a mixing grid. Every pH shown is a water's,
// every dissolved solids the surface page's (or the blend's), the pressure
// profile and the mixes keep the alkalinity typed, the other profiles keep it
// within twice the typed, the pCO2 profile's pH falls as its CO2 rises, and the
// pressure grid's column at the evaluation temperature is the pressure
// profile's water.
TEST_F(BrineDriversRun, EveryDriverKeepsTheBrine) {
    for (const Brine& b : BrineSet()) {
        SCOPED_TRACE(b.name);
        for (const auto& e : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(e.path());
        ResetThreeDGraphRecords();
        ResetThreeDWindowRecords();
        // The surface water is calculated last, so that the what-if drivers
        // start from its own calculation.
        RunIn(Form(b) + "menu 1032\n" + SeaWater("8.1") + "menu 1031\n" + Entry(b) +
              "dialog 84 set 534 110\ndialog 84 set 532 170\ndialog 84 press 1\nmenu 1041\n"
              "menu 228\ntext DisplayPressWater press.txt\ntext DisplayPressValues pv.txt\n"
              "menu 230\nfile \\P.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
              "menu 1036\ntext DisplayTempWater temp.txt\n"
              "menu 1038\ntext DisplaypHWater ph.txt\n"
              "answer yes pH will be the plot variable\nmenu 1076\n"
              "menu 1038\ntext DisplaypHWater pco2.txt\nanswer yes\nmenu 1076\n"
              "menu 1040\nfile \\G.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
              "menu 1248\nfile well.csv\nanswer no\nmenu 1655 DisOnePage\n"
              "menu 1042\ntext DisplayCycledWater mix.txt\n"
              "menu 1044\nfile \\M.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n");
        const double tds = SurfaceValue(Read("surface.txt"), "Calculated T.D.S.");
        ASSERT_NEAR(tds, TypedSolids(b), 0.05 * TypedSolids(b));

        // The four profiles of the surface water: the pH of a water, the
        // dissolved solids of the surface page and the alkalinity typed within
        // 10 % where it is held (the pressure profile; CO2 from the gas changes
        // none), within twice the typed where the water's own carbonate is split
        // at another pH or temperature (the pH profile, rising with its pH; the
        // temperature profile at a held pH, where the sodium and calcium
        // carbonate pairs take up carbonate as the temperature rises).
        for (const char* page : {"press.txt", "temp.txt", "ph.txt", "pco2.txt"}) {
            SCOPED_TRACE(page);
            const std::string text = Read(page);
            const PointRows rows = PointRowsOf(text);
            ASSERT_TRUE(rows.Complete()) << text;
            ExpectWaterAtEveryPoint(rows, tds, text);
            const std::vector<double>& alkalinity = rows.alkalinity;
            const bool held = std::string(page) == "press.txt" || std::string(page) == "pco2.txt";
            for (int k = 0; k < 7; ++k) {
                EXPECT_LE(alkalinity[k], 2.0 * TypedAlkalinity(b)) << "point " << k << "\n"
                                                                   << text;
                if (held) {
                    EXPECT_NEAR(alkalinity[k], TypedAlkalinity(b), 0.10 * TypedAlkalinity(b))
                        << "point " << k << "\n" << text;
                }
                if (std::string(page) == "ph.txt" && k > 0) {
                    EXPECT_GE(alkalinity[k], alkalinity[k - 1]) << "point " << k << "\n" << text;
                }
            }
        }
        // More CO2 over the water, a lower pH: the pCO2 profile's axis rises.
        const std::vector<double> pco2 = PageRow(Read("pco2.txt"), "pCO2(");
        const std::vector<double> phOfPco2 = PageRow(Read("pco2.txt"), "pH ");
        ASSERT_EQ(pco2.size(), 7u) << Read("pco2.txt");
        for (int k = 1; k < 7; ++k) {
            EXPECT_GT(pco2[k], pco2[k - 1]);
            EXPECT_LT(phOfPco2[k], phOfPco2[k - 1]) << "point " << k << "\n" << Read("pco2.txt");
        }
        const std::vector<double> held = PageRow(Read("press.txt"), "\"M\" Alkalinity");
        ASSERT_EQ(held.size(), 7u);
        for (double a : held) EXPECT_NEAR(a, TypedAlkalinity(b), 0.05 * TypedAlkalinity(b));

        // The grids: every cell a finite number a water can have; the pressure
        // grid's column at 110 F (the evaluation temperature, the last of the
        // file's falling columns) holds the pressure profile's calcite ratios,
        // within 1 %, and within 4 % in the calcium chloride brine: its
        // bicarbonate is nearly all paired and its dissolved CO2 a few parts in a
        // thousand of its carbonate, so that its alkalinity, which the pH search
        // of a pressure point meets to 0.0001, leaves the pH some hundredths
        // open, and the grid's cells start that search elsewhere than the
        // profile's points.
        for (const char* file : {"P.DAT", "G.DAT", "M.DAT"}) {
            const std::vector<std::vector<double>> cells = DataFileCells(Read(file));
            ASSERT_EQ(cells.size(), 7u) << file << "\n" << Read(file);
            for (const std::vector<double>& row : cells) {
                ASSERT_EQ(row.size(), 7u) << file;
                for (double v : row)
                    EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 1e6) << file << " " << v;
            }
        }
        const std::vector<double> calcite = PageRow(Read("pv.txt"), "Calcite (CaCO3)");
        const std::vector<std::vector<double>> grid = DataFileCells(Read("P.DAT"));
        const std::vector<double> columns = DataFileColumns(Read("P.DAT"));
        const auto evaluation = std::find(columns.begin(), columns.end(), 110.0);
        ASSERT_NE(evaluation, columns.end()) << Read("P.DAT");
        const size_t at = static_cast<size_t>(evaluation - columns.begin());
        ASSERT_EQ(calcite.size(), 7u);
        const double share = b.name == "CaCl2" ? 0.04 : 0.01;
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(grid[k][at], calcite[k], share * calcite[k] + 0.006) << "row " << k;

        // The well profile's CSV: finite numbers of a believable size.
        const std::vector<double> well = CsvNumbers(Read("well.csv"), "\"Temperature Range\"");
        EXPECT_GT(well.size(), 100u) << Read("well.csv");
        for (double v : well) EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 1e6) << v;

        // The mixing profile: the pH of a water, the blend's dissolved solids
        // and an alkalinity within the two waters' (bicarbonate and carbonate
        // as CaCO3).
        const std::string mix = Read("mix.txt");
        const std::vector<double> ph = PageRow(mix, "pH ");
        const std::vector<double> solids = PageRow(mix, "Calculated T.D.S.");
        const std::vector<double> hco3 = PageRow(mix, "Bicarbonate");
        const std::vector<double> co3 = PageRow(mix, "Carbonate");
        ASSERT_EQ(ph.size(), 7u) << mix;
        ASSERT_EQ(solids.size(), 7u) << mix;
        ASSERT_EQ(hco3.size(), 7u) << mix;
        ASSERT_EQ(co3.size(), 7u) << mix;
        const double most = std::max(TypedAlkalinity(b), kSeaWaterAlkalinity);
        for (int k = 0; k < 7; ++k) {
            const double share = k / 6.0;  // of injection water
            const double blend = share * kSeaWaterSolids + (1.0 - share) * TypedSolids(b);
            EXPECT_TRUE(ph[k] > 0.0 && ph[k] < 14.0) << "ratio " << k << "\n" << mix;
            EXPECT_NEAR(solids[k], blend, 0.05 * blend) << "ratio " << k << "\n" << mix;
            const double alkalinity = (hco3[k] / kHco3 + 2.0 * co3[k] / 60.0089) * kCaCO3PerEq;
            EXPECT_LE(alkalinity, 2.0 * most) << "ratio " << k << "\n" << mix;
        }
    }
}

// A reporting basis as the user sets it after typing the waters, and what it
// does to the numbers shown: the temperature and pressure units, and the
// alkalinity per kilogram of water in ppm and epm (as CaCO3, the form's
// milligrams per litre over the specific gravity). The units dialog's "As CaCO3"
// preset shows the ions as calcium carbonate.
struct Basis {
    const char* name;
    std::string change;  // the units dialog, from the program's start
    bool celsius;
    bool kilopascal;
    bool perKilogram;
    double Temperature(double f) const { return celsius ? (f - 32.0) / 1.8 : f; }
    double Pressure(double atm) const { return kilopascal ? atm * 101.325 : atm; }
    bool Epm() const { return std::string(name) == "epm"; }
    // The page shows the species as the ions (not "As CaCO3").
    bool Species() const { return std::string(name) != "as CaCO3"; }
};
std::vector<Basis> Bases() {
    const std::string ok = "dialog 29 press 1\nmenu 1065\n";
    return {{"mg/L", "", false, false, false},
            {"ppm", "dialog 29 click 631\n" + ok, false, false, true},
            {"epm", "dialog 29 click 633\n" + ok, false, false, true},
            {"SI units", "dialog 29 scroll 645 down 1\ndialog 29 scroll 920 down 3\n" + ok, true,
             true, false},
            {"as CaCO3", "dialog 29 click 663\n" + ok, false, false, false}};
}

// The what-if and mixing-zone settings that put a point of every driver at the
// water's own conditions: its temperature (the first of the temperature axes,
// the last column of the grids), its pressure (the first of the pressure axes,
// and the evaluation pressure of a water typed above 1 atm), its pH (the middle
// of the pH axes), the pCO2 of its page (the first of the pCO2 axes), the well
// stations at its temperature and pressure, the mixing percents 0 to 100. The
// pCO2 axes end at 20 times their start, within the dialogs' 1,000 atm (the hot
// acid fresh water's gas is 51 atm at its own 301.5 F). The water's pressure
// `atm` is its page's: the typed, or the pressure that holds the gases found
// for it where they stand above the typed.
std::string OwnConditions(const TypedWater& w, const Basis& u, double pco2, double atm) {
    const double p = u.Pressure(atm);
    const double pHigh = u.Pressure(std::max(300.0, std::min(3.0 * w.pressure, 950.0)));
    return OwnConditionsAt({u.Temperature(w.temperature), u.Temperature(299.0), p, pHigh, w.ph,
                            pco2, w.pressure != 1.0 ? p : 0.0, std::min(20.0 * pco2, 1000.0)});
}

// The number after a label on a page, the label ending where the number's
// column starts ("pCO2(atm)" and "pCO2(KPa)" alike by the head "pCO2(").
double PageValueAfter(const std::string& page, const std::string& head) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(head);
        if (at == std::string::npos) continue;
        const size_t end = line.find(')', at);
        return std::strtod(line.c_str() + (end == std::string::npos ? at + head.size() : end + 1),
                           nullptr);
    }
    return NAN;
}

// The share of the figure after `head` on a page (the label ending where the
// figure's column starts) that its last shown decimal may leave out.
double LastDecimalShare(const std::string& page, const std::string& head) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(head);
        if (at == std::string::npos) continue;
        const size_t end = line.find(')', at);
        std::istringstream words(line.substr(end == std::string::npos ? at + head.size() : end + 1));
        std::string figure;
        words >> figure;
        const double v = std::strtod(figure.c_str(), nullptr);
        const size_t dot = figure.find('.');
        if (figure.find('e') != std::string::npos || !(v > 0.0)) return 0.0;
        const double step = dot == std::string::npos
                                ? 1.0
                                : std::pow(10.0, -static_cast<double>(figure.size() - dot - 1));
        return 0.5 * step / v;
    }
    return 0.0;
}

// A profile page and the column of its point at the water's own conditions;
// whether its pCO2 row there is the page's (a water typed hot keeps the pCO2
// of its 25 C reference pass on its page).
struct ProfilePages {
    const char* name;
    int column;
    bool pco2;
};

// The rows a profile's point at the water's own conditions shares with the
// water's page, in the basis of both: its pCO2 (`pco2`) and CO2-H2S rate, and,
// in the species form (`species`), its dissolved CO2, which in epm is in
// milliequivalents, on the page as on the profiles. At every point the
// acidity is the carbonate's, 2 CO2 + HCO3 - OH as CaCO3 or in
// milliequivalents, of the dissolved CO2, bicarbonate and hydroxide the
// species form shows in the same basis (seen failing: a brine's acidity and
// CO2 per kilogram beside its bicarbonate per litre, 65.0 for 79.3 in
// 350 g/L of NaCl; the pCO2 profile's acidity 105.8 to 116.9 while its CO2
// rose to 937.7 mg/L).
void ExpectRowsAreThePage(const std::string& water, const Basis& basis, const std::string& page,
                          const std::string& species, int column, bool pco2,
                          const std::string& what, double co2Share = 0.001) {
    SCOPED_TRACE(what);
    const size_t k = static_cast<size_t>(column);
    const std::vector<double> gas = PageRow(page, "pCO2(");
    const std::vector<double> rate = PageRow(page, "CO2-H2S Rate(");
    ASSERT_EQ(gas.size(), 7u) << page;
    ASSERT_EQ(rate.size(), 7u) << page;
    if (pco2) {
        // A dense gas's pressure moves by its CO2's move over its
        // compressibility factor (0.87 at 24 atm and 77 F): 3.5 %.
        const double own = PageValueAfter(water, "pCO2(");
        EXPECT_NEAR(gas[k], own, 0.035 * own) << water << page;
        const double ownRate = PageValueAfter(water, "CO2 - H2S Rate(");
        EXPECT_NEAR(rate[k], ownRate, 0.05 * ownRate + 0.011) << water << page;
    }
    const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
    const std::vector<double> hco3 = PageRow(species, "Bicarbonate");
    const std::vector<double> oh = PageRow(species, "Hydroxide");
    const std::vector<double> acidity = PageRow(page, "Acidity");
    ASSERT_EQ(co2.size(), 7u) << species;
    ASSERT_EQ(hco3.size(), 7u) << species;
    ASSERT_EQ(oh.size(), 7u) << species;
    ASSERT_EQ(acidity.size(), 7u) << page;
    const bool epm = basis.Epm();
    const double shown = epm ? 0.006 : 0.06;  // the rounding of a row
    if (basis.Species()) {
        const double ownCo2 = PageValueAfter(water, "Dissolved CO2(");
        EXPECT_NEAR(co2[k], ownCo2, co2Share * ownCo2 + shown) << water << species;
    }
    for (size_t i = 0; i < 7; ++i) {
        const double carbonate =
            epm ? 2.0 * co2[i] + hco3[i] - oh[i]
                : (2.0 * co2[i] / 44.0095 + hco3[i] / kHco3) * kCaCO3PerEq - oh[i];
        // A point not calculated (its CO2 past what any water holds, on a
        // pCO2 axis carried to 360 atm) shows neither.
        if (std::isnan(acidity[i]) || std::isnan(carbonate)) {
            EXPECT_TRUE(std::isnan(acidity[i]) && std::isnan(co2[i]))
                << "point " << i << "\n" << page << species;
            continue;
        }
        EXPECT_NEAR(acidity[i], carbonate, 0.03 * std::fabs(carbonate) + (epm ? 0.03 : 0.3))
            << "point " << i << "\n" << page << species;
    }
}

// The field waters through every driver, in each reporting basis, before and
// after the work file is saved and opened again. Every point at the water's
// own temperature, pressure, pH and pCO2 is its page: the pH within its last
// decimal, each saturation ratio within 0.75 %, the alkalinity within 2 % of
// the typed (an alkalinity does not change with the temperature, whatever the water's; seen
// failing near pH 4: the acid brine at 77 F 479.6 for 499.9 with the pH
// following the temperature, the hot acid fresh water 92.7 for 90.7 at the
// input pH). The mixes are the water mixed with itself, every ratio of them its page, and
// its mixing grids of pCO2 rows its own pCO2 grid at every pCO2, temperature
// and ratio, the pCO2 setting the pH whether or not the pH follows the
// temperature (seen failing: sea water's cell at 299 F 3.11 for 1.82, 0.43
// with the pH following the temperature, and at 77 F 1.15 for 1.29 off the
// page's pCO2). The
// page in another basis is the mg/L page; its dissolved CO2 near PHREEQC's.
// The formation water's page pCO2 is that of its 25 C reference pass, which its
// pCO2 axes do not start from. Typed hot, it is held at its own temperature
// like the others (seen failing: an alkalinity 8 % above the typed on the
// drivers that start from its species, pH 6.58 at its own 180 F with the pH
// following the temperature).
// One instance per water, so that the test binary's shares run the waters side by side.
class BrineDriversWaterRun : public BrineDriversRun,
                             public ::testing::WithParamInterface<size_t> {};

TEST_P(BrineDriversWaterRun, EveryDriverAtTheWatersOwnConditionsIsItsPage) {
    const TypedWater water = FieldWaters().at(GetParam());
    SCOPED_TRACE(water.name);
    // The page in mg/L: what every basis and driver is held to.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(e.path());
    RunIn(TypedForm(water) + "menu 1030\ntext DisplayMUWater surface.txt\n"
                             "text DisplayMUValues values.txt\n"
                             "dialog 29 scroll 822 down 3\ndialog 29 press 1\nmenu 1065\n"
                             "text DisplayMUWater kpa.txt\n");
    const std::string surface = Read("surface.txt");
    // The "M" alkalinity is the proton balance: the typed bicarbonate and
    // carbonate less the hydrogen ion of the typed pH (its activity taken for
    // its molality), a few percent of it near pH 4.
    const double carbonate = water.ions.count(420) != 0 ? water.ions.at(420) / kCo3PerEq : 0.0;
    OwnPage own{SurfaceValue(surface, "pH   "),
                (water.ions.at(419) / kHco3 + carbonate - 1000.0 * std::pow(10.0, -water.ph)) *
                    kCaCO3PerEq,
                PageRatios(Read("values.txt"))};
    ASSERT_NEAR(own.ph, water.ph, 0.005) << surface;
    ASSERT_EQ(own.ratios.size(), kMinerals) << Read("values.txt");
    // The page's pCO2 to three figures, the page in kPa more. The pCO2 profile's point at a pCO2
    // rounded so is another water, whose CO2-H2S rate is steep in it (seen
    // failing: the sour gas-field water at 77 F, 3.28 mpy at 0.19 atm for the
    // page's 3.52 at 0.1934).
    const double atm = SurfaceValue(surface, "pCO2(atm)");
    const double pco2 = atm < 0.01 ? atm : PageValueAfter(Read("kpa.txt"), "pCO2(") / 101.325;
    const double axisRounding =
        atm < 0.01 ? LastDecimalShare(surface, "pCO2(") : LastDecimalShare(Read("kpa.txt"), "pCO2(");
    ASSERT_GE(pco2, 0.0) << surface;
    ASSERT_NEAR(pco2, atm, std::max(0.0051, 0.0051 * atm)) << surface << Read("kpa.txt");
    // A water whose page holds no CO2 (its sulfide carries the alkalinity)
    // has pCO2 axes from the evaluation's usual 0.0034 atm.
    const double axisPco2 = pco2 > 0.0 ? pco2 : 0.0034;
    // A water whose gases (its pCO2 and pH2S) stand above its typed pressure
    // is at theirs: its page's pressure is where its own point lies (the acid
    // brine at 77 F, typed at 1 atm, holds 24.9 atm of gas at pH 4.3).
    const double shownAtm = SurfaceValue(surface, "Pressure(atm)");
    const double gasesAtm = atm + (Sour(water) ? SurfaceValue(surface, "pH2S(atm)") : 0.0);
    const bool heldByGases = shownAtm > 1.001 * water.pressure && gasesAtm >= 0.99 * shownAtm;
    const double pressure = heldByGases ? shownAtm : water.pressure;
    if (water.phreeqcCo2 > 0.0) {
        // Per kilogram of solution, as the bound was first set: the mg/L page
        // shows it per litre.
        const double co2 = DissolvedCo2Row(surface) / water.gravity;
        EXPECT_LT(co2, 1.5 * water.phreeqcCo2) << surface;
        EXPECT_GT(co2, 0.0) << surface;
    }
    const double mgLAlkalinity = own.alkalinity;
    // A driver's point at the water's own conditions and its page are two
    // solves of the same water, each settling within 0.1 % of its alkalinity
    // (the carbonate search's tolerance): a saturation ratio moves by a few
    // tenths of a percent with it (0.65 % at most, calcite at a well station of
    // the cold brine typed with its pH2S, 289.12 for the page's 291.01), the
    // dissolved CO2 by hundredths (0.003 % on the mixing profile), the pH by
    // the last of its two decimals (the acid brine at 77 F, 4.29 for 4.30).
    own.ratioShare = 0.0075;
    own.co2Share = 0.002;
    own.phAllowance = 0.0101;

    // The water mixed with itself on the multi-mix, as the first calculation of
    // a run and after its page, is the water: its pH, dissolved solids and
    // hydrogen sulfide, and every saturation ratio within 1 % (seen failing: the
    // sour gas field water's first blend H2S 805 for 150, taken again from its
    // pH2S at the 0 F of no water typed; S2's 53.69 for 10.00); its source
    // waters' page and their print hold the water's dissolved CO2.
    const double solids = SurfaceValue(surface, "Calculated T.D.S.");
    const double h2s = Sour(water) ? H2sRow(surface) : 0.0;
    for (const bool afterPage : {false, true}) {
        SCOPED_TRACE(afterPage ? "multi-mix after the page" : "multi-mix first");
        for (const auto& e : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(e.path());
        std::ofstream(folder / "printers.cfg") << "PDF | letter | 300 | colour | out\n";
        std::filesystem::create_directories(folder / "out");
        RunIn((afterPage ? TypedForm(water) + "menu 1030\n" : std::string()) +
              MixedHalfAndHalf(water, water) +
              "menu 114\nprinter PDF\nmenu 1018 DisplayMixedWater\n");
        const std::string blend = Read("blend.txt");
        EXPECT_NEAR(SurfaceValue(blend, "pH   "), own.ph, 0.005) << blend;
        EXPECT_NEAR(SurfaceValue(blend, "Calculated T.D.S."), solids, 1e-4 * solids + 0.01)
            << blend;
        if (Sour(water)) {
            EXPECT_NEAR(H2sRow(blend), h2s, 1e-3 * h2s + 0.006) << blend;
        }
        const std::map<std::string, double> blendRatios = PageRatios(Read("blendv.txt"));
        for (const auto& [mineral, ratio] : own.ratios)
            ExpectSame(ratio, blendRatios.count(mineral) ? blendRatios.at(mineral) : NAN, 0.01,
                       "the blend's " + mineral);
        // Each source water's page shows its dissolved CO2 as the water's own
        // page does, per litre (seen failing: per kilogram, the 250 g/L brine's
        // 3.6 for the page's 4.27).
        const std::string sources = Read("sources.txt");
        const std::vector<double> co2 = PageRow(sources, "Dissolved CO2");
        const double ownCo2 = DissolvedCo2Row(surface);
        ASSERT_EQ(co2.size(), 2u) << sources;
        for (double v : co2) EXPECT_NEAR(v, ownCo2, 0.005 * ownCo2 + 0.051) << sources;
        // So does their print.
        std::string printed;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder / "out"))
            if (e.path().extension() == ".pdf")
                printed = Tool("pdftotext -layout '" + e.path().string() + "' -");
        std::vector<double> printedCo2;
        for (const std::string& line : TextLines(printed)) {
            const size_t at = line.find("Dissolved CO2");
            if (at == std::string::npos || line.find("(as CO2)") != std::string::npos) continue;
            std::istringstream words(line.substr(at + std::strlen("Dissolved CO2")));
            for (double v; words >> v;) printedCo2.push_back(v);
        }
        ASSERT_EQ(printedCo2.size(), 2u) << printed;
        for (double v : printedCo2)
            EXPECT_NEAR(v, ownCo2, 0.005 * ownCo2 + 0.051) << printed;
    }
    // The water and another field water, half and half, make one blend whichever
    // is typed first: the blend's passes hold its own CO2, not that of the water
    // calculated last (seen failing with that CO2 kept: sea water and the
    // formation water TDS 60,865 typed one way, 60,832 the other). Waters typed
    // with 100,000 mg/L or more are among them: the multi-mix form keeps a
    // first water's 159,228 as typed when a second water is added.
    {
        const TypedWater other = FieldWaters().at(GetParam() == 0 ? 1 : 0);
        std::map<bool, std::string> blends;
        for (const bool otherFirst : {false, true}) {
            for (const auto& e : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(e.path());
            RunIn(otherFirst ? MixedHalfAndHalf(other, water) : MixedHalfAndHalf(water, other));
            blends[otherFirst] =
                WithoutSampleTime(Read("blend.txt")) + WithoutSampleTime(Read("blendv.txt"));
        }
        EXPECT_NE(blends[false].find("Calculated T.D.S."), std::string::npos) << blends[false];
        const std::vector<std::string> one = TextLines(blends[false]);
        const std::vector<std::string> reversed = TextLines(blends[true]);
        ASSERT_EQ(one.size(), reversed.size()) << blends[false] << blends[true];
        for (size_t k = 0; k < one.size(); ++k)
            EXPECT_EQ(reversed[k], one[k]) << "with " << other.name << " typed first";
    }

    for (const Basis& basis : Bases()) {
        SCOPED_TRACE(basis.name);
        for (const auto& e : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(e.path());
        const std::string form = TypedForm(water);
        RunIn(form + "menu 1032\n" + form + "menu 1031\n" + form + "menu 1030\n" +
              basis.change +
              "dialog 80 press 1\nmenu 1032\ndialog 80 press 1\nmenu 1031\n"
              "dialog 80 press 1\nmenu 1030\ntext DisplayMUValues values.txt\n"
              "text DisplayMUWater water.txt\n" +
              OwnConditions(water, basis, axisPco2, pressure) + EveryDriver("") +
              "file \\W.KRV\nmenu 1022\nmenu 1019\nfile \\W.KRV\nmenu 1020\n" +
              EveryDriver("2"));
        own.alkalinity = basis.perKilogram ? mgLAlkalinity / water.gravity : mgLAlkalinity;
        own.hydrogenShare = 1000.0 * std::pow(10.0, -water.ph) * kCaCO3PerEq;
        if (basis.perKilogram) own.hydrogenShare /= water.gravity;
        if (basis.Epm()) {  // milliequivalents, as the ions
            own.alkalinity /= kCaCO3PerEq;
            own.hydrogenShare /= kCaCO3PerEq;
        }
        const std::string waterPage = Read("water.txt");
        // The page's dissolved CO2 in the basis: per kilogram in ppm and epm, per
        // litre in mg/L, as the bicarbonate beside it (seen failing: one figure
        // in every basis).
        // The mixing profile of the water with itself shows the page's
        // dissolved CO2 at every ratio, as the profiles' species form does.
        own.co2 = basis.Species() ? PageValueAfter(waterPage, "Dissolved CO2(") : NAN;
        own.co2Rounding = basis.Epm() ? 0.006 : 0.06;
        if (basis.Species()) {
            const double mgL = PageValueAfter(surface, "Dissolved CO2(");
            const double shown =
                (basis.perKilogram ? mgL / water.gravity : mgL) / (basis.Epm() ? 44.0095 : 1.0);
            EXPECT_NEAR(PageValueAfter(waterPage, "Dissolved CO2("), shown, 0.005 * shown + 0.0015)
                << surface << waterPage;
        }
        const std::map<std::string, double> pageRatios = PageRatios(Read("values.txt"));
        for (const auto& [mineral, ratio] : own.ratios)
            ExpectSame(ratio, pageRatios.count(mineral) ? pageRatios.at(mineral) : NAN, 0.01,
                       "the page's " + mineral);
        const double t = basis.Temperature(water.temperature);
        for (const std::string tag : {"", "2"}) {
            SCOPED_TRACE(tag.empty() ? "as typed" : "saved and opened");
            auto text = [&](const char* name) { return Read(name + tag + ".txt"); };
            auto data = [&](const char* name) { return Read(name + tag + ".DAT"); };
            // A sour water's "M" alkalinity is its carbonate's, without the share
            // of its sulfide, which the page does not show, and that of a water
            // typed below its hydroxide is its page's, not the typed: the
            // pressure profile's point at the water's own conditions stands for
            // it.
            if (Sour(water) || water.belowItsHydroxide) {
                const std::vector<double> held = PageRow(text("press"), "\"M\" Alkalinity");
                ASSERT_EQ(held.size(), 7u) << text("press");
                if (water.belowItsHydroxide && tag.empty()) {
                    EXPECT_GT(held[0], 1.5 * own.alkalinity) << text("press");
                }
                own.alkalinity = held[0];
            }
            ExpectPointIsThePage(own, text("press"), text("pv"), 0, "pressure profile");
            ExpectPointIsThePage(own, text("temp"), text("tv"), 0, "temperature profile");
            ExpectPointIsThePage(own, text("pin"), text("pinv"), 0,
                                 "pressure profile at the input pH");
            ExpectPointIsThePage(own, text("tf"), text("tfv"), 0,
                                 "temperature profile, pH following it");
            ExpectPointIsThePage(own, text("ph"), text("phv"), 3, "pH profile");
            // The evaluation temperature is the water's own: every profile's
            // point at its conditions holds the page's pCO2, at every temperature.
            const ProfilePages pages[] = {{"press", 0, true}, {"temp", 0, true}, {"ph", 3, true}};
            for (const ProfilePages& pp : pages)
                ExpectRowsAreThePage(waterPage, basis, text(pp.name),
                                     text((pp.name + std::string("s")).c_str()), pp.column,
                                     pp.pco2, pp.name);
            for (int k = 0; k < 7; ++k) {
                ExpectPointIsThePage(own, text("mix"), text("mixv"), k, "mixing profile");
                ExpectDissolvedCo2IsThePage(own, text("mix"), k, "mixing profile");
            }
            ExpectCellsAreThePage(own, data("P"), 0, t, "pressure grid");
            ExpectCellsAreThePage(own, data("G"), 3, t, "pH grid");
            ExpectCellsAreThePage(own, data("MT"), 3, t, "mixing grid, pH by temperature");
            ExpectCellsAreThePage(own, data("MR"), -1, t, "mixing grid, ratio by temperature");
            ExpectCellsAreThePage(own, data("MP"), 3, -1.0, "mixing grid, pH by ratio");
            // The well stations at the water's pH and with the pH following the
            // temperature (seen failing: a sour water's stations each balanced to
            // the alkalinity of a 25 C pass at the pH the station started from,
            // calcite 2.14 for 1.91 in the gas-field water at 77 F, 0.68 for
            // 1.46 in the low-salinity water at 150 F; the calcium chloride
            // brine's first station, started from the evaluation pH, 11.35 for
            // the page's 10.72). Every station of every water in every basis.
            for (const std::string file : {"well", "wellf"}) {
                SCOPED_TRACE(file);
                const size_t first = 0;
                const std::string well = Read(file + tag + ".csv");
                for (const char* mineral : {"Calcite", "Gypsum", "Barite"}) {
                    const std::vector<double> stations = CsvRow(well, mineral);
                    ASSERT_GT(stations.size(), first) << well;
                    for (size_t i = first; i < stations.size(); ++i)
                        ExpectSame(own.ratios.at(MineralKey(mineral)), stations[i],
                                   own.ratioShare,
                                   std::string("well station ") + mineral);
                }
            }
            // The grids' data files write six decimals: the pCO2 rows of a
            // water whose page holds next to no CO2 all read 0 there.
            const double h2sKeptUpTo = Sour(water) ? basis.Temperature(212.0) : INFINITY;
            if (pco2 >= 1e-5) {
                ExpectMixIsTheWatersGrid(data("C"), data("MC"), -1.0,
                                         "mixing grid, pCO2 by temperature", h2sKeptUpTo);
            }
            ExpectRatioGridIsTheProfile(data("MR"), text("temp"), text("tv"), h2sKeptUpTo, 0.05,
                                        "mixing grid, ratio by temperature, against the "
                                        "temperature profile at the water's pH");
            // Seen failing: the grid computed before the option was turned on
            // shown again, byte for byte.
            if (tag.empty()) {
                ExpectTheCorrectionMovesTheRatioGrid(data("MR"), data("MRF"), text("tv"),
                                                     text("tfv"));
                ExpectRatioGridIsTheProfile(data("MRF"), text("tf"), text("tfv"), h2sKeptUpTo);
            }
            if (tag.empty() && pco2 >= 1e-5) {
                ExpectMixIsTheWatersGrid(data("C"), data("MPC"), t, "mixing grid, pCO2 by ratio",
                                         h2sKeptUpTo);
                ExpectMixIsTheWatersGrid(data("C"), data("MCF"), -1.0,
                                         "mixing grid, pCO2 by temperature, pH following it",
                                         h2sKeptUpTo);
            }
            ExpectPointIsThePage(own, text("co2"), text("co2v"), 0, "pCO2 profile");
            // The pCO2 profile starts from the page's pCO2 as the kPa page shows it.
            ExpectRowsAreThePage(waterPage, basis, text("co2"), text("co2s"), 0, true,
                                 "pCO2 profile", 0.001 + axisRounding);
            ExpectRowsAreThePage(waterPage, basis, text("tco2"), text("tco2s"), 0, true,
                                 "temperature profile under the page's pCO2");
            ExpectPointIsThePage(own, text("tco2"), text("tco2v"), 0,
                                 "temperature profile under the page's pCO2");
            ExpectCellsAreThePage(own, data("C"), 0, t, "pCO2 grid");
            ExpectCellsAreThePage(own, data("MC"), 0, t, "mixing grid, pCO2 by temperature");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FieldWaters, BrineDriversWaterRun, ::testing::Range<size_t>(0, FieldWaters().size()),
    [](const ::testing::TestParamInfo<size_t>& info) {
        std::string name = FieldWaters().at(info.param).name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// With pCO2 the plot variable, every point holds its pCO2 and shows the pH
// solved from it. Sea water at 77 F and 1 atm; the temperatures 77 to 137 F,
// the well stations at the same temperatures at 1 atm ("Use Typical P"), the
// pCO2 profile at 137 F from the page's pCO2. The temperature profile's pCO2
// row is the page's and its CO2-H2S rate at 77 F the page's; its pH at 77 F is
// the page's and at 137 F the pCO2 profile's there, as is its calcite; every
// well station holds the page's pCO2, the first with the page's calcite and
// the last with the pCO2 profile's (seen failing: the temperature profile's
// pH 8.10 at every point, 8.12 at 130 F from its pCO2; the stations held the
// pH 8.10 and read pCO2 falling to 4.2e-4 at 137 F).
TEST_F(BrineDriversRun, Pco2PlotVariableIsHeldAndThePhSolvedFromIt) {
    RunIn(SeaWater("8.1") + "menu 1030\ntext DisplayMUWater surface.txt\n"
                            "text DisplayMUValues values.txt\n");
    const std::string surface = Read("surface.txt");
    const double pco2 = PageValueAfter(surface, "pCO2(");
    const double ph = SurfaceValue(surface, "pH   ");
    const double rate = PageValueAfter(surface, "CO2 - H2S Rate(");
    const double calcite = PageRatios(Read("values.txt")).at("calc");
    ASSERT_GT(pco2, 0.0) << surface;
    ASSERT_GT(rate, 0.0) << surface;
    std::ostringstream whatIf;
    whatIf.precision(8);
    whatIf << "dialog 84 set 534 77\ndialog 84 set 532 137\ndialog 84 set 535 137\n"
              "dialog 84 set 540 "
           << pco2 << "\ndialog 84 set 541 " << 20.0 * pco2
           << "\ndialog 84 click 1682\ndialog 84 set 538 1\ndialog 84 press 1\nmenu 1041\n";
    RunIn(SeaWater("8.1") + "menu 1030\n" + whatIf.str() +
          "answer yes pH will be the plot variable\nmenu 1076\n"
          "menu 1036\ntext DisplayTempWater t.txt\ntext DisplayTempValues tv.txt\n"
          "menu 1038\ntext DisplaypHWater c.txt\ntext DisplaypHValues cv.txt\n"
          "menu 1248\nfile well.csv\nanswer no\nmenu 1655 DisOnePage\n"
          "answer yes\nmenu 1076\n");
    const std::string t = Read("t.txt"), c = Read("c.txt"), well = Read("well.csv");
    const std::vector<double> tPh = PageRow(t, "pH "), cPh = PageRow(c, "pH ");
    const std::vector<double> tPco2 = PageRow(t, "pCO2("), tRate = PageRow(t, "CO2-H2S Rate(");
    ASSERT_EQ(tPh.size(), 7u) << t;
    ASSERT_EQ(cPh.size(), 7u) << c;
    ASSERT_EQ(tPco2.size(), 7u) << t;
    ASSERT_EQ(tRate.size(), 7u) << t;
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(tPco2[k], pco2, 0.02 * pco2) << "point " << k << "\n" << t;
    EXPECT_NEAR(tRate[0], rate, 0.05 * rate + 0.01) << t;
    EXPECT_NEAR(tPh[0], ph, 0.02) << t;
    EXPECT_NEAR(tPh[6], cPh[0], 0.005) << t << c;
    const double hot = ProfileRatios(Read("cv.txt"), 0).at("calc");
    ExpectSame(hot, ProfileRatios(Read("tv.txt"), 6).at("calc"), 0.02, "temperature profile");
    ExpectSame(calcite, ProfileRatios(Read("tv.txt"), 0).at("calc"), 0.05, "temperature profile");
    const std::vector<double> stations = CsvRow(well, "Calcite");
    const std::vector<double> stationPco2 = CsvRow(well, "pCO2");
    ASSERT_EQ(stations.size(), 12u) << well;
    ASSERT_EQ(stationPco2.size(), 12u) << well;
    for (size_t k = 0; k < 12; ++k)
        EXPECT_NEAR(stationPco2[k], pco2, 0.02 * pco2) << "station " << k << "\n" << well;
    ExpectSame(calcite, stations[0], 0.05, "well station at 77 F");
    ExpectSame(hot, stations[11], 0.03, "well station at 137 F");

    // A hot sour brine (260 F, 3,500 psia) with H2S 80 and 50 mg/L, and the
    // same without, on the pCO2 profile at its own temperature and pressure:
    // the gas brings no ion, so the whole alkalinity, carbonate with bisulfide,
    // stays. As the pH falls the bisulfide takes protons and the carbonate
    // alkalinity takes its share: the "M" row rises with the pCO2, and where
    // the pCO2 leaves no bisulfide (10 to 200 atm) the sour brine is the sweet
    // one, pH within 0.02 and "M" alkalinity within 3 % (seen failing: the
    // bisulfide's share lost, "M" 192.5 at every point for 287.1, pH 4.42 for
    // 4.59; from 0.0034 to 0.068 atm 6.64 to 5.56 for the sweet brine's 6.76
    // to 5.72, where an ideal model reads 6.70 to 5.90 for 7.32 to 6.02). The
    // sweet brine's pH from 0.0034 to 0.068 atm is PHREEQC's within 0.03
    // (phreeqc.dat, SOLUTION of the typed ions with "Alkalinity 350 as HCO3",
    // density 1.08, at 126.7 C and 238.16 atm, "pH 7 CO2(g)" the log of the
    // pCO2: 7.662 and 6.794), since its CO2 is no longer multiplied by the 3,500
    // psia (6.76 to 5.72 before, when 1 atm of gas still brought it to pH 4.6),
    // with carbonic acid's first constant at 127 C on its fit (Plummer and
    // Busenberg 1982, log K1 -6.59, 0.43 below the tangent from 40 C it
    // followed, which read 7.29 to 6.46) and its pressure volume that of the
    // brine's strength (6.84 at 0.068 atm with the smaller volume it had).
    struct Axis {
        double low;
        const char* page;
    };
    const Axis axes[] = {{0.0034, "low.txt"}, {10.0, "high.txt"}};
    std::map<double, std::map<std::string, std::pair<std::vector<double>, std::vector<double>>>>
        read;  // H2S -> page -> pH and "M" rows
    for (const double h2s : {0.0, 50.0, 80.0}) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(e.path());
        std::ostringstream script;
        script << "dialog 80 set 407 6.4\ndialog 80 set 404 35000\ndialog 80 set 400 6000\n"
                  "dialog 80 set 401 700\ndialog 80 set 402 150\ndialog 80 set 403 400\n"
                  "dialog 80 set 410 40\ndialog 80 set 414 66800\ndialog 80 set 415 20\n"
                  "dialog 80 set 419 350\ndialog 80 set 421 "
               << h2s
               << "\ndialog 80 set 427 260\ndialog 80 set 429 238.16\ndialog 80 set 428 1.08\n"
                  "dialog 80 press 1\nmenu 1030\n"
                  "answer yes pH will be the plot variable\nmenu 1076\n";
        // "Use input Temperature" is ticked once: each click turns it over.
        script << "dialog 84 click 1505\n";
        for (const Axis& a : axes)
            script << "dialog 84 set 540 " << a.low << "\ndialog 84 set 541 " << 20.0 * a.low
                   << "\ndialog 84 press 1\nmenu 1041\nmenu 1038\ntext DisplaypHWater " << a.page
                   << "\n";
        RunIn(script.str() + "answer yes\nmenu 1076\n");
        for (const Axis& a : axes) {
            const std::string page = Read(a.page);
            const std::vector<double> rowPh = PageRow(page, "pH "),
                                      alkalinity = PageRow(page, "\"M\" Alkalinity");
            ASSERT_EQ(rowPh.size(), 7u) << page;
            ASSERT_EQ(alkalinity.size(), 7u) << page;
            read[h2s][a.page] = {rowPh, alkalinity};
        }
    }
    const auto& sweet = read[0.0];
    EXPECT_NEAR(sweet.at("low.txt").first[0], 7.662, 0.03);
    EXPECT_NEAR(sweet.at("low.txt").first[6], 6.794, 0.03);
    for (const double h2s : {50.0, 80.0}) {
        SCOPED_TRACE(testing::Message() << "H2S " << h2s);
        const auto& sour = read[h2s];
        const std::vector<double>& low = sour.at("low.txt").second;
        for (int k = 1; k < 7; ++k) EXPECT_GT(low[k], low[k - 1]) << "point " << k;
        for (int k = 0; k < 7; ++k) {
            EXPECT_NEAR(sour.at("high.txt").first[k], sweet.at("high.txt").first[k], 0.02)
                << "point " << k;
            const double whole = sweet.at("high.txt").second[k];
            EXPECT_NEAR(sour.at("high.txt").second[k], whole, 0.03 * whole) << "point " << k;
        }
    }
}

// The saturation pressure of water (IAPWS-IF97, region 4) at `kelvin`, in atm.
double SaturationPressureAtm(double kelvin) {
    const double n[] = {0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2,
                        0.12020824702470e5,  -0.32325550322333e7, 0.14915108613530e2,
                        -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,
                        0.65017534844798e3};
    const double t = kelvin + n[8] / (kelvin - n[9]);
    const double a = t * t + n[0] * t + n[1];
    const double b = n[2] * t * t + n[3] * t + n[4];
    const double c = n[5] * t * t + n[6] * t + n[7];
    const double mpa = std::pow(2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c)), 4.0);
    return mpa * 1.0e6 / 101325.0;
}

// A water at 1 atm heated past its boiling point is held at its saturation
// pressure, and every temperature has its own: Vary Temperature of sea water
// over 300 to 302 F and over 212 to 400 F shows at each point the saturation
// pressure of that point's temperature, within 1 % (seen failing with the
// saturation pressure kept by whole kelvins: 4.56 at six points of 300 to
// 302 F for 4.56 to 4.68).
TEST_F(BrineDriversRun, EachTemperatureHasItsOwnSaturationPressure) {
    for (const auto& [low, high] : {std::pair{300.0, 302.0}, std::pair{220.0, 400.0}}) {
        SCOPED_TRACE(low);
        std::ostringstream whatIf;
        whatIf << "dialog 84 set 534 " << low << "\ndialog 84 set 532 " << high
               << "\ndialog 84 press 1\nmenu 1041\n";
        RunIn(SeaWater("8.1") + "menu 1030\n" + whatIf.str() +
              "menu 1036\ntext DisplayTempWater t.txt\n");
        const std::string t = Read("t.txt");
        const std::vector<double> pressure = PageRow(t, "Pressure(atm)");
        const std::vector<double> temperature = PageRow(t, "Temperature(");
        ASSERT_EQ(pressure.size(), 7u) << t;
        ASSERT_EQ(temperature.size(), 7u) << t;
        for (size_t k = 0; k < 7; ++k) {
            const double kelvin = (temperature[k] - 32.0) / 1.8 + 273.15;
            const double expected = SaturationPressureAtm(kelvin);
            EXPECT_NEAR(pressure[k], expected, 0.01 * expected + 0.006)
                << "point " << k << "\n" << t;
        }
    }
}

// The formation water of a waterflood (180 F, Sp.Gr. 1.07): a hard brine whose
// carbonate is much of it paired with calcium and sodium, on the form up to
// its OK.
std::string FormationWater() {
    return "dialog 80 set 407 6.8\ndialog 80 set 400 4200\ndialog 80 set 401 420\n"
           "dialog 80 set 402 250\ndialog 80 set 403 380\ndialog 80 set 404 28000\n"
           "dialog 80 set 405 650\ndialog 80 set 410 12\ndialog 80 set 414 52000\n"
           "dialog 80 set 415 15\ndialog 80 set 472 180\ndialog 80 set 419 520\n"
           "dialog 80 set 427 180\ndialog 80 set 429 1\ndialog 80 set 428 1.07\n"
           "dialog 80 press 1\n";
}

// A hot alkaline water (323.2 F, pH 9.79), its hydroxide a large share of its
// alkalinity: a step of pH moves the alkalinity by thousands of mg/L.
std::string HotAlkalineWater() {
    return "dialog 80 set 407 9.79\ndialog 80 set 400 1440\ndialog 80 set 401 127\n"
           "dialog 80 set 404 6050\ndialog 80 set 414 12270\ndialog 80 set 419 138\n"
           "dialog 80 set 427 323.2\ndialog 80 set 429 1\ndialog 80 set 428 1.014\n"
           "dialog 80 press 1\n";
}

// A pH-control chemical of the what-if dialog: its button, its row on the
// page, the milligrams of the product per milliequivalent (its equivalent
// weight over its strength: 98 % sulfuric acid, 35 % hydrochloric acid, the
// alkalis pure), and the row of the ion it brings with that ion's milligrams
// per milliequivalent. Carbon dioxide brings no ion, moves no alkalinity and
// its row holds no product of known equivalents.
struct Chemical {
    const char* button;
    const char* row;
    double mgPerMeq;
    const char* ion;
    double ionMgPerMeq;
};
const Chemical kSulfuricAcid{"542", "Sulfuric Acid", 49.04 / 0.98, "Sulfate", 96.06 / 2.0};
const Chemical kHydrochloricAcid{"543", "Hydrochloric Acid", 36.46 / 0.35, "Chloride", 35.453};
const Chemical kCarbonDioxide{"544", "Carbon Dioxide", 0.0, nullptr, 0.0};
const Chemical kLime{"549", "Lime", 74.09 / 2.0, "Calcium", 40.078 / 2.0};
const Chemical kSodaAsh{"547", "Soda Ash", 105.99 / 2.0, "Sodium", 22.99};
const Chemical kSodiumBicarbonate{"548", "Sodium Bicarbonate", 84.01, "Sodium", 22.99};
const Chemical kCausticSoda{"545", "Caustic Soda", 40.00, "Sodium", 22.99};
const Chemical kCausticPotash{"546", "Caustic Potash", 56.11, "Potassium", 39.098};

// The acid and the alkali of one run.
struct ChemicalPair {
    const Chemical& acid;
    const Chemical& alkali;
};

// The page's acid and alkali doses of each point in meq/L, acid positive (NaN
// for a dose of carbon dioxide).
std::vector<double> DosesMeq(const std::string& page, const ChemicalPair& c) {
    const std::vector<double> acid = PageRow(page, c.acid.row);
    const std::vector<double> alkali = PageRow(page, c.alkali.row);
    std::vector<double> doses;
    if (acid.size() != 7 || alkali.size() != 7) return doses;
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(acid[k] == 0.0 || alkali[k] == 0.0) << "point " << k << "\n" << page;
        if (acid[k] > 0.0 && !(c.acid.mgPerMeq > 0.0))
            doses.push_back(NAN);
        else if (acid[k] > 0.0)
            doses.push_back(acid[k] / c.acid.mgPerMeq);
        else
            doses.push_back(-alkali[k] / c.alkali.mgPerMeq);
    }
    return doses;
}

// The ion rows a pair can move: the acid's and the alkali's, sulfate and
// chloride always (carbon dioxide must move neither).
std::vector<std::string> IonRows(const ChemicalPair& c) {
    std::vector<std::string> rows = {"Sulfate", "Chloride"};
    for (const Chemical* m : {&c.acid, &c.alkali})
        if (m->ion != nullptr && std::find(rows.begin(), rows.end(), m->ion) == rows.end())
            rows.push_back(m->ion);
    return rows;
}

// Twice the rounding of a page row's numbers, from the decimals its first
// number shows.
double RowRounding(const std::string& page, const std::string& row) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, row.size(), row) != 0) continue;
        std::istringstream words(line.size() > 24 ? line.substr(24) : "");
        std::string first;
        words >> first;
        const size_t point = first.find('.');
        const size_t decimals = point == std::string::npos ? 0 : first.size() - point - 1;
        return std::pow(10.0, -static_cast<double>(decimals)) * 1.1;
    }
    return 0.0;
}

// The acid or alkali a point doses is what moves the water's total alkalinity
// from where it stood (`start`, meq/L, the water before pH control) to where
// the point shows it (`reached`), within 2 %; the chemical's ion row grows by
// as many milliequivalents and no other ion row moves (`ionStart`: each row
// before the dose, in mg/L or, with `epm`, in meq/L, within the rounding of
// the row). A dose of carbon dioxide moves no ion and no alkalinity. Where
// the points are `blends` of two waters (the mixing profile's five inner
// points), within 5 %: a blend shows the pH of its waters' mixed hydrogen ion
// beside their blended carbonate, not the pH that carbonate settles at in the
// blend at its own temperature, and its dose is counted on the dosed water
// (a sixth of sea water at 77 F in formation water at 180 F: 0.996 meq for
// the 0.950 its pages move).
void ExpectDoseMovesTheAlkalinity(const std::vector<double>& doses,
                                  const std::vector<double>& start,
                                  const std::vector<double>& reached, const std::string& page,
                                  const std::map<std::string, std::vector<double>>& ionStart,
                                  const ChemicalPair& c, bool epm, bool blends = false) {
    ASSERT_EQ(doses.size(), 7u) << page;
    for (const auto& [row, before] : ionStart) {
        const std::vector<double> now = PageRow(page, row);
        ASSERT_EQ(now.size(), 7u) << row << "\n" << page;
        ASSERT_EQ(before.size(), 7u) << row;
        for (int k = 0; k < 7; ++k) {
            const bool acidPoint = !(doses[k] < 0.0);
            const Chemical& m = acidPoint ? c.acid : c.alkali;
            const double meq = std::isnan(doses[k]) ? 0.0 : std::fabs(doses[k]);
            const double added = m.ion != nullptr && row == m.ion
                                     ? (epm ? meq : meq * m.ionMgPerMeq)
                                     : 0.0;
            EXPECT_NEAR(now[k] - before[k], added, 0.02 * added + RowRounding(page, row))
                << row << " at point " << k << "\n" << page;
        }
    }
    for (int k = 0; k < 7; ++k) {
        const double change = start[k] - reached[k];
        // Carbon dioxide takes no alkalinity away: it turns the carbonate into
        // bicarbonate and the bicarbonate into carbonic acid, and stays as
        // carbonic acid itself.
        if (std::isnan(doses[k])) {
            EXPECT_NEAR(change, 0.0, 0.01 * std::fabs(start[k]) + 0.005)
                << "carbon dioxide at point " << k << "\n" << page;
            continue;
        }
        const double share = blends && k > 0 && k < 6 ? 0.05 : 0.02;
        EXPECT_NEAR(doses[k], change, share * std::fabs(change) + 0.005)
            << "point " << k << "\n" << page;
    }
}

// Each ion row of a pair on a page, as it stands at point `k` (every point
// when `k` is -1).
std::map<std::string, std::vector<double>> IonRowsOf(const std::string& page,
                                                     const ChemicalPair& c, int k) {
    std::map<std::string, std::vector<double>> rows;
    for (const std::string& row : IonRows(c)) {
        const std::vector<double> values = PageRow(page, row);
        rows[row] = k < 0 || values.size() != 7u ? values
                                                 : std::vector<double>(7, values[static_cast<size_t>(k)]);
    }
    return rows;
}

// pH control by every chemical the what-if dialog offers, five pairs of an
// acid and an alkali. Vary pH at 110 F over 5.6 to
// 8.0: the page holds the water's carbonate at each pH, so the point at the
// water's own pH (6.8, no dose) is the water before control and each other
// point's dose is its change of total alkalinity, and the chemical's ion
// moves by as many equivalents (seen failing: soda ash moved the sodium by
// 0.94 of its equivalents, lime the calcium by 0.90, in mg/L and in epm, and
// hydrochloric acid the chloride in epm by half); the same in meq/L units and,
// for sulfuric acid and caustic soda, in
// the print and after the work file is saved and opened again. A hot alkaline
// water over 9.34 to 10.24 takes no dose at its own 9.79 either (seen failing:
// hydrochloric acid 0.01 mg/L there, the axis's third step of 0.15 falling a
// millionth of a pH short of it). Carbon dioxide's dose is the CO2 the water
// takes, the same mg/L in meq/L reporting (seen failing, once Vary pH dosed
// the CO2: 234.07 for 917.52 at pH 5.6, the alkalinity it moves), and the
// water it makes keeps its alkalinity (seen failing: "M" alkalinity 151.5 at
// pH 5.6 for the water's 385.1, 4.67 meq/L lost, 4.36 in meq/L). The mixing
// profile of the formation water with sea water injected, controlled to pH
// 6.5: each mix's dose moves its alkalinity from the mix's own (the profile
// without control) to the one it shows, and its sulfate row holds the acid's
// sulfate that its calculation used.
TEST_F(BrineDriversRun, PhControlDoseIsTheAlkalinityItMoves) {
    const std::string control = "dialog 84 set 535 110\n";
    struct Case {
        const char* name;
        std::string units;
        bool epm;
        std::string water;  // the surface water, calculated
        std::string axis;   // the what-if's temperature and pH axis
        double ph;          // the water's own pH, point 3 of the axis
    };
    const std::string formation = FormationWater() + "menu 1030\n";
    const Case cases[] = {
        {"mg/L", "", false, formation, control, 6.8},
        {"meq/L", "dialog 29 click 633\ndialog 29 press 1\nmenu 1065\n", true, formation, control,
         6.8},
        {"a hot alkaline water, mg/L", "", false, HotAlkalineWater() + "menu 1030\n",
         "dialog 84 set 535 323.2\ndialog 84 set 533 9.34\ndialog 84 set 530 10.24\n", 9.79}};
    const ChemicalPair pairs[] = {{kSulfuricAcid, kCausticSoda},
                                  {kHydrochloricAcid, kLime},
                                  {kCarbonDioxide, kSodaAsh},
                                  {kSulfuricAcid, kSodiumBicarbonate},
                                  {kHydrochloricAcid, kCausticPotash}};
    for (const ChemicalPair& pair : pairs) {
        const bool first = &pair == &pairs[0];
        const std::string chemicals = std::string("dialog 84 click ") + pair.acid.button +
                                      "\ndialog 84 click " + pair.alkali.button + "\n";
        // Carbon dioxide below pH 6.8 is questioned, at the evaluation pH 6.5
        // on OK and at the points below 6.8 of Vary pH; the run goes on.
        const bool co2 = &pair.acid == &kCarbonDioxide;
        const std::string goOn = "answer no WARNING: CO2 is not recommended\n";
        const std::string onOk = co2 ? goOn : "";
        const std::string onVaryPh = co2 ? goOn + goOn + goOn : "";
        // So is sodium bicarbonate above pH 8.3.
        std::string bicarbonateAbove8Point3;
        if (&pair.alkali == &kSodiumBicarbonate)
            for (int box = 0; box < 30; ++box)
                bicarbonateAbove8Point3 += "answer no WARNING: NaHCO3 is not recommended\n";
        // Carbon dioxide's dose in each case: CO2 per litre in mg/L, per
        // kilogram in epm, as the other chemicals' doses.
        std::map<std::string, std::vector<double>> co2Doses;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pair.acid.row) + " and " + pair.alkali.row + ", " + c.name);
            for (const auto& e : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(e.path());
            std::ofstream(folder / "printers.cfg") << "PDF | letter | 300 | colour | out\n";
            std::filesystem::create_directories(folder / "out");
            const bool print = first && !c.epm;
            RunIn(c.water + c.units + c.axis + chemicals + onOk + "dialog 84 press 1\nmenu 1041\n" +
                  onVaryPh + bicarbonateAbove8Point3 +
                  "menu 1038\ntext DisplaypHWater ph.txt\n" +
                  (print ? "printer PDF\nmenu 1050\n" : "") +
                  (first ? "file \\W2.KRV\nmenu 1022\nmenu 1019\nfile \\W2.KRV\nmenu 1020\n"
                           "menu 1038\ntext DisplaypHWater opened.txt\n"
                         : ""));
            const std::string page = Read("ph.txt");
            if (first) {
                EXPECT_EQ(Read("opened.txt"), page);
            }
            const std::vector<double> ph = PageRow(page, "pH ");
            const std::vector<double> alkalinity = PageRow(page, "\"M\" Alkalinity");
            ASSERT_EQ(ph.size(), 7u) << page;
            ASSERT_EQ(alkalinity.size(), 7u) << page;
            ASSERT_NEAR(ph[3], c.ph, 1e-9) << page;
            const std::vector<double> doses = DosesMeq(page, pair);
            ASSERT_EQ(doses.size(), 7u) << page;
            EXPECT_EQ(doses[3], 0.0) << page;
            EXPECT_GT(PageRow(page, pair.acid.row)[0], 0.0) << page;
            EXPECT_GT(PageRow(page, pair.alkali.row)[6], 0.0) << page;
            // In meq/L reporting the alkalinity rows are milliequivalents, as the ions.
            const double perMeq = c.epm ? 1.0 : kCaCO3PerEq;
            std::vector<double> start(7, alkalinity[3] / perMeq);
            std::vector<double> reached;
            for (double a : alkalinity) reached.push_back(a / perMeq);
            ExpectDoseMovesTheAlkalinity(doses, start, reached, page, IonRowsOf(page, pair, 3),
                                         pair, c.epm);
            if (co2) co2Doses[c.name] = PageRow(page, pair.acid.row);

            // The printed page doses the same (the profile's print is greyed in epm
            // reporting once its page is shown).
            if (!print) continue;
            std::string printed;
            for (const auto& e : std::filesystem::recursive_directory_iterator(folder / "out"))
                if (e.path().extension() == ".pdf")
                    printed = Tool("pdftotext -layout '" + e.path().string() + "' -");
            for (const char* row : {pair.acid.row, pair.alkali.row}) {
                std::string line;
                for (const std::string& l : TextLines(printed))
                    if (l.find(row) != std::string::npos) line = l;
                ASSERT_FALSE(line.empty()) << row << "\n" << printed;
                std::istringstream words(line.substr(line.find(row) + std::strlen(row)));
                std::vector<double> values;
                for (double v; words >> v;) values.push_back(v);
                EXPECT_EQ(values, PageRow(page, row)) << printed;
            }
        }
        if (!co2) continue;
        const std::vector<double>& mgL = co2Doses["mg/L"];
        const std::vector<double>& meqL = co2Doses["meq/L"];
        ASSERT_EQ(mgL.size(), 7u);
        ASSERT_EQ(meqL.size(), 7u);
        // The formation water's specific gravity (seen failing: epm showed
        // the figure of mg/L).
        constexpr double kFormationGravity = 1.07;
        for (size_t k = 0; k < 7; ++k)
            EXPECT_NEAR(meqL[k], mgL[k] / kFormationGravity, 0.005 * mgL[k] + 0.011)
                << "carbon dioxide at point " << k;
    }

    // The mixing profile with and without pH control.
    std::map<bool, std::string> mixes;
    for (bool controlled : {false, true}) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(e.path());
        RunIn(FormationWater() + "menu 1032\n" + SeaWater("8.1") + "menu 1031\n" +
              FormationWater() + "menu 1030\n" +
              (controlled ? control + "dialog 84 click 542\ndialog 84 click 545\n"
                                      "dialog 84 set 550 6.5\ndialog 84 press 1\nmenu 1041\n"
                          : std::string()) +
              "menu 1042\ntext DisplayCycledWater mix.txt\n");
        mixes[controlled] = Read("mix.txt");
    }
    const std::string& mix = mixes[true];
    // Alkalinity from the species rows, meq/L: bicarbonate and carbonate
    // (hydroxide and hydrogen ion are below 0.01 meq/L from pH 6.5 to 8.1).
    auto alkalinityOf = [](const std::string& page) {
        const std::vector<double> hco3 = PageRow(page, "Bicarbonate");
        const std::vector<double> co3 = PageRow(page, "Carbonate");
        std::vector<double> a;
        for (size_t k = 0; k < hco3.size() && k < co3.size(); ++k)
            a.push_back(hco3[k] / kHco3 + 2.0 * co3[k] / 60.0089);
        return a;
    };
    const std::vector<double> start = alkalinityOf(mixes[false]);
    const std::vector<double> reached = alkalinityOf(mix);
    ASSERT_EQ(start.size(), 7u) << mixes[false];
    ASSERT_EQ(reached.size(), 7u) << mix;
    for (double ph : PageRow(mix, "pH ")) EXPECT_NEAR(ph, 6.5, 1e-9) << mix;
    const ChemicalPair acidAndSoda{kSulfuricAcid, kCausticSoda};
    const std::vector<double> doses = DosesMeq(mix, acidAndSoda);
    ASSERT_EQ(doses.size(), 7u) << mix;
    for (double d : doses) EXPECT_GT(d, 0.5) << mix;  // every mix here needs acid
    ExpectDoseMovesTheAlkalinity(doses, start, reached, mix,
                                 IonRowsOf(mixes[false], acidAndSoda, -1), acidAndSoda, false,
                                 true);
}

// The "P" alkalinity of sea water typed at pH 9.2 over pH 7.4 to 9.8, and typed
// at pH 10.5 over 9.3 to 10.5, at 77 F: 0 at or below pH 8.3; above it, the
// alkalinity the water loses titrated down to 8.3, its carbonate (pairs with
// it) split there as the page splits it at its own pH and its hydroxide that
// of pH 8.3; and never so large that 2P - M exceeds the hydroxide. At pH 10.5
// the hydroxide is near half of P (54.1 as CaCO3 with it, 28.9 without).
TEST_F(BrineDriversRun, PhenolphthaleinAlkalinityIsTheTitrationTo8Point3) {
    struct Typing {
        const char* ph;
        const char* low;
        const char* high;
        int above;  // points above pH 8.3
    };
    for (const Typing& typing : {Typing{"9.2", "7.4", "9.8", 4}, Typing{"10.5", "9.3", "10.5", 7}}) {
        SCOPED_TRACE(std::string("typed at pH ") + typing.ph);
        RunIn(SeaWater(typing.ph) + "menu 1030\ndialog 84 click 1505\ndialog 84 set 533 " +
              typing.low + "\ndialog 84 set 530 " + typing.high +
              "\ndialog 84 press 1\nmenu 1041\nmenu 1038\ntext DisplaypHWater ph.txt\n"
              "menu 1073 DisplaypHWater\ntext DisplaypHWater species.txt\n");
        const std::string page = Read("ph.txt");
        const std::string species = Read("species.txt");
        const std::vector<double> ph = PageRow(page, "pH ");
        const std::vector<double> m = PageRow(page, "\"M\" Alkalinity");
        const std::vector<double> p = PageRow(page, "\"P\" Alkalinity");
        const std::vector<double> oh = PageRow(page, "OH Alkalinity");
        const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
        const std::vector<double> hco3 = PageRow(species, "Bicarbonate");
        const std::vector<double> co3 = PageRow(species, "Carbonate");
        for (const std::vector<double>* row : {&ph, &m, &p, &oh})
            ASSERT_EQ(row->size(), 7u) << page;
        for (const std::vector<double>* row : {&co2, &hco3, &co3})
            ASSERT_EQ(row->size(), 7u) << species;
        int above = 0;
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE("pH " + std::to_string(ph[k]));
            if (ph[k] <= 8.3) {
                EXPECT_EQ(p[k], 0.0) << page;
                continue;
            }
            ++above;
            // mmol/L of the three and the ratios to bicarbonate at pH 8.3.
            const double c = co2[k] / 44.0095, b = hco3[k] / kHco3, a = co3[k] / 60.0089;
            const double shift = std::pow(10.0, ph[k] - 8.3);
            const double bEnd = (a + b + c) / (1.0 + c / b * shift + a / b / shift);
            const double ohNow = oh[k] / kCaCO3PerEq;
            const double lost =
                (b + 2.0 * a + ohNow) - (bEnd * (1.0 + 2.0 * a / b / shift) + ohNow / shift);
            const double expected = lost * kCaCO3PerEq;
            EXPECT_NEAR(p[k], expected, 0.1 * expected + 0.3) << page << species;
            EXPECT_LE(2.0 * p[k] - m[k], oh[k] + 0.3) << page;
        }
        EXPECT_EQ(above, typing.above) << page;
    }
}

// The carbonate models of OPTIONS > CO3 Calc's: a temperature profile of a
// water at a held pH of 6.5, where a third of its carbonate is dissolved CO2.
// The closed models (0, the program's start, and 2, "Total Carbon") hold its
// total carbonate at every point, the open one ("Alkalinity", 3) its
// alkalinity; what each does not hold moves with the temperature.
TEST_F(BrineDriversRun, EachCarbonateModelHoldsItsOwnQuantity) {
    const std::string water =
        "dialog 80 set 407 6.5\ndialog 80 set 400 40\ndialog 80 set 401 10\ndialog 80 set 404 200\n"
        "dialog 80 set 414 300\ndialog 80 set 415 50\ndialog 80 set 419 150\n"
        "dialog 80 set 427 77\ndialog 80 set 429 1\ndialog 80 set 428 1.0\ndialog 80 press 1\n"
        "menu 1030\ndialog 84 set 534 77\ndialog 84 set 532 299\ndialog 84 press 1\nmenu 1041\n";
    const std::string profile =
        "menu 1036\ntext DisplayTempWater temp.txt\nmenu 1073 DisplayTempWater\n"
        "text DisplayTempWater species.txt\n";
    struct Model {
        const char* name;
        std::string toggles;  // from the program's start
        bool open;
    };
    const Model models[] = {
        {"0", "", false},
        {"3", "answer yes Total Carbon Will\nmenu 1069\n", true},
        {"2", "answer yes Total Carbon Will\nmenu 1069\nanswer yes Alkalinity Will\nmenu 1069\n",
         false},
    };
    for (const Model& model : models) {
        SCOPED_TRACE(std::string("carbonate model ") + model.name);
        RunIn(water + model.toggles + profile);
        const std::string page = Read("temp.txt");
        const std::string species = Read("species.txt");
        const std::vector<double> alkalinity = PageRow(page, "\"M\" Alkalinity");
        const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
        const std::vector<double> hco3 = PageRow(species, "Bicarbonate");
        const std::vector<double> co3 = PageRow(species, "Carbonate");
        ASSERT_EQ(alkalinity.size(), 7u) << page;
        for (const std::vector<double>* row : {&co2, &hco3, &co3})
            ASSERT_EQ(row->size(), 7u) << species;
        std::vector<double> total;
        for (int k = 0; k < 7; ++k)
            total.push_back(co2[k] / 44.0095 + hco3[k] / kHco3 + co3[k] / 60.0089);
        const std::vector<double>& heldRow = model.open ? alkalinity : total;
        const std::vector<double>& freeRow = model.open ? total : alkalinity;
        for (int k = 1; k < 7; ++k)
            EXPECT_NEAR(heldRow[k], heldRow[0], 0.02 * heldRow[0]) << "point " << k << "\n"
                                                                   << page << species;
        EXPECT_GT(std::fabs(freeRow[6] - freeRow[0]), 0.1 * freeRow[0]) << page << species;
    }
}

}  // namespace

// The drivers of the surface water start from its own calculation, whatever ran
// before them: the injection water typed after the brine (the last water the
// engine calculated) changes no page, grid or well row of the brine's, and the
// pressure profile is the same after the temperature profile as without it.
TEST_F(BrineDriversRun, DriversStartFromTheSurfaceWatersOwnCalculation) {
    const Brine brine = BrineSet()[1];
    const std::string drivers =
        kPhFollowsTemperature +
        "menu 1036\ntext DisplayTempWater temp.txt\ntext DisplayTempValues tv.txt\n"
        "menu 1038\ntext DisplaypHWater ph.txt\n"
        "menu 228\ntext DisplayPressWater press.txt\ntext DisplayPressValues pv.txt\n"
        "menu 230\nfile \\P.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
        "menu 1040\nfile \\G.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
        "menu 1248\nfile well.csv\nanswer no\nmenu 1655 DisOnePage\n";
    const std::vector<std::string> outputs = {"temp.txt", "tv.txt", "ph.txt", "press.txt",
                                              "pv.txt",   "P.DAT",  "G.DAT",  "well.csv"};
    auto take = [&] {
        std::map<std::string, std::string> taken;
        for (const std::string& name : outputs) {
            taken[name] = WithoutSampleTime(Read(name));
            EXPECT_FALSE(taken[name].empty()) << name << "\n" << Log();
            std::filesystem::remove(folder / name);
        }
        return taken;
    };

    RunIn(SeaWater("8.1") + "menu 1031\n" + Entry(brine) + drivers);
    const std::map<std::string, std::string> surfaceLast = take();
    RunIn(Entry(brine) + SeaWater("8.1") + "menu 1031\n" + drivers);
    const std::map<std::string, std::string> injectionLast = take();
    for (const std::string& name : outputs)
        EXPECT_EQ(injectionLast.at(name), surfaceLast.at(name)) << name;

    RunIn(Entry(brine) + kPhFollowsTemperature +
          "menu 228\ntext DisplayPressWater press.txt\ntext DisplayPressValues pv.txt\n");
    EXPECT_EQ(WithoutSampleTime(Read("press.txt")), surfaceLast.at("press.txt"));
    EXPECT_EQ(WithoutSampleTime(Read("pv.txt")), surfaceLast.at("pv.txt"));
}

namespace {

// A brine typed at `fahrenheit` (Na 15,000, Ca 1,200, Mg 200, K 200, SO4 150,
// HCO3 700 mg/L, Sp.Gr. 1.03) at pH `ph`, with `more` form lines (a weak acid
// or base and the chloride that balances it), up to its chemistry and
// indicator pages saved under `name`.
std::string WeakBaseBrine(double fahrenheit, const std::string& ph, const std::string& more,
                          const std::string& name) {
    std::ostringstream s;
    s << "dialog 80 set 407 " << ph
      << "\ndialog 80 set 404 15000\ndialog 80 set 400 1200\ndialog 80 set 401 200\n"
         "dialog 80 set 405 200\ndialog 80 set 414 25000\ndialog 80 set 415 150\n"
         "dialog 80 set 419 700\ndialog 80 set 411 0\ndialog 80 set 413 0\n"
         "dialog 80 set 421 0\ndialog 80 set 422 0\ndialog 80 set 423 0\n"
         "dialog 80 set 466 0\n"
      << more << "dialog 80 set 427 " << fahrenheit
      << "\ndialog 80 set 429 1\ndialog 80 set 428 1.03\ndialog 80 press 1\nmenu 1030\n"
         "text DisplayMUWater "
      << name << ".txt\ntext DisplayMUValues " << name << "v.txt\n";
    return s.str();
}

}  // namespace

// Ammonia, borate, silicate and the organic acids carry alkalinity by their own
// species at the water's pH and temperature, the rest of the typed alkalinity
// the carbonate's. Ammonia's pKa is 9.252 at 25 C moved by its enthalpy 12.48
// kcal/mol (van 't Hoff): 9.74 at 50 F, 8.29 at 140 F, 7.55 at 200 F. The
// brine at pH 6.6 with 100 mg/L of ammonia (as NH3, chloride 25,208) is the
// brine without it but for the NH3 that pKa gives (none to 10 % of it): its
// dissolved CO2, its calcite and the "M" alkalinity of Vary pH at every point
// fall in proportion to the carbonate it leaves (seen failing at 140 F: CO2
// 164.7 for 109.4 mg/L, calcite 7.2 for 4.8, "M" 904.8 for 601.7 at pH 6.8:
// the ammonium counted as alkalinity). Boric and silicic acid carry none at pH
// 6.6, phosphate none at pH 5.0: 20 mg/L of boron, 50 of silica or 50 of
// phosphate leave CO2 and calcite within 1.5 %; 100 of H2S at pH 5.0 the
// bisulfide its pKa gives at the temperature (none to 2 % of the CO2). The
// typed alkalinity is a titration's to pH 4.5, which takes up of 300 mg/L of
// acetic acid (pKa 4.756 at 25 C; it moves by less than 0.15 up to 100 C) the
// anions formed between the end point and the water's pH: at pH 6.6 about
// half of it, at pH 5.0 a quarter; that share leaves the carbonate (seen
// failing: CO2 unmoved, the acids split the wrong way round and counted
// twice; the whole anion at the pH counted). At pH 8.6 ammonia carries
// the NH3 its pKa and the brine's activity coefficient of NH4+ (0.55) give.
TEST_F(BrineDriversRun, WeakAcidsAndBasesCarryAlkalinityByTheirOwnSpecies) {
    constexpr double kNh3 = 17.0306, kAcetic = 60.052, kHco3PerMeq = 61.0171;
    const double typedMeq = 700.0 / kHco3PerMeq;
    const std::string ammonia = "dialog 80 set 411 100\ndialog 80 set 414 25208\n";
    // The brine's ionic strength (mol/L for mol/kg) and the activity
    // coefficient of NH4+ in it by the extended Debye-Hueckel law at 25 C (A
    // 0.5085, B 0.3281 per angstrom, ion size 2.5 angstrom); NH3 takes 1.
    const double strength =
        0.5 * (15000.0 / kNa + 4.0 * 1200.0 / kCa + 4.0 * 200.0 / kMg + 200.0 / kK +
               25000.0 / kCl + 4.0 * 150.0 / 96.0626 + 700.0 / kHco3PerMeq) /
        1000.0;
    const double gammaNh4 = std::pow(
        10.0, -0.5085 * std::sqrt(strength) / (1.0 + 0.3281 * 2.5 * std::sqrt(strength)));
    // The alkalinity 100 mg/L of ammonia carries at pH `ph` and `fahrenheit`, meq/L.
    auto ammoniaMeq = [&](double fahrenheit, double ph) {
        const double kelvin = (fahrenheit - 32.0) / 1.8 + 273.15;
        const double pKa =
            9.252 + 12.48 / (0.0019872 * std::log(10.0)) * (1.0 / kelvin - 1.0 / 298.15);
        const double nh3PerNh4 = gammaNh4 * std::pow(10.0, ph - pKa);
        return 100.0 / kNh3 * nh3PerNh4 / (1.0 + nh3PerNh4);
    };
    auto co2Of = [&](const std::string& name) {
        return DissolvedCo2Row(Read(name + ".txt"));
    };
    auto calciteOf = [&](const std::string& name) {
        return PageRatios(Read(name + "v.txt")).at("calc");
    };
    for (double fahrenheit : {50.0, 77.0, 100.0, 140.0, 200.0}) {
        SCOPED_TRACE("at " + std::to_string(fahrenheit) + " F");
        const std::string whatIf =
            "dialog 84 set 533 6.2\ndialog 84 set 530 7.4\ndialog 84 set 535 " +
            std::to_string(fahrenheit) + "\ndialog 84 press 1\nmenu 1041\n";
        RunIn(WeakBaseBrine(fahrenheit, "6.6", "", "plain") + whatIf +
              "menu 1038\ntext DisplaypHWater ph0.txt\n" +
              WeakBaseBrine(fahrenheit, "6.6", ammonia, "nh3") +
              "menu 1038\ntext DisplaypHWater ph1.txt\n" +
              WeakBaseBrine(fahrenheit, "6.6", "dialog 80 set 413 20\n", "b") +
              WeakBaseBrine(fahrenheit, "6.6", "dialog 80 set 422 50\n", "si") +
              WeakBaseBrine(fahrenheit, "6.6", "dialog 80 set 466 300\n", "ac") +
              WeakBaseBrine(fahrenheit, "5.0", "", "plain5") +
              WeakBaseBrine(fahrenheit, "5.0", "dialog 80 set 466 300\n", "ac5") +
              WeakBaseBrine(fahrenheit, "5.0", "dialog 80 set 423 50\n", "po5") +
              WeakBaseBrine(fahrenheit, "5.0", "dialog 80 set 421 100\n", "hs5") +
              WeakBaseBrine(fahrenheit, "8.6", "", "plain9") +
              WeakBaseBrine(fahrenheit, "8.6", ammonia, "nh39"));
        const double co2 = co2Of("plain"), calcite = calciteOf("plain");
        ASSERT_GT(co2, 0.0) << Read("plain.txt");
        for (const char* name : {"b", "si"}) {
            SCOPED_TRACE(name);
            EXPECT_NEAR(co2Of(name), co2, 0.015 * co2) << Read(std::string(name) + ".txt");
            ExpectSame(calcite, calciteOf(name), 0.015, name);
        }
        // Phosphate at pH 5.0, two units below its pKa of 7.2: as good as all
        // H2PO4-, it carries none. H2S carries the bisulfide its pKa gives:
        // 6.994 at 25 C moved by its enthalpy 5.30 kcal/mol (6.27 at 200 F),
        // HS- with the coefficient of an ion of 3.5 angstrom.
        const double plain5 = co2Of("plain5");
        EXPECT_NEAR(co2Of("po5"), plain5, 0.015 * plain5) << Read("plain5.txt") << Read("po5.txt");
        ExpectSame(calciteOf("plain5"), calciteOf("po5"), 0.015, "phosphate at pH 5.0");
        const double kelvin = (fahrenheit - 32.0) / 1.8 + 273.15;
        const double pKaH2s =
            6.994 + 5.30 / (0.0019872 * std::log(10.0)) * (1.0 / kelvin - 1.0 / 298.15);
        const double gammaHs = std::pow(
            10.0, -0.5085 * std::sqrt(strength) / (1.0 + 0.3281 * 3.5 * std::sqrt(strength)));
        const double hsPerH2s = std::pow(10.0, 5.0 - pKaH2s) / gammaHs;
        const double bisulfide = 100.0 / 34.08 * hsPerH2s / (1.0 + hsPerH2s);
        EXPECT_NEAR(co2Of("hs5") / plain5, 1.0 - bisulfide / typedMeq,
                    0.01 + 0.2 * bisulfide / typedMeq)
            << Read("plain5.txt") << Read("hs5.txt");

        // Ammonia at pH 6.6: the carbonate keeps all but the NH3's share.
        const double carried = ammoniaMeq(fahrenheit, 6.6);
        const double kept = co2Of("nh3") / co2;
        EXPECT_NEAR(kept, 1.0 - carried / typedMeq, 0.01 + 0.15 * carried / typedMeq)
            << "NH3 " << carried << " meq/L\n" << Read("plain.txt") << Read("nh3.txt");
        ExpectSame(calcite * kept, calciteOf("nh3"), 0.02, "calcite with ammonia");
        const std::vector<double> m0 = PageRow(Read("ph0.txt"), "\"M\" Alkalinity");
        const std::vector<double> m1 = PageRow(Read("ph1.txt"), "\"M\" Alkalinity");
        ASSERT_EQ(m0.size(), 7u) << Read("ph0.txt");
        ASSERT_EQ(m1.size(), 7u) << Read("ph1.txt");
        for (size_t k = 0; k < 7; ++k)
            EXPECT_NEAR(m1[k], kept * m0[k], 0.01 * m0[k]) << "point " << k;

        // Acetate: the anions its pKa and its activity coefficient (extended
        // Debye-Hueckel, ion size 4.5 angstrom) give at the water's pH less
        // those they give at pH 4.5 leave the carbonate.
        const double gammaAcetate = std::pow(
            10.0, -0.5085 * std::sqrt(strength) / (1.0 + 0.3281 * 4.5 * std::sqrt(strength)));
        const auto acetateAt = [gammaAcetate](double ph) {
            const double acetatePerAcid = std::pow(10.0, ph - 4.756) / gammaAcetate;
            return 300.0 / kAcetic * acetatePerAcid / (1.0 + acetatePerAcid);
        };
        const double acetate = acetateAt(6.6) - acetateAt(4.5);
        EXPECT_NEAR(co2Of("ac") / co2, 1.0 - acetate / typedMeq, 0.03) << Read("ac.txt");
        const double acetate5 = acetateAt(5.0) - acetateAt(4.5);
        EXPECT_NEAR(co2Of("ac5") / co2Of("plain5"), 1.0 - acetate5 / typedMeq, 0.03)
            << Read("ac5.txt");

        // Ammonia at pH 8.6: the NH3 its pKa at the water's temperature gives.
        const double nh3 = ammoniaMeq(fahrenheit, 8.6);
        EXPECT_NEAR(typedMeq * (1.0 - co2Of("nh39") / co2Of("plain9")), nh3, 0.15 * nh3 + 0.03)
            << Read("plain9.txt") << Read("nh39.txt");
    }
}

// A sour brine's pCO2 profile follows its gas: Ca 400, Na 10,000, Cl 16,000
// mg/L with HCO3 300 or 100 and H2S 50 to 250 mg/L at pH 7.0, 77 F and 1 atm,
// over 0.001 to 0.02 atm. The dissolved CO2 is the gas's by Henry's law at
// every point, in proportion to the pCO2 within 4 % (the brine's ionic
// strength hardly moves), and rises with each step; the pH falls with it
// (seen failing from H2S 70 on: CO2 0.5 0.5 0.7 0.9 1.1 1.2 22.3 mg/L for
// H2S 250, and falling 15.1 then 10.1 for HCO3 100 and H2S 80: the bisulfide's
// buffer sent the pH past its balance further each pass). The pCO2 grid's
// cells at 77 F are the profile's points.
TEST_F(BrineDriversRun, SourPco2ProfileFollowsItsGas) {
    struct Sour {
        double hco3;
        double h2s;
    };
    constexpr double kLow = 0.001, kHigh = 0.02;
    for (const Sour sour : {Sour{300, 250}, Sour{300, 80}, Sour{100, 80}, Sour{200, 120},
                            Sour{300, 50}}) {
        SCOPED_TRACE("HCO3 " + std::to_string(sour.hco3) + " H2S " + std::to_string(sour.h2s));
        std::ostringstream s;
        s << "dialog 80 set 407 7.0\ndialog 80 set 404 10000\ndialog 80 set 400 400\n"
             "dialog 80 set 414 16000\ndialog 80 set 419 "
          << sour.hco3 << "\ndialog 80 set 421 " << sour.h2s
          << "\ndialog 80 set 427 77\ndialog 80 set 429 1\ndialog 80 press 1\nmenu 1030\n"
             "dialog 84 set 535 77\ndialog 84 set 534 77\ndialog 84 set 532 137\n"
             "dialog 84 set 540 "
          << kLow << "\ndialog 84 set 541 " << kHigh
          << "\ndialog 84 press 1\nmenu 1041\nanswer yes pH will be the plot variable\n"
             "menu 1076\nmenu 1038\ntext DisplaypHWater pco2.txt\n"
             "text DisplaypHValues pco2v.txt\n"
             "menu 1073 DisplaypHWater\ntext DisplaypHWater species.txt\n"
             "menu 1040\nfile \\G.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
             "answer yes\nmenu 1076\n";
        std::filesystem::remove(folder / "G.DAT");
        RunIn(s.str());
        const std::string page = Read("pco2.txt"), species = Read("species.txt");
        const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
        const std::vector<double> ph = PageRow(page, "pH ");
        ASSERT_EQ(co2.size(), 7u) << species;
        ASSERT_EQ(ph.size(), 7u) << page;
        const double henry = co2[6] / kHigh;  // mg/L per atm
        for (size_t k = 0; k < 7; ++k) {
            const double pco2 = kLow + (kHigh - kLow) * static_cast<double>(k) / 6.0;
            EXPECT_NEAR(co2[k], henry * pco2, 0.04 * henry * pco2 + 0.06)
                << "point " << k << "\n" << species;
            if (k > 0) {
                EXPECT_GT(co2[k], co2[k - 1]) << "point " << k << "\n" << species;
                EXPECT_LT(ph[k], ph[k - 1]) << "point " << k << "\n" << page;
            }
        }
        // CO2's Henry constant near 25 C, 10^-1.47 mol/kg/atm, as mg/L of CO2
        // per atm, the brine's salting out within 15 %.
        EXPECT_NEAR(henry, std::pow(10.0, -1.47) * 44009.5, 0.15 * 1491.0) << species;
        // The pCO2 grid shares the calculation: its 77 F column is the
        // profile, calcite within 3 % at every pCO2.
        const std::string grid = Read("G.DAT"), values = Read("pco2v.txt");
        const std::vector<std::vector<double>> rows = DataFileRows(grid);
        const int column = AxisIndex(DataFileColumns(grid), 77.0);
        ASSERT_EQ(rows.size(), 7u) << grid;
        ASSERT_GE(column, 0) << grid;
        for (const std::vector<double>& row : rows) {
            ASSERT_EQ(row.size(), 8u) << grid;
            const int k = static_cast<int>(std::lround((row[0] - kLow) / (kHigh - kLow) * 6.0));
            ASSERT_TRUE(k >= 0 && k < 7) << grid;
            ExpectSame(ProfileRatios(values, k).at("calc"), row[static_cast<size_t>(column) + 1],
                       0.03, "pCO2 grid at " + std::to_string(row[0]) + " atm");
        }
    }
}
