// Waters whose weak bases carry more alkalinity at their pH than the
// bicarbonate and carbonate typed as their whole alkalinity: no water holds
// both, and the engine would leave such a water no carbonate at all (seen:
// a barium formation water with acetate 600, propionate 150, butyrate 60 and
// valerate 30 mg/L beside HCO3 400 at pH 6.5 showed dissolved CO2 < 0.001,
// pCO2 1e-25, calcite 0.00 and a rate below 0.001 mpy, where the same water
// without its acids holds 33.5 mg/L of CO2, calcite 9.2 and 3.13 mpy). Each
// way a water comes in tells it with both figures: the three water forms and
// the multi-mix input as typed, a paste into the form and into the multi-mix
// input, a work file opened and the drivers after it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_io.h"
#include "common/water_analysis.h"
#include "engine/records.h"
#include "input/clipboard/analysis_transfer.h"
#include "scenarios/multimix/multimix_records.h"
#include "shell/workfile/work_file_layout.h"
#include "tests/app/program_run_fixture.h"

namespace {

namespace E = AnalysisElement;

// The brine's ionic strength, mol/L: Na 10,000, Ca 400, Cl 16,000 and HCO3
// 100 mg/L (22.99, 40.08, 35.45 and 61.02 g/mol).
const double kBrineStrength =
    0.5 * (10000.0 / 22990.0 + 4.0 * 400.0 / 40080.0 + 16000.0 / 35450.0 + 100.0 / 61017.0);

// Davies's activity coefficient of an ion of charge `z` in the brine.
double Davies(int z) {
    const double root = std::sqrt(kBrineStrength);
    return std::pow(10.0, -0.509 * z * z * (root / (1.0 + root) - 0.3 * kBrineStrength));
}

// The share of a base formed at `ph` from its acid of pKa `pka` (25 C),
// the acid of charge `z` giving up a proton to a base of charge z - 1:
// base / acid = Ka 10^pH g(acid) / g(base).
double Share(double pka, double ph, int z) {
    const double ratio = std::pow(10.0, ph - pka) * Davies(z) / Davies(z - 1);
    return ratio / (1.0 + ratio);
}

struct Acid {
    int field;         // the form's field (mg/L)
    int slot;          // the clipboard's value slot
    int element;       // the analysis element (-1: an organic acid, kept beside the analysis)
    int acid;          // the organic acid's index (C2 0 .. C5 3)
    double mgL;        // the amount that outweighs the brine's alkalinity
    double molarMass;  // g/mol of the form the field is typed as
    double pka;        // at 25 C (published)
    int charge;        // the acid form's charge (H2PO4- -1, NH4+ +1, the others 0)
};

// A base of the brine below at its pH: the name the message gives it and the
// fields it is typed in.
struct Base {
    const char* name;
    double ph;
    std::vector<Acid> acids;
    // The alkalinity the base carries at its pH as a titration to pH 4.5
    // reads it, meq/L: the whole of its share at the pH, but for the organic
    // acids, of which the end point leaves its own share dissociated.
    double MeqL(double part = 1.0) const {
        double meq = 0.0;
        for (const Acid& a : acids) {
            const double left = a.element < 0 ? Share(a.pka, 4.5, a.charge) : 0.0;
            meq += part * a.mgL / a.molarMass * (Share(a.pka, ph, a.charge) - left);
        }
        return meq;
    }
};

// The brine: Ca 400, Na 10,000, Cl 16,000 and HCO3 100 mg/L at 77 F and 1
// atm, whose whole alkalinity is its bicarbonate's, 100 / 61.017 meq/L.
constexpr double kBrineAlkalinity = 100.0 / 61.017;
const std::vector<std::string> kBrine = {"400 400", "404 10000", "414 16000",
                                         "419 100", "427 77",    "429 1"};

// Each base at a pH where it carries about twice the brine's alkalinity (the
// organic acids some 55 % of their amount, what they lose between pH 6.5 and
// 4.5);
// pKa values at 25 C (H2S 7.0, boric acid 9.24, silicic acid 9.84, H2PO4-
// 7.20, NH4+ 9.25, acetic 4.756, propionic 4.874, butyric 4.82, valeric
// 4.84); H2S as H2S, boron as B, silica as SiO2, phosphate as PO4, ammonia
// as NH3, the acids as the acids.
const std::vector<Base> kBases = {
    {"H2S", 7.0, {{421, 19, E::kH2S, 0, 150.0, 34.08, 7.0, 0}}},
    {"organic acids",
     6.5,
     {{466, 51, -1, 0, 220.0, 60.05, 4.756, 0},
      {467, 52, -1, 1, 110.0, 74.08, 4.874, 0},
      {468, 53, -1, 2, 66.0, 88.11, 4.82, 0},
      {469, 54, -1, 3, 44.0, 102.13, 4.84, 0}}},
    {"boron", 9.5, {{413, 18, E::kBoron, 0, 60.0, 10.81, 9.24, 0}}},
    {"silica", 10.0, {{422, 4, E::kSilica, 0, 360.0, 60.08, 9.84, 0}}},
    {"phosphate", 8.0, {{423, 5, E::kPhosphate, 0, 400.0, 94.97, 7.20, -1}}},
    {"ammonia", 9.6, {{411, 10, E::kAmmonia, 0, 100.0, 17.03, 9.25, 1}}},
};

class WeakBasesAlkalinityRun : public ProgramRunFixture {
  protected:
    bool Logged(const std::string& part) const { return Log().find(part) != std::string::npos; }
    // How many times the log tells `part`.
    int Told(const std::string& part) const {
        int told = 0;
        for (size_t at = Log().find(part); at != std::string::npos; at = Log().find(part, at + 1))
            ++told;
        return told;
    }
    // The brine with `base` (each amount times `part`) typed into dialog
    // `dialog`, the pH its own.
    static std::string Typed(const std::string& dialog, const Base& base, double part = 1.0) {
        const std::string d = "dialog " + dialog + " set ";
        std::string s;
        for (const std::string& f : kBrine) s += d + f + "\n";
        s += d + "407 " + std::to_string(base.ph) + "\n";
        for (const Acid& a : base.acids)
            s += d + std::to_string(a.field) + " " + std::to_string(a.mgL * part) + "\n";
        return s;
    }
    // The message that names `base` of `water`: both figures checked against
    // the brine's (meq/kg of water, the two in the proportion of their meq/L).
    // The share each base carries at the pH is within 15 % of the one its
    // pKa gives with Davies's activity coefficients at the brine's ionic
    // strength (0.46).
    void ExpectTold(const Base& base, const std::string& water) {
        const std::string head = std::string("The ") + base.name + " of " + water + " carr";
        const size_t at = Log().find(head);
        ASSERT_NE(at, std::string::npos) << Log();
        const size_t figure = Log().find(' ', Log().find("carr", at)) + 1;
        const double carried = std::strtod(Log().c_str() + figure, nullptr);
        const size_t than = Log().find("more than the ", at);
        ASSERT_NE(than, std::string::npos) << Log();
        const double alkalinity = std::strtod(Log().c_str() + than + 14, nullptr);
        EXPECT_GT(carried, alkalinity) << Log();
        // Per kg of water a little more than per litre of this brine.
        EXPECT_NEAR(alkalinity, kBrineAlkalinity * 1.03, 0.06 * kBrineAlkalinity) << Log();
        const double expected = base.MeqL() / kBrineAlkalinity;
        if (std::string(base.name) == "phosphate") {
            // Sodium and calcium pairs (NaHPO4-, CaHPO4) hold up to half of
            // the hydrogen phosphate beside the free ion.
            EXPECT_GT(carried / alkalinity, 0.5 * expected) << Log();
            EXPECT_LT(carried / alkalinity, 1.05 * expected) << Log();
        } else {
            EXPECT_NEAR(carried / alkalinity, expected, 0.15 * expected) << base.name << "\n"
                                                                         << Log();
        }
        char ph[16];
        std::snprintf(ph, sizeof ph, "at pH %.2f", base.ph);
        EXPECT_TRUE(Logged(ph)) << Log();
        EXPECT_TRUE(Logged("No water holds both")) << Log();
    }
};

// Each base typed on each water form and on the multi-mix input: told, the
// water not stored and no page; the form keeps what was typed. The same
// brine with a quarter of each base (well below its alkalinity) is taken.
TEST_F(WeakBasesAlkalinityRun, EachFormTellsEachBase) {
    struct Form {
        const char* dialog;
        const char* menu;
    };
    const Form forms[] = {{"80", "1030"}, {"80", "1031"}, {"80", "1032"}, {"115", "113"}};
    for (const Base& base : kBases) {
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(base.name) + ", menu " + form.menu);
            const std::string d = std::string("dialog ") + form.dialog + " ";
            const bool mix = std::string(form.dialog) == "115";
            std::string script = mix ? "answer yes Last Analysis\n" + d + "set 492 100\n" : "";
            script += Typed(form.dialog, base) + d + "press 1\n" + d + "read 419\n";
            for (const Acid& a : base.acids) script += d + "read " + std::to_string(a.field) + "\n";
            Fresh();
            ASSERT_EQ(Run(script + d + "press 2\nmenu " + form.menu +
                          "\nanswer no Data has been modified\n"),
                      0)
                << Log();
            ExpectTold(base, mix ? "Water 1" : "this water");
            EXPECT_FALSE(Logged("WATER ANALYSIS")) << Log();
            EXPECT_EQ(resultStatus.surfaceEntered + resultStatus.injectionEntered +
                          resultStatus.formationEntered,
                      0);
            EXPECT_EQ(multiMixState.multiMixEntered[0], 0u);
            EXPECT_EQ(multiMixState.organicAcids[0][0], 0.0f);
            // The acids of a water refused and cancelled are not kept.
            EXPECT_EQ(organicAcids[0], 0.0f);
            const std::vector<std::string> alkalinity = Reads(419);
            ASSERT_EQ(alkalinity.size(), 1u) << Log();
            EXPECT_EQ(std::stod(alkalinity[0]), 100.0);
            for (const Acid& a : base.acids) {
                const std::vector<std::string> shown = Reads(a.field);
                ASSERT_EQ(shown.size(), 1u) << Log();
                EXPECT_NEAR(std::stod(shown[0]), a.mgL, 1e-6 * a.mgL) << a.field;
            }
        }
        SCOPED_TRACE(std::string(base.name) + ", a quarter");
        Fresh();
        ASSERT_EQ(Run(Typed("80", base, 0.25) + "dialog 80 press 1\nmenu 1030\n"
                                                "answer no Data has been modified\n"),
                  0)
            << Log();
        EXPECT_FALSE(Logged("No water holds both")) << Log();
        EXPECT_TRUE(Logged("SURFACE WATER ANALYSIS")) << Log();
        EXPECT_EQ(resultStatus.surfaceEntered, 1);
    }
}

