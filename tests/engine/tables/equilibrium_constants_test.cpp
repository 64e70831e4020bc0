// Equilibrium constants at temperature and pressure: the 25 C identity, van 't Hoff
// against a hand calculation, the fitted functions at their branch temperatures and
// against the published expressions, the pressure factor, and the kept results of
// earlier temperatures.
#include "engine/tables/equilibrium_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/records.h"
#include "engine/tables/constants_records.h"
#include "engine/tables/temperature_functions.h"

namespace {

class EquilibriumConstants : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngineRecords();
        ResetConstantsRecords();
        InitSpeciesTable();
        ResetLogK25Entries();
    }
    void TearDown() override { ResetEngineRecords(); }

    void At(double temperatureC, double pressureBar = 1.0, double ionicStrength = 0.0) {
        const double kelvin = temperatureC + 273.16;
        ComputeConstantsAtTemperature(temperatureC, kelvin, reactionTable, reactionLogK, reactionK,
                                      waterConstants, kwResult);
        // In NaCl the salt's equivalents are its ionic strength.
        ApplyPressureCorrections(temperatureC, kelvin, pressureBar, ionicStrength, reactionLogK,
                                 reactionK);
    }
    static double LogK(int reaction) { return std::log10(reactionK[reaction]); }
};

// Reactions whose constant is not the van 't Hoff value: the fitted functions, the
// pH-linear pair and the ion product of water.
std::set<int> ExplicitReactions() {
    std::set<int> rows{kPhLinearReactionA, kPhLinearReactionB, Reaction::kWaterIonProduct};
    for (const TemperatureFunction& f : kTemperatureFunctions) rows.insert(f.reaction);
    return rows;
}

TEST_F(EquilibriumConstants, At25CAnd1BarEveryOtherReactionKeepsItsTableConstant) {
    At(25.0, 1.0);
    const std::set<int> explicitRows = ExplicitReactions();
    for (int i = 0; i < kReactionCount; ++i) {
        if (explicitRows.count(i)) continue;
        EXPECT_NEAR(reactionLogK[i], reactionTable.logK25[i], 1e-12) << "reaction " << i;
        EXPECT_NEAR(LogK(i), reactionTable.logK25[i], 1e-12) << "reaction " << i;
    }
}

TEST_F(EquilibriumConstants, At25CAnd1AtmThePressureCorrectionIsBelowATenThousandth) {
    At(25.0, 1.01325);
    const std::set<int> explicitRows = ExplicitReactions();
    for (int i = 0; i < kReactionCount; ++i) {
        if (explicitRows.count(i)) continue;
        EXPECT_NEAR(reactionLogK[i], reactionTable.logK25[i], 1e-4) << "reaction " << i;
        EXPECT_NEAR(LogK(i), reactionTable.logK25[i], 1e-4) << "reaction " << i;
    }
}

TEST_F(EquilibriumConstants, VanHoffMatchesAHandCalculation) {
    // Reaction 152 keeps the van 't Hoff value in reactionLogK: logK25 -14, 13.35
    // kcal/mol. At 75 C: dlog K = dH / (R ln 10) (1/298.16 - 1/348.16)
    // = 13350 / (1.98719 x 2.302585) x 4.81657e-4 = 1.405296.
    At(75.0);
    EXPECT_NEAR(reactionLogK[Reaction::kWaterIonProduct], -14.0 + 1.405296, 1e-5);
    // Kw itself is that of Marshall and Franck: pKw 12.71 at 75 C (their Table 2,
    // saturation pressure), within the difference their density term makes here.
    EXPECT_NEAR(LogK(Reaction::kWaterIonProduct), -12.71, 0.03);
}

