// The one-page summary's layout rules.
#include "printing/summary/one_page_layout.h"

#include <algorithm>
#include <cstdio>

#include "scenarios/frame/point_marks.h"

namespace {

constexpr int kLandscapeShift = 30;
constexpr uint32_t kTypicalPressure = 2;  // wellLogPtSource without a pressure column
constexpr uint32_t kBoth = 2;             // momentary excess and precipitation potential
constexpr int kParameterLines = 7;

// Columns 1 and 6 (calcite and siderite) also carry the precipitation potential.
bool HasPotential(int column) {
    return column == 0 || column == 5;
}

}  // namespace

// The cation and anion lists are two columns of rows; the parameters block takes seven rows beside
// the shorter list when that list is at least seven shorter, and otherwise goes below both.
// Example: 10 cations and 3 anions give n = 10; 10 <= 3 fails, 3 <= 3 holds, so kRight starting at
// row 3, and its seven rows end at row 10 (n). With 8 and 5 neither test holds, so the block goes
// to the bottom at row 9. Only one list can be the short one, because the longer list equals n.
ParametersPlacement PlaceParameters(int cations, int anions) {
    const int n = std::max(cations, anions);
    if (cations <= n - 7) return {ParametersLayout::kLeft, n - 7};
    if (anions <= n - 7) return {ParametersLayout::kRight, n - 7};
    // The bottom block starts one row past the longer list while that list has nine rows or fewer
    // (n = 8 gives row 9), and at row n from ten rows up (n = 12 gives row 12).
    return {ParametersLayout::kBottom, n > 9 ? n : n + 1};
}

// Takes the placement from PlaceParameters, so this can yield a bottom block.
ChemistryWalk WalkChemistryRows(int cations, int anions, int lh) {
    return WalkChemistryRows(PlaceParameters(cations, anions), cations, anions, lh);
}

// Follows the same side rule as PlaceParameters but never places the block at the bottom: when
// neither list is seven shorter, the block goes to the right at row m, or m + 1 below ten rows (m
// >= 10 is the same test as n > 9 above).
ParametersPlacement PlaceWellLogParameters(int cations, int anions) {
    const int m = std::max(cations, anions);
    if (cations <= m - 7) return {ParametersLayout::kLeft, m - 7};
    if (anions <= m - 7) return {ParametersLayout::kRight, m - 7};
    return {ParametersLayout::kRight, m >= 10 ? m : m + 1};
}

// Lays out rows 0 to n + 1 from y = 0, one lh per row, and records each row's top in rowY.
// Example: 3 cations, 2 anions, lh 20 place the block at the bottom at row 4. Rows 0 to 2 get 0,
// 20 and 40. Row 3 is past both lists, so it first gains a half line and gets 70. Row 4 gets 90
// and becomes blockY. The block adds 80, and the loop breaks with endY 170 and five rowY entries.
ChemistryWalk WalkChemistryRows(ParametersPlacement placement, int cations, int anions, int lh) {
    ChemistryWalk w{placement, {}, 0, 0};
    const int n = std::max(cations, anions);
    int y = 0;
    for (int i = 0; i <= n + 1; ++i) {
        // A row past both lists gets half a line of space above it, unless that row holds the
        // parameters block, which follows the previous row with no gap.
        if (i >= cations && i >= anions && i != w.placement.row) y += lh / 2;
        w.rowY.push_back(y);
        if (i == w.placement.row) {
            w.blockY = y;
            // A bottom block ends the walk: rowY stops at the block's row, and endY is its foot.
            if (w.placement.layout == ParametersLayout::kBottom) {
                y += 4 * lh;  // the heading and three lines of pairs
                break;
            }
        }
        y += lh;
    }
    // A one-column block is its heading and six lines.
    if (w.placement.layout != ParametersLayout::kBottom)
        y = std::max(y, w.blockY + kParameterLines * lh);
    // For a side block the max above matters when the lists end above the block's foot. Example:
    // 10 cations and 3 anions with lh 20 give kRight at row 3. The walk ends at 260, which already
    // passes 60 + 7 * 20 = 200, so endY stays 260.
    w.endY = y;
    return w;
}

