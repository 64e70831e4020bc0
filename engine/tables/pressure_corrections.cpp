// Pressure dependence of equilibrium constants: ln K(P) = ln K(1 bar) - dV dP / RT
// + dkappa dP^2 / 2RT, with the reaction volume dV (cm3/mol) and compressibility
// dkappa (1e-3 cm3/(mol bar)).
//
// The volumes of the carbonate and sulfate minerals, of carbonic acid's two
// dissociations, of the calcium, magnesium, sodium (both) and potassium sulfate pairs and
// of the calcium and magnesium carbonate pairs come from one set of aqueous molar
// volumes (the ionic-strength dependent volumes of Appelo, Parkhurst and Post,
// 2014, as phreeqc.dat holds them), so that a mineral's volume and the volumes of
// the reactions that carry its ions belong together: pressure dissolves calcite,
// but it also moves bicarbonate towards carbonate and breaks the ion pairs up, and
// a saturation index at pressure is the sum of all three. Each is fitted over
// 0-250 C and ionic strengths 0-2 (water at 1 to 700 bar) as
//   f(t, I) = sum over i, j of c[i][j] x g_i(I) x h_j(t)
//   g = 1, sqrt(I) / (1 + sqrt(I)), I;   h = 1, t/100, (t/100)^2, 100 / (T - 228)
// and held at the ends of those ranges outside them. The pair volumes are those of
// formation, and above the lowest temperatures and strengths positive: pressure
// dissociates the pairs (the CaSO4 pair has its own volume, not anhydrite's).
//
// The other minerals keep their single volumes at infinite dilution (Millero, 1982),
// and the bicarbonate pairs keep their constants at 1 bar, as the pH control's
// carbonate model, which doses acid and alkali, counts them.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/tables/equilibrium_constants.h"

