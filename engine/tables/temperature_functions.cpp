// Fitted temperature functions of the silica, carbonate, sulfate, fluoride and
// sulfide equilibria and their ion pairs. The fits are those of the WATEQ family of
// speciation programs (Ball and Nordstrom, 1991, USGS Open-File Report 91-183);
// 35 and 68 are the three-term carbonic-acid fits, which stay within 0.03 of
// Plummer and Busenberg (1982) up to 200 C; 12 and 21 are Plummer and Busenberg's
// calcite and aragonite, 137 their CO2 solubility. The hand-overs are the
// expressions of PHREEQC's phreeqc.dat (data/thermo/reactions.tsv names each).
#include "engine/tables/temperature_functions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/tables/equilibrium_constants.h"
#include "engine/tables/power_of_ten.h"

// a + b T + c / T + d log10 T + e / T^2, and the top of each
const TemperatureFunction kTemperatureFunctions[kTemperatureFunctionCount] = {
    {12, -171.9065, -0.077993, 2839.319, 71.595, 0.0, kFunctionTopK},            // calcite
    {13, -302.3724, -0.050698, 15669.69, 108.18466, -1119669.0, kFunctionTopK},  // H3SiO4-
    {14, -294.0184, -0.07265, 11204.49, 108.18466, -1119669.0, kFunctionTopK},   // H2SiO4-2
    {17, 197.52, 0.0, -8669.8, -69.835, 0.0, kFunctionTopK},                     // anhydrite
    {18, 68.2401, 0.0, -3221.51, -25.0627, 0.0, kFunctionTopK},                  // gypsum
    // The sulfate pairs CaSO4, NaSO4- and MgSO4 on their 25 C constant and enthalpy
    // (van 't Hoff, written as a + c / T), up to their hand-overs.
    {23, 3.509427, 0.0, -360.6026, 0.0, 0.0, kFunctionTopK},
    {20, 13.248, 0.0, 10217.1, -6.1894, 0.0, kFunctionTopK},
    {21, -171.9773, -0.077993, 2903.293, 71.595, 0.0, kFunctionTopK},  // aragonite
    {25, 28.6059, 0.012078, 1573.21, -13.2248, 0.0, kFunctionTopK},    // borate, times Kw
    {26, 0.6322, -0.001225, -2835.76, 0.0, 0.0, kFunctionTopK},
    {35, 8.153, -0.02194, -2382.3, 0.0, 0.0, kFunctionTopK},            // H2CO3 = HCO3- + H+
    {62, 66.348, 0.0, -4298.2, -25.271, 0.0, kFunctionTopK},            // fluorite
    {68, 5.388, -0.02199, -2730.7, 0.0, 0.0, kFunctionTopK},            // HCO3- = CO3-2 + H+
    {71, 1.520944, 0.0, -244.7727, 0.0, 0.0, kFunctionTopK},            // NaSO4- pair
    {72, 3.106, 0.0, -673.6, 0.0, 0.0, kFunctionTopK},                  // KSO4- pair
    {73, 0.991, 0.00667, 0.0, 0.0, 0.0, kFunctionTopK},                 // MgCO3 pair
    {74, -59.215, 0.0, 2537.455, 20.92298, 0.0, kFunctionTopK},         // MgHCO3+ pair
    {75, 5.705085, 0.0, -994.3890, 0.0, 0.0, kFunctionTopK},            // MgSO4 pair
    {77, 1209.12, 0.31294, -34765.05, -478.782, 0.0, kFunctionTopK},    // CaHCO3+ pair
    {78, -1228.732, -0.299444, 35512.75, 485.818, 0.0, kFunctionTopK},  // CaCO3 pair
    {79, -3.248, 0.014867, 0.0, 0.0, 0.0, kFunctionTopK},               // SrHCO3+ pair
    {80, -38.253, 0.0, -656.27, 14.327, 0.0, kFunctionTopK},
    {81, 88.5, 0.0, -9391.6, -27.121, 0.0, kFunctionTopK},
    {82, 51.578, 0.0, -11168.9, -14.865, 0.0, kFunctionTopK},
    {89, -56.889, 0.006473, 2307.9, 19.8858, 0.0, kFunctionTopK},
    {91, 11.17, -0.02386, -3279.0, 0.0, 0.0, kFunctionTopK},  // H2S = HS- + H+
    {97, -0.09, 0.0, -1032.0, 0.0, 0.0, kFunctionTopK},
    {101, 0.41, 0.0, -1309.0, 0.0, 0.0, kFunctionTopK},
    {135, -1.019, 0.012826, 0.0, 0.0, 0.0, kFunctionTopK},                      // SrCO3 pair
    {137, 108.3865, 0.01985076, -6919.53, -40.45154, 669365.0, kFunctionTopK},  // CO2(g)
    {142, 155.0305, 0.0, -7239.594, -56.58638, 0.0, kFunctionTopK},             // strontianite
    {143, -14805.9622, -2.4660924, 756968.533, 5436.3588, -40553604.0, kFunctionTopK},  // celestite
    {144, 136.035, 0.0, -7680.41, -48.595, 0.0, kFunctionTopK},                         // barite
    {145, 607.642, 0.121098, -20011.25, -236.4948, 0.0, kFunctionTopK},                 // witherite
    {202, -2.033, 0.012645, 429.01, 0.0, 0.0, kFunctionTopK},
    {220, 2.497, 0.0, -3833.0, 0.0, 0.0, kFunctionTopK},
    {336, 226.374, 0.0, -18247.8, -73.597, 0.0, kFunctionTopK},
    {339, 1.447, -0.004153, 0.0, 0.0, -214949.0, kFunctionTopK},
    {395, -0.26, 0.0, -731.0, 0.0, 0.0, kFunctionTopK},
    {561, -3.0938, 0.013669, 0.0, 0.0, 0.0, kFunctionTopK},  // BaHCO3+ pair
    {562, 0.113, 0.008721, 0.0, 0.0, 0.0, kFunctionTopK},    // BaCO3 pair
};

