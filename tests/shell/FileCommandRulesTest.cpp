/*
 * Checks the naming rules behind the file commands: the Save As title, the turning of old-format
 * .qvd names into current .qv3d names, and whether a file is read in the current format, both from
 * its name alone and when it was chosen in the Open dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "../controls/CaseName.h"
#include "FileCommandRules.h"
#include "ProgramData.h"

namespace quarlo {
namespace {

struct NameCase {
    const char* name;
    std::string input;
    std::string expected;
};

class SaveAsTitleTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveAsTitleTest, NamesTheProjectByItsDisplayName)
{
    EXPECT_EQ(SaveAsTitle(GetParam().input), GetParam().expected);
}

// The title uses the display name, with its first letter upper case (pier.qv3d becomes Pier.qv3d);
// the new project's name is kept as it is.
INSTANTIATE_TEST_SUITE_P(Titles, SaveAsTitleTest,
                         ::testing::Values(NameCase{"NewProject", TProgramData::kNewFileName, "Save NewQUARLO.qv3d As"},
                                           NameCase{"NamedProject", "/jobs/pier.qv3d", "Save Pier.qv3d As"},
                                           NameCase{"OldFormat", "/jobs/job.qvd", "Save Job.qvd As"}),
                         CaseName());

class CurrentFormatFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CurrentFormatFileNameTest, GivesOldFormatNamesTheCurrentExtension)
{
    EXPECT_EQ(CurrentFormatFileName(GetParam().input), GetParam().expected);
}

// Only a final .qvd extension is replaced, found in any case but always written as lower-case
// .qv3d while the stem keeps its case (JOB.QVD gives JOB.qv3d); a .qvd in a folder name is left
// alone.
INSTANTIATE_TEST_SUITE_P(
    Names, CurrentFormatFileNameTest,
    ::testing::Values(NameCase{"OldFormat", "/jobs/job.qvd", "/jobs/job.qv3d"},
                      NameCase{"OldFormatUpperCase", "/jobs/JOB.QVD", "/jobs/JOB.qv3d"},
                      NameCase{"CurrentFormatKept", "/jobs/job.qv3d", "/jobs/job.qv3d"},
                      NameCase{"OtherExtensionKept", "/jobs/job.txt", "/jobs/job.txt"},
                      NameCase{"ExtensionOnlyInFolderKept", "/jobs.qvd/job", "/jobs.qvd/job"}),
    CaseName());

// The project's proposed save name must follow CurrentFormatFileName, here turning job.qvd into
// job.qv3d.
TEST(FileCommandRulesTest, TheProposalFollowsTheSameRule)
{
    ProjectTables tables;
    TProgramData project(tables);
    project.FileName = "/jobs/job.qvd";
    EXPECT_EQ(project.ProposedSaveName(), CurrentFormatFileName(project.FileName));
}

// From the name alone, only a .qvd extension in any case means the old format; any other
// extension, or none, opens in the current format.
TEST(FileCommandRulesTest, OnlyOldFormatNamesOpenInTheOldFormat)
{
    EXPECT_FALSE(OpensInCurrentFormat("/jobs/job.qvd"));
    EXPECT_FALSE(OpensInCurrentFormat("/jobs/job.QVD"));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job.qv3d"));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job.QV3D"));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job.txt"));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job"));
}

// A .qv3d or .qvd extension decides whatever the second argument is; only for other names does the
// argument decide, false giving the current format for job.dat and for a name without an
// extension, true giving the old format.
TEST(FileCommandRulesTest, AFileChosenInTheOpenDialogIsReadAsItsExtensionSays)
{
    EXPECT_FALSE(OpensInCurrentFormat("/jobs/job.qvd", false));
    EXPECT_FALSE(OpensInCurrentFormat("/jobs/job.QVD", true));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job.qv3d", true));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job.Qv3D", false));
    EXPECT_FALSE(OpensInCurrentFormat("/jobs/job.dat", true));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job.dat", false));
    EXPECT_TRUE(OpensInCurrentFormat("/jobs/job", false));
}

}  // namespace
}  // namespace quarlo
