// Waters no list names: a seeded generator draws them over the space the
// forms take (40 to 392 F, that is up to 200 C, 1 to 1,000 atm, fresh to
// 350 g/L, sour with and without a pH2S, iron, barium, strontium, carbonate,
// pH 4 to 10), some typed in other units and bases. Each goes through every
// driver as the first calculation of a run and after another water; every
// driver's point at the water's own conditions is its page, and the pages hold
// to the chemistry:
// carbonic acid's dissociation constants, Henry's law for CO2 with the gas's
// fugacity and the pressure term of its volume, calcite heated closed,
// aragonite beside calcite and H2S's dissociation in a sour water, by
// published fits stated in reference_chemistry.h.
// Under pH control each cell of the grids of pH rows is the water its dose
// makes: Vary pH's, with the same chemicals, at the cell's pH.
//
// TARVEX_GENERATED_WATERS=N runs N waters (a few dozen by default), and
// TARVEX_GENERATED_SEED=S draws them from seed S. A water that disagrees is
// printed as the headless script that shows it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/driver_point_checks.h"
#include "tests/app/graph_run_fixture.h"
#include "tests/app/reference_chemistry.h"

namespace {

constexpr uint64_t kDefaultSeed = 20261209;
constexpr size_t kDefaultWaters = 24;

uint64_t Seed() {
    const char* s = std::getenv("TARVEX_GENERATED_SEED");
    return s != nullptr ? std::strtoull(s, nullptr, 10) : kDefaultSeed;
}
size_t WaterCount() {
    const char* s = std::getenv("TARVEX_GENERATED_WATERS");
    return s != nullptr ? static_cast<size_t>(std::strtoull(s, nullptr, 10)) : kDefaultWaters;
}

// The same numbers on every machine and library: SplitMix64.
class Draw {
  public:
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }
    double LogUniform(double low, double high) {
        return low * std::pow(high / low, Uniform(0.0, 1.0));
    }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
    int Pick(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t state_;
};

// Fields of the water forms (the multi-mix form's are the same).
constexpr int kCa = 400, kMg = 401, kBa = 402, kSr = 403, kNa = 404, kK = 405, kPh = 407, kFe = 410,
              kCl = 414, kSo4 = 415, kMAlk = 419, kPAlk = 420, kH2s = 421, kTemperature = 427,
              kGravity = 428, kPressure = 429, kPh2s = 821;

// Milligrams a milliequivalent of each field's ion, as the units dialog's epm
// takes it.
double MgPerMeq(int field) {
    switch (field) {
        case kCa:
            return 20.04;
        case kMg:
            return 12.156;
        case kBa:
            return 68.67;
        case kSr:
            return 43.81;
        case kNa:
            return 22.9898;
        case kK:
            return 39.102;
        case kFe:
            return 27.92;
        case kCl:
            return 35.453;
        case kSo4:
            return 48.03;
        case kH2s:
            return 17.04;
        case kMAlk:
            return 61.0171;  // bicarbonate
        default:
            return 30.0045;  // carbonate
    }
}

const char* const kTemperatureUnits[] = {"F", "C", "K"};
const char* const kPressureUnits[] = {"atm", "bar", "psia", "kPa"};
const char* const kBases[] = {"mg/L", "ppm", "epm"};
constexpr double kAtmPer[] = {1.0, 0.986923, 1.0 / 14.6959, 1.0 / 101.325};
// The highest pressure the forms and the what-if take, by unit.
constexpr double kHighestPressure[] = {1000.0, 1000.0, 14700.0, 100000.0};
// The least of them, in atm.
constexpr double kFormsHighestAtm = 100000.0 / 101.325;

struct GeneratedWater {
    uint64_t seed;
    size_t index;
    std::map<int, double> mgL;  // the ions, as drawn (mg/L)
    double ph;
    double temperatureF;
    double pressureAtm;
    double gravity;
    double ph2sAtm;       // 0: none typed
    int temperatureUnit;  // 0 F, 1 C, 2 K
    int pressureUnit;     // 0 atm, 1 bar, 2 psia, 3 kPa
    int basis;            // 0 mg/L, 1 ppm, 2 epm

    // What is typed, in the units in force.
    double Temperature() const {
        const double c = (temperatureF - 32.0) / 1.8;
        const double t = temperatureUnit == 0   ? temperatureF
                         : temperatureUnit == 1 ? c
                                                : c + 273.15;
        return std::round(t * 10.0) / 10.0;
    }
    double TemperatureSpan() const { return temperatureUnit == 0 ? 60.0 : 33.3; }
    // The hottest column of the grids (F).
    double HottestF() const {
        return temperatureF + (temperatureUnit == 0 ? 1.0 : 1.8) * TemperatureSpan();
    }
    double Pressure() const {
        const double p = pressureAtm / kAtmPer[pressureUnit];
        const double digits = std::pow(10.0, std::floor(std::log10(p)) - 3.0);
        return std::min(std::round(p / digits) * digits, kHighestPressure[pressureUnit]);
    }
    // ppm and epm are per kilogram; the alkalinity fields keep their ions'
    // milligrams in epm.
    double Typed(int field) const {
        const double v = mgL.at(field) / (basis == 0 ? 1.0 : gravity);
        const bool equivalents = basis == 2 && field != kMAlk && field != kPAlk;
        return std::round((equivalents ? v / MgPerMeq(field) : v) * 1e4) / 1e4;
    }
    bool AtTwentyFiveC() const { return temperatureF == 77.0; }
    std::string Describe() const {
        std::ostringstream s;
        s.precision(6);
        s << "generated water " << index << " of seed " << seed << ": ";
        for (const auto& [field, v] : mgL) s << "field " << field << " " << v << " mg/L, ";
        s << "pH " << ph << ", " << temperatureF << " F, " << pressureAtm << " atm, Sp.Gr. "
          << gravity << ", pH2S " << ph2sAtm << " atm; typed in "
          << kTemperatureUnits[temperatureUnit] << ", " << kPressureUnits[pressureUnit] << ", "
          << kBases[basis];
        return s.str();
    }
};

// Water `index` of seed `seed`: the same water whatever else is drawn.
GeneratedWater Generate(uint64_t seed, size_t index) {
    Draw d(seed * 0x100000001B3ull + index);
    GeneratedWater w{};
    w.seed = seed;
    w.index = index;
    const double tds = d.LogUniform(200.0, 350000.0);  // mg/L
    std::map<int, double>& m = w.mgL;
    m[kCa] = tds * d.Uniform(0.0, 0.12);
    m[kMg] = tds * d.Uniform(0.0, 0.03);
    m[kK] = tds * d.Uniform(0.0, 0.01);
    if (d.Chance(0.5)) m[kSr] = std::min(tds * d.Uniform(0.0, 0.005), 3000.0);
    if (d.Chance(0.4)) m[kBa] = d.LogUniform(0.1, 500.0);
    if (d.Chance(0.5)) m[kFe] = d.LogUniform(0.1, 200.0);
    if (d.Chance(0.7)) m[kSo4] = d.LogUniform(1.0, std::max(2.0, std::min(5000.0, 0.1 * tds)));
    m[kMAlk] = d.LogUniform(10.0, std::min(2500.0, std::max(20.0, 0.2 * tds)));
    w.ph = std::round(d.Uniform(4.0, 10.0) * 100.0) / 100.0;
    if (w.ph > 8.3 && d.Chance(0.6)) m[kPAlk] = std::round(d.Uniform(0.0, 0.4) * m[kMAlk]);
    if (d.Chance(0.4)) {
        m[kH2s] = d.LogUniform(0.5, 500.0);
        if (d.Chance(0.5)) w.ph2sAtm = d.LogUniform(0.001, 0.5);
    }
    // Sodium and chloride make up the rest, balanced as far as they can.
    double others = 0.0, cations = 0.0, anions = 0.0;
    for (const auto& [field, v] : m) {
        others += v;
        const double meq = v / MgPerMeq(field);
        if (field == kSo4 || field == kMAlk || field == kPAlk)
            anions += meq;
        else if (field != kH2s)
            cations += meq;
    }
    const double rest = std::max(0.0, tds - others);
    const double na = std::max(0.0, (rest - 35.453 * (cations - anions)) / 58.443);
    m[kNa] = na * 22.9898;
    m[kCl] = std::max(0.0, na + cations - anions) * 35.453;
    for (auto& [field, v] : m) v = std::round(v * 100.0) / 100.0;
    w.gravity = std::round(std::min(1.0 + 0.00069 * tds / 1000.0, 1.25) * 1000.0) / 1000.0;
    w.temperatureF = d.Chance(0.2) ? 77.0 : std::round(d.Uniform(40.0, 392.0) * 10.0) / 10.0;
    w.pressureAtm = d.Chance(0.3) ? 1.0 : d.LogUniform(1.0, 1000.0);
    w.temperatureUnit = d.Chance(0.5) ? 0 : 1 + d.Pick(2);
    w.pressureUnit = d.Chance(0.4) ? 0 : 1 + d.Pick(3);
    w.basis = d.Chance(0.6) ? 0 : 1 + d.Pick(2);
    if (w.AtTwentyFiveC() && w.temperatureUnit == 2) w.temperatureUnit = 1;  // 298.1 K is not 25 C
    return w;
}

// The units dialog from the program's start: the water's units and basis.
std::string Units(const GeneratedWater& w) {
    std::string s;
    if (w.basis == 1) s += "dialog 29 click 631\n";
    if (w.basis == 2) s += "dialog 29 click 633\n";
    if (w.temperatureUnit > 0)
        s += "dialog 29 scroll 645 down " + std::to_string(w.temperatureUnit) + "\n";
    if (w.pressureUnit > 0)
        s += "dialog 29 scroll 920 down " + std::to_string(w.pressureUnit) + "\n";
    return s.empty() ? s : s + "dialog 29 press 1\nmenu 1065\n";
}

// The water's fields on form `dialog`.
std::string Fields(const GeneratedWater& w, int dialog) {
    std::ostringstream s;
    s.precision(10);
    const std::string d = "dialog " + std::to_string(dialog) + " set ";
    s << d << kPh << " " << w.ph << "\n";
    // Every field a water may hold, so that none keeps another water's value.
    for (int field : {kCa, kMg, kBa, kSr, kNa, kK, kFe, kCl, kSo4, kMAlk, kPAlk, kH2s})
        s << d << field << " " << (w.mgL.count(field) ? w.Typed(field) : 0.0) << "\n";
    s << d << kPh2s << " " << w.ph2sAtm << "\n";
    s << d << kTemperature << " " << w.Temperature() << "\n"
      << d << kPressure << " " << w.Pressure() << "\n"
      << d << kGravity << " " << w.gravity << "\n";
    return s.str();
}

// The water as formation, injection and surface water, the surface page last
// (the mixing profile mixes it with itself), its pages saved.
std::string AsEveryWater(const GeneratedWater& w, const std::string& tag) {
    const std::string form = Fields(w, 80) + "dialog 80 press 1\n";
    return form + "menu 1032\n" + form + "menu 1031\n" + form +
           "menu 1030\ntext DisplayMUWater surface" + tag + ".txt\ntext DisplayMUValues values" +
           tag + ".txt\n";
}

// The water typed twice into the multi-mix form, half and half, mixed; the
// blend's pages saved. `again`: the form holds two waters already and opens
// on the second.
std::string MultiMixWithItself(const GeneratedWater& w, const std::string& tag, bool again) {
    const std::string half = "dialog 115 set 492 50\n";
    const std::string second = again ? Fields(w, 115) + half + "dialog 115 press 521\n"
                                     : "answer yes Last Analysis\n" + Fields(w, 115) + half +
                                           "dialog 115 press 1\ndialog 115 next\n"
                                           "dialog 115 press 520\n";
    return second + Fields(w, 115) + half + "dialog 115 press 527\nmenu 113\n" +
           "text DisplayMixedWaterOut blend" + tag + ".txt\ntext DisplayMixedValuesOut blendv" +
           tag + ".txt\n";
}

// The pH-control chemicals of the what-if, an acid and an alkali a time, and
// the rows their doses show on Vary pH.
struct ChemicalPair {
    int acid;
    int alkali;
    const char* acidRow;
    const char* alkaliRow;
};
const ChemicalPair kChemicals[] = {
    {542, 549, "Sulfuric Acid", "Lime"},
    {543, 547, "Hydrochloric Acid", "Soda Ash"},
    {544, 548, "Carbon Dioxide", "Sodium Bicarbonate"},
    {542, 545, "Sulfuric Acid", "Caustic Soda"},
    {543, 546, "Hydrochloric Acid", "Caustic Potash"},
};
// Vary pH under each pair, then no pH control again.
std::string VaryPhWithEachChemical(const std::string& tag) {
    std::string s;
    for (size_t k = 0; k < std::size(kChemicals); ++k) {
        const std::string n = std::to_string(k);
        // Carbon dioxide warns of a pH below 6.8, sodium bicarbonate of one above
        // 8.3; the run goes on.
        if (kChemicals[k].acid == 544) {
            for (int box = 0; box < 30; ++box) s += "answer no WARNING: CO2 is not recommended\n";
            for (int box = 0; box < 30; ++box)
                s += "answer no WARNING: NaHCO3 is not recommended\n";
        }
        s += "dialog 84 click " + std::to_string(kChemicals[k].acid) + "\ndialog 84 click " +
             std::to_string(kChemicals[k].alkali) +
             "\ndialog 84 press 1\nmenu 1041\nmenu 1038\ntext DisplaypHWater dose" + n + tag +
             ".txt\ntext DisplaypHValues dosev" + n + tag + ".txt\n";
    }
    return s + "dialog 84 click 587\ndialog 84 click 588\ndialog 84 press 1\nmenu 1041\n";
}

// The grids of pH rows under pH control, each written as four graphs (the
// most a user may choose) in files NAME0 to NAME3: two saturation ratios, the
// acid's dose and the alkali's. With four chosen the window opens on the third
// and pages on, so the doses are chosen first.
const char* const kControlledRatios[] = {"Calcite", "Gypsum"};
constexpr size_t kControlledGraphs = 4;
struct ControlledGrid {
    const char* menu;
    const char* file;
    const char* name;
};
const ControlledGrid kControlledGrids[] = {{"1040", "CG", "pH grid"},
                                           {"1044", "CMT", "mixing grid, pH by temperature"},
                                           {"1045", "CMR", "mixing grid, ratio by temperature"},
                                           {"1046", "CMP", "mixing grid, pH by ratio"}};

// pH control by the pair `c` to `target`: Vary pH, the mixing profile, the pH
// grid and the three mixing grids of the water with itself by pH, temperature
// and percent; then the pCO2 profile and the pCO2 grid.
std::string GridsUnderControl(const ChemicalPair& c, double target) {
    std::ostringstream s;
    s.precision(8);
    if (c.acid == 544) {
        for (int box = 0; box < 60; ++box) s << "answer no WARNING: CO2 is not recommended\n";
        for (int box = 0; box < 60; ++box) s << "answer no WARNING: NaHCO3 is not recommended\n";
    }
    s << "dialog 84 click " << c.acid << "\ndialog 84 click " << c.alkali << "\ndialog 84 set 550 "
      << target << "\ndialog 84 press 1\nmenu 1041\n"
      << "menu 1038\ntext DisplaypHWater cph.txt\ntext DisplaypHValues cphv.txt\n"
      << "menu 1042\ntext DisplayCycledWater cmix.txt\ntext DisplayCycledValues cmixv.txt\n"
      << "dialog 25 press 2505\n";
    const std::string acid = std::string(c.acidRow) + " Dosage Profile";
    const std::string alkali = std::string(c.alkaliRow) + " Dosage Profile";
    for (const char* graph :
         {acid.c_str(), alkali.c_str(), kControlledRatios[0], kControlledRatios[1]})
        s << "dialog 25 select 2501 " << graph << "\ndialog 25 press 2503\n";
    s << "dialog 25 press 1\nmenu 1064\n";
    for (const ControlledGrid& g : kControlledGrids) {
        s << "menu " << g.menu << "\n";
        for (size_t k = 0; k < kControlledGraphs; ++k)
            s << (k > 0 ? "key wcGraphWindow PgDn\n" : "") << "file \\" << g.file << k
              << ".DAT\nmenu 996 wcGraphWindow\n";
        s << "menu 1028 wcGraphWindow\n";
    }
    // Under the pCO2 plot variable: the pCO2 profile and the pCO2 grid.
    s << "answer yes pH will be the plot variable\nmenu 1076\n"
      << "menu 1038\ntext DisplaypHWater cco2.txt\ntext DisplaypHValues cco2v.txt\nmenu 1040\n";
    for (size_t k = 0; k < kControlledGraphs; ++k)
        s << (k > 0 ? "key wcGraphWindow PgDn\n" : "") << "file \\CC" << k
          << ".DAT\nmenu 996 wcGraphWindow\n";
    s << "menu 1028 wcGraphWindow\n";
    return s.str();
}

// Sour waters whose sulfide outweighs their alkalinity, generated on
// purpose: one water in eight takes, at a pH of at least 7.5 (where most of
// its H2S is bisulfide), twice the sulfide that its bicarbonate's alkalinity
// would balance, no pH2S and no carbonate alkalinity beside it.
constexpr size_t kOutweighingEvery = 8;
bool OutweighsOnPurpose(size_t index) {
    return index % kOutweighingEvery == kOutweighingEvery - 1;
}
GeneratedWater WithSulfideOutweighingItsAlkalinity(GeneratedWater w) {
    w.ph = std::max(w.ph, 7.5);
    w.mgL.erase(kPAlk);
    w.ph2sAtm = 0.0;
    w.mgL[kH2s] = std::round(2.0 * w.mgL.at(kMAlk) / MgPerMeq(kMAlk) * 34.08 * 100.0) / 100.0;
    return w;
}

// One water in three has its pCO2 axes carried to the form's 1,000.
bool Pco2AxesToAThousand(size_t index) {
    return index % 3 == 2;
}

// The form's word on a water whose sulfide outweighs its alkalinity, in the
// log `log`: the two figures it names (meq/kg), or NaN when it said nothing.
std::pair<double, double> SulfideAndAlkalinityTold(const std::string& log) {
    const size_t at = log.find("The H2S of this water carries ");
    if (at == std::string::npos) return {NAN, NAN};
    const double sulfide = std::strtod(log.c_str() + at + 30, nullptr);
    const size_t than = log.find("more than the ", at);
    if (than == std::string::npos) return {sulfide, NAN};
    return {sulfide, std::strtod(log.c_str() + than + 14, nullptr)};
}

// How many points of a driver a run may tell that it marked, their gases (CO2
// and H2S) standing above the pressure the point is calculated at: from
// `least` to `most`. Those of the pressure profile (seven points), of the
// pressure grid (49 cells) and of the well's stations (as shares of them, 0 or
// 1: they are one water).
struct MarksAllowed {
    int least = 0;
    int most = 0;
};
struct GasMarks {
    MarksAllowed profile, grid, stations;
};

// What a water's run shows and what it is held to, stage by stage: each
// stage's disagreements are reported once, with the water and the script that
// shows them.
class GeneratedWatersRun : public ThreeDRunFixture, public ::testing::WithParamInterface<size_t> {
  protected:
    // Runs `script` in a fresh folder, then `checks`; what they find is one
    // failure naming the water, the stage and the script.
    template <typename Checks>
    void Stage(const GeneratedWater& w, const std::string& stage, const std::string& script,
               Checks checks) {
        const std::string whole = script + "answer no Data has been modified\n";
        ::testing::TestPartResultArray found;
        {
            ::testing::ScopedFakeTestPartResultReporter collect(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
            for (const auto& e : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(e.path());
            const int code = RunProgramFile(whole);
            const std::string log = Log();
            EXPECT_EQ(code, 0) << "the script stopped: "
                               << log.substr(log.size() - std::min<size_t>(log.size(), 600));
            ExpectOnlyTheRunsOwnQuestions(Log(), marksTold_, gasMarks_, acidMarks_);
            checks();
        }
        if (found.size() == 0) return;
        std::ostringstream report;
        const int failing = found.size();
        for (int k = 0; k < found.size(); ++k)
            report << Shortened(found.GetTestPartResult(k).message());
        if (const char* keep = std::getenv("TARVEX_GENERATED_SCRIPTS")) {
            std::filesystem::create_directories(keep);
            std::string file = "water-" + std::to_string(w.seed) + "-" + std::to_string(w.index) +
                               "-" + stage + ".tvs";
            std::replace(file.begin(), file.end(), ' ', '-');
            std::ofstream(std::filesystem::path(keep) / file) << "# " << w.Describe() << "\n"
                                                              << whole;
        }
        ADD_FAILURE() << w.Describe() << "\n"
                      << stage << ": " << failing << " disagreements\n"
                      << report.str()
                      << "\nThe script that shows it (tarvex --headless --desktop 1280x1024 "
                         "--script FILE):\n# "
                      << w.Describe() << "\n"
                      << whole;
    }
    // The program run on the script as a process of its own, in the run's
    // folder: a script it cannot finish ends that process, not the test's.
    int RunProgramFile(const std::string& script) {
        std::ofstream(folder / "script.tvs") << script;
        const std::string command = "cd '" + folder.string() +
                                    "' && '" TARVEX_BINARY_DIR
                                    "/tarvex' --headless --desktop 1280x1024 --script script.tvs "
                                    "--log run.log >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A message of a check: its first lines and the trace of where it was.
    static std::string Shortened(const std::string& message) {
        const size_t trace = message.find("Google Test trace:");
        std::string head = message.substr(0, std::min<size_t>(trace, 600));
        if (head.size() < trace && trace != std::string::npos) head += " ...\n";
        std::string where;
        if (trace != std::string::npos) {
            std::istringstream lines(message.substr(trace));
            for (std::string line; std::getline(lines, line);) {
                const size_t at = line.find(": ");
                if (at != std::string::npos && line.find("generated water") == std::string::npos &&
                    line.find("Google Test trace") == std::string::npos)
                    where += "  at " + line.substr(at + 2) + "\n";
            }
        }
        return "- " + head + "\n" + where;
    }
    // No message box but those the run answers: a value the form refused, or a
    // work file the program would not open again, is a disagreement. So is a
    // run's word that points could not be calculated, but where `marks` (the
    // top of the water's pCO2 axes past what Henry's law lets its gas hold) and
    // only from a driver of pCO2 rows: the pCO2 profile, the pCO2 grid and the
    // mixing grids of pCO2 rows (under the pCO2 plot variable, which "menu
    // 1076" turns on and off, recalculating their open pages); or after the
    // program warned that carbon dioxide is no pH control so low, where the
    // dose to a pH far below the water's is more CO2 than any water holds (the
    // drivers of pCO2 rows ask no question, and dose each point from its
    // pCO2's pH: the question asked since the what-if settings last changed
    // stands for theirs);
    // or, where `acidified` (a water whose carbonate, all of it CO2, is half
    // or more of what any gas holds at the hottest column), from the grids of
    // pH rows under pH control, whose acid turns it into CO2 at the lower rows
    // (cells no gas holds, or whose gases no pressure holds).
    // A run's word that it marked the gases of points comes only from the
    // drivers whose points may hold more gas than their pressure (`gases`):
    // the pressure profile, the pressure grid, the well's stations, or their
    // open pages calculated again ("menu 1041", "menu 1076").
    static void ExpectOnlyTheRunsOwnQuestions(const std::string& log, bool marks,
                                              const GasMarks& gases, bool acidified) {
        std::istringstream lines(log);
        bool underTheGas = false;
        std::string action;
        // The program's own warning that carbon dioxide is no pH control below
        // pH 6.8, answered "no" (go on), before the points of that action.
        bool co2Warned = false;
        // The question was asked since the what-if settings last changed.
        bool co2Controlled = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("> ", 0) == 0) {
                action = line.substr(2);
                co2Warned = false;
                if (action == "dialog 84 press 1") co2Controlled = false;
                if (action.rfind("menu 1076", 0) == 0) underTheGas = !underTheGas;
                continue;
            }
            if (line.rfind("message box ", 0) != 0) continue;
            const std::string box = line.substr(12);
            const bool co2Told = co2Warned;
            if (box.find("CO2 is not recommended") != std::string::npos)
                co2Warned = co2Controlled = true;
            // The switch itself recalculates the open pages of pCO2 rows.
            const bool gasDriver =
                action == "menu 1076" ||
                (underTheGas && (action == "menu 1038" || action == "menu 1040" ||
                                 action == "menu 1044" || action == "menu 1046"));
            const bool acidGrid = acidified && !underTheGas &&
                                  (action == "menu 1040" || action == "menu 1044" ||
                                   action == "menu 1045" || action == "menu 1046");
            int told = 0, points = 0;
            const bool gasesTold =
                std::sscanf(box.c_str(), "\"WARNING\": \"At %d of the %d points the CO2 and H2S",
                            &told, &points) == 2;
            const bool again = action == "menu 1041" || action == "menu 1076";
            MarksAllowed allowed{};
            if (points == 7 && (again || action == "menu 228"))
                allowed = gases.profile;
            else if (points == 49 && action == "menu 230")
                allowed = gases.grid;
            else if (again || action == "menu 1248")
                allowed = {gases.stations.least * points, gases.stations.most * points};
            const bool expected =
                (gasesTold && told >= std::max(allowed.least, 1) && told <= allowed.most) ||
                (gasesTold && acidGrid) ||
                box.find("No Input Units configuration") != std::string::npos ||
                ((((marks || co2Controlled) && gasDriver) || co2Told || acidGrid) &&
                 box.find("points could not be calculated") != std::string::npos) ||
                box.find("Last Analysis") != std::string::npos ||
                box.find("Data has been modified") != std::string::npos ||
                box.find("CO2 is not recommended") != std::string::npos ||
                box.find("\"EXPORT SUCCESSFUL\"") == 0 ||
                box.find("plot variable") != std::string::npos ||
                box.find("plot and profile variable") != std::string::npos ||
                box.find("NaHCO3 is not recommended") != std::string::npos ||
                box.find("open the CSV file now") != std::string::npos ||
                box.find("FILE SUCCESSFULLY RESTORED") != std::string::npos;
            EXPECT_TRUE(expected) << "message box " << box << " (after \"" << action << "\")";
        }
    }
    std::string ReadFile(const std::string& name) const { return Read(name); }
    // The stages to come may tell of points not calculated, and of points
    // whose gases they marked.
    bool marksTold_ = false;
    // The grids under an acid's control may tell of cells not calculated.
    bool acidMarks_ = false;
    GasMarks gasMarks_;

    // True when the form tells that the water's sulfide outweighs its
    // alkalinity (only a sour water can be so).
    bool FormRefusesSulfide(const GeneratedWater& w) {
        if (w.mgL.count(kH2s) == 0 && !(w.ph2sAtm > 0.0)) return false;
        (void)RunForm(w);
        return !std::isnan(SulfideAndAlkalinityTold(Log()).first);
    }
    // The water typed into the source form, OK pressed, in a fresh folder:
    // the program's exit code.
    int RunForm(const GeneratedWater& w) {
        return RunFresh(Units(w) + Fields(w, 80) +
                        "dialog 80 press 1\ndialog 80 press 2\nmenu 1030\n"
                        "answer no Data has been modified\n");
    }
    // `script` run in an emptied folder: the program's exit code.
    int RunFresh(const std::string& script) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(e.path());
        return RunProgramFile(script);
    }

