/*
 * Builds the window's Plot menu, with fixed entries in a set order. Each entry calls its callback
 * from PlotMenuCommands and is greyed out when the window gives none. Tag submenus pass an int tag
 * to one shared command, and the same tag is stored as the action's data. SetCurveEntries appends
 * one checkable entry per legend entry and replaces them on each call. CheckMarkers and Refresh
 * bring the checks and visibility in line with a TGraphPlot, finding entries by the object names
 * given here.
 */
#include "PlotMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "PlotLegend.h"
#include "TGraphPlot.h"

namespace quarlo {

PlotMenu::PlotMenu(QWidget& owner, PlotMenuCommands commands) : m_owner(owner), m_commands(std::move(commands))
{
    // The menu is parented to the owner widget, so Qt deletes it together with the owner.
    m_menu = new QMenu(QStringLiteral("&Plot"), &owner);
    m_menu->setObjectName(QStringLiteral("PlotMenu"));
    addFixedEntries();
    // PlotMenuClick is passed to OnMenuOpening only when the window supplies one.
    if (m_commands.PlotMenuClick)
        OnMenuOpening(*m_menu, &m_owner, m_commands.PlotMenuClick);
}

QAction* PlotMenu::addCommand(QMenu& menu, const char* name, const char* caption, const Command& command)
{
    // AddMenuItem always gets a callable: a missing command becomes a no-op, and setEnabled below
    // makes the entry inert.
    QAction* action = AddMenuItem(menu, name, QString::fromLatin1(caption), &m_owner, command ? command : Command([] {}));
    // A window that offers no command for an entry shows it greyed rather than doing nothing.
    action->setEnabled(static_cast<bool>(command));
    return action;
}

QMenu* PlotMenu::addTagSubmenu(const char* name, const char* caption, const std::function<void(int)>& command,
                               std::initializer_list<TagEntry> entries)
{
    QMenu* submenu = AddSubmenu(*m_menu, name, QString::fromLatin1(caption));
    for (const TagEntry& entry : entries) {
        // The tag and the command are copied into the lambda, so each entry calls the command with
        // its own tag after the initializer list is gone. For example, choosing "Every 5
        // Increments" calls MarkClick(5).
        const int tag = entry.tag;
        const Command choose = command ? Command([command, tag] { command(tag); }) : Command();
        QAction* action = addCommand(*submenu, entry.name, entry.caption, choose);
        // The tag is kept as data so that CheckMarkers and Refresh can match entries by value.
        action->setData(tag);
    }
    return submenu;
}

void PlotMenu::addFixedEntries()
{
    QAction* legend = addCommand(*m_menu, "PlotLegend", "Show &Legend", m_commands.PlotLegendClick);
    legend->setCheckable(true);
    // No graph of this program has soil-layer or wall-geometry curves.
    addCommand(*m_menu, "PlotSoilLayer", "Show &Soil Layer", {})->setVisible(false);
    addCommand(*m_menu, "ShowWallGeometry", "Show &Wall Geometry", {})->setVisible(false);
    QMenu* markers = addTagSubmenu("PlotMarkers", "Show &Markers", m_commands.MarkClick,
                                   {{"Mark0", "&Never", 0},
                                    {"Mark1", "Every &Increment", 1},
                                    {"Mark2", "Every &2 Increments", 2},
                                    {"Mark3", "Every &3 Incrments", 3},
                                    {"Mark5", "Every &5 Increments", 5},
                                    {"Mark10", "Every &10 Incements", 10}});
    // Radio entries, of which none is checked while Markers has a value the menu does not offer.
    auto* spacing = new QActionGroup(markers);
    // ExclusiveOptional lets every entry be unchecked, so CheckMarkers can leave none checked for
    // a spacing such as 4.
    spacing->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* entry : markers->actions()) {
        entry->setCheckable(true);
        spacing->addAction(entry);
    }
    if (m_commands.PlotMarkersClick)
        OnMenuOpening(*markers, &m_owner, m_commands.PlotMarkersClick);
    addTagSubmenu("FontSize", "&Font Size", m_commands.SizeClick,
                  {{"DefaultSize", "&Default", 10},
                   {"Size15", "1.5 * Default", 15},
                   {"Size2", "2 * Default", 20},
                   {"Size25", "2.5 * Default", 25},
                   {"Size3", "3 * Default", 30},
                   {"Size4", "4 * Default", 40}});
    addTagSubmenu("LineWidth", "&Line Width", m_commands.WidthClick,
                  {{"DefaultWidth", "&Default", 1},
                   {"Width2", "2 * Default", 2},
                   {"Width4", "4 * Default", 4},
                   {"Width6", "6 * Default", 6},
                   {"Width10", "10 * Default", 10}});
    addCommand(*m_menu, "PlotCaption", "&Graph Title", m_commands.PlotCaptionClick);
    addCommand(*m_menu, "mLineName", "&Edit Legend", m_commands.mLineNameClick);
    addCommand(*m_menu, "ActiveGraphs", "&Active Curves", m_commands.ActiveGraphsClick);
    m_menu->addSeparator();
    addCommand(*m_menu, "PlotPrint", "&Print...", m_commands.PlotPrintClick);
    addCommand(*m_menu, "PlotPage", "P&age Setup", m_commands.PlotPageClick);
    addCommand(*m_menu, "PlotSave", "&Save To Disk...", m_commands.PlotSaveClick);
    addCommand(*m_menu, "PlotExportPdf", "Export P&DF...", m_commands.PlotExportPdfClick);
    m_menu->addSeparator();
}

