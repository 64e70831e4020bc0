// Three waters of our own typed at 14.7 psia and again at 4,000 and 10,000 psia,
// from 25 to 250 C: pressure moves each mineral's saturation index as PHREEQC 3
// moves it for the same analysis (SOLUTION with temp, pressure, pH, units mg/L,
// density = Sp.Gr., the ions and "Alkalinity ... as HCO3"), within 0.1 of the
// span of phreeqc.dat and pitzer.dat. Seen failing: 2 to 4 times PHREEQC's shift,
// calcite -0.64 for -0.29 in the dilute water at 25 C and 10,000 psia, -1.51 for
// -0.25 / -0.32 at 250 C; anhydrite -0.87 for -0.47 / -0.39 at 25 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/index_code.h"
#include "engine/pipeline/calc_water_analysis.h"
#include "engine/speciation/calc_equilibrium.h"
#include "tests/engine/engine_world.h"

namespace {

namespace E = AnalysisElement;

enum Water { kDilute, kSea, kBrine };

// mg/L; alkalinity typed as bicarbonate, the figure PHREEQC takes as alkalinity
// as HCO3. Ionic strength (PHREEQC, phreeqc.dat, 25 C): 0.010,
// 0.66 and 2.3.
struct Analysis {
    float ph, ca, mg, na, k, sr, ba, cl, so4, hco3, spGr;
};
constexpr Analysis kAnalyses[] = {
    {7.2f, 60, 12, 90, 4, 2, 0.3f, 70, 150, 180, 1.0f},
    {7.0f, 412, 1290, 10770, 399, 8, 0.05f, 19350, 2710, 142, 1.025f},
    {6.6f, 6000, 900, 38281, 600, 400, 8, 72700, 250, 450, 1.08f},
};

constexpr int kMineralCount = 6;
constexpr int kMinerals[kMineralCount] = {IndexCode::kCalcite,   IndexCode::kAragonite,
                                          IndexCode::kAnhydrite, IndexCode::kGypsum,
                                          IndexCode::kBarite,    IndexCode::kCelestite};
constexpr const char* kNames[kMineralCount] = {"calcite", "aragonite", "anhydrite",
                                               "gypsum",  "barite",    "celestite"};

// PHREEQC's change of the saturation index from 14.7 psia, {phreeqc.dat,
// pitzer.dat}, for the water at `celsius` typed at `psia` (PHREEQC pressure
// psia x 0.068046 atm; at 14.7 psia, 1.0003 atm). Above 150 C each water is typed
// 0.6 pH lower, as a water sampled at its own temperature would be (phreeqc.dat
// finds no speciation for sea water at pH 7.0 and 200 C); sea water is taken to
// 200 C (phreeqc.dat finds none for sea water at 250 C either), the brine to 250 C.
struct Shift {
    Water water;
    int celsius;
    int psia;
    int si[2 * kMineralCount];  // hundredths; each mineral's pair in turn
};
constexpr Shift kShifts[] = {
    {kDilute, 25, 4000, {-13, -13, -12, -12, -21, -20, -17, -16, -22, -21, -20, -20}},
    {kDilute, 25, 10000, {-29, -29, -25, -26, -47, -39, -38, -30, -49, -41, -45, -38}},
    {kDilute, 60, 4000, {-11, -11, -10, -10, -18, -18, -14, -15, -19, -19, -18, -19}},
    {kDilute, 60, 10000, {-25, -25, -22, -22, -41, -42, -33, -33, -43, -42, -41, -42}},
    {kDilute, 121, 4000, {-10, -11, -9, -10, -15, -19, -11, -15, -17, -18, -17, -19}},
    {kDilute, 121, 10000, {-23, -23, -20, -21, -36, -45, -27, -36, -41, -43, -40, -45}},
    {kDilute, 150, 4000, {-10, -11, -9, -10, -14, -20, -10, -16, -17, -19, -16, -20}},
    {kDilute, 150, 10000, {-22, -24, -20, -22, -34, -47, -25, -39, -41, -44, -40, -47}},
    {kDilute, 200, 4000, {-10, -13, -9, -12, -12, -24, -9, -20, -15, -21, -13, -23}},
    {kDilute, 200, 10000, {-21, -27, -19, -25, -30, -54, -21, -46, -39, -49, -36, -53}},
    {kDilute, 250, 4000, {-12, -16, -11, -16, -11, -31, -7, -28, -9, -26, -8, -29}},
    {kDilute, 250, 10000, {-25, -32, -23, -30, -27, -65, -18, -56, -31, -56, -27, -61}},
    {kSea, 25, 4000, {-11, -10, -10, -9, -18, -15, -14, -11, -18, -16, -17, -15}},
    {kSea, 25, 10000, {-25, -23, -21, -19, -40, -28, -31, -19, -41, -29, -38, -27}},
    {kSea, 60, 4000, {-9, -8, -8, -7, -15, -14, -12, -10, -15, -14, -15, -14}},
    {kSea, 60, 10000, {-21, -18, -18, -15, -35, -31, -26, -22, -34, -30, -34, -31}},
    {kSea, 121, 4000, {-8, -7, -7, -6, -13, -13, -9, -10, -13, -13, -13, -13}},
    {kSea, 121, 10000, {-19, -16, -17, -13, -29, -32, -21, -24, -29, -30, -30, -32}},
    {kSea, 150, 4000, {-9, -7, -8, -6, -12, -14, -9, -10, -12, -12, -13, -14}},
    {kSea, 150, 10000, {-23, -16, -20, -13, -28, -33, -19, -24, -27, -30, -28, -32}},
    {kSea, 200, 4000, {-10, -7, -10, -6, -11, -15, -7, -11, -10, -12, -11, -14}},
    {kSea, 200, 10000, {-31, -14, -29, -12, -26, -34, -17, -25, -23, -29, -24, -32}},
    {kBrine, 25, 4000, {-9, -9, -8, -7, -16, -12, -12, -8, -16, -12, -16, -11}},
    {kBrine, 25, 10000, {-21, -18, -17, -15, -36, -20, -27, -11, -36, -20, -35, -19}},
    {kBrine, 60, 4000, {-8, -6, -6, -5, -13, -11, -10, -7, -14, -10, -14, -11}},
    {kBrine, 60, 10000, {-18, -13, -15, -10, -31, -23, -23, -15, -32, -22, -33, -23}},
    {kBrine, 121, 4000, {-8, -5, -6, -4, -12, -10, -8, -7, -12, -9, -13, -11}},
    {kBrine, 121, 10000, {-18, -10, -16, -8, -28, -25, -19, -16, -28, -23, -31, -25}},
    {kBrine, 150, 4000, {-7, -5, -6, -4, -11, -11, -8, -7, -11, -9, -13, -11}},
    {kBrine, 150, 10000, {-18, -10, -16, -7, -27, -25, -18, -17, -27, -22, -30, -25}},
    {kBrine, 200, 4000, {-7, -5, -6, -4, -11, -11, -7, -7, -11, -9, -12, -11}},
    {kBrine, 200, 10000, {-16, -9, -14, -7, -26, -25, -17, -16, -26, -20, -30, -25}},
    {kBrine, 250, 4000, {-7, -4, -6, -3, -11, -8, -7, -5, -9, -4, -10, -7}},
    {kBrine, 250, 10000, {-19, 4, -18, 6, -25, 0, -16, 9, -24, 8, -25, 2}},
};

double TypedPh(Water water, int celsius) {
    return kAnalyses[water].ph - (celsius > 150 ? 0.6 : 0.0);
}

// The saturation indices of the water's page at `celsius` and `psia`.
void SaturationIndices(Water water, int celsius, double psia, double (&si)[kMineralCount]) {
    test_world::ResetEngineWorld();
    test_world::UseMgPerLitre();
    unitCodes.code[UnitItem::kPressure] = PressureUnit::kPsia;
    const Analysis& a = kAnalyses[water];
    WaterAnalysis w{};
    float* v = w.values;
    v[E::kPh] = static_cast<float>(TypedPh(water, celsius));
    v[E::kTemperature] = static_cast<float>(celsius);
    v[E::kPressure] = static_cast<float>(psia);
    v[E::kCalcium] = a.ca;
    v[E::kMagnesium] = a.mg;
    v[E::kSodium] = a.na;
    v[E::kPotassium] = a.k;
    v[E::kStrontium] = a.sr;
    v[E::kBarium] = a.ba;
    v[E::kChloride] = a.cl;
    v[E::kSulfate] = a.so4;
    v[E::kMAlkalinity] = a.hco3;
    v[E::kDensity] = a.spGr;
    v[E::kCompanionPh] = -1.0f;
    mainWindowState.currentWater = WaterSelector::kSurface;
    surfaceWater = w;
    entryTemperature = v[E::kTemperature];
    CalcWaterAnalysisWith(0, CalcEquilibrium);
    for (int m = 0; m < kMineralCount; ++m)
        si[m] = std::log10(WaterResults.surface.saturation[kMinerals[m]]);
}

TEST(PressureShifts, EachMineralMovesWithPressureAsPhreeqcMovesIt) {
    for (const Shift& s : kShifts) {
        double atm[kMineralCount], high[kMineralCount];
        SaturationIndices(s.water, s.celsius, 14.7, atm);
        SaturationIndices(s.water, s.celsius, s.psia, high);
        for (int m = 0; m < kMineralCount; ++m) {
            const double lo = std::min(s.si[2 * m], s.si[2 * m + 1]) / 100.0 - 0.1;
            const double hi = std::max(s.si[2 * m], s.si[2 * m + 1]) / 100.0 + 0.1;
            const double shift = high[m] - atm[m];
            EXPECT_TRUE(shift >= lo && shift <= hi)
                << kNames[m] << " of water " << s.water << " at " << s.celsius << " C, " << s.psia
                << " psia: " << shift << " (SI " << atm[m] << " -> " << high[m] << ") for PHREEQC "
                << s.si[2 * m] / 100.0 << " / " << s.si[2 * m + 1] / 100.0;
        }
    }
    test_world::ResetEngineWorld();
}

}  // namespace
