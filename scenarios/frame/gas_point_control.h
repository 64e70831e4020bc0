// pH control at a point whose pH its CO2 partial pressure gives (a point of the
// pCO2 profile, a cell of a pCO2 row): the chemical starts from the point's own
// water under its gas, not from the surface water at its typed pH.
#pragma once

#include "scenarios/frame/driver_context.h"

// What the control did at a gas point.
struct GasPointControl {
    float ph;       // the pH the point's passes take: the target, or the gas's
    float startPh;  // the pH its gas gives it, where a dose starts
    bool dosed;     // the chemical brought it to the target
    bool heldOff;   // pH control is on but cannot reach the target from here
    // The carbonate of the point's own water under its gas, per kilogram of
    // solution as the engine keeps a water's carbonate species (mg): its
    // dissolved CO2 as H2CO3, its bicarbonate and its carbonate. Under the
    // open carbonate model, once an acid or an alkali dosed the point, the
    // dosed water's at the target: the gas's CO2 with the alkalinity the dose
    // left.
    float gasH2co3;
    float gasHco3;
    float gasCo3;
};

// The pH the point's pCO2 gives it (element 0 = -1.0 and element 39 the
// pCO2 before the call), its carbonate pairs counted, from a pass in
// `passMode` run as without pH control: the point's own water under its gas.
[[nodiscard]] float PhOfPointGas(DriverContext& c, uint16_t passMode);

// After the point's pH-from-pCO2 pass gave `gasPh`: with pH control whose
// chemical can reach the target of the pH-control settings from there, the
// point's own carbonate (that pass's dissolved CO2, bicarbonate and carbonate)
// is brought to the target, the chemical's ion added and the demands set, and
// the working analysis holds the dosed water at the target pH. A target the
// chemical cannot reach (an acid alone above the gas's pH, an alkali alone
// below) is noted for the run's message; such a point, like one without
// control, keeps the gas's pH and takes no dose.
[[nodiscard]] GasPointControl ControlGasPoint(DriverContext& c, float gasPh);

// The passes of a point its chemical dosed start from the carbonate of the
// point's own water under its gas. An acid or an alkali keeps its total (the
// closed carbonate system), split at the target pH: the dosed water's
// alkalinity is the gas's water's less the dose, its CO2 what that total holds
// at the target. Carbon dioxide keeps its alkalinity, which the passes take
// from that water at the pH its gas gave it, and adds to its total. A what-if
// pass takes its carbonate species from the reference figures of the surface
// water, and a dose of carbon dioxide starts from the surface water's pH;
// while this holder lives they are the point's, and the surface water's are
// put back when it ends. Nothing for a point that took no dose.
// Under the open carbonate model a what-if pass holds the alkalinity of its
// reference figures, not their total: a point an acid or an alkali dosed,
// from its gas's pH or from the surface water's own, holds the carbonate the
// dose started from, its bicarbonate and carbonate scaled to the alkalinity
// the dose left (the water's less the acid's equivalents, more by the
// alkali's) and its CO2 as it was. Carbon dioxide's dose is held as above.
class DosedPointCarbonate {
  public:
    DosedPointCarbonate(DriverContext& c, const GasPointControl& point);
    ~DosedPointCarbonate();
    DosedPointCarbonate(const DosedPointCarbonate&) = delete;
    DosedPointCarbonate& operator=(const DosedPointCarbonate&) = delete;

  private:
    DriverContext& c_;
    bool held_;
    float startPh_;
    float h2co3_;
    float hco3_;
    float co3_;
    float dissolvedCo2_;
};

// The pH-control method the point's passes run with: none for a point held
// off, so that it is the point without control. Gives back the method in force.
uint16_t HoldOffControl(DriverContext& c, const GasPointControl& point);
