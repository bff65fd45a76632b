/*
 * Decides which curves of a graph take part in drawing and in what colour, and turns them into
 * legend items and pixel paths. CurveColorSlots is the single source of colour: LegendEntries and
 * CurvePaths both call it, so an item and its curve always get the same slot. Only the Active flag
 * affects slots. The Shown flag hides a curve's path and changes its legend text, but leaves every
 * colour in place.
 */
#include "PlotCurves.h"

namespace quarlo {

void ActivateCurves(TGraphPlot& plot)
{
    for (int i = 0; i < plot.CurveCount(); ++i)
        plot.Curve(i).Active = !plot.LimitActiveCurves || i < kMaxActiveCurves;
}

std::vector<int> CurveColorSlots(const TGraphPlot& plot)
{
    std::vector<int> slots;
    int slot = 0;
    for (int i = 0; i < plot.CurveCount(); ++i)
        slots.push_back(plot.Curve(i).Active ? slot++ : -1);
    return slots;
}

std::vector<LegendEntry> LegendEntries(const TGraphPlot& plot)
{
    std::vector<LegendEntry> entries;
    const std::vector<int> slots = CurveColorSlots(plot);
    for (int i = 0; i < plot.CurveCount(); ++i) {
        if (slots[static_cast<std::size_t>(i)] < 0)
            continue;
        std::string text = plot.Curve(i).LegendText();
        // The plot's caption callback may rewrite the text of curve i before it reaches the
        // legend.
        if (plot.onGetCaption)
            plot.onGetCaption(i, text);
        entries.push_back({i, std::move(text), plot.Curve(i).Shown, slots[static_cast<std::size_t>(i)]});
    }
    return entries;
}

std::string LegendItemText(const LegendEntry& entry)
{
    return entry.Shown ? entry.Text + " *" : entry.Text;
}

namespace {

CurvePath pathOf(const TGraphPlot& plot, int index, int slot, const PlotMapping& mapping)
{
    CurvePath path{index, slot, {}, {}};
    const std::vector<TFloatPoint>& points = plot.Curve(index).Points;
    path.Points.reserve(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        path.Points.push_back(mapping.ToPixel(points[j]));
        // The first point always gets a marker when markers are on. With Markers = 3 and seven
        // points, markers fall on points 0, 3 and 6.
        if (plot.Markers > 0 && j % static_cast<std::size_t>(plot.Markers) == 0)
            path.MarkerPoints.push_back(j);
    }
    return path;
}

}  // namespace

std::vector<CurvePath> CurvePaths(const TGraphPlot& plot, const PlotMapping& mapping)
{
    std::vector<CurvePath> paths;
    // The point-count check uses the plot's count, so one short plot suppresses every curve.
    if (plot.CurveCount() == 0 || plot.PointCount() < 2)
        return paths;
    const std::vector<int> slots = CurveColorSlots(plot);
    for (int i = 0; i < plot.CurveCount(); ++i) {
        const TLine& curve = plot.Curve(i);
        const int slot = slots[static_cast<std::size_t>(i)];
        // A curve without points keeps its colour slot but has nothing to draw: no marker
        // may stand for it anywhere, least of all at the origin.
        if (slot >= 0 && curve.Shown && !curve.Points.empty())
            paths.push_back(pathOf(plot, i, slot, mapping));
    }
    return paths;
}

}  // namespace quarlo
