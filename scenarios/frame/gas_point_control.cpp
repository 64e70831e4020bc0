// pH control at a point whose pH its CO2 partial pressure gives.
#include "scenarios/frame/gas_point_control.h"

#include "engine/carbonate/carbonate_species.h"
#include "engine/carbonate/ph_adjustment.h"
#include "engine/inputs/inputs_records.h"
#include "scenarios/frame/driver_frame.h"
#include "scenarios/frame/point_steps.h"

namespace {
namespace AE = AnalysisElement;

// The share of a water's bicarbonate and carbonate the open model's dose
// leaves (see OpenModelAlkalinityLeft).
double AlkalinityLeftByDose(const DriverContext& c, double hco3, double co3) {
    return OpenModelAlkalinityLeft(c.engine.options.carbonateModel, c.engine.control,
                                   c.out.acidDemand, c.out.alkaliDemand, hco3, co3);
}

bool OpenCarbonateModel(const DriverContext& c) {
    const uint16_t model = c.engine.options.carbonateModel;
    return model == 1 || model == 3;
}

// Under the open carbonate model, pH control dosed the working analysis with
// an acid or an alkali (carbon dioxide's dose is the CO2 the water takes).
bool OpenModelDose(const DriverContext& c) {
    if (!OpenCarbonateModel(c)) return false;
    if (c.engine.control.phControlMethod == PhControlMethod::kNone) return false;
    if (DosedWithCarbonDioxide(c.engine.control, c.out.acidDemand)) return false;
    return c.out.acidDemand > 0.0f || c.out.alkaliDemand > 0.0f;
}

}  // namespace

float PhOfPointGas(DriverContext& c, uint16_t passMode) {
    uint16_t& method = c.engine.control.phControlMethod;
    const uint16_t inForce = method;
    method = PhControlMethod::kNone;
    const float ph = PhFromPco2Pass(c, PhPrediction::kLogAlkalinity, passMode, 0);
    method = inForce;
    return ph;
}

GasPointControl ControlGasPoint(DriverContext& c, float gasPh) {
    float* w = c.current.values;
    // The gas's pass shows its bicarbonate and carbonate in the reporting
    // basis; the passes that follow take them per kilogram of solution.
    const ShownCarbonate gas =
        PassCarbonateShown(c.out.equilibriumCarbonicAcid, c.out.saturation[27],
                           c.out.saturation[29], c.units.reportingMode, w[AE::kResultScale]);
    GasPointControl point{gasPh,
                          gasPh,
                          false,
                          false,
                          static_cast<float>(gas.h2co3),
                          static_cast<float>(gas.bicarbonate / gas.h2co3InBasis),
                          static_cast<float>(gas.carbonate / gas.h2co3InBasis)};
    c.out.acidDemand = 0.0f;
    c.out.alkaliDemand = 0.0f;
    const PhControlSettings& control = c.engine.control;
    if (control.phControlMethod == PhControlMethod::kNone) return point;
    const float target = control.targetPh;
    if (PhTargetOutOfReach(control, gasPh, target)) {
        point.heldOff = true;
        return point;
    }
    // The carbonate of the point's own pass is what the chemical moves. The
    // open model's demand is the alkalinity the held CO2 leaves at the
    // target, of the species in one basis: the CO2 as the bicarbonate and
    // carbonate are shown.
    w[AE::kAcidity] = c.out.equilibriumCarbonicAcid;
    if (OpenCarbonateModel(c)) w[AE::kAcidity] = static_cast<float>(gas.h2co3 * gas.h2co3InBasis);
    w[AE::kMAlkalinity] = w[AE::kBicarbonate] = c.out.saturation[27];
    w[AE::kPAlkalinity] = w[AE::kCarbonate] = c.out.saturation[29];
    c.calls.adjustPhFrom(gasPh, target);
    w[AE::kPh] = target;
    point.ph = target;
    point.dosed = true;
    if (OpenModelDose(c)) {
        // The gas's CO2 held, the alkalinity the dose left: the demand is of
        // the bicarbonate and carbonate as the gas's pass showed them.
        const double left = AlkalinityLeftByDose(c, gas.bicarbonate, gas.carbonate);
        point.gasHco3 = static_cast<float>(point.gasHco3 * left);
        point.gasCo3 = static_cast<float>(point.gasCo3 * left);
    }
    return point;
}

DosedPointCarbonate::DosedPointCarbonate(DriverContext& c, const GasPointControl& point)
    : c_(c),
      held_(point.dosed || OpenModelDose(c)),
      startPh_(c.co2DoseStartPh),
      h2co3_(referenceH2CO3),
      hco3_(referenceHCO3),
      co3_(referenceCO3),
      dissolvedCo2_(referenceDissolvedCo2) {
    if (!held_) return;
    if (!point.dosed) {
        // The surface water dosed from its own pH: the control started from
        // its reference figures, whose CO2 the passes keep, and settled the
        // demand on them as a pass shows them.
        const double shown = OpenModelShownBasis(c.engine.options.carbonateModel,
                                                 c.units.reportingMode, c.current.values);
        const double left = AlkalinityLeftByDose(c, referenceHCO3 * shown, referenceCO3 * shown);
        referenceHCO3 = static_cast<float>(referenceHCO3 * left);
        referenceCO3 = static_cast<float>(referenceCO3 * left);
        return;
    }
    referenceH2CO3 = referenceDissolvedCo2 = point.gasH2co3;
    referenceHCO3 = point.gasHco3;
    referenceCO3 = point.gasCo3;
    if (DosedWithCarbonDioxide(c.engine.control, c.out.acidDemand))
        c.co2DoseStartPh = point.startPh;
}

DosedPointCarbonate::~DosedPointCarbonate() {
    if (!held_) return;
    referenceH2CO3 = h2co3_;
    referenceHCO3 = hco3_;
    referenceCO3 = co3_;
    referenceDissolvedCo2 = dissolvedCo2_;
    c_.co2DoseStartPh = startPh_;
}

uint16_t HoldOffControl(DriverContext& c, const GasPointControl& point) {
    const uint16_t method = c.engine.control.phControlMethod;
    if (point.heldOff) c.engine.control.phControlMethod = PhControlMethod::kNone;
    return method;
}
