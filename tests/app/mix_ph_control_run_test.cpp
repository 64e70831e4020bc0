// pH control of the mixes against the single-water drivers: one water at one
// temperature and pH takes one dose whether Vary pH, the temperature profile,
// the mixing profile or a mixing grid brings it there, and a mix brought to its
// target pH keeps the carbonate it had (the acid turns carbonate into CO2, it
// takes none away).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/pipeline/pipeline_records.h"
#include "engine/records.h"
#include "engine/saturation/results_records.h"
#include "graphs/threed/threed_graph_records.h"
#include "graphs/window/threed_window_records.h"
#include "scenarios/frame/whatif_records.h"
#include "scenarios/mixing/mixing_records.h"
#include "scenarios/multimix/multimix_records.h"
#include "tests/app/graph_run_fixture.h"

namespace {

struct Water {
    const char* name;
    std::map<int, double> ions;  // form field -> mg/L
    double ph;
    double temperature;  // F
    double gravity;
    double pressure = 1.0;  // atm
};

// Sea water and a low-salinity water, both typed at 77 F; a formation water
// typed hot.
const Water kSeaWater{"sea water",
                      {{400, 412}, {401, 1290}, {402, 0.01}, {403, 8}, {404, 10770}, {405, 399},
                       {414, 19350}, {415, 2710}, {419, 142}},
                      8.1,
                      77,
                      1.025};
const Water kLowSalinity{"low-salinity water",
                         {{400, 40}, {401, 10}, {404, 200}, {414, 300}, {415, 50}, {419, 150}},
                         7.6,
                         77,
                         1.0};
const Water kFormation{"formation water",
                       {{400, 4200}, {401, 420}, {402, 250}, {403, 380}, {404, 28000},
                        {405, 650}, {410, 12}, {414, 52000}, {415, 15}, {472, 180}, {419, 520}},
                       6.8,
                       180,
                       1.07};
// A hot water near pH 4, its carbonate nearly all dissolved CO2.
const Water kHotAcid{"hot water near pH 4",
                     {{400, 111.6}, {401, 6.38}, {403, 2.25}, {404, 309.11}, {405, 2.34},
                      {414, 639.99}, {419, 97.52}},
                     4.06,
                     313.2,
                     1.001};
// A hot alkaline water of little alkalinity: brought up its pH axis, the
// alkali's dose outweighs the water.
const Water kHotAlkaline{"hot alkaline water",
                         {{400, 230}, {401, 65}, {403, 1}, {404, 914}, {405, 12}, {414, 1941},
                          {415, 43}, {419, 44.5}, {420, 17}},
                         9.68,
                         324,
                         1.002};
// A hot sour brine with barium and iron at 3,500 psia, a CO2-flood water at
// 1,000 psia, a condensed water and a cold injection water.
const Water kHotSourBrine{"hot sour brine",
                          {{404, 35000}, {400, 6000}, {401, 700}, {402, 150}, {403, 400},
                           {410, 40}, {414, 66800}, {415, 20}, {419, 350}, {421, 80}},
                          6.4,
                          260,
                          1.08,
                          238.16};
const Water kCo2Flood{"CO2-flood water",
                      {{400, 2000}, {401, 250}, {404, 19000}, {405, 300}, {414, 32500},
                       {415, 200}, {419, 1200}},
                      5.3,
                      150,
                      1.05,
                      68.046};
const Water kCondensed{"condensed water", {{404, 12}, {410, 3}, {414, 15}, {419, 30}}, 6.2, 180,
                       1.0};
const Water kColdWater{"40 F water",
                       {{400, 60}, {401, 15}, {404, 120}, {414, 220}, {415, 50}, {419, 140}},
                       7.4,
                       40,
                       1.0};
// A hot water of little alkalinity at pH 5.27 (187.6 C): carbon dioxide to pH
// 4.67 leaves more gas in it than its own pressure holds.
const Water kHotLowAlkalinity{"hot water of little alkalinity",
                              {{400, 150.29}, {401, 3.29}, {404, 387.93}, {405, 1.73},
                               {414, 777.17}, {415, 83.49}, {419, 62.81}},
                              5.27,
                              369.6,
                              1.001};
// A brine at pH 4.08 whose CO2 (some 58 g/L as H2CO3) needs 43.5 atm of gas:
// its page holds it there, and carbon dioxide to pH 3.88 needs 188 atm.
const Water kAcidBrine{"acid brine held by its gas",
                       {{400, 934.07}, {401, 429.3}, {402, 29.03}, {403, 70.68}, {404, 4261.29},
                        {405, 85.98}, {414, 9309.94}, {415, 21.33}, {419, 517}},
                       4.08,
                       77,
                       1.011};
// A 312 g/L brine at 132 atm: carbon dioxide takes it from pH 6.87 to 6.27.
const Water kDenseBrine{"dense brine",
                        {{400, 33621.6}, {401, 4098}, {402, 1.13}, {404, 77282.5}, {405, 2716.53},
                         {414, 191916}, {419, 1993.54}},
                        6.87,
                        183.9,
                        1.215,
                        131.767};

// The water on a form (80 the single-water forms, 115 the multi-mix input),
// without its closing button.
std::string Fields(const Water& w, int dialog) {
    std::ostringstream s;
    const std::string d = "dialog " + std::to_string(dialog);
    s << d << " set 407 " << w.ph << "\n";
    for (const auto& [field, mgL] : w.ions) s << d << " set " << field << " " << mgL << "\n";
    s << d << " set 427 " << w.temperature << "\n"
      << d << " set 429 " << w.pressure << "\n"
      << d << " set 428 " << w.gravity << "\n";
    return s.str();
}
// The water as surface, injection and formation water: the mixing profile
// then mixes it with itself, and its first point is all formation water.
const std::string kHalf = "dialog 115 set 492 50\n";
std::string AsEveryWater(const Water& w) {
    const std::string form = Fields(w, 80) + "dialog 80 press 1\n";
    return form + "menu 1032\n" + form + "menu 1031\n" + form + "menu 1030\n";
}

// The chemicals of pH control: the button of the what-if dialog and the row
// (and dose graph) of its dose, named alike on every profile page (seen
// failing: the temperature profile named caustic soda and potash "OH Soda"
// and "OH Potash").
struct Acid {
    const char* button;
    const char* row;
    bool alkali = false;
};
const Acid kSulfuricAcid{"542", "Sulfuric Acid"};
const Acid kHydrochloricAcid{"543", "Hydrochloric Acid"};
const Acid kCarbonDioxide{"544", "Carbon Dioxide"};
const Acid kCausticSoda{"545", "Caustic Soda", true};
const Acid kCausticPotash{"546", "Caustic Potash", true};
const Acid kSodaAsh{"547", "Soda Ash", true};
const Acid kSodiumBicarbonate{"548", "Sodium Bicarbonate", true};
const Acid kLime{"549", "Lime", true};

// Vary pH's axis from `low` to `high` (0.1 apart) and pH control to
// `target`.
struct PhAxis {
    double low = 6.5;
    double high = 7.1;
    double target = 6.5;
};

// pH control with `chemical` (98 % sulfuric acid unless said; caustic soda
// beside an acid, sulfuric acid beside an alkali) to the target; Vary pH over
// the axis at the water's own temperature and pressure; the temperature
// profile from it, its points held at the target. Carbon dioxide is
// questioned below pH 6.8, sodium bicarbonate above 8.3; the run goes on.
std::string Control(const Water& w, const Acid& chemical = kSulfuricAcid, PhAxis axis = {}) {
    std::ostringstream s;
    if (&chemical == &kCarbonDioxide)
        for (int box = 0; box < 40; ++box) s << "answer no WARNING: CO2 is not recommended\n";
    if (&chemical == &kSodiumBicarbonate)
        for (int box = 0; box < 40; ++box) s << "answer no WARNING: NaHCO3 is not recommended\n";
    const char* acid = chemical.alkali ? kSulfuricAcid.button : chemical.button;
    const char* alkali = chemical.alkali ? chemical.button : kCausticSoda.button;
    s << "dialog 84 set 535 " << w.temperature << "\ndialog 84 set 534 " << w.temperature
      << "\ndialog 84 set 532 " << w.temperature + 60 << "\ndialog 84 set 538 " << w.pressure
      << "\ndialog 84 set 533 " << axis.low << "\ndialog 84 set 530 " << axis.high
      << "\ndialog 84 click 377\ndialog 84 set 531 " << axis.target << "\ndialog 84 click "
      << acid << "\ndialog 84 click " << alkali << "\ndialog 84 set 550 " << axis.target
      << "\ndialog 84 press 1\nmenu 1041\n";
    return s.str();
}

// The mixing zone from the water's own temperature, the pH axes as Vary
// pH's and the percents 0 to 100; the graphs show the chemical's dose; the pH
// grid and the three mixing grids of pH rows (pH by temperature, percent by
// temperature, pH by percent) as their data files.
std::string GridsOfTheAcid(const Water& w, const Acid& acid, PhAxis axis = {}) {
    std::ostringstream s;
    s << "dialog 88 set 575 " << w.temperature << "\ndialog 88 set 576 " << w.temperature + 60
      << "\ndialog 88 set 578 " << axis.low << "\ndialog 88 set 579 " << axis.high
      << "\ndialog 88 set 582 0\n"
         "dialog 88 set 583 100\ndialog 88 set 584 50\ndialog 88 press 1\nmenu 1047\n"
         "dialog 25 press 2505\ndialog 25 select 2501 "
      << acid.row
      << " Dosage Profile\n"
         "dialog 25 press 2503\ndialog 25 press 1\nmenu 1064\n";
    for (const char* grid : {"1040 G", "1044 MT", "1045 MR", "1046 MP"}) {
        const std::string g(grid);
        s << "menu " << g.substr(0, 4) << "\nfile \\" << g.substr(5)
          << ".DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n";
    }
    return s.str();
}

// A mixing grid's data file: the column values (its first line of numbers)
// and each row's value and cells.
struct GridFile {
    std::vector<double> columns;
    std::vector<std::pair<double, std::vector<double>>> rows;
};
GridFile ReadGridFile(const std::string& text) {
    GridFile grid;
    for (const std::string& line : TextLines(text)) {
        if (line.empty() || line[0] == '"') continue;
        std::vector<double> numbers;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            if (!cell.empty())
                numbers.push_back(cell == "N/A" ? NAN : std::strtod(cell.c_str(), nullptr));
        if (numbers.empty()) continue;
        if (grid.columns.empty())
            grid.columns = numbers;
        else
            grid.rows.push_back(
                {numbers[0], std::vector<double>(numbers.begin() + 1, numbers.end())});
    }
    return grid;
}

// The first number after the first `label` of a page (words that are not
// numbers, a formula, passed over).
double FirstNumberAfter(const std::string& page, const std::string& label) {
    const size_t at = page.find(label);
    if (at == std::string::npos) return NAN;
    std::istringstream words(page.substr(at + label.size()));
    for (std::string w; words >> w;) {
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        if (end != w.c_str() && *end == '\0') return v;
    }
    return NAN;
}

class MixPhControlRun : public ThreeDRunFixture {
  protected:
    // mol of carbonate per kg of water in the last pass the run made.
    static double LastPassCarbonate() {
        const SpeciatedCarbonate& s = resultsCarbonate.system;
        return s.co2 + s.bicarbonate + s.carbonate;
    }
    // The water that `dose` of `chemical` made, point `at` of Vary pH (its
    // point `own` the water at its own pH), is the one the temperature
    // profile's first point, the mixing profile's first point and the
    // multi-mix show: its dissolved CO2 in the species form, its pCO2 and its
    // four corrosion rates. A dose of carbon dioxide is the carbonate the
    // water gained, as CO2, by its species and by its Acidity row, on Vary pH
    // and at every temperature of the temperature profile.
    void ExpectOneDosedWater(const Acid* chemical, size_t at, size_t own, double dose) const {
        const std::string blend = Read("blend.txt");
        const std::vector<double> co2 = PageRow(Read("phs.txt"), "Dissolved CO2");
        const std::vector<double> pco2 = PageRow(Read("ph.txt"), "pCO2(");
        ASSERT_EQ(co2.size(), 7u) << Read("phs.txt");
        ASSERT_EQ(pco2.size(), 7u) << Read("ph.txt");
        const auto near = [](double v, double to, double share, double shown) {
            return std::fabs(v - to) <= share * std::fabs(to) + shown;
        };
        const std::map<std::string, double> waterCo2 = {
            {"temperature profile", PageRow(Read("ts.txt"), "Dissolved CO2").at(0)},
            {"mixing profile", PageRow(Read("mixs.txt"), "Dissolved CO2").at(0)},
            {"multi-mix", FirstNumberAfter(blend, "Dissolved CO2(as CO2)")}};
        for (const auto& [where, v] : waterCo2)
            EXPECT_TRUE(near(v, co2[at], 0.005, 0.1 + (where == "multi-mix" ? 0.5 : 0.0)))
                << where << ": dissolved CO2 " << v << " for Vary pH's " << co2[at] << "\n"
                << Read("mixs.txt") << blend;
        const std::map<std::string, double> waterPco2 = {
            {"temperature profile", PageRow(Read("t.txt"), "pCO2(").at(0)},
            {"mixing profile", PageRow(Read("mix.txt"), "pCO2(").at(0)},
            {"multi-mix", FirstNumberAfter(blend, "pCO2(")}};
        for (const auto& [where, v] : waterPco2)
            EXPECT_TRUE(near(v, pco2[at], 0.01, 0.006))
                << where << ": pCO2 " << v << " for Vary pH's " << pco2[at] << "\n"
                << Read("mix.txt") << blend;
        for (int m = 0; m < 4; ++m) {
            const double rate = whatIfResults.phProfile.corrosion[at][m];
            const std::map<std::string, double> rates = {
                {"temperature profile", whatIfResults.tempProfile.corrosion[0][m]},
                {"mixing profile", mixProfileTables.mixCorrosion[0][m]},
                {"multi-mix", corrosionRates.mixed[m]}};
            for (const auto& [where, v] : rates)
                EXPECT_TRUE(near(v, rate, 0.01, 0.01))
                    << where << ": corrosion rate " << m << " " << v << " for Vary pH's " << rate;
        }
        if (chemical != &kCarbonDioxide) return;
        // The carbonate of a page's point as CO2 (mg/L), from the species form.
        const auto carbonate = [](const std::string& species, size_t k) {
            return PageRow(species, "Dissolved CO2").at(k) +
                   PageRow(species, "Bicarbonate").at(k) * 44.0095 / 61.0171 +
                   PageRow(species, "Carbonate").at(k) * 44.0095 / 60.0089;
        };
        const double undosed = carbonate(Read("phs.txt"), own);
        EXPECT_NEAR(carbonate(Read("phs.txt"), at) - undosed, dose, 0.005 * dose + 0.15)
            << Read("phs.txt");
        // The Acidity and "M" rows add up to twice the carbonate, as CaCO3.
        const std::vector<double> acidity = PageRow(Read("ph.txt"), "Acidity");
        const std::vector<double> m = PageRow(Read("ph.txt"), "\"M\" Alkalinity");
        ASSERT_EQ(acidity.size(), 7u) << Read("ph.txt");
        ASSERT_EQ(m.size(), 7u) << Read("ph.txt");
        EXPECT_NEAR((acidity[at] + m[at] - acidity[own] - m[own]) * 44.0095 / 100.0869, dose,
                    0.005 * dose + 0.15)
            << Read("ph.txt");
        const std::vector<double> doses = PageRow(Read("t.txt"), chemical->row);
        ASSERT_EQ(doses.size(), 7u) << Read("t.txt");
        for (size_t k = 0; k < 7; ++k)
            EXPECT_NEAR(carbonate(Read("ts.txt"), k) - undosed, doses[k], 0.01 * doses[k] + 0.15)
                << "temperature point " << k << "\n"
                << Read("ts.txt") << Read("t.txt");
    }
};

// At the water's own temperature, pH 6.5 costs the same acid on Vary pH, on
// the temperature profile's first point, at the mixing profile's 0 % point,
// where the mix is the water alone, in the pH grid's cell, in every cell of
// the mixing grids where the water mixed with itself is at its own
// temperature and pH 6.5, and in the multi-mix of two halves of the water
// (seen failing: sea water 45.08 mg/L in the mix against 38.69 on Vary pH;
// 138.20 in the grids of pH rows, whose control started from the pH the
// free-ion constants give the blend; the formation water typed at 180 F
// 71.03 in the mix against 48.97 on Vary pH). Carbon dioxide's dose is the
// CO2 the water takes wherever it is shown (seen failing: the mixes 40.51,
// 61.19 and 61.73 mg/L of CO2 for sea water, the low-salinity and the
// formation water, Vary pH, the temperature profile and the pH grid 36.50,
// 45.74 and 51.13, the alkalinity the CO2 moves, as CaCO3).
// The chemicals bring the hot sour brine, the CO2-flood water, the condensed
// and the cold water 0.4 from their own pH (Vary pH's axis holds both), and
// the water it makes is one water wherever it is shown: its dissolved CO2 in
// the species form, its pCO2 and its four corrosion rates, in the mixes as on
// Vary pH and the temperature profile (seen failing: the CO2-flood water to
// pH 4.90 by carbon dioxide, the mixes 10,075.5 mg/L of CO2, 2.04 atm and
// 531 mpy for Vary pH's 7,870.4, 7.76 atm and 1,250 mpy; by sulfuric acid the
// mixes kept the undosed 2.04 atm for 3.55). Carbon dioxide's dose is the
// carbonate the water gained over the undosed water at its own pH, as CO2, by
// the species form and by the Acidity row, at every point of the temperature
// profile too (seen failing: 6,847.72 mg/L for the 4,745 the water took, and
// 6,878.09 at every temperature). One case shows its partial pressures in kPa
// and one in psia: the mixes' pCO2 is Vary pH's in the same unit (planted, the
// dosed mix's pCO2 kept in atm read 0.02 kPa for 0.36 and 3.55 psia for
// 359.38).
TEST_F(MixPhControlRun, OneWaterAtOnePhTakesOneDose) {
    struct Case {
        const Water* water;
        const Acid* chemical;
        PhAxis axis;
        int own;  // the point of Vary pH at the water's own pH, or -1
        int gasUnit = 0;  // the partial pressures' unit: 0 atm, 2 psia, 3 kPa
        bool held = false;  // the dosed water's gases stand above its own pressure
    };
    std::vector<Case> cases;
    for (const Acid* acid : {&kSulfuricAcid, &kCarbonDioxide})
        for (const Water* w : {&kSeaWater, &kLowSalinity, &kFormation})
            cases.push_back({w, acid, PhAxis{}, -1});
    // Carbon dioxide and sulfuric acid on each water, the other chemicals
    // each on one in turn.
    const Water* const waters[] = {&kHotSourBrine, &kCo2Flood, &kCondensed, &kColdWater};
    const Acid* const others[] = {&kHydrochloricAcid, &kLime,        &kSodaAsh,
                                  &kSodiumBicarbonate, &kCausticSoda, &kCausticPotash};
    for (size_t k = 0; k < std::size(waters); ++k) {
        std::vector<const Acid*> chemicals = {&kCarbonDioxide, &kSulfuricAcid};
        for (size_t j = k; j < std::size(others); j += std::size(waters))
            chemicals.push_back(others[j]);
        for (const Acid* chemical : chemicals) {
            const Water* w = waters[k];
            const double ph = w->ph;
            if (chemical->alkali)
                cases.push_back({w, chemical, {ph - 0.2, ph + 0.4, ph + 0.4}, 2});
            else
                cases.push_back({w, chemical, {ph - 0.4, ph + 0.2, ph - 0.4}, 4});
        }
    }
    cases.push_back({&kHotLowAlkalinity, &kCarbonDioxide, {4.67, 5.27, 4.67}, -1, 0, true});
    cases.push_back({&kAcidBrine, &kCarbonDioxide, {3.88, 4.48, 3.88}, -1, 0, true});
    // The dosed water's pCO2 in kPa and in psia, beside Vary pH's.
    for (Case& c : cases) {
        if (c.water == &kCo2Flood && c.chemical == &kSulfuricAcid) c.gasUnit = 3;
        if (c.water == &kHotSourBrine && c.chemical == &kCarbonDioxide) c.gasUnit = 2;
    }
    const std::string half = "dialog 115 set 492 50\n";
    for (const Case& c : cases) {
        const Water* w = c.water;
        const Acid* acid = c.chemical;
        const size_t at = acid->alkali ? 6 : 0;  // the target on Vary pH's axis
        SCOPED_TRACE(std::string(w->name) + ", " + acid->row + ", gas unit " +
                     std::to_string(c.gasUnit));
        // The unit is kept in the folder's settings: the run puts atm back.
        const auto gasUnit = [&c](const char* way) {
            return c.gasUnit == 0 ? std::string()
                                  : std::string("dialog 29 scroll 822 ") + way + " " +
                                        std::to_string(c.gasUnit) +
                                        "\ndialog 29 press 1\nmenu 1065\n";
        };
        for (const char* name : {"G.DAT", "MT.DAT", "MR.DAT", "MP.DAT"})
            std::filesystem::remove(folder / name);
        multiMixBlend.blendAcidDemand = 0.0f;
        multiMixBlend.blendAlkaliDemand = 0.0f;
        RunIn(gasUnit("down") + AsEveryWater(*w) + "text DisplayMUWater own.txt\n" +
              Control(*w, *acid, c.axis) +
              "menu 1038\ntext DisplaypHWater ph.txt\nmenu 1073 DisplaypHWater\n"
              "text DisplaypHWater phs.txt\nmenu 1036\ntext DisplayTempWater t.txt\n"
              "menu 1073 DisplayTempWater\ntext DisplayTempWater ts.txt\n"
              "menu 1042\ntext DisplayCycledWater mix.txt\nmenu 1073 DisplayCycledWater\n"
              "text DisplayCycledWater mixs.txt\n" +
              GridsOfTheAcid(*w, *acid, c.axis) + "answer yes Last Analysis\n" + Fields(*w, 115) +
              half + "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
              Fields(*w, 115) + half +
              "dialog 115 press 527\nmenu 113\ntext DisplayMixedWaterOut blend.txt\n" +
              gasUnit("up"));
        const std::vector<double> varyPh = PageRow(Read("ph.txt"), acid->row);
        const std::vector<double> temperature = PageRow(Read("t.txt"), acid->row);
        const std::vector<double> mix = PageRow(Read("mix.txt"), acid->row);
        ASSERT_EQ(varyPh.size(), 7u) << Read("ph.txt");
        ASSERT_EQ(temperature.size(), 7u) << Read("t.txt");
        ASSERT_EQ(mix.size(), 7u) << Read("mix.txt");
        ASSERT_NEAR(PageRow(Read("ph.txt"), "pH ")[at], c.axis.target, 0.005);
        ASSERT_NEAR(PageRow(Read("t.txt"), "pH ")[0], c.axis.target, 0.005);
        ASSERT_NEAR(PageRow(Read("mix.txt"), "pH ")[0], c.axis.target, 0.005);
        const double dose = varyPh[at];
        EXPECT_GT(dose, c.own < 0 ? 10.0 : 0.01);
        EXPECT_NEAR(temperature[0], dose, 0.005 * dose);
        EXPECT_NEAR(mix[0], dose, 0.005 * dose);
        EXPECT_NEAR(acid->alkali ? multiMixBlend.blendAlkaliDemand : multiMixBlend.blendAcidDemand,
                    dose, 0.005 * dose)
            << "the multi-mix";
        // Carbon dioxide brings no ion: the water it brings to pH 6.5
        // keeps the alkalinity it has at its own pH (seen failing: Vary
        // pH, the temperature profile and the mix lost it as an acid
        // takes it).
        if (acid == &kCarbonDioxide && c.own < 0) {
            // The water's page: its bicarbonate and carbonate, as CaCO3.
            const std::string page = Read("own.txt");
            const double own = FirstNumberAfter(page, "Bicarbonate(as HCO3)") * 50.0445 /
                                   61.0173 +
                               FirstNumberAfter(page, "Carbonate(as CO3)") * 100.089 / 60.0089;
            ASSERT_GT(own, 1.0) << page;
            for (const char* name : {"ph.txt", "t.txt"}) {
                const std::vector<double> m = PageRow(Read(name), "\"M\" Alkalinity");
                ASSERT_FALSE(m.empty()) << Read(name);
                EXPECT_NEAR(m[0], own, 0.01 * own + 0.1) << name << "\n" << Read(name);
            }
            // The mix shows its species: with the alkalinity kept, its
            // carbonate's share of it grows by the hydrogen ion the dose
            // brings, as CaCO3 (PHREEQC, the hot water of little alkalinity
            // above to pH 4.67: free HCO3- 0.8726 to 0.8984 mmol/kg). The
            // alkalinity kept is the one the passes hold at the water's own
            // pH, as Vary pH's species form shows it there where its axis
            // holds that pH: a brine of 58 g/L of CO2 as H2CO3 shows 523.4
            // mg/L of HCO3 there for its page's 517, the passes reading that
            // CO2 in a litre whose mass counts it.
            double held = own;
            const std::vector<double> phs = PageRow(Read("ph.txt"), "pH ");
            for (size_t k = 0; k < phs.size(); ++k) {
                if (std::fabs(phs[k] - w->ph) >= 0.005) continue;
                const std::string ownSpecies = Read("phs.txt");
                held = PageRow(ownSpecies, "Bicarbonate").at(k) * 50.0445 / 61.0173 +
                       PageRow(ownSpecies, "Carbonate").at(k) * 100.089 / 60.0089;
                EXPECT_NEAR(held, own, 0.02 * own) << ownSpecies;
            }
            const double species =
                held + (std::pow(10.0, -c.axis.target) - std::pow(10.0, -w->ph)) * 50044.5;
            const std::string mixPage = Read("mix.txt");
            const std::vector<double> hco3 = PageRow(mixPage, "Bicarbonate");
            const std::vector<double> co3 = PageRow(mixPage, "Carbonate");
            ASSERT_FALSE(hco3.empty() || co3.empty()) << mixPage;
            EXPECT_NEAR(hco3[0] * 50.0445 / 61.0173 + co3[0] * 100.089 / 60.0089, species,
                        0.01 * own + 0.1)
                << mixPage;
            // So does the multi-mix of two halves of the water.
            const float* mixed = mixedWater.values;
            EXPECT_NEAR(mixed[AnalysisElement::kMAlkalinity] * 50.0445 / 61.0173 +
                            mixed[AnalysisElement::kPAlkalinity] * 100.089 / 60.0089,
                        species, 0.01 * own + 0.1)
                << "the multi-mix";
        }
        // A water dosed past the gas its own pressure holds is held at the
        // pressure that holds it, and is there the water typed at that
        // pressure and dosed (seen failing: the hot water of little alkalinity
        // to pH 4.67 by carbon dioxide, held at 22.56 atm, took 6,091 mg/L on
        // Vary pH and the pH grid, the CO2 of its own 11.74 atm, where typed
        // at 22.56 atm and in the mixing grids it takes 5,984 to 5,989). PHREEQC
        // (phreeqc.dat; the ions in mg/L, density 1.001, pH 5.27, "Alkalinity
        // 62.81 as HCO3", 187.6 C; CO2 added to pH 4.67 by a fixed H+ phase):
        // 0.14867 mol/kg at 11.77 atm, 0.14619 typed at 22.56 atm, 1.7 % less.
        // So are the mixes of the acid brine, held at 188 atm for pH 3.88
        // (seen failing: 21,885 mg/L in the mixing profile, the multi-mix and
        // the mixing grids for Vary pH's 21,327, their water before the dose
        // holding the bicarbonate and not the carbonate its page shows).
        // PHREEQC (phreeqc.dat; its ions in mg/L, density 1.011, "Alkalinity
        // 517 as HCO3", 25 C, typed at 188.02 atm): C(4) 0.8719 mol/kgw at pH
        // 4.08, 1.4239 at 3.88, 22,502 mg/L of CO2 between them.
        if (c.held) {
            const double atm = PageRow(Read("ph.txt"), "Pressure(").at(at);
            ASSERT_GT(atm, w->pressure * 1.5) << Read("ph.txt");
            Water typed = *w;
            typed.pressure = atm;
            RunIn(AsEveryWater(typed) + Control(typed, *acid, c.axis) +
                  "menu 1038\ntext DisplaypHWater typed.txt\n");
            const std::vector<double> there = PageRow(Read("typed.txt"), acid->row);
            ASSERT_EQ(there.size(), 7u) << Read("typed.txt");
            EXPECT_NEAR(there[at], dose, 0.005 * dose) << Read("typed.txt") << Read("ph.txt");
        }
        // The acid's sulfate is in the water the mix shows, as on Vary pH.
        EXPECT_NEAR(PageRow(Read("mix.txt"), "Sulfate")[0],
                    PageRow(Read("ph.txt"), "Sulfate")[at], 0.15);
        if (c.own >= 0) ExpectOneDosedWater(acid, at, static_cast<size_t>(c.own), dose);
        // The grids' cells at the target pH (every row of the percent grid,
        // whose control takes the target pH) in the column of the water's own
        // temperature (every column of the grid of percent columns).
        for (const char* name : {"G", "MT", "MR", "MP"}) {
            SCOPED_TRACE(name);
            const std::string text = Read(std::string(name) + ".DAT");
            const GridFile grid = ReadGridFile(text);
            ASSERT_EQ(grid.rows.size(), 7u) << text;
            const bool percentRows = std::string(name) == "MR";
            const bool percentColumns = std::string(name) == "MP";
            int cells = 0;
            for (const auto& [row, values] : grid.rows) {
                ASSERT_EQ(values.size(), grid.columns.size()) << text;
                if (!percentRows && std::fabs(row - c.axis.target) > 0.005) continue;
                for (size_t j = 0; j < values.size(); ++j) {
                    if (!percentColumns && std::fabs(grid.columns[j] - w->temperature) > 0.005)
                        continue;
                    EXPECT_NEAR(values[j], dose, 0.005 * dose)
                        << "row " << row << ", column " << grid.columns[j] << "\n"
                        << text;
                    ++cells;
                }
            }
            EXPECT_EQ(cells, percentRows || percentColumns ? 7 : 1) << text;
        }
    }
}

// The carbonate of a mix's last pass, with and without pH control: the
// mixing profile's last point (the water mixed with itself) and a multi-mix
// of two halves of the water, which also shows the acid's sulfate (seen
// failing: the multi-mix's passes took the dissolved CO2 of the water before
// control, 22 % of the formation water's carbonate lost, its sulfate 15.0).
TEST_F(MixPhControlRun, PhControlKeepsTheMixesCarbonate) {
    const std::string half = "dialog 115 set 492 50\n";
    for (const Water* w : {&kSeaWater, &kFormation}) {
        SCOPED_TRACE(w->name);
        std::map<bool, double> profile, multiMix;
        std::map<bool, std::string> blendPage;
        for (bool controlled : {false, true}) {
            const std::string control = controlled ? Control(*w) : "";
            RunIn(AsEveryWater(*w) + control + "menu 1042\n");
            profile[controlled] = LastPassCarbonate();
            RunIn(AsEveryWater(*w) + control + "answer yes Last Analysis\n" + Fields(*w, 115) +
                  half + "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
                  Fields(*w, 115) + half + "dialog 115 press 527\nmenu 113\n" +
                  "text DisplayMixedWaterOut blend.txt\n");
            multiMix[controlled] = LastPassCarbonate();
            blendPage[controlled] = Read("blend.txt");
        }
        EXPECT_GT(profile[false], 1e-3);
        EXPECT_NEAR(profile[true], profile[false], 1e-3 * profile[false]);
        EXPECT_NEAR(multiMix[true], multiMix[false], 1e-3 * multiMix[false]);
        EXPECT_NEAR(multiMix[true], profile[true], 1e-3 * profile[true]);
        const auto sulfate = [](const std::string& page) {
            const size_t at = page.find("Sulfate(as SO4)");
            return at == std::string::npos ? NAN : std::strtod(page.c_str() + at + 15, nullptr);
        };
        EXPECT_GT(sulfate(blendPage[true]), sulfate(blendPage[false]) + 1.0) << blendPage[true];
    }

    // Sea water and the formation water, half each, brought to pH 6.0 by
    // sulfuric acid or carbon dioxide: the multi-mix is the mixing profile's
    // mix at 50 %, its dose within 0.5 %, the sulfate the dose brought and its
    // barite within 0.3 % (seen failing: 1,500 and 473.61 for 1,465.4 and
    // 462.67, the blend's own pass before its control holding the CO2 of its
    // 25 C reference pass).
    const std::string formation = Fields(kFormation, 80) + "dialog 80 press 1\n";
    for (const Acid* acid : {&kSulfuricAcid, &kCarbonDioxide}) {
        SCOPED_TRACE(acid->row);
        std::string questions;
        if (acid == &kCarbonDioxide)
            for (int box = 0; box < 10; ++box)
                questions += "answer no WARNING: CO2 is not recommended\n";
        multiMixBlend.blendAcidDemand = 0.0f;
        RunIn(formation + "menu 1032\n" + Fields(kSeaWater, 80) +
              "dialog 80 press 1\nmenu 1031\n" + formation + "menu 1030\n" + questions +
              "dialog 84 set 535 180\ndialog 84 click " + acid->button +
              "\ndialog 84 click 545\n"
              "dialog 84 set 550 6.0\ndialog 84 press 1\nmenu 1041\n"
              "menu 1042\ntext DisplayCycledValues mixv.txt\ntext DisplayCycledWater mix.txt\n"
              "answer yes Last Analysis\n" +
              Fields(kSeaWater, 115) + half +
              "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
              Fields(kFormation, 115) + half +
              "dialog 115 press 527\nmenu 113\ntext DisplayMixedValuesOut blendv.txt\n");
        const std::string mix = Read("mixv.txt");
        const std::string blend = Read("blendv.txt");
        for (const auto& [profileRow, blendLabel] :
             {std::pair<const char*, const char*>{"Total Sulfate", "Sulfate:"},
              {"Barite", "Barite:"}}) {
            const std::vector<double> row = PageRow(mix, profileRow);
            ASSERT_EQ(row.size(), 7u) << mix;
            const double blended = FirstNumberAfter(blend, blendLabel);
            EXPECT_NEAR(blended, row[3], 0.003 * row[3] + 0.1)
                << blendLabel << "\n" << blend << mix;
        }
        const std::vector<double> dose = PageRow(Read("mix.txt"), acid->row);
        ASSERT_EQ(dose.size(), 7u) << Read("mix.txt");
        EXPECT_GT(dose[3], 10.0) << Read("mix.txt");
        EXPECT_NEAR(multiMixBlend.blendAcidDemand, dose[3], 0.005 * dose[3]) << Read("mix.txt");
    }
}


// The pH axes of Vary pH, the pH grid and the mixing grids from `low` to
// `high` at the water's own temperature (the first column of every grid, 60 F
// wide), the mixing percents 0 to 100 (the typical one 50), and pH control by
// the acid and alkali buttons given (none: no control) to `target`.
std::string PhAxes(const Water& w, double low, double high, const char* acid,
                   const char* alkali, double target) {
    std::ostringstream s;
    s << "dialog 84 set 535 " << w.temperature << "\ndialog 84 set 534 " << w.temperature
      << "\ndialog 84 set 532 " << w.temperature + 60 << "\ndialog 84 set 533 " << low
      << "\ndialog 84 set 530 " << high << "\n";
    if (acid != nullptr)
        s << "dialog 84 click " << acid << "\ndialog 84 click " << alkali
          << "\ndialog 84 set 550 " << target << "\n";
    s << "dialog 84 press 1\nmenu 1041\ndialog 88 set 575 " << w.temperature
      << "\ndialog 88 set 576 " << w.temperature + 60 << "\ndialog 88 set 578 " << low
      << "\ndialog 88 set 579 " << high
      << "\ndialog 88 set 582 0\ndialog 88 set 583 100\ndialog 88 set 584 50\n"
         "dialog 88 press 1\nmenu 1047\n";
    return s.str();
}

// A grid's data file by its menu item, as NAME.DAT.
std::string GridFileOf(const char* menu, const char* name) {
    return std::string("menu ") + menu + "\nfile \\" + name +
           ".DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n";
}

// Where `value` stands in `axis` (within 0.01), or -1.
int IndexIn(const std::vector<double>& axis, double value) {
    for (size_t k = 0; k < axis.size(); ++k)
        if (std::fabs(axis[k] - value) < 0.01) return static_cast<int>(k);
    return -1;
}

// Two calcite ratios of one water: within 2 % and the page's rounding, or
// both not calculated (a water no gas over it holds).
bool SameWater(double a, double b) {
    return std::fabs(a - b) <= 0.02 * std::fabs(b) + 0.006 || (std::isnan(a) && std::isnan(b));
}

// A mixing grid's cell is the water its dose makes. The water mixed with itself
// on the grids of pH rows, with and without pH control: each cell at the
// water's own temperature (every cell of the grid of percent columns) is Vary
// pH's water at the row's pH, and every cell of the grid by temperature is the
// pH grid's cell at the same pH and temperature; under control the ratio grid
// and the mixing profile are Vary pH's water at the target (seen failing: sea
// water 0.850 for 1.09 at pH 7.5, 3.129 for 4.18 at its own 8.1 with no dose;
// the formation water at 180 F 1.906 for 3.72 at 6.2, 11.045 for 16.77 at its
// own 6.8; without control 4.532 for 3.728 at 6.2), also with "Correct pH for
// Temperature" on, where the dose sets the cell's pH at its temperature (seen
// failing: the formation water's cells at 180 F all about 5.47, 3.73 at pH 6.2
// and 55.47 at 7.4 on Vary pH, their pH balanced away from the target to
// another water's alkalinity). Under control each cell's
// acid and alkali doses, and the mixing profile's, are Vary pH's at the same
// pH, and the multi-mix holds the ions they bring, also where the dose
// outweighs the water (seen failing, the dose settled on the blend's pass
// before the dose: the hot alkaline water brought to 10.28, lime 2,096.3 for
// 2,191.4 in the grids, soda ash 2,994.7 for 3,130.8 in the grids and the
// mixing profile, the calcite 10.20 for 10.43, the multi-mix's sodium 2,215
// for 2,273.8; the hot water near pH 4 brought to 5.26, lime 748.2 for 798.9,
// the calcite 1.99 for 2.26, and 2.07 with the dose mended while the cell
// kept the carbonate split of the blend before the dose). And sea water
// injected into the formation water under control to pH 7.0 with pCO2 rows:
// every row's cell at a mixing percent is the mixing profile's mix at that
// percent. Carbon dioxide takes the acid brine held by its gas from pH 4.08
// to 3.68 past what any gas over it holds: that row is N/A on Vary pH, and on
// the mixing grids too (seen failing: 64,766 mg/L of CO2 there, calcite 0.0024).
TEST_F(MixPhControlRun, EveryGridCellIsTheWaterItsDoseMakes) {
    struct Case {
        const Water* water;
        double low, high;
        const char* acid;    // button of dialog 84, nullptr: no control
        const char* alkali;
        double target;
        const char* acidName;  // the chemicals' rows on Vary pH's page
        const char* alkaliName;
        bool corrected = false;  // "Correct pH for Temperature" on
    };
    const Case cases[] = {
        {&kSeaWater, 7.5, 8.7, "542", "545", 7.5, "Sulfuric Acid", "Caustic Soda"},
        {&kFormation, 6.2, 7.4, "543", "549", 6.2, "Hydrochloric Acid", "Lime"},
        {&kFormation, 6.2, 7.4, "543", "549", 6.2, "Hydrochloric Acid", "Lime", true},
        {&kHotAlkaline, 9.08, 10.28, "542", "549", 9.08, "Sulfuric Acid", "Lime"},
        {&kHotAlkaline, 9.08, 10.28, "543", "547", 10.28, "Hydrochloric Acid", "Soda Ash"},
        {&kHotAcid, 4.06, 5.26, "542", "549", 4.66, "Sulfuric Acid", "Lime"},
        {&kAcidBrine, 3.68, 4.88, "544", "548", 3.88, "Carbon Dioxide", "Sodium Bicarbonate"},
        {&kDenseBrine, 6.27, 7.47, "544", "548", 6.27, "Carbon Dioxide", "Sodium Bicarbonate"},
        {&kFormation, 6.2, 7.4, nullptr, nullptr, 0.0, nullptr, nullptr},
        {&kSeaWater, 7.5, 8.7, nullptr, nullptr, 0.0, nullptr, nullptr}};
    for (const Case& c : cases) {
        const Water& w = *c.water;
        SCOPED_TRACE(std::string(w.name) + (c.acid != nullptr ? ", controlled by " : "") +
                     (c.acid != nullptr ? c.alkaliName : "") +
                     (c.corrected ? ", pH corrected for temperature" : ""));
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().extension() == ".DAT") std::filesystem::remove(e.path());
        // Under control, the acid's and then the alkali's dose of the grids
        // of pH rows, as NAME + A and NAME + B.
        std::string doses;
        if (c.acid != nullptr)
            for (const auto& [chemical, letter] :
                 {std::pair{c.acidName, "A"}, std::pair{c.alkaliName, "B"}})
                doses += std::string("dialog 25 press 2505\ndialog 25 select 2501 ") + chemical +
                         " Dosage Profile\ndialog 25 press 2503\ndialog 25 press 1\nmenu 1064\n" +
                         GridFileOf("1044", (std::string("MT") + letter).c_str()) +
                         GridFileOf("1045", (std::string("MR") + letter).c_str()) +
                         GridFileOf("1046", (std::string("MP") + letter).c_str());
        std::string multiMix;
        if (c.acid != nullptr)
            multiMix = "answer yes Last Analysis\n" + Fields(w, 115) + kHalf +
                       "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
                       Fields(w, 115) + kHalf +
                       "dialog 115 press 527\nmenu 113\ntext DisplayMixedWaterOut blend.txt\n";
        // Carbon dioxide is questioned below pH 6.8, sodium bicarbonate above
        // 8.3; the run goes on.
        std::string answers;
        for (int box = 0; c.acid != nullptr && std::string(c.acid) == "544" && box < 120; ++box)
            answers += "answer no WARNING: CO2 is not recommended\n"
                       "answer no WARNING: NaHCO3 is not recommended\n";
        RunIn(answers + AsEveryWater(w) +
              (c.corrected ? "dialog 84 click 1510\ndialog 84 press 1\nmenu 1041\n" : "") +
              PhAxes(w, c.low, c.high, c.acid, c.alkali, c.target) +
              "menu 1038\ntext DisplaypHWater ph.txt\ntext DisplaypHValues phv.txt\n"
              "menu 1042\ntext DisplayCycledWater mix.txt\ntext DisplayCycledValues mixv.txt\n" +
              GridFileOf("1040", "G") + GridFileOf("1044", "MT") + GridFileOf("1045", "MR") +
              GridFileOf("1046", "MP") + doses + multiMix);
        const std::vector<double> ph = PageRow(Read("ph.txt"), "pH ");
        const std::vector<double> calcite = PageRow(Read("phv.txt"), "Calcite");
        ASSERT_EQ(ph.size(), 7u) << Read("ph.txt");
        ASSERT_EQ(calcite.size(), 7u) << Read("phv.txt");
        const GridFile own = ReadGridFile(Read("G.DAT"));
        std::vector<double> ownRows;
        for (const auto& r : own.rows) ownRows.push_back(r.first);
        std::ostringstream differing;
        auto expect = [&differing](const char* grid, double row, double column, double cell,
                                   double water) {
            if (!SameWater(cell, water))
                differing << grid << " row " << row << ", column " << column << ": " << cell
                          << " for " << water << "\n";
        };
        for (const char* name : {"MT", "MP"}) {
            const GridFile grid = ReadGridFile(Read(std::string(name) + ".DAT"));
            ASSERT_EQ(grid.rows.size(), 7u) << Read(std::string(name) + ".DAT");
            const bool percentColumns = std::string(name) == "MP";
            size_t compared = 0;
            for (const auto& [row, values] : grid.rows) {
                const int k = IndexIn(ph, row);
                ASSERT_GE(k, 0) << "pH " << row;
                ASSERT_EQ(values.size(), grid.columns.size());
                for (size_t j = 0; j < values.size(); ++j) {
                    if (percentColumns || std::fabs(grid.columns[j] - w.temperature) < 0.01) {
                        expect(name, row, grid.columns[j], values[j], calcite[k]);
                        ++compared;
                    }
                    if (percentColumns || c.acid != nullptr) continue;
                    const int i = IndexIn(ownRows, row);
                    const int t = IndexIn(own.columns, grid.columns[j]);
                    ASSERT_TRUE(i >= 0 && t >= 0) << Read("G.DAT");
                    expect("MT against G", row, grid.columns[j], values[j],
                           own.rows[static_cast<size_t>(i)].second[static_cast<size_t>(t)]);
                }
            }
            EXPECT_EQ(compared, percentColumns ? 49u : 7u) << Read(std::string(name) + ".DAT");
        }
        if (c.acid != nullptr) {
            const int atTarget = IndexIn(ph, c.target);
            ASSERT_GE(atTarget, 0) << "target " << c.target;
            // Each dose is Vary pH's at the same pH, within 0.5 %: the cells at
            // the water's own temperature (every cell of the grid of percent
            // columns) at their row's pH; the ratio grid's and the mixing
            // profile's at the target.
            for (const auto& [chemical, letter] :
                 {std::pair{c.acidName, "A"}, std::pair{c.alkaliName, "B"}}) {
                const std::vector<double> dose = PageRow(Read("ph.txt"), chemical);
                ASSERT_EQ(dose.size(), 7u) << chemical << "\n" << Read("ph.txt");
                const auto expectDose = [&](const std::string& where, double cell, int k) {
                    const double v = dose[static_cast<size_t>(k)];
                    if (!(std::fabs(cell - v) <= 0.005 * v + 0.01) &&
                        !(std::isnan(cell) && std::isnan(v)))
                        differing << where << ": " << chemical << " " << cell << " for " << v
                                  << "\n";
                };
                for (const char* name : {"MT", "MR", "MP"}) {
                    const std::string file = std::string(name) + letter + ".DAT";
                    const GridFile grid = ReadGridFile(Read(file));
                    ASSERT_EQ(grid.rows.size(), 7u) << Read(file);
                    const bool percentColumns = std::string(name) == "MP";
                    for (const auto& [row, values] : grid.rows) {
                        const int k = std::string(name) == "MR" ? atTarget : IndexIn(ph, row);
                        ASSERT_GE(k, 0) << "pH " << row;
                        for (size_t j = 0; j < values.size(); ++j)
                            if (percentColumns || std::fabs(grid.columns[j] - w.temperature) < 0.01)
                                expectDose(file + " row " + std::to_string(row) + ", column " +
                                               std::to_string(grid.columns[j]),
                                           values[j], k);
                    }
                }
                for (double mix : PageRow(Read("mix.txt"), chemical))
                    expectDose("mixing profile", mix, atTarget);
            }
            // The multi-mix of two halves of the water holds the ions its dose
            // brought, as Vary pH's water at the target does.
            const std::string blend = Read("blend.txt");
            for (const char* ion : {"Calcium(as Ca)", "Sodium(as Na)", "Potassium(as K)",
                                    "Chloride(as Cl)", "Sulfate(as SO4)"}) {
                const std::vector<double> row = PageRow(Read("ph.txt"), ion);
                ASSERT_EQ(row.size(), 7u) << ion << "\n" << Read("ph.txt");
                const double v = row[static_cast<size_t>(atTarget)];
                const double blended = FirstNumberAfter(blend, ion);
                if (!(std::fabs(blended - v) <= 0.001 * v + 0.6))
                    differing << "multi-mix: " << ion << " " << blended << " for " << v << "\n";
            }
            const GridFile ratio = ReadGridFile(Read("MR.DAT"));
            ASSERT_EQ(ratio.rows.size(), 7u) << Read("MR.DAT");
            const int j = IndexIn(ratio.columns, w.temperature);
            ASSERT_GE(j, 0) << Read("MR.DAT");
            const double own = calcite[static_cast<size_t>(atTarget)];
            for (const auto& [row, values] : ratio.rows)
                expect("MR", row, w.temperature, values[static_cast<size_t>(j)], own);
            for (double mix : PageRow(Read("mixv.txt"), "Calcite"))
                expect("mixing profile", c.target, w.temperature, mix, own);
        }
        EXPECT_EQ(differing.str(), "");
    }

