// The well stations of a water typed under pressure, in whole runs: the Well
// Log Table (the after-flash profile of 12 stations), the well-log summary
// graph (49 stations) and the one-page summary (12 stations, separator to
// bottom hole) follow one rule, the surface gas carried to each station's
// pressure with the pH solved from it, whatever the plot variable; each
// station is the water's own page at the station's temperature, pressure and
// pH, its dissolved CO2 and mark included. And the points under a gas of
// their own (the pCO2 profile, the pCO2 rows of the grids) under pH control:
// the chemical doses only the points it can bring to the target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/records.h"
#include "reporttext/format/carbonic_acid_display.h"
#include "scenarios/frame/point_marks.h"
#include "scenarios/wells/well_records.h"
#include "tests/app/driver_point_checks.h"
#include "tests/app/program_run_fixture.h"

namespace {

namespace AE = AnalysisElement;

struct Water {
    const char* name;
    std::map<int, double> ions;  // form field -> mg/L
    double ph;
    double temperature;  // F
    double gravity;
};

// The produced water of the field report (150 F), sea water (77 F) and a
// CO2-flood water typed at pH 5.0 (120 F), whose page holds some thousands of
// mg/L of CO2 that no station at a few atmospheres can hold: a station that
// kept the surface water's CO2 instead of its own would be marked.
const Water kProduced{"produced water",
                      {{400, 2000},
                       {401, 300},
                       {402, 20},
                       {403, 150},
                       {404, 25000},
                       {405, 300},
                       {414, 42000},
                       {415, 40},
                       {419, 450}},
                      6.9,
                      150,
                      1.05};
const Water kSeaWater{"sea water",
                      {{400, 412},
                       {401, 1290},
                       {403, 8},
                       {404, 10770},
                       {405, 399},
                       {414, 19350},
                       {415, 2710},
                       {419, 142}},
                      8.1,
                      77,
                      1.025};
const Water kCo2Flood{
    "CO2-flood water",
    {{400, 3000}, {401, 500}, {404, 25000}, {414, 43978.2}, {415, 400}, {419, 1800}},
    5.0,
    120,
    1.052};

// The well-log settings: bottom-hole, separator and flashed temperatures (F)
// and pressures (atm).
struct Well {
    const char* name;
    double bottomT, separatorT, flashT;
    double bottomP, separatorP;
};

std::string Form(const Water& w, double ph, double t, double p, double pco2 = -1.0) {
    std::ostringstream s;
    s.precision(8);
    s << "dialog 80 set 407 " << ph << "\n";
    if (pco2 > 0.0) s << "dialog 80 set 822 " << pco2 << "\n";
    for (const auto& [field, mgL] : w.ions) s << "dialog 80 set " << field << " " << mgL << "\n";
    s << "dialog 80 set 427 " << t << "\ndialog 80 set 429 " << p << "\ndialog 80 set 428 "
      << w.gravity << "\ndialog 80 press 1\nmenu 1030\n";
    return s.str();
}

// The water under pressure `p`, the well's settings, the plot variable, then
// the Well Log Table, the well-log summary graph and the one-page summary.
std::string Stations(const Water& w, double p, const Well& well, bool pco2Plotted) {
    std::ostringstream s;
    s << Form(w, w.ph, w.temperature, p) << "text DisplayMUWater page.txt\n";
    s << "dialog 84 set 4310 " << well.bottomT << "\ndialog 84 set 4315 " << well.separatorT
      << "\ndialog 84 set 4320 " << well.flashT << "\ndialog 84 set 4325 " << well.bottomP
      << "\ndialog 84 set 4330 " << well.separatorP << "\ndialog 84 set 4335 " << well.separatorP
      << "\ndialog 84 press 1\nmenu 1041\n";
    if (pco2Plotted) s << "answer yes pH will be the plot variable\nmenu 1076\n";
    s << "menu 1250\nmenu 1252\nmenu 1248\nanswer no Data has been modified\n";
    return s.str();
}

// What a station shows; its dissolved CO2 as CO2 in the basis in force, as
// the pages show it.
struct Station {
    double t, p, ph, pco2, co2, calcite;
    bool marked;
};
template <int N>
std::vector<Station> StationsOf(const WellProfileTable<N>& table) {
    std::vector<Station> stations;
    for (int k = 0; k < N; ++k)
        stations.push_back(
            {table.temperature[k], table.pressure[k], table.analysis[k][AE::kPh],
             table.analysis[k][AE::kPco2],
             CarbonicAcidAsCo2(CarbonicAcidInBasis(table.dissolvedCO2[k], reportingMode,
                                                   table.analysis[k][AE::kResultScale])),
             table.results[k][0], PointNotCalculated(table, k)});
    return stations;
}
struct Profiles {
    std::vector<Station> table;    // Well Log Table
    std::vector<Station> graph;    // well-log summary graph
    std::vector<Station> summary;  // one-page summary
    double surfacePco2;            // atm, as the surface water keeps it
};

std::string Show(const Station& s) {
    char text[200];
    std::snprintf(text, sizeof text, "%.1f F %.3f atm: pH %.3f pCO2 %.4g CO2 %.4g calcite %.4g%s",
                  s.t, s.p, s.ph, s.pco2, s.co2, s.calcite, s.marked ? " (N/A)" : "");
    return text;
}

bool Near(double a, double b, double share) {
    return std::fabs(a - b) <= share * std::max(std::fabs(a), std::fabs(b)) + 1e-9;
}
// Two showings of one station: the same water.
void ExpectSameStation(const Station& a, const Station& b, const std::string& what) {
    EXPECT_EQ(a.marked, b.marked) << what << "\n" << Show(a) << "\n" << Show(b);
    const bool same = std::fabs(a.ph - b.ph) <= 0.002 && Near(a.pco2, b.pco2, 0.002) &&
                      Near(a.co2, b.co2, 0.005) && Near(a.calcite, b.calcite, 0.005);
    EXPECT_TRUE(same) << what << "\n" << Show(a) << "\n" << Show(b);
}

class WellStationsRun : public ProgramRunFixture {
  protected:
    // A run in an empty folder: the settings the last run saved on its way
    // out (its plot variable among them) are not this run's.
    void RunAfresh(const std::string& script) {
        Fresh();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(Run(script), 0) << Log();
    }
    Profiles RunStations(const std::string& script) {
        RunAfresh(script);
        return {StationsOf(wellProfiles.flash11), StationsOf(wellProfiles.flash48),
                StationsOf(wellProfiles.wellLog), surfaceWater.values[AE::kPco2]};
    }
};

// A water typed above 1.02 bar shows one set of stations on the Well Log
// Table, the well-log summary graph and the one-page summary, under the pH
// and the pCO2 plot variable alike (seen failing: the produced water at 30
// atm, pH 8.60 to 9.56 and pCO2 6e-8 to 0.0003 atm with the pH the plot
// variable, calcite 86.5 at the separator and 1,288 at the bottom, against pH
// 6.74 to 8.30 and calcite 23.3 and 6.45 with pCO2; the one-page summary's
// stations at the evaluation pH, calcite 2.67 at the separator). Each
// station holds the surface gas at its own pressure, and at one temperature
// its pH follows Henry's law: a water of one alkalinity under k times the CO2
// pressure stands log10(k) lower in pH (the stations of one well at 77 F,
// within the 0.3 the field report allows against PHREEQC). Each station is
// the water's own page typed at the station's temperature, pressure and pH:
// its calcite, its dissolved CO2 (the CO2 of its own pass, not the surface
// water's: a station keeping the surface pass's CO2 reads the page's at every
// depth, and the CO2-flood water's after-flash station would be marked) and,
// at 77 F where the page's pCO2 is that of its own temperature, its pCO2.
TEST_F(WellStationsRun, APressurisedWatersStationsAreOneWaterWhateverThePlotVariable) {
    const Well hot{"hot well", 280, 130, 77, 32.66, 10.21};
    const Well cold{"77 F well", 77, 77, 77, 60, 6};
    struct Case {
        const Water* water;
        double pressure;  // atm
        const Well* well;
    };
    const Case cases[] = {{&kProduced, 30, &hot},  {&kProduced, 30, &cold},
                          {&kProduced, 100, &hot}, {&kSeaWater, 68, &cold},
                          {&kSeaWater, 5, &hot},   {&kCo2Flood, 204, &cold}};
    for (const Case& c : cases) {
        const Water& w = *c.water;
        SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(c.pressure) + " atm, " +
                     c.well->name);
        const Profiles byPh = RunStations(Stations(w, c.pressure, *c.well, false));
        const Profiles byPco2 = RunStations(Stations(w, c.pressure, *c.well, true));
        ASSERT_EQ(byPh.table.size(), 12u);
        ASSERT_EQ(byPh.graph.size(), 49u);
        ASSERT_EQ(byPh.summary.size(), 12u);

        // One set of stations whatever the plot variable.
        for (size_t k = 0; k < 12; ++k) {
            ExpectSameStation(byPh.table[k], byPco2.table[k], "table station " + std::to_string(k));
            ExpectSameStation(byPh.summary[k], byPco2.summary[k],
                              "summary station " + std::to_string(k));
        }
        for (size_t k = 0; k < 49; ++k)
            ExpectSameStation(byPh.graph[k], byPco2.graph[k], "graph station " + std::to_string(k));
        // The table, the graph and the summary show the same after-flash,
        // separator and bottom-hole stations.
        ExpectSameStation(byPh.table[0], byPh.graph[0], "after flash, table and graph");
        ExpectSameStation(byPh.table[1], byPh.graph[1], "separator, table and graph");
        ExpectSameStation(byPh.table[1], byPh.summary[0], "separator, table and summary");
        ExpectSameStation(byPh.table[11], byPh.graph[48], "bottom hole, table and graph");
        ExpectSameStation(byPh.table[11], byPh.summary[11], "bottom hole, table and summary");

        // The surface gas at each station's pressure.
        for (const Station& s : byPh.table) {
            EXPECT_FALSE(s.marked) << Show(s);
            EXPECT_TRUE(Near(s.pco2, byPh.surfacePco2 * s.p / c.pressure, 0.01))
                << Show(s) << " for the surface " << byPh.surfacePco2 << " atm";
        }
        // Henry's law at one temperature, where the carbonate ion holds a few
        // hundredths of the alkalinity at most (pH below 8).
        const Station& separator = byPh.table[1];
        if (c.well == &cold && separator.ph < 8.0) {
            for (const Station& s : byPh.table) {
                if (s.ph >= 8.0) continue;
                EXPECT_NEAR(s.ph, separator.ph - std::log10(s.p / separator.p), 0.3)
                    << Show(s) << "\nseparator " << Show(separator);
            }
        }

        // Each station of the table is the water's own page at its
        // temperature, pressure and pH. The page reads a typed bicarbonate as
        // the bicarbonate of its own pH: a water whose surface pH holds a
        // share of carbonate ion (sea water at 8.1) has more alkalinity than
        // that page at a station's lower pH, and is held to the rules above.
        if (w.ph > 7.5) continue;
        std::ostringstream pages;
        for (size_t k = 0; k < 12; ++k) {
            const Station& s = byPh.table[k];
            pages << Form(w, s.ph, s.t, s.p) << "text DisplayMUWater w" << k
                  << ".txt\ntext DisplayMUValues v" << k << ".txt\n";
        }
        RunAfresh(pages.str() + "answer no Data has been modified\n");
        for (size_t k = 0; k < 12; ++k) {
            const Station& s = byPh.table[k];
            const std::string page = Read("w" + std::to_string(k) + ".txt");
            const std::string values = Read("v" + std::to_string(k) + ".txt");
            const double calcite = PageRatios(values).at("calc");
            const double co2 = DissolvedCo2Row(page);
            EXPECT_TRUE(Near(s.calcite, calcite, 0.02) || std::fabs(s.calcite - calcite) < 0.011)
                << "station " << k << " " << Show(s) << "\npage calcite " << calcite << "\n"
                << values;
            EXPECT_TRUE(Near(s.co2, co2, 0.02) || std::fabs(s.co2 - co2) < 0.02)
                << "station " << k << " " << Show(s) << "\npage CO2 " << co2 << "\n"
                << page;
            if (std::fabs(s.t - 77.0) < 0.01) {
                const double pco2 = SurfaceValue(page, "pCO2(atm)");
                EXPECT_TRUE(Near(s.pco2, pco2, 0.02)) << "station " << k << " " << Show(s) << "\n"
                                                      << page;
            }
        }
    }
}

}  // namespace

