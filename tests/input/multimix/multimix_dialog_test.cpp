// The multi-mix water input on template 115: moving between the waters,
// reading and showing a water, what it calculates, the weight question and
// its two pages.
#include "input/multimix/multimix_dialog.h"

#include <cmath>
#include <string>
#include <vector>

#include "input/clipboard/clipboard_analysis.h"
#include "input/multimix/multimix_calc.h"
#include "input/multimix/multimix_fields.h"
#include "input/multimix/multimix_input_records.h"
#include "input/multimix/multimix_moves.h"
#include "input/unit_factor_table.h"
#include "input/waterform/form_captions.h"
#include "input/waterform/predict_ph.h"
#include "input/waterform/water_form.h"
#include "pages/frame/page_classes.h"
#include "platform/gdi/surface.h"
#include "scenarios/multimix/multimix_records.h"
#include "tests/input/waterform/form_fixture.h"

namespace formtest {
namespace {

namespace M = MultiMixControl;

// What one calculation of the engine saw.
struct CalcCall {
    // The mode the dialog passed to the calculation.
    uint16_t mode;
    // The water selector in force when the calculation was asked for.
    int32_t currentWater;
    // The multi-mix water being edited at that moment.
    int32_t editIndex;
    // Whether target solvers were requested for the calculation.
    uint16_t runTargetSolvers;
};
// Every calculation asked for during a test, in order. It is cleared in SetUp.
std::vector<CalcCall> calls;

// Installed as the calculation service, so the dialog's calculations are recorded instead of run.
// It captures the globals at the moment of the call.
void RecordCalc(uint16_t mode, win::HWND) {
    calls.push_back(CalcCall{mode, mainWindowState.currentWater, multiMixState.editIndex,
                             resultStatus.runTargetSolvers});
}

class MultiMixDialogTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        InitUnitFactors();
        ResetMultiMixRecords();
        ResetMultiMixInputRecords();
        calls.clear();
        // The dialog calls RecordCalc for each test. TearDown installs an empty service set in its
        // place.
        InstallMultiMixInputServices(MultiMixInputServices{RecordCalc});
        // Each test starts on the surface water, so tests can check that the dialog puts it back
        // after calculating.
        mainWindowState.currentWater = WaterSelector::kSurface;
    }
    void TearDown() override {
        InstallMultiMixInputServices(MultiMixInputServices{});
        FormTest::TearDown();
    }

    // Runs the dialog once with `steps` inside; returns its result.
    int Run(const std::function<void(win::HWND)>& steps) {
        // Queues the steps to run once when template 115 opens. They run inside
        // ShowMultiMixDialog.
        win::OnDialog(
            DialogId::kMultiMixLarge, [&](win::HWND d) { steps(d); }, 1);
        // The tests see 0 after OK and -1 after Cancel. They see 1 or 2 after Recalculate, a unit
        // change or Mix.
        return ShowMultiMixDialog();
    }

    // `n` stored waters: calcium 100, 200 ... and a weight each.
    static void StoreWaters(int n) {
        MultiMixState& m = multiMixState;
        for (int k = 0; k < n; ++k) {
            float* v = m.sourceWaters[k].values;
            // Water k gets calcium 100*(k+1), so water 1 holds 100 and water 3 holds 300. Tests
            // tell which water is shown by this value.
            v[E::kCalcium] = 100.0f * static_cast<float>(k + 1);
            v[E::kPh] = 7.0f;
            v[E::kTemperature] = 25.0f;
            v[E::kDensity] = 1.0f;
            v[E::kPressure] = 1.0f;
            v[E::kPco2] = 0.0003162f;
            // Each stored water gets a weight, unlike the unstored water in
            // NoWeightAsksAndTheDialogStays, which is asked for one.
            m.weightPercent[k] = 50.0f;
            m.multiMixEntered[k] = 1;
            // Dated, as every water the input has shown is.
            m.sourceWaters[k].reportDate = m.sourceWaters[k].sampleDate = 960512;
        }
        // The last water is n-1, and editing starts on the first.
        m.lastWaterIndex = n - 1;
        m.editIndex = 0;
    }