// A portrait page always starts at column 90. A landscape page starts at 30 plus 94 when the
// source has no pressure column and both quantities are shown, and at 30 plus 87 otherwise (124 or
// 117).
int PageTextOriginColumns(bool landscape, uint32_t source, uint32_t show) {
    if (!landscape) return 10 + 80;
    return 30 + (source == kTypicalPressure && show == kBoth ? 94 : 87);
}

int ChemistryRuleEndColumns(bool printer, bool landscape, uint32_t source, uint32_t show) {
    // The screen and the portrait printer end the rule 80 columns past the text origin (portrait
    // 170). Only the landscape printer uses the fixed table below.
    if (!printer || !landscape) return PageTextOriginColumns(landscape, source, show) + 80;
    const bool both = show == kBoth;
    const int k = source == kTypicalPressure ? (both ? 214 : 174) : (both ? 234 : 184);
    // Example: a landscape printer page with source 2 and both quantities shown ends at 214 + 30 =
    // 244.
    return k + kLandscapeShift;
}

// Picks eight column bounds for the scale table, plus a pressure column, then shifts every
// position 30 to the right on a landscape page. Source 2 has no pressure column (-1), and for it
// the landscape flag only matters when both quantities are not shown. Other sources have their
// pressure at 14 or 15 only on a landscape page with source 0, and at 16 otherwise.
ScaleTableColumns ScaleColumns(bool landscape, uint32_t source, uint32_t show) {
    struct Row {
        int pressure;
        int bounds[8];
    };
    const bool both = show == kBoth;
    Row row;
    if (source == kTypicalPressure) {
        if (both)
            row = {-1, {14, 44, 64, 84, 104, 124, 154, 184}};
        else if (landscape)
            row = {-1, {15, 37, 60, 83, 106, 129, 152, 175}};
        else
            row = {-1, {16, 40, 64, 98, 122, 146, 170, 184}};
    } else {
        const int pressure = landscape && source == 0 ? (both ? 14 : 15) : 16;
        if (both)
            row = {pressure, {25, 55, 75, 95, 115, 135, 165, 184}};
        else
            row = {pressure, {26, 50, 72, 94, 116, 140, 164, 184}};
    }
    const int s = landscape ? kLandscapeShift : 0;
    // The -1 for no pressure column is kept as -1 rather than shifted. Example: landscape, source
    // 0, both shown gives a first column of 34, pressure 44 and bounds 55 to 214.
    ScaleTableColumns c{4 + s, row.pressure < 0 ? -1 : row.pressure + s, {}};
    for (int k = 0; k < 8; ++k) c.bounds[k] = row.bounds[k] + s;
    return c;
}

// Builds heading lines for the first seven scale columns. The saturation label sits at each bound,
// the amount label 10 columns in, and the precipitation-potential label for columns 0 and 5. When
// show is 1 that label takes the amount's place; when both are shown it goes 20 columns in. On a
// printer with a non-zero unit, the amount is stacked over three lines ("Lbs per" / " 1000 " /
// "Barrels"), and the saturation label moves to the middle line.
std::vector<CaptionLine> ScaleCaptionLines(const ScaleTableColumns& columns, uint16_t unit,
                                           uint32_t show, uint32_t indexFormat, bool printer) {
    const char* amount = "   mg/L";
    if (unit != 0) {
        if (printer)
            amount = unit == 1 ? "Lbs per" : "kg per";
        else
            amount = unit == 1 ? "#/1000" : "kg/1000";
    }
    const char* saturation = indexFormat == 1 ? "Log(SR)" : "   xSAT";
    const bool perBarrels = printer && unit != 0;
    std::vector<CaptionLine> lines(perBarrels ? 3 : 1);
    // Only bounds 0 to 6 get captions; bounds[7] is read by no caption.
    for (int k = 0; k < 7; ++k) {
        const int m = columns.bounds[k];
        const bool potential = HasPotential(k);
        if (potential && show == 1) {
            lines[0].push_back({m + 10, "   PP   "});
        } else {
            lines[0].push_back({m + 10, amount});
            if (potential && show == kBoth) lines[0].push_back({m + 20, "   PP   "});
        }
        lines[perBarrels ? 1 : 0].push_back({m, saturation});
        if (perBarrels) {
            lines[1].push_back({m + 10, " 1000 "});
            lines[2].push_back({m + 10, "Barrels"});
        }
    }
    // Entries were pushed out of column order: the amount at m + 10 and PP at m + 20 come before
    // the saturation at m. Example: bound 14 yields 24, 34 and 14, which the sort turns into 14,
    // 24, 34. Stable sorting keeps the push order of any entries that share a column.
    for (CaptionLine& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const PlacedText& a, const PlacedText& b) {
            return a.column < b.column;
        });
    return lines;
}