    // The water typed into the source form and OK pressed: true when the form
    // told that its sulfide outweighs its alkalinity, which only a sour water
    // may be told and each water made so on purpose must be, naming a sulfide
    // larger than the alkalinity; the form then stays open and shows no page.
    bool FormTellsSulfideOutweighs(const GeneratedWater& w) {
        SCOPED_TRACE(w.Describe());
        EXPECT_EQ(RunForm(w), 0) << Log();
        const auto [sulfide, alkalinity] = SulfideAndAlkalinityTold(Log());
        const bool sour = w.mgL.count(kH2s) != 0 || w.ph2sAtm > 0.0;
        if (OutweighsOnPurpose(w.index)) {
            EXPECT_FALSE(std::isnan(sulfide)) << "not told\n" << Log();
        }
        if (std::isnan(sulfide)) return false;
        EXPECT_TRUE(sour) << Log();
        EXPECT_GT(sulfide, alkalinity) << Log();
        EXPECT_EQ(Log().find("WATER ANALYSIS"), std::string::npos) << Log();
        return true;
    }
};

// The blend of the water with itself is the water: its pH, its sulfide and
// every saturation ratio of its page.
void ExpectBlendIsThePage(const OwnPage& own, double h2s, const std::string& blend,
                          const std::string& values, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(SurfaceValue(blend, "pH   "), own.ph, own.phAllowance) << blend;
    EXPECT_NEAR(H2sRow(blend), h2s, 0.02 * h2s + 0.006) << blend;
    const std::map<std::string, double> ratios = PageRatios(values);
    for (const auto& [mineral, ratio] : own.ratios)
        ExpectSame(ratio, ratios.count(mineral) ? ratios.at(mineral) : NAN, own.ratioShare,
                   "the blend's " + mineral);
}

// A page's pressures in atm (below).
std::vector<double> AtmospheresRow(const std::string& page, const char* head);

// Vary pH under each pair of pH-control chemicals: the point at the water's
// own pH takes no dose and is its page; below it only acid, above it only
// alkali, each dose finite, not negative, and larger the farther its point
// (`ionicStrength`: the drawn water's, mol/L).
void ExpectDosesOfEachChemical(const OwnPage& own, double ionicStrength,
                               const std::function<std::string(const std::string&)>& read) {
    for (size_t k = 0; k < std::size(kChemicals); ++k) {
        const ChemicalPair& c = kChemicals[k];
        SCOPED_TRACE(std::string("Vary pH dosed with ") + c.acidRow + " and " + c.alkaliRow);
        const std::string page = read("dose" + std::to_string(k) + ".txt");
        ExpectPointIsThePage(own, page, read("dosev" + std::to_string(k) + ".txt"), 3,
                             "the point at the water's own pH");
        const std::vector<double> acid = PageRow(page, c.acidRow);
        const std::vector<double> alkali = PageRow(page, c.alkaliRow);
        ASSERT_EQ(acid.size(), 7u) << page;
        ASSERT_EQ(alkali.size(), 7u) << page;
        // Carbon dioxide takes a pH 0.2 lower with 10^0.2 = 1.6 times the
        // dissolved CO2 at the same alkalinity, the water's own and the dose:
        // past a nearer point holding a quarter of what no water holds
        // (150,000 mg/L, or twice the 3,400 mg/L an atm CO2 dissolves near
        // freezing at the point's pressure, if less), a point further down may
        // be more than any water holds, and is not calculated (N/A on both
        // rows), nor is any point further down. The dose alone is not that
        // measure: a brine at 7.5 C and 515 atm holding 39,911 mg/L under 167
        // atm of the gas at pH 4.07 takes 23,693 mg/L to pH 3.87 (PHREEQC,
        // phreeqc.dat, CO2(g) over the brine: 42,357 mg/L at 161 atm and pH
        // 4.08, 66,607 at 420 atm and pH 3.88), and pH 3.67 would take some
        // 101,000 mg/L at its 515 atm (PHREEQC: 103,539 for pH 3.70), more
        // than CO2 dissolves in it at any pressure of the gas and the water
        // (92,100 mg/L at 2,000 atm). A brine dissolves less by its salt,
        // 10^(-0.1 I) (a 225 g/L brine at 46 F and 3 atm, seed 20261213's
        // water 56, holds 22,429 mg/L at pH 4.55 and takes 13,017 more to pH
        // 4.35; its point at pH 4.15 is past what it holds).
        size_t first = 0;
        if (std::string(c.acidRow) == "Carbon Dioxide")
            while (first < 3 && std::isnan(acid[first]) && std::isnan(alkali[first])) ++first;
        if (first > 0) {
            const std::vector<double> atm = AtmospheresRow(page, "Pressure(");
            ASSERT_EQ(atm.size(), 7u) << page;
            // The water's own, in mg/L as CO2 (mmol in epm, 44.01 mg each).
            const std::string surface = read("surface.txt");
            const double mmol = SurfaceValue(surface, "Dissolved CO2(mmol)");
            const double held =
                std::isnan(mmol) ? SurfaceValue(surface, "Dissolved CO2(as CO2)") : 44.0095 * mmol;
            EXPECT_GE(acid[first] + (std::isfinite(held) ? held : 0.0),
                      0.25 * std::min(150000.0, 2.0 * 3400.0 * atm[first]) *
                          std::pow(10.0, -reference_chemistry::LogGammaNeutral(ionicStrength)))
                << "point " << first - 1 << ", the water's own " << held << " mg/L\n"
                << page;
        }
        for (size_t i = first; i < 7; ++i) {
            EXPECT_TRUE(std::isfinite(acid[i]) && acid[i] >= 0.0) << page;
            EXPECT_TRUE(std::isfinite(alkali[i]) && alkali[i] >= 0.0) << page;
            if (i >= 3) {
                EXPECT_EQ(acid[i], 0.0) << "point " << i << "\n" << page;
            }
            if (i <= 3) {
                EXPECT_EQ(alkali[i], 0.0) << "point " << i << "\n" << page;
            }
            if (i < 3) {
                EXPECT_GE(acid[i], acid[i + 1]) << "point " << i << "\n" << page;
            }
            if (i > 3) {
                EXPECT_GE(alkali[i], alkali[i - 1]) << "point " << i << "\n" << page;
            }
        }
    }
}

// The profile's point of each row of a pCO2 grid's data file: the grid's
// rows are the profile's seven axis values, the n-th smallest row its n-th
// point. Rows below the file's six decimals read alike ("0.000000" for 1.2e-8
// and 5e-8 atm) in the axis's order (seen failing: every row of a pH 10
// water's grid held to the profile's first point).
std::vector<size_t> ProfilePointsOfRows(const std::vector<std::vector<double>>& rows) {
    std::vector<size_t> points(rows.size(), 0);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t o = 0; o < rows.size(); ++o)
            if (rows[o][0] < rows[r][0] || (rows[o][0] == rows[r][0] && o < r)) ++points[r];
    return points;
}

// The water at each of a profile's seven points under pH control: its ratios
// (kControlledRatios), then the acid's and the alkali's doses.
void PointWaters(const ChemicalPair& c, const std::string& page, const std::string& values,
                 std::vector<std::vector<double>>& points) {
    const std::vector<double> acid = PageRow(page, c.acidRow);
    const std::vector<double> alkali = PageRow(page, c.alkaliRow);
    ASSERT_EQ(acid.size(), 7u) << page;
    ASSERT_EQ(alkali.size(), 7u) << page;
    points.assign(7, {});
    for (size_t k = 0; k < 7; ++k) {
        const std::map<std::string, double> ratios = ProfileRatios(values, static_cast<int>(k));
        for (const char* mineral : kControlledRatios) {
            ASSERT_EQ(ratios.count(MineralKey(mineral)), 1u) << mineral << "\n" << values;
            points[k].push_back(ratios.at(MineralKey(mineral)));
        }
        points[k].push_back(acid[k]);
        points[k].push_back(alkali[k]);
    }
}

