/*
 * Builds the Window menu: Cascade and Arrange Icons, then a fixed number (kListedChildren) of
 * hidden entries. Each time the menu opens, those entries are filled with the titles of the
 * document area's child windows, most recently active first. m_listed keeps the children as listed
 * at that opening, so an entry's index leads to the window it showed. Choosing an entry restores
 * that child if it is minimised and activates it.
 */
#include "WindowCommands.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "ChildArea.h"
#include "MenuItems.h"
#include "TMainForm.h"

namespace quarlo {

WindowCommands::WindowCommands(TMainForm& form, QMenuBar& menuBar) : QObject(&form), m_form(form)
{
    m_menu = AddMenu(menuBar, "ArrangeMenu", QStringLiteral("&Window"));
    QWidget* boxes = &form;
    AddMenuItem(*m_menu, "WindowCascade", QStringLiteral("&Cascade"), boxes, [this] { WindowCascadeClick(); });
    AddMenuItem(*m_menu, "WindowArrange", QStringLiteral("&Arrange Icons"), boxes, [this] { WindowArrangeClick(); });
    m_listSeparator = m_menu->addSeparator();
    // The separator shows only while at least one child is listed.
    m_listSeparator->setVisible(false);
    for (int i = 0; i < kListedChildren; ++i) {
        // Each entry captures its index, which is looked up in m_listed only when the entry is
        // clicked.
        QAction* entry = AddMenuItem(*m_menu, "", QString(), boxes, [this, i] { ActivateMenuClick(i); });
        entry->setObjectName(QStringLiteral("WindowEntry%1").arg(i + 1));
        entry->setVisible(false);
        m_entries.append(entry);
    }
    OnMenuOpening(*m_menu, boxes, [this] { ArrangeMenuClick(); });
}

void WindowCommands::WindowCascadeClick()
{
    m_form.Area().cascadeSubWindows();
}

void WindowCommands::WindowArrangeClick()
{
    m_form.Area().tileSubWindows();
}

void WindowCommands::ArrangeMenuClick()
{
    m_listed.clear();
    const QList<QMdiSubWindow*> children = m_form.Area().ChildrenActiveFirst();
    for (int i = 0; i < kListedChildren; ++i) {
        QAction* entry = m_entries[i];
        // Children beyond kListedChildren are left out of the list.
        if (i < children.size()) {
            entry->setText(LiteralMenuText(children[i]->windowTitle()));
            m_listed.append(children[i]);
        }
        entry->setVisible(i < children.size());
    }
    // With no children, the separator and every entry stay hidden, leaving only the two arrange
    // commands.
    m_listSeparator->setVisible(!children.isEmpty());
}

void WindowCommands::ActivateMenuClick(int index)
{
    // An index beyond the windows listed at the last opening, or an empty slot, does nothing.
    if (index >= m_listed.size() || !m_listed[index])
        return;
    QMdiSubWindow* child = m_listed[index];
    if (child->isMinimized())
        child->showNormal();
    m_form.Area().setActiveSubWindow(child);
}

}  // namespace quarlo
