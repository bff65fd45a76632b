#include "ProjectFileNames.h"

namespace quarlo {

namespace {

// The first character of the name part (after the last directory separator).
std::string::size_type namePartStart(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

bool HasExtension(const std::string& fileName, const std::string& extension) {
    if (fileName.size() < extension.size()) {
        return false;
    }
    const std::string::size_type start = fileName.size() - extension.size();
    for (std::string::size_type i = 0; i < extension.size(); ++i) {
        const char c = fileName[start + i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != extension[i]) {
            return false;
        }
    }
    return true;
}

std::string WithExtension(const std::string& fileName, const std::string& extension) {
    const auto dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < namePartStart(fileName)) {
        return fileName + extension;
    }
    return fileName.substr(0, dot) + extension;
}

std::string ReportFileName(const std::string& projectFile) {
    return WithExtension(projectFile, ".qv3o");
}

std::string PlotFileName(const std::string& projectFile) {
    return WithExtension(projectFile, ".qv3p");
}

std::string RunNotesFileName(const std::string& projectFile) {
    return WithExtension(projectFile, ".qv3r");
}

std::string DisplayName(const std::string& fileName) {
    std::string name = fileName.substr(namePartStart(fileName));
    if (HasExtension(name, ".qv3")) {
        name.erase(name.find('.'));
    }
    // Only a plain ASCII letter is raised: the first byte of a multi-byte character must stay
    // as it is, or the name would no longer be valid text.
    if (name.size() > 1 && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

std::string CommandLineProjectName(const std::string& argument) {
    if (argument.find('.', namePartStart(argument)) == std::string::npos) {
        return argument + ".qv3d";
    }
    return argument;
}

}  // namespace quarlo