TEST_F(EquilibriumConstants, FittedFunctionsReplaceTheTable) {
    At(25.0);
    // Hydrogen sulfide: 11.17 - 0.02386 T - 3279 / T at 298.16 K
    // = 11.17 - 7.11410 - 10.99745 = -6.94155; reactionLogK keeps the table's -6.99.
    EXPECT_NEAR(LogK(91), -6.94155, 1e-5);
    EXPECT_NEAR(reactionLogK[91], -6.99, 1e-12);
    // Carbonic acid: 8.153 - 6.54163 - 7.98998 = -6.37861; a pressure-corrected row, so
    // its reactionLogK follows the corrected constant.
    EXPECT_NEAR(LogK(35), -6.37861, 5e-5);
    EXPECT_NEAR(reactionLogK[35], LogK(35), 1e-12);
    // Borate: its function times the van 't Hoff Kw (1e-14 at 25 C):
    // 28.6059 + 3.60118 + 5.27640 - 32.72409 - 14 = -9.24061.
    EXPECT_NEAR(LogK(25), -9.24061, 5e-5);
}

// Every function runs on without a step across its top (300 C) and across the
// temperature where a hand-over takes it over.
TEST_F(EquilibriumConstants, FunctionsAreContinuousAtTheirTopsAndHandOvers) {
    std::vector<std::pair<int, double>> joins;
    for (const TemperatureFunction& f : kTemperatureFunctions)
        joins.push_back({f.reaction, f.topK});
    for (const HandOver& h : kHandOvers) {
        joins.push_back({h.reaction, h.fromK});
        joins.push_back({h.reaction, kFunctionTopK});
    }
    for (const auto& [reaction, kelvin] : joins) {
        const double celsius = kelvin - 273.16;
        At(celsius);
        const double atJoin = LogK(reaction);
        At(celsius + 1e-6);
        EXPECT_NEAR(LogK(reaction), atJoin, 1e-6) << "reaction " << reaction << " at " << celsius;
    }
}

TEST_F(EquilibriumConstants, FunctionsLinearInInverseTemperatureKeepTheirValuesAboveTheirTops) {
    // 220: 2.497 - 3833 / T; at 623.16 K (350 C): 2.497 - 6.150908 = -3.653908.
    At(350.0);
    EXPECT_NEAR(LogK(220), -3.653908, 1e-6);
    // A curved function does not: the CaCO3 pair follows its tangent in 1/T from
    // 300 C, above the curve that turns down.
    const double t = 623.16;
    const double fitted = -1228.732 - 0.299444 * t + 35512.75 / t + 485.818 * std::log10(t);
    EXPECT_GT(LogK(78) - fitted, 0.1);
}

// A published expression log10 K = A1 + A2 T + A3 / T + A4 log10 T + A5 / T^2 + A6 T^2.
struct Published {
    const char* what;
    int reaction;
    double a[6];
    double within;  // log units
};
double PublishedLogK(const double (&a)[6], double t) {
    return a[0] + a[1] * t + a[2] / t + a[3] * std::log10(t) + a[4] / (t * t) + a[5] * t * t;
}

