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