// The barium formation water of the first lines (Na 35,000, Ca 6,000, Ba
// 1,800, Sr 600, Cl 65,304, HCO3 400 mg/L at pH 6.5, 180 F, 1 atm, Sp.Gr.
// 1.077): its four acids, 12.99 mmol/L by their molar masses, lose to a
// titration from pH 6.5 to 4.5 more than its titrated 6.556 meq/L. PHREEQC
// (phreeqc.dat, 25 C, the acids added with pKa 4.756, 4.874, 4.82 and 4.84,
// the analysis in mg/L at density 1.077) holds 13.27 mmol/kgw of their anions
// at pH 6.5 and 6.03 at pH 4.5: 7.23 meq, 1.10 times the bicarbonate.
TEST_F(WeakBasesAlkalinityRun, TheBariumWatersAcidsAreTold) {
    ASSERT_EQ(Run("dialog 80 set 407 6.5\ndialog 80 set 404 35000\ndialog 80 set 400 6000\n"
                  "dialog 80 set 402 1800\ndialog 80 set 403 600\ndialog 80 set 415 0\n"
                  "dialog 80 set 419 400\ndialog 80 set 414 65304\ndialog 80 set 466 600\n"
                  "dialog 80 set 467 150\ndialog 80 set 468 60\ndialog 80 set 469 30\n"
                  "dialog 80 set 427 180\ndialog 80 set 429 1\ndialog 80 set 428 1.077\n"
                  "dialog 80 press 1\ndialog 80 press 2\nmenu 1030\n"
                  "answer no Data has been modified\n"),
              0)
        << Log();
    const std::string head = "The organic acids of this water carry ";
    const size_t at = Log().find(head);
    ASSERT_NE(at, std::string::npos) << Log();
    const double carried = std::strtod(Log().c_str() + at + head.size(), nullptr);
    const size_t than = Log().find("more than the ", at);
    ASSERT_NE(than, std::string::npos) << Log();
    const double alkalinity = std::strtod(Log().c_str() + than + 14, nullptr);
    EXPECT_NEAR(carried / alkalinity, 7.234 / (400.0 / 61.017), 0.06) << Log();
    EXPECT_FALSE(Logged("WATER ANALYSIS")) << Log();
    EXPECT_EQ(resultStatus.surfaceEntered, 0);
}