// The constants of the minerals, the carbonate system and the ion pairs against
// the analytic expressions of the data bases distributed with PHREEQC 3.8.9
// (phreeqc.dat, wateq4f.dat), 25 to 300 C at 1 bar. Seen failing: every row
// carried on in 1/T past 200 C, the CaHCO3+ pair 4.3 above phreeqc.dat's at 250 C,
// the NaHCO3 pair 0.48 and the Na2SO4 pair 4.8 below it, calcite and carbonic acid
// 0.4 too soluble at 300 C, anhydrite 0.6 and celestite 0.5 off the measurements at
// 150 C, the sulfate pairs on one heat of reaction, CaSO4 0.6 weaker than
// phreeqc.dat's at 150 C.
TEST_F(EquilibriumConstants, ConstantsFollowThePublishedExpressionsFrom25To300C) {
    const Published rows[] = {
        // phreeqc.dat (Ellis 1959, Plummer and Busenberg 1982, 0-300 C); the
        // table's -8.480 at 25 C is 0.03 below it.
        {"calcite", 12, {-67.87, -5.1813e-2, 0, 30.25746, 0, 0}, 0.035},
        // Plummer and Busenberg (1982), in phreeqc.dat and wateq4f.dat alike.
        {"aragonite", 21, {-171.9773, -0.077993, 2903.293, 71.595, 0, 0}, 0.035},
        // wateq4f.dat.
        {"barite, wateq4f.dat", 144, {136.035, 0, -7680.41, -48.595, 0, 0}, 0.01},
        // phreeqc.dat (Blount, 1977; Templeton, 1960).
        {"barite, phreeqc.dat", 144, {-49.595, -3.913e-2, -1530, 22.836, 0, 0}, 0.31},
        // phreeqc.dat and pitzer.dat (Howell et al., 1992).
        // wateq4f.dat's function up to 98.5 C keeps within 0.075 of it.
        {"celestite", 143, {-7.14, 6.11e-3, 75, 0, 0, -1.79e-5}, 0.075},
        // phreeqc.dat (Blount and Dickson, 1973).
        {"anhydrite", 17, {5.725, -2.478e-2, -790.4, 0, 0, 0}, 0.05},
        // phreeqc.dat (Appelo, 2015).
        {"gypsum", 18, {72.244, -1.474e-2, -4040, -23.7823, 0, 0}, 0.035},
        {"strontianite", 142, {155.0305, 0, -7239.594, -56.58638, 0, 0}, 0.01},
        {"witherite", 145, {607.642, 0.121098, -20011.25, -236.4948, 0, 0}, 0.01},
        {"fluorite", 62, {66.348, 0, -4298.2, -25.271, 0, 0}, 0.01},
        {"CaCO3 pair", 78, {-1228.732, -0.299444, 35512.75, 485.818, 0, 0}, 0.01},
        {"MgHCO3+ pair", 74, {-59.215, 0, 2537.455, 20.92298, 0, 0}, 0.01},
        {"SrCO3 pair", 135, {-1.019, 0.012826, 0, 0, 0, 0}, 0.01},
        {"BaCO3 pair", 562, {0.113, 0.008721, 0, 0, 0, 0}, 0.01},
        {"HSO4-", 89, {-56.889, 0.006473, 2307.9, 19.8858, 0, 0}, 0.01},
        {"H2S = HS- + H+", 91, {11.17, -0.02386, -3279.0, 0, 0, 0}, 0.01},
        {"H4SiO4 = H3SiO4- + H+",
         13,
         {-302.3724, -0.050698, 15669.69, 108.18466, -1119669, 0},
         0.01},
    };
    // phreeqc.dat's CO3-2 + H+ = HCO3- and CO3-2 + 2 H+ = CO2 + H2O (Plummer and
    // Busenberg, 1982); the engine's three-term fits stay within 0.04 of them.
    const double bicarbonate[6] = {107.8871, 0.03252849, -5151.79, -38.92561, 563713.9, 0};
    const double carbonicAcid[6] = {464.1965, 0.09344813, -26986.16, -165.75951, 2248628.9, 0};
    // phreeqc.dat's Ca+2 + CO3-2 + H+ = CaHCO3+; up to 148 C wateq4f.dat's pair
    // (Plummer and Busenberg, 1982), above it phreeqc.dat's within 0.12.
    const double caHco3[6] = {56.273, -4.1779e-2, -11194, 0, 0, 0};
    const double caHco3Wateq[6] = {1209.12, 0.31294, -34765.05, -478.782, 0, 0};
    // phreeqc.dat's sulfate pairs: CaSO4 itself from 40 C; NaSO4-, KSO4- and MgSO4
    // keep the table's 25 C constant and follow the expression's course from there.
    const double caSo4[6] = {1.478, 8.29e-3, -538.2, 0, 0, 0};
    // phreeqc.dat's NaHCO3 and Na2SO4 pairs from 122.3 C and 44.0 C, where they
    // meet the van 't Hoff line and the table's constant.
    const std::pair<Published, double> handedOver[] = {
        {{"NaHCO3 pair", 70, {-3.589, 7.94e-3, 273, 0, 0, 0}, 0.01}, 122.3},
        {{"Na2SO4 pair", 148, {15.432, -5.75e-3, -4796, 0, 0, 0}, 0.01}, 44.0},
    };
    const Published courses[] = {
        {"NaSO4- pair", 71, {-0.304, 4.51e-3, -28.9, 0, 0, 0}, 0.01},
        {"KSO4- pair", 72, {-3.0246, 9.986e-3, 0, 0, 1.093e5, 0}, 0.01},
        {"MgSO4 pair", 75, {0, 9.64e-3, -136, 0, 0, 0}, 0.01},
    };
    At(25.0);
    double at25[kReactionCount];
    for (const Published& p : courses) at25[p.reaction] = LogK(p.reaction);
    for (double celsius :
         {25.0, 40.0, 60.0, 80.0, 100.0, 125.0, 150.0, 175.0, 200.0, 225.0, 250.0, 275.0, 300.0}) {
        SCOPED_TRACE(celsius);
        At(celsius);
        const double t = celsius + 273.16;
        for (const Published& p : rows)
            EXPECT_NEAR(LogK(p.reaction), PublishedLogK(p.a, t), p.within) << p.what;
        const double hco3 = PublishedLogK(bicarbonate, t);
        EXPECT_NEAR(LogK(35), hco3 - PublishedLogK(carbonicAcid, t), 0.04) << "H2CO3";
        EXPECT_NEAR(LogK(68), -hco3, 0.04) << "HCO3-";
        const double caHco3Published =
            celsius < 148.0 ? PublishedLogK(caHco3Wateq, t) : PublishedLogK(caHco3, t) - hco3;
        EXPECT_NEAR(LogK(77), caHco3Published, celsius < 148.0 ? 0.01 : 0.12) << "CaHCO3+";
        if (celsius >= 40.0) {
            EXPECT_NEAR(LogK(23), PublishedLogK(caSo4, t), 0.01) << "CaSO4";
        }
        for (const auto& [p, fromCelsius] : handedOver) {
            if (celsius >= fromCelsius) {
                EXPECT_NEAR(LogK(p.reaction), PublishedLogK(p.a, t), p.within) << p.what;
            }
        }
        for (const Published& p : courses)
            EXPECT_NEAR(LogK(p.reaction) - at25[p.reaction],
                        PublishedLogK(p.a, t) - PublishedLogK(p.a, 298.16), p.within)
                << p.what;
    }
}