    // Sea water injected into the formation water, controlled to pH 7.0, with
    // pCO2 rows: each cell is the blend under its row's pCO2 at its
    // temperature brought to the target, the carbonate that gas gave it kept
    // by the dose. The formation water alone (0 %) is, row for row, its own
    // pCO2 grid at its temperature, and at one pH more CO2 over a water holds
    // more carbonate: each column's calcite rises with the row's pCO2 (seen
    // failing: every row the mix at pH 7.0 from its own pH, whatever its gas,
    // calcite 38.64 in the formation water's column at 0.01 atm and at 1.01).
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".DAT") std::filesystem::remove(e.path());
    const std::string formation = Fields(kFormation, 80) + "dialog 80 press 1\n";
    RunIn(formation + "menu 1032\n" + Fields(kSeaWater, 80) + "dialog 80 press 1\nmenu 1031\n" +
          formation + "menu 1030\n" + PhAxes(kFormation, 7.0, 8.2, "542", "545", 7.0) +
          "dialog 84 set 540 0.01\ndialog 84 set 541 1.01\ndialog 84 press 1\nmenu 1041\n"
          "dialog 88 set 580 0.01\ndialog 88 set 581 1.01\ndialog 88 press 1\nmenu 1047\n"
          "answer yes pH will be the plot variable\nmenu 1076\n" +
          GridFileOf("1046", "MPC") + GridFileOf("1040", "GC"));
    const GridFile grid = ReadGridFile(Read("MPC.DAT"));
    const GridFile own = ReadGridFile(Read("GC.DAT"));
    ASSERT_EQ(grid.rows.size(), 7u) << Read("MPC.DAT");
    ASSERT_EQ(own.rows.size(), 7u) << Read("GC.DAT");
    const int atOwn = IndexIn(own.columns, kFormation.temperature);
    const int alone = IndexIn(grid.columns, 0.0);
    ASSERT_GE(atOwn, 0) << Read("GC.DAT");
    ASSERT_GE(alone, 0) << Read("MPC.DAT");
    std::ostringstream differing;
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        const auto& [pco2, values] = grid.rows[r];
        ASSERT_EQ(values.size(), 7u);
        ASSERT_NEAR(own.rows[r].first, pco2, 1e-4 * pco2) << Read("GC.DAT") << Read("MPC.DAT");
        const double cell = values[static_cast<size_t>(alone)];
        const double water = own.rows[r].second[static_cast<size_t>(atOwn)];
        if (!SameWater(cell, water))
            differing << "pCO2 " << pco2 << ", 0 %: " << cell << " for " << water << "\n";
        if (r == 0) continue;
        for (size_t j = 0; j < 7; ++j)
            if (!(values[j] > grid.rows[r - 1].second[j]))
                differing << "pCO2 " << pco2 << ", " << grid.columns[j] << " %: " << values[j]
                          << " not above " << grid.rows[r - 1].second[j] << "\n";
    }
    EXPECT_EQ(differing.str(), "") << Read("MPC.DAT") << Read("GC.DAT");
}

