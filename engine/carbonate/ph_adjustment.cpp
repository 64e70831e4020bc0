// pH control by acid or alkali on the working analysis: the demand for the
// target pH, the carbonate species and total alkalinity rewritten for it, and
// the chemical's ions added in the user's units.
#include "engine/carbonate/ph_adjustment.h"

#include <algorithm>
#include <cmath>

#include "engine/carbonate/carbonate_math.h"
#include "engine/carbonate/carbonate_shift.h"
#include "engine/carbonate/ph_dose_ions.h"

namespace {

using carbonate::NarrowToFloat;
namespace AE = AnalysisElement;

// kCO2MgPerMol serves CalcCO2Dose and the closed acid branch, and kCO2MgPerMolAlt serves
// CalcCO2DoseAlt.
constexpr double kCO2MgPerMol = 44000.0;
constexpr double kCO2MgPerMolAlt = 50400.0;
// CO2 as the water's pages show it.
constexpr double kCO2MgPerMolShown = 44009.5;

// Water 0 is the surface water, 1 the injection water and 2 the formation water. Any other value
// takes the working analysis's pH.
double StartPh(const PhAdjustContext& ctx, int16_t water) {
    switch (water) {
        case 0:
            return ctx.surface.values[AE::kPh];
        case 1:
            return ctx.injection.values[AE::kPh];
        case 2:
            return ctx.formation.values[AE::kPh];
        default:
            return ctx.analysis.values[AE::kPh];
    }
}

// The acidity slot holds carbonic acid, so the species are read in the order carbonic acid,
// bicarbonate, carbonate.
CarbonateSpecies GivenSpecies(const WaterAnalysis& a) {
    return {a.values[AE::kAcidity], a.values[AE::kBicarbonate], a.values[AE::kCarbonate]};
}

bool IsSulfuric(uint16_t acid) {
    return acid == AcidChemical::kSulfuric || acid == AcidChemical::kSulfuric2;
}

// Called only with a positive acid demand. The final AcidChemicalFactor scaling happens in every
// branch, CO2 included, and SettlepHDemand divides by that factor to find what was already added.
void ClosedAcidBranch(PhAdjustContext& ctx, float targetPh, float& pHInOut, float startAlkalinity,
                      float& alkalinity) {
    float* v = ctx.analysis.values;
    const uint16_t acid = ctx.control.acidChemical;
    if (acid == AcidChemical::kCarbonDioxide) {
        // The CO2 dose needs the pH it starts from; without one (a pass of 0)
        // the demand stays the alkalinity it moves. CO2 brings no ion, so the
        // dose is the same in every reporting mode.
        if (pHInOut > targetPh) {
            const float startPh = pHInOut;
            // CalcCO2Dose overwrites acidDemand with moles times kCO2MgPerMol, so the division
            // below hands TakeCarbonDioxide those same moles: 0.002 mol becomes 88 and then 0.002
            // again.
            v[AE::kPh] = startPh;
            (void)CalcCO2Dose(ctx.analysis, ctx.constants, ctx.acidDemand, targetPh,
                              startAlkalinity, startPh);
            v[AE::kPh] = targetPh;
            // The CO2 turns carbonate into bicarbonate and bicarbonate into
            // carbonic acid and stays as carbonic acid itself: the water keeps
            // its alkalinity and holds the CO2 it took in its total carbonate,
            // split as the target pH splits it.
            if (TakeCarbonDioxide(ctx.analysis, ctx.acidDemand / kCO2MgPerMol))
                ctx.dissolvedCO2Copy = v[AE::kAcidity];
            v[AE::kAlkalinity] = alkalinity = startAlkalinity;
        }
    } else if (ctx.reportingMode == ReportingMode::kEpm) {
        AddAcidAnionEpm(ctx.analysis, acid, ctx.acidDemand);
    } else {
        AddAcidAnion(ctx.analysis, acid, ctx.acidDemand, ctx.units);
    }
    ctx.acidDemand = NarrowToFloat(ctx.acidDemand * AcidChemicalFactor(acid));
}

void ClosedAlkaliBranch(PhAdjustContext& ctx, float alkalinity) {
    const uint16_t alkali = ctx.control.alkaliChemical;
    const bool epm = ctx.reportingMode == ReportingMode::kEpm;
    if (epm) {
        AddAlkaliCationEpm(ctx.analysis, alkali, ctx.alkaliDemand);
    } else {
        AddAlkaliCation(ctx.analysis, alkali, ctx.alkaliDemand, ctx.units);
    }
    // Only in epm mode is the stored alkalinity divided by 50.0445, so 100.089 is stored as 2.0.
    // The value handed back to the caller stays unconverted.
    ctx.analysis.values[AE::kAlkalinity] = epm ? NarrowToFloat(alkalinity / 50.0445) : alkalinity;
    ctx.alkaliDemand = NarrowToFloat(ctx.alkaliDemand * AlkaliChemicalFactor(alkali));
}

void StoreSpecies(float* v, const CarbonateSpecies& s) {
    v[AE::kAcidity] = NarrowToFloat(s.h2co3);
    v[AE::kBicarbonate] = NarrowToFloat(s.bicarbonate);
    v[AE::kCarbonate] = NarrowToFloat(s.carbonate);
}

int32_t CO2Dose(WaterAnalysis& analysis, const CarbonateState& constants, float& doseOut,
                float targetPh, float alkalinity, float startPh, double mgPerMol) {
    // The moles per litre are added to the alkalinity equivalent and multiplied by mgPerMol: 0.001
    // gives 44 with kCO2MgPerMol and 50.4 with kCO2MgPerMolAlt. The result is always 0.
    const double d = CO2DoseMolPerL(constants, targetPh, alkalinity, startPh);
    float& alkalinityEq = analysis.values[AE::kAlkalinityEq];
    alkalinityEq = NarrowToFloat(alkalinityEq + d);
    doseOut = NarrowToFloat(d * mgPerMol);
    return 0;
}

}  // namespace

