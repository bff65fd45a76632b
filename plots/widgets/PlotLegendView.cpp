/*
 * A widget that shows the legend as one row per entry, each of m_itemHeight pixels, in the curve's
 * colour, with an optional last row that holds the note after a black stroke. SetEntries and
 * SetNote only store their argument and repaint, and FitToItems then sizes the widget to them.
 * Mouse presses and moves drag the widget inside its parent through DragLegend, and a double click
 * on a row emits ItemDoubleClicked with that row's index.
 */
#include "PlotLegendView.h"

#include <QMouseEvent>
#include <QPainter>

#include "Messages.h"
#include "PlotColors.h"
#include "PlotLegend.h"
#include "PlotMarks.h"
#include "PlotPixels.h"

namespace quarlo {

namespace {

// The line around the items; the legend's height keeps 3 pixels for it.
constexpr int kBorder = 1;
// This is only the starting height, kept until FitToItems resizes the widget to its rows.
constexpr int kDesignHeight = 81;

}  // namespace

PlotLegendView::PlotLegendView(QWidget* parent) : QWidget(parent), m_itemHeight(kLegendItemHeight)
{
    setObjectName(QStringLiteral("Legend"));
    resize(kLegendDesignWidth, kDesignHeight);
    // paintEvent fills the whole rect white before drawing, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
}

void PlotLegendView::SetEntries(std::vector<LegendEntry> entries)
{
    m_entries = std::move(entries);
    update();
}

void PlotLegendView::SetNote(std::string note)
{
    m_note = std::move(note);
    update();
}

// The width comes from LegendWidth, which measures each text in this widget's font. The height
// comes from LegendHeight, which counts a note row only when a note is set. Neither SetEntries nor
// SetNote resizes, so call this after them.
void PlotLegendView::FitToItems(int width, int extra)
{
    const QFontMetrics metrics = fontMetrics();
    const int fitted = LegendWidth(
        m_entries, width,
        [&metrics](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); }, extra,
        m_note, LegendNoteIndent(logicalDpiX()));
    resize(fitted, LegendHeight(m_entries, m_itemHeight, !m_note.empty()));
}

int PlotLegendView::ItemAt(QPoint point) const
{
    if (point.x() < 0 || point.x() >= width())
        return -1;
    // y is taken relative to the first row, below the top border line. A point left or right of
    // the widget is no item.
    return LegendItemAt(point.y() - kBorder, m_itemHeight, static_cast<int>(m_entries.size()));
}

QRect PlotLegendView::ItemRect(int item) const
{
    // Row `item` lies item rows below the top border and spans the width inside both borders. The
    // index one past the last entry is the note's row. For example, with a row height of 16, item
    // 2 has top = 1 + 2 * 16 = 33.
    return {kBorder, kBorder + item * m_itemHeight, width() - 2 * kBorder, m_itemHeight};
}

void PlotLegendView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border is drawn last over the edge pixels. adjusted(0, 0, -1, -1) keeps its right and
    // bottom lines on the last column and row inside the widget.
    m_paintGuard.Run(*this, painter, [&] {
        painter.fillRect(rect(), Qt::white);
        for (int item = 0; item < static_cast<int>(m_entries.size()); ++item)
            LegendDrawItem(painter, item);
        drawNote(painter);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    });
}

void PlotLegendView::LegendDrawItem(QPainter& painter, int item) const
{
    const QRect cell = ItemRect(item);
    painter.fillRect(cell, Qt::white);
    const LegendEntry& entry = m_entries[static_cast<std::size_t>(item)];
    painter.setPen(toQColor(CurveColor(entry.ColorSlot)));
    painter.drawText(cell.adjusted(kLegendTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(LegendItemText(entry)));
}

// The note's line: a black stroke as the marks are drawn on the graph, then the note.
void PlotLegendView::drawNote(QPainter& painter) const
{
    if (m_note.empty())
        return;
    // The note takes the row right after the last entry, which FitToItems has made room for.
    const QRect cell = ItemRect(static_cast<int>(m_entries.size()));
    const Resolution ppi{logicalDpiX(), logicalDpiY()};
    const int y = cell.center().y();
    painter.setPen(QPen(Qt::black, MarkPenWidth(ppi, 1), Qt::SolidLine, Qt::FlatCap));
    const int strokeLeft = cell.left() + kLegendTextIndent;
    painter.drawLine(strokeLeft, y, strokeLeft + LegendNoteStrokeLength(logicalDpiX()), y);
    painter.setPen(Qt::black);
    painter.drawText(cell.adjusted(LegendNoteIndent(logicalDpiX()), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(m_note));
}

void PlotLegendView::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    // The grab point is in the widget's own coordinates, so DragLegend can keep the same offset
    // under the pointer.
    m_grab = event->position().toPoint();
    event->accept();
}

void PlotLegendView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !parentWidget())
        return;
    RunGuarded(this, [&] {
        // geometry() is in the parent's coordinates, so the pointer is mapped there too before
        // DragLegend computes where the legend goes inside the parent's size.
        const QPoint pointer = mapToParent(event->position().toPoint());
        const PixelRect moved = DragLegend(toPixelRect(geometry()), toPixelPoint(pointer), toPixelPoint(m_grab),
                                           toPixelSize(parentWidget()->size()));
        move(moved.Left, moved.Top);
    });
}

void PlotLegendView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    event->accept();
}

void PlotLegendView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Clearing the flag means moves after a double click do not drag until the next press.
    m_dragging = false;
    const int item = ItemAt(event->position().toPoint());
    // A negative index means no row is under the point.
    if (item >= 0)
        Q_EMIT ItemDoubleClicked(item);
}

}  // namespace quarlo
