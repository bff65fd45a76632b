#pragma once

#include <filesystem>
#include <string>

namespace quarlo {
class GraphDefinitions;
}

namespace quarlo::bench {

// The plots of the largest project the program accepts, as a run makes them: the project
// written to `project` (writeLargestProject, KPRINT 1), the runner run on it and its plot data
// file read into `graphs`. Empty when that worked, otherwise what went wrong.
std::string MakeLargestPlots(GraphDefinitions& graphs, const std::filesystem::path& project);

}  // namespace quarlo::bench