// An acid alone cannot raise a pH nor an alkali alone lower it: each chemical
// on the wrong side of its target leaves the water at its own pH with no dose
// on every path held to the target (the temperature profile at its
// evaluation pH, the mixing profile, the ratio grid, the multi-mix), and each
// run says so once, naming the chemical and the target (seen failing: a brine
// at pH 7.0 brought to 7.50 by 98 % sulfuric acid alone, no dose shown and
// nothing said).
TEST_F(MixPhControlRun, AChemicalThatCannotReachTheTargetSaysSo) {
    const Water brine{"brine at pH 7.0",
                      {{400, 400}, {404, 10000}, {414, 16000}, {419, 300}},
                      7.0,
                      120,
                      1.02};
    const std::string ratioGrid = "dialog 88 set 575 120\ndialog 88 set 576 180\n"
                                  "dialog 88 set 582 0\ndialog 88 set 583 100\n"
                                  "dialog 88 set 584 50\ndialog 88 press 1\nmenu 1047\n" +
                                  GridFileOf("1045", "MR");
    for (const Acid* chemical : {&kSulfuricAcid, &kHydrochloricAcid, &kCarbonDioxide, &kLime,
                                 &kSodaAsh, &kSodiumBicarbonate, &kCausticSoda, &kCausticPotash}) {
        SCOPED_TRACE(chemical->row);
        const double target = chemical->alkali ? 6.5 : 7.5;
        std::filesystem::remove(folder / "MR.DAT");
        std::ostringstream control;
        // The grids ask of carbon dioxide and sodium bicarbonate by their
        // own pH range; the run goes on.
        for (int box = 0; box < 4; ++box)
            control << "answer no WARNING: CO2 is not recommended\n"
                       "answer no WARNING: NaHCO3 is not recommended\n";
        control << "dialog 84 set 535 120\ndialog 84 set 534 120\ndialog 84 set 532 180\n"
                   "dialog 84 click 377\ndialog 84 set 531 "
                << target << "\ndialog 84 click " << chemical->button << "\ndialog 84 set 550 "
                << target << "\ndialog 84 press 1\nmenu 1041\n";
        RunIn(AsEveryWater(brine) + "text DisplayMUValues own.txt\n" + control.str() +
              "menu 1036\ntext DisplayTempWater t.txt\ntext DisplayTempValues tv.txt\n"
              "menu 1042\ntext DisplayCycledWater mix.txt\ntext DisplayCycledValues mixv.txt\n" +
              ratioGrid + "answer yes Last Analysis\n" + Fields(brine, 115) + kHalf +
              "dialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
              Fields(brine, 115) + kHalf +
              "dialog 115 press 527\nmenu 113\ntext DisplayMixedWaterOut blend.txt\n"
              "text DisplayMixedValuesOut blendv.txt\n");
        const double own = FirstNumberAfter(Read("own.txt"), "Calcite");
        ASSERT_GT(own, 0.01) << Read("own.txt");
        // The water at its own pH: the first point of both profiles, the
        // multi-mix of its halves and the ratio grid's cells at its own
        // temperature, with no dose.
        for (const char* page : {"t.txt", "mix.txt"}) {
            const std::vector<double> ph = PageRow(Read(page), "pH ");
            ASSERT_EQ(ph.size(), 7u) << Read(page);
            EXPECT_NEAR(ph[0], brine.ph, 0.005) << Read(page);
            const std::vector<double> dose = PageRow(Read(page), chemical->row);
            ASSERT_EQ(dose.size(), 7u) << Read(page);
            for (double d : dose) EXPECT_EQ(d, 0.0) << Read(page);
        }
        EXPECT_NEAR(FirstNumberAfter(Read("blend.txt"), "pH"), brine.ph, 0.005) << Read("blend.txt");
        EXPECT_EQ(multiMixBlend.blendAcidDemand, 0.0f);
        EXPECT_EQ(multiMixBlend.blendAlkaliDemand, 0.0f);
        const std::vector<double> calcite = PageRow(Read("mixv.txt"), "Calcite");
        ASSERT_EQ(calcite.size(), 7u) << Read("mixv.txt");
        EXPECT_NEAR(calcite[0], own, 0.002 * own + 0.006) << Read("mixv.txt");
        EXPECT_NEAR(PageRow(Read("tv.txt"), "Calcite").at(0), own, 0.002 * own + 0.006)
            << Read("tv.txt");
        EXPECT_NEAR(FirstNumberAfter(Read("blendv.txt"), "Calcite:"), own, 0.002 * own + 0.006)
            << Read("blendv.txt");
        const GridFile grid = ReadGridFile(Read("MR.DAT"));
        ASSERT_EQ(grid.rows.size(), 7u) << Read("MR.DAT");
        const int j = IndexIn(grid.columns, brine.temperature);
        ASSERT_GE(j, 0) << Read("MR.DAT");
        for (const auto& [row, values] : grid.rows)
            EXPECT_NEAR(values.at(static_cast<size_t>(j)), own, 0.002 * own + 0.006)
                << "ratio grid row " << row << "\n" << Read("MR.DAT");
        // Told once by each of the four runs, naming the chemical and target,
        // the way the chemical moves the pH, the waters it leaves undosed (an
        // acid those below the target, an alkali those above) and the other
        // kind of chemical that reaches it: the whole sentence.
        std::ostringstream told;
        told << " cannot bring the water to the target pH of " << std::fixed
             << std::setprecision(2) << target
             << (chemical->alkali
                     ? ": an alkali only raises the pH. Waters above the target are shown at "
                       "their own pH, with no dose; select an acid in pH control to reach it."
                     : ": an acid only lowers the pH. Waters below the target are shown at "
                       "their own pH, with no dose; select an alkali in pH control to reach it.");
        const std::string log = Log();
        int times = 0;
        for (size_t p = log.find(told.str()); p != std::string::npos;
             p = log.find(told.str(), p + 1)) {
            ++times;
            const size_t start = log.rfind('"', p);
            ASSERT_NE(start, std::string::npos);
            EXPECT_NE(log.substr(start, p - start).find(chemical->row), std::string::npos)
                << log.substr(start, p - start);
        }
        EXPECT_EQ(times, 4) << log;
    }
}