// Calcite is the stable form of calcium carbonate: aragonite is never the less
// soluble, at any temperature or pressure. Seen failing: from 106 C on, calcite on
// its heat of reaction above aragonite's extrapolated fit.
TEST_F(EquilibriumConstants, AragoniteIsNeverLessSolubleThanCalcite) {
    for (double celsius = 0.0; celsius <= 800.0; celsius += 5.0) {
        for (double bar : {1.0, 300.0, 700.0}) {
            At(celsius, bar);
            EXPECT_GE(reactionK[21], reactionK[12]) << celsius << " C, " << bar << " bar";
        }
    }
}

// Anhydrite grows the less soluble of the two calcium sulfates as the water warms
// past the temperature where their constants cross: 47.0 C with phreeqc.dat's
// expressions (Blount and Dickson 1973; Appelo 2015), 57 C with pitzer.dat's.
// Seen failing: the crossing at 68 C, gypsum on its own line from 40 C.
TEST_F(EquilibriumConstants, GypsumAndAnhydriteCrossNearPhreeqcs) {
    double crossing = -1.0;
    for (double celsius = 0.0; celsius <= 100.0 && crossing < 0.0; celsius += 0.1) {
        At(celsius);
        if (LogK(Reaction::kAnhydrite) < LogK(Reaction::kGypsum)) crossing = celsius;
    }
    EXPECT_NEAR(crossing, 47.0, 10.0);
}