    static void Set(win::HWND d, int id, const std::string& text) { win::SetField(d, id, text); }
    static void Press(win::HWND d, int id) { win::PressButton(d, id); }
    static bool Enabled(win::HWND d, int id) {
        return win::IsWindowEnabled(win::GetDlgItem(d, id)) != 0;
    }
    // Counts the logged message boxes with exactly this text, whatever their caption.
    static int Boxes(const std::string& text) {
        int n = 0;
        for (const win::MessageBoxRecord& r : win::MessageBoxLog()) n += r.text == text ? 1 : 0;
        return n;
    }
};

// Heights up to 900 pick the small template, 901 to 1000 the medium one, and above 1000 the large
// one.
TEST(MultiMixTemplate, ChosenByDesktopHeight) {
    EXPECT_EQ(MultiMixTemplate(900), DialogId::kMultiMixSmall);
    EXPECT_EQ(MultiMixTemplate(901), DialogId::kMultiMixMedium);
    EXPECT_EQ(MultiMixTemplate(1000), DialogId::kMultiMixMedium);
    EXPECT_EQ(MultiMixTemplate(1001), DialogId::kMultiMixLarge);
    EXPECT_EQ(DialogId::kMultiMixSmall, 116);
    EXPECT_EQ(DialogId::kMultiMixMedium, 117);
    EXPECT_EQ(DialogId::kMultiMixLarge, 115);
}

// ---- Moving between the waters ---------------------------------------------------

TEST_F(MultiMixDialogTest, NextPastTheLastWaterAsksAndNoStays) {
    StoreWaters(2);
    // The second of two waters is the last one, so NEXT reads ADD NEW and asks the add question.
    multiMixState.editIndex = 1;
    win::AnswerMessageBox(kLastAnalysisCaption, kAddWaterQuestion, win::IDNO);
    Run([](win::HWND d) {
        EXPECT_EQ(Field(d, M::kNextOrAdd), "ADD NEW");
        Press(d, M::kNextOrAdd);
        EXPECT_EQ(multiMixState.editIndex, 1);
        // Water numbers are shown one-based.
        EXPECT_EQ(Field(d, M::kWaterNumber), "2");
        EXPECT_EQ(Field(d, M::kNextOrAdd), "ADD NEW");
        EXPECT_TRUE(Enabled(d, M::kNextOrAdd));
        Press(d, M::kCancel);
    });
    // Answering No adds nothing.
    EXPECT_EQ(multiMixState.lastWaterIndex, 1);
    EXPECT_EQ(Boxes(kAddWaterQuestion), 1);

    // Yes adds a water past the last: its button is greyed until OK stores it.
    win::AnswerMessageBox(kLastAnalysisCaption, kAddWaterQuestion, win::IDYES);
    // This run answers Yes: the edit index moves past the last water and addingNewWater is set.
    Run([](win::HWND d) {
        Press(d, M::kNextOrAdd);
        EXPECT_EQ(multiMixState.editIndex, 2);
        EXPECT_EQ(multiMixState.addingNewWater, 1);
        EXPECT_EQ(Field(d, M::kWaterNumber), "3");
        EXPECT_EQ(Field(d, M::kWaterCount), "3");  // the water being added counts
        EXPECT_EQ(Field(d, M::kNextOrAdd), "ADD NEW");
        EXPECT_FALSE(Enabled(d, M::kNextOrAdd));
        Press(d, M::kCancel);
    });
}

// The keyboard starts on OK, and a water added shows its amounts blank, so a
// click and a number typed is the number (seen failing: the keyboard on ADD
// NEW, and "0.00" in every field, which a click and "200" made 0.00200).
TEST_F(MultiMixDialogTest, AWaterAddedStartsBlankWithTheKeyboardOnOk) {
    StoreWaters(1);
    win::AnswerMessageBox(kLastAnalysisCaption, kAddWaterQuestion, win::IDYES);
    Run([](win::HWND d) {
        // When the dialog opens, the keyboard focus is on OK.
        EXPECT_EQ(win::GetFocus(), win::GetDlgItem(d, M::kOk));
        // The stored calcium of 100 is shown with two decimals and trailing spaces.
        EXPECT_EQ(Field(d, C::kCalcium), "100.00   ");
        Press(d, M::kNextOrAdd);
        ASSERT_EQ(multiMixState.editIndex, 1);
        const int blank[] = {C::kCalcium, C::kBarium, 404, 414, M::kWeight};  // 404 Na, 414 Cl
        // Every amount, the weight included, is empty on the added water.
        for (int id : blank)
            EXPECT_EQ(Field(d, id), "") << id;
        Press(d, M::kCancel);
    });
}

