#pragma once

#include <functional>

namespace quarlo::bench {

// The main of a GUI benchmark program: offscreen unless QT_QPA_PLATFORM says otherwise, an
// application for the widgets, the benchmarks the command line selects, and then
// `beforeQuit`, which lets go of every window while the application still exists.
int RunOffscreenBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit = {});

}  // namespace quarlo::bench
