// Carbon dioxide at the pressures of real wells, read where the user reads it.
// A water typed by its CO2 partial pressure holds what that gas dissolves at the
// water's own temperature and pressure: PHREEQC's figure (phreeqc.dat, CO2(g) at
// the partial pressure in a solution at the water's total pressure), which total
// pressure lowers a little and never raises; its pH follows its alkalinity and
// its sulfide, not the sulfide its CO2. The pCO2 profile of a CO2 flood computes
// every point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/driver_point_checks.h"
#include "tests/app/program_run_fixture.h"
#include "tests/engine/inputs/co2_reference.h"

namespace {

// Pressures in psia: the units dialog's pressure list, two steps down.
constexpr const char* kPsiaUnits = "dialog 29 scroll 920 down 2\ndialog 29 press 1\nmenu 1065\n";
// The values page shows saturation indices.
constexpr const char* kIndexPages = "dialog 73 click 303\ndialog 73 press 1\nmenu 1078\n";

// Fields of the water form and the molar masses (g/mol) and charges of the ions.
struct Ion {
    int field;
    double molarMass;
    int charge;
};
const std::map<std::string, Ion>& Ions() {
    static const std::map<std::string, Ion> ions = {
        {"Ca", {400, 40.078, 2}},  {"Mg", {401, 24.305, 2}},    {"Na", {404, 22.98977, 1}},
        {"K", {405, 39.0983, 1}},  {"Fe", {410, 55.845, 2}},    {"Cl", {414, 35.453, -1}},
        {"SO4", {415, 96.06, -2}}, {"HCO3", {419, 61.0171, -1}}};
    return ions;
}
constexpr int kFieldPh = 407;
constexpr int kFieldH2s = 421;
constexpr int kFieldPco2 = 822;
constexpr int kFieldTemperature = 427;
constexpr int kFieldPressure = 429;
constexpr int kFieldGravity = 428;

struct Water {
    std::string name;
    std::map<std::string, double> ions;  // mg/L
    double gravity;
    // The kilograms of water in a litre (Sp.Gr. less the typed solids) and
    // the ionic strength of the typed ions, mol/kg.
    double WaterPerLitre() const {
        double solids = 0.0;
        for (const auto& [ion, mgL] : ions) solids += mgL;
        return gravity - solids * 1e-6;
    }
    double IonicStrength() const {
        double strength = 0.0;
        for (const auto& [ion, mgL] : ions) {
            const Ion& i = Ions().at(ion);
            strength += 0.5 * mgL / 1000.0 / i.molarMass / WaterPerLitre() * i.charge * i.charge;
        }
        return strength;
    }
    // PHREEQC's dissolved CO2 in mg/L as CO2: the reference molality in the
    // litre's water, the CO2 itself counted among the solids.
    double Co2MgL(double pco2, double fahrenheit, double psia) const {
        const double m = co2ref::Molality(pco2, fahrenheit, psia, IonicStrength());
        return m * 44009.5 * WaterPerLitre() / (1.0 + m * 0.0440095);
    }
};

// Three waters of our own up to sea water (ionic strength 0.01, 0.15, 0.7).
std::vector<Water> OwnWaters() {
    return {{"fresh water",
             {{"Ca", 40}, {"Mg", 10}, {"Na", 200}, {"Cl", 330}, {"SO4", 50}, {"HCO3", 150}},
             1.0},
            {"brackish water",
             {{"Ca", 200},
              {"Mg", 60},
              {"Na", 3000},
              {"K", 50},
              {"Cl", 5000},
              {"SO4", 300},
              {"HCO3", 300}},
             1.005},
            {"sea water",
             {{"Ca", 412},
              {"Mg", 1290},
              {"Na", 10770},
              {"K", 399},
              {"Cl", 19350},
              {"SO4", 2710},
              {"HCO3", 142}},
             1.025}};
}

// The CO2-flood produced water and the iron sour water PHREEQC was run on.
Water FloodWater() {
    return {
        "CO2-flood water",
        {{"Na", 25000}, {"Ca", 3000}, {"Mg", 500}, {"Cl", 43978.2}, {"SO4", 400}, {"HCO3", 1800}},
        1.052};
}
Water SourWater() {
    return {"iron sour water",
            {{"Na", 20000},
             {"K", 200},
             {"Ca", 1500},
             {"Mg", 250},
             {"Fe", 120},
             {"SO4", 200},
             {"HCO3", 700},
             {"Cl", 34004.9}},
            1.04};
}

struct Typed {
    double ph;  // -1: found from the gas
    double pco2;
    double fahrenheit;
    double psia;
    double h2s = 0.0;
};

// The water's fields typed into a dialog: the form (80) or a multi-mix water (115).
std::string WaterFields(const Water& w, const Typed& t, int dialog) {
    const std::string d = "dialog " + std::to_string(dialog) + " set ";
    std::ostringstream s;
    s.precision(10);
    s << d << kFieldPh << " " << t.ph << "\n";
    for (const auto& [ion, mgL] : w.ions) s << d << Ions().at(ion).field << " " << mgL << "\n";
    s << d << kFieldH2s << " " << t.h2s << "\n"
      << d << kFieldPco2 << " " << t.pco2 << "\n"
      << d << kFieldTemperature << " " << t.fahrenheit << "\n"
      << d << kFieldPressure << " " << t.psia << "\n"
      << d << kFieldGravity << " " << w.gravity << "\n";
    return s.str();
}

// The water typed into the form as stated, calculated, its page saved as `page`.
std::string TypeWater(const Water& w, const Typed& t, const std::string& page) {
    return WaterFields(w, t, 80) + "dialog 80 press 1\nmenu 1030\ntext DisplayMUWater " + page +
           "\n";
}

// Gases (atm) and pressures (psia) of the points of a driver's page: no point
// shows its CO2 and H2S partial pressures together above its pressure; a point
// whose gases are marked shows both N/A. Returns the points marked.
int ExpectNoGasAboveItsPressure(const std::string& page, const std::string& what) {
    const std::vector<double> psia = PageRow(page, "Pressure(");
    const std::vector<double> co2 = PageRow(page, "pCO2(");
    const std::vector<double> h2s = PageRow(page, "pH2S(");
    EXPECT_EQ(psia.size(), 7u) << what << "\n" << page;
    EXPECT_EQ(co2.size(), psia.size()) << what << "\n" << page;
    EXPECT_EQ(h2s.size(), psia.size()) << what << "\n" << page;
    int marked = 0;
    for (size_t k = 0; k < std::min({psia.size(), co2.size(), h2s.size()}); ++k) {
        if (std::isnan(co2[k])) {
            ++marked;
            EXPECT_TRUE(std::isnan(h2s[k])) << what << ", point " << k << "\n" << page;
            continue;
        }
        EXPECT_LE((co2[k] + h2s[k]) * 14.696, psia[k] * 1.005)
            << what << ", point " << k << "\n" << page;
    }
    return marked;
}

// The number after a label of a water page ("Dissolved CO2(as CO2)", "pCO2(atm)").
double PageValue(const std::string& page, const std::string& head) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(head);
        if (at == std::string::npos) continue;
        const size_t end = line.find(')', at);
        if (end == std::string::npos) return NAN;
        char* after = nullptr;
        const double v = std::strtod(line.c_str() + end + 1, &after);
        return after == line.c_str() + end + 1 ? NAN : v;
    }
    return NAN;
}
// A mineral's saturation index on a values page ("   Calcite:    CaCO3    0.97   Calcium:").
double PageIndex(const std::string& page, const std::string& mineral) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(mineral + ":");
        if (at == std::string::npos || at > 5 || line.size() < 41) continue;
        const size_t from = at + mineral.size() + 1;
        std::istringstream words(line.substr(from, 41 - from));
        std::string formula, value;
        if (words >> formula >> value) return std::strtod(value.c_str(), nullptr);
    }
    return NAN;
}
double PagePh(const std::string& page) {
    const std::vector<double> row = PageRow(page, "pH ");
    return row.empty() ? NAN : row[0];
}

