// The pressure that holds a water's gases. A water's gases found from its
// chemistry move with its pressure (the pressure term of the Henry constant,
// the fugacity of a dense gas), so the pressure at which they stand no higher
// than the water's own is found by trials.
#pragma once

#include <functional>

// The pressure (atm) at which gasesAt, the gases (atm) of the water
// calculated at a pressure, stand at it: the root of gasesAt(p) = p above
// startAtm, whose gases gasesAtStart stand above it, by secant steps kept
// inside the bracket once one is found. The last trial is the one at the
// pressure returned. Where the bracket closes within the settling share short
// of a root (the gases of the water's solve move in steps), its upper end.
// NaN where no pressure holds them (a trial whose gases are no figure, or no
// root within the steps).
[[nodiscard]] double PressureHoldingGases(double startAtm, double gasesAtStart,
                                          const std::function<double(double)>& gasesAt);

// The same for a water whose CO2 no gas holds at `startAtm` (atm): gasesAt
// gives NaN at a pressure where none does. A higher pressure raises the first
// constant of carbonic acid and the water's pH asks less CO2 of it; the
// pressure is raised in steps, up to the forms' highest (100,000 kPa), until a
// gas holds it, and the lowest at which one does is found between the two
// (and held by PressureHoldingGases where the gases found there stand above
// it). NaN where none up to that pressure does. The last trial is the one at
// the pressure returned.
[[nodiscard]] double PressureHoldingGasesNoneHolds(double startAtm,
                                                   const std::function<double(double)>& gasesAt);