namespace {

// The CO2-flood water in psia (120 F, 3,000 psia), its pCO2 axis 1 to 30 atm
// at its own temperature and pressure, pH control by `chemical` alone (the
// what-if button; `alkali` when it is one) to `target`, and the pCO2 profile
// with its pages; then the pCO2 grid's data file.
struct Chemical {
    const char* button;     // of the what-if settings
    const char* mixButton;  // of the mixing-zone settings
    const char* row;
    bool alkali;
    double equivalent;  // mg of the dose per meq (its equivalent weight)
    const char* ion;    // the row of the ion it brings
    double ionWeight;   // mg of that ion per meq
};
// Equivalent weights from the molar masses: 35 % hydrochloric acid 36.461 /
// 0.35 = 104.2; caustic soda 40.00; the ions chloride 35.453, sodium 22.990.
// Carbon dioxide brings no ion and moves no alkalinity: its "equivalent" is
// its molar mass, 44.0095 mg per mmol of carbonate it adds, and the chloride
// it leaves alone stands for its ion.
const Chemical kHcl{"543", "561", "Hydrochloric Acid", false, 104.26, "Chloride", 35.453};
const Chemical kCaustic{"545", "563", "Caustic Soda", true, 40.0, "Sodium", 22.990};
const Chemical kCo2{"544", "562", "Carbon Dioxide", false, 44.0095, "Chloride", 0.0};

// The carbonate of each point of a species page: its alkalinity (meq/L) and
// its total carbonate (mmol/L) from its dissolved CO2, bicarbonate and
// carbonate, and that CO2 (mg/L).
struct PointCarbonate {
    std::vector<double> alkalinity;
    std::vector<double> total;
    std::vector<double> co2;
};
PointCarbonate CarbonateOf(const std::string& species) {
    const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
    const std::vector<double> hco3 = PageRow(species, "Bicarbonate");
    const std::vector<double> co3 = PageRow(species, "Carbonate");
    PointCarbonate c{{}, {}, co2};
    for (size_t k = 0; k < co2.size() && k < hco3.size() && k < co3.size(); ++k) {
        c.alkalinity.push_back(hco3[k] / 61.0171 + 2.0 * co3[k] / 60.0089);
        c.total.push_back(co2[k] / 44.0095 + hco3[k] / 61.0171 + co3[k] / 60.0089);
    }
    return c;
}

// The carbonate model the what-if passes run on: the closed system (the
// program's own) or the open one, toggled in the preferences.
struct CarbonateModel {
    const char* name;
    const char* toggle;  // from the program's start
    bool open;
};
const CarbonateModel kClosedCarbonate{"closed", "", false};
const CarbonateModel kOpenCarbonate{"open", "answer yes Total Carbon Will\nmenu 1069\n", true};

// Under the pCO2 plot variable unless `pco2Plot` is false: then the pages are
// Vary pH's, over 4.4 to 5.6, and the grids of pH rows.
std::string Co2FloodUnderControl(const Chemical* chemical, double target,
                                 const CarbonateModel& model = kClosedCarbonate,
                                 bool pco2Plot = true) {
    std::ostringstream s;
    const std::string water =
        "dialog 80 set 407 5\ndialog 80 set 404 25000\ndialog 80 set 400 3000\n"
        "dialog 80 set 401 500\ndialog 80 set 415 400\ndialog 80 set 419 1800\n"
        "dialog 80 set 414 43978.2\ndialog 80 set 427 120\ndialog 80 set 429 3000\n"
        "dialog 80 set 428 1.052\ndialog 80 press 1\n";
    // As injection, formation and surface water: the mixing grid mixes the
    // water with itself.
    s << "dialog 29 scroll 920 down 2\ndialog 29 press 1\nmenu 1065\n"
      << water << "menu 1032\n"
      << water << "menu 1031\n"
      << water
      << "menu 1030\n"
         "dialog 84 click 1505\ndialog 84 set 534 120\ndialog 84 set 532 342\n"
         "dialog 84 set 536 3000\ndialog 84 set 537 7394.0887\ndialog 84 set 533 4.4\n"
         "dialog 84 set 530 5.6\ndialog 84 set 540 1\ndialog 84 set 541 30\n";
    // Carbon dioxide is questioned below pH 6.8; the run goes on.
    if (chemical == &kCo2)
        for (int box = 0; box < 40; ++box) s << "answer no WARNING: CO2 is not recommended\n";
    if (chemical != nullptr)
        s << "dialog 84 click " << (chemical->alkali ? "587" : chemical->button)
          << "\ndialog 84 click " << (chemical->alkali ? chemical->button : "588")
          << "\ndialog 84 set 550 " << target << "\n";
    s << "dialog 84 press 1\nmenu 1041\n"
         "dialog 88 set 575 120\ndialog 88 set 576 342\ndialog 88 set 580 1\n"
         "dialog 88 set 581 30\ndialog 88 set 582 0\ndialog 88 set 583 100\n"
         "dialog 88 set 584 50\n";
    if (chemical != nullptr)
        s << "dialog 88 click " << (chemical->alkali ? "587" : chemical->mixButton)
          << "\ndialog 88 click " << (chemical->alkali ? chemical->mixButton : "588")
          << "\ndialog 88 set 568 " << target << "\n";
    s << "dialog 88 press 1\nmenu 1047\n"
      << model.toggle << (pco2Plot ? "answer yes pH will be the plot variable\nmenu 1076\n" : "")
      << "menu 1038\n"
         "text DisplaypHWater co2.txt\ntext DisplaypHValues co2v.txt\n"
         "menu 1073 DisplaypHWater\ntext DisplaypHWater co2s.txt\n"
         "menu 1040\nfile \\C.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
         "menu 1044\nfile \\MC.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
         "answer no Data has been modified\n";
    return s.str();
}

}  // namespace

