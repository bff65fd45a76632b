/*
 * Runs the benchmarks the command line selects inside a QApplication, offscreen by default, then
 * calls beforeQuit while the application still exists.
 */
#include "GuiBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace quarlo::bench {

int RunOffscreenBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit)
{
    // Set before the application is constructed, because Qt picks its platform plugin then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit)
        beforeQuit();
    return 0;
}

}  // namespace quarlo::bench