namespace {

// The range the fitted volumes hold over.
constexpr double kFitLowC = 0.0;
constexpr double kFitHighC = 250.0;
constexpr double kFitHighIonicStrength = 2.0;
// The steps per unit of sqrt(I) the strength is taken on.
constexpr double kStrengthGrid = 1e4;

struct FittedTerm {
    int reaction;
    double volume[3][4];  // cm3/mol
    double kappa[3][4];   // 1e-3 cm3/(mol bar)
};

// In the order the corrections are applied.
constexpr FittedTerm kFittedTerms[] = {
    // calcite
    {12,
     {{-128.722, 98.538, -50.5561, 30.751},
      {73.1388, -77.4503, 38.5737, -30.4211},
      {4.14602, -3.02286, 0.600058, -0.992933}},
     {{-167.106, 180.162, -80.3037, 66.4865},
      {113.562, -133.997, 60.2021, -52.8613},
      {2.61764, -3.04242, 1.11343, -1.20421}}},
    // aragonite: calcite's volumes (its own differ by 3 cm3/mol), so that calcite,
    // the stable form, stays the less soluble at any pressure
    {21,
     {{-128.722, 98.538, -50.5561, 30.751},
      {73.1388, -77.4503, 38.5737, -30.4211},
      {4.14602, -3.02286, 0.600058, -0.992933}},
     {{-167.106, 180.162, -80.3037, 66.4865},
      {113.562, -133.997, 60.2021, -52.8613},
      {2.61764, -3.04242, 1.11343, -1.20421}}},
    // gypsum
    {18,
     {{-112.631, 105.461, -52.7835, 31.0358},
      {36.7268, -38.7022, 19.7256, -15.3869},
      {0.400336, 2.16678, -0.941687, 1.50536}},
     {{-158.102, 191.194, -84.7179, 59.9469},
      {60.3396, -70.8975, 31.4251, -28.1376},
      {-2.62696, 3.15676, -1.45557, 1.23093}}},
    // anhydrite
    {17,
     {{-121.209, 105.619, -54.1912, 31.2367},
      {36.7715, -38.821, 19.7809, -15.3881},
      {0.360129, 2.2202, -0.960699, 1.51699}},
     {{-162.198, 193.498, -86.2685, 60.4338},
      {60.8264, -71.6723, 31.7184, -28.3183},
      {-2.71915, 3.31815, -1.5178, 1.25351}}},
    // CaSO4 pair (formation)
    {23,
     {{89.4942, -105.57, 54.1772, -36.198},
      {-37.6837, 39.7054, -20.0208, 15.8457},
      {-0.0411913, -2.54021, 1.04853, -1.67425}},
     {{163.851, -193.39, 86.236, -63.6459},
      {-63.1547, 73.8983, -32.3214, 29.4907},
      {3.60596, -4.20076, 1.76041, -1.69091}}},
    // celestite
    {143,
     {{-116.683, 97.1139, -49.8625, 29.5753},
      {36.3266, -38.084, 19.29, -15.1897},
      {0.791092, 1.7239, -1.00601, 1.41726}},
     {{-151.173, 177.667, -79.2873, 54.2714},
      {59.3516, -69.599, 30.7694, -27.6234},
      {-3.26031, 3.76474, -1.62613, 1.52331}}},
    // barite
    {144,
     {{-106.409, 88.9152, -45.7683, 22.3674},
      {34.5217, -35.869, 18.3483, -13.0366},
      {0.491372, 1.48241, -0.693895, 1.83099}},
     {{-138.112, 162.681, -72.7553, 48.2358},
      {50.9912, -60.9352, 28.1943, -23.528},
      {-0.259554, 0.686638, -0.686906, 0.0458655}}},
    // first dissociation of carbonic acid
    {35,
     {{-73.8228, 62.4129, -33.2223, 20.7333},
      {-1.81413, 3.84044, 1.14185, 2.57526},
      {2.08134, 2.44157, 0.127387, 0.277492}},
     {{-99.0059, 113.065, -51.7181, 43.2738},
      {-13.2899, 8.49203, -0.264877, 7.49065},
      {4.12103, -2.80883, 0.511811, -2.47879}}},
    // second dissociation
    {68,
     {{-60.6569, 41.4741, -21.0693, 14.5285},
      {41.9547, -46.655, 20.7958, -18.5821},
      {3.25677, -7.29548, 1.47331, -1.8848}},
     {{-71.3566, 76.3485, -33.6586, 29.3048},
      {68.6679, -77.257, 32.9539, -33.0729},
      {3.63395, -5.12622, 2.44813, -1.25431}}},
    // MgSO4 pair (formation)
    {75,
     {{91.5017, -109.499, 56.1777, -38.7767},
      {-35.9301, 37.7941, -19.1264, 15.0719},
      {0.314211, -2.60064, 1.07013, -1.93925}},
     {{144.795, -200.565, 89.4506, -72.364},
      {-60.0058, 70.2183, -30.8165, 28.0044},
      {3.75641, -4.3096, 1.80457, -1.75658}}},
    // NaSO4- pair (formation)
    {71,
     {{16.8818, -31.715, 16.2526, -3.84867},
      {-8.45884, 20.3508, -7.79024, 5.53094},
      {1.92089, -0.267051, 0.405534, -1.8396}},
     {{40.1179, -58.275, 25.9237, -9.00094},
      {-24.7425, 28.754, -12.5077, 11.545},
      {1.22594, -1.41774, 0.621204, -0.572381}}},
    // Na2SO4 pair (formation): its log K at 50 to 700 bar in NaCl, fitted as the
    // others' volumes were; in a hot brine it holds most of the sulfate, and pressure
    // gives some of that back
    {148,
     {{43.1443, -72.135, 37.1403, 7.85186},
      {-23.2974, 23.7253, -11.7601, 8.31789},
      {0.679394, -2.29692, 0.799708, -2.49671}},
     {{99.1645, -128.473, 56.7583, -32.3494},
      {-36.5878, 41.3824, -18.1249, 17.2939},
      {2.54952, -2.89589, 1.25824, -1.20559}}},
    // KSO4- pair (formation)
    {72,
     {{7.047, -36.5518, 18.7384, -3.22592},
      {30.3598, 4.83718, -1.99709, 1.24887},
      {5.71005, -4.87093, 2.01605, -3.29101}},
     {{53.2177, -66.6374, 29.6904, -13.3851},
      {-5.62452, 6.28573, -2.83996, 2.6204},
      {6.05733, -7.05189, 3.11864, -2.84138}}},
    // CaCO3 pair (formation)
    {78,
     {{78.3672, -99.3544, 50.9661, -31.135},
      {-75.5274, 80.156, -39.3748, 31.5334},
      {-3.90203, 2.70265, -0.53183, 0.890415}},
     {{161.306, -181.999, 81.1167, -69.4038},
      {-121.63, 142.854, -62.8317, 56.6559},
      {-1.43222, 1.67152, -0.781716, 0.666084}}},
    // MgCO3 pair (formation)
    {73,
     {{83.7995, -101.037, 51.8615, -33.8207},
      {-74.1369, 78.7308, -38.6378, 30.9581},
      {-3.54663, 2.61034, -0.50202, 0.621977}},
     {{164.213, -184.97, 82.5037, -70.57},
      {-119.193, 140.234, -61.6635, 55.5805},
      {-1.41349, 1.58852, -0.747288, 0.654961}}},
};

struct ConstantTerm {
    int reaction;
    double volume;
};

constexpr ConstantTerm kConstantTerms[] = {
    {64, -27.015},  // halite
    {145, -45.81},  // witherite
    {65, -53.33},   // thenardite
    {142, -39.01},  // strontianite
    {10, -28.08},   // magnesite
    {9, -29.378},   // siderite
};

constexpr int kFittedCount = sizeof kFittedTerms / sizeof kFittedTerms[0];
constexpr int kTermCount = kFittedCount + sizeof kConstantTerms / sizeof kConstantTerms[0];

// The twelve products g_i(I) h_j(t) of the fit, at the conditions held to its range.
struct FitBasis {
    double value[3][4];
};

FitBasis BasisAt(double temperatureC, double sqrtIonicStrength) {
    const double t = std::clamp(temperatureC, kFitLowC, kFitHighC);
    const double s = std::clamp(sqrtIonicStrength, 0.0, std::sqrt(kFitHighIonicStrength));
    const double ionic[3] = {1.0, s / (1.0 + s), s * s};
    const double x = t / 100.0;
    const double thermal[4] = {1.0, x, x * x, 100.0 / (t + 273.16 - 228.0)};
    FitBasis b;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) b.value[i][j] = ionic[i] * thermal[j];
    return b;
}