// 10,000 psia is 689.48 bar (PHREEQC: pressure 680.46 atm). PHREEQC 3, phreeqc.dat,
// log K at 680.46 atm less log K at 1 atm (at 150 C: at its saturation pressure,
// 4.7 atm), in NaCl solutions of ionic strength I: calcite (CaCO3 = Ca+2 +
// CO3-2), carbonic acid's second dissociation (HCO3- = CO3-2 + H+, the negative
// of LK_SPECIES("HCO3-")), its first (CO2 + H2O = HCO3- + H+, LK_SPECIES("HCO3-")
// less LK_SPECIES("CO2")) and the formation of the CaSO4 pair (Ca+2 + SO4-2 =
// CaSO4) and of the Na2SO4 pair (2 Na+ + SO4-2 = Na2SO4): pressure dissolves
// calcite, dissociates the acid and breaks the pairs up.
TEST_F(EquilibriumConstants, PressureMovesTheCarbonateAndSulfateConstantsAsPhreeqcDoes) {
    struct Case {
        double celsius, ionicStrength, calcite, k2, k1, caso4Pair, na2so4Pair;
    };
    const Case cases[] = {
        {25.0, 0.0, -7.8360 + 8.4479, 10.329 - 10.016, 6.352 - 6.045, 2.1102 - 2.1445,
         -2.7189 + 2.3682},
        {25.0, 0.7, -7.8997 + 8.4479, 10.329 - 10.020, 6.352 - 6.088, 2.1595 - 2.1445,
         -2.6625 + 2.3682},
        {150.0, 0.0, -9.7782 + 10.320, 10.385 - 10.111, 6.768 - 6.461, 3.5218 - 3.7123,
         1.5211 - 1.6637},
        {150.0, 0.7, -9.8628 + 10.320, 10.385 - 10.101, 6.768 - 6.524, 3.5820 - 3.7127,
         1.5660 - 1.6640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.celsius << " C, I " << c.ionicStrength);
        At(c.celsius, 1.0, c.ionicStrength);
        const double calcite = LogK(12), k2 = LogK(68), k1 = LogK(35), pair = LogK(23),
                     sodiumPair = LogK(148);
        At(c.celsius, 689.48, c.ionicStrength);
        EXPECT_NEAR(LogK(12) - calcite, c.calcite, 0.03);
        EXPECT_NEAR(LogK(68) - k2, c.k2, 0.03);
        EXPECT_NEAR(LogK(35) - k1, c.k1, 0.03);
        EXPECT_NEAR(LogK(23) - pair, c.caso4Pair, 0.03);
        EXPECT_NEAR(LogK(148) - sodiumPair, c.na2so4Pair, 0.03);
        EXPECT_NEAR(reactionLogK[12], LogK(12), 1e-12);
    }
}