// Under pH control a cell is the water its dose makes: Vary pH's water, dosed
// by the same chemicals, at the cell's pH. The cells at the water's own
// temperature `t` of the pH grid and of the mixing grid by pH and temperature,
// and every cell of the mixing grid by pH and percent (the water mixed with
// itself in any share), take Vary pH's doses to their row's pH and have its
// saturation ratios there; the cells at `t` of the mixing grid of percent
// rows, and each point of the mixing profile, are Vary pH's water at the
// target pH. Under the pCO2 plot variable the pCO2 grid's cells at `t` are the
// pCO2 profile's water at their pCO2.
void ExpectGridsUnderControlAreVaryPh(const ChemicalPair& c, double t, double target,
                                      const std::function<std::string(const std::string&)>& read) {
    SCOPED_TRACE(std::string("under pH control by ") + c.acidRow + " and " + c.alkaliRow);
    const std::string page = read("cph.txt");
    const std::vector<double> ph = PageRow(page, "pH ");
    ASSERT_EQ(ph.size(), 7u) << page;
    // Vary pH's water at each point: the ratios, then the two doses; and the
    // pCO2 profile's.
    std::vector<std::vector<double>> water, underGas;
    PointWaters(c, page, read("cphv.txt"), water);
    PointWaters(c, read("cco2.txt"), read("cco2v.txt"), underGas);
    ASSERT_EQ(water.size(), 7u);
    ASSERT_EQ(underGas.size(), 7u);
    const int atTarget = AxisIndex(ph, target);
    ASSERT_GE(atTarget, 0) << "target " << target << "\n" << page;
    const auto graphName = [&c](size_t graph) {
        return graph < 2 ? kControlledRatios[graph] : graph == 2 ? c.acidRow : c.alkaliRow;
    };
    // The ratios within 2 % and the page's 0.01; the doses within 0.5 %, a
    // mix's acid or alkali within 1.25 %: a mix dosed by them settles its dose
    // on the water the dose makes, as Vary pH does, but its carbonate is the
    // blend's, which takes the dissolved CO2 that its waters' reference passes
    // left, not their own calculations' (1.01 % in the CI seed's water 20, a
    // 77 F brine near pH 4 at 296 atm). A mix that carbon dioxide doses takes
    // the CO2 of its own pass before the dose, as Vary pH does. One failure
    // for each grid and graph: its count of cells and the farthest, with how
    // far apart it is.
    struct Differing {
        int cells = 0;
        double apart = -1.0;
        std::string farthest;
    };
    std::map<std::string, Differing> differing;
    const auto expectOf = [&](const std::vector<std::vector<double>>& points,
                              const std::string& profile, const std::vector<double>& axis,
                              const std::string& grid, const std::string& where, size_t graph,
                              double cell, int k) {
        const double v = points[static_cast<size_t>(k)][graph];
        const bool blendCo2 =
            grid != "pH grid" && grid != "pCO2 grid" && !(c.acid == 544 && graph == 2);
        const double share = graph < 2 ? 0.02 : blendCo2 ? 0.0125 : 0.005;
        // A number of eight figures or more the page shows to two ("1.5e+08",
        // a dose of carbon dioxide to a pH of 1.2): one step of the second.
        const double shown =
            std::fabs(v) >= 1e7 ? std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1.0) : 0.0;
        if (std::fabs(cell - v) <= share * std::fabs(v) + 0.0101 + shown) return;
        if (std::isnan(cell) && std::isnan(v)) return;  // not calculated on both
        Differing& d = differing[grid + ", " + graphName(graph)];
        ++d.cells;
        const double apart = std::isfinite(cell) ? 100.0 * std::fabs(cell - v) / std::fabs(v) : 1e9;
        if (!(apart > d.apart)) return;
        std::ostringstream s;
        s << where << ": " << cell << " for " << v << " (" << profile << " at "
          << axis[static_cast<size_t>(k)] << "), " << std::round(apart * 10.0) / 10.0 << " % apart";
        d.apart = apart;
        d.farthest = s.str();
    };
    const auto expect = [&](const std::string& grid, const std::string& where, size_t graph,
                            double cell,
                            int k) { expectOf(water, "Vary pH", ph, grid, where, graph, cell, k); };
    for (const ControlledGrid& g : kControlledGrids) {
        const std::string name = g.file;
        const bool percentRows = name == "CMR";
        const bool percentColumns = name == "CMP";
        for (size_t graph = 0; graph < kControlledGraphs; ++graph) {
            const std::string file = read(name + std::to_string(graph) + ".DAT");
            ASSERT_NE(file.substr(0, file.find('\n')).find(graphName(graph)), std::string::npos)
                << file;
            const std::vector<double> columns = DataFileColumns(file);
            const std::vector<std::vector<double>> rows = DataFileRows(file);
            ASSERT_EQ(rows.size(), 7u) << file;
            const int own = percentColumns ? -1 : AxisIndex(columns, t);
            if (!percentColumns) {
                ASSERT_GE(own, 0) << file;
            }
            for (const std::vector<double>& row : rows) {
                ASSERT_EQ(row.size(), columns.size() + 1) << file;
                const int k = percentRows ? atTarget : AxisIndex(ph, row[0]);
                ASSERT_GE(k, 0) << "pH " << row[0] << "\n" << page << file;
                for (size_t j = 0; j < columns.size(); ++j) {
                    if (!percentColumns && static_cast<int>(j) != own) continue;
                    std::ostringstream where;
                    where << "row " << row[0] << ", column " << columns[j];
                    expect(g.name, where.str(), graph, row[j + 1], k);
                }
            }
        }
    }
    // The pCO2 grid's cells at `t`: the pCO2 profile's water at their pCO2.
    // The page rounds its pCO2 (two points may read alike): the rows are
    // told by their order (ProfilePointsOfRows).
    const std::vector<double> pco2 = PageRow(read("cco2.txt"), "pCO2(");
    ASSERT_EQ(pco2.size(), 7u) << read("cco2.txt");
    for (size_t graph = 0; graph < kControlledGraphs; ++graph) {
        const std::string file = read("CC" + std::to_string(graph) + ".DAT");
        ASSERT_NE(file.substr(0, file.find('\n')).find(graphName(graph)), std::string::npos)
            << file;
        const std::vector<double> columns = DataFileColumns(file);
        const int own = AxisIndex(columns, t);
        ASSERT_GE(own, 0) << file;
        const std::vector<std::vector<double>> rows = DataFileRows(file);
        ASSERT_EQ(rows.size(), 7u) << file;
        const std::vector<size_t> points = ProfilePointsOfRows(rows);
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::vector<double>& row = rows[r];
            ASSERT_EQ(row.size(), columns.size() + 1) << file;
            const int k = static_cast<int>(points[r]);
            std::ostringstream where;
            where << "row " << row[0] << ", column " << columns[static_cast<size_t>(own)];
            expectOf(underGas, "the pCO2 profile", pco2, "pCO2 grid", where.str(), graph,
                     row[static_cast<size_t>(own) + 1], k);
        }
    }
    const std::string mix = read("cmix.txt");
    const std::string mixValues = read("cmixv.txt");
    const std::vector<double> mixAcid = PageRow(mix, c.acidRow);
    const std::vector<double> mixAlkali = PageRow(mix, c.alkaliRow);
    ASSERT_EQ(mixAcid.size(), 7u) << mix;
    ASSERT_EQ(mixAlkali.size(), 7u) << mix;
    for (size_t k = 0; k < 7; ++k) {
        const std::string where = "point " + std::to_string(k);
        const std::map<std::string, double> ratios = ProfileRatios(mixValues, static_cast<int>(k));
        for (size_t m = 0; m < std::size(kControlledRatios); ++m) {
            const std::string key = MineralKey(kControlledRatios[m]);
            expect("mixing profile", where, m, ratios.count(key) != 0 ? ratios.at(key) : NAN,
                   atTarget);
        }
        expect("mixing profile", where, 2, mixAcid[k], atTarget);
        expect("mixing profile", where, 3, mixAlkali[k], atTarget);
    }
    for (const auto& [what, d] : differing)
        ADD_FAILURE() << what << ": " << d.cells
                      << " cells are not their profile's water, the farthest " << d.farthest;
}

// Under pH control every point of the mixing profile (the water mixed with
// itself) is the water the dose made, as Vary pH shows it at the target: its
// pCO2 and its corrosion rate, within 1 % and the page's last figure. A sour
// water's points above the boiling point keep their H2S in the mix and drop
// it on Vary pH, so their rate is another water's there.
void ExpectMixesAreTheDosedWater(const ChemicalPair& c, double target, bool sourAboveBoiling,
                                 const std::function<std::string(const std::string&)>& read) {
    SCOPED_TRACE(std::string("the dosed mix under ") + c.acidRow + " and " + c.alkaliRow);
    const std::string page = read("cph.txt");
    const std::string mix = read("cmix.txt");
    const int atTarget = AxisIndex(PageRow(page, "pH "), target);
    ASSERT_GE(atTarget, 0) << "target " << target << "\n" << page;
    const auto rate = [](const std::string& text) {
        const std::vector<double> row = PageRow(text, "CO2-H2S Rate(");
        return row.empty() ? PageRow(text, "CO2 - H2S Rate(") : row;
    };
    std::vector<std::pair<const char*, std::pair<std::vector<double>, std::vector<double>>>> rows =
        {{"pCO2", {PageRow(page, "pCO2("), PageRow(mix, "pCO2(")}}};
    if (!sourAboveBoiling) rows.push_back({"CO2-H2S rate", {rate(page), rate(mix)}});
    for (const auto& [what, pair] : rows) {
        const auto& [varyPh, mixed] = pair;
        ASSERT_EQ(varyPh.size(), 7u) << what << "\n" << page;
        ASSERT_EQ(mixed.size(), 7u) << what << "\n" << mix;
        const double v = varyPh[static_cast<size_t>(atTarget)];
        // The page's last figure: a hundredth, a tenth for a gas of 10 atm and
        // more.
        const double last = std::string(what) == "pCO2"
                                ? std::max({0.01, RowStep(page, "pCO2("), RowStep(mix, "pCO2(")})
                                : 0.01;
        // A dose past what any gas holds marks the figure on both.
        for (size_t k = 0; k < 7; ++k)
            if (std::isnan(v))
                EXPECT_TRUE(std::isnan(mixed[k])) << what << " at the mix's point " << k << "\n"
                                                  << page << mix;
            else
                EXPECT_NEAR(mixed[k], v, 0.01 * std::fabs(v) + 1.01 * last)
                    << what << " at the mix's point " << k << "\n"
                    << page << mix;
    }
}

// A row of pressures on a page by the head of its label ("Pressure(", "pCO2("):
// its values in atm. The pages write bar as "(bars)" (seen failing: a water
// typed at 167 bar read as 167 atm, its pCO2 axis's point at 166.8 atm, above
// the water's 164.8, held to Henry's law as if below it).
double AtmospheresOf(const std::string& label, double v) {
    if (label.find("(KPa)") != std::string::npos) return v / 101.325;
    if (label.find("(bar") != std::string::npos) return v * 0.986923;
    if (label.find("(psia)") != std::string::npos) return v / 14.6959;
    return v;
}
std::vector<double> AtmospheresRow(const std::string& page, const char* head) {
    std::vector<double> atm;
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(head);
        if (at == std::string::npos || at > 24) continue;
        const std::string label = line.substr(at, line.find(')', at) - at + 1);
        for (double v : PageRow(line, label)) atm.push_back(AtmospheresOf(label, v));
        break;
    }
    return atm;
}

// A page's temperatures (its row "Temperature(", in the water's unit) in kelvin.
std::vector<double> KelvinRow(const GeneratedWater& w, const std::string& page) {
    std::vector<double> t = PageRow(page, "Temperature(");
    for (double& v : t)
        v = w.temperatureUnit == 0   ? reference_chemistry::Kelvin((v - 32.0) / 1.8)
            : w.temperatureUnit == 1 ? reference_chemistry::Kelvin(v)
                                     : v;
    return t;
}

// The ionic strength of the water as drawn (mol/L), from its ions' molar
// masses and charges; its sulfide is molecular H2S at most.
double IonicStrength(const GeneratedWater& w) {
    struct Ion {
        int field;
        double mass;
        int charge;
    };
    const Ion ions[] = {{kCa, 40.078, 2},    {kMg, 24.305, 2},   {kBa, 137.327, 2},
                        {kSr, 87.62, 2},     {kNa, 22.9898, 1},  {kK, 39.0983, 1},
                        {kFe, 55.845, 2},    {kCl, 35.453, 1},   {kSo4, 96.06, 2},
                        {kMAlk, 61.0171, 1}, {kPAlk, 60.0089, 2}};
    double sum = 0.0;
    for (const Ion& ion : ions)
        if (w.mgL.count(ion.field) != 0)
            sum += w.mgL.at(ion.field) / 1000.0 / ion.mass * ion.charge * ion.charge;
    return 0.5 * sum;
}

// How many checks of the chemistry the run made, by kind: each one that could
// fail on the number it read.
struct ChemistryChecks {
    size_t firstDissociation = 0;
    size_t secondDissociation = 0;
    size_t henryAlongThePco2 = 0;
    size_t henryAlongTheTemperature = 0;
    size_t closedHeating = 0;
    size_t aragoniteBelowCalcite = 0;
    size_t bisulfide = 0;
    size_t ammonia = 0;
    size_t borate = 0;
    size_t silicate = 0;
};
ChemistryChecks chemistryChecks;
// The counts, told at the end of the run (of each share of it).
class ChemistryChecksTold : public ::testing::Environment {
  public:
    void TearDown() override {
        const ChemistryChecks& c = chemistryChecks;
        std::printf(
            "checks of the chemistry: carbonic acid's first dissociation %zu, its second "
            "%zu; Henry's law along the pCO2 %zu, along the temperature %zu; calcite "
            "heated closed %zu; aragonite not above calcite %zu; H2S's dissociation "
            "%zu; by their pKa ammonia %zu, borate %zu, silicate %zu\n",
            c.firstDissociation, c.secondDissociation, c.henryAlongThePco2,
            c.henryAlongTheTemperature, c.closedHeating, c.aragoniteBelowCalcite, c.bisulfide,
            c.ammonia, c.borate, c.silicate);
    }
};
[[maybe_unused]] ::testing::Environment* const chemistryChecksTold =
    ::testing::AddGlobalTestEnvironment(new ChemistryChecksTold);

// The molar masses of the carbonate species as the species pages show them (mg).
constexpr double kCo2Mass = 44.0095, kHco3Mass = 61.0171, kCo3Mass = 60.0089;
// What the checks of the carbonic acid's dissociations allow in log10 of a
// species' ratio: the program's constants, the three-term fits of the WATEQ
// family, against Plummer and Busenberg's, which phreeqc.dat and wateq4f.dat
// take (within 0.03: K1 0.027 below at 25 C, K2 0.020 above at 129 C), and
// its activity model beside the extended Debye-Hückel equation (0.01), and
// the page's pH to two decimals (0.005); besides, each species' rounding on
// the page, read only where it is at least 20 of its page's steps. A potash
// water of K 2,779, Cl 1,366 mg/L and 32.56 meq/L of alkalinity at pH 8.76 and
// 25 C reads log(HCO3-/CO2) 2.470 where phreeqc.dat gives 2.513, wateq4f.dat
// 2.508 and pitzer.dat 2.522 (these checks 2.509); one of K 1,060, Cl 384.8
// mg/L and 16.34 meq/L at pH 9.52 reads log(CO3-2/HCO3-) -0.458 at 129 C where
// they give -0.506, -0.494 and -0.476 (these checks -0.503).
constexpr double kDissociationAllowance = 0.05;
constexpr double kLeastSteps = 20.0;
// The span, pairs and allowance together, inside which a ratio of carbonate to
// bicarbonate is counted as held to its constant.
constexpr double kSecondDissociationSeen = 0.1;
// The checks of the dissociations hold waters up to this ionic strength, where
// the Davies equation holds, and points up to this pressure (atm), where the
// pressure's own shift of the constants (Millero's, taken in) is a few
// hundredths of a log at most.
constexpr double kDilute = 0.1;
constexpr double kDissociationPressure = 50.0;
// The top of the published fits of the constants the program and these checks
// rest on (Plummer and Busenberg 1982, WATEQ4F): 200 C. Above it the program
// carries its constants on in 1/T.
constexpr double kFitsTopKelvin = 473.15;

// The metals the water's carbonate pairs with, in mol/kg.
reference_chemistry::PairingMetals PairingMetalsOf(const GeneratedWater& w) {
    const auto molal = [&](int field, double mass) {
        return w.mgL.count(field) != 0 ? w.mgL.at(field) / 1000.0 / mass : 0.0;
    };
    reference_chemistry::PairingMetals m;
    m.ca = molal(kCa, 40.078);
    m.mg = molal(kMg, 24.305);
    m.sr = molal(kSr, 87.62);
    m.ba = molal(kBa, 137.327);
    m.fe = molal(kFe, 55.845);
    m.na = molal(kNa, 22.9898);
    return m;
}