TEST_F(MultiMixDialogTest, TwelveWatersAtMost) {
    StoreWaters(12);
    // On the twelfth water (index 11), NEXT shows the twelve-waters message instead of the add
    // question and stays put.
    multiMixState.editIndex = 11;
    Run([](win::HWND d) {
        Press(d, M::kNextOrAdd);
        EXPECT_EQ(multiMixState.editIndex, 11);
        Press(d, M::kCancel);
    });
    EXPECT_EQ(Boxes(kTwelveWatersText), 1);
    EXPECT_EQ(Boxes(kAddWaterQuestion), 0);
    // The twelve-waters message carries the last-analysis caption.
    EXPECT_EQ(win::MessageBoxLog().back().caption, kLastAnalysisCaption);

    // A damaged file's indices are brought into range when the dialog opens.
    multiMixState.editIndex = 40;
    multiMixState.lastWaterIndex = -7;
    Run([](win::HWND d) { Press(d, M::kCancel); });
    // The edit index of 40 is clamped to 11, even though lastWaterIndex is raised from -7 only to
    // 0.
    EXPECT_EQ(multiMixState.editIndex, 11);
    EXPECT_EQ(multiMixState.lastWaterIndex, 0);
}

// GO TO # takes the number of a stored water; any other number is refused
// with the span, and the water shown stays.
TEST_F(MultiMixDialogTest, GoToAndPrevious) {
    StoreWaters(3);
    Run([](win::HWND d) {
        // GO TO # is one-based, so "3" moves to index 2.
        Set(d, M::kGoToNumber, "3");
        Press(d, M::kGoTo);
        EXPECT_EQ(multiMixState.editIndex, 2);
        EXPECT_EQ(Field(d, M::kNextOrAdd), "ADD NEW");
        // Zero, a negative, numbers past the count and a fraction each give one message. The
        // message quotes the typed text and the span 1 to 3.
        for (const char* typed : {"0", "-3", "13", "4", "1.5"}) {
            // The log is cleared, so each typed value accounts for exactly one box.
            win::ClearMessageBoxLog();
            Set(d, M::kGoToNumber, typed);
            Press(d, M::kGoTo);
            EXPECT_EQ(multiMixState.editIndex, 2) << typed;
            ASSERT_EQ(win::MessageBoxLog().size(), 1u) << typed;
            EXPECT_EQ(win::MessageBoxLog()[0].text,
                      "\"" + std::string(typed) +
                          "\" is outside the range of GO TO # (a water from 1 to 3). Please "
                          "enter a value in that range.");
        }
        Set(d, M::kGoToNumber, "2");
        Press(d, M::kGoTo);
        // Water 2 is not the last, so its button reads NEXT.
        EXPECT_EQ(Field(d, M::kNextOrAdd), "NEXT");
        EXPECT_TRUE(Enabled(d, M::kNextOrAdd));
        EXPECT_NEAR(Number(d, C::kCalcium), 200.0, 1e-3);
        // From index 1, two presses of PREVIOUS end on index 0, so PREVIOUS at the first water
        // stays there.
        Press(d, M::kPrevious);
        Press(d, M::kPrevious);
        EXPECT_EQ(multiMixState.editIndex, 0);
        EXPECT_NEAR(Number(d, C::kCalcium), 100.0, 1e-3);
        Press(d, M::kCancel);
    });
}