void AdjustpHToTarget(PhAdjustContext& ctx, uint16_t carbonateModel, int16_t water, float targetPh,
                      float& pHInOut, float& alkalinityOut) {
    if (ctx.control.phControlMethod == PhControlMethod::kNone) return;
    // Acid-only, alkali-only and both are not told apart: the target decides.
    if (carbonateModel == 0 || carbonateModel == 2) {
        AdjustpHClosedSystem(ctx, water, targetPh, pHInOut, alkalinityOut);
    } else {
        AdjustpHOpenSystem(ctx, water, targetPh);
    }
}

void AdjustpHClosedSystem(PhAdjustContext& ctx, int16_t water, float targetPh, float& pHInOut,
                          float& alkalinityOut) {
    if (ctx.control.phControlMethod == PhControlMethod::kNone) return;
    float* v = ctx.analysis.values;
    const double startPh = StartPh(ctx, water);
    const auto shift =
        ShiftClosedSystem(ctx.constants, GivenSpecies(ctx.analysis), startPh, targetPh);
    // The demands are cleared before the shift is checked, so a failed shift leaves no dose from
    // an earlier call.
    ctx.acidDemand = 0.0f;
    ctx.alkaliDemand = 0.0f;
    // Without the constants of a completed equilibrium run (or for a pH with no
    // finite hydrogen ion) nothing can be computed: no dose, analysis untouched.
    if (!shift) return;

    // M and P alkalinity, the total and the alkalinity equivalent come from the given species.
    // They must be written before StoreSpecies replaces those species with the target ones.
    v[AE::kMAlkalinity] = v[AE::kBicarbonate];
    v[AE::kPAlkalinity] = v[AE::kCarbonate];
    v[AE::kTotalCarbonate] = NarrowToFloat(shift->totalCarbonate);
    v[AE::kAlkalinityEq] =
        NarrowToFloat(v[AE::kCarbonate] / carbonate::kCo3MgPerMol + shift->totalCarbonate);
    const float startAlkalinity = NarrowToFloat(shift->startAlkalinity);

    // A positive demand is acid, a negative one alkali. For alkali the size moves to alkaliDemand,
    // and the still-negative acid demand is cleared below.
    ctx.acidDemand = NarrowToFloat(shift->demand);
    StoreSpecies(v, shift->target);
    ctx.dissolvedCO2Copy = v[AE::kAcidity];
    float alkalinity = NarrowToFloat(shift->targetAlkalinity);
    v[AE::kAlkalinity] = alkalinity;

    if (ctx.acidDemand > 0.0f) {
        ClosedAcidBranch(ctx, targetPh, pHInOut, startAlkalinity, alkalinity);
    } else if (ctx.acidDemand < 0.0f) {
        ctx.alkaliDemand = -ctx.acidDemand;
        ClosedAlkaliBranch(ctx, alkalinity);
    }
    alkalinityOut = alkalinity;
    if (ctx.acidDemand < 0.0f) ctx.acidDemand = 0.0f;
    if (ctx.alkaliDemand < 0.0f) ctx.alkaliDemand = 0.0f;
    // The pH moves to the target only when a dose remains. With zero demand the analysis pH and
    // pHInOut keep their values.
    if (ctx.acidDemand > 0.0f || ctx.alkaliDemand > 0.0f) {
        v[AE::kPh] = targetPh;
        pHInOut = targetPh;
    }
}