// PHREEQC's change of calcite's and anhydrite's saturation index from 14.7 psia
// for each water under 1 atm of CO2 (SOLUTION: temp, pressure psia x 0.068046 atm,
// units mg/L, density the Sp.Gr., "pH 7 CO2(g) 0", the ions, "Alkalinity ... as
// HCO3" the bicarbonate), in hundredths: {fahrenheit, psia, calcite phreeqc.dat,
// pitzer.dat, anhydrite phreeqc.dat, pitzer.dat}.
struct PressureShift {
    double fahrenheit, psia;
    int calcite[2], anhydrite[2];
};
const std::map<std::string, std::vector<PressureShift>>& PressureShifts() {
    static const std::map<std::string, std::vector<PressureShift>> shifts = {
        {"fresh water",
         {{77, 3000, {-7, -8}, {-16, -15}},
          {77, 10000, {-18, -19}, {-47, -39}},
          {160, 3000, {-6, -6}, {-13, -14}},
          {160, 10000, {-13, -14}, {-40, -42}},
          {250, 3000, {-6, -7}, {-12, -14}},
          {250, 10000, {-15, -15}, {-36, -45}}}},
        {"brackish water",
         {{77, 3000, {-6, -6}, {-15, -14}},
          {77, 10000, {-14, -14}, {-44, -35}},
          {160, 3000, {-4, -4}, {-12, -12}},
          {160, 10000, {-9, -9}, {-38, -37}},
          {250, 3000, {-5, -5}, {-11, -12}},
          {250, 10000, {-11, -10}, {-34, -38}}}},
        {"sea water",
         {{77, 3000, {-5, -4}, {-14, -12}},
          {77, 10000, {-12, -9}, {-40, -29}},
          {160, 3000, {-3, -3}, {-11, -10}},
          {160, 10000, {-8, -4}, {-33, -31}},
          {250, 3000, {-3, -3}, {-10, -10}},
          {250, 10000, {-9, -5}, {-29, -32}}}},
        {"CO2-flood water",
         {{77, 3000, {-3, -3}, {-13, -11}},
          {77, 10000, {-6, -6}, {-38, -24}},
          {160, 3000, {-2, -2}, {-11, -9}},
          {160, 10000, {-4, -1}, {-32, -27}},
          {250, 3000, {-3, -2}, {-9, -9}},
          {250, 10000, {-9, -2}, {-29, -28}}}}};
    return shifts;
}

class Co2PressureRun : public ProgramRunFixture {
  protected:
    // Each run starts the program afresh in an empty folder: no settings of an
    // earlier run (the units dialog starts from its defaults).
    void RunIn(const std::string& script) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
        Fresh();
        ASSERT_EQ(Run(std::string(kPsiaUnits) + script + "answer no Data has been modified\n"), 0)
            << Log();
    }
};

}  // namespace

