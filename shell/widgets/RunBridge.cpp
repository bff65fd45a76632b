/*
 * Runs the analysis engine on the current project. In order, it saves the project, writes a names
 * file into a fresh temporary work folder, loads the engine from a dynamic library, removes the
 * previous run's outputs and calls the engine's entry. It then reloads the plot data and shows a
 * summary. CompRunClick drives these steps and stops at the first that fails, and each failing
 * step has already shown its own message. A running flag refuses a second run while one is under
 * way. A scoped rollback clears that flag on every exit.
 */
#include "RunBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <filesystem>

#include "AtomicFile.h"
#include "BusyCursor.h"
#include "ChildArea.h"
#include "EDLLError.h"
#include "EInOutError.h"
#include "FileCommands.h"
#include "HandOffFile.h"
#include "Messages.h"
#include "ModelFileNames.h"
#include "ProgramData.h"
#include "ProjectFileNames.h"
#include "ReportViewer.h"
#include "RunMessages.h"
#include "RunSummaryContent.h"
#include "RunSummaryDialog.h"
#include "ScopedCurrentDirectory.h"
#include "ScopedNumericLocale.h"
#include "TDynamicLibrary.h"
#include "TMainForm.h"
#include "TextEditor.h"

namespace quarlo {

RunBridge::RunBridge(TMainForm& form) : m_form(form) {}

QString RunBridge::LibraryFolder() const
{
    // When no folder is configured, the library is looked for beside the executable.
    return m_libraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_libraryFolder;
}

std::string RunBridge::projectPath() const
{
    // The absolute project path in model file name form is the base from which the report, plot
    // and run-notes file names are derived.
    return ModelFileName(QFileInfo(WindowFileName(m_form.Project().FileName)).absoluteFilePath());
}

void RunBridge::CompRunClick()
{
    // A second click while a run is under way is refused with a message.
    if (m_running) {
        ShowInformation(&m_form, QString::fromLatin1(kRunInProgress));
        return;
    }
    // The rollback sets m_running back to false on every return below, the early ones included.
    const QScopedValueRollback running(m_running, true);
    if (!saveProject())
        return;
    if (const std::optional<int> status = runEngine())
        finishRun(*status);
}

bool RunBridge::saveProject()
{
    // The flag is set before saving, so if SaveConfirmed reads false afterwards, the save was not
    // confirmed during this call.
    m_form.SetSaveConfirmed(true);
    bool saved = false;
    try {
        saved = m_form.Files().Save();
    } catch (const std::exception& error) {
        // Running on would analyse the file as it was before the user's latest changes.
        ShowInformation(&m_form, WithReason(kSavingFailed, error.what()));
        return false;
    }
    // A cancelled Save As, or an entry a window refused (it has said so), ends the command.
    if (!saved || !m_form.SaveConfirmed() || m_form.Project().SaveNeedsSaveAs())
        return false;
    // Even a project that was saved can have a path the engine cannot take; an empty text from
    // EngineFileNameProblem means it can.
    const std::string problem = EngineFileNameProblem(projectPath());
    if (!problem.empty()) {
        ShowInformation(&m_form, problem);
        return false;
    }
    return true;
}

std::optional<int> RunBridge::runEngine()
{
    // The work folder goes under the configured parent, or the system temporary folder when none
    // is set. QTemporaryDir replaces the XXXXXX with a unique part and removes the folder when
    // work goes out of scope.
    const QString parent = m_workFolderParent.isEmpty() ? QDir::tempPath() : m_workFolderParent;
    QTemporaryDir work(QDir(parent).filePath(QStringLiteral("quarlo-run-XXXXXX")));
    if (!work.isValid()) {
        ShowInformation(&m_form, WithReason(kNamesFileFailed, work.errorString().toStdString()));
        return std::nullopt;
    }
    try {
        // The names file carries the program version and the project path. Writing it atomically
        // leaves no half-written file behind.
        writeFileAtomically(ModelFileName(work.filePath(QString::fromLatin1(kNamesFileName))),
                            NamesFileText(QUARLO_VERSION, projectPath()));
    } catch (const EInOutError& error) {
        ShowInformation(&m_form, WithReason(kNamesFileFailed, error.what()));
        return std::nullopt;
    }
    TDynamicLibrary library;
    const EngineEntry entry = loadEngine(library);
    // Earlier outputs are removed only after the entry is found, so a failed load leaves the
    // previous run's results in place.
    if (!entry || !removeEarlierOutputs())
        return std::nullopt;
    const int status = callEngine(entry, work.path());
    library.Unload();
    // The optional holds the engine's status even when it is nonzero; nullopt means the engine was
    // never called.
    return status;
}

RunBridge::EngineEntry RunBridge::loadEngine(TDynamicLibrary& library)
{
    library.SetLibraryName(ModelFileName(QDir(LibraryFolder()).filePath(QString::fromLatin1(kLibraryFileName))));
    std::string reason;
    try {
        library.Load();
        // A null address from GetProc means the entry is missing, and the code falls through to
        // the failure path below.
        if (void* entry = library.GetProc(kEntryName))
            return reinterpret_cast<EngineEntry>(entry);
        reason = "The library " + library.LibraryName() + " has no entry " + kEntryName;
    } catch (const EDLLError& error) {
        reason = std::string(error.what()) + ": " + error.Detail();
    }
    // Both failure paths unload the library before showing the reason, so it is not left loaded.
    library.Unload();
    ShowInformation(&m_form, WithReason(kEngineNotLoaded, reason));
    return nullptr;
}

// Every output the engine writes replaces one of an earlier run; removed first, none that is
// left after the call can be taken for this run's, whatever status the run ends with.
bool RunBridge::removeEarlierOutputs()
{
    const std::string project = projectPath();
    for (const std::string& output : {ReportFileName(project), PlotFileName(project), RunNotesFileName(project)}) {
        QFile file(WindowFileName(output));
        // A missing file is fine. A file that exists but cannot be removed stops the run before
        // the engine is called.
        if (file.exists() && !file.remove()) {
            ShowInformation(&m_form, StaleOutputMessage(output, file.errorString().toStdString()));
            return false;
        }
    }
    // The graphs held the earlier run's results, which are gone now.
    m_form.SetPlotsLoaded(false);
    return true;
}

int RunBridge::callEngine(EngineEntry entry, const QString& workFolder)
{
    const ScopedCurrentDirectory current(ModelFileName(workFolder),
                                         std::filesystem::path(projectPath()).parent_path());
    // For the call, number formatting uses the C locale's full stop whatever the user's locale is.
    // The three scoped objects restore the directory, the locale and the cursor when the call
    // returns.
    const ScopedNumericLocale numbers("C");
    const BusyCursor busy;
    return entry(kEngineRunRequest);
}

void RunBridge::finishRun(int status)
{
    // A run that stopped has written its plot data file only in part, if at all.
    const QString plotFile = WindowFileName(PlotFileName(projectPath()));
    // The short-circuit reads the plot file only when the status is 0 and the file exists; any
    // other case leaves the plots marked as not loaded.
    m_form.SetPlotsLoaded(status == 0 && QFileInfo(plotFile).isFile() && m_form.LoadPlotFile(plotFile, true));
    m_form.CloseAllChildren();
    showSummary(status);
}

void RunBridge::showSummary(int status)
{
    const TProgramData& project = m_form.Project();
    const RunSummaryContent content = DescribeRun(ReadRunFacts(status, m_form.PlotsLoaded(), project));
    const QString report = WindowFileName(ReportFileName(projectPath()));
    // Whether the report file exists is passed to the dialog. A kOpenReport result opens that
    // report.
    RunSummaryDialog dialog(content, WindowFileName(DisplayName(project.FileName)), QFileInfo(report).isFile(),
                            &m_form);
    if (dialog.exec() == RunSummaryDialog::kOpenReport)
        openReport(report);
}

void RunBridge::openReport(const QString& report)
{
    // A configured editor path takes precedence over the other ways of opening the report.
    if (!m_form.EditorPath().isEmpty()) {
        EditInTextEditor(&m_form, m_form.EditorPath(), report);
        return;
    }
    // The external editor is tried without a path; only when that fails is the built-in viewer
    // used.
    if (OpenInTextEditor(QString(), report))
        return;
    // The factory is set again on each call, so it captures the report path of the current
    // project.
    m_reportViewer.SetFactory([report] { return new ReportViewer(report); });
    ChildArea& area = m_form.Area();
    m_reportViewer.Show(area);
    // As much of the report as the document area can show, from its top left corner.
    if (QWidget* frame = m_reportViewer.Window() ? m_reportViewer.Window()->parentWidget() : nullptr)
        frame->setGeometry(QRect(QPoint(0, 0), frame->sizeHint().boundedTo(area.viewport()->size())));
}

}  // namespace quarlo
