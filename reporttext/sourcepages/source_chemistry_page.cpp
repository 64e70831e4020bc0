// "DisplayMixedWater": each source water's cations and anions as stored, the
// alkalinity block, the parameters with the residence time, the pH-control
// rows, the product dose and the CO2-H2S rate. The ion rows, chemical names
// and dose cells are those of the profile chemistry pages.
#include <cstring>
#include <string>

#include "engine/records.h"
#include "input/records.h"
#include "reporttext/format/format_value.h"
#include "reporttext/profilepages/alkalinity_block.h"
#include "reporttext/profilepages/chemistry_rows.h"
#include "reporttext/sourcepages/source_pages.h"
#include "reporttext/waterpages/page_texts.h"
#include "scenarios/mixing/mixing_profile_records.h"
#include "shell/records.h"
#include "treatment/records.h"

namespace {

namespace E = AnalysisElement;
namespace U = UnitItem;

// The results slot read as the calculated T.D.S. for each source column.
constexpr int kTdsSlot = 35;

// Holds the source columns and the layout that every section below writes to.
struct Page {
    const SourceViewRecord& view;
    ReportLayout& layout;
};

// Every cation in "%7.2f"; the anions in their rows' own formats.
void IonRows(const Page& p, const IonRow* rows, int count, int& line, bool cations) {
    for (int i = 0; i < count; ++i) {
        const IonRow& r = rows[i];
        // With `cations` set, every row is forced to two decimals; otherwise each row keeps its
        // own format.
        const IonFormat format = cations ? IonFormat::kF2 : r.format;
        // The suffix is always the table's own, with subscript marks kept. This page has no
        // polyphosphate or sulfate exceptions.
        AddSourceRow(p.layout, p.view, line++,
                     std::string(r.label) + IonSuffix(r, unitCodes.code[r.unitItem], false),
                     [&](const SourceColumn& c) { return IonCell(format, c.values[r.element]); });
    }
}

// The four alkalinity rows. No calculation keeps an acidity per source water,
// so that row shows "    N/A" in the acidity form.
float AlkalinityValue(const SourceColumn& c, bool species, int row) {
    // In the species form, rows 0 to 3 are the dissolved CO2, M, P and hydroxide values. Any row
    // past 2 reads the hydroxide slot.
    if (species) {
        switch (row) {
            case 0:
                return c.dissolvedCo2;
            case 1:
                return c.values[E::kMAlkalinity];
            case 2:
                return c.values[E::kPAlkalinity];
            default:
                return c.results[kHydroxideSlot];
        }
    }
    // In the other form, rows 1 and 2 come from the results slots, and every other row from
    // OhAlkalinity over the results.
    switch (row) {
        case 1:
            return c.results[kMAlkalinitySlot];
        case 2:
            return c.results[kPAlkalinitySlot];
        default:
            return OhAlkalinity(c.results);
    }
}

// Always writes kAlkalinityRowsMax rows, whatever the form, and leaves `line` just below them.
void AlkalinityRows(const Page& p, int& line) {
    const bool species = SpeciesForm(mixAlkalinityLabels);
    p.layout.NameLine(LayoutLine::kAlkalinityRows, SourceLine(line));
    for (int row = 0; row < kAlkalinityRowsMax; ++row, ++line) {
        p.layout.AddText(SourceLine(line), 4, AlkalinityLabel(species, row));
        for (int k = 0; k < p.view.count; ++k) {
            const SourceColumn& c = p.view.columns[k];
            p.layout.AddValue(SourceLine(line), SourceColumnCell(k), "       ");
            // In the non-species form, row 0 shows kNotApplicable. Every other value is converted
            // by AlkalinityRowInBasis, then formatted with AlkalinityDecimals.
            p.layout.AddValue(SourceLine(line), SourceColumnCell(k),
                              !species && row == 0
                                  ? std::string(kNotApplicable)
                                  : FixedCell(AlkalinityRowInBasis(
                                                  species, row, AlkalinityValue(c, species, row)),
                                              AlkalinityDecimals()));
        }
    }
}

// pCO2 to three significant figures; pH2S a zero "    0.00", else the short
// form; right-aligned in the column's seven cells. A unit code outside 0 to 5 leaves the bare name.
void GasRow(const Page& p, int line, bool co2) {
    static const char* const units[] = {"(atm)", "(bars)", "(psia)", "(KPa)"};
    const int code = unitCodes.code[co2 ? U::kGasCo2 : U::kGasH2S];
    std::string label = co2 ? "pCO_2" : "pH_2S";
    // Codes 0 to 3 append a pressure unit to "pCO_2" or "pH_2S"; codes 4 and 5 replace the whole
    // label.
    if (code >= 0 && code <= 3)
        label += units[code];
    else if (code == 4)
        label = std::string(co2 ? "CO_2" : "H_2S") + "(ppm in gas)";
    else if (code == 5)
        label = std::string(co2 ? "CO_2" : "H_2S") + "(mole %)";
    const int element = co2 ? E::kPco2 : E::kPH2S;
    p.layout.AddText(SourceLine(line), 4, label);
    for (int k = 0; k < p.view.count; ++k) {
        const float v = p.view.columns[k].values[element];
        std::string text;
        if (co2) {
            text = Pco2Cell(v);
        } else if (v == 0.0f) {
            text = Cell("    0.00");
        } else {
            char shortText[kValueTextChars];
            FormatValueShort(v, shortText);
            text = Cell(shortText);
        }
        // The text ends at the seventh cell of the column. For example, a 4-character text starts
        // 3 cells in, and a 7-character one at the column's start.
        p.layout.AddValue(SourceLine(line), SourceColumnCell(k) + 7 - static_cast<int>(text.size()),
                          text);
    }
}

// The profile page's parameter rows, plus a residence-time row, advancing `line` by ten.
void Parameters(const Page& p, int& line) {
    AddSourceRow(p.layout, p.view, line++, "pH",
                 [](const SourceColumn& c) { return FixedCell(c.values[E::kPh], 2); });
    static const char* const degrees[] = {"(^oF)", "(^oC)", "(^oK)"};
    const int t = unitCodes.code[U::kTemperature];
    AddSourceRow(p.layout, p.view, line++,
                 std::string("Temperature") + (t >= 0 && t < 3 ? degrees[t] : ""),
                 [](const SourceColumn& c) { return FixedCell(c.values[E::kTemperature], 2); });
    static const char* const pressures[] = {"(atm)", "(bars)", "(psia)", "(KPa)"};
    const int pc = unitCodes.code[U::kPressure];
    AddSourceRow(p.layout, p.view, line++,
                 std::string("Pressure") + (pc >= 0 && pc < 4 ? pressures[pc] : ""),
                 [](const SourceColumn& c) { return FixedCell(c.values[E::kPressure], 2); });
    GasRow(p, line++, true);
    GasRow(p, line++, false);
    AddSourceRow(p.layout, p.view, line++,
                 unitCodes.code[U::kDensity] == 1 ? "Density(lbs/gal)" : "Sp.Gr.(g/mL)",
                 [](const SourceColumn& c) { return FixedCell(c.values[E::kDensity], 3); });
    AddSourceRow(p.layout, p.view, line++, "Calculated T.D.S.",
                 [](const SourceColumn& c) { return FixedCell(c.results[kTdsSlot], 2); });
    AddSourceRow(p.layout, p.view, line++, "Calc. Conductivity",
                 [](const SourceColumn& c) { return FixedCell(c.values[E::kConductivity], 2); });
    AddSourceRow(p.layout, p.view, line++, "Calc. Resistivity", [](const SourceColumn& c) {
        return Value7Cell(ResistivityOf(c.values[E::kConductivity]));
    });
    // The residence time is read from each column's own field, not from its values or results.
    AddSourceRow(p.layout, p.view, line++, "Residence time",
                 [](const SourceColumn& c) { return FixedCell(c.residence, 2); });
}

// The multi-mix keeps no pH-control dose per source water: its rows show
// "    N/A".
void PhControl(const Page& p, int& line) {
    // Method 1 writes the acid row, 2 the alkali row, 3 both. Method 0 writes nothing.
    const int method = phControlSettings.phControlMethod;
    if (method == 0) return;
    p.layout.AddText(SourceLine(line++), 2, "pH CONTROL");
    const auto none = [](const SourceColumn&) { return std::string(kNotApplicable); };
    if (method == 1 || method == 3)
        AddSourceRow(p.layout, p.view, line++, AcidName(phControlSettings.acidChemical), none);
    if (method == 2 || method == 3)
        AddSourceRow(p.layout, p.view, line++, AlkaliName(phControlSettings.alkaliChemical),
                     none);
    // Only methods 1 to 3 add the blank line. A method such as 4 writes the heading with no rows
    // and no blank after it.
    if (method >= 1 && method <= 3) ++line;
}

void Dosage(const Page& p, int& line) {
    // The heading goes on `line` and the product name on the next line; without a product nothing
    // is written and `line` stays put.
    if (!AddProductHeading(p.layout, SourceLine(line), SourceLine(line + 1))) return;
    ++line;
    for (int k = 0; k < p.view.count; ++k) {
        const SourceColumn& c = p.view.columns[k];
        // The dose and its status come from each source column, and DoseCell picks the text and
        // colour.
        const DoseCellText cell = DoseCell(c.dose, c.doseStatus);
        p.layout.AddValue(SourceLine(line), SourceColumnCell(k), cell.text, cell.colour);
    }
    // Moves past the dose line and leaves one blank line before the corrosion block.
    line += 2;
}

void Corrosion(const Page& p, int line) {
    p.layout.AddText(SourceLine(line), 2, "CORROSION RATE PREDICTION");
    const std::string label = CorrosionRateLabel("CO_2-H_2S Rate");
    AddSourceRow(p.layout, p.view, line + 1, label,
                 [](const SourceColumn& c) { return FixedCell(c.corrosionRate, 2); });
    // The band bottom is named on the line after the rate row, which closes the page's band.
    p.layout.NameLine(LayoutLine::kBandBottom, SourceLine(line + 2));
}

}  // namespace

