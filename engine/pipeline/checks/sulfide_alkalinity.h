// A water's weak bases against its alkalinity. The alkalinity typed for a
// water is its whole alkalinity as a titration to pH 4.5 reads it, of which
// the carbonate holds what the other bases leave; at the water's pH its
// hydrogen sulfide carries a share as bisulfide (and sulfide), its boron as
// borate, its silica as silicate, its phosphate as hydrogen phosphate and
// phosphate, its ammonia as NH3, all of which the titration takes up, and its
// organic acids as their anions, of which the titration takes up only those
// formed between pH 4.5 and the water's pH. A water whose other bases carry
// more than the whole has no carbonate at all and no equilibrium the engine
// can find: every page of it would show numbers no water has. The check is the water's own
// reference pass (its split of each base at the water's pH and temperature),
// tried on a copy of the engine, which it leaves as found.
#pragma once

#include <string>

// The weak bases the check counts, in the order the message names them.
namespace WeakBase {
enum : int { kSulfide, kOrganic, kBorate, kSilicate, kPhosphate, kAmmonia, kCount };
}

struct SulfideAlkalinity {
    bool outweighs = false;
    double sulfide = 0.0;     // meq/kg of water all the weak bases carry at the water's pH
    double alkalinity = 0.0;  // meq/kg: the bicarbonate and carbonate typed
    double ph = 0.0;
    double bases[WeakBase::kCount] = {};  // meq/kg each carries (sulfide the first)
};

// The water whose analysis values are `values` (a stored water's, in the units
// in force; its H2S typed or from its pH2S) and whose C2 to C5 acids (mg/L)
// are `acids` (nullptr: the working set, organicAcids).
[[nodiscard]] SulfideAlkalinity SulfideAgainstAlkalinity(const float* values,
                                                         const float* acids = nullptr);
// A stored water (`stored`, as its calculation left it) with its H2S and pH2S
// as typed (`typed`, its row as entered; nullptr or an empty row: the stored
// ones): the calculation finds a pH2S for a typed H2S, or the reverse, which
// would otherwise stand for the figure it was found from.
[[nodiscard]] SulfideAlkalinity SulfideAgainstAlkalinity(const float* stored, const float* typed,
                                                         const float* acids);

// The message that tells the user, naming both figures (and, where more than
// one base carries a share, each one's); empty when the bases do not outweigh
// the alkalinity. `water` names the water (may be empty), as "Water 3" or
// "the source water".
[[nodiscard]] std::string SulfideAlkalinityText(const SulfideAlkalinity& s,
                                                const std::string& water = "");