// A quarter of each base typed on the form and copied (which the form takes),
// the copy raised to the whole amount as another program might send it, and
// pasted into the water form and into the multi-mix input: told, and
// nothing pasted.
TEST_F(WeakBasesAlkalinityRun, APasteOfEachBaseIsTold) {
    for (const Base& base : kBases) {
        SCOPED_TRACE(base.name);
        Fresh();
        ASSERT_EQ(Run(Typed("80", base, 0.25) +
                      "dialog 80 press 1278\ndialog 80 press 2\nmenu 1030\n"
                      "clipboard save tkIntermediate copy.bin\nanswer no Data has been modified\n"
                      "answer no Did you wish to leave data\n"),
                  0)
            << Log();
        std::vector<uint8_t> block = Bytes("copy.bin");
        ASSERT_GE(block.size(), kAnalysisTransferBlockBytes) << Log();
        AnalysisTransfer transfer{};
        ASSERT_TRUE(DecodeAnalysisTransfer(block.data(), block.size(), transfer));
        for (const Acid& a : base.acids) {
            // A copy in mg/L carries the same figure in both halves.
            ASSERT_NEAR(transfer.values[a.slot], 0.25 * a.mgL, 1e-3 * a.mgL) << a.field;
            transfer.values[a.slot] = static_cast<float>(a.mgL);
            if (a.element >= 0) {
                ASSERT_TRUE(transfer.sender.present);
                transfer.sender.values[a.element] = static_cast<float>(a.mgL);
            }
        }
        std::vector<uint8_t> raised(kAnalysisTransferBlockBytes, 0);
        EncodeAnalysisBlock(transfer, raised.data());
        std::ofstream(folder / "raised.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(raised.data()),
                   static_cast<std::streamsize>(raised.size()));
        const char* const pastes[] = {
            "dialog 80 press 1279\ndialog 80 read 419\ndialog 80 press 2\nmenu 1030\n",
            "answer yes Last Analysis\ndialog 115 press 1279\ndialog 115 read 419\n"
            "dialog 115 press 2\nmenu 113\n"};
        for (const char* paste : pastes) {
            Fresh();
            ASSERT_EQ(Run(std::string("clipboard load tkIntermediate raised.bin\n") + paste +
                          "answer no Data has been modified\nanswer no Did you wish to leave "
                          "data\n"),
                      0)
                << Log();
            ExpectTold(base, "the pasted water");
            EXPECT_TRUE(Logged("Analysis not pasted")) << Log();
            // The form shows what it showed before the paste: nothing.
            const std::vector<std::string> alkalinity = Reads(419);
            ASSERT_EQ(alkalinity.size(), 1u) << Log();
            EXPECT_EQ(std::atof(alkalinity[0].c_str()), 0.0) << Log();
            EXPECT_EQ(organicAcids[0], 0.0f);
        }
    }
}