// Waters of our own typed by pCO2 1 to 300 atm at 14.7 to 10,000 psia (no
// pCO2 above the total) and 77 to 250 F: the page's dissolved CO2 within 10 %
// of PHREEQC's, its pCO2 the typed one, and a higher total pressure never
// raising it. The CO2-flood brine (ionic strength 1.4) within 15 %. Before,
// the CO2 grew 3.4 times at 3,000 psia and 62 times at 10,000 (sea water at
// 77 F under 1 atm at 10,000 psia: 90,000 mg/L for 1,300). Under 1 atm of CO2,
// calcite and anhydrite move from 14.7 psia within 0.1 of the span of PHREEQC's
// shifts (seen failing: in the fresh water at 77 F and 10,000 psia, calcite -0.44
// for PHREEQC's -0.18 / -0.19 and anhydrite -0.80 for -0.47 / -0.39).
TEST_F(Co2PressureRun, TypedPco2HoldsWhatItsGasDissolvesAtEveryPressure) {
    std::vector<Water> waters = OwnWaters();
    waters.push_back(FloodWater());
    const double psias[] = {14.7, 1000.0, 3000.0, 10000.0};
    const double pco2s[] = {1.0, 10.0, 30.0, 100.0, 300.0};
    const double temperatures[] = {77.0, 160.0, 250.0};
    for (const Water& w : waters) {
        SCOPED_TRACE(w.name);
        const double tolerance = w.IonicStrength() > 1.0 ? 0.15 : 0.10;
        std::string script;
        std::vector<std::pair<Typed, std::string>> cases;
        for (double f : temperatures) {
            for (double pco2 : pco2s) {
                for (double psia : psias) {
                    if (pco2 > psia / 14.696 + 1e-6) continue;
                    const Typed t{-1.0, pco2, f, psia};
                    const std::string page = "p" + std::to_string(cases.size()) + ".txt";
                    script += TypeWater(w, t, page);
                    if (pco2 == 1.0) script += "text DisplayMUValues v" + page + "\n";
                    cases.push_back({t, page});
                }
            }
        }
        RunIn(kIndexPages + script);
        std::map<std::pair<double, double>, double> lastAtLowerPressure;
        for (const auto& [t, name] : cases) {
            const std::string page = Read(name);
            const std::string where = std::to_string(t.pco2) + " atm, " +
                                      std::to_string(t.fahrenheit) + " F, " +
                                      std::to_string(t.psia) + " psia\n" + page;
            const double co2 = PageValue(page, "Dissolved CO2(");
            const double reference = w.Co2MgL(t.pco2, t.fahrenheit, t.psia);
            EXPECT_NEAR(co2, reference, tolerance * reference) << where;
            EXPECT_NEAR(PageValue(page, "pCO2("), t.pco2, 0.005 * t.pco2) << where;
            const double ph = PagePh(page);
            EXPECT_TRUE(ph > 2.5 && ph < 9.0) << where;
            // The pressures rise in the order typed at each pCO2 and temperature.
            const std::pair<double, double> key{t.pco2, t.fahrenheit};
            if (lastAtLowerPressure.count(key) != 0) {
                EXPECT_LE(co2, lastAtLowerPressure[key] * 1.001) << where;
            }
            lastAtLowerPressure[key] = co2;
        }
        // Under 1 atm of CO2, each mineral's shift from 14.7 psia.
        auto values = [&](double f, double psia) {
            for (const auto& [t, name] : cases)
                if (t.pco2 == 1.0 && t.fahrenheit == f && t.psia == psia) return Read("v" + name);
            return std::string();
        };
        for (const PressureShift& p : PressureShifts().at(w.name)) {
            const std::string low = values(p.fahrenheit, 14.7);
            const std::string high = values(p.fahrenheit, p.psia);
            const std::pair<const char*, const int*> minerals[] = {{"Calcite", p.calcite},
                                                                   {"Anhydrite", p.anhydrite}};
            for (const auto& [key, phreeqc] : minerals) {
                const double shift = PageIndex(high, key) - PageIndex(low, key);
                EXPECT_GE(shift, std::min(phreeqc[0], phreeqc[1]) / 100.0 - 0.1)
                    << key << " at " << p.fahrenheit << " F, " << p.psia << " psia";
                EXPECT_LE(shift, std::max(phreeqc[0], phreeqc[1]) / 100.0 + 0.1)
                    << key << " at " << p.fahrenheit << " F, " << p.psia << " psia";
            }
        }
    }
}

// The CO2-flood water at 120 F and 3,000 psia. Typed by pCO2 30 and 150 atm:
// PHREEQC 13,790 and 37,158 mg/L, pH 4.38 at 150 atm (before: 65,747 mg/L and
// pH 4.03; 150 atm "could not be calculated"). On its pCO2 axis 1 to 300 atm
// typed by pH 5.6: every point computed (before, every point from 50 atm on
// N/A), 1 atm PHREEQC's 524 mg/L and pH 6.22 (before 2,960 and 5.44), the CO2
// rising and the pH falling with the gas, and 150 atm the typed water's.
TEST_F(Co2PressureRun, Co2FloodWaterAtThreeThousandPsia) {
    const Water w = FloodWater();
    std::string script = TypeWater(w, {-1.0, 30.0, 120.0, 3000.0}, "g30.txt") +
                         TypeWater(w, {-1.0, 150.0, 120.0, 3000.0}, "g150.txt") +
                         TypeWater(w, {5.6, 0.0, 120.0, 3000.0}, "ph.txt");
    script +=
        "dialog 84 click 1505\ndialog 84 set 534 120\ndialog 84 set 532 342\n"
        "dialog 84 set 536 3000\ndialog 84 set 537 7394.0887\ndialog 84 set 533 4.4\n"
        "dialog 84 set 530 5.6\ndialog 84 set 540 1\ndialog 84 set 541 300\n"
        "dialog 84 press 1\nmenu 1041\nanswer yes pH will be the plot variable\nmenu 1076\n"
        "menu 1038\ntext DisplaypHWater pco2.txt\nmenu 1073 DisplaypHWater\n"
        "text DisplaypHWater species.txt\n";
    RunIn(script);
    const std::string g30 = Read("g30.txt"), g150 = Read("g150.txt");
    EXPECT_NEAR(PageValue(g30, "Dissolved CO2("), 13790.0, 0.10 * 13790.0) << g30;
    EXPECT_NEAR(PageValue(g150, "Dissolved CO2("), 37158.0, 0.10 * 37158.0) << g150;
    EXPECT_NEAR(PagePh(g150), 4.38, 0.15) << g150;
    EXPECT_GT(PagePh(g30), PagePh(g150)) << g30 << g150;

    const std::string page = Read("pco2.txt"), species = Read("species.txt");
    const std::vector<double> ph = PageRow(page, "pH ");
    const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
    ASSERT_EQ(ph.size(), 7u) << page;
    ASSERT_EQ(co2.size(), 7u) << species;
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_TRUE(std::isfinite(ph[k]) && std::isfinite(co2[k])) << "point " << k << "\n"
                                                                   << page << species;
        if (k > 0) {
            EXPECT_GT(co2[k], co2[k - 1]) << "point " << k << "\n" << species;
            EXPECT_LT(ph[k], ph[k - 1]) << "point " << k << "\n" << page;
        }
    }
    EXPECT_NEAR(co2[0], 524.0, 0.10 * 524.0) << species;
    EXPECT_NEAR(ph[0], 6.22, 0.1) << page;
    EXPECT_NEAR(co2[3], 37158.0, 0.10 * 37158.0) << species;
    EXPECT_NEAR(co2[3], PageValue(g150, "Dissolved CO2("), 0.03 * co2[3]) << species << g150;
    EXPECT_NEAR(ph[3], PagePh(g150), 0.05) << page << g150;
    EXPECT_EQ(Log().find("could not be calculated"), std::string::npos) << Log();
}

