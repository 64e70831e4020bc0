// CO2's solubility held to the chemistry: Henry's constant along PHREEQC's
// temperature expression, pressure lowering it through the partial molar volume
// of dissolved CO2 (never raising it), salt lowering it, and the fugacity of a
// dense gas falling below its partial pressure as the Peng-Robinson equation of
// state (written out here, solved another way) and PHREEQC's own figures have it.
#include "engine/inputs/co2_solubility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/inputs/co2_reference.h"

namespace {

using co2ref::Kelvin;
using co2ref::PlummerBusenbergLogK;
using co2ref::ReferencePhi;

// Dissolved CO2 in mol/kg as the program gives it at a pCO2, temperature (F),
// total pressure (psia) and ionic strength.
double ProgramMolality(double pco2, double fahrenheit, double psia, double ionicStrength) {
    const double c = (fahrenheit - 32.0) / 1.8;
    const double henry = Co2HenryLog(c, psia, ionicStrength);
    return std::pow(10.0, -Co2SolubilityLogAt(henry, psia, pco2, c + 273.16)) * pco2;
}

}  // namespace

// At 1 atm and no salt the constant follows phreeqc.dat's temperature
// expression from 0 to 250 C, and so does its change from one temperature to
// the next: a water heated along a profile dissolves what PHREEQC's would
// (straight lines 0.03 off it once turned a heated water's CO2 up past 150 C).
TEST(Co2Solubility, HenryConstantFollowsTheTemperatureExpression) {
    const double psia = 14.696;
    for (double c = 0.0; c <= 250.0; c += 5.0) {
        EXPECT_NEAR(-Co2HenryLog(c, psia, 0.0), PlummerBusenbergLogK(c + 273.15), 0.002) << c << " C";
        if (c == 0.0) continue;
        const double step = Co2HenryLog(c - 5.0, psia, 0.0) - Co2HenryLog(c, psia, 0.0);
        EXPECT_NEAR(step, PlummerBusenbergLogK(c + 273.15) - PlummerBusenbergLogK(c + 268.15), 0.001) << c << " C";
    }
}

// Total pressure lowers the solubility by exp(-V (P - 1 bar) / RT) with V the
// partial molar volume of dissolved CO2, never a gain: a quarter at 200 atm
// and 25 C. V grows with the temperature (34.8 cm3/mol at 25 C, 39 at 100 C,
// 52 at 200 C and 300 atm) and falls a little with pressure, as phreeqc.dat
// has it: its drop of log K from the water's 1 atm (or the saturation
// pressure, 1.96 atm at 120 C, 4.70 at 150 C, 15.4 at 200 C) to 500, 1,000,
// 3,000, 6,000 and 10,000 psia (PHREEQC, pure water under CO2(g)). A volume
// held at 33 left a water at 186.6 C and 320 atm 12 % over PHREEQC's CO2, and
// 22 % at 443 K and 766 atm; the old rule raised it 3.4 times at 3,000 psia.
TEST(Co2Solubility, PressureLowersTheConstantByThePartialMolarVolume) {
    struct Drops {
        double c, baseAtm, drop[5];
    };
    const Drops phreeqc[] = {{25.0, 1.0, {0.0204, 0.0413, 0.1247, 0.2486, 0.4119}},
                             {50.0, 1.0, {0.0194, 0.0394, 0.1187, 0.2360, 0.3899}},
                             {80.0, 1.0, {0.0186, 0.0377, 0.1132, 0.2244, 0.3694}},
                             {120.0, 1.959, {0.0176, 0.0362, 0.1092, 0.2154, 0.3520}},
                             {150.0, 4.700, {0.0164, 0.0352, 0.1085, 0.2135, 0.3463}},
                             {200.0, 15.376, {0.0118, 0.0328, 0.1125, 0.2214, 0.3525}}};
    const double psia[] = {500.0, 1000.0, 3000.0, 6000.0, 10000.0};
    for (const Drops& d : phreeqc) {
        const double base = Co2HenryLog(d.c, d.baseAtm * 14.69595, 0.0);
        double before = 0.0;
        for (size_t k = 0; k < std::size(psia); ++k) {
            SCOPED_TRACE(std::to_string(d.c) + " C, " + std::to_string(psia[k]) + " psia");
            const double drop = Co2HenryLog(d.c, psia[k], 0.0) - base;
            EXPECT_NEAR(drop, d.drop[k], 0.001 + 0.003 * d.drop[k]);
            EXPECT_GT(drop, before);
            before = drop;
        }
    }
    const double quarter =
        std::pow(10.0, Co2HenryLog(25.0, 200.0 * 14.696, 0.0) - Co2HenryLog(25.0, 14.696, 0.0));
    EXPECT_NEAR(1.0 / quarter, 0.76, 0.03);
}

