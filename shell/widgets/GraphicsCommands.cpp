/*
 * Builds the Graphics menu of the main window and the four plot windows it opens over the form's
 * graph data: load distribution, axial load against settlement, t-z curves and the Q-w curve. Each
 * GraphWindow gets a factory that makes a TPlotForm over its plot, and the holder shows that
 * window in the form's document area when its entry is chosen. Each time the menu opens, its
 * entries are enabled or disabled together by PlotCommandsEnabled. ReadPlotFile fills the shared
 * graph data from a plot data file. PlotWindow maps a plot back to its window.
 */
#include "GraphicsCommands.h"

#include <QAction>
#include <QMenu>

#include "CommandRules.h"
#include "LoadPlotFile.h"
#include "MenuItems.h"
#include "ModelFileNames.h"
#include "Messages.h"
#include "ProgramData.h"
#include "TDlgExport.h"
#include "TMainForm.h"
#include "TPlotForm.h"

namespace quarlo {

namespace {

// The loader's message, and below it where in the file the reading stopped.
QString readingError(const PlotLoadResult& result)
{
    QString text = QString::fromStdString(result.Message);
    // The detail is appended only when the loader gave one, after a blank line.
    if (!result.Detail.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(result.Detail);
    return text;
}

}  // namespace

// The object is parented to the form, so Qt deletes it with the form. Each GraphWindow pairs a
// plot of the form's graph data with its window's object name and a SingleChild holder given the
// window's title.
GraphicsCommands::GraphicsCommands(TMainForm& form, QMenuBar& menuBar)
    : QObject(&form),
      m_form(form),
      m_load{&form.Graphs().pltLoad, QStringLiteral("pltLoad"), SingleChild(QStringLiteral("Load Distribution"))},
      m_axial{&form.Graphs().pltAxial, QStringLiteral("pltAxial"),
              SingleChild(QStringLiteral("Axial Load vs Settlement"))},
      m_tzCurves{&form.Graphs().pltTZcurves, QStringLiteral("pltTZcurves"), SingleChild(QStringLiteral("t-z Curves"))},
      m_tip{&form.Graphs().PltQW, QStringLiteral("PltQW"), SingleChild(QStringLiteral("Q-w Curve"))}
{
    for (GraphWindow* graph : {&m_load, &m_axial, &m_tzCurves, &m_tip}) {
        // Capturing the member's address is valid for as long as this object lives, because the
        // four GraphWindow members are part of it.
        graph->window.SetFactory([this, graph] {
            auto* window = new TPlotForm(*graph->plot, graph->name);
            // Printouts and pictures are proposed beside the project, named after it.
            window->SetProjectFileName([this] { return m_form.Project().FileName; });
            return window;
        });
    }

    m_menu = AddMenu(menuBar, "GraphicsMenu", QStringLiteral("&Graphics"));
    QMenu& menu = *m_menu;
    QWidget* boxes = &form;
    AddMenuItem(menu, "mLoad", QStringLiteral("Load &Distribution"), boxes, [this] { mLoadClick(); });
    AddMenuItem(menu, "mAxial", QStringLiteral("&Axial Load vs Settlement"), boxes, [this] { mAxialClick(); });
    AddMenuItem(menu, "mtzcurves", QStringLiteral("t-&z Curves (side friction)"), boxes,
                [this] { mtzcurvesClick(); });
    AddMenuItem(menu, "mTip", QStringLiteral("Q-&w Curve (tip resistance)"), boxes, [this] { mTipClick(); });
    menu.addSeparator();
    AddMenuItem(menu, "ExportExcel", QStringLiteral("Export Plots to Excel"), boxes, [this] { ExportExcelClick(); });
    // Before the menu shows, GraphicsMenuClick refreshes the enabled state of its entries.
    OnMenuOpening(menu, boxes, [this] { GraphicsMenuClick(); });
}

void GraphicsCommands::showPlot(GraphWindow& graph)
{
    // All four menu handlers come here, so every plot window is shown in the same document area.
    graph.window.Show(m_form.Area());
}

void GraphicsCommands::mLoadClick()
{
    showPlot(m_load);
}

void GraphicsCommands::mAxialClick()
{
    showPlot(m_axial);
}

void GraphicsCommands::mtzcurvesClick()
{
    showPlot(m_tzCurves);
}

void GraphicsCommands::mTipClick()
{
    showPlot(m_tip);
}

void GraphicsCommands::ExportExcelClick()
{
    // The modal export dialog gets the graph data, whether plots are loaded, and the project file
    // name in window form.
    TDlgExport dialog(m_form.Graphs(), m_form.PlotsLoaded(), WindowFileName(m_form.Project().FileName), &m_form);
    dialog.exec();
}

void GraphicsCommands::GraphicsMenuClick()
{
    // One flag covers every action in the menu, so the four plots and the Excel export are enabled
    // or disabled together.
    const bool enabled = PlotCommandsEnabled(m_form.PlotsLoaded(), m_form.Project().FileName);
    for (QAction* action : m_menu->actions())
        action->setEnabled(enabled);
    // The plot data file may have gone since the buttons were last set.
    m_form.CheckSpeedButtons();
}

bool GraphicsCommands::ReadPlotFile(const QString& fileName, bool showErrors)
{
    // With the project, a run with down-drag gets its neutral planes marked.
    const PlotLoadResult result =
        LoadPlotFile(m_form.Graphs(), ModelFileName(fileName), m_form.Project());
    // A failure is reported only on request, so callers that only test the result see no message
    // box.
    if (!result.Loaded && showErrors)
        ShowInformation(&m_form, readingError(result));
    return result.Loaded;
}

QWidget* GraphicsCommands::PlotWindow(const TGraphPlot& plot) const
{
    // Searches the four graphs by address; a plot that is not one of them gives nullptr.
    for (const GraphWindow* graph : {&m_load, &m_axial, &m_tzCurves, &m_tip}) {
        if (graph->plot == &plot)
            return graph->window.Window();
    }
    return nullptr;
}

}  // namespace quarlo