// A work file holding the brine with a quarter of each base as the surface
// and the formation water and as the multi-mix input's first water, raised
// in the file (in each stored water and its values as typed, or in its
// acids) to the whole amount: it opens, keeping the waters for correction
// on their forms, and tells which waters and both figures; a driver then
// run on the surface water tells it again and shows no profile.
TEST_F(WeakBasesAlkalinityRun, AnOpenedFileAndItsDriversTellEachBase) {
    struct Stored {
        const char* name;
        size_t values;   // the stored water's values
        size_t entered;  // its values as typed
        size_t acids;    // its C2 to C5
    };
    const size_t header = 12;  // a stored water's sample number, dates and time
    const Stored waters[] = {
        {"the surface water", workfile::kRecordTable[18].offset + header,
         workfile::kRecordTable[274].offset, workfile::kRecordTable[130].offset},
        {"the formation water", workfile::kRecordTable[20].offset + header,
         workfile::kRecordTable[276].offset, workfile::kRecordTable[132].offset},
        {"multi-mix water 1", workfile::kRecordTable[176].offset + header,
         workfile::kRecordTable[405].offset, workfile::kRecordTable[180].offset}};
    for (const Base& base : kBases) {
        SCOPED_TRACE(base.name);
        Fresh();
        std::filesystem::remove(folder / "W.KRV");
        ASSERT_EQ(
            Run(Typed("80", base, 0.25) + "dialog 80 press 1\nmenu 1032\n" +
                Typed("80", base, 0.25) + "dialog 80 press 1\nmenu 1030\n" +
                "answer yes Last Analysis\ndialog 115 set 492 100\n" + Typed("115", base, 0.25) +
                "dialog 115 press 1\ndialog 115 next\ndialog 115 press 2\nmenu 113\n"
                "file \\W.KRV\nmenu 1022\n"),
            0)
            << Log();
        ASSERT_FALSE(Logged("No water holds both")) << Log();
        ASSERT_EQ(multiMixState.multiMixEntered[0], 1u) << Log();
        std::string file = Read("W.KRV");
        auto* at = reinterpret_cast<uint8_t*>(file.data());
        const auto raise = [at](size_t where, double mgL) {
            ASSERT_NEAR(bytes::GetF32(at + where), 0.25 * mgL, 1e-3 * mgL) << where;
            bytes::PutF32(at + where, static_cast<float>(mgL));
        };
        for (const Acid& a : base.acids) {
            for (const Stored& w : waters) {
                if (a.element >= 0) {
                    raise(w.values + 4 * a.element, a.mgL);
                    raise(w.entered + 4 * a.element, a.mgL);
                } else {
                    raise(w.acids + 4 * a.acid, a.mgL);
                }
            }
            // The working set is the water typed last, the surface water's.
            if (a.element < 0) raise(workfile::kRecordTable[126 + a.acid].offset, a.mgL);
        }
        std::ofstream(folder / "W.KRV", std::ios::binary) << file;
        Fresh();
        ASSERT_EQ(Run("file \\W.KRV\nmenu 1020\nmenu 1036\n"), 0) << Log();
        EXPECT_TRUE(Logged("FILE SUCCESSFULLY RESTORED")) << Log();
        for (const Stored& w : waters) {
            ExpectTold(base, w.name);
            const std::string told = std::string("The ") + base.name + " of " + w.name + " carr";
            EXPECT_EQ(Told(told), std::string(w.name) == "the surface water" ? 2 : 1) << Log();
        }
        EXPECT_TRUE(Logged("Please correct the water on its form.")) << Log();
        EXPECT_FALSE(Logged("window created DisplaypHWater")) << Log();
    }
}