TEST_F(EquilibriumConstants, KeptPressureCorrectionsFollowTheConstantsTheyStartFrom) {
    At(60.0, 50.0);
    const double calcite = reactionK[12];
    const double calciteLog = reactionLogK[12];
    // More conditions than are kept, then the first again: computed afresh or kept,
    // the same constants.
    for (int k = 1; k <= 12; ++k) At(60.0, 50.0 + 10.0 * k);
    At(60.0, 50.0);
    EXPECT_EQ(reactionK[12], calcite);
    EXPECT_EQ(reactionLogK[12], calciteLog);
    // Each salt strength its own corrections, kept for the strength and for
    // equivalents that differ from it only in digits below the strength's grid, and
    // found again in any order.
    const double strengths[] = {0.5, 0.6, 1.2, 0.5 + 1e-12};
    double calciteAt[4];
    for (int k = 0; k < 4; ++k) {
        At(60.0, 50.0, strengths[k]);
        calciteAt[k] = reactionK[12];
        if (k > 0 && k < 3) {
            EXPECT_NE(calciteAt[k], calciteAt[k - 1]) << strengths[k];
        }
    }
    EXPECT_EQ(calciteAt[3], calciteAt[0]);
    for (int k = 3; k >= 0; --k) {
        At(60.0, 50.0, strengths[k]);
        EXPECT_EQ(reactionK[12], calciteAt[k]) << strengths[k];
    }
    // The same conditions on another starting constant (a changed table) are not
    // answered from what was kept.
    ComputeConstantsAtTemperature(60.0, 333.16, reactionTable, reactionLogK, reactionK,
                                  waterConstants, kwResult);
    reactionK[12] *= 2.0;
    ApplyPressureCorrections(60.0, 333.16, 50.0, 0.0, reactionLogK, reactionK);
    EXPECT_NEAR(reactionK[12], 2.0 * calcite, 1e-12 * calcite);
    EXPECT_NEAR(reactionLogK[12], calciteLog + std::log10(2.0), 1e-12);
}

TEST_F(EquilibriumConstants, WaterPropertiesAreFilled) {
    At(25.0);
    EXPECT_NEAR(waterConstants.debyeA, 0.5108, 1e-3);
    EXPECT_NEAR(waterConstants.debyeB, 0.3286, 1e-3);
    EXPECT_NEAR(std::log10(kwResult), -13.995, 0.003);
    EXPECT_NEAR(waterConstants.bariumCarbonatePairK, std::pow(10.0, 0.113 + 0.008721 * 298.16),
                1e-9);
    // BaSO4: 1e-10 with the CaSO4 pair's enthalpy, unchanged at 25 C.
    EXPECT_NEAR(waterConstants.bariumSulfatePairK, 1e-10, 1e-22);
}

TEST_F(EquilibriumConstants, KeptResultsFollowTemperatureAndTableChanges) {
    At(60.0, 50.0);
    double first[kReactionCount];
    for (int i = 0; i < kReactionCount; ++i) first[i] = reactionK[i];
    const double firstA = waterConstants.debyeA;
    At(25.0);
    At(80.0);
    At(60.0, 50.0);
    for (int i = 0; i < kReactionCount; ++i) EXPECT_DOUBLE_EQ(reactionK[i], first[i]) << i;
    EXPECT_DOUBLE_EQ(waterConstants.debyeA, firstA);

    // The pressure correction of one call does not stay in the next.
    At(60.0, 1.0);
    EXPECT_LT(reactionK[12], first[12]);

    // A changed table entry is seen at a temperature computed before, once its
    // writer raised the tables' generation; in any other table, at once.
    reactionTable.logK25[153] += 1.0;
    ++thermoTablesGeneration;
    At(60.0, 50.0);
    EXPECT_NEAR(std::log10(reactionK[153]) - std::log10(first[153]), 1.0, 1e-9);
    static ReactionTable other;
    other = reactionTable;
    other.logK25[153] += 1.0;
    ComputeConstantsAtTemperature(60.0, 333.16, other, reactionLogK, reactionK, waterConstants,
                                  kwResult);
    ApplyPressureCorrections(60.0, 333.16, 50.0, 0.0, reactionLogK, reactionK);
    EXPECT_NEAR(std::log10(reactionK[153]) - std::log10(first[153]), 2.0, 1e-9);
    // The logK25 resets raise the generation only when they change an entry.
    const uint32_t generation = thermoTablesGeneration;
    ResetLogK25Entries();
    EXPECT_EQ(thermoTablesGeneration, generation);
    reactionTable.logK25[142] = 0.0;
    ResetLogK25Entries();
    EXPECT_NE(thermoTablesGeneration, generation);
}

}  // namespace