// The saturation sentence ends in two spaces so that a gas note can follow it. When eighthColumn
// is set, only that sentence is returned. Otherwise gasCo2Unit 0 to 5 picks the note to append,
// and any larger value appends nothing.
std::string FirstFootnote(bool eighthColumn, uint16_t gasCo2Unit) {
    std::string text =
        "Saturation Ratios (xSAT) are the ratio of ion activity to solubility, e.g. "
        "{Ca}{CO_3}/K_s_p.  ";
    if (eighthColumn) return text;
    static const char* const kNotes[] = {
        "pCO_2 (atm) is the partial pressure of CO_2 in the gas phase.",
        "pCO_2 (bar) is the partial pressure of CO_2 in the gas phase.",
        "pCO_2 (psia) is the partial pressure of CO_2 in the gas phase.",
        "pCO_2 (KPa) is the partial pressure of CO_2 in the gas phase.",
        "CO_2 (ppm-gas) is concentration of CO_2 in the gas phase.",
        "CO_2 (mole %) refers to CO_2 in the gas phase.",
    };
    if (gasCo2Unit < 6) text += kNotes[gasCo2Unit];
    return text;
}

std::string WellLogFirstFootnote(bool eighthColumn, uint16_t gasCo2Unit) {
    std::string text = FirstFootnote(eighthColumn, gasCo2Unit);
    const std::string ratios = "Saturation Ratios";
    // Both phrases have 17 characters, and FirstFootnote always begins with "Saturation Ratios",
    // so the replace swaps exactly that phrase whatever note follows.
    return text.replace(0, ratios.size(), "Saturation Levels");
}