void AdjustpHOpenSystem(PhAdjustContext& ctx, int16_t water, float targetPh) {
    if (ctx.control.phControlMethod == PhControlMethod::kNone) return;
    (void)CalcDemandOpenSystem(ctx, StartPh(ctx, water), targetPh);
    if (ctx.acidDemand > 0.0f) {
        const uint16_t acid = ctx.control.acidChemical;
        // Carbon dioxide brings no anion. Every acid but the sulfuric ones and
        // CO2 is taken as hydrochloric.
        if (acid != AcidChemical::kCarbonDioxide) {
            AddAcidAnion(ctx.analysis,
                         IsSulfuric(acid) ? acid : uint16_t{AcidChemical::kHydrochloric},
                         ctx.acidDemand, ctx.units);
        }
    } else if (ctx.alkaliDemand > 0.0f) {
        AddAlkaliCation(ctx.analysis, ctx.control.alkaliChemical, ctx.alkaliDemand, ctx.units);
        AddAlkaliAnionOpen(ctx.analysis, ctx.control.alkaliChemical, ctx.alkaliDemand);
    }
}

int32_t CalcDemandOpenSystem(PhAdjustContext& ctx, double startPh, double targetPh) {
    // Cleared first, so a failed shift returns with no dose and the analysis as it was. A shift
    // demand of -0.3 ends as acid 0 and alkali 0.3.
    ctx.acidDemand = 0.0f;
    ctx.alkaliDemand = 0.0f;
    const auto shift =
        ShiftOpenSystem(ctx.constants, GivenSpecies(ctx.analysis), startPh, targetPh);
    if (!shift) return 0;
    float* v = ctx.analysis.values;
    StoreSpecies(v, shift->target);
    v[AE::kAlkalinityEq] = NarrowToFloat(shift->targetAlkalinity);
    v[AE::kAlkalinity] = NarrowToFloat(shift->targetAlkalinity * carbonate::kCaCO3MgPerEq);
    ctx.acidDemand = NarrowToFloat(shift->demand);
    if (ctx.acidDemand < 0.0f) {
        ctx.alkaliDemand = -ctx.acidDemand;
        ctx.acidDemand = 0.0f;
    }
    return 0;
}

std::optional<double> SettledDemand(const SpeciatedCarbonate& pass, double startAlkalinity,
                                    double targetPh) {
    // A start of 2.5 and 2.1 at the target give 0.4, which is acid. The result is empty when the
    // pass gives no alkalinity at the target pH or the start is not finite.
    const auto target = AlkalinityMovedTo(pass, targetPh);
    if (!target || !std::isfinite(startAlkalinity)) return std::nullopt;
    return startAlkalinity - *target;
}