// A species page (its pH, temperature, pressure and the carbonate species at
// seven points): the bicarbonate over the dissolved CO2 and the carbonate over
// the bicarbonate are those the constants of carbonic acid give at the point's
// pH, temperature and pressure (Plummer and Busenberg 1982, Millero 1995), each
// ion's activity by the extended Debye-Hückel equation with phreeqc.dat's ion
// size (the Davies equation, at a density of 1, put the same potash water's
// log(CO3-2/HCO3-) at 185 C and pH 8.76 at -1.417, above wateq4f.dat's
// -1.482 and phreeqc.dat's -1.516, where the extended equation gives -1.48)
// and the dissolved CO2's by 0.1 I. The
// page's bicarbonate and carbonate count their ion pairs with the metals: each
// ratio lies between the free ions' and the one with every metal free to pair
// (the pairs of phreeqc.dat and wateq4f.dat), a span of a few hundredths in a cool water and up to
// a log and a half at 130-170 C, where calcium pairs most of the carbonate.
void ExpectCarbonicAcidByItsConstants(const GeneratedWater& w, const std::string& page,
                                      const std::string& name) {
    namespace rc = reference_chemistry;
    const double strength = IonicStrength(w);
    const rc::PairingMetals metals = PairingMetalsOf(w);
    if (w.basis == 2 || strength > kDilute) return;  // epm rows are equivalents
    const std::vector<double> ph = PageRow(page, "pH ");
    const std::vector<double> t = KelvinRow(w, page);
    const std::vector<double> p = AtmospheresRow(page, "Pressure(");
    const std::vector<double> co2 = PageRow(page, "Dissolved CO2");
    const std::vector<double> hco3 = PageRow(page, "Bicarbonate");
    const std::vector<double> co3 = PageRow(page, "Carbonate");
    if (ph.size() != 7 || t.size() != 7 || p.size() != 7 || co2.size() != 7 || hco3.size() != 7 ||
        co3.size() != 7)
        return;
    SCOPED_TRACE(name + ", the dissociations of carbonic acid at ionic strength " +
                 std::to_string(strength));
    const double co2Step = RowStep(page, "Dissolved CO2");
    const double hco3Step = RowStep(page, "Bicarbonate");
    const double co3Step = RowStep(page, "Carbonate");
    const auto readable = [](double v, double step) {
        return std::isfinite(v) && v >= kLeastSteps * step;
    };
    const auto rounding = [](double v, double step) { return std::log10(1.0 + 0.5 * step / v); };
    // The point's own ionic strength: its carbonate as the page splits it,
    // and the hydroxide its pH leaves at its temperature (at pH 9.5 a fifth
    // of the carbonate is doubly charged: seed 5150's potash water 1, 0.044
    // by the typed bicarbonate, 0.051 by PHREEQC's phreeqc.dat at 121 C,
    // whose log(CO3-2/HCO3-) of -0.427 the typed figure put at -0.445; at pH
    // 9.8 and 178 C a twenty-fifth of a mole of hydroxide: seed 8675309's
    // potash water 3, 0.038 without it, 0.053 by phreeqc.dat, -0.425 put at
    // -0.469).
    double typedAlkalinity = 0.0;
    for (const auto& [field, mass, charge] :
         {std::tuple{kMAlk, 61.0171, 1}, std::tuple{kPAlk, 60.0089, 2}})
        if (w.mgL.count(field) != 0)
            typedAlkalinity += 0.5 * w.mgL.at(field) / 1000.0 / mass * charge * charge;
    for (size_t k = 0; k < 7; ++k) {
        if (!std::isfinite(ph[k]) || !(p[k] <= kDissociationPressure)) continue;
        const double i =
            std::isfinite(hco3[k]) && std::isfinite(co3[k])
                ? strength - typedAlkalinity +
                      0.5 * (hco3[k] / kHco3Mass + 4.0 * co3[k] / kCo3Mass) / 1000.0 +
                      0.5 * std::pow(10.0, rc::LogKw(t[k], p[k]) + ph[k])
                : strength;
        const double g1 = rc::LogGammaExtended(1, rc::kCarbonateIonSize, i, t[k]);
        const double g2 = rc::LogGammaExtended(2, rc::kCarbonateIonSize, i, t[k]);
        const rc::Pairing paired = rc::PairedPerFreeIon(metals, i, t[k]);
        const double hco3Total = std::log10(1.0 + paired.bicarbonate);
        const double co3Total = std::log10(1.0 + paired.carbonate);
        const auto expectWithin = [&](double shown, double low, double high, double allowance) {
            EXPECT_TRUE(shown >= low - allowance && shown <= high + allowance)
                << shown << " outside " << low << " to " << high << " by more than " << allowance;
        };
        if (readable(co2[k], co2Step) && readable(hco3[k], hco3Step)) {
            ++chemistryChecks.firstDissociation;
            const double shown = std::log10((hco3[k] / kHco3Mass) / (co2[k] / kCo2Mass));
            const double free =
                rc::LogK1AtPressure(t[k], p[k]) + ph[k] - g1 + rc::LogGammaNeutral(i);
            SCOPED_TRACE("point " + std::to_string(k) + ": bicarbonate " + std::to_string(hco3[k]) +
                         " over dissolved CO2 " + std::to_string(co2[k]) + " at pH " +
                         std::to_string(ph[k]) + ", " + std::to_string(t[k]) + " K, " +
                         std::to_string(p[k]) + " atm\n" + page);
            expectWithin(
                shown, free, free + hco3Total,
                kDissociationAllowance + rounding(co2[k], co2Step) + rounding(hco3[k], hco3Step));
        }
        if (readable(hco3[k], hco3Step) && readable(co3[k], co3Step)) {
            const double shown = std::log10((co3[k] / kCo3Mass) / (hco3[k] / kHco3Mass));
            const double free = rc::LogK2AtPressure(t[k], p[k]) + ph[k] + g1 - g2;
            const double allowance =
                kDissociationAllowance + rounding(co3[k], co3Step) + rounding(hco3[k], hco3Step);
            // Counted only where the pairs leave the span narrow enough that the
            // constant 0.1 off would fall outside it; a hot water rich in calcium
            // pairs most of its carbonate, and its span takes a log and more.
            if (hco3Total + co3Total + allowance < kSecondDissociationSeen)
                ++chemistryChecks.secondDissociation;
            SCOPED_TRACE("point " + std::to_string(k) + ": carbonate " + std::to_string(co3[k]) +
                         " over bicarbonate " + std::to_string(hco3[k]) + " at pH " +
                         std::to_string(ph[k]) + ", " + std::to_string(t[k]) + " K, " +
                         std::to_string(p[k]) + " atm\n" + page);
            // Each pairing moves the ratio its way: the paired carbonate up,
            // the paired bicarbonate down.
            expectWithin(shown, free - hco3Total, free + co3Total, allowance);
        }
    }
}

// What the checks of H2S's first dissociation allow in its pKa: the
// activity of HS- by the Davies equation against the program's own up to an
// ionic strength of 0.1 (0.015: the pages of three seeds' sour waters, up to
// 0.08 and 185 C, came within 0.013 of the reference besides what they leave
// open), the page's pH to two decimals (0.005) and the pressure's shift of the
// constant up to 50 atm, not taken in (0.02: a volume change of some
// -15 cm3/mol at 25 C, Millero 1995, twice that hot). Besides, what the page
// leaves open of the bisulfide (below), read only where it leaves the log of
// its ratio to H2S within 0.1.
constexpr double kBisulfideAllowance = 0.04;
constexpr double kBisulfideReadable = 0.1;

// A profile along which a sour water keeps its typed alkalinity (the
// pressure profile, whose gas brings H2S and CO2 alike, and the temperature
// profile with the pH following it, the water heated closed): at each point
// the alkalinity the page's "M" row leaves out of the typed, less the
// hydrogen ion's share, is its bisulfide, the rest of its H2S row molecular
// H2S; their ratio at the point's pH is the one H2S's first dissociation
// constant (WATEQ4F's expression) gives at its temperature, HS-'s activity by
// the Davies equation and H2S's by 0.1 I. The page leaves open the "M" row's
// rounding, the carbonate search's 0.1 % of the alkalinity, the H2S row's
// rounding and the hydrogen ion's share, which near pH 4 sulfate may hold as
// bisulfate.
void ExpectBisulfideByItsConstant(const GeneratedWater& w, const std::string& page,
                                  const std::string& name) {
    namespace rc = reference_chemistry;
    const double i = IonicStrength(w);
    if (w.basis == 2 || i > kDilute) return;  // epm rows are equivalents
    if (w.mgL.count(kH2s) == 0 && !(w.ph2sAtm > 0.0)) return;
    SCOPED_TRACE(name + ", the dissociation of H2S at ionic strength " + std::to_string(i));
    const std::vector<double> ph = PageRow(page, "pH ");
    const std::vector<double> t = KelvinRow(w, page);
    const std::vector<double> p = AtmospheresRow(page, "Pressure(");
    const std::vector<double> m = PageRow(page, "\"M\" Alkalinity");
    const std::vector<double> h2s = PageRow(page, "H2S (as H2S)");
    ASSERT_EQ(ph.size(), 7u) << page;
    ASSERT_EQ(t.size(), 7u) << page;
    ASSERT_EQ(p.size(), 7u) << page;
    ASSERT_EQ(m.size(), 7u) << page;
    ASSERT_EQ(h2s.size(), 7u) << page;
    // The typed alkalinity in meq, per litre or per kilogram as the page.
    const double typed = w.Typed(kMAlk) / MgPerMeq(kMAlk) +
                         (w.mgL.count(kPAlk) != 0 ? w.Typed(kPAlk) / MgPerMeq(kPAlk) : 0.0);
    constexpr double kCaCO3PerMeq = 50.04;
    const double mStep = RowStep(page, "\"M\" Alkalinity") / kCaCO3PerMeq;
    const double sStep = RowStep(page, "H2S (as H2S)") / 34.08;
    for (size_t k = 0; k < 7; ++k) {
        if (!std::isfinite(ph[k]) || !std::isfinite(m[k]) || !std::isfinite(h2s[k]) ||
            !(p[k] <= kDissociationPressure) || !(t[k] <= kFitsTopKelvin))
            continue;
        const double hydrogen = 1000.0 * std::pow(10.0, -ph[k]);
        const double sulfide = h2s[k] / 34.08;
        const double bisulfide = typed - hydrogen - m[k] / kCaCO3PerMeq;
        const double unsure = 0.5 * mStep + 0.001 * typed + hydrogen;
        const double low = (bisulfide - unsure) / (sulfide - bisulfide + unsure + 0.5 * sStep);
        const double high = (bisulfide + unsure) / (sulfide - bisulfide - unsure - 0.5 * sStep);
        if (!(low > 0.0) || !(high > 0.0) || std::log10(high / low) > kBisulfideReadable) continue;
        ++chemistryChecks.bisulfide;
        const double pk = -rc::LogKH2s(t[k]);
        const double gammas = rc::LogGammaNeutral(i) - rc::LogGammaDavies(1, i, t[k]);
        const double shownLow = ph[k] - std::log10(high) + gammas;
        const double shownHigh = ph[k] - std::log10(low) + gammas;
        EXPECT_TRUE(pk >= shownLow - kBisulfideAllowance && pk <= shownHigh + kBisulfideAllowance)
            << "point " << k << ": H2S " << h2s[k] << ", \"M\" " << m[k] << " of the typed "
            << typed << " meq at pH " << ph[k] << ", " << t[k] << " K, " << p[k]
            << " atm: a pKa of " << shownLow << " to " << shownHigh << ", WATEQ4F's " << pk << "\n"
            << page;
    }
}

// What the checks of Henry's law allow of the dissolved CO2 of one point over
// another's of the same water: the activity of the dissolved CO2, which the
// bicarbonate the gas makes moves along a pCO2 axis (2 %) and the water's
// salts set (about 0.1 I in its log10) a little differently at each
// temperature (a further 1 % a mol/L of ionic strength); and the rounding of
// both on the page (20 steps at least).
constexpr double kHenryAllowance = 0.02;
constexpr double kHenryAllowancePerIonicStrength = 0.01;

// The dissolved CO2 of a profile's points in proportion to Henry's law: each
// point's over the first calculated point's is the ratio of the molalities
// Henry's constant (Plummer and Busenberg 1982), the gas's fugacity (Peng and
// Robinson) and the pressure term of its volume (phreeqc.dat's, 34.8 cm3/mol
// at 25 C, 52 at 200 C and 300 atm) give at their temperatures, pCO2 and
// pressures. `counted`: the kind of check.
void ExpectCo2ByHenrysLaw(const GeneratedWater& w, const std::string& page, const std::string& name,
                          size_t& counted) {
    namespace rc = reference_chemistry;
    const std::vector<double> t = KelvinRow(w, page);
    const std::vector<double> p = AtmospheresRow(page, "Pressure(");
    const std::vector<double> gas = AtmospheresRow(page, "pCO2(");
    const std::vector<double> co2 = PageRow(page, "Dissolved CO2");
    const std::vector<double> solids = PageRow(page, "Calculated T.D.S.");
    SCOPED_TRACE(name + ", Henry's law");
    ASSERT_EQ(co2.size(), 7u) << page;
    ASSERT_EQ(solids.size(), 7u) << page;
    ASSERT_EQ(t.size(), 7u) << page;
    ASSERT_EQ(gas.size(), 7u) << page;
    ASSERT_EQ(p.size(), 7u) << page;
    const double step = RowStep(page, "Dissolved CO2");
    const double allowance = kHenryAllowance + kHenryAllowancePerIonicStrength * IonicStrength(w);
    int first = -1;
    const double lowest = *std::min_element(p.begin(), p.end());
    for (size_t k = 0; k < 7; ++k) {
        // A gas stands over a water at most at the water's pressure: points
        // whose pCO2 passes it are a gas no well holds, and are taken at the
        // gas's pressure (a pressure above the row's others that the gas
        // makes up), where the model comes 3-4 % under this law at 2.5 to 12
        // times the water's pressure; they are not held to it.
        const bool atTheGasPressure = p[k] > lowest * 1.001 && gas[k] >= 0.9 * p[k];
        if (!std::isfinite(co2[k]) || co2[k] < kLeastSteps * step || !(gas[k] > 0.0) ||
            !(solids[k] >= 0.0 && solids[k] < 1e6) || gas[k] > p[k] * 1.001 || atTheGasPressure)
            continue;
        if (first < 0) {
            first = static_cast<int>(k);
            continue;
        }
        const size_t r = static_cast<size_t>(first);
        const double law =
            rc::DissolvedCo2(t[k], gas[k], p[k]) / rc::DissolvedCo2(t[r], gas[r], p[r]);
        // Henry's law gives the molality per kg of water; a litre of the page
        // holds a kilogram less its solids, which count the dissolved CO2 as
        // carbonic acid, 62 g a mol (its row shows it as CO2, 44 g): 8.3 % at
        // 1.46 mol/kg, where counting the CO2's 44 g alone (5.9 %) once put a
        // water at 10 C and 167 atm of the gas 2.5 % under the law. PHREEQC
        // (phreeqc.dat) gives that water's 1.447 mol/kg of CO2 at 167 atm over
        // its 2.77e-4 at 0.00793 atm, 5,224 times it, as this law (5,222).
        const auto water = [&solids](size_t at) { return 1.0 - solids[at] * 1e-6; };
        const double shown = co2[k] / water(k) / (co2[r] / water(r));
        const double rounding = 0.5 * step / co2[k] + 0.5 * step / co2[r];
        ++counted;
        EXPECT_TRUE(shown >= law * (1.0 - allowance - rounding) &&
                    shown <= law * (1.0 + allowance + rounding))
            << "point " << k << ": " << co2[k] << " at " << gas[k] << " atm of CO2, " << t[k]
            << " K, " << p[k] << " atm; point " << r << ": " << co2[r] << " at " << gas[r]
            << " atm, " << t[r] << " K, " << p[r] << " atm: " << shown << " times it, Henry's law "
            << law << "\n"
            << page;
    }
}

// Calcite heated closed (the pH following the temperature, `page` and its
// values page `values`) moves as PHREEQC moves it. Its solubility falls as the
// water warms, but the closed water's pH falls too, and in a salt water its
// ions' activity coefficients fall with it: the data bases part. Heated closed
// from 25 to 58.3 C, a 36 g/L brine at pH 9.67 (Ca 1,160, Mg 905, Na 11,510,
// Cl 22,460 mg/L, 9.7 meq/L of alkalinity) reads calcite 2.42 to 2.19 with
// wateq4f.dat, 2.52 to 2.49 with phreeqc.dat and 2.60 to 2.72 with pitzer.dat
// (the program 2.38 to 2.22); a 55 g/L brine at pH 7.99 (Ca 5,780, Na 17,185,
// Cl 36,960 mg/L, 0.35 meq/L) 0.73 to 0.53, 0.86 to 0.80 and 0.99 to 1.07 (the
// program 0.73 to 0.58). wateq4f.dat, whose ion pairs and activity model the
// program's are, falls the most, and each step of 10 F (5.56 C) is held to
// it: calcite falls from one point to the next by no more than the page's
// rounding (its last two decimals and 0.2 % of the ratio's figures) and
// wateq4f.dat's steepest step at the water's ionic strength and temperature,
// kWateqSteepestFall, and 0.01 in the log. Seen failing: sea water heated from
// 38 to 260 F fell 17 % a step, on a fit extended past its range.
//
// wateq4f.dat's steepest fall of calcite's saturation index in a step of
// 5.56 C heated closed, over seven points from the column's temperature: NaCl
// waters with a tenth of their sodium's mass in calcium, with and without
// magnesium at 8 % of it, 30, 300 and 2,000 mg/L of bicarbonate (Alkalinity in
// meq/L, Cl charge-balanced, density 1 + 0.7 x T.D.S.), at pH 6 to 10, the
// steps where hydroxide carries less of the alkalinity than HydroxideShareHeld
// (PHREEQC's OH- molality over its alkalinity), REACTION_TEMPERATURE; a row a
// sodium of 300, 1,000, 3,000, 10,000, 25,000, 60,000 and 100,000 mg/L.
constexpr double kWateqIonicStrengths[] = {0.02, 0.05, 0.15, 0.51, 1.27, 3.06, 5.10};
constexpr double kWateqFromCelsius[] = {5.0, 25.0, 50.0, 90.0, 150.0, 190.0};
constexpr double kWateqSteepestFall[7][6] = {
    {0.005, 0.016, 0.027, 0.022, -0.011, 0.090}, {0.018, 0.028, 0.038, 0.035, 0.041, 0.115},
    {0.030, 0.040, 0.048, 0.043, 0.087, 0.156}, {0.045, 0.057, 0.061, 0.054, 0.057, 0.181},
    {0.074, 0.077, 0.077, 0.064, 0.102, 0.196}, {0.109, 0.109, 0.106, 0.065, 0.079, 0.207},
    {0.139, 0.138, 0.123, 0.101, 0.080, 0.207}};
