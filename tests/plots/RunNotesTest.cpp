/*
 * Checks how run notes, the lines the engine writes to a project's notes file, are parsed into a
 * kind with its numbers and unit, and how run status codes map to a short summary and a longer
 * meaning. ParseRunNote is driven line by line from a table of cases, ReadRunNotesFile from a file
 * in a temporary folder, and StatusSummary and StatusMeaning from a second table. CaseName() is
 * passed to both parameterised suites as their name generator.
 */
#include "RunNotes.h"
#include "RunStatus.h"

#include "../controls/CaseName.h"
#include "../shell/ProjectFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarlo {
namespace {

// One parsed line: the engine's text, the kind it must be read as, its two numbers and its unit;
// which fields of RunNote the numbers are compared with depends on the kind.
struct NoteCase {
    const char* name;
    const char* line;
    RunNoteKind kind;
    std::optional<long double> first;    // tip movement, or the wanted head load
    std::optional<long double> second;   // depth, or the computed head load
    // Compared with LengthUnit for segment notes and with ForceUnit for every other kind; empty
    // where the line is read as Other.
    const char* unit;
};

class RunNoteTest : public ::testing::TestWithParam<NoteCase> {};

// Lines as the engine writes them; each is read with its depth or its loads.
TEST_P(RunNoteTest, ReadsTheKindAndItsValues)
{
    const NoteCase& c = GetParam();
    // Text must come back as the whole line unchanged, whatever kind is found, including lines
    // read as Other.
    const RunNote note = ParseRunNote(c.line);
    EXPECT_EQ(note.Text, c.line);
    EXPECT_EQ(note.Kind, c.kind);
    // Only the fields of the case's kind are checked; Other cases fall to the second branch with
    // both values nullopt, so Load and ComputedLoad must then stay empty.
    if (c.kind == RunNoteKind::SegmentNotConverged) {
        EXPECT_EQ(note.TipMovement, c.first);
        EXPECT_EQ(note.Depth, c.second);
        EXPECT_EQ(note.LengthUnit, c.unit);
    } else {
        EXPECT_EQ(note.Load, c.first);
        EXPECT_EQ(note.ComputedLoad, c.second);
        EXPECT_EQ(note.ForceUnit, c.unit);
    }
}

// The numbers are written in the engine's E notation, for example 0.1975E+02 read as 19.75 and
// -0.5000E+02 as -50. EXPECT_EQ compares them exactly, so values not exact in binary are given as
// long double literals (0.1L, 0.002L, 787.1L). The last case begins like a head-load note but
// carries no number, so it must be read as Other with no values.
INSTANTIATE_TEST_SUITE_P(
    Plots, RunNoteTest,
    ::testing::Values(
        NoteCase{"SegmentEnglish",
                 "TIP MOVEMENT 0.1000E+00 IN.: THE SEGMENT AT DEPTH 0.5000E+02 IN. DID NOT CONVERGE IN 100 "
                 "PASSES, LAST DIFFERENCE 0.3927E+00 IN. AGAINST TOL 0.1000E-02 IN.",
                 RunNoteKind::SegmentNotConverged, 0.1L, 50, "IN."},
        NoteCase{"SegmentSI",
                 "TIP MOVEMENT 0.2000E-02 M.: THE SEGMENT AT DEPTH 0.1975E+02 M. DID NOT CONVERGE IN 100 "
                 "PASSES, LAST DIFFERENCE 0.3000E-04 M. AGAINST TOL 0.1000E-04 M.",
                 RunNoteKind::SegmentNotConverged, 0.002L, 19.75L, "M."},
        NoteCase{"NotReached",
                 "HEAD LOAD 0.2000E+05 LBS: NOT REACHED, ABOVE THE LARGEST COMPUTED HEAD LOAD 0.1771E+05 LBS; "
                 "NOT SOLVED",
                 RunNoteKind::HeadLoadNotReached, 20000, 17710, "LBS"},
        NoteCase{"StepsUsedUp",
                 "HEAD LOAD 0.3000E+04 KN.: THE 50 SEARCH STEPS OF THE HEAD-LOAD PASS WERE USED UP; THE ROW "
                 "SHOWS THE LAST SOLVE, WHOSE HEAD LOAD IS 0.2950E+04 KN.",
                 RunNoteKind::HeadLoadStepsUsedUp, 3000, 2950, "KN."},
        NoteCase{"BelowWanted",
                 "HEAD LOAD 0.8000E+03 KN.: ACCEPTED BELOW THE WANTED LOAD; THE LAST SOLVE GAVE 0.7871E+03 KN.",
                 RunNoteKind::HeadLoadBelowWanted, 800, 787.1L, "KN."},
        NoteCase{"AtZeroTipMovement",
                 "HEAD LOAD 0.1000E+03 LBS: SOLVED AT ZERO TIP MOVEMENT, WHERE THE HEAD LOAD IS -0.5000E+02 LBS",
                 RunNoteKind::HeadLoadAtZeroTipMovement, 100, -50, "LBS"},
        NoteCase{"UnknownLineIsKeptAsItStands", "SOMETHING ELSE 12", RunNoteKind::Other, std::nullopt,
                 std::nullopt, ""},
        NoteCase{"HeadLoadWithoutNumbersIsOther", "HEAD LOAD X: NOT REACHED", RunNoteKind::Other, std::nullopt,
                 std::nullopt, ""}),
    CaseName());

// A stop line yields its status number and, as Reason, everything after the colon and its space;
// the depth inside the reason stays text and is not parsed.
TEST(RunNoteStop, StatusAndReason)
{
    const RunNote note = ParseRunNote("RUN STOPPED WITH STATUS 30: THE PILE STIFFNESS AE IS 0 AT DEPTH 0.2500E+01 M.");
    EXPECT_EQ(note.Kind, RunNoteKind::RunStopped);
    EXPECT_EQ(note.Status, 30);
    EXPECT_EQ(note.Reason, "THE PILE STIFFNESS AE IS 0 AT DEPTH 0.2500E+01 M.");
}

// The notes file is read three ways: not there yet, with lines, and emptied again; both empty
// cases give no notes rather than an error.
TEST(RunNotesFile, LinesWithTextInOrderAndNoneWithoutAFile)
{
    quarlo::testing::TempDir dir;
    const std::string path = dir.file("run.qv3r");
    EXPECT_TRUE(ReadRunNotesFile(path).empty());
    // Three CRLF-ended lines, the middle one empty: only the two with text become notes, in the
    // order they stand in the file, and the carriage returns must not stop the status 34 from
    // being read.
    quarlo::testing::writeBytes(path, "HEAD LOAD 0.8000E+03 KN.: ACCEPTED BELOW THE WANTED LOAD; THE LAST SOLVE GAVE "
                                      "0.7871E+03 KN.\r\n\r\nRUN STOPPED WITH STATUS 34: WHY\r\n");
    const std::vector<RunNote> notes = ReadRunNotesFile(path);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].Kind, RunNoteKind::HeadLoadBelowWanted);
    EXPECT_EQ(notes[1].Status, 34);
    quarlo::testing::writeBytes(path, "");
    EXPECT_TRUE(ReadRunNotesFile(path).empty());
}