// The pCO2 profile and the pCO2 grid under pH control by one chemical alone:
// a point whose gas gives it a pH the chemical cannot move to the target (an
// acid's point at or below it, an alkali's at or above) is the point without
// control, its own pH, calcite and chloride or sodium, no dose, and each run
// says so once naming the chemical and the target; a point the chemical can
// reach is brought from the pH its gas gives to the target, and takes a dose
// whose equivalents its ion rose by and that is no more than the water's
// alkalinity (an acid) or its dissolved CO2 (an alkali) can take (seen
// failing: hydrochloric acid to 5.0 or 5.6, 2,526 to 11,046 mg/L at the points
// already below both targets, the same for both, and 0.00 at the one point at
// pH 5.44 an acid could bring to 5.0, which stayed at 5.44). The dosed point
// is the point's own water under its gas that the dose made: its alkalinity
// is the point's without control less the dose's equivalents (an acid) or
// more (an alkali), its total carbonate the same (the chemical moves it
// between CO2 and bicarbonate, the closed carbonate system), and its pCO2 the
// gas over that water; the dosed cells of the pCO2 grid at the profile's
// temperature are the same water, and the mixing grid of the water mixed with
// itself is the pCO2 grid cell for cell (seen failing: hydrochloric acid to
// 5.0, the points of 1 to 15.5 atm read pCO2 17.1 atm and alkalinity 1,458
// whatever their dose, the typed water at 5.0; to 5.6, 1,311 mg/L of acid
// raised the 1-atm point's alkalinity from 1,457 to 4,092). Carbon dioxide
// brings no ion: its dosed point keeps the alkalinity of the point without
// control, its total carbonate gains the dose (seen failing: to 5.0 the points
// of 1 to 15.5 atm held the typed water's 216.6 mmol/L of carbonate for a dose
// of 0.01 mg/L; to 5.6 the 1-atm point read alkalinity 4,090 for 1,457 and
// pCO2 12.0 atm for 4.0). All of it holds under the open carbonate model too,
// its doses shown as CaCO3, but for the total carbonate and the pCO2 of a
// point an acid or an alkali dosed (seen failing: under the open model those
// points read the typed water's alkalinity, about 1,457 mg/L, and its pCO2
// of 17 atm whatever their dose, and each page opened ran the profile and
// the grids again).
TEST_F(WellStationsRun, ThePco2ProfileUnderControlDosesOnlyWhatItsChemicalCanReach) {
    for (const CarbonateModel* model : {&kClosedCarbonate, &kOpenCarbonate}) {
        SCOPED_TRACE(std::string(model->name) + " carbonate model");
        RunAfresh(Co2FloodUnderControl(nullptr, 0.0, *model));
        const std::string ownPage = Read("co2.txt");
        const std::string ownValues = Read("co2v.txt");
        const std::string ownSpecies = Read("co2s.txt");
        const std::vector<double> ownPh = PageRow(ownPage, "pH ");
        const std::vector<double> ownCalcite = PageRow(ownValues, "Calcite");
        const std::map<std::string, std::string> ownFiles = {{"C.DAT", Read("C.DAT")},
                                                             {"MC.DAT", Read("MC.DAT")}};
        ASSERT_EQ(ownPh.size(), 7u) << ownPage;
        ASSERT_EQ(ownCalcite.size(), 7u) << ownValues;
        ASSERT_EQ(DataFileRows(ownFiles.at("MC.DAT")).size(), 7u) << ownFiles.at("MC.DAT");
        // The water's alkalinity (meq/L) and each point's dissolved CO2 (mmol/L).
        const double alkalinity = PageRow(ownPage, "\"M\" Alkalinity").at(0) / 50.0445;
        const std::vector<double> co2 = PageRow(ownSpecies, "Dissolved CO2");
        ASSERT_EQ(co2.size(), 7u) << ownSpecies;
        const std::vector<double> axis = PageRow(ownPage, "pCO2(");
        const std::vector<double> ownM = PageRow(ownPage, "\"M\" Alkalinity");
        const PointCarbonate own = CarbonateOf(ownSpecies);
        ASSERT_EQ(axis.size(), 7u) << ownPage;
        ASSERT_EQ(ownM.size(), 7u) << ownPage;

        int dosed = 0;
        int held = 0;
        // Per chemical, the points it dosed and held off over both targets.
        std::map<const Chemical*, int> dosedBy;
        std::map<const Chemical*, int> heldBy;
        for (const Chemical* chemical : {&kHcl, &kCaustic, &kCo2}) {
            const bool gas = chemical == &kCo2;
            for (double target : {5.0, 5.6}) {
                SCOPED_TRACE(std::string(chemical->row) + " to pH " + std::to_string(target));
                RunAfresh(Co2FloodUnderControl(chemical, target, *model));
                const std::string page = Read("co2.txt");
                const std::vector<double> ph = PageRow(page, "pH ");
                const std::vector<double> dose = PageRow(page, chemical->row);
                const std::vector<double> ion = PageRow(page, chemical->ion);
                const std::vector<double> ownIon = PageRow(ownPage, chemical->ion);
                const std::vector<double> calcite = PageRow(Read("co2v.txt"), "Calcite");
                const std::vector<double> m = PageRow(page, "\"M\" Alkalinity");
                const std::vector<double> pco2 = PageRow(page, "pCO2(");
                const std::string species = Read("co2s.txt");
                const PointCarbonate carbonate = CarbonateOf(species);
                ASSERT_EQ(ph.size(), 7u) << page;
                ASSERT_EQ(dose.size(), 7u) << page;
                ASSERT_EQ(ion.size(), 7u) << page;
                ASSERT_EQ(ownIon.size(), 7u) << ownPage;
                ASSERT_EQ(calcite.size(), 7u) << Read("co2v.txt");
                ASSERT_EQ(m.size(), 7u) << page;
                ASSERT_EQ(pco2.size(), 7u) << page;
                int reached = 0;
                int outOfReach = 0;
                for (size_t k = 0; k < 7; ++k) {
                    const bool reach =
                        chemical->alkali ? ownPh[k] < target - 0.005 : ownPh[k] > target + 0.005;
                    if (!reach) {
                        ++outOfReach;
                        EXPECT_NEAR(ph[k], ownPh[k], 0.005) << "point " << k << "\n" << page;
                        EXPECT_EQ(dose[k], 0.0) << "point " << k << "\n" << page;
                        EXPECT_NEAR(ion[k], ownIon[k], 0.05) << "point " << k << "\n" << page;
                        EXPECT_NEAR(calcite[k], ownCalcite[k], 0.002 * ownCalcite[k] + 0.006)
                            << "point " << k;
                        continue;
                    }
                    ++reached;
                    EXPECT_NEAR(ph[k], target, 0.005) << "point " << k << "\n" << page;
                    EXPECT_GT(dose[k], 0.0) << "point " << k << "\n" << page;
                    // The open model shows an acid's or an alkali's dose as
                    // CaCO3.
                    const double meq =
                        dose[k] / (model->open && !gas ? 50.0445 : chemical->equivalent);
                    EXPECT_NEAR(ion[k] - ownIon[k], meq * chemical->ionWeight,
                                0.01 * meq * chemical->ionWeight + 0.1)
                        << "point " << k << "\n"
                        << page;
                    // An acid takes no more than the alkalinity, an alkali no more
                    // than the CO2 it turns into bicarbonate; carbon dioxide adds
                    // its own to the carbonate (below).
                    if (!gas) {
                        EXPECT_LE(meq, chemical->alkali ? co2[k] / 44.0095 : alkalinity)
                            << "point " << k << "\n"
                            << page;
                    }
                    // The dose's equivalents leave (an acid) or join (an alkali)
                    // the alkalinity of the point without control, on the page
                    // (mg/L as CaCO3) and in its species (meq/L). The dose is
                    // settled as Vary pH settles its own, on the dosed water's
                    // speciation, whose ion pairs the chemical's ions move: its
                    // alkalinity moved back to the gas's pH is the water's
                    // without the dose within 1 % of it (Vary pH's points of this
                    // water, 4.4 to 4.8, are 0.4 to 1.0 % off too). Carbon dioxide
                    // moves none: the point keeps its own water's alkalinity.
                    const double moved = gas ? 0.0 : chemical->alkali ? meq : -meq;
                    EXPECT_NEAR(m[k], ownM[k] + moved * 50.0445, 0.01 * ownM[k] + 0.1)
                        << "point " << k << ", " << meq << " meq\n"
                        << page << ownPage;
                    EXPECT_NEAR(carbonate.alkalinity[k], own.alkalinity[k] + moved,
                                0.01 * own.alkalinity[k] + 0.005)
                        << "point " << k << ", " << meq << " meq\n"
                        << species << ownSpecies;
                    // The open model holds no total, and its dosed water's CO2
                    // is what the alkalinity the dose left holds at the target,
                    // not its gas's: the two checks below are the closed
                    // model's.
                    if (model->open && !gas) continue;
                    // Its total carbonate is the point's under its gas (the pages
                    // show each species to 0.1 mg/L), with carbon dioxide's dose
                    // (mmol/L) added to it.
                    const double added = gas ? meq : 0.0;
                    EXPECT_NEAR(carbonate.total[k], own.total[k] + added,
                                0.005 * (own.total[k] + added) + 0.01)
                        << "point " << k << "\n"
                        << species << ownSpecies;
                    // Its pCO2 is the gas over the dosed water, Henry's law at
                    // the point's temperature and pressure from its own gas: the
                    // axis pCO2 scaled by the dissolved CO2. The chemical's ions
                    // salt the CO2 out, by more the more of them (3.4 % at the
                    // 99 meq/L of caustic soda the 30-atm point takes to 5.6);
                    // the page shows three figures.
                    if (!gas) {
                        EXPECT_NEAR(pco2[k], axis[k] * carbonate.co2[k] / co2[k],
                                    (0.015 + 0.0003 * meq) * pco2[k])
                            << "point " << k << "\n"
                            << page << species;
                        continue;
                    }
                    // Carbon dioxide makes the point the water of its own
                    // alkalinity and ions whose gas gives it the target: the
                    // gas of the points without control whose pH brackets the
                    // target, taken between them as a tenfold gas takes a unit
                    // of pH (the linear rule above is 7 % off at the 17-fold gas
                    // carbon dioxide puts over the 1-atm point to 5.0, where the
                    // gas's fugacity has fallen from its pressure). The pages show
                    // the pH to two decimals, a pCO2 of 1.2 %.
                    int below = -1;
                    for (size_t a = 0; a + 1 < 7; ++a)
                        if (ownPh[a] >= target && target >= ownPh[a + 1])
                            below = static_cast<int>(a);
                    ASSERT_GE(below, 0) << ownPage;
                    const size_t a = static_cast<size_t>(below);
                    const double share = (ownPh[a] - target) / (ownPh[a] - ownPh[a + 1]);
                    const double bracketed = axis[a] * std::pow(axis[a + 1] / axis[a], share);
                    EXPECT_NEAR(pco2[k], bracketed, 0.025 * bracketed) << "point " << k << "\n"
                                                                       << page << ownPage;
                }
                EXPECT_EQ(reached + outOfReach, 7);
                dosed += reached;
                held += outOfReach;
                dosedBy[chemical] += reached;
                heldBy[chemical] += outOfReach;
                // The cells of the water's own temperature out of reach, on the
                // pCO2 grid and on the mixing grid of pCO2 rows by temperature
                // (the water mixed with itself), are those cells without control,
                // and those in reach the profile's dosed points (the page shows
                // two decimals); each row is found by its pCO2, the file holding
                // the rows as the graph shows them.
                for (const char* file : {"C.DAT", "MC.DAT"}) {
                    SCOPED_TRACE(file);
                    const std::vector<std::vector<double>> grid = DataFileRows(Read(file));
                    const std::vector<std::vector<double>> ownRows =
                        DataFileRows(ownFiles.at(file));
                    ASSERT_EQ(grid.size(), 7u) << Read(file);
                    const int at = AxisIndex(DataFileColumns(Read(file)), 120.0);
                    ASSERT_GE(at, 0) << Read(file);
                    const size_t column = static_cast<size_t>(at) + 1;
                    int compared = 0;
                    for (const std::vector<double>& row : grid) {
                        // The page shows the pCO2 to three figures.
                        int k = -1;
                        for (size_t a = 0; a < axis.size(); ++a)
                            if (std::fabs(axis[a] - row[0]) <= 0.006 * row[0])
                                k = static_cast<int>(a);
                        ASSERT_GE(k, 0) << row[0] << "\n" << Read(file);
                        const bool reach = chemical->alkali ? ownPh[k] < target - 0.005
                                                            : ownPh[k] > target + 0.005;
                        if (reach) {
                            ++compared;
                            EXPECT_NEAR(row[column], calcite[k], 0.002 * calcite[k] + 0.006)
                                << "row " << row[0] << "\n"
                                << Read(file) << Read("co2v.txt");
                            continue;
                        }
                        for (const std::vector<double>& own : ownRows) {
                            if (std::fabs(own[0] - row[0]) > 1e-5 * std::fabs(row[0])) continue;
                            ++compared;
                            EXPECT_NEAR(row[column], own[column], 0.002 * own[column] + 0.006)
                                << "row " << row[0] << "\n"
                                << Read(file) << ownFiles.at(file);
                        }
                    }
                    EXPECT_EQ(compared, 7);
                }
                // The water mixed with itself is, cell for cell, its own pCO2
                // grid, the dosed cells of every temperature included.
                const std::vector<std::vector<double>> grid = DataFileRows(Read("C.DAT"));
                const std::vector<std::vector<double>> mixed = DataFileRows(Read("MC.DAT"));
                ASSERT_EQ(mixed.size(), grid.size());
                for (size_t r = 0; r < grid.size(); ++r) {
                    ASSERT_EQ(mixed[r].size(), grid[r].size()) << Read("MC.DAT");
                    for (size_t j = 1; j < grid[r].size(); ++j)
                        EXPECT_NEAR(mixed[r][j], grid[r][j], 0.002 * grid[r][j] + 0.006)
                            << "row " << grid[r][0] << ", column " << j << "\n"
                            << Read("C.DAT") << Read("MC.DAT");
                }
                // Told once by the profile and once by each grid when a point is
                // out of reach, naming the chemical and the target.
                char told[120];
                std::snprintf(told, sizeof told,
                              "%s alone cannot bring the water to the target pH of %.2f",
                              chemical->row, target);
                int times = 0;
                const std::string log = Log();
                for (size_t p = log.find(told); p != std::string::npos; p = log.find(told, p + 1))
                    ++times;
                EXPECT_EQ(times, outOfReach > 0 ? 3 : 0) << log;
            }
        }
        // Hydrochloric acid reaches the four points of 1 to 15.5 atm to 5.0 and
        // the 1-atm point to 5.6, caustic soda the other three to 5.0 and the
        // other six to 5.6; carbon dioxide, an acid, the points hydrochloric acid
        // reaches.
        EXPECT_EQ(dosedBy[&kHcl], 5);
        EXPECT_EQ(dosedBy[&kCaustic], 9);
        EXPECT_EQ(dosedBy[&kCo2], dosedBy[&kHcl]);
        EXPECT_EQ(heldBy[&kCo2], heldBy[&kHcl]);
        EXPECT_EQ(dosed, 19);
        EXPECT_EQ(held, 23);

        // Vary pH over 4.4 to 5.6 brings the water from its own pH of 5.0 to
        // each point: hydrochloric acid the points below it, caustic soda
        // those above. A dosed point is the water the dose made: its
        // alkalinity is the water's own (the point at 5.0, which takes no
        // dose) less the dose's equivalents (more by the alkali's) under
        // either carbonate model, as the page shows it (seen failing: under
        // the open model the point at 4.4 read the water's own 1,455 mg/L
        // whatever its dose of acid).
        for (const Chemical* chemical : {&kHcl, &kCaustic}) {
            SCOPED_TRACE(std::string("Vary pH by ") + chemical->row);
            RunAfresh(Co2FloodUnderControl(chemical, 5.0, *model, false));
            const std::string page = Read("co2.txt");
            const std::vector<double> ph = PageRow(page, "pH ");
            const std::vector<double> dose = PageRow(page, chemical->row);
            const std::vector<double> m = PageRow(page, "\"M\" Alkalinity");
            ASSERT_EQ(ph.size(), 7u) << page;
            ASSERT_EQ(dose.size(), 7u) << page;
            ASSERT_EQ(m.size(), 7u) << page;
            EXPECT_NEAR(ph[3], 5.0, 0.005) << page;
            EXPECT_EQ(dose[3], 0.0) << page;
            int reached = 0;
            for (size_t k = 0; k < 7; ++k) {
                if (chemical->alkali ? k <= 3 : k >= 3) continue;
                ++reached;
                EXPECT_NEAR(ph[k], 4.4 + 0.2 * static_cast<double>(k), 0.005)
                    << "point " << k << "\n"
                    << page;
                EXPECT_GT(dose[k], 0.0) << "point " << k << "\n" << page;
                const double meq = dose[k] / (model->open ? 50.0445 : chemical->equivalent);
                const double moved = chemical->alkali ? meq : -meq;
                EXPECT_NEAR(m[k], m[3] + moved * 50.0445, 0.01 * m[3] + 0.1)
                    << "point " << k << ", " << meq << " meq\n"
                    << page;
            }
            EXPECT_EQ(reached, 3);
        }
    }
}
