// Henry's constant of CO2 with its pressure and salt terms, and the fugacity of
// CO2 gas from the Peng-Robinson equation of state.
#include "engine/inputs/co2_solubility.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/tables/power_of_ten.h"

namespace {

constexpr double kBarPerPsia = 0.068948;
constexpr double kPsiaPerAtm = 14.69595;
// The gas constant in bar cm3/(mol K), as the pressure corrections of the
// equilibrium constants write it.
constexpr double kRBarCm3 = 83.15;
// Setschenow coefficient of CO2 (log10 per mol/kg of ionic strength), taken up
// to the ionic strength of a brine saturated with halite.
constexpr double kCo2Setschenow = 0.07;
constexpr double kMostSaltingStrength = 6.5;
// Critical constants and acentric factor of CO2; the gas constant in
// L atm/(mol K).
constexpr double kCriticalK = 304.2;
constexpr double kCriticalAtm = 72.8;
constexpr double kAcentric = 0.225;
constexpr double kRLiterAtm = 0.082057;
// Newton's steps of the root search: at most so many, settled at a step below
// kNewtonSettled in ln p; a slope of ln f below kLeastSlope is no rising side.
constexpr int kNewtonSteps = 30;
constexpr double kNewtonSettled = 1e-12;
constexpr double kLeastSlope = 1e-3;

// -log10 of Henry's constant at t (C) and 1 atm: the fit of Plummer and
// Busenberg (1982), which holds from 0 to 250 C. (Straight lines in t are a few
// hundredths off its curve between 25 and 150 C and bend the wrong way past it:
// a CO2 that rises when a water is heated past 150 C.)
double TemperatureLine(double t) {
    const double k = t + 273.15;
    return -(108.3865 + 0.01985076 * k - 6919.53 / k - 40.45154 * std::log10(k) +
             669365.0 / (k * k));
}

// The partial molar volume of dissolved CO2 (cm3/mol) at temperatureK and
// `bar`, and its change with pressure (cm3/mol/bar): a1 + a2 / (2600 + P) +
// (a3 + a4 / (2600 + P)) / (T - 228) - W Q, the terms of phreeqc.dat's CO2
// (from Hnedkovsky et al. 1996 and McBride et al. 2015), Q the Born function's
// pressure derivative, (d eps / dP) / eps^2, from the dielectric constant of
// water of Bradley and Pitzer (1979). 34.8 at 25 C and 1 atm, 39.1 at 100 C,
// 52 at 200 C and 300 atm: it grows on toward water's critical point, and
// falls a little with pressure. Held within 0 to 350 C and at no pressure
// below nought, where the fits hold.
struct Co2Volume {
    double v;
    double perBar;
};
Co2Volume Co2PartialMolarVolume(double temperatureK, double bar) {
    const double t = std::fmin(std::fmax(temperatureK, 273.15), 623.15);
    const double p = std::fmax(bar, 0.0);
    const double d1000 = 342.79 * std::exp(t * (-5.0866e-3 + t * 9.469e-7));
    const double c = -2.0525 + 3115.9 / (t - 182.89);
    const double b = -8032.5 + 4.2142e6 / t + 2.1417 * t;
    const double eps = d1000 + c * std::log((b + p) / (b + 1000.0));
    const double q = c / (b + p) / (eps * eps);
    // dQ/dP, with d eps / dP = c / (b + P).
    const double qPerBar = -q / (b + p) * (1.0 + 2.0 * c / eps);
    const double pb = 2600.0 + p, tb = t - 228.0;
    constexpr double kCmPerCal = 41.84;  // cm3 bar per cal
    return {kCmPerCal * (0.7235 + 124.5 / pb + (0.433 - 7470.0 / pb) / tb + 1.575e5 * q),
            kCmPerCal * ((-124.5 + 7470.0 / tb) / (pb * pb) + 1.575e5 * qPerBar)};
}

// The real roots of z^3 + a2 z^2 + a1 z + a0; their count.
int CubicRoots(double a2, double a1, double a0, double (&z)[3]) {
    const double q = (3.0 * a1 - a2 * a2) / 9.0;
    const double r = (9.0 * a2 * a1 - 27.0 * a0 - 2.0 * a2 * a2 * a2) / 54.0;
    const double d = q * q * q + r * r;
    if (d > 0.0) {
        const double s = std::cbrt(r + std::sqrt(d));
        const double u = std::cbrt(r - std::sqrt(d));
        z[0] = s + u - a2 / 3.0;
        return 1;
    }
    const double m = std::sqrt(-q);
    const double cosine = m > 0.0 ? r / (m * m * m) : 0.0;
    const double theta = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
    for (int k = 0; k < 3; ++k)
        z[k] = 2.0 * m * std::cos((theta + 2.0 * std::numbers::pi * k) / 3.0) - a2 / 3.0;
    return 3;
}

// ln phi of CO2 gas at pco2Atm and temperatureK, and the compressibility factor Z
// of the root taken, which is d ln(p phi) / d ln p: NAN and 1 where no gas is.
struct GasState {
    double lnPhi;
    double z;
};

// The Peng-Robinson terms of CO2 at a temperature: they do not depend on the
// pressure, and every root search stays at one temperature.
struct GasTerms {
    double temperatureK = -1.0;
    double a = 0.0;   // attraction, L2 atm / mol2
    double b = 0.0;   // co-volume, L / mol
    double rt = 0.0;  // R T, L atm / mol
};

GasTerms keptTerms;

const GasTerms& TermsAt(double temperatureK) {
    GasTerms& kept = keptTerms;
    if (kept.temperatureK != temperatureK) {
        const double rt = kRLiterAtm * temperatureK;
        const double kappa = 0.37464 + 1.54226 * kAcentric - 0.26992 * kAcentric * kAcentric;
        const double root = 1.0 + kappa * (1.0 - std::sqrt(temperatureK / kCriticalK));
        const double a = 0.45724 * kRLiterAtm * kRLiterAtm * kCriticalK * kCriticalK /
                         kCriticalAtm * root * root;
        const double b = 0.07780 * kRLiterAtm * kCriticalK / kCriticalAtm;
        kept.temperatureK = temperatureK;
        kept.a = a;
        kept.b = b;
        kept.rt = rt;
    }
    return kept;
}

GasState Co2GasState(double pco2Atm, double temperatureK) {
    if (!(pco2Atm > 0.0) || !(temperatureK > 0.0) || !std::isfinite(pco2Atm)) return {NAN, 1.0};
    const GasTerms& terms = TermsAt(temperatureK);
    const double A = terms.a * pco2Atm / (terms.rt * terms.rt);
    const double B = terms.b * pco2Atm / terms.rt;
    double z[3];
    const int n = CubicRoots(-(1.0 - B), A - 3.0 * B * B - 2.0 * B, -(A * B - B * B - B * B * B), z);
    constexpr double sqrt2 = std::numbers::sqrt2;
    GasState best{NAN, 1.0};
    for (int k = 0; k < n; ++k) {
        if (!(z[k] > B)) continue;
        const double lnPhi = z[k] - 1.0 - std::log(z[k] - B) -
                             A / (2.0 * sqrt2 * B) *
                                 std::log((z[k] + (1.0 + sqrt2) * B) / (z[k] + (1.0 - sqrt2) * B));
        // Of a gas and a liquid root the stable phase has the lower fugacity.
        if (std::isfinite(lnPhi) && !(lnPhi >= best.lnPhi)) best = {lnPhi, z[k]};
    }
    return best;
}

// p x phi(p) at temperatureK, in natural logs: ln p + ln phi.
double LogFugacity(double p, double temperatureK) {
    return std::log(p) + std::log(Co2FugacityCoefficient(p, temperatureK));
}

// The pressure term (log10) of V (P - 1 bar) / RT at temperatureK, V at P.
double PressureTerm(double pressurePsia, double temperatureK) {
    const double bar = pressurePsia * kBarPerPsia;
    return Co2PartialMolarVolume(temperatureK, bar).v * (bar - 1.0) / (kRBarCm3 * temperatureK) /
           std::log(10.0);
}

// What the pressure term gains where the gas's pressure is above the water's.
double GasAboveWaterTerm(double pressurePsia, double pco2Atm, double temperatureK) {
    const double gas = pco2Atm * kPsiaPerAtm;
    if (!std::isfinite(gas) || !(gas > pressurePsia)) return 0.0;
    return PressureTerm(gas, temperatureK) - PressureTerm(pressurePsia, temperatureK);
}

// The partial pressure (atm) past which a gas above the water's pressure
// dissolves less for more: ln f rises with ln p by the compressibility factor,
// the term of the gas above the water by (V + (P - 1) dV/dP) p / RT, and the
// two meet where the gas's molar volume has shrunk to about the partial molar
// volume of dissolved CO2 (near 2,800 atm at 25 C). `solubility` is the log
// of what the gas dissolves at a ln p, which rises to that peak and falls past
// it: the peak is found by golden sections in ln p between the water's own
// pressure, at or below which the term is nought, and 100,000 atm, where the
// gas is denser than any dissolved CO2. Infinite where no water's pressure is
// given.
template <typename Solubility>
double PeakPressure(double pressurePsia, Solubility solubility) {
    const double waterAtm = pressurePsia / kPsiaPerAtm;
    if (!std::isfinite(waterAtm)) return INFINITY;
    constexpr double kGolden = 0.6180339887498949;
    double low = std::log(std::fmax(waterAtm, 1.0)), high = std::log(1e5);
    double left = high - kGolden * (high - low), right = low + kGolden * (high - low);
    double atLeft = solubility(left), atRight = solubility(right);
    for (int k = 0; k < 80 && high - low > 1e-10; ++k) {
        if (!(atLeft < atRight)) {
            high = right;
            right = left;
            atRight = atLeft;
            left = high - kGolden * (high - low);
            atLeft = solubility(left);
        } else {
            low = left;
            left = right;
            atLeft = atRight;
            right = low + kGolden * (high - low);
            atRight = solubility(right);
        }
    }
    return std::fmax(std::exp(0.5 * (low + high)), waterAtm);
}

// The partial pressure whose ln(p phi(p)) less the term of the gas above the
// water is `target`, on the rising side of that function: Newton's steps in
// ln p from the ideal gas's root, which settle in a few (d ln f / d ln p is the
// compressibility factor, the term's slope (V + (P - 1) dV/dP) P / RT); where
// a step finds no rising slope or they do not settle, bracketed below the
// function's peak and bisected in ln p. NaN where the target is above the
// peak: no gas holds that much CO2 in the water.
double Co2PressureOf(double target, double pressurePsia, double temperatureK) {
    const auto g = [&](double lnP) {
        const double p = std::exp(lnP);
        return LogFugacity(p, temperatureK) -
               std::log(10.0) * GasAboveWaterTerm(pressurePsia, p, temperatureK);
    };
    double x = target;
    for (int k = 0; k < kNewtonSteps && std::isfinite(x); ++k) {
        const double p = std::exp(x);
        const GasState gas = Co2GasState(p, temperatureK);
        const bool real = std::isfinite(gas.lnPhi);
        double slope = real ? gas.z : 1.0;
        if (p * kPsiaPerAtm > pressurePsia) {
            const double bar = p * kPsiaPerAtm * kBarPerPsia;
            const Co2Volume volume = Co2PartialMolarVolume(temperatureK, bar);
            slope -= (volume.v + (bar - 1.0) * volume.perBar) * bar / (kRBarCm3 * temperatureK);
        }
        if (!(slope > kLeastSlope)) break;
        const double value = x + (real ? gas.lnPhi : 0.0) -
                             std::log(10.0) * GasAboveWaterTerm(pressurePsia, p, temperatureK);
        const double step = (value - target) / slope;
        if (!std::isfinite(step)) break;
        x -= step;
        if (std::fabs(step) < kNewtonSettled) return std::exp(x);
    }
    const double lnPeak = std::log(PeakPressure(pressurePsia, g));
    if (std::isfinite(lnPeak) && !(g(lnPeak) >= target)) return NAN;
    double low = std::fmin(target - 1.0, lnPeak);
    double high = std::fmin(target + 1.0, lnPeak);
    for (int k = 0; k < 40 && g(low) > target; ++k) low -= 1.0;
    for (int k = 0; k < 40 && g(high) < target; ++k) high = std::fmin(high + 1.0, lnPeak);
    for (int k = 0; k < 100 && high - low > 1e-12; ++k) {
        const double mid = 0.5 * (low + high);
        if (g(mid) < target) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return std::exp(0.5 * (low + high));
}

// The last few answers of a pure function of up to four doubles, matched by their
// bits: the passes of one water ask again and again for the fugacity of the same
// pCO2 at the same temperature, and the results passes of a water for the gas of
// the CO2 its reference pass found.
template <int kSlots>
class KeptAnswers {
  public:
    template <typename Compute>
    double Of(double x, double y, double z, double u, Compute compute) {
        const Key key{std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(y),
                      std::bit_cast<uint64_t>(z), std::bit_cast<uint64_t>(u)};
        for (int k = 0; k < filled_; ++k)
            if (keys_[k] == key) return answers_[k];
        const double answer = compute();
        keys_[next_] = key;
        answers_[next_] = answer;
        next_ = (next_ + 1) % kSlots;
        if (filled_ < kSlots) ++filled_;
        return answer;
    }

  private:
    struct Key {
        uint64_t x, y, z, u;
        bool operator==(const Key&) const = default;
    };
    Key keys_[kSlots]{};
    double answers_[kSlots]{};
    int filled_ = 0;
    int next_ = 0;
};

KeptAnswers<8> keptLogPhi;
KeptAnswers<8> keptPressures;
// Every pass of a water asks for its Henry's constant and its CO2's solubility
// at its conditions, and every results pass for the gas over its CO2.
KeptAnswers<4> keptHenryLogs;
// Its passes move the ionic strength, not the temperature and pressure: the
// constant at no salt is kept by those two.
KeptAnswers<4> keptFreshHenryLogs;
KeptAnswers<4> keptSolubilityLogs;
KeptAnswers<8> keptGasOfActivity;

// ln phi at pco2Atm and temperatureK as Co2GasState gives it (NAN where no gas
// is), kept.
double KeptLogPhi(double pco2Atm, double temperatureK) {
    return keptLogPhi.Of(pco2Atm, temperatureK, 0.0, 0.0,
                         [&] { return Co2GasState(pco2Atm, temperatureK).lnPhi; });
}

// Co2PressureOf, kept.
double KeptPressureOf(double target, double pressurePsia, double temperatureK) {
    return keptPressures.Of(target, pressurePsia, temperatureK, 0.0,
                            [&] { return Co2PressureOf(target, pressurePsia, temperatureK); });
}

}  // namespace

double Co2HenryLog(double temperatureC, double pressurePsia, double ionicStrength) {
    return keptHenryLogs.Of(temperatureC, pressurePsia, ionicStrength, 0.0, [&] {
        // The pressure term of a reaction volume: ln K falls by V (P - 1 bar) / RT.
        const double fresh = keptFreshHenryLogs.Of(temperatureC, pressurePsia, 0.0, 0.0, [&] {
            return TemperatureLine(temperatureC) +
                   PressureTerm(pressurePsia, temperatureC + 273.16);
        });
        const double salt = ionicStrength > 0.0
                                ? kCo2Setschenow * std::fmin(ionicStrength, kMostSaltingStrength)
                                : 0.0;
        return fresh + salt;
    });
}

double Co2FugacityCoefficient(double pco2Atm, double temperatureK) {
    const double lnPhi = KeptLogPhi(pco2Atm, temperatureK);
    return std::isfinite(lnPhi) ? std::exp(lnPhi) : 1.0;
}

double Co2SolubilityLogAt(double henryLog, double pressurePsia, double pco2Atm,
                          double temperatureK) {
    return keptSolubilityLogs.Of(henryLog, pressurePsia, pco2Atm, temperatureK, [&] {
        return henryLog + GasAboveWaterTerm(pressurePsia, pco2Atm, temperatureK) -
               std::log10(Co2FugacityCoefficient(pco2Atm, temperatureK));
    });
}

double Co2PressureOfFugacity(double fugacityAtm, double temperatureK) {
    if (!(fugacityAtm > 0.0) || !std::isfinite(fugacityAtm)) return 0.0;
    // No water's pressure term: a water at any pressure above the gas's.
    return KeptPressureOf(std::log(fugacityAtm), INFINITY, temperatureK);
}

double Co2PressureOfActivity(double activity, double henryLog, double pressurePsia,
                             double temperatureK) {
    return keptGasOfActivity.Of(activity, henryLog, pressurePsia, temperatureK, [&] {
        const double fugacity = activity * Exp10(henryLog);
        if (!(fugacity > 0.0) || !std::isfinite(fugacity)) return 0.0;
        return KeptPressureOf(std::log(fugacity), pressurePsia, temperatureK);
    });
}