namespace {

// Three significant figures, their trailing zeros kept (0.0640, 1.50) but
// for a bare point (100 rather than "100.").
std::string ThreeFigures(double v) {
    char text[48];
    // The '#' flag keeps trailing zeros but also forces a decimal point, so 100 prints as "100.".
    // The next step strips that point. Exponent output such as "1.00e+05" does not end in a point
    // and is left as it is.
    std::snprintf(text, sizeof text, "%#.3g", v);
    std::string s = text;
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// "LOW to HIGH" of element `e` over the stations calculated, or one value
// when they agree; "N/A" when no station was calculated; `format` nullptr
// for three significant figures.
std::string StationRange(const float (*analysis)[64], int stations, int e, const char* format) {
    // Low and high are seeded from the first calculated station; entries marked not calculated are
    // skipped wholly. With stations zero or negative, the loop never runs and the result is "N/A".
    bool any = false;
    float low = 0.0f, high = 0.0f;
    for (int k = 0; k < stations; ++k) {
        const float v = analysis[k][e];
        if (IsNotCalculated(v)) continue;
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    }
    if (!any) return "N/A";
    if (format == nullptr)
        return low == high ? ThreeFigures(low) : ThreeFigures(low) + " to " + ThreeFigures(high);
    char text[96];
    if (low == high)
        std::snprintf(text, sizeof text, format, static_cast<double>(low));
    else {
        // The format is repeated around " to " so that one snprintf prints both ends. Example:
        // "%.2f" with pH 6.5 and 7.25 gives "6.50 to 7.25". Output past 95 characters is cut off
        // by snprintf.
        const std::string both = std::string(format) + " to " + format;
        std::snprintf(text, sizeof text, both.c_str(), static_cast<double>(low),
                      static_cast<double>(high));
    }
    return text;
}

}  // namespace

// Reads element 0 (pH) to two decimals and element 39 (the gas CO2 value) to three figures over
// the first `stations` rows. Example: "Stations at pH 6.50 to 7.25, pCO_2 (atm) 0.0640." A
// gasCo2Unit of 6 or more drops the gas part, and no stations gives an empty string.
std::string StationConditionsNote(const float (*analysis)[64], int stations, uint16_t gasCo2Unit) {
    if (stations <= 0) return "";
    static const char* const kGas[] = {"pCO_2 (atm)",     "pCO_2 (bar)",     "pCO_2 (psia)",
                                       "pCO_2 (KPa)",     "CO_2 (ppm-gas)", "CO_2 (mole %)"};
    std::string text = "Stations at pH " + StationRange(analysis, stations, 0, "%.2f");
    if (gasCo2Unit < 6)
        text += std::string(", ") + kGas[gasCo2Unit] + " " +
                StationRange(analysis, stations, 39, nullptr);
    return text + ".";
}

WellLogColumns WellLogTableColumns(bool landscape, uint32_t source, uint32_t show) {
    const bool both = show == kBoth;
    // depth, T, P (or the shading's P), k0 ... k7, right end
    static const int kLandscape[4][12] = {
        {2, 19, 31, 41, 61, 81, 101, 121, 141, 161, 184, 184},   // source 0 or 1, show < 2
        {2, 19, 29, 39, 67, 85, 103, 121, 139, 166, 184, 184},   // source 0 or 1, show 2
        {2, 21, 31, 31, 53, 75, 97, 119, 141, 163, 184, 184},    // source 2, show < 2
        {2, 21, 29, 29, 61, 81, 101, 121, 141, 171, 191, 191}};  // source 2, show 2
    // The portrait page with source 2 and show < 2 ends its rules at 184 c,
    // past the last bound, where the one-page table ends too.
    static const int kPortrait[6][12] = {
        {2, 19, 29, 38, 58, 78, 98, 118, 138, 158, 178, 197},   // source 0, show < 2
        {1, 16, 24, 31, 61, 81, 101, 121, 141, 171, 191, 191},  // source 0, show 2
        {2, 19, 29, 38, 59, 79, 99, 119, 139, 159, 179, 199},   // source 1, show < 2
        {2, 19, 29, 38, 65, 83, 102, 120, 138, 165, 193, 203},  // source 1, show 2
        {2, 23, 23, 32, 51, 70, 89, 108, 127, 146, 165, 184},   // source 2, show < 2
        {2, 17, 25, 34, 59, 79, 99, 119, 139, 169, 189, 209}};  // source 2, show 2
    // A landscape page tells only source 2 apart from the others, while a portrait page also gives
    // source 1 its own rows. Any source other than 1 or 2 uses the source-0 rows.
    const bool typical = source == kTypicalPressure;
    const int* row = nullptr;
    if (landscape) {
        row = kLandscape[(typical ? 2 : 0) + (both ? 1 : 0)];
    } else {
        const int group = typical ? 4 : source == 1 ? 2 : 0;
        row = kPortrait[group + (both ? 1 : 0)];
    }
    const int s = landscape ? kLandscapeShift : 0;
    WellLogColumns c{};
    c.depth = row[0] + s;
    c.temperature = row[1] + s;
    c.shadePressure = row[2] + s;
    // shadePressure is always taken from the row, but pressure is -1 for source 2, which has no
    // pressure column. Example: portrait, source 1, both shown: depth 2, temperature 19, pressure
    // 29, bounds 38 to 193, right end 203.
    c.pressure = typical ? -1 : c.shadePressure;
    for (int k = 0; k < 8; ++k) c.bounds[k] = row[3 + k] + s;
    c.right = row[11] + s;
    return c;
}

std::string SecondFootnote(uint16_t unit) {
    const char* tail =
        " scale is the quantity of precipitation (or dissolution) required to instantaneously "
        "bring the water to equilibrium.";
    // Unit 0 gives mg/L and unit 1 gives pounds; any other value falls to kilograms.
    const char* head = unit == 0 ? "  mg/L" : unit == 1 ? "Lbs/1000 Barrels" : "kg/1000 Barrels";
    return std::string(head) + tail;
}