// Salt lowers it by the Setschenow relation, log10 by k I with k between
// 0.06 and 0.12 kg/mol (Weiss 1974 for sea water; Duan and Sun 2003 for NaCl).
TEST(Co2Solubility, SaltLowersTheSolubility) {
    for (double strength : {0.1, 0.7, 1.5, 3.0}) {
        const double k =
            (Co2HenryLog(60.0, 500.0, strength) - Co2HenryLog(60.0, 500.0, 0.0)) / strength;
        EXPECT_GE(k, 0.06) << strength;
        EXPECT_LE(k, 0.12) << strength;
    }
}

// The fugacity coefficient: the Peng-Robinson equation as written above, over
// 1 to 700 atm and 77 to 250 F (liquid CO2 at 77 F above its vapour pressure,
// 63.6 atm); 1 as the pressure vanishes.
TEST(Co2Solubility, FugacityCoefficientIsPengRobinsons) {
    for (double f : {77.0, 120.0, 160.0, 200.0, 250.0}) {
        for (double atm : {0.001, 1.0, 10.0, 30.0, 60.0, 70.0, 100.0, 150.0, 300.0, 700.0}) {
            const double k = Kelvin(f);
            EXPECT_NEAR(Co2FugacityCoefficient(atm, k), ReferencePhi(atm, k),
                        2e-3 * ReferencePhi(atm, k))
                << f << " F " << atm << " atm";
        }
        EXPECT_NEAR(Co2FugacityCoefficient(1e-4, Kelvin(f)), 1.0, 1e-4);
        EXPECT_EQ(Co2FugacityCoefficient(0.0, Kelvin(f)), 1.0);
    }
    // A gas at 30 atm and 120 F is some 12 % short of its pressure, one at 150
    // atm over half: PHREEQC (phreeqc.dat) dissolves 13,790 and 37,158 mg/L of
    // CO2 at 30 and 150 atm in a brine at 120 F and 3,000 psia that holds 524
    // mg/L at 1 atm; at a fixed brine, temperature and total pressure the
    // dissolved CO2 goes as p phi(p).
    const double k = Kelvin(120.0);
    const double atOne = Co2FugacityCoefficient(1.0, k);
    EXPECT_NEAR(30.0 * Co2FugacityCoefficient(30.0, k) / atOne, 13790.0 / 524.0,
                0.02 * 13790.0 / 524.0);
    EXPECT_NEAR(150.0 * Co2FugacityCoefficient(150.0, k) / atOne, 37158.0 / 524.0,
                0.02 * 37158.0 / 524.0);
}

// The partial pressure over a dissolved CO2 inverts the fugacity: p phi(p) = f
// at every pressure, gas or liquid, and nothing for no CO2. The partial
// pressure over the CO2 a gas dissolves is that gas, above the water's own
// pressure too (seen failing: a water typed at pH 4.3 and 1 atm showed 23.9 atm
// of CO2 on its page and 25.4 on Vary pH's point at its pH, each path taking
// the Henry constant at another pressure).
TEST(Co2Solubility, PressureOfAFugacityInvertsIt) {
    for (double f : {77.0, 160.0, 250.0}) {
        for (double atm : {1e-5, 0.01, 1.0, 30.0, 64.0, 100.0, 300.0, 1000.0}) {
            const double k = Kelvin(f);
            const double fugacity = atm * Co2FugacityCoefficient(atm, k);
            EXPECT_NEAR(Co2PressureOfFugacity(fugacity, k), atm, 1e-7 * atm) << f << " " << atm;
            for (double psia : {14.696, 500.0, 3000.0}) {
                const double c = (f - 32.0) / 1.8;
                const double henry = Co2HenryLog(c, psia, 0.5);
                const double molality = ProgramMolality(atm, f, psia, 0.5);
                EXPECT_NEAR(Co2PressureOfActivity(molality, henry, psia, c + 273.16), atm,
                            1e-7 * atm)
                    << f << " F, " << psia << " psia, " << atm << " atm";
            }
        }
        EXPECT_EQ(Co2PressureOfFugacity(0.0, Kelvin(f)), 0.0);
        EXPECT_EQ(Co2PressureOfFugacity(-1.0, Kelvin(f)), 0.0);
        EXPECT_EQ(Co2PressureOfFugacity(NAN, Kelvin(f)), 0.0);
    }
}