// Constant recirculating values change no water the mixes read: after
// Constant Values (phosphate and silica, or silica alone) the mixing
// profile's all-formation column is the formation water's own page, on its
// first showing and after a multi-mix, the well log, Vary Temperature or Save,
// New and Open, and a file saved while the page showed it opens showing the
// same; the ratio grid's cells of the water's own temperature too, the grid
// shown first or after the mix (seen failing: calcite 12.73 for the water's
// 13.24 on the first showing, after Save, New and Open and in the file saved
// while shown).
TEST_F(MixPhControlRun, ConstantValuesLeaveTheMixesWatersAlone) {
    const Water brine{"brine of Ca 2,500",
                      {{400, 2500}, {401, 300}, {404, 15000}, {414, 28000}, {415, 200},
                       {419, 400}},
                      7.0,
                      150,
                      1.04};
    const std::string mix = "menu 1042\ntext DisplayCycledValues mixv.txt\n";
    const std::string saveNewOpen = "file \\C.KRV\nmenu 1022\nmenu 1019\nfile \\C.KRV\nmenu 1020\n";
    const auto ratioGrid = [&brine](const char* name) {
        return "dialog 88 set 575 " + std::to_string(brine.temperature) + "\ndialog 88 set 576 " +
               std::to_string(brine.temperature + 60) +
               "\ndialog 88 set 582 0\ndialog 88 set 583 100\n"
               "dialog 88 set 584 50\ndialog 88 press 1\nmenu 1047\n" +
               GridFileOf("1045", name);
    };
    const std::pair<const char*, std::string> before[] = {
        {"first showing", ""},
        {"after a multi-mix", kTwoWaterMultiMix},
        {"after the well log", "menu 1250\n"},
        {"after Vary Temperature", "menu 1036\n"},
        {"after the ratio grid", ratioGrid("MR0")},
        {"after Save, New and Open", saveNewOpen},
        {"saved while shown, then opened", mix + saveNewOpen}};
    for (const char* constants : {"dialog 31 click 616\ndialog 31 set 617 100\n", ""}) {
        const std::string dialog = std::string(constants) +
                                   "dialog 31 click 422\ndialog 31 set 615 50\ndialog 31 press "
                                   "1\nmenu 1070\n";
        SCOPED_TRACE(*constants != '\0' ? "phosphate and silica" : "silica alone");
        for (const auto& [name, steps] : before) {
            SCOPED_TRACE(name);
            for (const char* file : {"MR.DAT", "MR0.DAT", "C.KRV"})
                std::filesystem::remove(folder / file);
            RunIn(AsEveryWater(brine) + "text DisplayMUValues own.txt\n" + dialog + steps + mix +
                  ratioGrid("MR"));
            const double own = FirstNumberAfter(Read("own.txt"), "Calcite");
            ASSERT_GT(own, 1.0) << Read("own.txt");
            const std::vector<double> calcite = PageRow(Read("mixv.txt"), "Calcite");
            ASSERT_EQ(calcite.size(), 7u) << Read("mixv.txt");
            EXPECT_NEAR(calcite[0], own, 0.002 * own + 0.006) << Read("mixv.txt");
            for (const std::string file : {"MR.DAT", "MR0.DAT"}) {
                if (file == "MR0.DAT" && !std::filesystem::exists(folder / file)) continue;
                const GridFile grid = ReadGridFile(Read(file));
                ASSERT_EQ(grid.rows.size(), 7u) << Read(file);
                const int j = IndexIn(grid.columns, brine.temperature);
                ASSERT_GE(j, 0) << Read(file);
                for (const auto& [row, values] : grid.rows)
                    EXPECT_NEAR(values[static_cast<size_t>(j)], own, 0.002 * own + 0.006)
                        << file << " row " << row << "\n" << Read(file);
            }
        }
    }
}

}  // namespace