// The steepest step held for a step from `celsius` in a water of ionic
// strength `i`: the row of the next ionic strength up (the last past it), the
// steeper of the columns whose seven points reach `celsius` or start from
// within 70 C below it (the first column below 5 C).
double WateqSteepestFall(double i, double celsius) {
    size_t row = 0;
    while (row + 1 < std::size(kWateqIonicStrengths) && kWateqIonicStrengths[row] < i) ++row;
    double steepest = kWateqSteepestFall[row][0];
    for (size_t c = 0; c < std::size(kWateqFromCelsius); ++c)
        if (kWateqFromCelsius[c] <= celsius + 5.0 && kWateqFromCelsius[c] >= celsius - 70.0)
            steepest = std::max(steepest, kWateqSteepestFall[row][c]);
    return steepest;
}
constexpr double kBeyondWateqFall = 0.01;
//
// Where hydroxide carries a share of the alkalinity, heating closed keeps the
// hydroxide and the pH falls with water's ion product, faster than the
// carbonate ion's share can stand: calcite falls though its solubility falls
// too (a water at 25 C, pH 9.09, 0.22 meq of alkalinity, 6 % of it hydroxide,
// fell 10 % a step; a brine at 25 C, pH 9.7, 9 % a step, the pH 0.75 lower
// over 33 C; a water at 191 C, pH 8.87, its alkalinity mostly hydroxide, rose
// to 202 C and fell from there, 5 to 11 % a step). The hydroxide at each point
// is water's ion product over the page's pH (Marshall and Franck, above),
// OH-'s activity by the Davies equation at the drawn water's ionic strength
// (the pages show none; above 0.5, where the equation turns, at 0.5: an
// activity coefficient near its least, which puts the hydroxide no lower than
// the model's), in mol/kg of water against the "M" row in meq per litre or
// per kilogram as the page, which a brine's litre holds less of (so the share
// errs high). The step is held where the hydroxide is under
// HydroxideShareHeld(t) of the "M" alkalinity at both its points, t its
// colder.
constexpr double kIonicStrengthOfTheLeastActivity = 0.5;
// The share of hydroxide past which a step of 10 F heated closed is not held
// (the free ions' closed speciation lets calcite fall by more than 3.2 % past
// it): 0.5 % at 40 F, 1.2 % at 25 C,
// 4.3 % at 60 C, 10 % at 80 C, 45 % at 100 C, over 70 % above 120 C, by the free
// ions' closed speciation with the constants of reference_chemistry.h, its
// least over pH 7 to 11 (near pH 8.4, where the carbonate ion is fewest
// beside the bicarbonate). Taken as 1.1 % at 25 C doubling every 18 C, under
// it at every temperature, and never past 10 %: the hotter the water, the more
// the closed speciation lets hydroxide carry, but the rise is calcite's in a
// water whose carbonate carries its alkalinity (nine tenths of it at least),
// and past 200 C the program carries its constants on in 1/T (the water at
// 191 C above, its hydroxide the whole alkalinity, fell from 202 C).
constexpr double kMostHydroxideShareHeld = 0.10;
double HydroxideShareHeld(double kelvin) {
    return std::min(kMostHydroxideShareHeld,
                    0.011 * std::pow(2.0, (kelvin - reference_chemistry::Kelvin(25.0)) / 18.0));
}
void ExpectCalciteHeatedClosedAsWateq(const GeneratedWater& w, const std::string& page,
                                      const std::string& values, const std::string& name) {
    namespace rc = reference_chemistry;
    SCOPED_TRACE(name + ", calcite heated closed");
    const std::vector<double> t = PageRow(page, "Temperature(");
    const std::vector<double> kelvin = KelvinRow(w, page);
    const std::vector<double> ph = PageRow(page, "pH ");
    const std::vector<double> p = AtmospheresRow(page, "Pressure(");
    const std::vector<double> m = PageRow(page, "\"M\" Alkalinity");
    ASSERT_EQ(t.size(), 7u) << page;
    ASSERT_EQ(ph.size(), 7u) << page;
    ASSERT_EQ(p.size(), 7u) << page;
    ASSERT_EQ(m.size(), 7u) << page;
    const double i = std::min(IonicStrength(w), kIonicStrengthOfTheLeastActivity);
    // The hydroxide's share of the "M" alkalinity at point k (meq as the page).
    constexpr double kCaCO3PerMeq = 50.04;
    const auto hydroxideShare = [&](size_t k) {
        const double alkalinity = w.basis == 2 ? m[k] : m[k] / kCaCO3PerMeq;
        const double hydroxide = 1000.0 * std::pow(10.0, rc::LogKw(kelvin[k], p[k]) + ph[k] -
                                                             rc::LogGammaDavies(1, i, kelvin[k]));
        return alkalinity > 0.0 ? hydroxide / alkalinity : INFINITY;
    };
    double before = NAN;
    for (size_t k = 0; k < 7; ++k) {
        const std::map<std::string, double> ratios = ProfileRatios(values, static_cast<int>(k));
        const double calcite = ratios.count("calc") != 0 ? ratios.at("calc") : NAN;
        if (std::isfinite(calcite) && std::isfinite(before) && t[k] > t[k - 1] &&
            std::isfinite(ph[k]) && std::isfinite(ph[k - 1])) {
            const double held = HydroxideShareHeld(kelvin[k - 1]);
            const double shareBefore = hydroxideShare(k - 1), shareAfter = hydroxideShare(k);
            if (shareBefore < held && shareAfter < held) {
                ++chemistryChecks.closedHeating;
                const double fall = WateqSteepestFall(IonicStrength(w), kelvin[k - 1] - 273.15) +
                                    kBeyondWateqFall;
                EXPECT_GE(calcite, before * std::pow(10.0, -fall) * (1.0 - 0.002) - 0.0101)
                    << "point " << k << " at " << t[k] << ": calcite " << calcite << " after "
                    << before << " (" << fall << " in the log held), hydroxide " << shareBefore << " and " << shareAfter
                    << " of the alkalinity\n"
                    << values;
            }
        }
        before = calcite;
    }
}

// Aragonite is the more soluble form of calcium carbonate: calcite's ratio
// over aragonite's on a values page (the water's, or each point of a
// profile's) is aragonite's constant over calcite's, log10 K(aragonite) -
// log10 K(calcite) at the point's temperature. Both of PHREEQC's data bases
// take Plummer and Busenberg's aragonite; their calcites part:
// wateq4f.dat's is Plummer and Busenberg's too (0.144 at 25 C, 0.101 at
// 100 C), phreeqc.dat's the fit to Ellis (1959) and Plummer and Busenberg,
// 0-300 C (0.112 at 25 C, 0.220 at 100 C, 0.249 at 150 C). The two calcites
// meet at 39.7 C; the program takes wateq4f.dat's below and phreeqc.dat's
// above, and each point is held to that one's figure (the pressure's terms of
// the two minerals are the same). Where the page's temperatures are not
// known, aragonite is at least not above calcite. Both ratios are read where
// their two decimals leave them within 1 % (0.5 and up); the constants are
// held to 0.01 besides, against which either constant 0.1 off fails.
double LogAragoniteOverCalcite(const double (&calcite)[4], double kelvin) {
    const double aragonite =
        -171.9773 - 0.077993 * kelvin + 2903.293 / kelvin + 71.595 * std::log10(kelvin);
    return aragonite - (calcite[0] + calcite[1] * kelvin + calcite[2] / kelvin +
                        calcite[3] * std::log10(kelvin));
}
constexpr double kCalcitePhreeqc[4] = {-67.87, -5.1813e-2, 0.0, 30.25746};
constexpr double kCalciteWateq[4] = {-171.9065, -0.077993, 2839.319, 71.595};
constexpr double kCalcitesMeetKelvin = 312.86;
double LogCalciteOverAragonite(double kelvin) {
    return LogAragoniteOverCalcite(kelvin < kCalcitesMeetKelvin ? kCalciteWateq : kCalcitePhreeqc,
                                   kelvin);
}
void ExpectAragoniteBesideCalcite(const std::string& values, const std::vector<double>& kelvin,
                                  const std::string& name) {
    SCOPED_TRACE(name + ", aragonite and calcite");
    std::vector<std::map<std::string, double>> columns;
    if (values.find("SATURATION LEVEL") != std::string::npos) columns.push_back(PageRatios(values));
    if (values.find("SATURATION RATIO") != std::string::npos)
        for (int k = 0; k < 7; ++k) columns.push_back(ProfileRatios(values, k));
    const bool temperaturesKnown = kelvin.size() == columns.size();
    for (size_t k = 0; k < columns.size(); ++k) {
        const std::map<std::string, double>& ratios = columns[k];
        if (ratios.count("calc") == 0 || ratios.count("arag") == 0) continue;
        const double calcite = ratios.at("calc"), aragonite = ratios.at("arag");
        if (!std::isfinite(calcite) || !std::isfinite(aragonite)) continue;
        if (!temperaturesKnown || !std::isfinite(kelvin[k])) {
            EXPECT_LE(aragonite, calcite * 1.002 + 0.0101)
                << "aragonite " << aragonite << ", calcite " << calcite << "\n"
                << values;
            continue;
        }
        if (aragonite < 0.5) continue;
        ++chemistryChecks.aragoniteBelowCalcite;
        const double shown = std::log10(calcite / aragonite);
        const double allowance = 0.01 + std::log10(1.0 + 0.005 / calcite + 0.002) +
                                 std::log10(1.0 + 0.005 / aragonite + 0.002);
        EXPECT_NEAR(shown, LogCalciteOverAragonite(kelvin[k]), allowance)
            << "point " << k << " at " << kelvin[k] << " K: calcite " << calcite
            << " over aragonite " << aragonite << "\n"
            << values;
    }
}

// The temperatures (K) of a values page's columns: from the water page saved
// beside it ("values" beside "surface", "tfv" beside "tf", "dosev0" beside
// "dose0" ...), whose temperature row has as many.
std::vector<double> TemperaturesBeside(const GeneratedWater& w, const std::filesystem::path& folder,
                                       const std::string& name,
                                       const std::function<std::string(const std::string&)>& read) {
    std::vector<std::string> beside;
    const size_t values = name.find("values");
    if (values != std::string::npos)
        beside.push_back(std::string(name).replace(values, 6, "surface"));
    for (size_t at = name.find('v'); at != std::string::npos; at = name.find('v', at + 1))
        beside.push_back(std::string(name).erase(at, 1));
    for (const std::string& other : beside) {
        if (!std::filesystem::exists(folder / other)) continue;
        const std::string page = read(other);
        if (page.find("SATURATION") != std::string::npos) continue;
        const std::vector<double> kelvin = KelvinRow(w, page);
        if (!kelvin.empty()) return kelvin;
    }
    return {};
}

// The number after a label's unit on the surface page ("pCO2(atm)   8.94"),
// and the significant figures it is shown to.
struct ShownValue {
    double value = NAN;
    int figures = 0;
};
ShownValue SurfaceValueAfterUnit(const std::string& page, const std::string& label) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(label);
        if (at == std::string::npos) continue;
        const size_t unit = line.find(')', at);
        if (unit == std::string::npos) return {};
        std::istringstream words(line.substr(unit + 1));
        std::string word;
        words >> word;
        ShownValue shown{std::strtod(word.c_str(), nullptr), 0};
        bool leading = true;
        for (char c : word.substr(0, word.find_first_of("eE"))) {
            if (c == '0' && leading) continue;
            if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                leading = false;
                ++shown.figures;
            }
        }
        return shown;
    }
    return {};
}

// A point is marked by its own water: the pCO2 profile's point (`profile`)
// shows "N/A" where the pCO2 grid's cell at its pCO2 and the profile's
// temperature `t` (`grid`) does, and no other (ProfilePointsOfRows).
void ExpectMarksOfTheGasAgree(const std::string& profile, const std::string& grid, double t) {
    SCOPED_TRACE("the marks of the pCO2 profile and grid");
    const std::vector<double> ph = PageRow(profile, "pH ");
    const std::vector<std::vector<double>> rows = DataFileRows(grid);
    ASSERT_EQ(ph.size(), 7u) << profile;
    ASSERT_EQ(rows.size(), 7u) << grid;
    const int column = AxisIndex(DataFileColumns(grid), t);
    ASSERT_GE(column, 0) << grid;
    const std::vector<size_t> points = ProfilePointsOfRows(rows);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<double>& row = rows[r];
        ASSERT_EQ(row.size(), 8u) << grid;
        const size_t k = points[r];
        EXPECT_EQ(std::isnan(ph[k]), std::isnan(row[static_cast<size_t>(column) + 1]))
            << "pCO2 " << row[0] << ": the profile's point "
            << (std::isnan(ph[k]) ? "N/A" : "calculated") << ", the grid's cell not\n"
            << profile << grid;
    }
}

// The gas marks a run of the water `w` (its page `page`) may tell: the
// pressure axes run from `low` to `high`, the temperature axes from the
// water's own `t` to `tHigh` (the units in force), the well's stations stand at
// its `p` and `t`. A pressure point holds the page's gases scaled by its
// pressure over the page's (its pH2S as they, or as the page's past boiling);
// a point is calculated at its pressure, or at the saturation pressure of its
// water where that is higher. It must be marked where its gases stand 2 %
// above that pressure, and may be within 2 % of it (the page's figures, and the
// program's saturation pressure beside the published one). Seen: water 44 of
// seed 20261213 (326.5 F, typed at 15.36 psia, calculated at water's 6.68 atm
// there) shows 4.09 atm of CO2 on its page; PHREEQC (phreeqc.dat; its ions in
// mg/L, density 1.014, pH 6.4, "Alkalinity 1683 as HCO3", 163.6 C) CO2(g) SI
// 0.626, 4.23 atm. Its pressure points from 25.6 psia on hold 6.82 to 12.3 atm
// (7.05 to 12.7 by PHREEQC's): 5 of the 7 marked, 15 of the grid's 49.
GasMarks MarksAllowedFor(const GeneratedWater& w, const std::string& page, double low, double high,
                         double t, double tHigh, double p) {
    const double pco2 = SurfaceValueAfterUnit(page, "pCO2(").value;
    const double ph2s = SurfaceValueAfterUnit(page, "pH2S(").value;
    const double own = SurfaceValueAfterUnit(page, "Pressure(").value;
    const auto kelvin = [&w](double x) {
        return w.temperatureUnit == 0 ? (x - 32.0) / 1.8 + 273.15
                                      : x + (w.temperatureUnit == 1 ? 273.15 : 0.0);
    };
    // Whether a point at `pressure` and `temperature` must be marked, and may.
    const auto marked = [&](double pressure, double temperature) {
        const double r = pressure / own;
        const double calculated =
            std::max(pressure * kAtmPer[w.pressureUnit],
                     reference_chemistry::SaturationPressure(kelvin(temperature)));
        const double least = pco2 * r + ph2s * std::min(r, 1.0) - 0.01;
        const double most = pco2 * r + ph2s * std::max(r, 1.0) + 0.01;
        return std::pair<int, int>{least > 1.02 * calculated, most > 0.98 * calculated};
    };
    GasMarks m;
    for (int k = 0; k < 7; ++k) {
        const double pressure = low + k * (high - low) / 6.0;
        for (int j = 0; j < 7; ++j) {
            const auto [must, may] = marked(pressure, t + j * (tHigh - t) / 6.0);
            m.grid.least += must;
            m.grid.most += may;
            if (j > 0) continue;
            m.profile.least += must;
            m.profile.most += may;
        }
    }
    const auto [must, may] = marked(p, t);
    m.stations = {must, may};
    return m;
}

// A water's run held to the chemistry: every species page by the constants of
// carbonic acid, every values page by aragonite beside calcite, and no page or CSV
// file showing a word that is no number ("nan", "inf", "***", "#").
void ExpectTheChemistryOfAWater(const GeneratedWater& w, const std::filesystem::path& folder,
                                const std::function<std::string(const std::string&)>& read) {
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        const std::string ext = e.path().extension().string();
        if (ext != ".txt" && ext != ".csv") continue;
        const std::string page = read(name);
        if (ext == ".txt") {
            ExpectCarbonicAcidByItsConstants(w, page, name);
            if (page.find("SATURATION") != std::string::npos)
                ExpectAragoniteBesideCalcite(page, TemperaturesBeside(w, folder, name, read), name);
        }
        std::string bad;
        std::istringstream words(page);
        for (std::string word; words >> word;) {
            std::string lower;
            for (char c : word)
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const char* no : {"nan", "inf", "***", "#"})
                if (lower.find(no) != std::string::npos && lower.find("info") != 0)
                    bad += " " + word;
        }
        EXPECT_EQ(bad, "") << name << "\n" << page;
    }
}

// The drivers' pages of the run EveryDriver(tag) made held to Henry's law (the
// pCO2 profile, and the temperature profile under the page's pCO2), to
// calcite's retrograde solubility (the temperature profile with the pH
// following the temperature: the water heated closed) and, in a sour water,
// to H2S's dissociation (that profile and the pressure profile).
void ExpectTheGasOfAWater(const GeneratedWater& w, const std::string& tag,
                          const std::function<std::string(const std::string&)>& read) {
    ExpectCo2ByHenrysLaw(w, read("co2s" + tag + ".txt"), "pCO2 profile",
                         chemistryChecks.henryAlongThePco2);
    ExpectCo2ByHenrysLaw(w, read("tco2s" + tag + ".txt"),
                         "temperature profile under the page's pCO2",
                         chemistryChecks.henryAlongTheTemperature);
    ExpectCalciteHeatedClosedAsWateq(w, read("tf" + tag + ".txt"), read("tfv" + tag + ".txt"),
                                "temperature profile, pH following it");
    ExpectBisulfideByItsConstant(w, read("press" + tag + ".txt"), "pressure profile");
    ExpectBisulfideByItsConstant(w, read("tf" + tag + ".txt"),
                                 "temperature profile, pH following it");
}

}  // namespace