// Above the water's pressure a denser gas dissolves less once its molar
// volume falls to that of dissolved CO2 (near 2,800 atm at 25 C): the CO2 a
// water holds peaks there. The partial pressure over a dissolved CO2 is the
// root below that peak, rising with the CO2; a CO2 past the peak has none
// (seen failing: sea water holding what 1,000 atm dissolves at 1,000 atm
// showed 1,831 atm at 100 F and then 694,334 atm at 110 F, past the peak to
// where the fugacity coefficient overflows). The peak is found here by
// scanning the solubility itself.
TEST(Co2Solubility, PressureOfACo2PastItsPeakIsNone) {
    for (double f : {32.0, 77.0, 110.0, 130.0, 200.0, 250.0}) {
        for (double psia : {14.696, 3000.0, 14696.0}) {
            SCOPED_TRACE(std::to_string(f) + " F, " + std::to_string(psia) + " psia");
            const double c = (f - 32.0) / 1.8;
            const double k = c + 273.16;
            const double henry = Co2HenryLog(c, psia, 0.7);
            double peakAtm = 0.0, most = 0.0;
            for (double atm = 1.0; atm < 20000.0; atm *= 1.001) {
                const double m = ProgramMolality(atm, f, psia, 0.7);
                if (m > most) {
                    most = m;
                    peakAtm = atm;
                }
            }
            ASSERT_GT(peakAtm, 1000.0);
            ASSERT_LT(peakAtm, 19000.0);
            if (f == 77.0 && psia < 15.0) {
                EXPECT_NEAR(peakAtm, 2800.0, 200.0);
            }
            double last = 0.0;
            for (double share : {0.2, 0.5, 0.9, 0.99, 0.9999}) {
                const double p = Co2PressureOfActivity(share * most, henry, psia, k);
                ASSERT_TRUE(std::isfinite(p)) << share;
                EXPECT_LE(p, peakAtm * 1.002) << share;
                EXPECT_GT(p, last) << share;
                EXPECT_NEAR(ProgramMolality(p, f, psia, 0.7), share * most, 1e-6 * most) << share;
                last = p;
            }
            for (double over : {1.001, 1.5, 10.0, 1e30})
                EXPECT_FALSE(std::isfinite(Co2PressureOfActivity(over * most, henry, psia, k)))
                    << over;
        }
    }
}

// Put together: the dissolved CO2 rises with its partial pressure and never
// with the total pressure (a water below the gas's pressure is at the gas's,
// the same to the last digits); at the CO2-flood brine's conditions (120 F, 3,000
// psia, ionic strength 1.38) it is PHREEQC's 524 mg/L at 1 atm (0.0119 mol/kg
// as CO2 in its 0.977 kg of water a litre) within 10 %.
TEST(Co2Solubility, DissolvedCo2RisesWithTheGasNotWithTotalPressure) {
    for (double f : {77.0, 160.0, 250.0}) {
        double lastGas = 0.0;
        for (double pco2 : {0.01, 1.0, 10.0, 100.0, 300.0}) {
            double lastTotal = INFINITY;
            for (double psia : {14.7, 1000.0, 3000.0, 10000.0}) {
                const double m = ProgramMolality(pco2, f, psia, 0.7);
                EXPECT_LE(m, lastTotal * (1.0 + 1e-12))
                    << f << " F " << pco2 << " atm " << psia << " psia";
                lastTotal = m;
            }
            const double m = ProgramMolality(pco2, f, 3000.0, 0.7);
            EXPECT_GT(m, lastGas) << f << " F " << pco2 << " atm";
            lastGas = m;
        }
    }
    EXPECT_NEAR(ProgramMolality(1.0, 120.0, 3000.0, 1.378), 524.0 / 44010.0 / 0.977,
                0.1 * 524.0 / 44010.0 / 0.977);
}
