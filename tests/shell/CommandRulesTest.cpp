/*
 * Checks the rules that enable the Data and Computation menu commands: the curve source chooses
 * between soil layers and curve tables, each option switch enables one data entry, switching units
 * converts the project, and the plot and text commands depend on files beside the project. The
 * tests build on ProjectTest, which supplies the project, the tables whose IsModified() tells
 * whether a command marked the project changed, and a temporary folder for files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../controls/CaseName.h"
#include "CommandRules.h"
#include "ProjectFixture.h"

namespace quarlo {
namespace {

using testing::ProjectTest;

class CommandRulesTest : public ProjectTest {};

// Generated curves come from the soil layers; user curves from the curve tables; never both.
class CurveSourceRulesTest : public ProjectTest, public ::testing::WithParamInterface<bool> {};

// The parameter is the curve source: true for generated curves, false for curves the user enters.
TEST_P(CurveSourceRulesTest, EnableEitherTheSoilLayersOrTheCurveTables) {
    const bool generated = GetParam();
    project->CurvesGenerated = generated;
    // DataMenuRules and SoilLayersEnabled are both checked, so the two must give the same answer
    // for the soil layers.
    const DataMenuEnables enables = DataMenuRules(*project);
    EXPECT_EQ(enables.soilLayers, generated);
    EXPECT_EQ(SoilLayersEnabled(*project), generated);
    EXPECT_EQ(enables.tzCurves, !generated);
    EXPECT_EQ(enables.qwCurve, !generated);
}

// A bool parameter has no name field, so the two cases are named here instead of by CaseName.
INSTANTIATE_TEST_SUITE_P(Sources, CurveSourceRulesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Generated" : "UserEntered");
                         });

// Each option switch enables its own data entry and no other.
struct OptionCase {
    // Pointer to the DataMenuEnables member the option must switch on, so one test can check any
    // option against every entry.
    const char* name;
    ProjectOption option;
    bool DataMenuEnables::*entry;
};

class OptionRulesTest : public ProjectTest, public ::testing::WithParamInterface<OptionCase> {
protected:
    // A new project has tip movements on, so every option is cleared first; one toggle then turns
    // on exactly the option under test and nothing else.
    void SetUp() override {
        project->TipMovementsOn = false;
        project->HeadLoadsOn = false;
        project->DowndragOn = false;
        project->TzFactorsOn = false;
        project->QwFactorsOn = false;
    }
};

// Every option entry of DataMenuEnables, walked to prove that only the toggled one is on; a new
// option entry belongs here too, or the test will not see it switched on by mistake.
constexpr bool DataMenuEnables::*kOptionEntries[] = {&DataMenuEnables::tipMovements, &DataMenuEnables::headLoads,
                                                     &DataMenuEnables::settlements, &DataMenuEnables::tzFactors,
                                                     &DataMenuEnables::qwFactors};

TEST_P(OptionRulesTest, TogglingEnablesItsDataEntryAndMarksTheProjectModified) {
    const OptionCase& c = GetParam();
    ToggleOption(*project, c.option);
    EXPECT_TRUE(OptionOn(*project, c.option));
    EXPECT_TRUE(tables.IsModified());
    const DataMenuEnables enables = DataMenuRules(*project);
    for (bool DataMenuEnables::*entry : kOptionEntries) {
        // Compares member pointers: the entry must be on exactly when it is the case's own entry.
        EXPECT_EQ(enables.*entry, entry == c.entry);
    }
}

// Starting from SetUp's cleared options, the second toggle must return the option and its data
// entry to off.
TEST_P(OptionRulesTest, TogglingTwiceLeavesTheOptionAsItWas) {
    ToggleOption(*project, GetParam().option);
    ToggleOption(*project, GetParam().option);
    EXPECT_FALSE(OptionOn(*project, GetParam().option));
    EXPECT_FALSE(DataMenuRules(*project).*GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionRulesTest,
    ::testing::Values(OptionCase{"TipMovements", ProjectOption::TipMovements, &DataMenuEnables::tipMovements},
                      OptionCase{"HeadLoads", ProjectOption::HeadLoads, &DataMenuEnables::headLoads},
                      OptionCase{"Downdrag", ProjectOption::Downdrag, &DataMenuEnables::settlements},
                      OptionCase{"TzFactors", ProjectOption::TzFactors, &DataMenuEnables::tzFactors},
                      OptionCase{"QwFactors", ProjectOption::QwFactors, &DataMenuEnables::qwFactors}),
    CaseName());

// Without any command, tip movements are the only entry enabled and the project does not count as
// modified.
TEST_F(CommandRulesTest, ANewProjectHasTipMovementsOnly) {
    const DataMenuEnables enables = DataMenuRules(*project);
    EXPECT_TRUE(enables.tipMovements);
    EXPECT_FALSE(enables.headLoads || enables.settlements || enables.tzFactors || enables.qwFactors);
    EXPECT_FALSE(tables.IsModified());
}

// The first call chooses generated curves, which a new project already uses, so nothing is marked;
// only the change to user curves marks the project.
TEST_F(CommandRulesTest, ChangingTheCurveSourceMarksModifiedChoosingItAgainDoesNot) {
    SetCurveSource(*project, true);
    EXPECT_FALSE(tables.IsModified());
    SetCurveSource(*project, false);
    EXPECT_FALSE(project->CurvesGenerated);
    EXPECT_TRUE(tables.IsModified());
}

// Unit system 1 is the one in use here, so switching to it neither converts nor marks; switching
// to 2 converts the pile length and marks the project.
TEST_F(CommandRulesTest, SwitchingUnitsConvertsAndMarksModifiedTheSystemInUseDoesNot) {
    project->PileLength = 480;
    SwitchUnits(*project, 1);
    EXPECT_FALSE(tables.IsModified());
    SwitchUnits(*project, 2);
    EXPECT_EQ(project->Units(), 2);
    // 480 in = 12.192 m exactly; the factor's ten digits allow a relative 1e-10.
    EXPECT_NEAR(static_cast<double>(project->PileLength), 12.192, 12.192e-10);
    EXPECT_TRUE(tables.IsModified());
}

class FileRulesTest : public ProjectTest {
protected:
    // Only the name is set; the project file itself is written by the tests that need it.
    std::string projectFile = dir.file("pier.qv3d");
};

// The plot commands need both the loaded-plots flag and a .qv3p file beside the project; the
// file's content does not matter.
TEST_F(FileRulesTest, PlotCommandsNeedLoadedPlotsAndThePlotFile) {
    EXPECT_FALSE(PlotCommandsEnabled(true, projectFile));
    testing::writeBytes(dir.file("pier.qv3p"), "plots");
    EXPECT_TRUE(PlotCommandsEnabled(true, projectFile));
    EXPECT_FALSE(PlotCommandsEnabled(false, projectFile));
}

// Each text command needs its own file beside the project: .qv3d for the input text, .qv3r for the
// run notes and .qv3o for the output text.
TEST_F(FileRulesTest, ComputationTextCommandsEachNeedTheirFile) {
    ComputationMenuEnables enables = ComputationMenuRules(projectFile);
    EXPECT_FALSE(enables.inputText || enables.runNotes || enables.outputText);
    testing::writeBytes(projectFile, "project");
    testing::writeBytes(dir.file("pier.qv3o"), "report");
    enables = ComputationMenuRules(projectFile);
    EXPECT_TRUE(enables.inputText);
    EXPECT_FALSE(enables.runNotes);
    EXPECT_TRUE(enables.outputText);
    testing::writeBytes(dir.file("pier.qv3r"), "notes");
    EXPECT_TRUE(ComputationMenuRules(projectFile).runNotes);
}

// A folder carrying the plot file's name must not enable the plot commands.
TEST_F(FileRulesTest, AFolderNamedLikeTheFileIsNoFile) {
    std::filesystem::create_directory(dir.file("pier.qv3p"));
    EXPECT_FALSE(PlotCommandsEnabled(true, projectFile));
}

}  // namespace
}  // namespace quarlo