// The dissolved CO2 (mol/kg of water) a water's alkalinity asks at its pH by
// the first dissociation of carbonic acid at its temperature and typed
// pressure (the alkalinity taken as bicarbonate, its activity by the Davies
// equation at the drawn water's ionic strength, at most 0.5; the CO2's
// activity coefficient 1), and the most CO2 any gas over the water dissolves
// there: Henry's law with the gas's fugacity and the least volume of the
// dissolved gas, at its peak over 1 to 5,000 atm of CO2, and never past the
// 150,000 mg/L of carbonic acid no water holds (106,000 mg/L as CO2).
struct Co2Asked {
    double asked;  // at the typed pressure
    double most;
    // The least share of what a gas dissolves that the water asks, over the
    // pressures a gas over it could hold it at: pressure moves the first
    // dissociation, so that a water asks less CO2 of its alkalinity at the
    // pressure of its gas than at the one typed (seed 20261213's water 16,
    // 1,295 mg/L of bicarbonate at pH 4.46 and 200 C, asks 7.5 mol/kg at 1
    // atm and is held at 731 atm with 1.74 mol/L; PHREEQC, phreeqc.dat, at 200
    // C and 730.9 atm: 2.26 mol/kgw at a CO2 fugacity of 640 atm).
    double share;
    // The same up to half the forms' highest pressure (100,000 kPa), past
    // which the program takes no water no gas holds at its own: the estimate
    // (the least volume of the dissolved gas, Davies activities) asks less
    // than PHREEQC does, and a water it holds near the top may be past it
    // (seed 5150's water 65, pH 4.01 at 77 F with 1,802 mg/L of bicarbonate,
    // held by the estimate below 987 atm; PHREEQC: a fugacity of 206 atm asked
    // at 1,000 atm, where the gas has 211, and 188 at 800 atm, where it has
    // 156).
    double shareWellWithin;
    // The water's carbonate (the CO2 it asks where a gas first holds it, and
    // its alkalinity's), all of it CO2 as an acid leaves it, over the most CO2
    // any gas dissolves at `hottest` F (seed 31337's water 49, pH 4.1 with
    // 1,819 mg/L of bicarbonate at 25 C: PHREEQC, phreeqc.dat, holds it under
    // 805 atm of CO2 with 1.79 mol/kgw of carbonate, and no gas dissolves more
    // than 1.68 mol/kgw in it at 58.3 C, 4,000 atm).
    double acidified;
};
Co2Asked Co2AskedOfItsAlkalinity(const GeneratedWater& w, double hottest) {
    namespace rc = reference_chemistry;
    const double kelvin = rc::Kelvin((w.temperatureF - 32.0) / 1.8);
    double tds = 0.0;
    for (const auto& [field, v] : w.mgL) tds += v;
    const double waterKg = w.gravity - tds / 1e6;
    const double meq = w.mgL.at(kMAlk) / MgPerMeq(kMAlk) +
                       (w.mgL.count(kPAlk) != 0 ? w.mgL.at(kPAlk) / MgPerMeq(kPAlk) : 0.0);
    const double i = std::min(IonicStrength(w), 0.5);
    const auto askedAt = [&](double atm) {
        return meq / 1000.0 / waterKg *
               std::pow(10.0, rc::LogGammaDavies(1, i, kelvin) - w.ph -
                                  rc::LogK1AtPressure(kelvin, atm));
    };
    const double bound = 106000.0 / (kCo2Mass * 1000.0);
    const double hotKelvin = rc::Kelvin((hottest - 32.0) / 1.8);
    double most = 0.0, share = INFINITY, shareWellWithin = INFINITY, mostHot = 0.0,
           heldAsked = NAN;
    for (double gas = 1.0; gas <= 5000.0; gas *= 1.05) {
        const double atm = std::max(w.pressureAtm, gas);
        const double held =
            std::min(rc::DissolvedCo2(kelvin, gas, atm, rc::kLeastCo2Volume), bound);
        most = std::max(most, held);
        share = std::min(share, askedAt(atm) / held);
        if (atm <= 0.5 * kFormsHighestAtm)
            shareWellWithin = std::min(shareWellWithin, askedAt(atm) / held);
        if (std::isnan(heldAsked) && askedAt(atm) <= held) heldAsked = askedAt(atm);
        mostHot = std::max(
            mostHot, std::min(rc::DissolvedCo2(hotKelvin, gas, atm, rc::kLeastCo2Volume), bound));
    }
    const double carbonate =
        (std::isnan(heldAsked) ? askedAt(w.pressureAtm) : heldAsked) + meq / 1000.0 / waterKg;
    return {askedAt(w.pressureAtm), most, share, shareWellWithin, carbonate / mostHot};
}

// Each water as the first calculation of a run (its multi-mix with itself,
// then its page), through every driver, Vary pH with each chemical, and saved
// and opened; then after another water (that water's page and multi-mix),
// its page, every driver and its multi-mix. Every point at the water's own
// conditions is its page (pH within 0.01, each saturation ratio within 0.5 %,
// the "M" alkalinity within 2 % of Vary pH's at its own pH), the page is the
// same whatever ran before it, and the pages hold to the chemistry (above);
// under pH control the grids' cells are Vary pH's water at their pH.
TEST_P(GeneratedWatersRun, EveryDriverAtTheWatersOwnConditionsIsItsPage) {
    const GeneratedWater drawn = Generate(Seed(), GetParam());
    const GeneratedWater water =
        OutweighsOnPurpose(GetParam()) ? WithSulfideOutweighingItsAlkalinity(drawn) : drawn;
    // A water whose sulfide outweighs its alkalinity is told on the form,
    // with both figures, and goes no further: no page, no driver.
    if (FormTellsSulfideOutweighs(water)) return;
    // A water whose pH asks of its alkalinity more CO2 than any gas over it
    // dissolves, at any pressure such a gas could hold it at, is told so when
    // its page is calculated (its pages show N/A) and goes no further; a
    // water that asks half of it or less somewhere below half the forms'
    // highest pressure is calculated.
    {
        const Co2Asked co2 = Co2AskedOfItsAlkalinity(water, water.HottestF());
        acidMarks_ = co2.acidified > 0.5;
        const bool told = Log().find("could not be calculated") != std::string::npos;
        if (co2.shareWellWithin < 0.5) {
            EXPECT_FALSE(told) << co2.asked << " mol/kg of CO2 asked\n" << Log();
        }
        if (co2.share > 2.0) {
            EXPECT_TRUE(told) << co2.asked << " mol/kg of CO2 asked, " << co2.share
                              << " of what a gas holds at best\n" << Log();
        }
        if (told) {
            EXPECT_EQ(RunFresh(Units(water) + AsEveryWater(water, "") +
                               "answer no Data has been modified\n"),
                      0)
                << Log();
            const std::map<std::string, double> ratios = PageRatios(Read("values.txt"));
            EXPECT_EQ(ratios.size(), kMinerals) << Read("values.txt");
            for (const auto& [mineral, ratio] : ratios)
                EXPECT_TRUE(std::isnan(ratio)) << mineral << " " << ratio << "\n"
                                               << Read("values.txt");
            return;
        }
    }
    // Another water, typed in the units the water is: one the form takes (a
    // sour water whose sulfide outweighs its alkalinity it tells and takes no
    // further, and the run would show the first water's pages in its place)
    // and a water holds (seed 77031's water 4 drew one of 2,244 mg/L of
    // bicarbonate at pH 4.23 and 1 atm, which asks some 4 mol/kg of CO2).
    GeneratedWater other{};
    for (size_t draw = 0; draw < 8; ++draw) {
        other = Generate(Seed() ^ 0x5DEECE66Dull, GetParam() + 1000 * draw);
        other.temperatureUnit = water.temperatureUnit;
        other.pressureUnit = water.pressureUnit;
        other.basis = water.basis;
        const Co2Asked co2 = Co2AskedOfItsAlkalinity(other, other.HottestF());
        if (co2.shareWellWithin < 0.5 && !FormRefusesSulfide(other)) break;
    }
    const auto read = [this](const std::string& name) { return ReadFile(name); };
    const double t = water.Temperature();
    double p = water.Pressure();

    // The page, after the water's multi-mix with itself as the first
    // calculation of the run.
    std::string page, values;
    OwnPage own{};
    double h2s = 0.0, pco2 = 0.0;
    Stage(water, "the multi-mix as the first calculation",
          Units(water) + MultiMixWithItself(water, "", false) + AsEveryWater(water, ""), [&] {
              page = Read("surface.txt");
              values = Read("values.txt");
              own = {SurfaceValue(page, "pH   "), 0.0, PageRatios(values)};
              // The same water solved twice (the page, and a driver's point)
              // ends each solve within 0.1 % of its alkalinity (the carbonate
              // search's tolerance): a saturation ratio may move by a few tenths of
              // a percent with it, the pH by the last of its two decimals.
              own.ratioShare = 0.005;
              own.phAllowance = 0.0101;
              // In epm the page and the profiles alike show the dissolved CO2
              // in milliequivalents.
              const bool epm = water.basis == 2;
              own.co2 = DissolvedCo2Row(page);
              own.co2Rounding = epm ? 0.006 : 0.06;
              // Half a percent: a driver's point starts from the CO2 the page
              // shows (seen failing near pH 4, where CO2 takes a share of a
              // litre's mass: 1.04 % in the CI seed's water 20, 77 F, pH 4.35,
              // 296 atm; 1.3 % in seed 77031's water 17 at pH 4.08, 43.5 atm).
              own.co2Share = 0.005;
              h2s = H2sRow(page);
              // The pCO2 axes start from the page's pCO2 only where it is
              // shown to three figures: "0.01" for 0.014 is another water.
              const ShownValue shown = SurfaceValueAfterUnit(page, "pCO2(");
              pco2 = shown.figures >= 3 ? shown.value : 0.0;
              if (pco2 > 0.0)
                  own.pco2Share =
                      0.5 * std::pow(10.0, std::floor(std::log10(pco2)) - shown.figures + 1) / pco2;
              EXPECT_EQ(own.ratios.size(), kMinerals) << values;
              ExpectBlendIsThePage(own, h2s, Read("blend.txt"), Read("blendv.txt"),
                                   "the multi-mix");
              ExpectTheChemistryOfAWater(water, folder, read);
          });
    if (own.ratios.size() != kMinerals) return;
    // A water whose gases (its pCO2 and pH2S) stand above its typed pressure
    // is at theirs, as one heated past boiling is at its water's saturation
    // pressure: the page's pressure is where its own point lies.
    const double shownPressure = SurfaceValueAfterUnit(page, "Pressure(").value;
    if (shownPressure > 1.001 * p) p = shownPressure;
    const double pHighest = kHighestPressure[water.pressureUnit];
    const bool pressureFirst = p * 1.01 < pHighest;
    // The pCO2 axes start from the page's pCO2 where they can, and end at 20
    // times it or at the form's 1,000.
    const double pco2High = Pco2AxesToAThousand(GetParam()) ? 1000.0 : 0.0;
    const bool fromPage =
        pco2 > 0.0 && (pco2High > 0.0 ? 1.01 * pco2 < pco2High : 20.0 * pco2 <= 1000.0);
    // The evaluation temperature is the water's own: its pCO2 axes start from
    // its page's pCO2 at every temperature.
    const bool pco2Axes = fromPage;
    // Points may be marked where the top of the pCO2 axes holds, by Henry's law
    // at the axes' coldest (the water's own temperature), the gas's fugacity and
    // the least volume of the dissolved gas (the most any water dissolves, its
    // activity taken as 1), half or more of the 150,000 mg/L of carbonic acid no
    // water holds (106,000 mg/L as CO2): the model's activities along the axis
    // may take it that far.
    const double axisTop = pco2High > 0.0 ? pco2High : 20.0 * (fromPage ? pco2 : 0.0034);
    const double kelvin = reference_chemistry::Kelvin((water.temperatureF - 32.0) / 1.8);
    const double topCo2 =
        reference_chemistry::DissolvedCo2(kelvin, axisTop, std::max(water.pressureAtm, axisTop),
                                          reference_chemistry::kLeastCo2Volume) *
        kCo2Mass * 1000.0;
    marksTold_ = topCo2 > 0.5 * 150000.0 * kCo2Mass / 62.0248;
    const double pLow = pressureFirst ? p : p / 3.0;
    const double pHigh = pressureFirst ? std::min(3.0 * p, pHighest) : p;
    const std::string conditions = OwnConditionsAt({t, t + water.TemperatureSpan(), pLow, pHigh,
                                                    water.ph, fromPage ? pco2 : 0.0034, p,
                                                    pco2High});
    gasMarks_ = MarksAllowedFor(water, page, pLow, pHigh, t, t + water.TemperatureSpan(), p);
    const bool sour = water.mgL.count(kH2s) != 0 || water.ph2sAtm > 0.0;
    const double boiling = water.temperatureUnit == 0   ? 212.0
                           : water.temperatureUnit == 1 ? 100.0
                                                        : 373.16;
    const OwnPlace place{t, pressureFirst ? 0 : 6, pco2Axes, sour ? boiling : INFINITY};
    const std::string saveAndOpen = "file \\W.KRV\nmenu 1022\nmenu 1019\nfile \\W.KRV\nmenu 1020\n";

    // As the first calculation of a run.
    Stage(water, "every driver as the first calculation",
          Units(water) + AsEveryWater(water, "") + conditions + EveryDriver("") +
              VaryPhWithEachChemical("") + saveAndOpen,
          [&] {
              EXPECT_EQ(WithoutSampleTime(Read("surface.txt")), WithoutSampleTime(page))
                  << "the page after the multi-mix";
              const std::vector<double> alkalinity = PageRow(Read("ph.txt"), "\"M\" Alkalinity");
              ASSERT_EQ(alkalinity.size(), 7u) << Read("ph.txt");
              own.alkalinity = alkalinity[3];
              ExpectEveryDriverAtItsOwnPoint(own, place, "", true, read);
              ExpectMarksOfTheGasAgree(read("co2.txt"), read("C.DAT"), t);
              ExpectTheGasOfAWater(water, "", read);
              ExpectDosesOfEachChemical(own, IonicStrength(water), read);
              ExpectTheChemistryOfAWater(water, folder, read);
          });

    // Under pH control, by one pair of chemicals a water (the five in turn),
    // to a target below the water's pH for one water and above it for the next.
    const ChemicalPair& pair = kChemicals[GetParam() % std::size(kChemicals)];
    const double target = water.ph + (GetParam() % 2 == 0 ? -0.4 : 0.4);
    Stage(water, "the grids under pH control",
          Units(water) + AsEveryWater(water, "") + conditions + GridsUnderControl(pair, target),
          [&] {
              ExpectGridsUnderControlAreVaryPh(pair, t, target, read);
              ExpectMixesAreTheDosedWater(pair, target, sour && t > boiling, read);
              ExpectTheChemistryOfAWater(water, folder, read);
          });

    // After another water.
    Stage(water, "every driver after another water",
          Units(water) + AsEveryWater(other, "0") + MultiMixWithItself(other, "0", false) +
              AsEveryWater(water, "") + conditions + EveryDriver("2") +
              MultiMixWithItself(water, "", true),
          [&] {
              EXPECT_EQ(WithoutSampleTime(Read("surface.txt")), WithoutSampleTime(page))
                  << "the page after another water";
              ExpectEveryDriverAtItsOwnPoint(own, place, "2", false, read);
              ExpectMarksOfTheGasAgree(read("co22.txt"), read("C2.DAT"), t);
              ExpectTheGasOfAWater(water, "2", read);
              ExpectBlendIsThePage(own, h2s, Read("blend.txt"), Read("blendv.txt"),
                                   "the multi-mix after the page");
              ExpectTheChemistryOfAWater(water, folder, read);
          });
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedWatersRun, ::testing::Range<size_t>(0, WaterCount()));

namespace {

// The weak acids and bases of the form beside the carbonate: ammonia (as NH3),
// boron (as B) and silica (as SiO2).
constexpr int kAmmonia = 411, kBoron = 413, kSilica = 422;

// NH4+'s pKa at `fahrenheit`: 9.252 at 25 C moved by its enthalpy 12.48
// kcal/mol (van 't Hoff).
double AmmoniumPka(double fahrenheit) {
    const double kelvin = (fahrenheit - 32.0) / 1.8 + 273.15;
    return 9.252 + 12.48 / (0.0019872 * std::log(10.0)) * (1.0 / kelvin - 1.0 / 298.15);
}

// A drawn brine's form lines at pH `ph` and `fahrenheit` (mg/L, 1 atm), with
// `more` fields after it, up to its pages saved under `name`.
std::string WeakBaseWater(const std::map<int, double>& mgL, double ph, double fahrenheit,
                          const std::map<int, double>& more, const std::string& name) {
    std::ostringstream s;
    s.precision(10);
    s << "dialog 80 set " << kPh << " " << ph << "\n";
    for (int field : {kAmmonia, kBoron, kSilica}) s << "dialog 80 set " << field << " 0\n";
    for (const auto& [field, v] : mgL) s << "dialog 80 set " << field << " " << v << "\n";
    for (const auto& [field, v] : more) s << "dialog 80 set " << field << " " << v << "\n";
    s << "dialog 80 set " << kTemperature << " " << fahrenheit << "\ndialog 80 set " << kPressure
      << " 1\ndialog 80 press 1\nmenu 1030\ntext DisplayMUWater " << name
      << ".txt\ntext DisplayMUValues " << name << "v.txt\n";
    return s.str();
}

// A brine drawn by `d`: 1 to 150 g/L of sodium chloride with up to 5 % of its
// weight in calcium, `hco3` mg/L of bicarbonate and the chloride that balances them.
std::map<int, double> DrawnBrine(Draw& d, double hco3) {
    const double salt = d.LogUniform(1000.0, 150000.0);
    std::map<int, double> m;
    m[kCa] = std::round(salt * d.Uniform(0.0, 0.05));
    m[kMAlk] = hco3;
    m[kNa] = std::round(salt * 22.9898 / 58.443);
    m[kCl] = std::round((m[kNa] / 22.9898 + m[kCa] / 20.04 - hco3 / 61.0171) * 35.453);
    return m;
}

// The number after a label on the surface page to its last decimal: the
// step of that decimal.
double SurfaceStep(const std::string& page, const std::string& label) {
    for (const std::string& line : TextLines(page)) {
        const size_t at = line.find(label);
        if (at == std::string::npos) continue;
        std::istringstream words(line.substr(at + label.size()));
        std::string word;
        words >> word;
        const size_t point = word.find('.');
        return point == std::string::npos
                   ? 1.0
                   : std::pow(10.0, -static_cast<double>(word.size() - point - 1));
    }
    return NAN;
}

// What the checks of a weak base's share of the alkalinity allow in the
// dissolved CO2 the carbonate keeps beside it, as a share of the CO2 without
// it: 0.1 %, the move of the ionic strength the base brings; and the base's
// share itself: at two units or more below their pKa the program's shares
// came to 0.4 to 2.5 times the reference's in three seeds' brines (NH3 0.0128
// of the alkalinity at 165 F and pH 5.74 for the reference's 0.0081, 0.0016
// for 0.0006 at 148 F; borate 0.0015 for 0.0007), which the activities by the
// Davies equation at brine strengths do not settle. A base counted whole, or
// its share many times over, fails.
constexpr double kBaseAllowance = 0.001;

}  // namespace

