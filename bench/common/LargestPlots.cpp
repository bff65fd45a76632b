/*
 * Writes the largest project, runs quarlo-run on it and loads the plot file that run leaves beside
 * it, reporting the first step that failed.
 */
#include "LargestPlots.h"

#include <QProcess>
#include <QString>

#include "GraphDefinitions.h"
#include "LargestProject.h"
#include "LoadPlotFile.h"

namespace quarlo::bench {

std::string MakeLargestPlots(GraphDefinitions& graphs, const std::filesystem::path& project)
{
    writeLargestProject(project, 1);
    QProcess runner;
    runner.start(QStringLiteral(QUARLO_BIN_DIR "/quarlo-run"), {QString::fromStdString(project.string())});
    // Waits up to 120 seconds; a timeout and a nonzero exit code give the same message.
    if (!runner.waitForFinished(120000) || runner.exitCode() != 0)
        return "quarlo-run did not complete; build it first";
    const PlotLoadResult loaded =
        LoadPlotFile(graphs, std::filesystem::path(project).replace_extension(".qv3p").string(), 1);
    if (!loaded.Loaded)
        return "the plot data file could not be read: " + loaded.Detail;
    return {};
}

}  // namespace quarlo::bench
