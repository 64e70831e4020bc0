// Explicit temperature functions of equilibrium constants. About forty reactions
// have a fitted log10 K(T) = a + b T + c / T + d log10 T + e / T^2 (T in K) that
// replaces the van 't Hoff estimate. Each is used at T itself up to the top of the
// range where it agrees with the published constants it was checked against, and
// above that top it is extrapolated linearly in 1/T through its values at the top
// and 1 K below it.
#pragma once

struct TemperatureFunction {
    int reaction;  // index in the reaction table
    double a, b, c, d, e;
    double topK;  // the function at T itself up to here, linear in 1/T above
};

constexpr int kTemperatureFunctionCount = 38;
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

// Tops of the functions (K). Most rows are the expressions of the published WATEQ4F
// and PHREEQC data bases themselves and hold over the whole range they were checked
// over, 25 to 200 C. Celestite's five-term fit turns down steeply past 100 C (log K
// -11.8 at 200 C, where Howell et al., 1992, give -8.1); anhydrite's fit falls 0.4
// below Blount and Dickson (1973) at 150 C. Carried in 1/T from 90 C, both stay
// within 0.15 of those measurements up to 200 C.
constexpr double kFunctionTopK = 473.16;         // 200 C
constexpr double kSulfateFunctionTopK = 363.16;  // 90 C: celestite and anhydrite
// Gypsum's function is used up to 40 C only (above, its own line).
constexpr double kGypsumFunctionTopK = 313.16;

// log10 K of one function at temperatureK itself.
double EvaluateTemperatureFunction(const TemperatureFunction& f, double temperatureK);

// log10 K of one function at temperatureK: the function itself up to its top, above
// it the line in 1/T through its values 1 K below the top and at the top.
double FunctionLogK(const TemperatureFunction& f, double temperatureK);

// Writes reactionK of every function row for temperatureK. logKwAtT is log10 of the
// van 't Hoff Kw at T, by which the borate constant is scaled (being linear in 1/T,
// it carries past the top as it is). Aragonite's constant is held at or above
// calcite's.
void ApplyTemperatureFunctions(double temperatureK, double logKwAtT, double* reactionK);

// reactionK of the two pH-linear rows (the same at every temperature).
void ApplyPhLinearConstants(double ph, double* reactionK);