bool SettlepHDemand(PhAdjustContext& ctx, uint16_t carbonateModel, double demand) {
    // Settles only closed models whose dose is already in place, and only when the settled demand
    // has the same sign. Otherwise it returns false with nothing changed, and NaN fails both sign
    // tests.
    if (ctx.control.phControlMethod == PhControlMethod::kNone) return false;
    if (carbonateModel != 0 && carbonateModel != 2) return false;
    const bool epm = ctx.reportingMode == ReportingMode::kEpm;
    if (ctx.acidDemand > 0.0f) {
        const uint16_t acid = ctx.control.acidChemical;
        if (acid == AcidChemical::kCarbonDioxide || !(demand > 0.0)) return false;
        const double factor = AcidChemicalFactor(acid);
        // Dividing the stored demand by the factor gives what was already added, so only the
        // difference goes in. With factor 2 and a stored 1.0, 0.5 is in; a settled 0.8 adds 0.3
        // and stores 1.6.
        const double added = demand - ctx.acidDemand / factor;
        if (epm)
            AddAcidAnionEpm(ctx.analysis, acid, added);
        else
            AddAcidAnion(ctx.analysis, acid, added, ctx.units);
        ctx.acidDemand = NarrowToFloat(demand * factor);
        return true;
    }
    if (ctx.alkaliDemand > 0.0f) {
        const uint16_t alkali = ctx.control.alkaliChemical;
        if (!(demand < 0.0)) return false;
        const double factor = AlkaliChemicalFactor(alkali);
        const double added = -demand - ctx.alkaliDemand / factor;
        if (epm)
            AddAlkaliCationEpm(ctx.analysis, alkali, added);
        else
            AddAlkaliCation(ctx.analysis, alkali, added, ctx.units);
        ctx.alkaliDemand = NarrowToFloat(-demand * factor);
        return true;
    }
    return false;
}

int32_t CalcCO2Dose(WaterAnalysis& analysis, const CarbonateState& constants, float& doseOut,
                    float targetPh, float alkalinity, float startPh) {
    return CO2Dose(analysis, constants, doseOut, targetPh, alkalinity, startPh, kCO2MgPerMol);
}

int32_t CalcCO2DoseAlt(WaterAnalysis& analysis, const CarbonateState& constants, float& doseOut,
                       float targetPh, float alkalinity, float startPh) {
    return CO2Dose(analysis, constants, doseOut, targetPh, alkalinity, startPh, kCO2MgPerMolAlt);
}

bool TakeCarbonDioxide(WaterAnalysis& analysis, double mol, double h2co3InBasis) {
    float* v = analysis.values;
    const double total = carbonate::TotalCarbonate(v[AE::kCarbonate], v[AE::kBicarbonate],
                                                   v[AE::kAcidity] * h2co3InBasis);
    // The total counts carbonic acid times h2co3InBasis. It refuses, changing nothing, when the
    // total is not above zero, when the moles are zero or not finite, or when they would bring the
    // total to zero or below.
    if (!(total > 0.0) || !std::isfinite(mol) || mol == 0.0 || !(total + mol > 0.0)) return false;
    // All three species share one ratio, so their split stays: a total of 0.004 and 0.001 mol give
    // a scale of 1.25.
    const double scale = (total + mol) / total;
    for (int e : {AE::kAcidity, AE::kBicarbonate, AE::kCarbonate})
        v[e] = NarrowToFloat(v[e] * scale);
    // The total is raised by the moles themselves, not recomputed from the scaled species.
    v[AE::kTotalCarbonate] = NarrowToFloat(v[AE::kTotalCarbonate] + mol);
    return true;
}

ShownCarbonate PassCarbonateShown(double h2co3MgKg, double bicarbonate, double carbonate,
                                  uint16_t reportingMode, double resultScale) {
    const bool perKilogram =
        reportingMode == ReportingMode::kPpm || reportingMode == ReportingMode::kEpm;
    // ppm and epm are per kilogram and use a basis of 1. Other modes use the result scale when it
    // is positive, else 1.
    const double inBasis = !perKilogram && resultScale > 0.0 ? resultScale : 1.0;
    return {h2co3MgKg, bicarbonate, carbonate, inBasis};
}

std::optional<double> CarbonDioxideTaken(const ShownCarbonate& undosed,
                                         const ShownCarbonate& dosed) {
    const auto asCO2 = [](const ShownCarbonate& c) {
        return carbonate::TotalCarbonate(c.carbonate, c.bicarbonate, c.h2co3 * c.h2co3InBasis) *
               kCO2MgPerMolShown;
    };
    // The growth of the total carbonate is measured in milligrams by kCO2MgPerMolShown. A loss
    // counts as zero.
    const double mg = asCO2(dosed) - asCO2(undosed);
    if (!std::isfinite(mg)) return std::nullopt;
    return std::max(mg, 0.0);
}

