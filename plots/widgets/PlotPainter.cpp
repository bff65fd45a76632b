/*
 * Paints a whole graph onto any QPainter target, such as a widget, an image, a printer page or an
 * SVG file. It fills the target white, and when there is room it draws titles, grid and ticks,
 * curves with markers and marks, the legend box on paper only, and finally the frame. The layout
 * functions compute every position, and this code only turns them into QPainter calls. Fonts are
 * derived from the painter's current font at the text height from TargetTextHeight and measured on
 * the target device. The painter's state is saved and restored around everything, so the caller's
 * pen, font and clip are left as they were.
 */
#include "PlotPainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QLine>
#include <QList>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "PlotClipping.h"
#include "PlotColors.h"
#include "PlotCurves.h"
#include "PlotLayout.h"
#include "PlotLegend.h"
#include "PlotMapping.h"
#include "PlotMarkers.h"
#include "PlotMarks.h"
#include "PlotPixels.h"
#include "PlotTicks.h"

namespace quarlo {

namespace {

// This is used to turn a font's point size into pixels at the device's logical vertical
// resolution.
constexpr int kPointsPerInch = 72;

// The labels (normal weight) and titles (bold) at the plot's text height, and what the
// layout arithmetic measures of them on the target.
struct PlotFonts {
    QFont Label;
    QFont Title;
    PlotTextMetrics Metrics;
};

QFont plotFont(const QFont& base, int h, bool bold)
{
    QFont font(base);
    font.setFamily(QString::fromLatin1(kPlotFontFamily));
    // A pixel size below 1 is raised to 1, so the font always gets a valid size.
    font.setPixelSize(std::max(h, 1));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

PlotFonts makeFonts(const QFont& base, int h, QPaintDevice* device)
{
    PlotFonts fonts{plotFont(base, h, false), plotFont(base, h, true), {}};
    // The metrics are taken on the target device, so the layout measures text as that device will
    // draw it.
    const QFontMetrics label(fonts.Label, device);
    const QFontMetrics title(fonts.Title, device);
    // The lambdas hold copies of the QFontMetrics, so they stay usable after makeFonts returns.
    fonts.Metrics.LabelWidth = [label](const std::string& text) {
        return label.horizontalAdvance(QString::fromStdString(text));
    };
    fonts.Metrics.LabelHeight = label.height();
    fonts.Metrics.TitleWidth = [title](const std::string& text) {
        return title.horizontalAdvance(QString::fromStdString(text));
    };
    fonts.Metrics.TitleHeight = title.height();
    return fonts;
}

// Text placed by the top left corner of its cell; upward text by the corner it starts from
// (see PlotTextMetrics), turned a quarter to the left about it.
void drawText(QPainter& painter, const QFont& font, const TextPlacement& placed)
{
    painter.setFont(font);
    // QPainter::drawText takes a baseline point. Adding the ascent turns the cell's top edge into
    // that baseline: At.Y = 100 with an ascent of 12 draws at y = 112.
    const int ascent = painter.fontMetrics().ascent();
    const QString text = QString::fromStdString(placed.Text);
    if (!placed.Upward) {
        painter.drawText(QPoint(placed.At.X, placed.At.Y + ascent), text);
        return;
    }
    painter.save();
    painter.translate(placed.At.X, placed.At.Y);
    // A turn of -90 degrees makes the text run bottom to top from At, with its top toward the
    // left.
    painter.rotate(-90);
    painter.drawText(QPoint(0, ascent), text);
    painter.restore();
}

void drawLine(QPainter& painter, const PixelLine& line)
{
    painter.drawLine(toQPoint(line.From), toQPoint(line.To));
}

// The outline of `rect` on its first and last rows and columns inside it.
void drawOutline(QPainter& painter, const PixelRect& rect)
{
    // With a 1-pixel pen, drawRect outlines width + 1 columns. For Left 10 and Width 5, QRect(10,
    // ..., 4, ...) puts the lines on columns 10 and 14.
    painter.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

void drawTitles(QPainter& painter, const TGraphPlot& plot, const PlotTarget& target, int h, const PlotFonts& fonts)
{
    // The graph title is optional, while the X and Y titles are always placed.
    const PlotTitles titles = PlaceTitles(plot, target.FullRect, h, fonts.Metrics);
    painter.setPen(Qt::black);
    drawText(painter, fonts.Title, titles.XTitle);
    if (titles.GraphTitle)
        drawText(painter, fonts.Title, *titles.GraphTitle);
    drawText(painter, fonts.Title, titles.YTitle);
}

// A dotted grid line and a label at every major tick, a short solid mark at every tick.
void drawAxisTicks(QPainter& painter, const std::vector<TickMark>& marks, bool upwardLabels, const PlotFonts& fonts)
{
    const QPen solid(Qt::black, 1, Qt::SolidLine);
    const QPen dotted(Qt::black, 1, Qt::DotLine);
    for (const TickMark& mark : marks) {
        if (mark.Major) {
            // The dotted grid line goes first so the solid tick drawn after it shows on top where
            // they meet.
            painter.setPen(dotted);
            drawLine(painter, mark.Grid);
            painter.setPen(solid);
            drawText(painter, fonts.Label, {mark.Label, mark.LabelAt, upwardLabels});
        }
        painter.setPen(solid);
        drawLine(painter, mark.Tick);
    }
}

void drawGrid(QPainter& painter, const PlotMapping& mapping, const PlotTarget& target, int h, const PlotFonts& fonts)
{
    const TickStep steps = ComputeTickStep(mapping.View(), target.PlotRect, h);
    // An axis whose step says it is not drawn gets neither grid lines, labels nor ticks.
    if (steps.X.Drawn())
        drawAxisTicks(painter, XTickMarks(steps.X, mapping, target.Ppi, fonts.Metrics), false, fonts);
    if (steps.Y.Drawn())
        drawAxisTicks(painter, YTickMarks(steps.Y, mapping, target.Ppi, fonts.Metrics), true, fonts);
}

void drawMarker(QPainter& painter, int index, PixelPoint at, Resolution ppi)
{
    QPolygon outline;
    for (const PixelPoint& corner : MarkerVertices(index, at, ppi))
        outline << toQPoint(corner);
    painter.drawPolyline(outline);
}

// Where a target cannot clip (a drawing file ignores the painter's clipping), the graph's
// rectangle within which the curves are cut by hand; none where the painter clips.
using HandClip = std::optional<PixelRect>;

HandClip handClipFor(const QPainter& painter, const PixelRect& plotRect)
{
    const QPaintEngine* engine = painter.paintEngine();
    // Only an SVG engine gets a hand clip. Other engines rely on the setClipRect in drawCurves.
    return engine && engine->type() == QPaintEngine::SVG ? HandClip(plotRect) : HandClip();
}

QPolygon toPolygon(const std::vector<PixelPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PixelPoint& point : points)
        polygon << toQPoint(point);
    return polygon;
}

void drawPolyline(QPainter& painter, const std::vector<PixelPoint>& points, const HandClip& clip)
{
    if (!clip) {
        painter.drawPolyline(toPolygon(points));
        return;
    }
    // ClipPolyline may split a curve into several pieces, for example one that leaves the plot and
    // comes back, and each piece is drawn alone.
    for (const std::vector<PixelPoint>& part : ClipPolyline(points, *clip))
        painter.drawPolyline(toPolygon(part));
}

// The markers of a curve in one call: a marker's corners lie at whole-pixel offsets from its
// point, so the outline around (0, 0) moved to each point gives the same corners, and the
// sines and cosines are taken once per curve instead of once per point.
void drawMarkers(QPainter& painter, const CurvePath& path, Resolution ppi, const HandClip& clip)
{
    const std::vector<PixelPoint> outline = MarkerVertices(path.CurveIndex, {0, 0}, ppi);
    // An outline with fewer than two corners has no edge to draw.
    if (outline.size() < 2 || path.MarkerPoints.empty())
        return;
    if (clip) {
        for (const std::size_t j : path.MarkerPoints) {
            // When clipping by hand, each marker is moved and clipped on its own so that one
            // crossing the border is cut.
            std::vector<PixelPoint> marker = outline;
            for (PixelPoint& corner : marker)
                corner = {corner.X + path.Points[j].X, corner.Y + path.Points[j].Y};
            drawPolyline(painter, marker, clip);
        }
        return;
    }
    QList<QLine> edges;
    // There are (corners - 1) edges per marker. For example, 10 markers with a 5-corner outline
    // give 40 lines, all sent in one drawLines call.
    edges.reserve(static_cast<qsizetype>(path.MarkerPoints.size() * (outline.size() - 1)));
    for (const std::size_t j : path.MarkerPoints) {
        const QPoint at = toQPoint(path.Points[j]);
        for (std::size_t k = 1; k < outline.size(); ++k)
            edges.append(QLine(at + toQPoint(outline[k - 1]), at + toQPoint(outline[k])));
    }
    painter.drawLines(edges);
}

// The marked points go on top of every curve, so that no later curve hides one.
void drawMarks(QPainter& painter, const TGraphPlot& plot, const std::vector<CurvePath>& paths,
               const PlotMapping& mapping, const PlotTarget& target, const HandClip& clip)
{
    // Marks use their own pen width derived from the plot's line width, and the cap is flat so
    // that the stroke ends at its end points.
    const int width = MarkPenWidth(target.Ppi, plot.WidthLine);
    for (const MarkStroke& stroke : MarkStrokes(plot.Marks, paths, mapping, target.Ppi)) {
        painter.setPen(QPen(toQColor(CurveColor(stroke.ColorSlot)), width, Qt::SolidLine, Qt::FlatCap));
        // A two-point polyline passes through drawPolyline, so marks are hand-clipped on SVG like
        // curves.
        drawPolyline(painter, {stroke.Line.From, stroke.Line.To}, clip);
    }
}

void drawCurves(QPainter& painter, const TGraphPlot& plot, const PlotMapping& mapping, const PlotTarget& target)
{
    const std::vector<CurvePath> paths = CurvePaths(plot, mapping);
    if (paths.empty())
        return;
    painter.save();
    // The clip is set inside save(), so the restore below lifts it before the legend and the
    // frame, which lie partly outside the plot rect.
    painter.setClipRect(toQRect(target.PlotRect));
    const HandClip clip = handClipFor(painter, target.PlotRect);
    const int width = CurvePenWidth(target.Ppi, plot.WidthLine);
    for (const CurvePath& path : paths) {
        // Round caps and joins keep thick curves free of gaps at their corners.
        painter.setPen(QPen(toQColor(CurveColor(path.ColorSlot)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawPolyline(painter, path.Points, clip);
        drawMarkers(painter, path, target.Ppi, clip);
    }
    drawMarks(painter, plot, paths, mapping, target, clip);
    painter.restore();
}

void drawLegendBox(QPainter& painter, const TGraphPlot& plot, const PlotTarget& target, const LegendOnScreen& legend,
                   const PlotFonts& fonts)
{
    const std::vector<LegendEntry> entries = LegendEntries(plot);
    // The legend's position on screen and the window it sits in are passed so the box can be
    // placed at the matching spot on the target.
    const LegendBox box = PlaceLegendBox(entries, target.FullRect, legend.TopLeft, legend.Window, target.Ppi,
                                         fonts.Metrics, MarkNote(plot.Marks, entries));
    painter.setPen(QPen(Qt::black, 1));
    // The white brush fills the box, covering curves and grid underneath before the items are
    // drawn.
    painter.setBrush(Qt::white);
    drawOutline(painter, box.Box);
    for (const LegendBoxItem& item : box.Items) {
        painter.setPen(QPen(Qt::black, 1));
        // Each item's marker is drawn in black, and only its text takes the curve's colour.
        drawMarker(painter, item.CurveIndex, item.MarkerAt, target.Ppi);
        painter.setPen(toQColor(CurveColor(item.ColorSlot)));
        drawText(painter, fonts.Label, {item.Text, item.TextAt, false});
    }
    if (box.Note) {
        painter.setPen(QPen(Qt::black, MarkPenWidth(target.Ppi, 1), Qt::SolidLine, Qt::FlatCap));
        drawLine(painter, box.Note->Stroke);
        painter.setPen(Qt::black);
        drawText(painter, fonts.Label, {box.Note->Text, box.Note->TextAt, false});
    }
}

void drawFrame(QPainter& painter, const PlotTarget& target)
{
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    drawOutline(painter, PlotFrame(target.PlotRect));
}

}  // namespace

int TargetTextHeight(const QFont& base, const QPaintDevice& device, int sizeFont)
{
    // A font given in pixels is used as is. Otherwise points are converted at the device's
    // resolution, so 9 pt at 96 dpi gives lround(9 * 96 / 72) = 12 pixels.
    const int basePixels = base.pixelSize() > 0
                               ? base.pixelSize()
                               : static_cast<int>(std::lround(base.pointSizeF() * device.logicalDpiY() / kPointsPerInch));
    return PlotTextHeight(basePixels, sizeFont);
}

void PaintPlotScene(QPainter& painter, const TGraphPlot& plot, const PlotRange& view, const PlotTarget& target,
                    const LegendOnScreen& legend)
{
    painter.save();
    // Antialiasing is off so that 1-pixel lines and outlines fall on whole pixels instead of
    // blurring across two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(toQRect(target.FullRect), Qt::white);
    // A target too small to hold the graph is left plain white.
    if (LargeEnoughToDraw(target.FullRect, target.Ppi)) {
        const QFont base = painter.font();
        const int h = TargetTextHeight(base, *painter.device(), plot.SizeFont);
        const PlotFonts fonts = makeFonts(base, h, painter.device());
        const PlotMapping mapping(view, target.PlotRect, plot.XOnTop);
        drawTitles(painter, plot, target, h, fonts);
        drawGrid(painter, mapping, target, h, fonts);
        drawCurves(painter, plot, mapping, target);
        // The legend box is painted into the scene only when target.Paper is set.
        if (target.Paper)
            drawLegendBox(painter, plot, target, legend, fonts);
        // The frame is drawn last, so it lies over everything drawn before it.
        drawFrame(painter, target);
    }
    painter.restore();
}

}  // namespace quarlo