// One status code with the summary and the meaning it must give.
struct StatusCase {
    const char* name;
    int status;
    const char* summary;
    const char* meaning;
};

class RunStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RunStatusTest, SummaryAndMeaning)
{
    EXPECT_EQ(StatusSummary(GetParam().status), GetParam().summary);
    EXPECT_EQ(StatusMeaning(GetParam().status), GetParam().meaning);
}

// In these cases 0 is the only completed run, 12 has a summary of its own, 20 belongs to curve
// generation and 30, 31 and 37 share the load-transfer summary; 37 has no meaning of its own and
// gives the summary text again, and an unknown code such as 99 gets a general text.
INSTANTIATE_TEST_SUITE_P(
    Plots, RunStatusTest,
    ::testing::Values(
        StatusCase{"Completed", 0, "completed", "run completed"},
        StatusCase{"NotRequested", 1, "stopped", "request code other than 2: nothing was done, no file touched"},
        StatusCase{"ProjectRead", 12, "the project data file cannot be read",
                   "the project data file cannot be read: it ends early, or holds text where a number is "
                   "expected, an integer field holds a non-integer (\"1.5\"), an integer out of range, a real too "
                   "large for single precision (1E39; one too small for it, such as 1E-50, reads as 0), or two "
                   "commas with nothing between"},
        StatusCase{"Reserved", 17, "stopped", "reserved for the run sequence"},
        StatusCase{"TipBelowLayers", 20, "curve generation stopped the run",
                   "no tip curve: no soil layer reaches the pile tip (pile length below the bottom of every layer)"},
        StatusCase{"ZeroStiffness", 30, "the load-transfer solution stopped the run",
                   "no AE profile, or the pile stiffness AE is 0 or less (or not a finite number) at the middle "
                   "of a segment"},
        StatusCase{"NoIncrements", 31, "the load-transfer solution stopped the run",
                   "fewer than one pile increment (NSEG < 1)"},
        StatusCase{"ReservedSolution", 37, "the load-transfer solution stopped the run",
                   "the load-transfer solution stopped the run"},
        StatusCase{"Unknown", 99, "stopped", "the run stopped with a status this program does not know"}),
    CaseName());

}  // namespace
}  // namespace quarlo