// Each moving key reads the water it leaves, as its button does: the 999
// typed for water 3 is stored and calculated once, and no other water is.
TEST_F(MultiMixDialogTest, KeysReadTheWaterTheyLeave) {
    StoreWaters(5);
    multiMixState.editIndex = 2;
    Run([](win::HWND d) {
        // The 999 is only typed. It is stored when a move reads the water being left.
        Set(d, C::kCalcium, "999");
        // Focuses the dialog so the keys below go to it.
        win::SetFocus(d);
        // Each pair is a key and the index expected after it, applied in order. From index 0, DOWN
        // gives 1, NEXT 2, UP 1 and PRIOR 0.
        const std::pair<int, int> steps[] = {
            {win::VK_END, 4},  {win::VK_HOME, 0}, {'3', 4},        {'1', 0},
            {win::VK_DOWN, 1}, {win::VK_NEXT, 2}, {win::VK_UP, 1}, {win::VK_PRIOR, 0},
        };
        for (const auto& [key, index] : steps) {
            win::PressKey(key);
            EXPECT_EQ(multiMixState.editIndex, index) << key;
            // Only index 4, the last of five waters, shows ADD NEW.
            EXPECT_EQ(Field(d, M::kNextOrAdd), index == 4 ? "ADD NEW" : "NEXT") << key;
            EXPECT_TRUE(Enabled(d, M::kNextOrAdd));
        }
        Press(d, M::kCancel);
    });
    EXPECT_EQ(multiMixState.sourceWaters[2].values[E::kCalcium], 999.0f);
    // Only one calculation is made, for the water that changed. The moves through unchanged waters
    // calculate nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].editIndex, 2);
}

// ---- Reading and showing ---------------------------------------------------------

TEST_F(MultiMixDialogTest, TimeAndPh) {
    StoreWaters(1);
    // The stored 815 is shown as 08:15: hours and minutes packed in one number.
    multiMixState.sourceWaters[0].sampleTime = 815;
    Run([](win::HWND d) {
        EXPECT_EQ(Field(d, C::kTime), "08:15");
        // 1230 is shown as 12:30 and 5 as 00:05. 123456 stays as typed, since it is no time of
        // day.
        for (const auto& [typed, shown] :
             {std::pair{"1230", "12:30"}, std::pair{"5", "00:05"}, std::pair{"123456", "123456"}}) {
            Set(d, C::kTime, typed);
            EXPECT_EQ(Field(d, C::kTime), shown) << typed;  // no time of day: kept to correct
        }
        // A pH of -1 is accepted and stored below. The bad time alone refuses OK.
        Set(d, C::kPh, "-1");
        Press(d, M::kOk);  // refused by name; the dialog stays
        EXPECT_TRUE(win::IsWindow(d));
        // The refusal message starts with the typed text and the field's name.
        EXPECT_EQ(win::MessageBoxLog().back().text.find("\"123456\" typed for Time"), 0u);
        Set(d, C::kTime, "5");
        Press(d, M::kOk);
    });
    const WaterAnalysis& w = multiMixState.sourceWaters[0];
    // The corrected time 5, shown as 00:05, is stored as 5.
    EXPECT_EQ(w.sampleTime, 5);
    EXPECT_EQ(w.values[E::kPh], -1.0f);

    // With the companion pH at -1, an emptied pH field still leaves the stored pH at -1.
    multiMixState.sourceWaters[0].values[E::kCompanionPh] = -1.0f;
    Run([](win::HWND d) {
        Set(d, C::kPh, "");
        Press(d, M::kOk);
    });
    EXPECT_EQ(multiMixState.sourceWaters[0].values[E::kPh], -1.0f);
}

