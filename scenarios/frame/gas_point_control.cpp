// pH control at a point whose pH its CO2 partial pressure gives.
#include "scenarios/frame/gas_point_control.h"

#include "engine/carbonate/carbonate_species.h"
#include "engine/carbonate/ph_adjustment.h"
#include "engine/inputs/inputs_records.h"
#include "scenarios/frame/driver_frame.h"
#include "scenarios/frame/point_steps.h"

namespace {
namespace AE = AnalysisElement;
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
    // The carbonate of the point's own pass is what the chemical moves.
    w[AE::kAcidity] = c.out.equilibriumCarbonicAcid;
    w[AE::kMAlkalinity] = w[AE::kBicarbonate] = c.out.saturation[27];
    w[AE::kPAlkalinity] = w[AE::kCarbonate] = c.out.saturation[29];
    c.calls.adjustPhFrom(gasPh, target);
    w[AE::kPh] = target;
    point.ph = target;
    point.dosed = true;
    return point;
}

DosedPointCarbonate::DosedPointCarbonate(DriverContext& c, const GasPointControl& point)
    : c_(c),
      held_(point.dosed),
      startPh_(c.co2DoseStartPh),
      h2co3_(referenceH2CO3),
      hco3_(referenceHCO3),
      co3_(referenceCO3),
      dissolvedCo2_(referenceDissolvedCo2) {
    if (!held_) return;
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