// The iron sour water typed by pCO2 0.5 atm at 500 psia with H2S 0, 90 and
// 250 mg/L: the gas fixes the CO2, PHREEQC's 248 mg/L at 160 F whatever the
// H2S (before 426.8, 395.0 and 338.6); the sulfide moves the pH, which falls
// with it at 77 F as PHREEQC's 5.95, 5.87 and 5.75 do (before 5.92 at every H2S
// and every temperature). The pCO2 profile of the water from 0.5 atm starts at
// the page's CO2 and pH.
TEST_F(Co2PressureRun, SourWaterTypedByPco2HoldsItsGasCo2WhateverItsSulfide) {
    const Water w = SourWater();
    const double sulfides[] = {0.0, 90.0, 250.0};
    const double phreeqcPh77[] = {5.95, 5.87, 5.75};
    std::string script;
    for (double f : {160.0, 77.0})
        for (double h2s : sulfides)
            script += TypeWater(w, {-1.0, 0.5, f, 500.0, h2s},
                                "h" + std::to_string(static_cast<int>(h2s)) + "_" +
                                    std::to_string(static_cast<int>(f)) + ".txt");
    RunIn(script);
    std::vector<double> ph77;
    for (int k = 0; k < 3; ++k) {
        const std::string h = std::to_string(static_cast<int>(sulfides[k]));
        const std::string hot = Read("h" + h + "_160.txt"), cold = Read("h" + h + "_77.txt");
        EXPECT_NEAR(PageValue(hot, "Dissolved CO2("), 248.0, 0.05 * 248.0) << hot;
        EXPECT_NEAR(PageValue(cold, "Dissolved CO2("), w.Co2MgL(0.5, 77.0, 500.0),
                    0.05 * w.Co2MgL(0.5, 77.0, 500.0))
            << cold;
        EXPECT_NEAR(PagePh(cold), phreeqcPh77[k], 0.25) << cold;
        EXPECT_GT(std::fabs(PagePh(hot) - PagePh(cold)), 0.05) << hot << cold;
        ph77.push_back(PagePh(cold));
    }
    EXPECT_GT(ph77[0], ph77[1]);
    EXPECT_GT(ph77[1], ph77[2]);

    // The pCO2 profile of the water with 90 mg/L of H2S at 160 F from its own 0.5 atm.
    for (double h2s : {0.0, 90.0}) {
        SCOPED_TRACE("H2S " + std::to_string(h2s));
        RunIn(TypeWater(w, {-1.0, 0.5, 160.0, 500.0, h2s}, "page.txt") +
              "dialog 84 click 1505\ndialog 84 set 534 160\ndialog 84 set 532 220\n"
              "dialog 84 set 536 500\ndialog 84 set 537 1500\ndialog 84 set 533 5\n"
              "dialog 84 set 530 7\ndialog 84 set 540 0.5\ndialog 84 set 541 3.5\n"
              "dialog 84 press 1\nmenu 1041\nanswer yes pH will be the plot variable\n"
              "menu 1076\nmenu 1038\ntext DisplaypHWater pco2.txt\n"
              "menu 1073 DisplaypHWater\ntext DisplaypHWater species.txt\n");
        const std::string page = Read("page.txt"), profile = Read("pco2.txt"),
                          species = Read("species.txt");
        const std::vector<double> ph = PageRow(profile, "pH ");
        const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
        ASSERT_EQ(ph.size(), 7u) << profile;
        ASSERT_EQ(co2.size(), 7u) << species;
        const double pageCo2 = PageValue(page, "Dissolved CO2(");
        EXPECT_NEAR(co2[0], pageCo2, 0.03 * pageCo2) << page << species;
        EXPECT_NEAR(ph[0], PagePh(page), 0.05) << page << profile;
    }
}

// A water typed by pH at 10,000 psia shows the gas its CO2 is in equilibrium
// with: the iron sour water at pH 6.4 and 160 F, PHREEQC 0.45 atm (before
// 0.00135 atm, 41 times lower, with a CO2 rate of 0.44 mpy); its gas at
// 10,000 psia is above that at 500 psia, which pressure does to a given CO2.
TEST_F(Co2PressureRun, WaterTypedByPhShowsItsGasAtPressure) {
    const Water w = SourWater();
    RunIn(TypeWater(w, {6.4, 0.0, 160.0, 10000.0}, "high.txt") +
          TypeWater(w, {6.4, 0.0, 160.0, 500.0}, "low.txt"));
    const std::string high = Read("high.txt"), low = Read("low.txt");
    EXPECT_NEAR(PageValue(high, "pCO2("), 0.45, 0.5 * 0.45) << high;
    EXPECT_GT(PageValue(high, "pCO2("), PageValue(low, "pCO2(")) << high << low;
}