double Evaluate(const double (&c)[3][4], const FitBasis& b) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) sum += c[i][j] * b.value[i][j];
    return sum;
}

// The corrections of the last conditions, kept with the constants they started from:
// a profile or grid returns to the same few temperatures and pressures, and every
// pass of one water to the same one.
struct KeptCorrection {
    bool valid;
    double temperatureC;
    double temperatureK;
    double pressureBar;
    double sqrtIonicStrength;
    double saltEquivalents;  // the equivalents the slot was last found or filled for
    double before[kTermCount];
    double k[kTermCount];
    double logK[kTermCount];
};

struct CorrectionCache {
    static constexpr int kSlots = 9;
    KeptCorrection slot[kSlots];
    int next = 0;
};

CorrectionCache kept;

// The reaction of each term.
struct TermReactions {
    int of[kTermCount];
    constexpr TermReactions() : of{} {
        for (int i = 0; i < kTermCount; ++i)
            of[i] = i < kFittedCount ? kFittedTerms[i].reaction
                                     : kConstantTerms[i - kFittedCount].reaction;
    }
};
constexpr TermReactions kTermReactions;

// Whether `c` was computed at these conditions from the constants `before`, the
// very same doubles (the same bits give the same corrections).
bool Holds(const KeptCorrection& c, double temperatureC, double temperatureK, double pressureBar,
           double sqrtIonicStrength, const double (&before)[kTermCount]) {
    return c.valid && c.temperatureC == temperatureC && c.temperatureK == temperatureK &&
           c.pressureBar == pressureBar && c.sqrtIonicStrength == sqrtIonicStrength &&
           std::memcmp(c.before, before, sizeof before) == 0;
}

