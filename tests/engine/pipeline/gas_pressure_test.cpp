// The pressure that holds a water's gases: the root where the gases found at a
// pressure stand at it, the lower one where a dense gas gives two, and none
// where no pressure holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/pipeline/gas_pressure.h"

namespace {

struct Trials {
    std::function<double(double)> gases;
    int count = 0;
    double last = NAN;
    double operator()(double p) {
        ++count;
        last = p;
        return gases(p);
    }
};

double Solve(Trials& t, double start) {
    return PressureHoldingGases(start, t.gases(start), std::ref(t));
}

// Gases that rise with the pressure less than it does meet it once: the
// root within the settling share, found in a few trials, the last of them at
// the pressure returned (the water is left calculated there), never a trial
// past the root taken for it. Gases that
// rise towards a dense gas's peak meet it twice: the lower root is the one.
TEST(PressureHoldingGases, FindsTheLowerRootWhereTheGasesStand) {
    struct Case {
        std::function<double(double)> gases;
        double root;
    };
    const Case cases[] = {
        {[](double p) { return 11.0 + 0.004 * p; }, 11.0 / 0.996},
        {[](double p) { return 100.0 + 0.3 * p; }, 100.0 / 0.7},
        {[](double p) { return 0.5 + 0.9 * p; }, 5.0},
        {[](double p) { return 10.0 + p * p / 1000.0; }, 500.0 - std::sqrt(240000.0)},
        {[](double p) { return 200.0 * std::exp(p / 2000.0); }, 0.0},
        // Gases that fall as the pressure rises: the first trial overshoots.
        {[](double p) { return 100.0 - 0.5 * p; }, 200.0 / 3.0},
    };
    for (const Case& c : cases) {
        Trials t{c.gases};
        const double p = Solve(t, 1.0);
        double root = c.root;
        if (root == 0.0) {  // 200 e^(p/2000) = p: by bisection here
            double lo = 1.0, hi = 1000.0;
            for (int i = 0; i < 200; ++i) {
                const double mid = 0.5 * (lo + hi);
                (c.gases(mid) > mid ? lo : hi) = mid;
            }
            root = lo;
        }
        SCOPED_TRACE(root);
        EXPECT_NEAR(p, root, 2.0e-5 * root);
        EXPECT_EQ(t.last, p);
        EXPECT_LE(t.count, 12);
    }
}

// Gases that always stand above the pressure, or that no pressure gives
// past some point (a dissolved CO2 past the gas's peak), have no root.
TEST(PressureHoldingGases, NoneWhereNoPressureHoldsTheGases) {
    const std::function<double(double)> cases[] = {
        [](double p) { return p + 1.0; },
        [](double p) { return 2.0 * p + 5.0; },
        [](double p) { return p < 50.0 ? 60.0 + p : NAN; },
        [](double p) { return 1.0e6 + p; },
    };
    for (const auto& gases : cases) {
        Trials t{gases};
        EXPECT_TRUE(std::isnan(Solve(t, 1.0)));
        EXPECT_LE(t.count, 24);
    }
}

}  // namespace
