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
// calculated at (its own, or the saturation pressure of water where higher).
[[nodiscard]] bool GasesAboveItsPressure(const UnitCodes& units, const float* analysis);

// Where the gases of `analysis` (a point's row as its calculation left it)
// stand above its pressure, calculates the point again by `calculateAt` at
// trial pressures (the user's unit) until they stand at it. Returns the
// pressure the point was left at; NaN where it was left at its own (its gases
// within it, or no pressure holding them: it is then calculated at its own
// again, by `calculateAt(NaN)`).
float HoldUnderItsGases(const UnitCodes& units, const float* analysis,
                        const std::function<void(float)>& calculateAt);

// Marks the gases of a point's row (pCO2 and pH2S) and its corrosion rates as
// not calculated where they stand above its pressure. True when it marked.
// `corrosion`: the point's `rates` corrosion rates.
bool MarkGasesAboveItsPressure(const UnitCodes& units, float* analysis, float* corrosion,
                               int rates = kCorrosionRowValues);

// The message of a run that marked the gases of `marked` of its `points` points.
[[nodiscard]] std::string GasesMarkedText(int marked, int points);
// Tells the user, owned by `owner`, when a run marked the gases of any point.
void TellGasesMarked(win::HWND owner, int marked, int points);