// Puts the corrected constants of `c` in place.
void Restore(const KeptCorrection& c, double* reactionLogK, double* reactionK) {
    for (int i = 0; i < kTermCount; ++i) {
        reactionK[kTermReactions.of[i]] = c.k[i];
        reactionLogK[kTermReactions.of[i]] = c.logK[i];
    }
}

}  // namespace

void ApplyPressureCorrections(double temperatureC, double temperatureK, double pressureBar,
                              double saltEquivalents, double* reactionLogK, double* reactionK) {
    double before[kTermCount];
    for (int i = 0; i < kTermCount; ++i) before[i] = reactionK[kTermReactions.of[i]];
    // A water's passes give its equivalents again: the slot found for them last time
    // is found without taking their root.
    for (int n = 0; n < CorrectionCache::kSlots; ++n) {
        const KeptCorrection& c = kept.slot[n];
        if (c.saltEquivalents == saltEquivalents &&
            Holds(c, temperatureC, temperatureK, pressureBar, c.sqrtIonicStrength, before)) {
            Restore(c, reactionLogK, reactionK);
            return;
        }
    }
    // The salt's equivalents stand for the ionic strength of the fit (the same for
    // a 1:1 salt, about 0.6 for sea water's 0.7). They are those of the larger side
    // of the analysis, which balancing leaves as they were, and taken on a grid of
    // 1e-4 in their square root: a water's constants do not follow the last digits
    // in which its passes and its repeated calculations differ.
    const double sqrtIonicStrength =
        std::round(std::sqrt(std::max(saltEquivalents, 0.0)) * kStrengthGrid) / kStrengthGrid;
    for (KeptCorrection& c : kept.slot) {
        if (!Holds(c, temperatureC, temperatureK, pressureBar, sqrtIonicStrength, before))
            continue;
        Restore(c, reactionLogK, reactionK);
        c.saltEquivalents = saltEquivalents;
        return;
    }

    const double dP = pressureBar - 1.0;
    // R T in cm3 bar / mol is 83.15 T; 2 R T is 166.3 T.
    const double compressionScale = 0.001 * dP * dP / (166.3 * temperatureK);
    const double volumeScale = dP / (83.15 * temperatureK);
    const FitBasis basis = BasisAt(temperatureC, sqrtIonicStrength);
    KeptCorrection& c = kept.slot[kept.next];
    kept.next = (kept.next + 1) % CorrectionCache::kSlots;
    for (int i = 0; i < kTermCount; ++i) {
        double lnFactor;
        if (i < kFittedCount) {
            const FittedTerm& term = kFittedTerms[i];
            lnFactor = Evaluate(term.kappa, basis) * compressionScale -
                       Evaluate(term.volume, basis) * volumeScale;
        } else {
            lnFactor = -kConstantTerms[i - kFittedCount].volume * volumeScale;
        }
        const int reaction = kTermReactions.of[i];
        reactionK[reaction] *= std::exp(lnFactor);
        reactionLogK[reaction] = std::log10(reactionK[reaction]);
        c.k[i] = reactionK[reaction];
        c.logK[i] = reactionLogK[reaction];
    }
    c.valid = true;
    c.temperatureC = temperatureC;
    c.temperatureK = temperatureK;
    c.pressureBar = pressureBar;
    c.sqrtIonicStrength = sqrtIonicStrength;
    c.saltEquivalents = saltEquivalents;
    for (int i = 0; i < kTermCount; ++i) c.before[i] = before[i];
}