// From where each hand-over takes its row over (K), and the expression.
const HandOver kHandOvers[kHandOverCount] = {
    // Calcite: phreeqc.dat's fit to the solubilities of Ellis (1959) and Plummer and
    // Busenberg (1982), 0 to 300 C, from 39.7 C, where it meets the function.
    {12, 312.86, -67.87, -5.1813e-2, 0.0, 30.25746, 0.0, 0.0},
    // Anhydrite: Blount and Dickson (1973), from 29.1 C, where it meets the function.
    {17, 302.26, 5.725, -2.478e-2, -790.4, 0.0, 0.0, 0.0},
    // Gypsum: the fit of Appelo (2015), from 33.1 C, where it meets the function.
    {18, 306.26, 72.244, -1.474e-2, -4040.0, -23.7823, 0.0, 0.0},
    // H2CO3 = HCO3- + H+ and HCO3- = CO3-2 + H+: Plummer and Busenberg (1982), from
    // 165.6 C and 189.6 C, where the three-term fits meet them.
    {35, 438.76, -356.3094, -0.06091964, 21834.37, 126.8339, -1684915.0, 0.0},
    {68, 462.76, -107.8871, -0.03252849, 5151.79, 38.92561, -563713.9, 0.0},
    // The sulfate pairs: phreeqc.dat's fits to the solubilities of the sulfate
    // minerals, 0 to 200 C, which bind more sulfate as the water heats than one
    // enthalpy does. CaSO4 from 40 C, where the two meet; NaSO4-, KSO4- and MgSO4,
    // 0.2 to 0.5 above the table at 25 C, keep their 25 C constant and follow the
    // fits' course from there.
    {23, 313.16, 1.478, 8.29e-3, -538.2, 0.0, 0.0, 0.0},
    {71, 298.16, -0.304, 4.51e-3, -28.9, 0.0, 0.0, 0.0},
    {72, 298.16, -3.0246, 9.986e-3, 0.0, 0.0, 1.093e5, 0.0},
    {75, 298.16, 0.0, 9.64e-3, -136.0, 0.0, 0.0, 0.0},
    // Ca+2 + HCO3- = CaHCO3+: phreeqc.dat's pair, from 148 C, where it runs parallel
    // to the function (0.11 below); the function itself climbs to 7.2 at 300 C.
    {77, 421.16, -51.6141, -0.07430749, -6042.21, 38.92561, -563713.9, 0.0},
    // Celestite: Howell et al. (1992), from 98.5 C, where it meets the function.
    {143, 371.66, -7.14, 6.11e-3, 75.0, 0.0, 0.0, -1.79e-5},
    // Pairs that have no function row, from their van 't Hoff line. Na+ + HCO3- =
    // NaHCO3: phreeqc.dat's fit to calcite's solubilities in NaCl, from 122.3 C,
    // where it meets the line; at 250 C the line's constant is a third of the
    // fit's. 2 Na+ + SO4-2 = Na2SO4: phreeqc.dat's fit to the
    // sulfates' solubilities in NaCl, from 44.0 C, where it meets the table's
    // constant; in a hot brine the pair takes most of the sulfate.
    {70, 395.50, -3.589, 7.94e-3, 273.0, 0.0, 0.0, 0.0},
    {148, 317.19, 15.432, -5.75e-3, -4796.0, 0.0, 0.0, 0.0},
};