// Drawn brines away from 25 C (40 to 200 F) with ammonia, boron and silica at
// a pH where their pKa leaves them next to no alkalinity (at least 2 below
// ammonium's pKa at the temperature, 5.5 to 7.0): each is the same water
// without them, its pH, dissolved CO2 within 2 % and calcite within 3 %, and
// its dissolved CO2 is the share of the alkalinity that each one's pKa at the
// temperature leaves the carbonate. And drawn sour
// brines (H2S up to 0.8 of the bicarbonate's moles) on the pCO2 profile at a
// drawn temperature: the dissolved CO2 is the gas's, in proportion to the
// pCO2 within 4 % at every point and rising with each step.
TEST_F(GeneratedWatersRun, DrawnWeakBasesAndSourGasHoldTheirWater) {
    const uint64_t seed = Seed();
    for (size_t i = 0; i < 4; ++i) {
        Draw d(seed * 0x9E3779B9ull + 7100 + i);
        const std::map<int, double> brine = DrawnBrine(d, std::round(d.LogUniform(100.0, 1500.0)));
        double fahrenheit = std::round(d.Uniform(40.0, 200.0));
        if (fahrenheit == 77.0) fahrenheit = 78.0;
        const double ph =
            std::round(d.Uniform(5.5, std::min(7.0, AmmoniumPka(fahrenheit) - 2.0)) * 100.0) /
            100.0;
        const std::map<int, double> bases[] = {
            {{kAmmonia, std::round(d.LogUniform(5.0, 100.0))}},
            {{kBoron, std::round(d.LogUniform(1.0, 30.0))}},
            {{kSilica, std::round(d.LogUniform(5.0, 80.0))}},
        };
        std::string script = WeakBaseWater(brine, ph, fahrenheit, {}, "plain");
        for (size_t b = 0; b < 3; ++b)
            script += WeakBaseWater(brine, ph, fahrenheit, bases[b], "base" + std::to_string(b));
        RunIn(script);
        const std::string plain = Read("plain.txt");
        SCOPED_TRACE("drawn brine " + std::to_string(i) + " at " + std::to_string(fahrenheit) +
                     " F, pH " + std::to_string(ph) + "\n" + plain);
        const double co2 = DissolvedCo2Row(plain);
        const double calcite = PageRatios(Read("plainv.txt")).at("calc");
        ASSERT_GT(co2, 0.0);
        // The share of the typed alkalinity each base carries at the water's pH
        // and temperature by its pKa (Bates and Pinching's for ammonium,
        // phreeqc.dat's for boric and silicic acid, reference_chemistry.h),
        // the charged species' activity by the Davies equation at the
        // brine's ionic strength: the carbonate keeps the rest, and the
        // dissolved CO2 with it.
        namespace rc = reference_chemistry;
        const double kelvin = rc::Kelvin((fahrenheit - 32.0) / 1.8);
        const double strength = 0.5 *
                                (brine.at(kNa) / 22.9898 + 4.0 * brine.at(kCa) / 40.078 +
                                 brine.at(kCl) / 35.453 + brine.at(kMAlk) / 61.0171) /
                                1000.0;
        const double gamma = std::pow(10.0, rc::LogGammaDavies(1, strength, kelvin));
        const double typedMeq = brine.at(kMAlk) / 61.0171;
        // NH4+ is the charged acid, borate and silicate the charged bases.
        const auto share = [&](double mmol, double pka, bool chargedAcid) {
            const double r = std::pow(10.0, ph - pka) * (chargedAcid ? gamma : 1.0 / gamma);
            return mmol * r / (1.0 + r) / typedMeq;
        };
        const double carried[] = {
            share(bases[0].at(kAmmonia) / 17.0306, rc::PkaAmmonium(kelvin), true),
            share(bases[1].at(kBoron) / 10.811, rc::PkaBoricAcid(kelvin), false),
            share(bases[2].at(kSilica) / 60.0843, rc::PkaSilicicAcid(kelvin), false),
        };
        size_t* const counted[] = {&chemistryChecks.ammonia, &chemistryChecks.borate,
                                   &chemistryChecks.silicate};
        // Both pages' dissolved CO2 to their last decimal.
        const double co2Rounding = SurfaceStep(plain, "Dissolved CO2(as CO2)") / co2;
        for (size_t b = 0; b < 3; ++b) {
            const std::string page = Read("base" + std::to_string(b) + ".txt");
            SCOPED_TRACE(page);
            EXPECT_NEAR(SurfaceValue(page, "pH   "), ph, 0.005);
            EXPECT_NEAR(DissolvedCo2Row(page), co2, 0.02 * co2);
            ++*counted[b];
            // Ammonia comes as ammonium, with the chloride the balancing may
            // add for it, which raise the ionic strength: the bicarbonate's
            // activity falls, and with it the CO2 the typed pH holds beside it
            // (seen failing: 57 mg/L at 198 F and pH 5.52 balanced by 119 mg/L
            // of chloride, 0.9934 of the CO2 for the share's 0.9979; the
            // Davies factor gives 0.9954).
            const double ammonium = b == 0 ? bases[0].at(kAmmonia) / 17.0306 / 1000.0 : 0.0;
            const double balancing = (SurfaceValue(page, "Chloride(as Cl)") -
                                      SurfaceValue(plain, "Chloride(as Cl)")) /
                                     35.453 / 1000.0;
            const double salted =
                std::pow(10.0, rc::LogGammaDavies(1, strength + 0.5 * (ammonium + balancing),
                                                  kelvin)) /
                gamma;
            const double kept = DissolvedCo2Row(page) / co2;
            EXPECT_NEAR(kept, (1.0 - carried[b]) * salted,
                        kBaseAllowance + carried[b] + co2Rounding)
                << "the share its pKa gives: " << carried[b] << ", the salt's factor " << salted;
            const double with = PageRatios(Read("base" + std::to_string(b) + "v.txt")).at("calc");
            // Both ratios are read to the page's two decimals (0.15 beside
            // 0.14 for 0.145 on either side).
            EXPECT_NEAR(with, calcite, 0.03 * calcite + 0.0101);
        }
    }
    // Dilute waters near the base's pKa from 40 to 200 F, where it carries a fifth
    // to three fifths of the alkalinity: the dissolved CO2 kept beside it, over
    // the same water's without it, is PHREEQC's (wateq4f.dat; Na 100 mg/L, "M"
    // alkalinity 100 mg/L as HCO3, 1 atm, Cl 100 mg/L without the base; with
    // 20 mg/L of NH3 as N(-3) and the 137.7 of Cl the form balances, with 20 mg/L
    // of B, or with 60 mg/L of Si as SiO2; CO2(aq) in mol/kg; phreeqc.dat's
    // figures are the same to 0.002 of the share, but silicate's at 200 F,
    // 0.016 lower). Both ways within 0.02 of the kept share: the base's
    // constant 0.1 off in the log moves it 0.025 to 0.06. Borate at 200 F is
    // left out: the program's borate constant (its own fit beside water's ion
    // product) parts there from PHREEQC's one enthalpy and keeps 0.03 less.
    struct BaseReference {
        int field;
        double mgL, fahrenheit, ph, co2Without, co2With;
        size_t* counted;
    };
    size_t* const ammonia = &chemistryChecks.ammonia;
    size_t* const borate = &chemistryChecks.borate;
    size_t* const silicate = &chemistryChecks.silicate;
    const BaseReference references[] = {
        {kAmmonia, 20.0, 40.0, 9.8, 5.5794e-07, 3.8958e-07, ammonia},   // kept 0.698
        {kAmmonia, 20.0, 77.0, 9.2, 1.7901e-06, 1.1930e-06, ammonia},   // kept 0.666
        {kAmmonia, 20.0, 140.0, 8.3, 1.4007e-05, 9.0207e-06, ammonia},  // kept 0.644
        {kAmmonia, 20.0, 200.0, 7.7, 7.2094e-05, 4.2495e-05, ammonia},  // kept 0.589
        {kBoron, 20.0, 40.0, 9.4, 1.7227e-06, 7.2920e-07, borate},      // kept 0.423
        {kBoron, 20.0, 77.0, 9.2, 1.7901e-06, 7.7810e-07, borate},      // kept 0.435
        {kBoron, 20.0, 140.0, 8.9, 2.9937e-06, 1.3340e-06, borate},     // kept 0.446
        {kSilica, 60.0, 40.0, 9.9, 4.1002e-07, 3.2046e-07, silicate},   // kept 0.782
        {kSilica, 60.0, 77.0, 9.7, 4.0827e-07, 2.9452e-07, silicate},   // kept 0.721
        {kSilica, 60.0, 140.0, 9.4, 6.3010e-07, 3.9528e-07, silicate},  // kept 0.627
        {kSilica, 60.0, 200.0, 9.1, 1.3210e-06, 6.9897e-07, silicate},  // kept 0.529
    };
    const std::map<int, double> dilute = {{kCa, 0.0}, {kNa, 100.0}, {kCl, 100.0}, {kMAlk, 100.0}};
    std::string script;
    for (size_t n = 0; n < std::size(references); ++n) {
        const BaseReference& r = references[n];
        script += WeakBaseWater(dilute, r.ph, r.fahrenheit, {}, "refplain" + std::to_string(n)) +
                  WeakBaseWater(dilute, r.ph, r.fahrenheit, {{r.field, r.mgL}},
                                "refbase" + std::to_string(n));
    }
    RunIn(script);
    for (size_t n = 0; n < std::size(references); ++n) {
        const BaseReference& r = references[n];
        const std::string plain = Read("refplain" + std::to_string(n) + ".txt");
        const std::string with = Read("refbase" + std::to_string(n) + ".txt");
        SCOPED_TRACE("field " + std::to_string(r.field) + " at " + std::to_string(r.fahrenheit) +
                     " F, pH " + std::to_string(r.ph) + "\n" + plain + with);
        const double co2 = DissolvedCo2Row(plain);
        ASSERT_GT(co2, 0.0);
        ++*r.counted;
        EXPECT_NEAR(DissolvedCo2Row(with) / co2, r.co2With / r.co2Without, 0.02);
    }
    for (size_t i = 0; i < 3; ++i) {
        Draw d(seed * 0x9E3779B9ull + 7200 + i);
        const double hco3 = std::round(d.LogUniform(150.0, 800.0));
        std::map<int, double> brine = DrawnBrine(d, hco3);
        brine[kH2s] = std::round(hco3 / 61.0171 * d.Uniform(0.2, 0.8) * 34.08);
        const double low = d.LogUniform(0.001, 0.05), high = low * d.LogUniform(5.0, 30.0);
        const double fahrenheit = std::round(d.Uniform(50.0, 180.0));
        std::ostringstream whatIf;
        whatIf.precision(8);
        whatIf << "dialog 84 set 535 " << fahrenheit << "\ndialog 84 set 540 " << low
               << "\ndialog 84 set 541 " << high
               << "\ndialog 84 press 1\nmenu 1041\nanswer yes pH will be the plot variable\n"
                  "menu 1076\nmenu 1038\ntext DisplaypHWater pco2.txt\n"
                  "menu 1073 DisplaypHWater\ntext DisplaypHWater species.txt\n"
                  "answer yes\nmenu 1076\n";
        RunIn(WeakBaseWater(brine, 7.0, 77.0, {}, "sour") + whatIf.str());
        const std::string species = Read("species.txt");
        SCOPED_TRACE("drawn sour brine " + std::to_string(i) + ", pCO2 " + std::to_string(low) +
                     " to " + std::to_string(high) + " atm at " + std::to_string(fahrenheit) +
                     " F\n" + Read("sour.txt") + species);
        const std::vector<double> co2 = PageRow(species, "Dissolved CO2");
        ASSERT_EQ(co2.size(), 7u);
        const double henry = co2[6] / high;
        for (size_t k = 0; k < 7; ++k) {
            const double pco2 = low + (high - low) * static_cast<double>(k) / 6.0;
            EXPECT_NEAR(co2[k], henry * pco2, 0.04 * henry * pco2 + 0.06) << "point " << k;
            if (k > 0) {
                EXPECT_GT(co2[k], co2[k - 1]) << "point " << k;
            }
        }
    }
}

// A temperature profile of a water typed at 77 F and 1 atm, up to `topF`,
// its pages saved under `name`; with `phFollowing`, the water heated closed.
std::string TemperatureProfileOf(const std::map<int, double>& mgL, double ph, double topF,
                                 bool phFollowing, const std::string& name) {
    std::ostringstream s;
    s << WeakBaseWater(mgL, ph, 77.0, {}, name + "water")
      << "dialog 84 set 535 77\ndialog 84 set 534 77\ndialog 84 set 532 " << topF
      << "\ndialog 84 set 536 1\ndialog 84 set 537 1\ndialog 84 press 1\nmenu 1041\n"
      << (phFollowing ? "dialog 84 click 1510\ndialog 84 press 1\nmenu 1041\n" : "")
      << "menu 1036\ntext DisplayTempWater " << name << ".txt\ntext DisplayTempValues " << name
      << "v.txt\nmenu 1073 DisplayTempWater\ntext DisplayTempWater " << name << "s.txt\n";
    return s.str();
}

