/*
 * Builds and drives a table window around one table, which it reads only through the
 * GridTableAccess it owns. A TableGridModel feeds the TableGrid, GridControls lie over list and
 * button cells, and there are three row buttons, a comments label and a help picture. Open
 * installs the table's hooks and calls Refresh, which rereads the model, sizes the headers and
 * columns, reattaches the controls, sets the row buttons, restores the cursor and lays out. Row
 * commands run through RunCommand, which holds off the hooks with m_suspended until one closing
 * Refresh. layout places every part from LayoutTableForm and fits the host, and SnapTo turns a
 * dragged host size into whole rows and columns. Once closing or Detach has dropped m_access, most
 * methods return at once.
 */
#include "TableFormBase.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "Exception.h"
#include "GridControls.h"
#include "GridHeaderView.h"
#include "GridRules.h"
#include "GridTableAccess.h"
#include "Messages.h"
#include "TableGrid.h"
#include "TableGridModel.h"
#include "TableFormHost.h"
#include "TableWindowLink.h"

namespace quarlo {

namespace {

QRect toQRect(const LayoutRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

LayoutSize toPixels(QSize size)
{
    return {size.width(), size.height()};
}

// Nominal size of the row buttons at 96 pixels per inch.
constexpr QSize kRowButtonSize(81, 21);

}  // namespace

TableFormBase::TableFormBase(std::unique_ptr<GridTableAccess> access, QWidget* parent)
    : QWidget(parent), m_access(std::move(access))
{
    setObjectName(QString::fromStdString(m_access->WindowName()));
    setWindowTitle(QString::fromStdString(m_access->WindowTitle()));
    setAutoFillBackground(true);
    // The model gets the bare pointer, not ownership; both ways of letting go of the table
    // (unlinkFromTable and Detach) call m_model->Detach so the model stops reading it.
    m_model = new TableGridModel(m_access.get(), this);
    m_grid = new TableGrid(this);
    // configureGrid static_casts both headers to GridHeaderView, which holds only because they are
    // installed here.
    m_grid->setHorizontalHeader(new GridHeaderView(Qt::Horizontal, m_grid));
    m_grid->setVerticalHeader(new GridHeaderView(Qt::Vertical, m_grid));
    m_grid->SetGridModel(m_model);
    m_controls = new GridControls(m_grid);
    m_add = MakeButton(QStringLiteral("&Add Row"), QStringLiteral("BtnAdd"));
    m_insert = MakeButton(QStringLiteral("&Insert Row"), QStringLiteral("BtnIns"));
    m_delete = MakeButton(QStringLiteral("&Delete Row"), QStringLiteral("BtnDel"));
    m_comments = new QLabel(this);
    m_comments->setObjectName(QStringLiteral("lblComments"));
    m_helpImage = new QLabel(this);
    m_helpImage->setObjectName(QStringLiteral("imgHelp"));
    connect(m_add, &QPushButton::clicked, this, &TableFormBase::AddRowClick);
    connect(m_insert, &QPushButton::clicked, this, &TableFormBase::InsRowClick);
    connect(m_delete, &QPushButton::clicked, this, &TableFormBase::DelRowClick);
    connect(m_controls, &GridControls::ItemChosen, this, &TableFormBase::chooseItem);
    connect(m_controls, &GridControls::ButtonPressed, this, &TableFormBase::pressButton);
    // The host passes on the size the user dragged it to and which edges moved; SnapTo turns that
    // into whole rows and columns.
    m_host = new TableFormHost(this, [this](QSize size, bool widthDragged, bool heightDragged) {
        SnapTo(size, widthDragged, heightDragged);
    });
    // Horizontal scrolling changes the first visible column, so the parts are placed again; scroll
    // bar changes made by layout itself are stopped by its m_layingOut guard.
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { layout(); });
    // A stored entry redraws the chart at once, and only in windows whose ChartShown is true.
    connect(m_grid, &TableGrid::EntryStored, this, [this] {
        if (ChartShown())
            RedrawChart();
    });
}

LayoutSize TableFormBase::PartSize(const QWidget* part, QSize nominal)
{
    // expandedTo takes the larger value on each axis: a nominal 81x21 with a hint of 95x19 gives
    // 95x21.
    return toPixels(nominal.expandedTo(part->sizeHint()));
}

QPushButton* TableFormBase::MakeButton(const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

TableFormBase::~TableFormBase()
{
    // A window destroyed without closing (its parent went first) still lets go of its table.
    if (m_access)
        unlinkFromTable();
}

void TableFormBase::Open(TableWindowLink* link)
{
    m_link = link;
    // The minimum rows are made before anything is counted, so the opening visible rows are worked
    // out from a table that already has them; at first every column is visible.
    m_access->EnsureMinRows();
    m_visibleColumns = m_access->ColumnCount();
    m_visibleRows = OpeningVisibleRows(m_access->RowCount(), ChartShown());
    // Hooks go in before the first Refresh. Refresh finds no current index yet, and the
    // restoreCurrentCell(0, 0) after it puts the cursor on the first text cell of the first row.
    installHooks();
    showComments();
    showHelpPicture();
    Refresh();
    restoreCurrentCell(0, 0);
}

void TableFormBase::installHooks()
{
    GridTableAccess::Hooks hooks;
    // While a command runs (m_suspended), row changes are left to the command's own closing
    // Refresh.
    hooks.rowsChanged = [this] {
        if (!m_suspended)
            RunGuarded(this, [this] { Refresh(); });
    };
    // A single cell change redraws that cell, resyncs the controls and queues the chart, so a
    // burst of changes gives only one chart redraw.
    hooks.cellChanged = [this](int column, int row) {
        if (m_suspended)
            return;
        m_model->CellChanged(column, row);
        m_controls->Sync(*m_access);
        ScheduleChartRedraw();
    };
    // The hook gives column then row; MoveTo takes row then column.
    hooks.focusCell = [this](int column, int row) { m_grid->MoveTo(row, column); };
    hooks.helpPictureChanged = [this] {
        showHelpPicture();
        layout();
    };
    m_access->InstallHooks(std::move(hooks));
}

void TableFormBase::Refresh()
{
    // After the window has let go of its table, there is nothing to read.
    if (!m_access)
        return;
    // The current index is taken before Reset invalidates it; restoreCurrentCell later clamps it
    // into the new counts.
    const QModelIndex current = m_grid->currentIndex();
    // Visible counts only shrink here, when the table lost rows or columns; growing them is left
    // to GrowVisibleRows and SnapTo.
    m_visibleColumns = std::min(m_visibleColumns, m_access->ColumnCount());
    m_visibleRows = std::min(m_visibleRows, m_access->RowCount());
    m_model->Reset();
    configureGrid();
    // Controls are attached for every row, from 0 up to RowCount, before GridControls rebuilds
    // from the table.
    m_access->AttachControls(m_link, 0, m_access->RowCount());
    m_controls->Rebuild(*m_access);
    updateRowButtons();
    restoreCurrentCell(current.isValid() ? current.row() : 0, current.isValid() ? current.column() : 0);
    layout();
    Refreshed();
    if (ChartShown())
        RedrawChart();
}

void TableFormBase::configureGrid()
{
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    auto* top = static_cast<GridHeaderView*>(m_grid->horizontalHeader());
    top->SetRowHeight(rowHeight);
    // The column header is as tall as its caption lines, at least one: 3 lines at a 20-pixel row
    // height give 60.
    top->SetExtent(std::max(1, m_access->HeaderLineCount()) * rowHeight);
    const QFontMetrics metrics(m_grid->font());
    TextMetrics canvas;
    canvas.textWidth = [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    canvas.pixelsPerInch = logicalDpiX();
    const QString topLeft = QString::fromStdString(m_access->TopLeft());
    // The row number column fits the top-left text plus two spaces, but is never under a third of
    // an inch (32 pixels at 96 dpi); the extra 1 below is the grid line.
    const int numberWidth = std::max(metrics.horizontalAdvance(topLeft + QStringLiteral("  ")), logicalDpiX() / 3);
    static_cast<GridHeaderView*>(m_grid->verticalHeader())->SetExtent(numberWidth + 1);
    m_grid->SetTopLeft(topLeft);
    // Each section holds its column's width and the grid line after it.
    for (int column = 0; column < m_access->ColumnCount(); ++column)
        m_grid->setColumnWidth(column, m_access->ColumnWidth(column, canvas) + 1);
}

void TableFormBase::restoreCurrentCell(int row, int column)
{
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    if (rows == 0 || columns == 0)
        return;
    // Clamping keeps an old position inside a table that shrank: row 9 of a 5-row table becomes
    // row 4.
    row = std::clamp(row, 0, rows - 1);
    column = std::clamp(column, 0, columns - 1);
    // The cursor stands only in cells that take typed entries.
    for (int step = 0; step < columns && !m_model->IsTextCell(m_model->index(row, column)); ++step)
        column = (column + 1) % columns;
    // A row with no text column leaves the cursor where it was and opens no editor.
    if (!m_model->IsTextCell(m_model->index(row, column)))
        return;
    m_grid->setCurrentIndex(m_model->index(row, column));
    m_grid->OpenEditor();
}

void TableFormBase::updateRowButtons()
{
    // Insert follows Add's enabled state, since both add a row group; all three buttons are shown
    // or hidden together.
    const RowButtonRules rules = RowButtonState(m_access->RowCount(), m_access->MinRows(), m_access->MaxRows());
    for (QPushButton* button : {m_add, m_insert, m_delete})
        button->setVisible(rules.shown);
    m_add->setEnabled(rules.addEnabled);
    m_insert->setEnabled(rules.addEnabled);
    m_delete->setEnabled(rules.deleteEnabled);
}

void TableFormBase::showComments()
{
    const QString text = ScreenText(QString::fromStdString(m_access->Comments()));
    m_comments->setText(text);
    m_comments->setVisible(!text.isEmpty());
    // The label is sized to its text now, since layout places it later with the size parts()
    // reads.
    m_comments->adjustSize();
}

void TableFormBase::showHelpPicture()
{
    const std::vector<std::uint8_t> bytes = m_access->HelpPicture();
    QPixmap picture;
    // Empty bytes, or bytes Qt cannot decode, leave a null pixmap; the label is then hidden and
    // parts() leaves its size out.
    if (!bytes.empty())
        picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
    m_helpImage->setPixmap(picture);
    m_helpImage->setVisible(!picture.isNull());
    m_helpImage->resize(picture.size());
}

bool TableFormBase::ValidateCurrentCell()
{
    // With no table there is nothing to store, so the entry counts as accepted.
    return !m_access || m_grid->ValidateCurrentCell();
}

bool TableFormBase::FormDeactivate()
{
    return ValidateCurrentCell();
}

void TableFormBase::UnitsChanged()
{
    Refresh();
}

void TableFormBase::RunCommand(const std::function<void()>& command)
{
    RunGuarded(this, [&] {
        // A refused entry ends the command before anything runs.
        if (!m_access || !ValidateCurrentCell())
            return;
        // While this is set, the rowsChanged and cellChanged hooks return at once, so the
        // command's notifications give one Refresh at the end.
        m_suspended = true;
        try {
            command();
        } catch (...) {
            m_suspended = false;
            Refresh();
            throw;
        }
        m_suspended = false;
        Refresh();
    });
}

void TableFormBase::ScheduleChartRedraw()
{
    // Several cell changes in one pass of the event loop queue a single redraw: m_chartPending
    // stays true until the zero-delay timer fires.
    if (!ChartShown() || m_chartPending)
        return;
    m_chartPending = true;
    QTimer::singleShot(0, this, [this] {
        m_chartPending = false;
        // The table may have been let go of by the time the timer fires.
        if (m_access)
            RedrawChart();
    });
}

void TableFormBase::GrowVisibleRows(int rowsBefore)
{
    // Works one row group at a time from the old count: adding one 3-row group to 6 rows runs
    // once, with rows 6, and each step hands GrownVisibleRows the count before that group.
    for (int rows = rowsBefore; rows < m_access->RowCount(); rows += m_access->RowGroup())
        m_visibleRows = GrownVisibleRows(m_visibleRows, rows, m_access->RowGroup(), ChartShown());
}

int TableFormBase::currentDataRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // Throws when no cell is current or the cursor is past the table's rows; inside RunCommand
    // this stops the insert or delete, and the window is still refreshed.
    if (!current.isValid() || current.row() >= m_access->RowCount())
        throw Exception("Grid.Row not in valid range");
    return current.row();
}

void TableFormBase::AddRowClick()
{
    RunCommand([this] {
        const int before = m_access->RowCount();
        m_access->AddRowGroup();
        GrowVisibleRows(before);
    });
    // The command can end with the table gone, so scrolling waits on m_access; the added group is
    // last, which is why the grid goes to the bottom.
    if (m_access)
        m_grid->scrollToBottom();
}

void TableFormBase::InsRowClick()
{
    RunCommand([this] {
        const int row = currentDataRow();
        const int before = m_access->RowCount();
        m_access->InsertRowGroup(row);
        GrowVisibleRows(before);
    });
}

void TableFormBase::DelRowClick()
{
    // Deletes the row group that holds the cursor's row.
    RunCommand([this] { m_access->DeleteRowGroup(currentDataRow()); });
}

void TableFormBase::chooseItem(int column, int control, int itemIndex)
{
    RunGuarded(this, [&] {
        // The entry being typed is stored before the choice; when it is refused the list
        // shows the table's value again.
        if (m_access && ValidateCurrentCell())
            m_access->ChooseItem(column, control, itemIndex);
    });
    if (m_access)
        m_controls->Sync(*m_access);
}

void TableFormBase::pressButton(int column, int control)
{
    RunGuarded(this, [&] {
        if (m_access && ValidateCurrentCell())
            m_access->PressButton(column, control);
    });
}

void TableFormBase::closeEvent(QCloseEvent* event)
{
    bool agreed = true;
    // A refused entry keeps the window open with the cursor still in the cell.
    RunGuarded(this, [&] { agreed = ValidateCurrentCell(); });
    if (!agreed) {
        event->ignore();
        return;
    }
    if (m_access)
        unlinkFromTable();
    event->accept();
}

// The user closed the window: the table lets go of it (its controls, notifications and the
// link that owns nothing any more).
void TableFormBase::unlinkFromTable()
{
    // m_access is emptied first, so every m_access check reached during the calls below (hooks,
    // resizes, a queued chart redraw) finds no table, while the local keeps the table alive until
    // CloseWindow.
    std::unique_ptr<GridTableAccess> access = std::move(m_access);
    if (m_link)
        m_link->ForgetForm();
    m_link = nullptr;
    m_model->Detach();
    m_controls->Clear();
    access->CloseWindow();
}

// The table closes its window (the project is replaced, the row holding the sub-table went):
// nothing is asked or stored, the window just goes.
void TableFormBase::Detach()
{
    m_link = nullptr;
    // The table is the one closing, so nothing is validated and CloseWindow is not called.
    m_access.reset();
    m_model->Detach();
    m_controls->Clear();
    // The host (a child window, a modal window) goes on closing; an embedded window closes
    // itself.
    QWidget* host = m_host->Host();
    // A separate host window is closed; a window that is its own host closes itself and is deleted
    // once control returns to the event loop.
    if (host && host != this) {
        host->close();
    } else {
        close();
        deleteLater();
    }
}



void TableFormBase::AddParts(TableFormParts&) const {}

void TableFormBase::PlaceParts(const TableFormGeometry&) {}

TableFormParts TableFormBase::parts(LayoutSize grid) const
{
    TableFormParts parts;
    // The margin is a twentieth of an inch, so 96 dpi gives 4 pixels after integer division.
    parts.margin = logicalDpiX() / 20;
    parts.grid = grid;
    // isHidden rather than isVisible, because the window may not be on screen yet while its
    // buttons are meant to be shown.
    parts.rowButtonsShown = !m_add->isHidden();
    parts.add = PartSize(m_add, kRowButtonSize);
    parts.insert = PartSize(m_insert, kRowButtonSize);
    parts.remove = PartSize(m_delete, kRowButtonSize);
    parts.commentsShown = !m_comments->text().isEmpty();
    parts.comments = toPixels(m_comments->sizeHint());
    // A hidden picture leaves the image size at its default, taking no room.
    if (!m_helpImage->isHidden())
        parts.image = toPixels(m_helpImage->size());
    // Subclasses add their own parts, such as a chart, before the layout is computed.
    AddParts(parts);
    return parts;
}

GridWindow TableFormBase::gridWindow() const
{
    GridWindow window;
    // A pending snap position comes before the grid's scroll position. Either way the first row
    // and column are clamped so the window never runs past the table: with 10 rows and 4 visible,
    // the first row can be 0 to 6.
    window.firstColumn = m_snapFirstColumn >= 0 ? m_snapFirstColumn : m_grid->FirstColumn();
    window.firstRow = m_snapFirstRow >= 0 ? m_snapFirstRow : m_grid->FirstRow();
    window.columns = m_visibleColumns;
    window.rows = m_visibleRows;
    window.firstColumn = std::clamp(window.firstColumn, 0, std::max(0, m_access->ColumnCount() - window.columns));
    window.firstRow = std::clamp(window.firstRow, 0, std::max(0, m_access->RowCount() - window.rows));
    return window;
}

void TableFormBase::layout()
{
    // m_layingOut stops re-entry from scroll bar signals and resize events raised by the geometry
    // changes below.
    if (!m_access || m_layingOut)
        return;
    m_layingOut = true;
    const GridWindow window = gridWindow();
    // Snap positions apply to one layout only; later layouts follow the scroll bars again.
    m_snapFirstRow = m_snapFirstColumn = -1;
    const int rows = m_access->RowCount();
    m_grid->SetScrollBars(window, rows);
    const TableFormGeometry g = LayoutTableForm(parts(GridSize(m_grid->Metrics(), window, rows)));
    m_grid->setGeometry(toQRect(g.grid));
    m_grid->ShowWindow(window, rows);
    m_add->setGeometry(toQRect(g.add));
    m_insert->setGeometry(toQRect(g.insert));
    m_delete->setGeometry(toQRect(g.remove));
    m_comments->setGeometry(toQRect(g.comments));
    m_helpImage->setGeometry(toQRect(g.image));
    PlaceParts(g);
    // m_client is stored before updateGeometry so that sizeHint already gives the new size.
    m_client = QSize(g.client.width, g.client.height);
    updateGeometry();
    m_host->Fit(m_client);
    // The flag is cleared before RaiseResize, so a layout asked for from there is not skipped.
    m_layingOut = false;
    m_access->RaiseResize();
}

QSize TableFormBase::sizeHint() const
{
    // Before the first layout m_client is an invalid size, and QWidget's own hint is used.
    return m_client.isValid() ? m_client : QWidget::sizeHint();
}

void TableFormBase::SetHost(QWidget* host)
{
    m_host->SetHost(host);
    m_host->Fit(m_client);
}

QWidget* TableFormBase::Host() const
{
    return m_host->Host();
}

void TableFormBase::SnapTo(QSize draggedHostSize, bool widthDragged, bool heightDragged)
{
    // A table with no columns has nothing to snap to.
    if (!m_access || m_access->ColumnCount() == 0)
        return;
    const GridMetrics metrics = m_grid->Metrics();
    const GridWindow current = gridWindow();
    const LayoutSize gridNow = GridSize(metrics, current, m_access->RowCount());
    const QSize frame = m_host->Frame();
    const TableFormParts now = parts(gridNow);
    SnapRequest request;
    request.grid = metrics;
    request.rowCount = m_access->RowCount();
    // Everything around the grid: the frame plus two margins across, and the frame plus the client
    // height less the grid's height down. A 16x39 frame, a margin of 4 and a 500-pixel client
    // holding a 400-pixel grid give 24 by 139.
    request.chrome = {frame.width() + 2 * now.margin,
                      frame.height() + LayoutTableForm(now).client.height - gridNow.height};
    // The narrowest host is the client laid out around a grid of no width, so the buttons,
    // comments and picture still fit.
    request.minimumWidth = frame.width() + LayoutTableForm(parts({0, gridNow.height})).client.width;
    request.dragged = toPixels(draggedHostSize);
    request.widthDragged = widthDragged;
    request.heightDragged = heightDragged;
    request.current = current;
    // The result's rows and columns become the visible counts, and its first row and column wait
    // in m_snap* until the layout below uses them.
    const SnapResult snap = SnapTableForm(request);
    m_visibleColumns = snap.window.columns;
    m_visibleRows = snap.window.rows;
    m_snapFirstColumn = snap.window.firstColumn;
    m_snapFirstRow = snap.window.firstRow;
    layout();
}

void TableFormBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resizes made by layout itself are not reported; any other resize goes to the host together
    // with the size layout last chose.
    if (!m_layingOut && m_access)
        m_host->FormResized(size(), m_client);
}

}  // namespace quarlo
