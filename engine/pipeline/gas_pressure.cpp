// The pressure that holds a water's gases, by secant steps.
#include "engine/pipeline/gas_pressure.h"

#include <algorithm>
#include <cmath>

namespace {

// The gases stand at the pressure when they differ from it by this share.
constexpr double kSettled = 1.0e-5;
// Gases that fall steeply towards the pressure and rise slowly past it (a
// brine's CO2 near its critical point) take some 32 trials.
constexpr int kMostTrials = 48;
// No water is taken past this pressure (atm): ten times the deepest wells'.
constexpr double kMostAtm = 1.0e5;
// The step up from a pressure at which no gas holds the water's CO2, and the
// highest such a water is tried at: the least of the forms' highest pressures
// (100,000 kPa), so that the page's pressure is one every form takes (a water
// at pH 4.01 and 77 F held at 16,222 psia could not be run on the what-if
// axes, which end at 14,700).
constexpr double kNoGasStep = 1.5;
constexpr double kMostNoGasAtm = 100000.0 / 101.325;

}  // namespace

double PressureHoldingGases(double startAtm, double gasesAtStart,
                            const std::function<double(double)>& gasesAt) {
    // Below: the highest pressure whose gases stand above it; above: the
    // lowest whose gases stand below it (none yet).
    double below = startAtm;
    double above = NAN;
    double previous = startAtm;
    double previousExcess = gasesAtStart - startAtm;
    int moved = 0;  // the end the trial before moved: 1 below, -1 above
    double p = gasesAtStart;  // the first trial: at the gases' own pressure
    for (int trial = 0; trial < kMostTrials; ++trial) {
        if (!(p > 0.0) || !(p < kMostAtm)) return NAN;
        const double gases = gasesAt(p);
        if (!std::isfinite(gases)) return NAN;
        const double excess = gases - p;
        if (std::fabs(excess) <= kSettled * p) return p;
        // An end of a bracket of two trials moved twice running: gases that
        // jump where they cross the pressure hold one end while the secant
        // creeps from the other.
        const int moves = excess > 0.0 ? 1 : -1;
        const bool creeping = moves == moved && below != startAtm && !std::isnan(above);
        moved = moves;
        if (excess > 0.0) {
            below = p;
        } else {
            above = p;
        }
        // The bracket closed short of a root: the water's own solve moves its
        // gases by more than the settling share between pressures this near.
        // The upper end holds them.
        if (above - below <= kSettled * above) {
            if (p != above) (void)gasesAt(above);
            return above;
        }
        double next = previousExcess != excess
                          ? p - excess * (p - previous) / (excess - previousExcess)
                          : NAN;
        if (std::isnan(above)) {
            // No bracket yet: never below a pressure that holds too little,
            // and at least as far as the gases' own pressure.
            if (!(next > below)) next = std::max(gases, below * 2.0);
        } else if (creeping || !(next > below && next < above)) {
            next = 0.5 * (below + above);
        }
        previous = p;
        previousExcess = excess;
        p = next;
    }
    return NAN;
}

double PressureHoldingGasesNoneHolds(double startAtm,
                                     const std::function<double(double)>& gasesAt) {
    // Up in steps to the first pressure at which a gas holds the CO2.
    double low = startAtm;  // the highest pressure found at which none does
    double high = NAN;
    double gases = NAN;
    for (double p = startAtm * kNoGasStep; std::isnan(high);
         p = std::min(p * kNoGasStep, kMostNoGasAtm)) {
        if (!(p > low)) return NAN;
        gases = gasesAt(p);
        if (std::isfinite(gases)) {
            high = p;
        } else {
            low = p;
            if (p >= kMostNoGasAtm) return NAN;
        }
    }
    // Down by halves (in ln p) to the lowest at which one does, where its
    // gases stand at or below the pressure; gases above it are held by
    // secant steps from there.
    double last = high;
    for (int trial = 0; trial < kMostTrials; ++trial) {
        if (gases - high > kSettled * high) return PressureHoldingGases(high, gases, gasesAt);
        if (high - low <= kSettled * high) break;
        const double mid = std::sqrt(low * high);
        const double found = gasesAt(mid);
        last = mid;
        if (std::isfinite(found)) {
            high = mid;
            gases = found;
        } else {
            low = mid;
        }
    }
    if (last != high) (void)gasesAt(high);
    return high;
}