// Cold fresh water under a CO2 partial pressure equal to its total pressure,
// at 32, 36 and 40 F: near the most CO2 any water holds an atmosphere, and a
// water the program must take. PHREEQC (phreeqc.dat; Ca 40, Na 200, Cl 380,
// alkalinity 120 as HCO3 mg/L, pH 7; CO2(g) at the pressure, REACTION_PRESSURE
// and SOLUTION pressure alike) dissolves 0.077252, 0.070772 and 0.065035
// mol/kg of CO2 at 1 atm and 0.37294, 0.34190 and 0.31441 at 5 atm.
// Then sea water holding what 1,000 atm of CO2 dissolves at 1,000 atm,
// heated from 70 to 130 F with its CO2 kept: past some 100 F no gas over the
// water holds that much (the gas dissolves less for more past the peak), and
// each such point is marked and told, never shown with a pCO2 past the peak
// (before: 694,334 to 718,509 atm from 110 to 130 F, unmarked).
TEST_F(Co2PressureRun, Co2AtTheEndsOfWhatItsGasHolds) {
    const Water cold{
        "cold fresh water", {{"Ca", 40}, {"Na", 200}, {"Cl", 380}, {"HCO3", 120}}, 1.0};
    const double fahrenheits[] = {32.0, 36.0, 40.0};
    const double atms[] = {1.0, 5.0};
    const double phreeqc[3][2] = {{0.077252, 0.37294}, {0.070772, 0.34190}, {0.065035, 0.31441}};
    std::string script;
    for (int t = 0; t < 3; ++t)
        for (int a = 0; a < 2; ++a)
            script += TypeWater(cold, {-1.0, atms[a], fahrenheits[t], atms[a] * 14.696},
                                "c" + std::to_string(t) + std::to_string(a) + ".txt");
    RunIn(script);
    for (int t = 0; t < 3; ++t) {
        for (int a = 0; a < 2; ++a) {
            const std::string page = Read("c" + std::to_string(t) + std::to_string(a) + ".txt");
            const double m = phreeqc[t][a];
            const double mgL = m * 44009.5 * cold.WaterPerLitre() / (1.0 + m * 0.0440095);
            EXPECT_NEAR(PageValue(page, "Dissolved CO2("), mgL, 0.05 * mgL) << page;
            EXPECT_NEAR(PageValue(page, "pCO2("), atms[a], 0.005 * atms[a]) << page;
        }
    }
    EXPECT_EQ(Log().find("could not be calculated"), std::string::npos) << Log();

    const Water sea = OwnWaters()[2];
    RunIn(TypeWater(sea, {-1.0, 1000.0, 77.0, 14696.0}, "sea.txt") +
          "menu 1036\ntext DisplayTempWater t.txt\n");
    const std::string profile = Read("t.txt");
    const std::vector<double> pco2 = PageRow(profile, "pCO2(");
    const std::vector<double> tds = PageRow(profile, "Calculated T.D.S.");
    ASSERT_EQ(pco2.size(), 7u) << profile;
    ASSERT_EQ(tds.size(), 7u) << profile;
    int marked = 0;
    for (size_t k = 0; k < 7; ++k) {
        // The peak at 1,000 atm of water from 70 to 130 F: 2,670 to 3,720 atm
        // with phreeqc.dat's volume of dissolved CO2 (at 70 F 34.6 cm3/mol at
        // 1 atm, 32.9 at 2,670), 1,950 to 2,550 with one held at 33.
        if (std::isnan(pco2[k])) {
            ++marked;
            EXPECT_TRUE(std::isnan(tds[k])) << "point " << k << "\n" << profile;
        } else {
            EXPECT_LT(pco2[k], 3800.0) << "point " << k << "\n" << profile;
            if (k > 0) {
                EXPECT_GT(pco2[k], pco2[k - 1]) << "point " << k << "\n" << profile;
            }
        }
    }
    EXPECT_GT(marked, 0) << profile;
    EXPECT_NE(Log().find(std::to_string(marked) + " of the 7 points could not be calculated"),
              std::string::npos)
        << Log();

    // The sea water under 0.5 atm of CO2 with its pressure typed 0 and 5 psia
    // is taken at its gas's 7.35 psia, and Vary Pressure keeps every pCO2
    // within its point's pressure (before: "Pressure 0.0313 atm" beside the
    // 0.5 atm, and 16 to 1,597 atm of CO2 over 1 to 100 atm). A water whose
    // CO2 no gas holds at its own pressure is held at the pressure of its gas,
    // which a higher pressure gives: its carbonic acid's first constant rises
    // there and its pH asks less CO2. So a water at 77 F and 1 atm, pH 4.5
    // with 3,000 mg/L of bicarbonate (on the sea water's form: PHREEQC,
    // phreeqc.dat, 25 C, Ca 200, Mg 1290, Na 5000, K 399, Cl 8447, SO4 2710
    // mg/L, density 1.005, "Alkalinity 3000 as HCO3": a CO2 fugacity of 72.3
    // atm asked at 300 atm and 75.2 at 400, where a pure CO2 gas has 68.9 and
    // 82.1 (GAS_PHASE, Peng-Robinson): held near 330 atm with 1.48 mol/kgw,
    // the fugacity so flat there that 6 % of CO2 is 40 % of pressure), and a
    // brine typed at 238 F and 66 atm, pH 4.43 with 2,373 mg/L of bicarbonate
    // (114.6 C, these mg/L, density 1.009, "Alkalinity 2372.84 as HCO3": 2.66
    // mol/kgw of CO2 at a fugacity of 313 atm at 65.9 atm; at 750 atm 1.44
    // mol/kgw at 381 atm, which the gas at 750 atm has: 380). Before: each
    // marked as no water, its page N/A (and 0.00 or 1.00e30 beside it).
    const Water hotAcid{"hot acid brine",
                        {{"Ca", 712.64}, {"Mg", 170.67}, {"Na", 3546.26}, {"K", 29.22},
                         {"Cl", 5875.3}, {"HCO3", 2372.84}},
                        1.009};
    RunIn(TypeWater(hotAcid, {4.43, 0.0, 238.2, 968.4}, "hot.txt"));
    const std::string hotPage = Read("hot.txt");
    RunIn(
        TypeWater(sea, {-1.0, 0.5, 77.0, 0.0}, "w0.txt") +
        "menu 228\ntext DisplayPressWater p0.txt\n" +
        TypeWater(sea, {-1.0, 0.5, 77.0, 5.0}, "w5.txt") +
        "menu 228\ntext DisplayPressWater p5.txt\n" +
        TypeWater({"acid water", {{"Ca", 200}, {"Na", 5000}, {"Cl", 5000}, {"HCO3", 3000}}, 1.005},
                  {4.5, 0.0, 77.0, 14.696}, "acid.txt") +
        "menu 228\ntext DisplayPressWater pacid.txt\n");
    for (const char* name : {"0", "5"}) {
        const std::string page = Read(std::string("w") + name + ".txt");
        EXPECT_GE(PageValue(page, "Pressure("), 0.5 * 14.696 * 0.999) << page;
        EXPECT_NEAR(PageValue(page, "pCO2("), 0.5, 0.0025) << page;
        const std::string points = Read(std::string("p") + name + ".txt");
        const std::vector<double> psia = PageRow(points, "Pressure(");
        const std::vector<double> atm = PageRow(points, "pCO2(");
        ASSERT_EQ(psia.size(), 7u) << points;
        ASSERT_EQ(atm.size(), 7u) << points;
        for (size_t k = 0; k < 7; ++k)
            EXPECT_LE(atm[k] * 14.696, psia[k] * 1.001) << "point " << k << "\n" << points;
    }
    for (const auto& [page, atm, share] :
         {std::tuple{Read("acid.txt"), 330.0, 0.4}, std::tuple{hotPage, 750.0, 0.15}}) {
        const double psia = PageValue(page, "Pressure(");
        EXPECT_NEAR(psia / 14.696, atm, share * atm) << page;
        EXPECT_NEAR(PageValue(page, "pCO2("), psia / 14.696, 0.01 * psia / 14.696) << page;
    }
    // Its pressure points below that pressure show their gases marked.
    const std::string acidPoints = Read("pacid.txt");
    const std::vector<double> acidPsia = PageRow(acidPoints, "Pressure(");
    const std::vector<double> acidGas = PageRow(acidPoints, "pCO2(");
    ASSERT_EQ(acidPsia.size(), 7u) << acidPoints;
    ASSERT_EQ(acidGas.size(), 7u) << acidPoints;
    for (size_t k = 0; k < 7; ++k)
        EXPECT_TRUE(std::isnan(acidGas[k]) || acidGas[k] * 14.696 <= acidPsia[k] * 1.001)
            << "point " << k << "\n"
            << acidPoints;

    // That water typed at pH 14 and 572 F (marked) as the injection water
    // beside a formation water: each mix shows the conductivity of its own
    // calculation, never a share of the marked water's stored 1.6e23
    // (before: 2.6e22 to 1.3e23 micromhos/cm beside the formation water's
    // 272,905, and resistivities below 0.001).
    RunIn(
        "dialog 80 set 407 14\ndialog 80 set 400 200\ndialog 80 set 404 5000\n"
        "dialog 80 set 414 5000\ndialog 80 set 419 3000\ndialog 80 set 427 572\n"
        "dialog 80 set 429 14.696\ndialog 80 set 428 1.005\ndialog 80 press 1\nmenu 1031\n"
        "dialog 80 set 407 6.5\ndialog 80 set 400 2809\ndialog 80 set 401 504\n"
        "dialog 80 set 402 252\ndialog 80 set 403 574\ndialog 80 set 404 29370\n"
        "dialog 80 set 405 372\ndialog 80 set 414 52360\ndialog 80 set 419 496\n"
        "dialog 80 set 427 200\ndialog 80 set 429 3000\ndialog 80 set 428 1.06\n"
        "dialog 80 press 1\nmenu 1032\nmenu 1042\ntext DisplayCycledWater m.txt\n");
    const std::string mix = Read("m.txt");
    const std::vector<double> conductivity = PageRow(mix, "Calc. Conductivity");
    const std::vector<double> resistivity = PageRow(mix, "Calc. Resistivity");
    ASSERT_EQ(conductivity.size(), 7u) << mix;
    ASSERT_EQ(resistivity.size(), 7u) << mix;
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(std::isnan(conductivity[k]), std::isnan(resistivity[k])) << k << "\n" << mix;
        if (!std::isnan(conductivity[k])) {
            EXPECT_GT(conductivity[k], 1.0e4) << k << "\n" << mix;
            EXPECT_LT(conductivity[k], 1.0e6) << k << "\n" << mix;
            EXPECT_GT(resistivity[k], 1.0) << k << "\n" << mix;
        }
    }

    // Sea water with its pH typed 0.657 for 6.57: 0.22 mol/L of hydrogen ion
    // its ions do not offset. The user is told what the balance made of it,
    // and Vary pH shows no point whose dissolved solids fall below the
    // chloride it holds (before: nothing told, chloride 30,720 for the typed
    // 19,400, and six points shown with a T.D.S. of 74 and a conductivity of
    // 116). Typed at 6.57 it is told nothing and every point is a water.
    const std::pair<int, double> slipWater[] = {
        {400, 400},   {401, 1290}, {402, 0.2},   {403, 8},   {404, 10760}, {405, 390},
        {406, 0.17},  {408, 300},  {410, 0.05},  {411, 0.3}, {412, 0.01},  {413, 4.5},
        {414, 19400}, {415, 2710}, {419, 142},   {421, 0},   {422, 6},     {423, 0.06},
        {424, 0.4},   {425, 1.3},  {426, 0.7},   {427, 77},  {428, 1.025}, {429, 29.4},
        {460, 1000},  {466, 10},   {467, 2},     {468, 1},   {469, 1},     {470, 0.05},
        {471, 0.02},  {472, 65},   {473, 0.01},  {479, 10},  {480, 5},     {497, 0.2},
        {643, 5},     {821, 0},    {822, 0.0005}};
    for (double ph : {0.657, 6.57}) {
        SCOPED_TRACE(ph);
        std::ostringstream typed;
        typed << "dialog 80 set " << kFieldPh << " " << ph << "\n";
        for (const auto& [field, value] : slipWater)
            typed << "dialog 80 set " << field << " " << value << "\n";
        RunIn(typed.str() +
              "dialog 80 press 1\nmenu 1030\nmenu 1038\ntext DisplaypHWater slipph.txt\n");
        const bool slip = ph < 1.0;
        EXPECT_EQ(Log().find("its charge balance raised its chloride") != std::string::npos, slip)
            << Log();
        const std::string points = Read("slipph.txt");
        const std::vector<double> tds = PageRow(points, "Calculated T.D.S.");
        const std::vector<double> chloride = PageRow(points, "Chloride(");
        ASSERT_EQ(tds.size(), 7u) << points;
        ASSERT_EQ(chloride.size(), 7u) << points;
        for (size_t k = 0; k < 7; ++k) {
            if (!std::isnan(tds[k])) {
                EXPECT_GT(tds[k], chloride[k]) << k << "\n" << points;
            } else {
                EXPECT_TRUE(slip) << k << "\n" << points;
            }
        }
    }
}