bool SettleCarbonDioxide(PhAdjustContext& ctx, const ShownCarbonate& undosed,
                         const ShownCarbonate& dosed) {
    if (!DosedWithCarbonDioxide(ctx.control, ctx.acidDemand)) return false;
    const auto taken = CarbonDioxideTaken(undosed, dosed);
    const auto inBasis = [](const ShownCarbonate& c) {
        return carbonate::TotalCarbonate(c.carbonate, c.bicarbonate, c.h2co3 * c.h2co3InBasis);
    };
    const double split = inBasis(dosed);
    if (!taken || !(split > 0.0) || !std::isfinite(split)) return false;
    // The water before the dose, split as the dosed water splits it (its
    // dissolved CO2 kept as the engine keeps it), takes the CO2.
    const double before = inBasis(undosed);
    // The dosed species are scaled to the undosed total, then TakeCarbonDioxide adds the moles
    // taken, which is their difference. Up to float rounding the species end as the dosed ones.
    // When nothing was taken, the zero is refused and the undosed total keeps the dosed split.
    const double scale = before / split;
    float* v = ctx.analysis.values;
    v[AE::kAcidity] = NarrowToFloat(dosed.h2co3 * scale);
    v[AE::kBicarbonate] = NarrowToFloat(dosed.bicarbonate * scale);
    v[AE::kCarbonate] = NarrowToFloat(dosed.carbonate * scale);
    v[AE::kTotalCarbonate] = NarrowToFloat(before);
    (void)TakeCarbonDioxide(ctx.analysis, *taken / kCO2MgPerMolShown, dosed.h2co3InBasis);
    ctx.dissolvedCO2Copy = v[AE::kAcidity];
    // From here acidDemand holds the CO2 taken in milligrams.
    ctx.acidDemand = NarrowToFloat(*taken);
    return true;
}

bool DosedWithCarbonDioxide(const PhControlSettings& control, float acidDemand) {
    const uint16_t method = control.phControlMethod;
    return (method == PhControlMethod::kAcid || method == PhControlMethod::kBoth) &&
           control.acidChemical == AcidChemical::kCarbonDioxide && acidDemand > 0.0f;
}

double OpenModelShownBasis(uint16_t carbonateModel, uint16_t reportingMode, const float* values) {
    // Closed models keep 1. Models 1 and 3 take the basis PassCarbonateShown gives for the
    // reporting mode and result scale.
    if (carbonateModel != 1 && carbonateModel != 3) return 1.0;
    return PassCarbonateShown(0.0, 0.0, 0.0, reportingMode, values[AE::kResultScale]).h2co3InBasis;
}

void ScaleCarbonateSpecies(float* values, double factor) {
    // A factor of 1 writes nothing, so no value is narrowed again. The total carbonate is not
    // scaled.
    if (factor == 1.0) return;
    for (int e : {AE::kAcidity, AE::kBicarbonate, AE::kCarbonate})
        values[e] = NarrowToFloat(values[e] * factor);
}

double OpenModelAlkalinityLeft(uint16_t carbonateModel, const PhControlSettings& control,
                               float acidDemand, float alkaliDemand, double bicarbonate,
                               double carbonate) {
    // Returns 1, leaving the alkalinity whole, for closed models, no control, a CO2 dose, no dose,
    // or no finite positive alkalinity.
    if (carbonateModel != 1 && carbonateModel != 3) return 1.0;
    if (control.phControlMethod == PhControlMethod::kNone) return 1.0;
    if (DosedWithCarbonDioxide(control, acidDemand)) return 1.0;
    if (!(acidDemand > 0.0f) && !(alkaliDemand > 0.0f)) return 1.0;
    const double alkalinity =
        bicarbonate / carbonate::kHco3MgPerMol + carbonate / carbonate::kCo3MgPerEq;
    if (!(alkalinity > 0.0) || !std::isfinite(alkalinity)) return 1.0;
    // The net dose over kCaCO3MgPerEq is the alkalinity it moves. An acid moving half of it leaves
    // 0.5, and one moving more than all of it leaves 0.
    const double moved = (static_cast<double>(alkaliDemand) - static_cast<double>(acidDemand)) /
                         carbonate::kCaCO3MgPerEq;
    return std::max(0.0, 1.0 + moved / alkalinity);
}
