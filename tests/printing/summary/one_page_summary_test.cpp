// The one-page summary: its mineral titles, chemistry rows, page pictures,
// screen set-up, layout rules, the page drawn into a window's metafile and
// onto the printer, and what a paint or a print leaves behind.
#include <cmath>
#include <limits>

#include "graphs/two_d_graph_records.h"
#include "printing/summary/chemistry_rows.h"
#include "printing/summary/mineral_titles.h"
#include "printing/summary/one_page_layout.h"
#include "printing/summary/page_picture.h"
#include "reporttext/clipboard/metafile_copies.h"
#include "shell/whatif/print_commands.h"
#include "shell/whatif/well_log_commands.h"
#include "tests/printing/summary/one_page_fixture.h"

namespace printtest {
namespace {

// GetMineralNameFormula fills both caller buffers of kMineralTitleChars. Formulas keep their
// markup as plain text, "_" before a subscript and "*" between the parts of a hydrate, so the
// strings are compared byte for byte. A code past the table (46) or below it (-1) names the
// mineral "UNKNOWN"; for 46 the formula also comes back empty.
TEST(MineralTitles, NamesFormulasAndUnknownCodes) {
    char name[kMineralTitleChars];
    char formula[kMineralTitleChars];
    GetMineralNameFormula(44, name, formula);
    EXPECT_STREQ(name, "Mackinawite");
    EXPECT_STREQ(formula, "FeS");
    GetMineralNameFormula(23, name, formula);
    EXPECT_STREQ(name, "Iron Hydroxide");
    EXPECT_STREQ(formula, "Fe(OH)_3");
    GetMineralNameFormula(26, name, formula);
    EXPECT_STREQ(formula, "FePO_4*2H_2O");
    GetMineralNameFormula(46, name, formula);
    EXPECT_STREQ(name, "UNKNOWN");
    EXPECT_STREQ(formula, "");
    // Only the name is checked for a negative code.
    GetMineralNameFormula(-1, name, formula);
    EXPECT_STREQ(name, "UNKNOWN");
}

// The picture follows the width-to-height ratio of the printable area. 3000/2000 = 1.5 gives A4
// landscape, 3000/2400 = 1.25 gives Letter landscape, and 3400/2400 ≈ 1.417 on a tall area gives
// A4 portrait. 3000/2400 tall, and an empty 0 by 0 area, both give Letter portrait.
TEST(PagePicture, ShapeOfThePrintableAreaChoosesThePicture) {
    EXPECT_EQ(ChoosePagePicture(3000, 2000), PagePicture::kA4Landscape);      // 1.5
    EXPECT_EQ(ChoosePagePicture(3000, 2400), PagePicture::kLetterLandscape);  // 1.25
    EXPECT_EQ(ChoosePagePicture(2400, 3400), PagePicture::kA4Portrait);       // 1.417
    // A tall ratio of 1.25, the same one that made Letter landscape on a wide area.
    EXPECT_EQ(ChoosePagePicture(2400, 3000), PagePicture::kLetterPortrait);
    EXPECT_EQ(ChoosePagePicture(0, 0), PagePicture::kLetterPortrait);
}

// Each picture is a headered bitmap whose proportions must match its paper size to within 0.01.
TEST(PagePicture, LightPicturesInTheShapesOfThePages) {
    struct Shape {
        int id;
        double inchesWide;
        double inchesHigh;
    };
    for (const Shape& s : {Shape{PagePicture::kLetterLandscape, 11.0, 8.5},
                           Shape{PagePicture::kLetterPortrait, 8.5, 11.0},
                           Shape{PagePicture::kA4Landscape, 11.69, 8.27},
                           Shape{PagePicture::kA4Portrait, 8.27, 11.69}}) {
        const std::vector<uint8_t> dib = MakePagePicture(s.id);
        ASSERT_GT(dib.size(), 40u) << s.id;
        // Width and height are read little-endian from offsets 4 and 8 of the 40-byte DIB info
        // header. Only the low three bytes are combined, which holds any size below 2^24.
        const int32_t width = static_cast<int32_t>(dib[4] | dib[5] << 8 | dib[6] << 16);
        const int32_t height = static_cast<int32_t>(dib[8] | dib[9] << 8 | dib[10] << 16);
        EXPECT_NEAR(static_cast<double>(width) / height, s.inchesWide / s.inchesHigh, 0.01);
        // Keeps the picture at or under 150 pixels per inch; an 11-inch-wide Letter landscape page
        // may be at most 1650 pixels wide.
        EXPECT_LE(width / s.inchesWide, 150.0);
        // Mostly white: the page's dark blue text stays readable on it.
        size_t light = 0;
        // Every byte after the 40-byte header counts, palette and pixels alike, as light when it
        // is 200 or more. More than 99 in 100 of them must be light.
        for (size_t i = 40; i < dib.size(); ++i) light += dib[i] >= 200 ? 1 : 0;
        EXPECT_GT(light, (dib.size() - 40) * 99 / 100) << s.id;
    }
    // An id outside the four pictures gives an empty vector rather than a default picture.
    EXPECT_TRUE(MakePagePicture(1247).empty());
}

TEST(OnePageLayout, ParametersPlacement) {
    // No cations, twelve anions: the left layout at row 5.
    ParametersPlacement p = PlaceParameters(0, 12);
    EXPECT_EQ(p.layout, ParametersLayout::kLeft);
    EXPECT_EQ(p.row, 5);
    // Twelve cations beside three anions move the parameters to the right side, still at row 5.
    p = PlaceParameters(12, 3);
    EXPECT_EQ(p.layout, ParametersLayout::kRight);
    EXPECT_EQ(p.row, 5);
    // Thirteen and twelve: right below the last rows, at row 13.
    ChemistryWalk w = WalkChemistryRows(13, 12, 20);
    EXPECT_EQ(w.placement.layout, ParametersLayout::kBottom);
    EXPECT_EQ(w.placement.row, 13);
    // The bottom block starts at row times line height, 13 × 20 = 260. endY adds four more lines,
    // 260 + 80 = 340.
    EXPECT_EQ(w.blockY, 13 * 20);
    EXPECT_EQ(w.endY, 13 * 20 + 4 * 20);
    // Eight and eight: row 9, after half a line at row 8.
    w = WalkChemistryRows(8, 8, 20);
    EXPECT_EQ(w.placement.row, 9);
    // Row 8 sits half a line lower than a plain walk would put it, 8 × 20 + 10 = 170. Every row
    // after it keeps that shift, so the block starts at 9 × 20 + 10 = 190.
    EXPECT_EQ(w.rowY[8], 8 * 20 + 10);
    EXPECT_EQ(w.blockY, 9 * 20 + 10);
    // The left layout walks on past the block: two half-line rows at the end.
    w = WalkChemistryRows(0, 12, 20);
    EXPECT_EQ(w.blockY, 5 * 20);
    // Fourteen full rows plus two half lines: 14 × 20 + 2 × 10 = 300.
    EXPECT_EQ(w.endY, 14 * 20 + 2 * 10);
}

// The first argument is true for the landscape page; the portrait column sets below pass false.
// The second and third arguments are the same pair as the well-log pressure-temperature source and
// the precipitation show in the screen tests, where 2 and 2 put Temp. at 34 columns and the page
// text at 124.
TEST(OnePageLayout, ColumnsByPageSourceAndDisplayChoice) {
    // The text origin moves 7 columns left when the source is 0 (124 → 117) and sits at 90 on the
    // portrait page.
    EXPECT_EQ(PageTextOriginColumns(true, 2, 2), 124);
    EXPECT_EQ(PageTextOriginColumns(true, 0, 2), 117);
    EXPECT_EQ(PageTextOriginColumns(false, 2, 2), 90);
    const ScaleTableColumns typical = ScaleColumns(true, 2, 2);
    EXPECT_EQ(typical.temperature, 34);
    // -1 means no pressure column at all; the landscape screen test checks that " Press." is then
    // never drawn.
    EXPECT_EQ(typical.pressure, -1);
    // bounds holds the mineral columns' left edges, here from 44 out to 214 for the eighth.
    EXPECT_EQ(typical.bounds[0], 44);
    EXPECT_EQ(typical.bounds[7], 214);
    // With source 0 a pressure column appears at 45, and the mineral bounds shift: the seventh
    // edge lands on 194.
    const ScaleTableColumns well = ScaleColumns(true, 0, 1);
    EXPECT_EQ(well.pressure, 45);
    EXPECT_EQ(well.bounds[6], 194);
    const ScaleTableColumns portrait = ScaleColumns(false, 2, 0);
    EXPECT_EQ(portrait.temperature, 4);
    EXPECT_EQ(portrait.bounds[3], 98);
    EXPECT_EQ(ScaleColumns(false, 1, 2).pressure, 16);
    // The chemistry rule's end column depends on all four arguments: 244 and 214 in the two
    // landscape cases, and the 117 origin plus 80 columns when the first argument is false.
    EXPECT_EQ(ChemistryRuleEndColumns(true, true, 2, 2), 244);
    EXPECT_EQ(ChemistryRuleEndColumns(true, true, 0, 0), 214);
    EXPECT_EQ(ChemistryRuleEndColumns(false, true, 0, 0), 117 + 80);
}

// Gathers, in line order, every text placed exactly at the column; duplicates are kept, and a
// column with nothing gives an empty vector.
std::vector<std::string> TextsAt(const CaptionLine& line, int column) {
    std::vector<std::string> texts;
    for (const PlacedText& t : line)
        if (t.column == column) texts.push_back(t.text);
    return texts;
}

TEST(OnePageLayout, CaptionsAndFootnotesPerUnit) {
    // m1 is the first mineral column's edge. Its saturation caption sits on m1 and its amount
    // caption 10 columns to the right.
    const ScaleTableColumns c = ScaleColumns(true, 0, 0);
    const int m1 = c.bounds[0];
    using V = std::vector<std::string>;
    // Screen: one line whatever the unit.
    for (uint16_t unit : {0, 1, 2}) {
        // The arguments after the unit are the show choice, the index format and whether the
        // output is paper.
        const auto lines = ScaleCaptionLines(c, unit, 0, 0, false);
        ASSERT_EQ(lines.size(), 1u);
        // The unit code picks the amount caption: 0 is mg/L, 1 is per thousand, 2 is kilograms per
        // thousand.
        const char* amount = unit == 0 ? "   mg/L" : unit == 1 ? "#/1000" : "kg/1000";
        EXPECT_EQ(TextsAt(lines[0], m1 + 10), V{amount}) << unit;
        EXPECT_EQ(TextsAt(lines[0], m1), V{"   xSAT"});
    }
    // Paper: mg/L on one line; per 1000 barrels on three, the saturation
    // caption on the " 1000 " line for pounds and kilograms alike.
    EXPECT_EQ(ScaleCaptionLines(c, 0, 0, 1, true).size(), 1u);
    // An index format of 1 renames the saturation caption "Log(SR)", as the eighth-column test
    // also shows on the page.
    EXPECT_EQ(TextsAt(ScaleCaptionLines(c, 0, 0, 1, true)[0], m1), V{"Log(SR)"});
    for (uint16_t unit : {1, 2}) {
        const auto lines = ScaleCaptionLines(c, unit, 0, 0, true);
        ASSERT_EQ(lines.size(), 3u);
        // The per-1000-barrel caption is split into three stacked lines so that its width stays
        // within one column.
        EXPECT_EQ(TextsAt(lines[0], m1 + 10), V{unit == 1 ? "Lbs per" : "kg per"});
        EXPECT_EQ(TextsAt(lines[1], m1 + 10), V{" 1000 "});
        EXPECT_EQ(TextsAt(lines[1], m1), V{"   xSAT"});
        EXPECT_EQ(TextsAt(lines[2], m1 + 10), V{"Barrels"});
        // The first paper line carries nothing at m1, so the saturation caption appears only once,
        // on the middle line.
        EXPECT_TRUE(TextsAt(lines[0], m1).empty());
    }
    // The potential columns (calcite, siderite) by the display choice.
    const ScaleTableColumns both = ScaleColumns(true, 0, 2);
    const auto lines = ScaleCaptionLines(both, 0, 2, 0, false);
    // With show 2, the potential caption sits 20 columns past the calcite and siderite edges,
    // bounds[0] and bounds[5]. The other mineral columns keep their saturation caption there.
    EXPECT_EQ(TextsAt(lines[0], both.bounds[0] + 20), V{"   PP   "});
    EXPECT_EQ(TextsAt(lines[0], both.bounds[5] + 20), V{"   PP   "});
    EXPECT_EQ(TextsAt(lines[0], both.bounds[1] + 20), V{"   xSAT"});  // m3, not a potential
    // With show 1 and the narrower columns, "   PP   " takes the amount caption's place at m1 +
    // 10.
    EXPECT_EQ(TextsAt(ScaleCaptionLines(c, 0, 1, 0, false)[0], m1 + 10), V{"   PP   "});

    // rfind(prefix, 0) == 0 tests that the footnote starts with the prefix.
    EXPECT_EQ(SecondFootnote(0).rfind("  mg/L scale is the quantity", 0), 0u);
    EXPECT_EQ(SecondFootnote(1).rfind("Lbs/1000 Barrels scale is", 0), 0u);
    EXPECT_EQ(SecondFootnote(2).rfind("kg/1000 Barrels scale is", 0), 0u);
    const std::string note = FirstFootnote(false, 4);
    EXPECT_EQ(note.rfind("Saturation Ratios (xSAT) are the ratio", 0), 0u);
    EXPECT_NE(note.find("K_s_p.  CO_2 (ppm-gas) is concentration of CO_2 in the gas phase."),
              std::string::npos);
    // An eighth column leaves no room for the CO2 sentence.
    EXPECT_EQ(FirstFootnote(true, 4).find("CO_2 ("), std::string::npos);
    // The same footnote with a second argument of 9 carries no pCO_2 text.
    EXPECT_EQ(FirstFootnote(false, 9).find("pCO_2"), std::string::npos);
}

// The stations' note gives the pCO2 to three significant figures, a trailing
// zero among them (seen failing: "0.064 to 0.0861").
TEST(OnePageLayout, StationNoteKeepsThreeFigures) {
    // Each case pairs a lowest and a highest pCO2 with the expected text. Equal values print once
    // ("0.500"), 100 and above keep no decimals, and small values keep the leading zeros ahead of
    // their three figures.
    struct Case {
        float low, high;
        const char* shown;
    };
    const Case cases[] = {{0.064f, 0.0861f, "0.0640 to 0.0861"}, {0.5f, 0.5f, "0.500"},
                          {1.5f, 20.0f, "1.50 to 20.0"},         {100.0f, 250.0f, "100 to 250"},
                          {0.00054f, 0.0012f, "0.000540 to 0.00120"}};
    for (const Case& c : cases) {
        // Two stations of 64 floats, all zero except slot 0, read as the pH (6.5 prints as 6.50),
        // and slot 39, read as the pCO2.
        float stations[2][64] = {};
        stations[0][0] = stations[1][0] = 6.5f;
        stations[0][39] = c.low;
        stations[1][39] = c.high;
        EXPECT_EQ(StationConditionsNote(stations, 2, 0),
                  std::string("Stations at pH 6.50, pCO_2 (atm) ") + c.shown + ".");
    }
}

using OnePageRows = OnePageTest;

TEST_F(OnePageRows, LabelsCaptionsAndHighlights) {
    // alkalinityMode relabels anion rows 17 to 19: mode 3 names bicarbonate and dissolved CO2,
    // mode 1 the "M" alkalinity, and mode 0 the "P" alkalinity.
    alkalinityMode = 3;
    EXPECT_EQ(AnionRowText(18).label, "Bicarbonate(as HCO_3)");
    EXPECT_EQ(AnionRowText(17).label, "Dissolved CO_2(as CO_2)");
    alkalinityMode = 1;
    EXPECT_EQ(AnionRowText(18).label, "\"M\" Alkalinity(as CaCO_3)");
    alkalinityMode = 0;
    EXPECT_EQ(AnionRowText(19).label, "\"P\" Alkalinity");
    // A unit code with no caption of its own leaves the bare name and no unit in brackets.
    unitCodes.code[UnitItem::kCalcium] = 4;  // beyond its captions
    EXPECT_EQ(CationRowText(0).label, "Calcium");
    unitCodes.code[UnitItem::kPhosphate] = 5;
    EXPECT_EQ(AnionRowText(22).label, "Phosphate(^oGer)");
    EXPECT_FALSE(CationRowText(10).shown);  // boron is an anion
    displaySettings.chemistryItemsHidden[9] = 1;
    EXPECT_FALSE(CationRowText(36).shown);  // field iron goes with iron

    // A row is highlighted when its shown value differs from the entered one. A NaN in both arrays
    // still counts as highlighted, as the case below checks.
    float values[64] = {};
    float entered[64] = {};
    values[AnalysisElement::kChloride] = entered[AnalysisElement::kChloride] = 19350.0f;
    // The row source keeps pointers to these local arrays, so each later write to values is seen
    // by the next row call without assigning the source again.
    summaryPageState.rows = SummaryRowSource{values, entered, 0.0f};
    // Values are right-aligned in seven characters.
    EXPECT_EQ(AnionRowText(14).value, "  19350");
    EXPECT_FALSE(AnionRowText(14).highlighted);
    values[AnalysisElement::kChloride] = 19000.0f;  // the balancing moved it
    EXPECT_TRUE(AnionRowText(14).highlighted);
    values[AnalysisElement::kChloride] = std::numeric_limits<float>::quiet_NaN();
    entered[AnalysisElement::kChloride] = values[AnalysisElement::kChloride];
    EXPECT_TRUE(AnionRowText(14).highlighted);
    values[AnalysisElement::kCalcium] = 1.0f;  // not a compared row
    EXPECT_FALSE(CationRowText(0).highlighted);

    // Drawn: the value in red, then the colour that was current again.
    values[AnalysisElement::kChloride] = 19000.0f;
    // The row is recorded into an enhanced metafile made on a screen reference DC. A character
    // unit of 6 and a text origin of 100 fix the x positions: the first text at 100 + 52 × 6 = 412
    // and every text before 100 + 94 × 6 = 664.
    win::HDC screen = win::GetDC(nullptr);
    win::HDC meta = win::CreateEnhMetaFileA(screen, nullptr, nullptr, nullptr);
    summaryPageState.drawingDC = meta;
    summaryPageState.charUnit = 6;
    summaryPageState.pageTextX = 100;
    summaryPageState.pageDrawMode = PageDrawMode::kLandscape;
    win::SetTextColor(meta, win::RGB(4, 4, 60));
    DrawReportAnions(14);
    std::vector<uint32_t> colours;
    std::vector<int> xs;
    // Only text-colour changes and text outputs are collected from the recording, in drawing
    // order.
    for (const win::MetaRecord& r : win::AsDc(meta)->recording->records) {
        if (const auto* a = std::get_if<win::ops::SetAttr>(&r))
            if (a->which == win::ops::Attr::TextColor) colours.push_back(a->value);
        if (const auto* t = std::get_if<win::ops::Text>(&r)) xs.push_back(t->p.x);
    }
    ASSERT_GE(colours.size(), 3u);
    // The last two colour changes show the highlighted value drawn in red and then the dark blue
    // set above put back.
    EXPECT_EQ(colours[colours.size() - 2], win::RGB(255, 0, 0));
    EXPECT_EQ(colours.back(), win::RGB(4, 4, 60));
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(xs.front(), 100 + 52 * 6);
    EXPECT_LT(xs.back(), 100 + 94 * 6);
    // CloseEnhMetaFile ends the recording and returns the metafile handle, which is deleted at
    // once.
    win::DeleteEnhMetaFile(win::CloseEnhMetaFile(meta));
    win::ReleaseDC(nullptr, screen);
}

using OnePageScreen = OnePageTest;

TEST_F(OnePageScreen, SetUpSizesTheFontsToTheWindow) {
    MakeWindow(1294, 1000);
    win::HDC dc = win::GetDC(window);
    // On a 1294 by 1000 window with a last argument of 0, the body font comes out 14 pixels high
    // and the page metrics take the window's size.
    ASSERT_EQ(CreateLandscapePageFonts(dc, window, 68, 0), 0);
    win::SelectObject(dc, screenReportFonts.bodyFont);
    win::TEXTMETRICA tm{};
    win::GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 14);
    EXPECT_EQ(printJobState.pageMetrics.horzRes, 1294);
    EXPECT_EQ(printJobState.pageMetrics.vertRes, 1000);
    // Every font of the set-up must have been created, each flag 1.
    for (uint16_t made : screenReportFonts.created) EXPECT_EQ(made, 1);
    // A narrow window: the fonts shrink until a character fits 1/126 of it.
    win::DestroyWindow(window);
    MakeWindow(500, 1000);
    // With 126 the fonts shrink until one character unit fits the width: 500 / 126 is 3 in integer
    // division, so the unit must be 3 or less.
    ASSERT_EQ(CreatePortraitPageFonts(dc, window, 68, 126), 0);
    win::SelectObject(dc, screenReportFonts.bodyFont);
    win::GetTextMetricsA(dc, &tm);
    EXPECT_LT(tm.tmHeight, 14);
    EXPECT_LE(PageCharacterUnit(dc), 500 / 126);
    // The page font is released while the DC is still held, before ReleaseDC.
    ReleaseScreenPageFont(dc);
    win::ReleaseDC(window, dc);
}

// A window with a caption shows less than its rectangle: the page is laid
// out on the client area, so nothing runs past its right edge.
TEST_F(OnePageScreen, PageFitsTheClientAreaOfACaptionedWindow) {
    // The third argument gives the window a caption, so its client area is smaller than 1276 by
    // 986.
    MakeWindow(1276, 986, true);
    win::RECT client{};
    win::GetClientRect(window, &client);
    ASSERT_LT(client.bottom, 986);
    win::HDC dc = win::GetDC(window);
    ASSERT_EQ(CreateLandscapePageFonts(dc, window, 68, 166), 0);
    // The page metrics come from the client rectangle, not from the window rectangle.
    EXPECT_EQ(printJobState.pageMetrics.horzRes, client.right);
    EXPECT_EQ(printJobState.pageMetrics.vertRes, client.bottom);
    ReleaseScreenPageFont(dc);
    win::ReleaseDC(window, dc);
}

// The working records are left holding another water, the injection water with its chloride
// changed to 111. The page must still show the first water and its descriptions, and none of the
// second's.
TEST_F(OnePageScreen, PageShowsTheSurfaceWaterAndWritesNoWorkingRecord) {
    // Another water in the working records, as after editing the injection water.
    injectionWater.sampleNumber = 3;
    Describe(waterDescriptions[1], "Injection", "Sea water");
    currentAnalysis = injectionWater;
    currentAnalysis.values[AnalysisElement::kChloride] = 111.0f;
    currentDescription = waterDescriptions[1];
    std::snprintf(waterDescriptions[0].text[2], 128, "%s", "Tank_B");  // typed, not a subscript
    const WaterAnalysis before = currentAnalysis;
    const ReportPageGrid grid = reportPageGrid;
    unitCodes.code[UnitItem::kDateFormat] = 2;
    const std::vector<DrawnText> texts = RenderTexts();
    const std::string all = All(texts);
    for (const char* expected : {"SYSTEM IDENTIFICATION",
                                 "North Well 7",
                                 "Separator outlet",
                                 "Tank_B",
                                 "NW-7",
                                 "17   ",
                                 "2023-12-04 at 0005",
                                 "2023-12-05",
                                 "WATER CHEMISTRY",
                                 "CATIONS",
                                 "ANIONS",
                                 "PARAMETERS",
                                 "Sample pH",
                                 "  34963",
                                 "SCALE AND CORROSION POTENTIAL",
                                 "  Temp.",
                                 " Press.",
                                 "Calcite",
                                 "Mackinawite",
                                 "   mg/L",
                                 "   xSAT"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
    EXPECT_EQ(all.find("Injection"), std::string::npos);
    // The paint must leave the working analysis byte for byte as it was and the grid lines where
    // they were.
    EXPECT_EQ(std::memcmp(&before, &currentAnalysis, sizeof before), 0);
    EXPECT_EQ(reportPageGrid.lineY, grid.lineY);
    // After the paint the row source no longer points at any values.
    EXPECT_EQ(summaryPageState.rows.values, nullptr);
}

TEST_F(OnePageScreen, TypicalPressureWithBothAmountsOnALandscapePage) {
    unitCodes.code[UnitItem::kDateFormat] = 2;
    // Source 2 with show 2 lays the page out with the typical columns: temperature at 34, no
    // pressure column, origin 124.
    whatIfOptions.wellLogPtSource = 2;
    SetPrecipitationShow(2);
    const std::vector<DrawnText> texts = RenderTexts();
    const DrawnText* temp = Find(texts, "  Temp.");
    const DrawnText* title = Find(texts, "WATER CHEMISTRY");
    ASSERT_NE(temp, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Find(texts, " Press."), nullptr);
    // c is the character unit in pixels, recovered from the Temp. caption. With c = 6, the title
    // sits at 756, calcite's excess at 324 and its potential at 384.
    const int c = temp->x / 34;  // xT = 4c + 30c
    EXPECT_EQ(temp->x, 34 * c);
    EXPECT_EQ(title->x, 126 * c);  // x0 + 2c with x0 = 124c
    int potentials = 0;
    for (const DrawnText& t : texts)
        if (t.text == "   PP   ") ++potentials;
    EXPECT_EQ(potentials, 2);
    // Calcite shows its momentary excess and, 10 characters on, its potential.
    int excess = 0, potential = 0;
    for (const DrawnText& t : texts) {
        // Each value must sit exactly on its column: the excess 10 columns and the potential 20
        // columns past calcite's edge at 44.
        if (t.text == "  12.50" && t.x == (44 + 10) * c) ++excess;
        if (t.text == "  42.00" && t.x == (44 + 20) * c) ++potential;
    }
    // Twelve of each value, one per row of the scale table.
    EXPECT_EQ(excess, 12);
    EXPECT_EQ(potential, 12);
}

TEST_F(OnePageScreen, EighthColumnAndLogIndexFormat) {
    // Row codes 9 and 21 give an amount index and barite a second time, making eight columns.
    onePageRowCodes[0] = 9;   // amount index
    onePageRowCodes[1] = 21;  // barite again, as an eighth column
    // Index format 1 prints each saturation ratio as its base-10 logarithm: 1.5 shows as 0.18 and
    // 3 as 0.48.
    displaySettings.indexFormat = 1;
    // A zero ratio has no logarithm and prints "    N/A".
    wellProfiles.wellLog.results[0][4] = 0.0f;  // anhydrite: no ratio
    const std::string all = All(RenderTexts());
    EXPECT_NE(all.find("Log(SR)"), std::string::npos);
    EXPECT_NE(all.find("   0.18\n"), std::string::npos);  // log10(1.5)
    EXPECT_NE(all.find("    N/A"), std::string::npos);
    EXPECT_NE(all.find("   0.48\n"), std::string::npos);  // log10(3)
    // No gas-phase sentence beside an eighth column.
    EXPECT_EQ(all.find("partial pressure"), std::string::npos);
}

TEST_F(OnePageScreen, PortraitWindowUsesThePortraitColumns) {
    // A 760 by 990 window is taller than wide, so the page is drawn in portrait mode.
    const std::vector<DrawnText> texts = RenderTexts(760, 990);
    EXPECT_EQ(summaryPageState.pageDrawMode, PageDrawMode::kPortrait);
    const DrawnText* temp = Find(texts, "  Temp.");
    const DrawnText* anions = Find(texts, "ANIONS");
    const DrawnText* press = Find(texts, " Press.");
    ASSERT_NE(temp, nullptr);
    ASSERT_NE(anions, nullptr);
    ASSERT_NE(press, nullptr);
    // The portrait columns have no shift: Temp. at 4c, Press. at 16c, and ANIONS at the 90 origin
    // plus 49 columns.
    const int c = temp->x / 4;  // xT = 4c, no shift
    EXPECT_EQ(temp->x, 4 * c);
    EXPECT_EQ(press->x, 16 * c);
    EXPECT_EQ(anions->x, (90 + 49) * c);
}

TEST_F(OnePageScreen, PaintLeavesNoDrawingObjects) {
    (void)RenderTexts();  // the set-up's fonts stay until the next set-up
    // Counted after a first paint, since the set-up's fonts persist; a second paint must neither
    // make nor leak objects.
    const int objects = win::LiveGdiObjectCount();
    (void)RenderTexts();
    EXPECT_EQ(win::LiveGdiObjectCount(), objects);
    // Without a window nothing is drawn and nothing is made.
    summaryPageState.onePageWindow = nullptr;
    win::HDC screen = win::GetDC(nullptr);
    DrawOnePageReport(screen, OnePageMode::kWindow);
    win::ReleaseDC(nullptr, screen);
    EXPECT_EQ(win::LiveGdiObjectCount(), objects);
}

TEST_F(OnePageScreen, MetafileCopyDrawsThePage) {
    MakeWindow(1280, 990);
    win::HDC screen = win::GetDC(nullptr);
    // A nonzero return means the page was recorded and put on the clipboard as an enhanced
    // metafile.
    ASSERT_NE(CopyReportPageAsMetafile(screen, window, 1), 0);
    win::ReleaseDC(nullptr, screen);
    win::OpenClipboard(nullptr);
    auto picture = static_cast<win::HENHMETAFILE>(win::GetClipboardData(win::CF_ENHMETAFILE));
    win::CloseClipboard();
    ASSERT_NE(picture, nullptr);
    // Played back, the page's text shows in its dark ink (the picture is kept
    // in test-output/print to be looked at).
    win::HDC screenAgain = win::GetDC(nullptr);
    win::HDC memory = win::CreateCompatibleDC(screenAgain);
    win::HBITMAP bitmap = win::CreateCompatibleBitmap(screenAgain, 1280, 990);
    // The metafile is played into a 1280 by 990 memory bitmap so that its pixels can be read back.
    win::HGDIOBJ old = win::SelectObject(memory, bitmap);
    const win::RECT r{0, 0, 1280, 990};
    ASSERT_TRUE(win::PlayEnhMetaFile(memory, picture, &r));
    const win::Image32 image = win::ReadDcPixels(memory);
    int dark = 0;
    for (uint32_t p : image.pixels)
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300) ++dark;
    EXPECT_GT(dark, 2000);
    const fs::path kept = fs::path(TARVEX_BINARY_DIR) / "test-output" / "print";
    fs::create_directories(kept);
    EXPECT_TRUE(win::WritePpm((kept / "one-page-window.ppm").string(), image));
    // The old bitmap is selected back before the new one is deleted, since a bitmap selected into
    // a DC is not to be deleted.
    win::SelectObject(memory, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(memory);
    win::ReleaseDC(nullptr, screenAgain);
}

using OnePagePrint = OnePageTest;

TEST_F(OnePagePrint, PrintOnePageSummaryIsOnePageInOneJob) {
    // The dialog answers with the PDF printer; the print must come out as one finished, unaborted
    // job of one page.
    win::AnswerPrintDialog("PDF", true);
    PrintOnePageSummary(mainWindowState.mainWindow);
    ASSERT_EQ(win::PrintLog().size(), 1u);
    EXPECT_FALSE(win::PrintLog()[0].aborted);
    EXPECT_EQ(win::PrintLog()[0].document, "Tarvex Report");
    EXPECT_EQ(win::PrintLog()[0].pages, 1);
    // After the job every piece of print state is back at rest: document closed, no printer DC,
    // screen as render target, no page printing, main window enabled.
    EXPECT_EQ(printJobState.documentOpen, 0u);
    EXPECT_EQ(printJobState.printerDC, nullptr);
    EXPECT_EQ(graphOutputFlags.renderTarget, RenderTarget::kScreen);
    EXPECT_EQ(pagePrinting, 0u);
    EXPECT_TRUE(win::IsWindowEnabled(mainWindowState.mainWindow));
    // Without the well profile behind it, nothing prints.
    onePageDataFlag = 0;
    PrintOnePageSummary(mainWindowState.mainWindow);
    EXPECT_EQ(win::PrintLog().size(), 1u);
}

TEST_F(OnePagePrint, FirstPageOfPrintAllAvailable) {
    ScenarioViews v{};
    // Both reports are stubbed with skeleton reports, and all of the print lands in one job of
    // three pages.
    v.printChemistryReport = [](int) { PrintSkeletonReport(Block::kSample); };
    v.printIndicatorsReport = [](int) { PrintSkeletonReport(Block::kCompact); };
    InstallScenarioViews(v);
    win::AnswerPrintDialog("PDF");
    PrintAllAvailable(mainWindowState.mainWindow);
    ASSERT_EQ(win::PrintLog().size(), 1u);
    EXPECT_EQ(win::PrintLog()[0].document, "Tarvex Report");
    EXPECT_EQ(win::PrintLog()[0].pages, 3);
    EXPECT_EQ(printJobState.documentOpen, 0u);
}

TEST_F(OnePagePrint, CancelledDialogPrintsNothingAndStopsTheJob) {
    // Static, so the capture-free lambdas below can count into it; it is reset at each run.
    static int reports;
    reports = 0;
    ScenarioViews v{};
    v.printChemistryReport = [](int) { ++reports; };
    v.printIndicatorsReport = [](int) { ++reports; };
    InstallScenarioViews(v);
    const int objects = win::LiveGdiObjectCount();
    // A cancelled dialog must run no report, log no job and leave the object count, the open
    // document and the abort flag as they were.
    win::CancelPrintDialog();
    PrintAllAvailable(mainWindowState.mainWindow);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(win::PrintLog().empty());
    EXPECT_EQ(win::LiveGdiObjectCount(), objects);
    EXPECT_EQ(printJobState.documentOpen, 0u);
    EXPECT_EQ(printJobState.printAborted, 0u);  // cleared after the command
}

// The first print makes the page set-up's fonts. A second print must then add no objects and leave
// the working analysis unchanged.
TEST_F(OnePagePrint, PrintedPageLeavesTheJobsRecordsAndNoObjects) {
    // Printed once so the page set-up's fonts exist, then counted.
    win::AnswerPrintDialog("PDF", true);
    PrintOnePageSummary(mainWindowState.mainWindow);
    const int objects = win::LiveGdiObjectCount();
    const WaterAnalysis before = currentAnalysis;
    win::AnswerPrintDialog("PDF", true);
    PrintOnePageSummary(mainWindowState.mainWindow);
    EXPECT_EQ(win::LiveGdiObjectCount(), objects);
    EXPECT_EQ(std::memcmp(&before, &currentAnalysis, sizeof before), 0);
    ASSERT_EQ(win::PrintLog().size(), 2u);

    // The page part of a job that goes on: the document stays open.
    printJobState.singlePageJob = JobPart::kFirstOrMiddle;
    win::AnswerPrintDialog("PDF");
    DrawOnePageReport(nullptr, OnePageMode::kPrinterPage);
    EXPECT_EQ(printJobState.documentOpen, 1u);
    EXPECT_NE(printJobState.printerDC, nullptr);
    printJobState.singlePageJob = JobPart::kLast;
    DrawOnePageReport(nullptr, OnePageMode::kPrinter);
    EXPECT_EQ(printJobState.documentOpen, 0u);
    ASSERT_EQ(win::PrintLog().size(), 3u);
    EXPECT_EQ(win::PrintLog()[2].pages, 2);
}

// Unit 2 prints the kilogram captions and footnote. The PDF's text is pulled out with pdftotext
// -layout, and no pound caption may remain.
TEST_F(OnePagePrint, KilogramsOnPaper) {
    displaySettings.precipitationUnit = 2;
    win::AnswerPrintDialog("PDF", true);
    PrintOnePageSummary(mainWindowState.mainWindow);
    ASSERT_EQ(win::PrintLog().size(), 1u);
    const std::string text = RunTool("pdftotext -layout '" + win::PrintLog()[0].path + "' -");
    for (const char* expected : {"kg per", "1000", "Barrels", "kg/1000 Barrels scale is"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("Lbs"), std::string::npos);
}

}  // namespace
}  // namespace printtest
