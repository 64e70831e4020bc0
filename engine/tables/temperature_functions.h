// Explicit temperature functions of equilibrium constants. About forty reactions
// have a fitted log10 K(T) = a + b T + c / T + d log10 T + e / T^2 (T in K) that
// replaces the van 't Hoff estimate. Each is used at T itself up to the top of the
// program's range, 300 C, and above that top it is extrapolated linearly in 1/T
// through its values at the top and 1 K below it. Eleven of them hand over, at a
// stated temperature, to an expression that holds where the first one does not
// (see kHandOvers), and so do two sodium pairs from their van 't Hoff line.
#pragma once

#include "engine/tables/species_tables.h"

struct TemperatureFunction {
    int reaction;  // index in the reaction table
    double a, b, c, d, e;
    double topK;  // the function at T itself up to here, linear in 1/T above
};

// An expression log10 K = a + b T + c / T + d log10 T + e / T^2 + f T^2 that takes
// over a reaction's function from fromK up. It is moved by the difference of the
// two at fromK, so the constant runs on without a step; fromK is where the two
// cross, or, for the CaHCO3+ pair, where they run parallel 0.11 apart.
struct HandOver {
    int reaction;
    double fromK;
    double a, b, c, d, e, f;
};
constexpr int kHandOverCount = 13;
extern const HandOver kHandOvers[kHandOverCount];

constexpr int kTemperatureFunctionCount = 41;
// The fitted functions, in reaction order.
extern const TemperatureFunction kTemperatureFunctions[kTemperatureFunctionCount];

// Reactions whose constant is a function of pH, not of temperature (their log10 K is
// slope x pH + offset); the speciation recomputes them from its settled pH.
constexpr int kPhLinearReactionA = 157;  // 1.68 pH - 5.7
constexpr int kPhLinearReactionB = 158;  // 1.52 pH - 5.4

// The borate constant (reaction 25): its function is multiplied by the van 't Hoff Kw.
constexpr int kBorateReaction = 25;
// Calcite and aragonite: the stable form is never the more soluble.
constexpr int kCalciteReaction = 12;
constexpr int kAragoniteReaction = 21;

// The top of the functions (K): 300 C, the top of the program's range. The rows are
// the expressions of the published WATEQ4F and PHREEQC data bases, which those
// programs evaluate at T itself over the whole range; where a row leaves the
// measurements below 300 C a hand-over carries it on.
constexpr double kFunctionTopK = 573.16;

// log10 K of one function at temperatureK itself.
double EvaluateTemperatureFunction(const TemperatureFunction& f, double temperatureK);

// log10 K of one function at temperatureK (with its hand-over, if it has one) up to
// its top; above it the line in 1/T through its values 1 K below the top and at the top.
double FunctionLogK(const TemperatureFunction& f, double temperatureK);

// Writes reactionK of every function row for temperatureK. logKwAtT is log10 of the
// van 't Hoff Kw at T, by which the borate constant is scaled (being linear in 1/T,
// it carries past the top as it is). Aragonite's constant is held at or above
// calcite's.
void ApplyTemperatureFunctions(double temperatureK, double logKwAtT, double* reactionK);

// Writes reactionK of the reactions that hand over from their van 't Hoff line (the
// hand-overs without a function row), from where they hand over up; below that
// they keep the van 't Hoff constant. Past the top of the functions the line in 1/T.
void ApplyVanHoffHandOvers(double temperatureK, const ReactionTable& table, double* reactionK);

// reactionK of the two pH-linear rows (the same at every temperature).
void ApplyPhLinearConstants(double ph, double* reactionK);