TEST_F(MultiMixDialogTest, DefaultsDatesTextsAndAlkalinity) {
    StoreWaters(1);
    WaterAnalysis& w = multiMixState.sourceWaters[0];
    w.values[E::kTemperature] = 0.0f;  // degrees C: shown and stored as 25
    w.reportDate = 51296;              // 12 May 1996 in the older form
    // Residence-time unit code 2 gives the caption "(hours)". The 2 typed below is 2 hours, or
    // 7200 seconds.
    unitCodes.code[UnitItem::kResidenceTime] = 2;
    // Alkalinity mode 5 is applied to the M alkalinity typed below. The check at the end passes
    // the same 5 to TotalAlkalinity.
    alkalinityMode = 5;
    Run([](win::HWND d) {
        EXPECT_NEAR(Number(d, C::kTemperature), 25.0, 1e-6);
        EXPECT_EQ(Field(d, C::kReportDate), "05-12-1996");
        EXPECT_EQ(Field(d, M::kResidenceCaption), "(hours)  ");
        Set(d, M::kResidenceTime, "2");
        Set(d, C::kDescription0, std::string(50, 'W'));
        Set(d, C::kMAlkalinity, "1");
        Press(d, M::kOk);
    });
    EXPECT_EQ(w.values[E::kTemperature], 25.0f);
    EXPECT_EQ(w.reportDate, 960512);
    // The 50 characters typed are kept as 39.
    EXPECT_EQ(std::string(multiMixState.descriptions[0].text[0]), std::string(39, 'W'));
    EXPECT_FLOAT_EQ(currentResidenceTime, 7200.0f);
    // The five entries hold 2 hours as 2, 2/24, 2, 2*60 and 2*3600.
    const float expected[5] = {2.0f, 0.0833333f, 2.0f, 120.0f, 7200.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(multiMixState.residenceTime[0][i], expected[i], 1e-6) << i;
    EXPECT_FLOAT_EQ(w.values[E::kAlkalinity],
                    static_cast<float>(TotalAlkalinity(5, 1.0, 0.0, 0.0)));
    // The exact float result is pinned as well as its derivation.
    EXPECT_EQ(w.values[E::kAlkalinity], 50.0445f);
}

// ---- Calculations ----------------------------------------------------------------

TEST_F(MultiMixDialogTest, OkCalculatesOnlyAChangedWater) {
    StoreWaters(1);
    // OK with nothing typed calculates nothing, marks no data changed and returns 0.
    EXPECT_EQ(Run([](win::HWND d) { Press(d, M::kOk); }), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mainWindowState.dataChanged, 0u);

    // Index 1 with addingNewWater set stands for a second water being added past the stored one.
    multiMixState.editIndex = 1;  // a second water being added
    multiMixState.addingNewWater = 1;
    EXPECT_EQ(Run([](win::HWND d) {
                  Set(d, C::kCalcium, "250");
                  Set(d, M::kWeight, "40");
                  Press(d, M::kOk);
              }),
              0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, 0);
    EXPECT_EQ(calls[0].currentWater, WaterSelector::kMultiMixSource);
    EXPECT_EQ(calls[0].editIndex, 1);
    EXPECT_EQ(calls[0].runTargetSolvers, 1);  // with the target solvers, as every source water
    EXPECT_EQ(resultStatus.runTargetSolvers, 1);
    // The surface water is put back as the current water after the calculation on the multi-mix
    // source.
    EXPECT_EQ(mainWindowState.currentWater, WaterSelector::kSurface);
    // The last index grows to take in the added water.
    EXPECT_EQ(multiMixState.lastWaterIndex, 1);
    EXPECT_EQ(multiMixState.multiMixEntered[1], 1u);
    EXPECT_EQ(multiMixState.sourceWaters[1].values[E::kCalcium], 250.0f);
    EXPECT_EQ(mainWindowState.dataChanged, 1u);
    EXPECT_EQ(multiMixState.reopenMultiMix, 0u);  // OK leaves it as it was
}

TEST_F(MultiMixDialogTest, MixTwiceRecalculateOnce) {
    StoreWaters(2);
    // reopenMultiMix is set beforehand so the test sees that Mix clears it and Recalculate keeps
    // it.
    multiMixState.reopenMultiMix = 1;
    // Mix returns 2 and asks for two calculations, both with target solvers.
    EXPECT_EQ(Run([](win::HWND d) { Press(d, M::kMix); }), 2);
    ASSERT_EQ(calls.size(), 2u);
    for (const CalcCall& c : calls) EXPECT_EQ(c.runTargetSolvers, 1);
    EXPECT_EQ(multiMixState.reopenMultiMix, 0u);
    // Water 1's source temperature and its copy both hold the stored 25.
    EXPECT_EQ(multiMixState.sourceTemperature[0], 25.0f);
    EXPECT_EQ(multiMixState.sourceTemperatureCopy[0], 25.0f);

    calls.clear();
    multiMixState.reopenMultiMix = 1;
    EXPECT_EQ(Run([](win::HWND d) { Press(d, M::kRecalculate); }), 1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(multiMixState.reopenMultiMix, 1u);
}

TEST_F(MultiMixDialogTest, ChangeUnitsEndsTheDialogOnlyAfterAChange) {
    StoreWaters(1);
    // The units dialog is answered with OK alone, so nothing changes. The multi-mix dialog stays,
    // Cancel returns -1 and nothing is calculated.
    win::OnDialog(
        DialogId::kUnits800, [](win::HWND u) { win::PressButton(u, UnitsControl::kOk); }, 1);
    EXPECT_EQ(Run([](win::HWND d) {
                  Press(d, M::kChangeUnits);
                  EXPECT_TRUE(win::IsWindow(d));
                  Press(d, M::kCancel);
              }),
              -1);
    EXPECT_TRUE(calls.empty());

    win::OnDialog(
        DialogId::kUnits800,
        [](win::HWND u) {
            // Here a unit is changed before OK. That ends the multi-mix dialog with 1 after one
            // calculation.
            win::PressButton(u, UnitsControl::kPotassium);
            win::PressButton(u, UnitsControl::kOk);
        },
        1);
    EXPECT_EQ(Run([](win::HWND d) { Press(d, M::kChangeUnits); }), 1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MultiMixDialogTest, CopyThenPasteCarriesAWater) {
    StoreWaters(2);
    // A description and an organic acid are set on water 1, to show that the paste carries more
    // than the analysis values.
    std::strcpy(multiMixState.descriptions[0].text[0], "NORTH");
    multiMixState.organicAcids[0][1] = 7.0f;
    Run([](win::HWND d) {
        Press(d, C::kCopy);
        Press(d, M::kNextOrAdd);  // to the second water
        EXPECT_NEAR(Number(d, C::kCalcium), 200.0, 1e-3);
        Press(d, C::kPaste);
        EXPECT_NEAR(Number(d, C::kCalcium), 100.0, 1e-3);
        EXPECT_EQ(Field(d, C::kDescription0), "NORTH");
        Press(d, M::kCancel);
    });
    // The pasted water stays stored after Cancel, and the data are marked changed.
    EXPECT_EQ(multiMixState.sourceWaters[1].values[E::kCalcium], 100.0f);
    EXPECT_EQ(multiMixState.organicAcids[1][1], 7.0f);
    EXPECT_EQ(std::string(multiMixState.descriptions[1].text[0]), "NORTH");
    EXPECT_EQ(mainWindowState.dataChanged, 1u);
}

// ---- The weight question ---------------------------------------------------------

TEST_F(MultiMixDialogTest, NoWeightAsksAndTheDialogStays) {
    // Yes to the weight warning keeps the dialog open with focus on the weight. The water was
    // already stored and calculated, so Cancel does not undo it.
    win::AnswerMessageBox("WARNING", "WEIGHT PERCENT or BRINE FLOW", win::IDYES);
    Run([](win::HWND d) {
        Set(d, C::kCalcium, "80");
        Press(d, M::kOk);
        EXPECT_TRUE(win::IsWindow(d));
        EXPECT_EQ(win::GetFocus(), win::GetDlgItem(d, M::kWeight));
        Press(d, M::kCancel);
    });
    EXPECT_EQ(multiMixState.multiMixEntered[0], 1u);  // stored and calculated already
    EXPECT_EQ(calls.size(), 1u);

    // No to the warning fills in a weight of 100.0 and shows kWeightSetText once. The next OK
    // stores it.
    win::AnswerMessageBox("WARNING", "WEIGHT PERCENT or BRINE FLOW", win::IDNO);
    Run([](win::HWND d) {
        Press(d, M::kOk);
        EXPECT_TRUE(win::IsWindow(d));
        EXPECT_EQ(Field(d, M::kWeight), "100.0");
        Press(d, M::kOk);  // now with a weight
    });
    EXPECT_EQ(Boxes(kWeightSetText), 1);
    EXPECT_EQ(multiMixState.weightPercent[0], 100.0f);
}

// ---- Pages and the H2S note -------------------------------------------------------

TEST_F(MultiMixDialogTest, DisplayResultOpensTheTwoPages) {
    StoreWaters(1);
    Run([](win::HWND d) {
        Press(d, M::kDisplayResult);
        // While the pages are open, the button offers to hide them.
        EXPECT_EQ(Field(d, M::kDisplayResult), " Hide Results ");
        ASSERT_TRUE(IsPageOpen(PageClass::kMuWater));
        ASSERT_TRUE(IsPageOpen(PageClass::kMuValues));
        win::HWND chem = PageWindowSlot(PageClass::kMuWater);
        win::HWND values = PageWindowSlot(PageClass::kMuValues);
        EXPECT_EQ(win::WindowText(chem), kMultiMixChemistryTitle);
        EXPECT_EQ(win::WindowText(values), kMultiMixIndicatorsTitle);
        // The page font's cell, as the main window measures it.
        win::HDC dc = win::GetDC(mainWindowState.mainWindow);
        const win::HGDIOBJ old = win::SelectObject(dc, screenFonts.pageFont);
        win::TEXTMETRICA tm{};
        win::GetTextMetricsA(dc, &tm);
        win::SelectObject(dc, old);
        win::ReleaseDC(mainWindowState.mainWindow, dc);
        const int w = tm.tmAveCharWidth;
        // A row's height includes the font's external leading.
        const int h = tm.tmHeight + tm.tmExternalLeading;
        win::RECT r{};
        win::GetWindowRect(chem, &r);
        // The chemistry page sits at column 8, row 5, and is 80 columns wide and 42 rows tall. The
        // values page starts at column 16, row 10.
        EXPECT_EQ(r.left, 8 * w);
        EXPECT_EQ(r.top, 5 * h);
        EXPECT_EQ(r.right - r.left, 80 * w);
        EXPECT_EQ(r.bottom - r.top, 42 * h);
        win::GetWindowRect(values, &r);
        EXPECT_EQ(r.left, 16 * w);
        EXPECT_EQ(r.top, 10 * h);
        // A second press closes the pages and destroys their windows. The third press reopens
        // them, and Cancel then closes both.
        Press(d, M::kDisplayResult);
        EXPECT_EQ(Field(d, M::kDisplayResult), "Display Result");
        EXPECT_FALSE(IsPageOpen(PageClass::kMuWater));
        EXPECT_FALSE(win::IsWindow(chem));
        Press(d, M::kDisplayResult);
        Press(d, M::kCancel);
    });
    EXPECT_FALSE(IsPageOpen(PageClass::kMuWater));
    EXPECT_FALSE(IsPageOpen(PageClass::kMuValues));
}

// Whether the control's picture holds a pixel of `colour` (within the shades
// the text's smoothed edges give).
bool Shows(win::HWND control, win::COLORREF colour) {
    // Runs pending messages so the control is painted before it is composed.
    win::RunUntilIdle();
    win::SurfaceBuffer picture;
    // A control that cannot be composed counts as not showing the colour.
    if (!win::detail::ComposeWindow(control, picture)) return false;
    // Each channel may differ by up to 8, which allows for the shades of smoothed text edges.
    auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Each pixel is read with red in bits 16-23, green in bits 8-15 and blue in bits 0-7.
            const uint32_t p = picture.At(x, y);
            if (near((p >> 16) & 0xFF, win::GetRValue(colour)) &&
                near((p >> 8) & 0xFF, win::GetGValue(colour)) &&
                near(p & 0xFF, win::GetBValue(colour)))
                return true;
        }
    return false;
}

TEST_F(MultiMixDialogTest, BothSulfidesShowTheNoteInDarkRed) {
    Run([](win::HWND d) {
        Set(d, C::kH2S, "5");
        // H2S alone leaves the note as a single space. Adding a pH2S shows the note.
        EXPECT_EQ(Field(d, C::kTwoSulfideNote), " ");
        Set(d, C::kPh2s, "0.01");
        EXPECT_EQ(Field(d, C::kTwoSulfideNote), kTwoSulfideNoteText);
        EXPECT_EQ(kTwoSulfideColour, win::RGB(191, 0, 0));
        // Both sulfide fields are drawn in dark red, and an unrelated field such as calcium is
        // not.
        EXPECT_TRUE(Shows(win::GetDlgItem(d, C::kH2S), kTwoSulfideColour));
        EXPECT_TRUE(Shows(win::GetDlgItem(d, C::kPh2s), kTwoSulfideColour));
        EXPECT_FALSE(Shows(win::GetDlgItem(d, C::kCalcium), kTwoSulfideColour));
        Press(d, M::kCancel);
    });
}

// The multi-mix input does not mark the values the balancing changed.
TEST_F(MultiMixDialogTest, BalancedValuesKeepTheTextColour) {
    // Sodium's flag is set, yet its field is still drawn without the balanced-value colour.
    redFields[0] = 1;  // sodium
    Run([](win::HWND d) {
        Set(d, C::kSodium, "123.5");
        EXPECT_FALSE(Shows(win::GetDlgItem(d, C::kSodium), kBalancedValueColour));
        Press(d, M::kCancel);
    });
}

}  // namespace
}  // namespace formtest
