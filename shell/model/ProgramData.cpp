/*
 * Holds one project's settings and its file name, and shares its ProjectTables by reference. It is
 * created empty or read from a file, and saved with an atomic write. Unit changes rescale the
 * lengths and the tip area, and pass the units on to the tables.
 */
#include "ProgramData.h"

#include <algorithm>

#include "AtomicFile.h"
#include "FileCommandRules.h"
#include "ProjectFileNames.h"
#include "ProjectFileReader.h"
#include "ProjectFileWriter.h"
#include "Units.h"
#include "WordReader.h"

namespace quarlo {

namespace {

// Inches in one metre: the project's own lengths convert with this factor, the tables with
// theirs (UnitFactor), which is the same number.
constexpr long double kInchesPerMetre = 39.37007874L;

}  // namespace

// The case is ignored, so "PIER.QVD" is old too.
bool TProgramData::IsOldFormatName(const std::string& fileName) {
    return HasExtension(fileName, ".qvd");
}

TProgramData::TProgramData(ProjectTables& tables) : m_tables(tables) {
    m_tables.CloseForms();
    SetUnits(kUnitsEnglish);
    m_tables.ResetToMinRows();
    // The modified flag is cleared last, so setting up a new project does not count as a change.
    m_tables.SetModified(false);
}

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(ProjectTables& tables, const std::string& fileName,
                                                           bool currentFormat, std::vector<std::string>* tolerated) {
    auto project = std::make_unique<TProgramData>(tables);
    project->FileName = fileName;
    tables.ClearRows();
    std::vector<std::string> ignored;
    try {
        TWordReader words(fileName);
        // When tolerated is null, the reader's notes go to the local list and are dropped.
        ProjectFileReader(*project, words, tolerated != nullptr ? *tolerated : ignored).Read(currentFormat);
    } catch (const EInOutError& error) {
        project->ReadError = error.what();
        project->m_readFailed = true;
    }
    // The tables are padded even after a failed read, so they always have their minimum rows.
    tables.PadToMinRows();
    tables.SetModified(false);
    return project;
}

void TProgramData::SaveToFile() {
    // If the write throws, the modified flag and m_readFailed stay as they were.
    writeFileAtomically(FileName, ProjectFileWriter::Text(*this));
    m_tables.SetModified(false);
    m_readFailed = false;
}

void TProgramData::SetUnits(int code) {
    code = std::clamp(code, kUnitsEnglish, kUnitsSI);
    if (code != m_units) {
        // Switching to English turns metres into inches. The area scales by the square: 0.01 m²
        // becomes about 15.5 in².
        const long double factor = code == kUnitsEnglish ? kInchesPerMetre : 1.0L / kInchesPerMetre;
        Tolerance *= factor;
        PileLength *= factor;
        OuterDiameter *= factor;
        TipArea *= factor * factor;
    }
    m_units = code;
    m_tables.SetUnits(code);
}

bool TProgramData::SaveNeedsSaveAs() const {
    return FileName == kNewFileName || IsOldFormatName(FileName) || m_readFailed;
}

std::string TProgramData::ProposedSaveName() const {
    return CurrentFormatFileName(FileName);
}

}  // namespace quarlo
