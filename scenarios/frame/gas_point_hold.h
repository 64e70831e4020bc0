// What-if points under their gases. No gas stands over a water at more than its
// pressure: a point whose found gases (its CO2 and H2S partial pressures
// together) stand above its pressure is taken at the pressure that holds them,
// as the water's page is, where its pressure is not the driver's axis; where it
// is (or where no pressure holds them), its gases are marked as not calculated,
// with the corrosion rates that follow them, and the user is told once a run.
#pragma once

#include <functional>
#include <string>

#include "common/unit_codes.h"
#include "platform/window/win_types.h"
#include "scenarios/frame/whatif_records.h"

// True when the gases of an analysis row stand above the pressure it is
// calculated at (its own, or the saturation pressure of water where higher)
// by more than a point solving the page's water again at its gases' pressure
// comes to.
[[nodiscard]] bool GasesAboveItsPressure(const UnitCodes& units, const float* analysis);

// The gases (atm) a mix's results pass found: the CO2 partial pressure of the
// pass (`pco2Atm`) and the pH2S of the working analysis `working`. NaN where
// the pass found no gas that holds its CO2.
[[nodiscard]] double FoundGasesAtm(const UnitCodes& units, const float* working, double pco2Atm);

// What holding a point under its gases came to: the pressure (the user's unit)
// it was left at, NaN for its own; `unheld` where its gases stood above its
// own and no pressure held them (it is then calculated at its own again).
struct GasHold {
    float pressure;
    bool unheld;
};

// A point calculated at `startAtm` (its own pressure, atm) whose gases came to
// `gasesAtm`: where they stand above it, the point is calculated again by
// `gasesAt` at trial pressures (the user's unit; NaN: its own), which gives the
// gases it came to there, until they stand at it.
GasHold HoldUnderItsGases(const UnitCodes& units, double startAtm, double gasesAtm,
                          const std::function<double(float)>& gasesAt);
// The same for a point at the pressure of its row `analysis`, whose gases
// `gasesAt` gives (`gasesAtm` at its own pressure); each trial keeps the gas
// of the point's own pressure (heldPointOwnPressure).
GasHold HoldUnderItsFoundGases(const UnitCodes& units, const float* analysis, double gasesAtm,
                               const std::function<double(float)>& gasesAt);
// The same for a point whose gases are those of its row `analysis` as its
// calculation by `calculateAt` leaves it.
GasHold HoldUnderItsGases(const UnitCodes& units, const float* analysis,
                          const std::function<void(float)>& calculateAt);

// Marks the gases of a point's row (pCO2 and pH2S) and its corrosion rates as
// not calculated where they stand above its pressure. True when it marked.
// `corrosion`: the point's `rates` corrosion rates.
bool MarkGasesAboveItsPressure(const UnitCodes& units, float* analysis, float* corrosion,
                               int rates = kCorrosionRowValues);
// Marks them whatever they stand at (a mix no pressure held under its gases).
void MarkGases(float* analysis, float* corrosion, int rates);

// The message of a run that marked the gases of `marked` of its `points` points.
[[nodiscard]] std::string GasesMarkedText(int marked, int points);
// Tells the user, owned by `owner`, when a run marked the gases of any point.
void TellGasesMarked(win::HWND owner, int marked, int points);
