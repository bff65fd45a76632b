/*
 * Checks how a project's path becomes the name shown to the user and the names of the files kept
 * beside it: the display name used in captions, the plot, report and run-notes files that replace
 * the project's extension, the extension added to a bare name given on the command line, and the
 * main window caption.
 */
#include <gtest/gtest.h>

#include <string>

#include "../controls/CaseName.h"
#include "ProgramTitles.h"
#include "ProjectFileNames.h"

namespace quarlo {
namespace {

struct NameCase {
    const char* name;
    std::string input;
    std::string expected;
};

class DisplayNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameTest, ShowsTheFileNameAsTheCaptionDoes) {
    EXPECT_EQ(DisplayName(GetParam().input), GetParam().expected);
}

// DisplayName drops the folders and upper-cases a first ASCII letter; it keeps the extension,
// except the default .qv3 in any case, which is cut with everything from the file name's first
// full stop. A full stop in a folder name counts for nothing, a digit first is left as it is, and
// a single letter such as "a" stays lower case.
INSTANTIATE_TEST_SUITE_P(
    Names, DisplayNameTest,
    ::testing::Values(NameCase{"ProjectKeepsItsExtension", "/home/eng/jobs/test.qv3d", "Test.qv3d"},
                      NameCase{"NewProject", "NewQUARLO.qv3d", "NewQUARLO.qv3d"},
                      NameCase{"OldFormatKeepsItsExtension", "/jobs/pier.qvd", "Pier.qvd"},
                      // Only the dialogs' default extension itself is cut, from the first full stop.
                      NameCase{"DefaultExtensionCutFromFirstStop", "/jobs/pier.a.qv3", "Pier"},
                      NameCase{"DefaultExtensionAnyCase", "/jobs/pier.QV3", "Pier"},
                      NameCase{"FolderWithStopIsNoExtension", "/jobs/v1.qv3/pier", "Pier"},
                      NameCase{"SingleCharacterStaysLowerCase", "/jobs/a", "a"},
                      NameCase{"UpperCaseUnchanged", "/jobs/Pier.qv3d", "Pier.qv3d"},
                      NameCase{"DigitFirst", "/jobs/4pier.qv3d", "4pier.qv3d"},
                      // The first byte of a multi-byte character is left whole.
                      NameCase{"NonAsciiFirstLetterKeptValid", "/jobs/\xC3\xA9tude.qv3d", "\xC3\xA9tude.qv3d"}),
    CaseName());

class WithExtensionTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WithExtensionTest, NamesThePlotFileBesideTheProject) {
    EXPECT_EQ(PlotFileName(GetParam().input), GetParam().expected);
}

// PlotFileName replaces only the last extension of the file name with .qv3p (pier.v2.qv3d gives
// pier.v2.qv3p), or appends it when the file name has none; full stops in folder names are
// ignored, and an old-format name gets the same plot extension.
INSTANTIATE_TEST_SUITE_P(Names, WithExtensionTest,
                         ::testing::Values(NameCase{"ReplacesExtension", "/jobs/pier.qv3d", "/jobs/pier.qv3p"},
                                           NameCase{"ReplacesOnlyLastExtension", "/jobs/pier.v2.qv3d",
                                                    "/jobs/pier.v2.qv3p"},
                                           NameCase{"AppendsWithoutExtension", "/jobs/pier", "/jobs/pier.qv3p"},
                                           NameCase{"FolderStopIsNoExtension", "/jobs.2014/pier",
                                                    "/jobs.2014/pier.qv3p"},
                                           NameCase{"OldFormat", "pier.qvd", "pier.qv3p"}),
                         CaseName());

// The report and run-notes files follow the plot file's rule, with .qv3o and .qv3r in its place.
TEST(ProjectFileNamesTest, ReportAndRunNotesSitBesideTheProject) {
    EXPECT_EQ(ReportFileName("/jobs/pier.qv3d"), "/jobs/pier.qv3o");
    EXPECT_EQ(RunNotesFileName("/jobs/pier.qv3d"), "/jobs/pier.qv3r");
}

class CommandLineNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CommandLineNameTest, AppendsTheProjectExtensionToABareName) {
    EXPECT_EQ(CommandLineProjectName(GetParam().input), GetParam().expected);
}

// The project extension is appended only when the file name has no full stop at all; any full stop
// counts as an extension, so pier.v2 stays as it is, while one in a folder name does not.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineNameTest,
                         ::testing::Values(NameCase{"BareName", "/jobs/pier", "/jobs/pier.qv3d"},
                                           NameCase{"RelativeBareName", "./pier", "./pier.qv3d"},
                                           NameCase{"StopInFolderOnly", "/jobs.2014/pier", "/jobs.2014/pier.qv3d"},
                                           NameCase{"WithExtension", "/jobs/pier.qvd", "/jobs/pier.qvd"},
                                           NameCase{"AnyStopInName", "pier.v2", "pier.v2"}),
                         CaseName());

// The caption is the program's name and version, a spaced hyphen and the display name;
// kApplicationTitle is a separate constant and differs from the caption's start.
TEST(ProgramTitlesTest, CaptionNamesTheProgramVersionAndTheProject) {
    EXPECT_EQ(MainCaption("/home/eng/test.qv3d"), "QUARLO 2014.3.2 - Test.qv3d");
    EXPECT_EQ(MainCaption("NewQUARLO.qv3d"), "QUARLO 2014.3.2 - NewQUARLO.qv3d");
    EXPECT_STREQ(kApplicationTitle, "QUARLO 3.0");
}

}  // namespace
}  // namespace quarlo
