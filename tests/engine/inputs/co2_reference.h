// Reference figures of CO2's solubility from outside the program: Plummer and
// Busenberg's temperature expression of CO2(g) (wateq4f.dat) and the Peng-Robinson fugacity
// coefficient of pure CO2, written out here and solved their own way.
#pragma once

#include <cmath>

namespace co2ref {

// wateq4f.dat (Plummer and Busenberg 1982), CO2(g) = CO2: log K = 108.3865 +
// 0.01985076 T - 6919.53/T - 40.45154 log10 T + 669365/T^2 (T in K), mol/kg
// per atm. phreeqc.dat 3.8 carries a fit of its own, 0.009 apart at 200 C and
// 0.03 at 250 C.
inline double PlummerBusenbergLogK(double kelvin) {
    return 108.3865 + 0.01985076 * kelvin - 6919.53 / kelvin - 40.45154 * std::log10(kelvin) +
           669365.0 / (kelvin * kelvin);
}

inline double Kelvin(double fahrenheit) {
    return (fahrenheit - 32.0) / 1.8 + 273.15;
}

// Peng and Robinson (1976) for pure CO2 (Tc 304.2 K, Pc 72.8 atm, acentric
// factor 0.225): Z^3 - (1 - B) Z^2 + (A - 3B^2 - 2B) Z - (AB - B^2 - B^3) = 0,
// ln phi = Z - 1 - ln(Z - B) - A / (2 sqrt2 B) ln((Z + (1 + sqrt2) B) / (Z + (1 -
// sqrt2) B)). Each root is found by Newton's method, from the ideal gas (Z = 1)
// and from the close-packed liquid (Z just above B); of two the stable phase
// has the lower fugacity.
inline double ReferencePhi(double atm, double kelvin) {
    const double r = 0.082057;
    const double kappa = 0.37464 + 1.54226 * 0.225 - 0.26992 * 0.225 * 0.225;
    const double alpha = std::pow(1.0 + kappa * (1.0 - std::sqrt(kelvin / 304.2)), 2.0);
    const double a = 0.45724 * r * r * 304.2 * 304.2 / 72.8 * alpha;
    const double b = 0.07780 * r * 304.2 / 72.8;
    const double A = a * atm / (r * kelvin * r * kelvin);
    const double B = b * atm / (r * kelvin);
    auto f = [&](double z) {
        return z * z * z - (1 - B) * z * z + (A - 3 * B * B - 2 * B) * z - (A * B - B * B - B * B * B);
    };
    auto df = [&](double z) { return 3 * z * z - 2 * (1 - B) * z + (A - 3 * B * B - 2 * B); };
    double best = INFINITY;
    for (double z : {1.0, 1.0001 * B + 1e-9}) {
        for (int k = 0; k < 200; ++k) z -= f(z) / df(z);
        if (!(z > B) || std::fabs(f(z)) > 1e-12) continue;
        const double s2 = std::sqrt(2.0);
        const double lnPhi = z - 1 - std::log(z - B) -
                             A / (2 * s2 * B) * std::log((z + (1 + s2) * B) / (z + (1 - s2) * B));
        best = std::fmin(best, lnPhi);
    }
    return std::exp(best);
}

// The relative dielectric constant of water at `kelvin` and `bar` (Bradley and
// Pitzer 1979): 78.4 at 25 C and 1 bar, 55.5 at 100 C.
inline double WaterDielectric(double kelvin, double bar) {
    const double at1000 = 342.79 * std::exp(-5.0866e-3 * kelvin + 9.469e-7 * kelvin * kelvin);
    const double c = -2.0525 + 3115.9 / (kelvin - 182.89);
    const double b = -8032.5 + 4.2142e6 / kelvin + 2.1417 * kelvin;
    return at1000 + c * std::log((b + bar) / (b + 1000.0));
}

// The partial molar volume of dissolved CO2 (cm3/mol) as phreeqc.dat writes it
// (-Vm 7.235 1.245 0.433 -0.747 -1.575: a1 to a4 and the Born coefficient W,
// in the units of the HKF equation, cal and bar): 41.84 (0.1 a1 + 100 a2 /
// (2600 + P) + (a3 + 1e4 a4 / (2600 + P)) / (T - 228) - 1e5 W d(-1/eps)/dP),
// the Born term's derivative taken here by central differences. 34.8 at 25 C
// and 1 atm, 39.1 at 100 C, 52.1 at 200 C and 300 atm.
inline double PartialMolarVolume(double kelvin, double bar) {
    const double born =
        (1.0 / WaterDielectric(kelvin, bar - 1.0) - 1.0 / WaterDielectric(kelvin, bar + 1.0)) / 2.0;
    const double pressured = 2600.0 + bar;
    const double above = kelvin - 228.0;
    const double calories =
        0.7235 + 124.5 / pressured + 0.433 / above - 7470.0 / (pressured * above) + 1.575e5 * born;
    return 41.84 * calories;
}

// The Setschenow coefficient of CO2 (log10 per mol/kg of ionic strength) that
// brings this expression to PHREEQC's figures for a 1.4 mol/kg brine at 120 F
// and 3,000 psia (524, 13,790 and 37,158 mg/L at 1, 30 and 150 atm) and an
// iron sour water at 160 F and 500 psia (248 mg/L at 0.5 atm).
inline constexpr double kSetschenow = 0.07;

// Dissolved CO2 (mol/kg of water) under `pco2` atm of CO2 at `fahrenheit` and a
// total pressure of `psia`, in water of ionic strength `strength`: K phi p times
// the Poynting factor exp(-V (P - 1 atm) / RT), V at P, and the salting
// 10^(-k I).
inline double Molality(double pco2, double fahrenheit, double psia, double strength) {
    const double kelvin = Kelvin(fahrenheit);
    const double bar = psia * 0.0689476;
    return std::pow(10.0, PlummerBusenbergLogK(kelvin)) * ReferencePhi(pco2, kelvin) * pco2 *
           std::exp(-PartialMolarVolume(kelvin, bar) * (bar - 1.01325) / (83.1446 * kelvin)) *
           std::pow(10.0, -kSetschenow * strength);
}

}  // namespace co2ref
