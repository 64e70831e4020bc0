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
// gas's peak): no root. Gases that jump past the pressure (the model's gas
// changing branch, seen at 312.07 atm in a 56 C cell whose gases went from
// 313.3 to 311.9 atm, the cell marked beside calculated neighbours): the
// lowest pressure that holds them.
TEST(PressureHoldingGases, FindsTheLowerRootWhereTheGasesStandOrNone) {
    constexpr double kJump = 312.07;
    const std::pair<std::function<double(double)>, double> cases[] = {
        {[](double p) { return p < kJump ? 0.6 * p + 126.2 : 0.6 * p + 124.0; }, kJump},
        {[](double p) { return 11.0 + 0.004 * p; }, 11.0 / 0.996},
        {[](double p) { return 0.5 + 0.9 * p; }, 5.0},
        {[](double p) { return 10.0 + p * p / 1000.0; }, 500.0 - std::sqrt(240000.0)},
        {[](double p) { return 100.0 - 0.5 * p; }, 200.0 / 3.0},
        {[](double p) { return 2.0 * p + 5.0; }, NAN},
        {[](double p) { return p < 50.0 ? 60.0 + p : NAN; }, NAN},
    };
    for (const auto& [gases, root] : cases) {
        SCOPED_TRACE(root);
        int trials = 0;
        double last = NAN;
        const double p = PressureHoldingGases(1.0, gases(1.0), [&](double at) {
            ++trials;
            last = at;
            return gases(at);
        });
        EXPECT_LE(trials, 24);
        if (std::isnan(root)) {
            EXPECT_TRUE(std::isnan(p));
            continue;
        }
        EXPECT_NEAR(p, root, 2.0e-5 * root);
        EXPECT_EQ(last, p);
        EXPECT_LE(trials, root == kJump ? 24 : 12);
    }
}

}  // namespace
