// The pressure that holds a water's gases: the root where the gases found at a
// pressure stand at it, the lower one where a dense gas gives two, and none
// where no pressure holds them.
#include "engine/pipeline/gas_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Gases rising with the pressure less than it does, rising towards a dense
// gas's peak (two roots: the lower is the one) or falling with it (the first
// trial overshoots): the root within the settling share in a few trials, the
// last at the pressure returned (the water is left calculated there). Gases
// always above the pressure, or none past a point (a dissolved CO2 past the
// gas's peak): no root. Gases that step by 0.05 % from one pressure to the
// next, as a water's solve to its tolerance gives them (seen: 2.69072 and
// 2.69199 atm by turns at 2.69112 atm, a sour brine heated closed to 58 C):
// the pressure where they cross within the band their steps leave (0.25 %
// about 5 atm, where the excess falls by a tenth of the pressure), whose gases
// stand within it. So where they
// jump past the pressure by 0.45 % as they cross it (seen: 313.32 atm at
// 312.065 and 311.93 at 312.069, a pCO2 grid's cell under pH control, whose
// secant steps crept from one end till the trials ran out). And gases that
// fall steeply towards the pressure and rise slowly past it, as a brine's CO2
// does near its critical point (seen: a brine at pH 4.08 dosed with CO2 to
// pH 3.88 at 30.55 C, 226.9 atm of gas at 224.3 atm and 225.17 at 225.19:
// halving from the steep side and creeping from the other, its trials ran
// out 0.02 atm short of the root). And a water whose CO2 no gas holds at its
// own pressure of 66 atm (its gases no figure) that a higher one holds, its
// carbonic acid's first constant asking less CO2 there (seen: a brine at pH
// 4.43, which PHREEQC holds near 750 atm, marked as no water): gases that
// stand above the first pressure that holds any are held where they stand at
// it; gases below it, at the lowest pressure that holds any; none up to the
// forms' highest (100,000 kPa), none.
TEST(PressureHoldingGases, FindsTheLowerRootWhereTheGasesStandOrNone) {
    // The gases, the root, how near it the pressure returned comes and in
    // how many trials; whether none holds the water at its own pressure.
    struct Case {
        std::function<double(double)> gases;
        double root;
        double share = 2.0e-5;
        int trials = 12;
        bool noneAtStart = false;
    };
    const Case cases[] = {
        {[](double p) { return 11.0 + 0.004 * p; }, 11.0 / 0.996},
        {[](double p) { return 0.5 + 0.9 * p; }, 5.0},
        {[](double p) { return 10.0 + p * p / 1000.0; }, 500.0 - std::sqrt(240000.0)},
        {[](double p) { return 100.0 - 0.5 * p; }, 200.0 / 3.0},
        {[](double p) { return 2.0 * p + 5.0; }, NAN},
        {[](double p) { return p < 50.0 ? 60.0 + p : NAN; }, NAN},
        {[](double p) {
             const double step = std::fmod(std::floor(p * 1.0e7), 2.0) == 0.0 ? 1.0 : -1.0;
             return (0.5 + 0.9 * p) * (1.0 + 2.5e-4 * step);
         },
         5.0, 3.0e-3, 16},
        {[](double p) {
             return p < 312.0667 ? (p < 3.0 ? 319.95 : 313.32) : 311.93 + 0.64 * (p - 312.07);
         },
         312.0667, 2.0e-5, 16},
        {[](double p) {
             const double below = 225.17 - p;
             return below > 0.0 ? 225.17 + 1.9 * below + 0.0065 * below * below
                                : 225.17 - 0.18 * below + 1.0e-4 * below * below;
         },
         225.17, 2.0e-5, 40},
        {[](double p) { return p < 700.0 ? NAN : 400.0 + 0.5 * p; }, 800.0, 2.0e-5, 12, true},
        {[](double p) { return p < 700.0 ? NAN : 0.2 * p; }, 700.0, 2.0e-5, 24, true},
        {[](double p) { return p < 990.0 ? NAN : 1.0; }, NAN, 2.0e-5, 12, true},
    };
    for (const auto& [gases, root, share, most, noneAtStart] : cases) {
        SCOPED_TRACE(root);
        int trials = 0;
        double last = NAN;
        const auto gasesAt = [&](double at) {
            ++trials;
            last = at;
            return gases(at);
        };
        const double p = noneAtStart ? PressureHoldingGasesNoneHolds(66.0, gasesAt)
                                     : PressureHoldingGases(1.0, gases(1.0), gasesAt);
        EXPECT_LE(trials, 48);
        if (std::isnan(root)) {
            EXPECT_TRUE(std::isnan(p));
            continue;
        }
        EXPECT_NEAR(p, root, share * root);
        EXPECT_LE(gases(p), p * (1.0 + 1.0e-5));
        EXPECT_EQ(last, p);
        EXPECT_LE(trials, most);
    }
}

}  // namespace