QAction* PlotMenu::Entry(const QString& name) const
{
    return m_menu->findChild<QAction*>(name);
}

void PlotMenu::SetCurveEntries(const std::vector<LegendEntry>& entries)
{
    // Deleting the old actions removes them from the menu before the new list is added, so the
    // curve entries never pile up across calls.
    for (QAction* entry : m_curveEntries)
        delete entry;
    m_curveEntries.clear();
    for (const LegendEntry& entry : entries) {
        const int curve = entry.CurveIndex;
        // Names follow list position (CurveEntry0, CurveEntry1, ...), while the curve index itself
        // goes into the action's data.
        const QByteArray name = "CurveEntry" + QByteArray::number(static_cast<qsizetype>(m_curveEntries.size()));
        // The command reads m_commands through `this` when clicked, so it calls whatever
        // CurveClick holds at that time.
        const Command toggle =
            m_commands.CurveClick ? Command([this, curve] { m_commands.CurveClick(curve); }) : Command();
        QAction* action = addCommand(*m_menu, name.constData(), "", toggle);
        action->setText(LiteralMenuText(QString::fromStdString(entry.Text)));
        action->setCheckable(true);
        action->setChecked(entry.Shown);
        action->setData(curve);
        m_curveEntries.push_back(action);
    }
}

void PlotMenu::CheckMarkers(int markers)
{
    // This relies on the submenu named PlotMarkers that the constructor creates. An entry is
    // checked only when its tag equals `markers`, so 10 checks "Every 10 Increments" and 7 checks
    // nothing.
    auto* submenu = m_menu->findChild<QMenu*>(QStringLiteral("PlotMarkers"));
    for (QAction* entry : submenu->actions())
        entry->setChecked(entry->data().toInt() == markers);
}

void PlotMenu::Refresh(const TGraphPlot& plot, const std::vector<LegendEntry>& entries)
{
    // Each lookup needs the object name given in addFixedEntries, because Entry returns whatever
    // findChild finds for that name.
    QAction* legend = Entry(QStringLiteral("PlotLegend"));
    legend->setChecked(plot.ShowLegend);
    legend->setVisible(ShowLegendOffered(entries));
    Entry(QStringLiteral("PlotSoilLayer"))->setVisible(false);
    Entry(QStringLiteral("ShowWallGeometry"))->setVisible(false);
    Entry(QStringLiteral("FontSize"))->setVisible(plot.ShowFontWidth);
    Entry(QStringLiteral("LineWidth"))->setVisible(plot.ShowFontWidth);
    for (QAction* entry : m_curveEntries) {
        const int curve = entry->data().toInt();
        // The curve index is checked against CurveCount, so an entry whose curve no longer exists
        // is left unchecked rather than read out of range.
        entry->setChecked(curve >= 0 && curve < plot.CurveCount() && plot.Curve(curve).Shown);
    }
}

}  // namespace quarlo