// Produced waters with 200 to 2,000 mg/L of acetate and a titrated
// bicarbonate, typed in mg/L as HCO3 and as acetic acid. A titration to pH
// 4.5 takes up only the acids' anions formed between the water's pH and the
// end point (acetate, pKa 4.76, some 55 % at pH 6.3): each water is taken,
// and its calcite and dissolved CO2 are those of the carbonate alkalinity the
// titration leaves. The references are PHREEQC's (phreeqc.dat with acetate
// and propionate added as Acet- + H+ = HAcet log K 4.76 and Prop- + H+ =
// HProp log K 4.874, counted in no alkalinity; the analysis in mg/L at the
// density typed, temperature and pH as typed, 1 atm): the acids' share is
// their anions at the pH less those at pH 4.5 in the same water, and the
// carbonate alkalinity fed is the titrated one less that share.
TEST_F(WeakBasesAlkalinityRun, AcetateWatersAreReadAsATitrationReadsThem) {
    // A: Ca 1,800, Na 20,000, Cl 33,387.8, HCO3 1,100 (18.03 meq/L), 80
    // propionic, pH 6.3, Sp.Gr. 1.038. B: Ca 400, Na 9,000, Cl 13,424.7, HCO3
    // 2,000 (32.78 meq/L), pH 6.8, Sp.Gr. 1.0.
    const std::string waterA =
        "400 1800\n404 20000\n414 33387.8\n419 1100\n467 80\n407 6.3\n"
        "428 1.038\n";
    const std::string waterB =
        "400 400\n404 9000\n414 13424.7\n419 2000\n467 0\n407 6.8\n"
        "428 1.0\n";
    struct Case {
        const std::string* water;
        double fahrenheit;
        double acetate;  // mg/L
        double share;    // meq/L the acids lose between the pH and 4.5 (PHREEQC)
        double calcite;  // PHREEQC's saturation index
        double co2;      // PHREEQC's dissolved CO2, mg/L
    };
    const Case cases[] = {
        {&waterA, 77, 200, 2.381, 0.44, 406.5},
        {&waterA, 77, 600, 5.878, 0.33, 319.2},
        {&waterA, 77, 1000, 9.385, 0.20, 231.5},
        {&waterA, 77, 1400, 12.893, -0.01, 144.0},
        {&waterA, 77, 1700, 15.523, -0.27, 78.3},
        {&waterB, 77, 200, 1.846, 0.67, 306.4},
        {&waterB, 77, 500, 4.615, 0.63, 279.2},
        {&waterB, 77, 1000, 9.229, 0.55, 233.9},
        {&waterB, 77, 1500, 13.850, 0.46, 188.6},
        {&waterB, 77, 2000, 18.470, 0.34, 143.4},
        // The water first seen refused, at 150 F: supersaturated in calcite.
        {&waterA, 150, 1000, 9.310, 0.72, 186.6},
        {&waterA, 150, 1100, 10.178, 0.68, 169.3},
    };
    // The indicators as log10(IAP/Ksp).
    std::string script = "dialog 73 click 303\ndialog 73 press 1\nmenu 1078\n";
    int n = 0;
    for (const Case& c : cases) {
        std::istringstream fields(*c.water + "466 " + std::to_string(c.acetate) + "\n427 " +
                                  std::to_string(c.fahrenheit) + "\n429 1\n");
        for (std::string f; std::getline(fields, f);) script += "dialog 80 set " + f + "\n";
        script += "dialog 80 press 1\nmenu 1030\ntext DisplayMUWater w" + std::to_string(n) +
                  ".txt\ntext DisplayMUValues v" + std::to_string(n) + ".txt\n";
        ++n;
    }
    // Water A with acetate 2,200 mg/L: its acids lose 19.91 meq/L to the
    // titration (PHREEQC as above), more than the 18.03 titrated. No
    // titration gives that water.
    script +=
        "dialog 80 set 466 2200\ndialog 80 press 1\ndialog 80 press 2\nmenu 1030\n"
        "answer no Data has been modified\n";
    ASSERT_EQ(Run(script), 0) << Log();
    // The figure after `label` in a saved page (NaN when the page or the label
    // is missing, or the figure is N/A).
    const auto figure = [this](const std::string& page, const std::string& label) {
        const std::string text = std::filesystem::exists(folder / page) ? Read(page) : "";
        const size_t at = text.find(label);
        if (at == std::string::npos) return std::nan("");
        const char* start = text.c_str() + at + label.size();
        char* end = nullptr;
        const double value = std::strtod(start, &end);
        return end == start ? std::nan("") : value;
    };
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.water == &waterA ? "A" : "B") + std::string(", acetate ") +
                     std::to_string(c.acetate) + ", " + std::to_string(c.fahrenheit) + " F");
        const std::string tag = std::to_string(n++);
        EXPECT_NEAR(figure("v" + tag + ".txt", "Calcite:                 CaCO3"), c.calcite, 0.2)
            << Log();
        EXPECT_NEAR(figure("w" + tag + ".txt", "Dissolved CO2(as CO2)"), c.co2, 0.2 * c.co2)
            << Log();
    }
    EXPECT_EQ(Told("No water holds both"), 1) << Log();
    const std::string head = "The organic acids of this water carry ";
    const size_t at = Log().find(head);
    ASSERT_NE(at, std::string::npos) << Log();
    const double carried = std::strtod(Log().c_str() + at + head.size(), nullptr);
    // Per kg of water: the brine's 1.038 kg a litre hold 0.983 kg of it.
    EXPECT_NEAR(carried, 19.913 / 0.983, 0.05 * 19.913 / 0.983) << Log();

    // Water B with acetate 1,000 and the bicarbonate its laboratory reports net
    // of the acids (32.78 - 9.229 = 23.55 meq/L, 1,436.9 mg/L as HCO3), typed
    // as "cor. HCO3": taken as it is, the water PHREEQC gave above.
    Fresh();
    script =
        "dialog 29 scroll 419 down 1\ndialog 29 press 1\nmenu 1065\n"
        "dialog 73 click 303\ndialog 73 press 1\nmenu 1078\n";
    std::istringstream fields(waterB + "419 1436.9\n466 1000\n427 77\n429 1\n");
    for (std::string f; std::getline(fields, f);) script += "dialog 80 set " + f + "\n";
    script +=
        "dialog 80 press 1\nmenu 1030\ntext DisplayMUWater w.txt\n"
        "text DisplayMUValues v.txt\nanswer no Data has been modified\n";
    ASSERT_EQ(Run(script), 0) << Log();
    EXPECT_NEAR(figure("v.txt", "Calcite:                 CaCO3"), 0.55, 0.2) << Log();
    EXPECT_NEAR(figure("w.txt", "Dissolved CO2(as CO2)"), 233.9, 0.2 * 233.9) << Log();
}

}  // namespace
