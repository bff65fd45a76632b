/*
 * Works out where a graph and its titles go inside a drawing area, for screen, image and printer.
 * A plot rectangle keeps room for axis titles and tick labels on the left and on the side holding
 * the X axis, plus extra room when a graph title is set. PlaceTitles then positions the texts
 * against the full area, using text sizes measured by the caller. Pen width and text height scale
 * with resolution and font settings, so printed and screen output keep the same proportions.
 */
#include "PlotLayout.h"

#include <cmath>
#include <cstdlib>

namespace quarlo {

namespace {

bool hasGraphTitle(const TGraphPlot& plot)
{
    return !plot.GraphTitle.empty();
}

// Room for an axis title and the tick labels beside it: two text lines and an eighth of an
// inch (`dpi` dots) between them and the graph.
int titleRoom(int dpi, int h)
{
    // At 96 dpi with h = 16 the room is 32 + 12 + 2 = 46 pixels.
    return 2 * h + dpi / 8 + h / 8;
}

// The rectangle without any room for a graph title.
PixelRect untitledRect(const TGraphPlot& plot, const PixelRect& full, Resolution ppi, int h)
{
    PixelRect rect;
    rect.Left = titleRoom(ppi.X, h);
    // The right margin is a quarter inch plus half a text line.
    rect.Right = full.Right - ppi.X / 4 - h / 2;
    if (plot.XOnTop) {
        rect.Top = titleRoom(ppi.Y, h);
        rect.Bottom = full.Bottom - ppi.Y / 4 - h / 2;
    } else {
        rect.Top = h / 2 + ppi.Y / 4;
        rect.Bottom = full.Bottom - titleRoom(ppi.Y, h);
    }
    return rect;
}

}  // namespace

int PlotTextHeight(int baseFontHeight, int sizeFont)
{
    // Integer division truncates. A base height of -12 at size 15 gives -180 / 10 = -18, which abs
    // turns into 18.
    return std::abs(baseFontHeight * sizeFont / 10);
}

PixelRect ScreenPlotRect(const TGraphPlot& plot, const PixelRect& full, Resolution ppi, int h)
{
    PixelRect rect = untitledRect(plot, full, ppi, h);
    if (hasGraphTitle(plot)) {
        if (plot.GraphTitleOnTop)
            rect.Top += h / 8 + h;
        else
            rect.Bottom -= h;
    }
    return rect;
}

PixelRect ImagePlotRect(const TGraphPlot& plot, const PixelRect& full, Resolution ppi, int h)
{
    // Images use the same layout as the screen.
    return ScreenPlotRect(plot, full, ppi, h);
}

PixelRect PrinterPlotRect(const TGraphPlot& plot, const PixelRect& full, Resolution ppi, int h)
{
    const int room = titleRoom(ppi.X, h);
    PixelRect rect{full.Left + room, full.Top, full.Right, full.Bottom};
    if (plot.XOnTop)
        rect.Top += room;
    else
        rect.Bottom -= room;
    if (hasGraphTitle(plot)) {
        if (plot.GraphTitleOnTop)
            rect.Top += ppi.Y / 4;
        else
            rect.Bottom -= ppi.Y / 2;
    }
    return rect;
}

bool LargeEnoughToDraw(const PixelRect& full, Resolution ppi)
{
    return full.Width() >= ppi.X && full.Height() >= ppi.Y;
}

int CurvePenWidth(Resolution ppi, int widthLine)
{
    // The pen grows one step per 300 dpi, rounded. At 96 dpi the factor is 0 + 1 = 1, and at 600
    // dpi it is 2 + 1 = 3.
    return (static_cast<int>(std::nearbyint(ppi.X / 300.0)) + 1) * widthLine;
}

PlotTitles PlaceTitles(const TGraphPlot& plot, const PixelRect& full, int h, const PlotTextMetrics& metrics)
{
    PlotTitles titles;
    const auto centredX = [&](const std::string& text) {
        return (full.Left + full.Right - metrics.TitleWidth(text)) / 2;
    };
    const bool titleOnTop = hasGraphTitle(plot) && plot.GraphTitleOnTop;
    const bool titleBelow = hasGraphTitle(plot) && !plot.GraphTitleOnTop;
    const int titleLine = h / 8 + h;

    titles.XTitle.Text = plot.XAxisTitle();
    titles.XTitle.At.X = centredX(titles.XTitle.Text);
    if (plot.XOnTop)
        titles.XTitle.At.Y = full.Top + (titleOnTop ? titleLine : 0);
    else
        titles.XTitle.At.Y = full.Bottom - metrics.TitleHeight - (titleBelow ? titleLine : 0);

    if (hasGraphTitle(plot)) {
        const int y = plot.GraphTitleOnTop ? full.Top : full.Bottom - metrics.TitleHeight;
        titles.GraphTitle = TextPlacement{plot.GraphTitle, {centredX(plot.GraphTitle), y}, false};
    }

    titles.YTitle.Text = plot.YAxisTitle();
    // The Y title is drawn upward, so it starts half its width below the vertical centre.
    titles.YTitle.At = {full.Left, (full.Bottom + full.Top + metrics.TitleWidth(titles.YTitle.Text)) / 2};
    titles.YTitle.Upward = true;
    return titles;
}

PixelRect PlotFrame(const PixelRect& plotRect)
{
    // The frame reaches one pixel past the plot rectangle on the right and at the bottom.
    return {plotRect.Left, plotRect.Top, plotRect.Right + 1, plotRect.Bottom + 1};
}

}  // namespace quarlo
