/*
 * Rules that choose file names and formats for the Open and Save commands. An old-format name
 * (".qvd") is proposed again with ".qv3d", and a file opens in the current format unless its name
 * marks it as old. Where the old format was chosen, only a ".qv3d" name still opens as current.
 */
#include "FileCommandRules.h"

#include "ProgramData.h"
#include "ProjectFileNames.h"

namespace quarlo {

std::string SaveAsTitle(const std::string& fileName)
{
    return "Save " + DisplayName(fileName) + " As";
}

std::string CurrentFormatFileName(const std::string& fileName)
{
    return TProgramData::IsOldFormatName(fileName) ? WithExtension(fileName, ".qv3d") : fileName;
}

bool OpensInCurrentFormat(const std::string& fileName)
{
    return !TProgramData::IsOldFormatName(fileName);
}

bool OpensInCurrentFormat(const std::string& fileName, bool oldFormatChosen)
{
    if (TProgramData::IsOldFormatName(fileName))
        return false;
    return HasExtension(fileName, ".qv3d") || !oldFormatChosen;
}

}  // namespace quarlo
