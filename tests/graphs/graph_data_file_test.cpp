// The graph data file: its lines, the order rule, quoting, and what a cancel,
// an old file and a failing write leave behind.
#include "graphs/datafile/graph_data_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "input/description_records.h"
#include "platform/drivers/script.h"
#include "platform/files/file_io.h"
#include "tests/graphs/graph_fixture.h"

namespace graphtest {
namespace {

// Each test gets a fresh temporary folder as the path root and a 7 x 7 table: row headings 6.0 to
// 9.0 in steps of 0.5, column headings 10 to 70, and values[k] = k / 7 + 0.01 * (k % 7), so row r,
// column c holds r + 0.01c (values[9] is 1.02).
class GraphDataFileTest : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        // Description texts are cleared so that texts set by an earlier test do not turn up as
        // heading lines.
        currentDescription = SampleDescription{};
        // mkdtemp replaces the trailing XXXXXX in place, so the name must be a writable array, not
        // a string literal.
        char folder[] = "/tmp/tarvex-datfile-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        root = folder;
        // Dialog answers such as "\\graph.dat" then land in root + "/graph.dat", which is where
        // Read and Exists look.
        win::SetPathRoot(root);
        for (int i = 0; i < 7; ++i) {
            rows[i] = 6.0f + 0.5f * i;
            columns[i] = 10.0f * (i + 1);
        }
        // The integer division k / 7 gives the row index and k % 7 the column index.
        for (int k = 0; k < 49; ++k) values[k] = k / 7 + 0.01 * (k % 7);
    }
    void TearDown() override {
        // The folder name is quoted for the shell, and everything the test wrote is removed with
        // it.
        ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
        GraphTest::TearDown();
    }
    // With all three texts left empty, the table adds no heading lines of its own.
    GraphDataTable Table(const char* t1 = "", const char* t2 = "", const char* t3 = "") {
        return GraphDataTable{rows, columns, values, {t1, t2, t3}};
    }
    std::string Read(const char* name) {
        // Binary mode returns the bytes exactly as written, so a stray '\r' would still be visible
        // to the tests.
        std::ifstream in(root + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream opens only if the file is there, so a write that left nothing behind reads as
    // false.
    bool Exists(const char* name) { return std::ifstream(root + "/" + name).good(); }
    std::string root;
    float rows[7];
    float columns[7];
    double values[49];
};

// getline drops each '\n', and a final newline does not add an empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// With no texts, the file has 1 column line and 7 row lines, and every number is in %f form with
// six decimals. The last row starts with its heading 9.0 and then row 6, column 0, whose value is
// 6.0.
TEST_F(GraphDataFileTest, NoTextsStartsWithTheColumnLine) {
    const std::vector<std::string> lines = Lines(GraphDataText(Table(), 0, 0));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "10.000000,20.000000,30.000000,40.000000,50.000000,60.000000,70.000000");
    EXPECT_EQ(lines[1], "6.000000,0.000000,0.010000,0.020000,0.030000,0.040000,0.050000,0.060000");
    EXPECT_EQ(lines[7].substr(0, 18), "9.000000,6.000000,");
}

// Only the nonempty texts become lines: description texts 0 and 2, then table texts 1 and 3. The
// 12 lines are these 4 plus the 8 of the table, so the sixth description text is not written. Each
// text is wrapped in quotes and every inner quote is doubled.
TEST_F(GraphDataFileTest, TextsAreQuotedWithInnerQuotesDoubled) {
    std::strcpy(currentDescription.text[0], "Well \"A-7\"");
    std::strcpy(currentDescription.text[2], "North field");
    std::strcpy(currentDescription.text[5], "not written: sixth text");
    // 1e-7 prints as 0.000000 in %f form, while the negative value keeps its sign and six
    // decimals.
    values[0] = 1e-7;
    values[1] = -0.045757;
    const std::string text =
        GraphDataText(Table("Calcite Saturation Index", "", "INDEX PROFILE"), 0, 0);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "\"Well \"\"A-7\"\"\"");
    EXPECT_EQ(lines[1], "\"North field\"");
    EXPECT_EQ(lines[2], "\"Calcite Saturation Index\"");
    EXPECT_EQ(lines[3], "\"INDEX PROFILE\"");
    EXPECT_EQ(lines[5].substr(0, 28), "6.000000,0.000000,-0.045757,");
    // Line ends are a bare '\n', and the text ends with one.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

// Values drawn the other way round are turned back: the file lists the axes
// in their own order whatever the order a graph drew them in, so every graph
// of a grid writes the same headings (seen failing: one grid's file listed
// its temperatures 77 to 180 for barite and 180 to 77 for calcite), and each
// value stays under its own headings.
TEST_F(GraphDataFileTest, EveryDrawingOrderWritesTheAxesInTheirOwnOrder) {
    // The column line is the same whichever way the columns were drawn.
    const std::string columnLine =
        "10.000000,20.000000,30.000000,40.000000,50.000000,60.000000,70.000000";
    // All four combinations of reversed and natural columns and rows are checked.
    for (uint16_t reverseColumns : {0, 1}) {
        for (uint16_t reverseRows : {0, 1}) {
            // Failures are labelled with the pair, for example "10" for reversed columns and
            // natural rows.
            SCOPED_TRACE(std::to_string(reverseColumns) + std::to_string(reverseRows));
            const std::vector<std::string> lines =
                Lines(GraphDataText(Table(), reverseColumns, reverseRows));
            ASSERT_EQ(lines.size(), 8u);
            EXPECT_EQ(lines[0], columnLine);
            for (int r = 0; r < 7; ++r) {
                // Drawn row d holds d + 0.01 c in drawn column c.
                const int d = reverseRows != 0 ? 6 - r : r;
                std::string expected;
                char cell[32];
                // The row heading is always rows[r], in the axis's own order.
                std::snprintf(cell, sizeof cell, "%f", rows[r]);
                expected += cell;
                for (int c = 0; c < 7; ++c) {
                    // With columns reversed, file column 0 reads drawn column 6, so the cell is
                    // values[d * 7 + 6] = d + 0.06.
                    const int drawn = reverseColumns != 0 ? 6 - c : c;
                    std::snprintf(cell, sizeof cell, ",%f", values[d * 7 + drawn]);
                    expected += cell;
                }
                EXPECT_EQ(lines[1 + r], expected);
            }
        }
    }
}

// A 5000-byte old file is longer than the new text. The exact match on Read proves that the old
// file is fully replaced and none of its tail survives.
TEST_F(GraphDataFileTest, ExportReplacesAnOldFileAndSaysWhere) {
    {
        std::ofstream old(root + "/graph.dat");
        old << std::string(5000, 'x');
    }
    win::AnswerFileDialog("\\graph.dat");
    // The overwrite question is answered yes, so the export goes ahead over the existing file.
    win::AnswerMessageBox("", "already exists", win::IDYES);
    EXPECT_EQ(ExportGraphData(nullptr, 0, 0, 0, Table("Title")), 0);
    // The file on disk is byte for byte what GraphDataText makes for the same table and order.
    EXPECT_EQ(Read("graph.dat"), GraphDataText(Table("Title"), 0, 0));
    ASSERT_FALSE(win::FileDialogLog().empty());
    EXPECT_EQ(win::FileDialogLog().back().title, "Select DAT File");
    ASSERT_FALSE(win::MessageBoxLog().empty());
    EXPECT_EQ(win::MessageBoxLog().back().caption, "EXPORT SUCCESSFUL");
    EXPECT_EQ(win::MessageBoxLog().back().text, "Data export complete to file \\graph.dat");
}

// With the dialog cancelled, the export returns 0, as a success does, and shows no message box.
TEST_F(GraphDataFileTest, CancelWritesNothing) {
    win::CancelFileDialog();
    EXPECT_EQ(ExportGraphData(nullptr, 0, 0, 0, Table()), 0);
    EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(GraphDataFileTest, AFailedWriteIsReportedAndLeavesNoFile) {
    win::AnswerFileDialog("\\full.dat");
    // The next write fails. It is turned back off straight after the export so that nothing later
    // in the test fails by accident.
    win::FailNextFileWrites(1);
    // A failed write returns 1, unlike the 0 of a success or a cancel.
    EXPECT_EQ(ExportGraphData(nullptr, 0, 0, 0, Table("Title")), 1);
    win::FailNextFileWrites(0);
    ASSERT_EQ(win::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::MessageBoxLog()[0].caption, "WARNING");
    EXPECT_EQ(win::MessageBoxLog()[0].text,
              "Error: Cannot write DAT file\n\nWriting \\full.dat failed: No space left on "
              "device. No file was written.");
    // A failed first write leaves no partial file behind.
    EXPECT_FALSE(Exists("full.dat"));
}

// The old file is opened in binary so that the comparison after the failed write is byte for byte.
TEST_F(GraphDataFileTest, AFailedWriteOverAnEarlierExportKeepsIt) {
    {
        std::ofstream old(root + "/graph.dat", std::ios::binary);
        old << std::string(5000, 'x');
    }
    win::AnswerFileDialog("\\graph.dat");
    win::AnswerMessageBox("", "already exists", win::IDYES);
    win::FailNextFileWrites(1);
    EXPECT_EQ(ExportGraphData(nullptr, 0, 0, 0, Table("Title")), 1);
    win::FailNextFileWrites(0);
    // The earlier 5000 bytes are still there unchanged, so the failed write never truncated or
    // replaced them.
    EXPECT_EQ(Read("graph.dat"), std::string(5000, 'x'));
    ASSERT_FALSE(win::MessageBoxLog().empty());
    EXPECT_EQ(win::MessageBoxLog().back().text,
              "Error: Cannot write DAT file\n\nWriting \\graph.dat failed: No space left on "
              "device. The file that was there is unchanged.");
}

}  // namespace
}  // namespace graphtest