// Waters of known chemistry held to PHREEQC's figures (phreeqc.dat, 1 atm),
// both ways, closer than a constant 0.1 off in the log would leave them.
//
// Calcite heated closed: Ca 40, Na 223.95 (as the form balances it), Cl 300,
// "M" alkalinity 200 mg/L as HCO3, pH 7.5 at 25 C, heated closed (no gas) in
// steps of 12.5 C to 100 C: calcite's saturation index at each point within
// 0.06 (the pH that follows the temperature is the program's correction, 0.05
// below PHREEQC's at 100 C, which takes some 0.05 off the index there). Its
// constant 0.1 off fails at 25 C or at 100 C, whichever way; its temperature
// slope cut to a third, everywhere past the first step. Beside it aragonite:
// calcite's index less aragonite's within 0.02 and the two ratios' rounding,
// PHREEQC's with the data base whose calcite the program takes at the point
// (wateq4f.dat at 25 and 37.5 C, phreeqc.dat from 50 C: above), which the
// drawn waters' expressions give too; aragonite's constant 0.1 off fails at
// every point.
//
// Carbonic acid's second dissociation, log10 of the molar ratio of carbonate
// to bicarbonate within 0.05 (the carbonate's rounding takes 0.01 of it at
// 200 C): a potash water, K 700, Cl 54.14 (balanced), "M" alkalinity 1,000
// mg/L as HCO3, at pH 8.0 from 25 to 200 C in steps of 29.17 C, at 1 atm up
// to 100 C and at the profile's own pressure above (1.54, 3.74, 7.98 and
// 15.35 atm), no pair beside the free ions; and a soda water at 25 C, Na 100,
// Cl 37.89, "M" alkalinity 200 mg/L as HCO3, pH 9.0, each ion counting its
// sodium pair (CO3-2 and NaCO3-, 10.166 mg/L as CO3; HCO3- and NaHCO3, 178.72
// mg/L as HCO3).
TEST_F(GeneratedWatersRun, ReferenceWatersHoldToPhreeqc) {
    const std::map<int, double> hard = {{kCa, 40.0}, {kNa, 223.95}, {kCl, 300.0}, {kMAlk, 200.0}};
    RunIn(TemperatureProfileOf(hard, 7.5, 212.0, true, "heated"));
    {
        const std::string values = Read("heatedv.txt");
        SCOPED_TRACE("calcite heated closed\n" + Read("heated.txt") + values);
        const double phreeqcSi[7] = {-0.1122, 0.0241, 0.1766, 0.3400, 0.5102, 0.6844, 0.8619};
        const double phreeqcCalciteOverAragonite[7] = {0.1438, 0.1351, 0.1496, 0.1691,
                                                       0.1877, 0.2047, 0.2194};
        for (int k = 0; k < 7; ++k) {
            const std::map<std::string, double> ratios = ProfileRatios(values, k);
            ASSERT_EQ(ratios.count("calc"), 1u);
            ASSERT_EQ(ratios.count("arag"), 1u);
            ++chemistryChecks.closedHeating;
            const double calcite = ratios.at("calc"), aragonite = ratios.at("arag");
            EXPECT_NEAR(std::log10(calcite), phreeqcSi[k], 0.06) << "point " << k;
            ++chemistryChecks.aragoniteBelowCalcite;
            EXPECT_NEAR(std::log10(calcite / aragonite), phreeqcCalciteOverAragonite[k],
                        0.02 + std::log10((1.0 + 0.005 / calcite) * (1.0 + 0.005 / aragonite)))
                << "point " << k;
            EXPECT_NEAR(LogCalciteOverAragonite(reference_chemistry::Kelvin(25.0 + 12.5 * k)),
                        phreeqcCalciteOverAragonite[k], 0.001)
                << "point " << k;
        }
    }
    struct SecondDissociationReference {
        std::map<int, double> mgL;
        double ph, topF;
        std::vector<double> phreeqcLogRatio;
    };
    const SecondDissociationReference references[] = {
        {{{kCa, 0.0}, {kK, 700.0}, {kCl, 54.14}, {kMAlk, 1000.0}},
         8.0,
         392.0,
         {-2.1631, -1.9850, -1.9416, -1.9948, -2.1194, -2.2981, -2.5177}},
        {{{kCa, 0.0}, {kNa, 100.0}, {kCl, 37.89}, {kMAlk, 200.0}}, 9.0, 347.0, {-1.2378}},
    };
    for (const SecondDissociationReference& r : references) {
        RunIn(TemperatureProfileOf(r.mgL, r.ph, r.topF, false, "held"));
        const std::string species = Read("helds.txt");
        SCOPED_TRACE("carbonate beside bicarbonate\n" + species);
        const std::vector<double> hco3 = PageRow(species, "Bicarbonate");
        const std::vector<double> co3 = PageRow(species, "Carbonate");
        ASSERT_EQ(hco3.size(), 7u);
        ASSERT_EQ(co3.size(), 7u);
        for (size_t k = 0; k < r.phreeqcLogRatio.size(); ++k) {
            ++chemistryChecks.secondDissociation;
            EXPECT_NEAR(std::log10((co3[k] / kCo3Mass) / (hco3[k] / kHco3Mass)),
                        r.phreeqcLogRatio[k], 0.05)
                << "point " << k;
        }
    }
    // Drawn potash waters, whose carbonate pairs with nothing (K 200 to 3,000
    // mg/L, a fifth to nine tenths of it balanced by bicarbonate, the rest by
    // chloride; pH 8.0 to 9.8 at 77 F, heated without a gas to 150-392 F): at
    // every point each ratio is its constant's, two-sided within the page's
    // rounding and 0.035 (the drawn waters of the seeded run show carbonate
    // only where calcium pairs it, which leaves their span a log and more).
    const uint64_t seed = Seed();
    std::vector<GeneratedWater> potash;
    std::string script;  // each typed at 77 F
    for (size_t i = 0; i < 6; ++i) {
        Draw d(seed * 0x9E3779B9ull + 7300 + i);
        GeneratedWater w{};
        w.seed = seed;
        w.index = i;
        const double potassium = std::round(d.LogUniform(200.0, 3000.0));
        const double meq = potassium / 39.0983;
        w.mgL = {{kCa, 0.0}, {kK, potassium}};
        w.mgL[kMAlk] = std::round(meq * d.Uniform(0.2, 0.9) * 61.0171);
        w.mgL[kCl] = std::round((meq - w.mgL[kMAlk] / 61.0171) * 35.453 * 100.0) / 100.0;
        w.ph = std::round(d.Uniform(8.0, 9.8) * 100.0) / 100.0;
        w.temperatureF = 77.0;
        script += TemperatureProfileOf(w.mgL, w.ph, std::round(d.Uniform(150.0, 392.0)), false,
                                       "potash" + std::to_string(i));
        potash.push_back(w);
    }
    RunIn(script);
    const size_t before = chemistryChecks.secondDissociation;
    for (const GeneratedWater& w : potash) {
        SCOPED_TRACE(w.Describe());
        ExpectCarbonicAcidByItsConstants(w, Read("potash" + std::to_string(w.index) + "s.txt"),
                                         "potash water " + std::to_string(w.index));
    }
    EXPECT_GT(chemistryChecks.secondDissociation, before + 20);
    // The drawn waters' checks take the constant from reference_chemistry.h:
    // it is PHREEQC's log K of HCO3- = CO3-2 + H+ (phreeqc.dat, LK_SPECIES) at
    // the potash water's points, within 0.01.
    const double phreeqcLogK2[7] = {-10.329, -10.160, -10.127, -10.194, -10.334, -10.531, -10.773};
    const double celsius[7] = {25.0, 54.1667, 83.3333, 112.5, 141.6667, 170.8333, 200.0};
    const double atm[7] = {1.0, 1.0, 1.0, 1.54, 3.74, 7.98, 15.35};
    for (size_t k = 0; k < 7; ++k)
        EXPECT_NEAR(
            reference_chemistry::LogK2AtPressure(reference_chemistry::Kelvin(celsius[k]), atm[k]),
            phreeqcLogK2[k], 0.01)
            << celsius[k] << " C";
}

namespace {

// The fresh water whose temperature profile under the pCO2 plot variable
// showed, at its own 77 F, pH 26.03, T.D.S. 1.0e+16 and a conductivity of
// 1.0e+30: pH 5.78, 35.23 mg/L of bicarbonate, pH2S 0.106 atm, 83.9 atm.
GeneratedWater FreshWaterThatDidNotSettle() {
    GeneratedWater w{};
    w.seed = 0;
    w.index = 0;
    w.mgL[kMAlk] = 35.23;
    w.ph = 5.78;
    w.temperatureF = 77.0;
    w.pressureAtm = 83.9;
    w.gravity = 1.0;
    w.ph2sAtm = 0.106;
    return w;
}

}  // namespace

// The waters whose calculation did not settle: the fresh water above and seed
// 9001's water 2 (pH 33.3 and T.D.S. 1e+26 at every point, which the run once
// passed). Both carry more alkalinity in their H2S at their pH than in their
// bicarbonate: the form tells each with both figures and takes it no further,
// so no driver shows a point of either. (A point of a water taken that comes
// to figures no water holds is marked not calculated by its driver: the
// driver tests hold that, and every page of this run is held to what a water
// can hold.)
TEST_F(GeneratedWatersRun, WatersThatDidNotSettleAreToldOnTheForm) {
    for (const GeneratedWater& water : {FreshWaterThatDidNotSettle(), Generate(9001, 2)}) {
        SCOPED_TRACE(water.Describe());
        EXPECT_TRUE(FormTellsSulfideOutweighs(water));
    }
}

namespace {

// A water typed in mg/L at the temperature `f` (F) and pressure `atm`.
GeneratedWater TypedWater(std::map<int, double> mgL, double ph, double f, double atm,
                          double gravity) {
    GeneratedWater w{};
    w.mgL = std::move(mgL);
    w.ph = ph;
    w.temperatureF = f;
    w.pressureAtm = atm;
    w.gravity = gravity;
    return w;
}

// Under the pCO2 plot variable, from `low` to `high` atm: the pCO2 profile
// (its page, species page and values), the pCO2 grid, the mixing grids of
// pCO2 rows by temperature and by ratio, and the well stations.
std::string UnderTheGas(const GeneratedWater& w, double low, double high) {
    const double t = w.Temperature();
    return AsEveryWater(w, "") +
           OwnConditionsAt({t, t + 60.0, w.Pressure(), 3.0 * w.Pressure(), w.ph, low, 0.0, high}) +
           "answer yes pH will be the plot variable\nmenu 1076\n"
           "menu 1038\ntext DisplaypHWater co2.txt\nmenu 1073 DisplaypHWater\n"
           "text DisplaypHWater co2s.txt\nmenu 1072 DisplaypHWater\n"
           "text DisplaypHValues co2v.txt\n"
           "menu 1040\nfile \\C.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
           "menu 1044\nfile \\MC.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
           "menu 1046\nfile \\MPC.DAT\nmenu 996 wcGraphWindow\nmenu 1028 wcGraphWindow\n"
           "menu 1248\nfile well.csv\nanswer no\nmenu 1655 DisOnePage\n"
           "answer no Data has been modified\n";
}

// The messages of a run that say how many of its points were not calculated.
std::vector<std::string> MarksTold(const std::string& log) {
    std::vector<std::string> told;
    for (const std::string& box : LinesAfter(log, "message box "))
        if (box.find("could not be calculated") != std::string::npos) told.push_back(box);
    return told;
}

}  // namespace

// A point is marked by what it holds. A 36 g/L brine typed at pH 5.0, 150 F
// and 1 atm holds 9,282 mg/L of CO2 on its page (at its own pCO2 of 8.94
// atm): every point and cell of a pCO2 axis of 0.0034 to 0.068 atm holds
// 2 to 45 and is calculated, the grid's column at 150 F the profile's water
// (seen failing: the pCO2 grid and both pCO2 mixing grids said "49 of the 49
// points could not be calculated" and wrote N/A only, read against the page's
// CO2). No point is shown past what any water holds, and none that holds it
// is marked: a brine at 100 F and 10 atm on a pCO2 axis of 50 to 1,000 atm
// holds some 35,000 mg/L at 50 atm and, by Henry's law with the gas's
// fugacity and the dissolved gas's volume under the gas's own pressure, less
// than 80,000 at 1,000 atm (seen failing: pH 2.72 and an acidity of
// 2,526,857 at 1,000 atm shown, no mark, no word; then, its pressure term
// taken at the water's 10 atm under 1,000 atm of gas, 150,000 mg/L and marks
// from 683 atm); so does the water typed by a pCO2 of 1,000 atm.
TEST_F(GeneratedWatersRun, PointsAreMarkedByWhatTheirOwnWaterHolds) {
    const GeneratedWater brine = TypedWater({{kCa, 400.0},
                                             {kMg, 1290.0},
                                             {kNa, 11000.0},
                                             {kCl, 19400.0},
                                             {kSo4, 2710.0},
                                             {kMAlk, 1500.0}},
                                            5.0, 150.0, 1.0, 1.025);
    {
        SCOPED_TRACE("the 36 g/L brine at 150 F and 1 atm");
        ASSERT_EQ(RunFresh(UnderTheGas(brine, 0.0034, 0.068)), 0) << Log();
        EXPECT_EQ(MarksTold(Log()).size(), 0u) << Log();
        const std::string values = Read("co2v.txt");
        for (const char* grid : {"C.DAT", "MC.DAT", "MPC.DAT"}) {
            const std::string file = Read(grid);
            const std::vector<std::vector<double>> rows = DataFileRows(file);
            ASSERT_EQ(rows.size(), 7u) << file;
            for (const std::vector<double>& row : rows)
                for (double v : row) EXPECT_FALSE(std::isnan(v)) << grid << "\n" << file;
        }
        const std::string file = Read("C.DAT");
        const int column = AxisIndex(DataFileColumns(file), 150.0);
        ASSERT_EQ(column, 0) << file;
        const std::vector<std::vector<double>> rows = DataFileRows(file);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The rows rise with the pCO2, the file's first the axis's last
            // where the ratio falls along it.
            const int k =
                rows.front()[0] < rows.back()[0] ? static_cast<int>(i) : 6 - static_cast<int>(i);
            const std::map<std::string, double> ratios = ProfileRatios(values, k);
            ASSERT_EQ(ratios.count("calc"), 1u) << values;
            ExpectSame(ratios.at("calc"), rows[i][1], 0.01, "pCO2 " + std::to_string(rows[i][0]));
        }
        // The water mixed with itself is, cell for cell, its own pCO2 grid.
        const std::string mixed = Read("MC.DAT");
        const int mixedColumn = AxisIndex(DataFileColumns(mixed), 150.0);
        ASSERT_GE(mixedColumn, 0) << mixed;
        const std::vector<std::vector<double>> mixedRows = DataFileRows(mixed);
        ASSERT_EQ(mixedRows.size(), rows.size()) << mixed;
        for (size_t i = 0; i < rows.size(); ++i)
            ExpectSame(mixedRows[i][static_cast<size_t>(mixedColumn) + 1], rows[i][1], 0.01,
                       "mixed, pCO2 " + std::to_string(rows[i][0]));
        // Each point's solids are the typed ions and the CO2 its own gas
        // dissolves (as carbonic acid), less at most half the bicarbonate's
        // mass (each two bicarbonates a carbonate, its alkalinity held), within
        // 0.5 % of the typed sum; the grid's cells are these points (above).
        // (Seen failing: 48,955 mg/L at 0.0034 atm for these 36,300, the
        // page's 9,282 mg/L of CO2, as carbonic acid, carried to points that
        // hold 2 to 45.)
        const std::string page = Read("co2.txt");
        const std::vector<double> solids = PageRow(page, "Calculated T.D.S.");
        const std::vector<double> co2 = PageRow(Read("co2s.txt"), "Dissolved CO2");
        ASSERT_EQ(solids.size(), 7u) << page;
        ASSERT_EQ(co2.size(), 7u) << Read("co2s.txt");
        double typed = 0.0;
        for (const auto& [field, mg] : brine.mgL) typed += mg;
        for (size_t k = 0; k < 7; ++k) {
            const double carbonicAcid = co2[k] * 62.0253 / 44.0098;
            EXPECT_GT(solids[k], 0.995 * typed - 0.5 * brine.mgL.at(kMAlk)) << "point " << k << "\n"
                                                                            << page;
            EXPECT_LT(solids[k], 1.005 * typed + carbonicAcid)
                << "point " << k << ", dissolved CO2 " << co2[k] << "\n"
                << page;
        }
    }
    const GeneratedWater gas = TypedWater(
        {{kCa, 400.0}, {kNa, 10000.0}, {kCl, 16000.0}, {kMAlk, 500.0}}, 7.0, 100.0, 10.0, 1.02);
    {
        SCOPED_TRACE("the brine at 100 F and 10 atm, pCO2 50 to 1,000 atm");
        ASSERT_EQ(RunFresh(UnderTheGas(gas, 50.0, 1000.0)), 0) << Log();
        // The most CO2 a pCO2 puts in this water (mg/L as CO2): Henry's law
        // (Plummer and Busenberg), the Peng-Robinson fugacity and the least
        // volume of the dissolved gas under the gas's own pressure (above the
        // water's 10 atm), its activity taken as 1 (no salting): 39,700 mg/L
        // at 50 atm and 79,300 at 1,000 atm. Past 150,000 mg/L (the most any
        // water holds) a point is no water: none of this axis is.
        const double kelvin = reference_chemistry::Kelvin((100.0 - 32.0) / 1.8);
        const auto mostCo2 = [kelvin](double pco2) {
            return reference_chemistry::DissolvedCo2(kelvin, pco2, 10.0,
                                                     reference_chemistry::kLeastCo2Volume) *
                   kCo2Mass * 1000.0;
        };
        const auto beyond = [&mostCo2](double pco2) { return mostCo2(pco2) > 150000.0; };
        size_t marked = 0;
        for (size_t k = 0; k < 7; ++k)
            marked += beyond(50.0 + 950.0 * static_cast<double>(k) / 6.0) ? 1 : 0;
        const std::string page = Read("co2s.txt");
        const std::vector<double> ph = PageRow(page, "pH ");
        const std::vector<double> co2 = PageRow(page, "Dissolved CO2");
        const std::vector<double> acidity = PageRow(Read("co2.txt"), "Acidity");
        ASSERT_EQ(ph.size(), 7u) << page;
        ASSERT_EQ(co2.size(), 7u) << page;
        ASSERT_EQ(acidity.size(), 7u) << Read("co2.txt");
        EXPECT_GT(co2[0], 30000.0) << page;
        EXPECT_LT(co2[0], 150000.0) << page;
        // Each point holds no more than the reference's most, within the 5 %
        // the model's Henry constant and the reference's differ by.
        for (size_t k = 0; k < 7; ++k)
            if (std::isfinite(co2[k])) {
                EXPECT_LT(co2[k], 1.05 * mostCo2(50.0 + 950.0 * static_cast<double>(k) / 6.0))
                    << "point " << k << "\n"
                    << page;
            }
        for (size_t k = 1; k < 7; ++k) {
            const bool no = beyond(50.0 + 950.0 * static_cast<double>(k) / 6.0);
            EXPECT_EQ(std::isnan(ph[k]), no) << "point " << k << "\n" << page;
            EXPECT_EQ(std::isnan(co2[k]), no) << "point " << k << "\n" << page;
            EXPECT_EQ(std::isnan(acidity[k]), no) << "point " << k << "\n" << Read("co2.txt");
        }
        for (const char* grid : {"C.DAT", "MC.DAT", "MPC.DAT"}) {
            const std::string file = Read(grid);
            for (const std::vector<double>& row : DataFileRows(file)) {
                ASSERT_EQ(row.size(), 8u) << file;
                for (size_t j = 1; j < 8; ++j)
                    EXPECT_EQ(std::isnan(row[j]), beyond(row[0]))
                        << grid << ", pCO2 " << row[0] << "\n"
                        << file;
            }
        }
        const std::vector<std::string> told = MarksTold(Log());
        EXPECT_EQ(told.size(), marked > 0 ? 4u : 0u) << Log();
        for (size_t k = 0; k < std::min<size_t>(told.size(), 4); ++k)
            EXPECT_NE(told[k].find(std::to_string(k == 0 ? marked : 7 * marked) + " of the " +
                                   (k == 0 ? "7" : "49") + " points"),
                      std::string::npos)
                << told[k];
    }
    {
        SCOPED_TRACE("the brine typed by a pCO2 of 1,000 atm at 10 atm");
        ASSERT_EQ(RunFresh(Fields(gas, 80) +
                           "dialog 80 set 407 0\ndialog 80 set 822 1000\ndialog 80 press 1\n"
                           "menu 1030\ntext DisplayMUWater surface.txt\n"
                           "answer no Data has been modified\n"),
                  0)
            << Log();
        const std::string page = Read("surface.txt");
        const size_t at = page.find("Dissolved CO2(as CO2)");
        ASSERT_NE(at, std::string::npos) << page;
        // A water under 1,000 atm of the gas: what the gas dissolves there
        // (the reference's most above, 79,300 mg/L, and more than the 50 atm
        // point's 39,700), the water calculated and nothing told.
        const std::string row = page.substr(at + 21, page.find('\n', at) - at - 21);
        const double shown = DataFileCell(row.substr(row.find_first_not_of(' ')));
        const double most =
            reference_chemistry::DissolvedCo2(reference_chemistry::Kelvin((100.0 - 32.0) / 1.8),
                                              1000.0, 10.0, reference_chemistry::kLeastCo2Volume) *
            kCo2Mass * 1000.0;
        EXPECT_GT(shown, 40000.0) << page;
        EXPECT_LT(shown, 1.05 * most) << page;
        EXPECT_EQ(MarksTold(Log()).size(), 0u) << Log();
    }
}
