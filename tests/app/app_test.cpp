// The tarvex executable's pieces: its command line, its scripts, and whole
// scripted runs with their log, picture and exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "engine/records.h"
#include "graphs/records.h"
#include "input/records.h"
#include "platform/win.h"
#include "shell/records.h"
#include "tests/app/program_run_fixture.h"
#include "treatment/records.h"

namespace {

namespace fs = std::filesystem;

// One full command line must fill every field, and each bad list must both return false and leave
// an error text. The bad lists are a desktop without a height, a zero width, a missing width, an
// oversized width, --script without its path, and an option the parser does not know.
TEST(CommandLineTest, OptionsAndTheirErrors) {
    ProgramOptions o;
    std::string error;
    // The script path "a b.txt" is one argument with a space inside, so it must come back whole,
    // not split at the space.
    ASSERT_TRUE(ParseCommandLine(
        {"--headless", "--desktop", "1366x768", "--script", "a b.txt", "--log", "run.log"}, o,
        error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.desktopWidth, 1366);
    EXPECT_EQ(o.desktopHeight, 768);
    EXPECT_EQ(o.scriptPath, "a b.txt");
    EXPECT_EQ(o.logPath, "run.log");
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--desktop", "1366"},
                                                {"--desktop", "0x768"},
                                                {"--desktop", "x768"},
                                                {"--desktop", "99999999x2"},
                                                {"--script"},
                                                {"--verbose"}}) {
        // Each bad list parses into fresh options, so fields left over from an earlier case cannot
        // affect the result.
        ProgramOptions ignored;
        // The error is cleared first, so the non-empty check shows that this call wrote it.
        error.clear();
        EXPECT_FALSE(ParseCommandLine(bad, ignored, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

// The script has fourteen lines. The comment line and the blank last line make no action, which
// leaves twelve actions; the leading spaces before "menu 1028" and the trailing spaces after
// "PHOS-BA" are dropped.
TEST(ScriptTest, EveryVerbWithItsArguments) {
    const std::string source =
        "# demonstration\n"
        "  menu 1028\n"
        "answer no Data has been modified\n"
        "answer OK\n"
        "file \\ZORIN\\my work.krv\n"
        "file cancel\n"
        "dialog 81 set 512 7.25 mg/l\n"
        "dialog 81 check 377\n"
        "dialog 81 press 1\n"
        "snap TarvexMainClass out/main window.ppm\n"
        "answer yes Error # 5\n"
        "dialog 26 select 2601 PHOS-BA  \n"
        "dialog 26 dump\n"
        "\n";
    std::vector<ScriptAction> a;
    std::string error;
    ASSERT_TRUE(ParseScript(source, a, error)) << error;
    // Twelve actions: fourteen lines less the comment line and the blank line.
    ASSERT_EQ(a.size(), 12u);
    using Verb = ScriptAction::Verb;
    EXPECT_EQ(a[0].verb, Verb::kMenu);
    EXPECT_EQ(a[0].number, 1028);
    EXPECT_EQ(a[0].line, 2);
    // The button word selects the answer; whatever follows it is the text the message must start
    // with.
    EXPECT_EQ(a[1].number, win::IDNO);
    EXPECT_EQ(a[1].text, "Data has been modified");
    EXPECT_EQ(a[2].number, win::IDOK);
    EXPECT_TRUE(a[2].text.empty());
    // A file action keeps its backslashes and spaces exactly as written.
    EXPECT_EQ(a[3].text, "\\ZORIN\\my work.krv");
    EXPECT_TRUE(a[4].cancel);
    EXPECT_EQ(a[5].verb, Verb::kDialog);
    EXPECT_EQ(a[5].number, 81);
    EXPECT_EQ(a[5].control, 512);
    // After the control number, the rest of the line is the value, spaces and units included.
    EXPECT_EQ(a[5].text, "7.25 mg/l");
    EXPECT_EQ(a[6].step, ScriptAction::DialogStep::kCheck);
    EXPECT_EQ(a[7].step, ScriptAction::DialogStep::kPress);
    EXPECT_EQ(a[8].className, "TarvexMainClass");
    EXPECT_EQ(a[8].text, "out/main window.ppm");
    EXPECT_EQ(a[9].text, "Error # 5");  // '#' inside a line is text
    EXPECT_EQ(a[10].step, ScriptAction::DialogStep::kSelect);
    EXPECT_EQ(a[10].control, 2601);
    EXPECT_EQ(a[10].text, "PHOS-BA");
    EXPECT_EQ(a[11].step, ScriptAction::DialogStep::kDump);
    // A dump has no control, so the dialog number is the only number it carries.
    EXPECT_EQ(a[11].number, 26);
}

TEST(ScriptTest, BadLinesAreNamedByNumber) {
    const char* bad[] = {"menu",
                         "menu quit",
                         "menu 1 MainClass extra",
                         "answer maybe",
                         "file",
                         "dialog 81 set",
                         "dialog 81 push 1",
                         "dialog 81 check 1 extra",
                         "dialog 26 select 2601",
                         "dialog 26 dump 2601",
                         "snap TarvexMainClass",
                         "jump 3"};
    for (const char* line : bad) {
        std::vector<ScriptAction> a;
        std::string error;
        EXPECT_FALSE(ParseScript(std::string("menu 1028\n") + line + "\n", a, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// Whole runs in a fresh folder, as the executable makes them.
class ProgramRunTest : public ProgramRunFixture {
  protected:
    // The desktop is 800 x 600 unless a test gives another size.
    int Run(const std::string& script, const std::string& desktop = "800x600") {
        return ProgramRunFixture::Run(script, desktop);
    }
};

// The picture is taken before menu 1028 ends the run. The log must show the window's whole life
// and the start-up files written into an empty folder.
TEST_F(ProgramRunTest, DemonstrationScriptSavesThePictureAndQuits) {
    const fs::path picture = folder / "main.ppm";
    EXPECT_EQ(Run("snap TarvexMainClass " + picture.string() + "\nmenu 1028\n"), 0);
    win::Image32 image;
    ASSERT_TRUE(win::ReadPpm(picture.string(), &image));
    win::RECT client;
    // The width must fall between 701 and 800 pixels.
    EXPECT_GT(image.width, 700);  // the client area of a maximised 800 x 600 window
    EXPECT_LT(image.width, 801);
    (void)client;
    const std::string log = Log();
    EXPECT_NE(log.find("window created TarvexMainClass \"Tarvex\""),
              std::string::npos);
    EXPECT_NE(log.find("message box \"WARNING\": \"No Input Units configuration file"),
              std::string::npos);
    EXPECT_NE(log.find("file written plunit.cnf (104 bytes)"), std::string::npos);
    EXPECT_NE(log.find("file written zorin.cnf (1082 bytes)"), std::string::npos);
    EXPECT_NE(log.find("file written FILES/FTN01.BIN (0 bytes)"), std::string::npos);
    EXPECT_NE(log.find("> menu 1028"), std::string::npos);
    EXPECT_NE(log.find("window destroyed TarvexMainClass"), std::string::npos);
    EXPECT_NE(log.find("exit code 0"), std::string::npos);
}

// With no command left to run, the runner closes the main window itself and the exit code is still
// 0.
TEST_F(ProgramRunTest, ScriptWithoutQuitEndsByClosingTheMainWindow) {
    EXPECT_EQ(Run("# nothing to do\n"), 0);
    EXPECT_NE(Log().find("> end of script: the main window is closed"), std::string::npos);
}

TEST_F(ProgramRunTest, AnsweredSaveQuestionLetsTheRunEnd) {
    // A changed-data flag makes the quit command ask whether to save. Here the script answers that
    // question.
    mainWindowState.dataChanged = 1;
    EXPECT_EQ(Run("answer no Data has been modified\nmenu 1028\n"), 0);
    EXPECT_NE(
        Log().find("message box \"DATA HAS CHANGED!\": \"Data has been modified since you last "
                   "saved to file! Did you wish to save your Workspace(Y/N)\" -> no"),
        std::string::npos);
}

// The answer text must match the start of the message. "has been modified" matches only from the
// middle, so the prompt goes unanswered and the run exits with code 3.
TEST_F(ProgramRunTest, AnswerMatchesOnlyATextThatStartsWithIt) {
    mainWindowState.dataChanged = 1;
    EXPECT_EXIT(Run("answer no has been modified\nmenu 1028\n"), ::testing::ExitedWithCode(3),
                "DATA HAS CHANGED!.*Data has been modified");
}

TEST_F(ProgramRunTest, UnansweredPromptEndsTheRunWithCodeThree) {
    // With no answer given, the run exits with code 3 and names the message on its error output,
    // which the regex matches.
    mainWindowState.dataChanged = 1;
    EXPECT_EXIT(Run("menu 1028\n"), ::testing::ExitedWithCode(3),
                "DATA HAS CHANGED!.*Did you wish to save your Workspace");
}

// The sample products in the install folder's INHIB with a file no layout
// fits: a product chosen, a refused file, a graph added, both dialogs dumped
// when they open again.
TEST_F(ProgramRunTest, ProductAndGraphChoiceFromTheMenu) {
    // The folder gets four sample products plus BROKEN.PRD, which holds 5,000 'x' bytes.
    fs::create_directories(folder / "INHIB");
    for (const char* name : {"PHOSBA.PRD", "POLYSC.PRD", "PHOSEST.PRD", "DTPMP.PRD"})
        fs::copy_file(fs::path(TARVEX_BINARY_DIR) / "products" / name, folder / "INHIB" / name);
    std::ofstream(folder / "INHIB" / "BROKEN.PRD") << std::string(5000, 'x');
    EXPECT_EQ(Run("dialog 26 select 2601 PHOS-BA\n"
                  "dialog 26 press 1\n"
                  "menu 1056\n"
                  "dialog 26 select 2601 BROKEN\n"
                  "dialog 26 press 1\n"
                  "dialog 26 press 2\n"
                  "menu 1056\n"
                  "dialog 25 select 2501 Barite\n"
                  "dialog 25 press 2503\n"
                  "dialog 25 press 1\n"
                  "menu 1064\n"
                  "dialog 26 dump\n"
                  "dialog 26 press 2\n"
                  "menu 1056\n"
                  "dialog 25 dump\n"
                  "dialog 25 press 2\n"
                  "menu 1064\n"
                  "answer no Data has been modified\n"
                  "menu 1028\n"),
              0);
    const std::string log = Log();
    // The search restarts one character past each hit, which counts every occurrence of the text.
    size_t refusals = 0;
    for (size_t at = log.find("cannot be used"); at != std::string::npos;
         at = log.find("cannot be used", at + 1))
        ++refusals;
    // Only one refusal is expected. It appears when BROKEN is chosen; when the dialog reopens for
    // its dump, the broken file is only listed as unreadable.
    EXPECT_EQ(refusals, 1u) << log;
    EXPECT_NE(log.find("message box \"WARNING\": \"The product file BROKEN.PRD cannot be used"),
              std::string::npos);
    EXPECT_NE(log.find("dialog \"SELECT PRODUCT\""), std::string::npos);
    EXPECT_NE(log.find("control 2602 \"Current product: PHOS-BA\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"PHOS-EST | scale inhibitor | PHOSEST.PRD\""), std::string::npos);
    EXPECT_NE(log.find("\"DTPMP | scale inhibitor | DTPMP.PRD\""), std::string::npos);
    EXPECT_NE(log.find("\"BROKEN.PRD | (cannot be read)\""), std::string::npos);
    EXPECT_NE(log.find("dialog \"CHOOSE GRAPHS\""), std::string::npos);
    EXPECT_NE(log.find("list 2502 row 1 \"Barite saturation\""), std::string::npos) << log;
    // These checks read the program's records straight after the run. Two graphs are chosen after
    // Barite is added. PHOS-BA remains the first product because the broken file was refused.
    EXPECT_EQ(graphChoice.count, 2);
    EXPECT_EQ(graphChoice.codes[1], 21);
    EXPECT_STREQ(productTable.records[0].name, "PHOS-BA");
}

// Toggles (the work file keeps them: New asks whether to save), New, both
// help items, the clipboard and the menu's state in an empty folder.
TEST_F(ProgramRunTest, TogglesHelpClipboardAndMenuState) {
    // A file holding only a PDF header is enough for the manual to count as present in the run
    // folder.
    std::ofstream(folder / "plmanual.pdf") << "%PDF-1.4\n";
    EXPECT_EQ(Run("answer yes 3D plots will be in BAR\n"
                  "menu 1067\n"
                  "answer yes pH will be the plot variable\n"
                  "menu 1076\n"
                  "answer no Data has been modified\n"
                  "menu 1019\n"
                  "menu 173\n"
                  "menu 172\n"
                  "clipboard text hello\n"
                  "clipboard list\n"
                  "menustate\n"
                  "windows\n"),
              0);
    // The units file is 104 bytes. The two settings changed are 16-bit words, read low byte first.
    std::ifstream units(folder / "plunit.cnf", std::ios::binary);
    uint8_t bytes[104] = {};
    units.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    EXPECT_EQ(bytes[82] | bytes[83] << 8, 2);  // contour plots
    EXPECT_EQ(bytes[84] | bytes[85] << 8, 1);  // pCO2
    const std::string log = Log();
    EXPECT_NE(log.find("message box \"Help\""), std::string::npos) << log;
    EXPECT_NE(log.find("message box \"ERROR\": \"A PDF reader program is needed"),
              std::string::npos);
    EXPECT_NE(log.find("The manual is the file " + (folder / "plmanual.pdf").string() + "."),
              std::string::npos)
        << log;
    // Six bytes: one more than the five letters of "hello".
    EXPECT_NE(log.find("  text (6 bytes)"), std::string::npos);
    EXPECT_NE(log.find("[1038] \" Vary &pCO2\" (grayed)"), std::string::npos);
    // After New, Save File is listed as grayed.
    EXPECT_NE(log.find("[1021] \"&Save File\" (grayed)"), std::string::npos);
    EXPECT_NE(log.find("window TarvexMainClass \"Tarvex\""),
              std::string::npos);
}

// HELP > Technical Manual names the manual where it is: started outside the
// folder the build runs it in, the program finds the manual beside its own
// file, where the build made it; where neither folder holds it, the box says
// that it is not installed and where it was looked for, naming no file that
// is not there.
TEST_F(ProgramRunTest, TheManualIsNamedWhereItIsOrSaidToBeMissing) {
    // The build must have placed the manual beside the tarvex executable.
    const fs::path built = fs::path(TARVEX_BINARY_DIR) / "plmanual.pdf";
    ASSERT_TRUE(fs::exists(built));
    std::ofstream(folder / "help.tvs") << "menu 172\n";
    // The real executable runs from inside the folder, with each path quoted for the shell. The
    // folder holds no manual, so the program has to find the one beside itself.
    const std::string out = Tool("cd '" + folder.string() + "' && '" + TARVEX_BINARY_DIR +
                                 "/tarvex' --headless --script help.tvs --log run.log");
    EXPECT_NE(Log().find("The manual is the file " + built.string() + "."), std::string::npos)
        << Log() << out;

    // This test's own program has no manual beside it.
    fs::remove(folder / "run.log");
    // readlink does not end the path with a NUL, so the buffer keeps one byte spare and only the n
    // returned bytes are used.
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const fs::path programFolder = fs::path(std::string(self, static_cast<size_t>(n))).parent_path();
    // The in-process run takes the test binary's folder as its own, and that folder must hold no
    // manual.
    ASSERT_FALSE(fs::exists(programFolder / "plmanual.pdf"));
    // With neither folder holding the file, the message box names both folders, and no "manual is
    // the file" line may appear.
    EXPECT_EQ(Run("menu 172\n"), 0);
    const std::string box = "message box \"ERROR\": \"The technical manual is not installed (no file "
                            "plmanual.pdf in " + folder.string() + " or in " +
                            programFolder.string() + ").\" -> ok";
    EXPECT_NE(Log().find(box), std::string::npos) << Log();
    EXPECT_EQ(Log().find("The manual is the file"), std::string::npos) << Log();
}

// Dialog lines before an input action are grouped by template; "next" gives the
// template's second opening its own steps. A hidden command id is sent as its
// callers send it; an id no item carries and no dispatch takes fails.
TEST_F(ProgramRunTest, DialogStepsServeTheirOpeningsInOrder) {
    fs::create_directories(folder / "INHIB");
    fs::copy_file(fs::path(TARVEX_BINARY_DIR) / "products" / "PHOSBA.PRD",
                  folder / "INHIB" / "PHOSBA.PRD");
    // The first opening of dialog 26 is cancelled. After "next", the second opening selects a row
    // and presses OK. Dialog 25 is cancelled when menu 1064 opens it, and menu 1252 is sent as its
    // callers send it.
    EXPECT_EQ(Run("dialog 26 press 2\n"
                  "dialog 26 next\n"
                  "dialog 25 press 2\n"
                  "dialog 26 select 2601 0\n"
                  "dialog 26 press 1\n"
                  "menu 1056\n"
                  "menu 1056\n"
                  "menu 1064\n"
                  "menu 1252\n"
                  "answer no Data has been modified\n"
                  "menu 1028\n"),
              0);
    // PHOS-BA is set only by the second opening, so this check shows the steps went to the
    // openings in order.
    EXPECT_STREQ(productTable.records[0].name, "PHOS-BA");
}

TEST_F(ProgramRunTest, AMenuIdNoItemCarriesFailsTheScript) {
    // No item carries 999, so the run exits with code 3 and its error output names the id.
    EXPECT_EXIT(Run("menu 999\n"), ::testing::ExitedWithCode(3), "999");
}

TEST_F(ProgramRunTest, SelectingARowNoListHoldsFailsTheScript) {
    // The list has no row starting with NOTHING, so the run exits with code 3 and says so.
    EXPECT_EXIT(Run("dialog 26 select 2601 NOTHING\nmenu 1056\n"), ::testing::ExitedWithCode(3),
                "has no row starting with \"NOTHING\"");
}

TEST_F(ProgramRunTest, BadScriptIsRefusedBeforeTheProgramStarts) {
    EXPECT_EQ(Run("menu 1028\nsnap\n"), kExitUsage);
    EXPECT_FALSE(fs::exists(folder / "plunit.cnf"));
}

}  // namespace