// The sections share one running `line`, so their order fixes every row's position. Each section
// advances it by the rows it wrote.
void BuildSourceChemistryPage(const ReportSource&, ReportLayout& layout) {
    layout.title = kSourceChemistryTitle;
    const SourceViewRecord view = ViewOfSources();
    const Page p{view, layout};
    AddSourceIdentification(layout);
    AddSourceIds(layout, view);
    AddWeightAxis(layout, view);
    layout.AddText(SourceLine(4), 2, "CATIONS");
    int line = 5;
    layout.NameLine(LayoutLine::kBandTop, SourceLine(line));
    IonRows(p, kCationRows, kCationRowCount, line, true);
    // The pre-increment leaves one blank line after the last cation.
    layout.AddText(SourceLine(++line), 2, "ANIONS");
    ++line;
    IonRows(p, kAnionRowsBefore, kAnionRowsBeforeCount, line, false);
    // The alkalinity rows sit between the chloride-to-bromine rows and the oxalate-to-boron rows.
    AlkalinityRows(p, line);
    IonRows(p, kAnionRowsAfter, kAnionRowsAfterCount, line, false);
    layout.AddText(SourceLine(++line), 2, "PARAMETERS");
    ++line;
    Parameters(p, line);
    ++line;  // line 47 is blank
    PhControl(p, line);
    Dosage(p, line);
    Corrosion(p, line);
}
