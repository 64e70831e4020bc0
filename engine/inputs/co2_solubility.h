// How much carbon dioxide a water holds under a CO2 partial pressure. The Henry
// constant follows the temperature line of the engine; total pressure lowers the
// solubility a little through the partial molar volume of dissolved CO2, salt
// lowers it by the Setschenow relation, and a dense gas holds less than its
// partial pressure: its fugacity is phi x p, phi from the Peng-Robinson equation
// of state. Dissolved CO2 is ideal in the speciation (activity coefficient 1), so
// the salting is carried by the constant.
#pragma once

// log10 of the Henry constant of CO2 in atm of fugacity per mol/kg of dissolved
// CO2, at temperatureC, a total pressure of pressurePsia and an ionic strength
// (mol/kg).
[[nodiscard]] double Co2HenryLog(double temperatureC, double pressurePsia, double ionicStrength);

// No gas stands over a water at more than the water's pressure: under a CO2
// partial pressure above its own total pressure the water is at the gas's. The
// solubility and its inverse below take the Henry constant at the water's own
// pressure (pressurePsia) and add the pressure term of the rest themselves, so
// that a pCO2 and the CO2 it dissolves give each other back on every path.

// The fugacity coefficient of CO2 gas at pco2Atm and temperatureK, from the
// Peng-Robinson equation with CO2's critical constants (the phase of lower Gibbs
// energy where the equation has two); 1 at no pressure.
[[nodiscard]] double Co2FugacityCoefficient(double pco2Atm, double temperatureK);

// log10 of the solubility term at a CO2 partial pressure: the dissolved CO2 is
// 10^-x x pco2Atm mol/kg, x = henryLog (at the water's own pressurePsia, raised to
// the gas's where that is higher) - log10(phi(pco2Atm)).
[[nodiscard]] double Co2SolubilityLogAt(double henryLog, double pressurePsia, double pco2Atm,
                                        double temperatureK);

// The CO2 partial pressure (atm) whose fugacity is fugacityAtm at temperatureK:
// the root of p x phi(p) = f. 0 for a fugacity of 0 or less.
[[nodiscard]] double Co2PressureOfFugacity(double fugacityAtm, double temperatureK);

// The CO2 partial pressure (atm) over a dissolved CO2 activity (mol/kg): the
// inverse of the solubility above, henryLog at the water's own pressurePsia.
// Above the water's pressure the gas dissolves less for more once it is as
// dense as the dissolved CO2 (near 2,800 atm at 25 C): the root is the one
// below that peak, and NaN stands for an activity no gas gives.
[[nodiscard]] double Co2PressureOfActivity(double activity, double henryLog, double pressurePsia,
                                           double temperatureK);
