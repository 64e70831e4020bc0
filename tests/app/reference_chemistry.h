// The chemistry the seeded runs hold the program's pages to, from published
// fits and constants (not the program's tables): Henry's law for CO2 with the
// gas's fugacity and the pressure term of its dissolved volume (phreeqc.dat's,
// from the CO2 reference of the engine's tests), the carbonic acid's two
// dissociations, H2S's first, the pKa of ammonium, boric and silicic acid, and
// the activity of an ion in a dilute water.
// Temperatures in kelvin, pressures in atm.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/inputs/co2_reference.h"

namespace reference_chemistry {

constexpr double kGasConstant = 82.05746;  // cm3 atm / (mol K)
constexpr double kAtmPerBar = 0.986923;

inline double Kelvin(double celsius) {
    return celsius + 273.15;
}

// log10 of the Henry constant of CO2, CO2(g) = CO2(aq) (mol/kg water/atm):
// the fit of Plummer and Busenberg (1982) that phreeqc.dat carries, 0 to 250 C
// (-1.468 at 25 C).
inline double LogHenryCo2(double t) {
    return 108.3865 + 0.01985076 * t - 6919.53 / t - 40.45154 * std::log10(t) + 669365.0 / (t * t);
}

// log10 of the first and second dissociation constants of carbonic acid,
// CO2(aq) + H2O = HCO3- + H+ and HCO3- = CO3-2 + H+ (Plummer and Busenberg
// 1982; 6.352 and 10.329 at 25 C), at 1 atm.
inline double LogK1(double t) {
    return -356.3094 - 0.06091964 * t + 21834.37 / t + 126.8339 * std::log10(t) -
           1684915.0 / (t * t);
}
inline double LogK2(double t) {
    return -107.8871 - 0.03252849 * t + 5151.79 / t + 38.92561 * std::log10(t) -
           563713.9 / (t * t);
}

// log10 of the first dissociation constant of hydrogen sulfide, H2S(aq) =
// HS- + H+, at 1 atm: the analytic expression of WATEQ4F (Ball and Nordstrom
// 1991), log K = 11.17 - 0.02386 T - 3279/T (-6.94 at 25 C, -6.52 at 100 C,
// -7.05 at 200 C).
inline double LogKH2s(double t) {
    return 11.17 - 0.02386 * t - 3279.0 / t;
}

// pKa of the ammonium ion, NH4+ = NH3 + H+ (Bates and Pinching 1949, 0 to
// 50 C, its form taken on past that): pKa = 0.09018 + 2729.92/T, 9.25 at
// 25 C.
inline double PkaAmmonium(double t) {
    return 0.09018 + 2729.92 / t;
}

// The change of log10 K with pressure of a reaction of volume change dv
// (cm3/mol) and compressibility change dk (cm3/mol/bar), from 1 atm to p:
// ln(Kp/K1) = -dv (P-1)/RT + dk (P-1)^2 / 2RT, P in bar (Millero 1995).
inline double LogKPressureShift(double t, double p, double dv, double dk) {
    const double bar = (p - 1.0) / kAtmPerBar;
    const double rt = 83.14472 * t;  // cm3 bar / mol
    return (-dv * bar + 0.5 * dk * bar * bar) / rt / std::log(10.0);
}
// Millero (1995): the volume and compressibility changes of the two
// dissociations at c degrees Celsius.
inline double LogK1AtPressure(double t, double p) {
    const double c = t - 273.15;
    return LogK1(t) + LogKPressureShift(t, p, -25.50 + 0.1271 * c, (-3.08 + 0.0877 * c) * 1e-3);
}
inline double LogK2AtPressure(double t, double p) {
    const double c = t - 273.15;
    return LogK2(t) + LogKPressureShift(t, p, -15.82 - 0.0219 * c, (1.13 - 0.1475 * c) * 1e-3);
}

// The density of liquid water on its saturation line (g/cm3): the auxiliary
// equation of Wagner and Pruss (1993, the IAPWS supplementary release on
// saturation properties), 0.997 at 25 C, 0.865 at 200 C, 0.799 at 250 C.
inline double SaturatedWaterDensity(double t) {
    const double tau = 1.0 - t / 647.096;
    constexpr double b[] = {1.99274064, 1.09965342, -0.510839303,
                            -1.75493479, -45.5170352, -6.74694450e5};
    constexpr double e[] = {1.0 / 3.0, 2.0 / 3.0, 5.0 / 3.0, 16.0 / 3.0, 43.0 / 3.0, 110.0 / 3.0};
    double r = 1.0;
    for (int k = 0; k < 6; ++k) r += b[k] * std::pow(tau, e[k]);
    return 0.322 * r;
}

// The saturation (vapour) pressure of water at `t` (atm): the auxiliary
// equation of Wagner and Pruss (1993), 1.00 atm at 100 C, 6.10 at 160 C,
// 15.35 at 200 C.
inline double SaturationPressure(double t) {
    const double tau = 1.0 - t / 647.096;
    const double sum = -7.85951783 * tau + 1.84408259 * std::pow(tau, 1.5) -
                       11.7866497 * std::pow(tau, 3.0) + 22.6807411 * std::pow(tau, 3.5) -
                       15.9618719 * std::pow(tau, 4.0) + 1.80122502 * std::pow(tau, 7.5);
    return 22.064 * 9.86923 * std::exp(647.096 / t * sum);  // MPa to atm
}

// log10 of the ion product of water, H2O = H+ + OH-, at `t` and `p` atm: the
// equation of Marshall and Franck (1981), good from 0 to 1000 C, at the
// saturated liquid's density (-14.00 at 25 C, -12.27 at 100 C, -11.29 at
// 200 C, -11.19 at 250 C), with the pressure's shift by the ionization's
// volume change, -22.1 cm3/mol (Millero), taken at every temperature (0.39
// in the log at 1,000 atm and 25 C).
inline double LogKw(double t, double p) {
    const double logRho = std::log10(SaturatedWaterDensity(t));
    return -4.098 - 3245.2 / t + 2.2362e5 / (t * t) - 3.984e7 / (t * t * t) +
           (13.957 - 1262.3 / t + 8.5641e5 / (t * t)) * logRho +
           LogKPressureShift(t, p, -22.1, 0.0);
}

// The fugacity coefficient of CO2 gas at `t` and `p` by the Peng-Robinson
// equation of state (Tc 304.2 K, Pc 72.8 atm, acentric factor 0.225): of the
// roots of the cubic, the stable phase's (the lowest Gibbs energy).
inline double FugacityCoefficientCo2(double t, double p) {
    constexpr double tc = 304.2, pc = 72.8, omega = 0.225;
    const double kappa = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double alpha = std::pow(1.0 + kappa * (1.0 - std::sqrt(t / tc)), 2.0);
    const double r = kGasConstant;
    const double a = 0.45724 * r * r * tc * tc / pc * alpha;
    const double b = 0.07780 * r * tc / pc;
    const double A = a * p / (r * r * t * t);
    const double B = b * p / (r * t);
    // Z^3 + c2 Z^2 + c1 Z + c0 = 0
    const double c2 = -(1.0 - B), c1 = A - 3.0 * B * B - 2.0 * B, c0 = -(A * B - B * B - B * B * B);
    std::vector<double> roots;
    const double q = (3.0 * c1 - c2 * c2) / 9.0;
    const double rr = (9.0 * c2 * c1 - 27.0 * c0 - 2.0 * c2 * c2 * c2) / 54.0;
    const double d = q * q * q + rr * rr;
    if (d >= 0.0) {
        const double s = std::cbrt(rr + std::sqrt(d)), u = std::cbrt(rr - std::sqrt(d));
        roots.push_back(s + u - c2 / 3.0);
    } else {
        const double theta = std::acos(rr / std::sqrt(-q * q * q));
        for (int k = 0; k < 3; ++k)
            roots.push_back(2.0 * std::sqrt(-q) * std::cos((theta + 2.0 * M_PI * k) / 3.0) -
                            c2 / 3.0);
    }
    double best = INFINITY;
    for (double z : roots) {
        if (!(z > B)) continue;
        const double lnPhi = z - 1.0 - std::log(z - B) -
                             A / (2.0 * std::sqrt(2.0) * B) *
                                 std::log((z + (1.0 + std::sqrt(2.0)) * B) /
                                          (z + (1.0 - std::sqrt(2.0)) * B));
        best = std::min(best, lnPhi);
    }
    return std::exp(best);
}

// The molality of dissolved CO2 (mol/kg water) under `pco2` atm of the gas at
// `t` and a total pressure `p` (at least the pCO2), its activity coefficient
// taken as 1: Henry's law, the fugacity of the gas, and the pressure term of
// the dissolved gas's partial molar volume `volume` (cm3/mol; 32 to 35 by the
// published figures).
inline double DissolvedCo2(double t, double pco2, double p, double volume) {
    const double total = std::max(p, pco2);
    return std::pow(10.0, LogHenryCo2(t)) * FugacityCoefficientCo2(t, pco2) * pco2 *
           std::exp(-volume * (total - 1.0) / (kGasConstant * t));
}
constexpr double kLeastCo2Volume = 32.0;
constexpr double kMostCo2Volume = 35.0;
// The same with the volume phreeqc.dat gives dissolved CO2 at `t` and the
// total pressure (34.8 cm3/mol at 25 C and 1 atm, 39.1 at 100 C, 52.1 at 200 C
// and 300 atm), as PHREEQC takes it (its log K of CO2 from 1 atm to 1,000 atm
// within 0.0002 from 0 to 250 C). kLeastCo2Volume is below it at every
// temperature: the most any water dissolves.
inline double DissolvedCo2(double t, double pco2, double p) {
    const double total = std::max(p, pco2);
    return DissolvedCo2(t, pco2, p, co2ref::PartialMolarVolume(t, total / kAtmPerBar));
}

// The dielectric constant of water at `t` (Malmberg and Maryott 1956).
inline double DielectricConstantOfWater(double t) {
    const double c = t - 273.15;
    return 87.740 - 0.40008 * c + 9.398e-4 * c * c - 1.410e-6 * c * c * c;
}
// The Davies activity coefficient's log10 of an ion of charge z at ionic
// strength `i` and `t`: A from the dielectric constant of water (Malmberg and
// Maryott 1956) at a density of 1. Sound to a few hundredths in the log up to an
// ionic strength of 0.1, where the checks use it.
inline double LogGammaDavies(int z, double i, double t) {
    const double a = 1.82483e6 / std::pow(DielectricConstantOfWater(t) * t, 1.5);
    const double s = std::sqrt(i);
    return -a * z * z * (s / (1.0 + s) - 0.3 * i);
}
// The extended Debye-Hückel log10 activity coefficient of an ion of charge z
// and ion size `size` (angstrom; phreeqc.dat's -gamma 5.4 for HCO3- and
// CO3-2) at ionic strength `i` and `t`: A and B from the dielectric constant
// above and the density of water on its saturation line (A 0.511 and B 0.329
// at 25 C; at 185 C 0.778 and 0.363, where the Davies equation's A at a
// density of 1 is 0.828).
inline double LogGammaExtended(int z, double size, double i, double t) {
    const double eps = DielectricConstantOfWater(t);
    const double rho = SaturatedWaterDensity(t);
    const double a = 1.82483e6 * std::sqrt(rho) / std::pow(eps * t, 1.5);
    const double b = 50.2916 * std::sqrt(rho / (eps * t));
    const double s = std::sqrt(i);
    return -a * z * z * s / (1.0 + b * size * s);
}
constexpr double kCarbonateIonSize = 5.4;
// A neutral species' (dissolved CO2's) log10 activity coefficient: 0.1 I.
inline double LogGammaNeutral(double i) {
    return 0.1 * i;
}

// log10 K of an ion pair at `t` from its value at 25 C and its heat of reaction
// (kcal/mol), van 't Hoff.
inline double LogKVantHoff(double logK25, double deltaHKcal, double t) {
    return logK25 - deltaHKcal * 1000.0 / (2.302585 * 1.987204) * (1.0 / t - 1.0 / 298.15);
}

// pKa of boric acid, B(OH)3 + H2O = B(OH)4- + H+, and of silicic acid,
// H4SiO4 = H3SiO4- + H+: 9.24 and 9.83 at 25 C moved by their heats of
// reaction, 3.224 and 6.12 kcal/mol (van 't Hoff; the constants of phreeqc.dat
// and wateq4f.dat).
inline double PkaBoricAcid(double t) {
    return -LogKVantHoff(-9.24, 3.224, t);
}
inline double PkaSilicicAcid(double t) {
    return -LogKVantHoff(-9.83, 6.12, t);
}

// The metal ions a water's carbonate and bicarbonate pair with, their molalities
// (mol/kg, as if all were free, which bounds the pairing from above).
struct PairingMetals {
    double ca = 0.0, mg = 0.0, sr = 0.0, ba = 0.0, fe = 0.0, na = 0.0;
};

// How many bicarbonate ions are paired for each free one, and carbonate ions
// for each free carbonate ion, in a water of ionic strength `i` at `t`, every
// metal taken as free: the ion pairs of phreeqc.dat and wateq4f.dat (CaHCO3+, MgHCO3+, SrHCO3+,
// BaHCO3+, FeHCO3+, NaHCO3; CaCO3, MgCO3, SrCO3, BaCO3, FeCO3, NaCO3-), each
// activity by the Davies equation. Hot waters pair most: at 134 C a water of
// 100 mg/L of calcium holds some 20 carbonate ions in the CaCO3 pair for each
// free one.
struct Pairing {
    double bicarbonate = 0.0, carbonate = 0.0;
};
inline Pairing PairedPerFreeIon(const PairingMetals& m, double i, double t) {
    const double g1 = std::pow(10.0, LogGammaDavies(1, i, t));
    const double g2 = std::pow(10.0, LogGammaDavies(2, i, t));
    const double lt = std::log10(t);
    const double caHco3 = 1209.12 + 0.31294 * t - 34765.05 / t - 478.782 * lt;
    const double mgHco3 = -59.215 + 2537.455 / t + 20.92298 * lt;
    const double srHco3 = -3.248 + 0.014867 * t;
    const double baHco3 = -3.0938 + 0.013669 * t;
    const double feHco3 = LogKVantHoff(2.0, 0.0, t);
    const double naHco3 = LogKVantHoff(-0.25, 0.0, t);
    const double caCo3 = -1228.732 - 0.299440 * t + 35512.75 / t + 485.818 * lt;
    const double mgCo3 = 0.9910 + 0.00667 * t;
    const double srCo3 = -1.019 + 0.012826 * t;
    const double baCo3 = 0.113 + 0.008721 * t;
    const double feCo3 = LogKVantHoff(4.38, 0.0, t);
    const double naCo3 = LogKVantHoff(1.27, 8.91, t);
    const auto k = [](double logK) { return std::pow(10.0, logK); };
    Pairing p;
    // A pair of one charge with a bicarbonate ion keeps its charge's activity
    // coefficient; NaHCO3 is neutral.
    p.bicarbonate = g2 * (k(caHco3) * m.ca + k(mgHco3) * m.mg + k(srHco3) * m.sr +
                          k(baHco3) * m.ba + k(feHco3) * m.fe) +
                    k(naHco3) * m.na * g1 * g1;
    p.carbonate = g2 * g2 * (k(caCo3) * m.ca + k(mgCo3) * m.mg + k(srCo3) * m.sr +
                             k(baCo3) * m.ba + k(feCo3) * m.fe) +
                  k(naCo3) * m.na * g1 * g2 / g1;
    return p;
}

}  // namespace reference_chemistry