namespace {

double HandOverLogK(const HandOver& h, double temperatureK) {
    const double t = temperatureK;
    return h.a + h.b * t + h.c / t + h.d * std::log10(t) + h.e / (t * t) + h.f * t * t;
}

const HandOver* HandOverOf(int reaction) {
    for (const HandOver& h : kHandOvers)
        if (h.reaction == reaction) return &h;
    return nullptr;
}

// The function with its hand-over, at T itself.
double FunctionAndHandOverLogK(const TemperatureFunction& f, double temperatureK) {
    const HandOver* h = HandOverOf(f.reaction);
    if (h == nullptr || temperatureK <= h->fromK)
        return EvaluateTemperatureFunction(f, temperatureK);
    return HandOverLogK(*h, temperatureK) + EvaluateTemperatureFunction(f, h->fromK) -
           HandOverLogK(*h, h->fromK);
}

}  // namespace

double EvaluateTemperatureFunction(const TemperatureFunction& f, double temperatureK) {
    const double invT = 1.0 / temperatureK;
    double logK = f.a + f.b * temperatureK + f.c * invT + f.e * invT * invT;
    if (f.d != 0.0) logK += f.d * std::log10(temperatureK);
    return logK;
}

double FunctionLogK(const TemperatureFunction& f, double temperatureK) {
    if (temperatureK <= f.topK) return FunctionAndHandOverLogK(f, temperatureK);
    const double lowerK = f.topK - 1.0;
    const double y1 = FunctionAndHandOverLogK(f, lowerK);
    const double y2 = FunctionAndHandOverLogK(f, f.topK);
    return y1 - (y2 - y1) / (1.0 / lowerK - 1.0 / f.topK) * (1.0 / temperatureK - 1.0 / lowerK);
}

void ApplyTemperatureFunctions(double temperatureK, double logKwAtT, double* reactionK) {
    for (const TemperatureFunction& f : kTemperatureFunctions) {
        double logK = FunctionLogK(f, temperatureK);
        if (f.reaction == kBorateReaction) logK += logKwAtT;
        reactionK[f.reaction] = Exp10(logK);
    }
    // The two fits keep aragonite the more soluble up to 630 C; past that, where
    // they cross, it is held at calcite's constant.
    if (reactionK[kAragoniteReaction] < reactionK[kCalciteReaction])
        reactionK[kAragoniteReaction] = reactionK[kCalciteReaction];
}

void ApplyVanHoffHandOvers(double temperatureK, const ReactionTable& table, double* reactionK) {
    for (const HandOver& h : kHandOvers) {
        if (temperatureK <= h.fromK) continue;
        const auto row = [&h](const TemperatureFunction& f) { return f.reaction == h.reaction; };
        if (std::any_of(std::begin(kTemperatureFunctions), std::end(kTemperatureFunctions), row))
            continue;
        // logK25 - deltaH (1/T - 1/298.16) / (R ln 10), written as a + c / T.
        const double slope = table.deltaH[h.reaction] / (kLn10 * kGasConstantKcal);
        const double offset = table.logK25[h.reaction] + slope / kReferenceTemperatureK;
        const TemperatureFunction line{h.reaction, offset, 0.0, -slope, 0.0, 0.0, kFunctionTopK};
        reactionK[h.reaction] = Exp10(FunctionLogK(line, temperatureK));
    }
}

void ApplyPhLinearConstants(double ph, double* reactionK) {
    reactionK[kPhLinearReactionA] = Exp10(1.68 * ph - 5.7);
    reactionK[kPhLinearReactionB] = Exp10(1.52 * ph - 5.4);
}