// Waters typed by their pH whose CO2 and H2S stand above the pressure typed
// (14.7 psia): sea water holding 3,000 mg/L of bicarbonate and 300 of H2S at
// pH 5.3, and holding 100 mg/L of bicarbonate at pH 3.2. Each is at the
// pressure that holds its gases, where they stand (before: 14.7 psia beside
// 11.2 atm of CO2, and beside 300 atm); typed again at that pressure it comes
// to the same. PHREEQC (phreeqc.dat; the ions in mg/L, density 1.025, pH 5.3,
// "Alkalinity 3000 as HCO3", "S(-2) 300 as H2S", 25 C at 11.15 atm): CO2(g)
// SI 0.97, 9.3 atm of fugacity, 9.8 atm of CO2. Sea water typed by 0.5 atm of
// CO2 at 0 psia with 300 mg/L of H2S is at its CO2 and its sulfide's gas
// together (before: 7.35 psia beside 0.58 atm). The iron sour water at pH 6.4
// and 500 psia holds its gas well within its pressure and stays at 500.
// Heated closed (the temperature profile with its pH following the
// temperature), each point at the pressure that holds its gases keeps the
// page's sulfide: PHREEQC (phreeqc.dat; the carbonated water above, 25 C at
// 11.15 atm, heated by REACTION_TEMPERATURE from 21.1 to 54.4 C) holds S(-2)
// at 8.92e-3 mol/kgw (300 mg/L as H2S) at every temperature, its pH falling
// from 5.32 to 5.21 and its CO2(g) rising from 8.3 to 17.4 atm of fugacity
// (before: each held point took the pH2S, and with it the sulfide, of the
// pressure holding it, 299.7 to 590.9 mg/L from 70 to 130 F).
TEST_F(Co2PressureRun, GasesFoundForAWaterStandWithinItsPressure) {
    // The carbonated sea water's H2S(g) by PHREEQC (as above) at 11.15, 22.3
    // and 44.6 atm: SI -1.00, -0.99 and -0.98, its pH2S 5 % higher at four
    // times the pressure.
    constexpr double kHeldH2sRise = 0.05;
    Water carbonated = OwnWaters()[2];
    carbonated.ions["HCO3"] = 3000.0;
    Water acid = OwnWaters()[2];
    acid.ions["HCO3"] = 100.0;
    const std::pair<Water, Typed> waters[] = {{carbonated, {5.3, 0.0, 77.0, 14.7, 300.0}},
                                              {acid, {3.2, 0.0, 77.0, 14.7}},
                                              {OwnWaters()[2], {-1.0, 0.5, 77.0, 0.0, 300.0}},
                                              {SourWater(), {6.4, 0.0, 160.0, 500.0}}};
    for (const auto& [w, t] : waters) {
        SCOPED_TRACE(w.name + " at pH " + std::to_string(t.ph));
        RunIn(TypeWater(w, t, "w.txt") +
              "menu 1036\ntext DisplayTempWater t.txt\nmenu 1038\ntext DisplaypHWater ph.txt\n"
              "dialog 84 click 1510\ndialog 84 press 1\nmenu 1041\nmenu 1036\n"
              "text DisplayTempWater tf.txt\ndialog 84 click 1510\n"
              "dialog 84 click 1500\ndialog 84 press 1\nmenu 1041\nmenu 228\n"
              "text DisplayPressWater p.txt\nmenu 1248\nfile well.csv\nanswer no\n"
              "menu 1655 DisOnePage\n");
        const std::string page = Read("w.txt");
        const double psia = PageValue(page, "Pressure(");
        const double pageH2s = PageValue(page, "pH2S(");
        const double gases = (PageValue(page, "pCO2(") + pageH2s) * 14.696;
        EXPECT_LE(gases, psia * 1.005) << page;

        // No point of a driver shows its gases above its pressure. Where the
        // pressure is not the axis (the temperature and pH profiles) a point
        // is at the page's pressure, or at the higher one that holds its
        // gases, as the page is (before: 11.2 atm beside 20.9 atm of CO2 at
        // 130 F). Where it is (the pressure profile, the well's stations, both
        // at the input pH), a point whose gases stand above it shows them N/A,
        // and the run says so.
        for (const char* name : {"t", "ph", "tf"}) {
            const std::string profile = Read(std::string(name) + ".txt");
            if (std::string(name) == "tf") {
                for (double sulfide : PageRow(profile, "H2S (as H2S)"))
                    EXPECT_NEAR(sulfide, PageValue(page, "H2S (as H2S)"), 0.11) << profile;
            }
            EXPECT_EQ(ExpectNoGasAboveItsPressure(profile, name), 0) << profile;
            const std::vector<double> at = PageRow(profile, "Pressure(");
            const std::vector<double> co2 = PageRow(profile, "pCO2(");
            const std::vector<double> h2s = PageRow(profile, "pH2S(");
            for (size_t k = 0; k < std::min({at.size(), co2.size(), h2s.size()}); ++k) {
                EXPECT_GE(at[k], psia * 0.999) << name << ", point " << k << "\n" << profile;
                if (at[k] > psia * 1.001) {
                    EXPECT_GE((co2[k] + h2s[k]) * 14.696, at[k] * 0.99)
                        << name << ", point " << k << "\n" << profile;
                    // The pressure that holds the gases compresses none into
                    // the water: its pH2S is its sulfide's, the page's within
                    // the pressure term and the page's last figure (before:
                    // scaled with the held pressure, a point at 1,029 atm
                    // showing 184 atm of H2S for the 0.22 of its 682 mg/L).
                    EXPECT_NEAR(h2s[k], pageH2s, kHeldH2sRise * pageH2s + 0.0051)
                        << name << ", point " << k << "\n" << profile << page;
                }
            }
        }
        const int pressureMarks = ExpectNoGasAboveItsPressure(Read("p.txt"), "pressure profile");
        const std::string well = Read("well.csv");
        const std::vector<double> stations = CsvRow(well, "Pressure");
        const std::vector<double> stationCo2 = CsvRow(well, "pCO2");
        ASSERT_GE(stations.size(), stationCo2.size()) << well;
        ASSERT_FALSE(stationCo2.empty()) << well;
        int stationMarks = 0;
        for (size_t k = 0; k < stationCo2.size(); ++k) {
            if (std::isnan(stationCo2[k]))
                ++stationMarks;
            else
                EXPECT_LE(stationCo2[k] * 14.696, stations[k] * 1.005) << k << "\n" << well;
        }
        for (const auto& [marks, points] : {std::pair{pressureMarks, 7},
                                            std::pair{stationMarks,
                                                      static_cast<int>(stationCo2.size())}}) {
            const std::string told = "At " + std::to_string(marks) + " of the " +
                                     std::to_string(points) + " points the CO2 and H2S";
            EXPECT_EQ(Log().find(told) != std::string::npos, marks > 0) << told << "\n" << Log();
        }
        // The carbonated water's stations at its input pH, 130 to 280 F at
        // 150 to 480 psia, hold more gas than that.
        if (t.ph == 5.3) {
            EXPECT_GT(stationMarks, 0) << well;
        }

        if (t.psia == 500.0) {
            EXPECT_NEAR(psia, 500.0, 0.01) << page;
            continue;
        }
        EXPECT_GE(gases, psia * 0.99) << page;
        if (t.ph == 5.3) {
            EXPECT_NEAR(PageValue(page, "pCO2("), 9.8, 0.2 * 9.8) << page;
        }
        if (t.ph < 0.0) {
            EXPECT_NEAR(PageValue(page, "pCO2("), t.pco2, 0.005 * t.pco2) << page;
        }

        // Typed again at the pressure found, it stands there with the same gas.
        Typed again = t;
        again.psia = psia;
        RunIn(TypeWater(w, again, "again.txt"));
        const std::string second = Read("again.txt");
        EXPECT_NEAR(PageValue(second, "Pressure("), psia, 0.002 * psia) << second << page;
        EXPECT_NEAR(PageValue(second, "pCO2("), PageValue(page, "pCO2("),
                    0.01 * PageValue(page, "pCO2("))
            << second << page;
    }
    // A multi-mix blend whose pH control's dose leaves more gas than the
    // pressure its waters mix to is at the pressure that holds it, as its
    // source waters are (before: 1.82 atm of CO2 at 14.7 psia, and 9.11 beside
    // 7.80 atm). Sea water of 3,000 mg/L of bicarbonate at pH 7 with itself,
    // hydrochloric acid to pH 4.5: PHREEQC (phreeqc.dat; the ions in mg/L,
    // density 1.025, "Alkalinity 3000 as HCO3", HCl to pH 4.5 by a fixed H+
    // phase, 25 C at 1.82 atm): CO2(g) SI 0.239, 1.74 atm. Then the carbonated
    // water above (at its gases' 11.2 atm) with one of 2,500 mg/L of
    // bicarbonate at pH 5.6 and 100 of H2S (at its 4.4 atm). So are the mixes
    // of the same two waters as the injection and formation waters (before:
    // 14.7 psia beside 5.72 to 12.7 atm of CO2).
    Water bicarbonate = OwnWaters()[2];
    bicarbonate.ions["HCO3"] = 3000.0;
    Water lesser = OwnWaters()[2];
    lesser.ions["HCO3"] = 2500.0;
    const std::pair<std::pair<Water, Typed>, std::pair<Water, Typed>> blends[] = {
        {{bicarbonate, {7.0, 0.0, 77.0, 14.7}}, {bicarbonate, {7.0, 0.0, 77.0, 14.7}}},
        {waters[0], {lesser, {5.6, 0.0, 77.0, 14.7, 100.0}}}};
    for (const auto& [first, second] : blends) {
        SCOPED_TRACE("a blend with " + first.first.name + " at pH " + std::to_string(first.second.ph));
        RunIn("dialog 84 click 377\ndialog 84 set 531 4.5\ndialog 84 click 543\n"
              "dialog 84 set 550 4.5\ndialog 84 press 1\nmenu 1041\n" +
              WaterFields(first.first, first.second, 80) + "dialog 80 press 1\nmenu 1031\n" +
              WaterFields(second.first, second.second, 80) + "dialog 80 press 1\nmenu 1032\n" +
              "menu 1042\ntext DisplayCycledWater mix.txt\nanswer yes Last Analysis\n" +
              WaterFields(first.first, first.second, 115) +
              "dialog 115 set 492 50\ndialog 115 press 1\ndialog 115 next\ndialog 115 press 520\n" +
              WaterFields(second.first, second.second, 115) +
              "dialog 115 set 492 50\ndialog 115 press 527\nmenu 113\n"
              "text DisplayMixedWaterOut blend.txt\nanswer no Did you wish to leave data\n");
        const std::string blend = Read("blend.txt");
        const double psia = PageValue(blend, "Pressure(");
        const double co2 = PageValue(blend, "pCO2(");
        const double gases = (co2 + PageValue(blend, "pH2S(")) * 14.696;
        EXPECT_LE(gases, psia * 1.005) << blend;
        EXPECT_GE(gases, psia * 0.99) << blend;
        if (first.second.ph == 7.0) {
            EXPECT_NEAR(co2, 1.74, 0.06 * 1.74) << blend;
        }
        const std::string mix = Read("mix.txt");
        EXPECT_EQ(ExpectNoGasAboveItsPressure(mix, "mixing profile"), 0) << mix;
        const std::vector<double> at = PageRow(mix, "Pressure(");
        const std::vector<double> mixCo2 = PageRow(mix, "pCO2(");
        const std::vector<double> mixH2s = PageRow(mix, "pH2S(");
        for (size_t k = 0; k < std::min({at.size(), mixCo2.size(), mixH2s.size()}); ++k) {
            EXPECT_GT(at[k], 14.7 * 1.001) << "mix " << k << "\n" << mix;
            EXPECT_GE((mixCo2[k] + mixH2s[k]) * 14.696, at[k] * 0.99) << "mix " << k << "\n" << mix;
        }
    }
}
