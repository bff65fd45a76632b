/*
 * Builds the drawing of a pile elevation twice, once in window pixels and once on a printed page.
 * Both paths fill an ElevationScene with a ground line, a short hatch of slanted strokes on it, a
 * line and an optional label for each soil layer, and the pile outline. The shared addLayers
 * helper takes a depth-to-pixel function, so each path supplies its own vertical mapping. The
 * screen path uses the model's own pixel conversions and returns an empty scene when the model is
 * not usable. The print path scales everything from the page size and resolution, and returns just
 * the frame when the model has no scale.
 */
#include "ElevationLayout.h"

#include <cmath>
#include <functional>

#include "ImageAttributes.h"

namespace quarlo {

namespace {

using Point = ElevationScene::Point;
using Line = ElevationScene::Line;

// The window's ground hatch: 20 strokes, 20 pixels apart from x = 120, each 15 across and 5
// down.
constexpr int kScreenStrokes = 20;
constexpr int kScreenStrokeStep = 20;
constexpr int kScreenStrokeStart = 100;
constexpr int kScreenStrokeRun = 15;
constexpr int kScreenStrokeDrop = 5;

// The printout, in pixels of a 600 dpi printer: lines 12 wide (half a millimetre), 10 hatch
// strokes 50 apart and 70 down.
constexpr int kReferenceDpi = 600;
constexpr int kPrintLineWidth = 12;
constexpr int kPrintStrokes = 10;
constexpr int kPrintStrokeStep = 50;
constexpr int kPrintStrokeDrop = 70;

constexpr auto roundToInt = &ElevationModel::RoundPixel;

// Adds one full-width line at each layer's bottom depth, in model order. A layer with an empty
// label gets no text. Otherwise its text sits at the layer's top depth, moved down by one text
// height.
void addLayers(ElevationScene& scene, const ElevationModel& model, int left, int right, int labelX, int textHeight,
               const std::function<int(long double)>& depthToY) {
    for (const ElevationLayer& layer : model.Layers()) {
        const int bottom = depthToY(layer.bottom);
        scene.layerLines.push_back({{left, bottom}, {right, bottom}});
        if (!layer.label.empty()) {
            scene.labels.push_back({labelX, depthToY(layer.top) + textHeight, layer.label});
        }
    }
}

}  // namespace

ElevationScene elevationScreenScene(const ElevationModel& model, int textHeight) {
    ElevationScene scene;
    if (!model.Usable()) {
        return scene;
    }
    const int width = model.ClientWidth();
    const int ground = model.PixelY(0.0L);
    scene.ground = Line{{0, ground}, {width, ground}};
    for (int j = 1; j <= kScreenStrokes; ++j) {
        // Because j starts at 1, the first stroke starts at x = 20 + 100 = 120 and the twentieth
        // at x = 500.
        const int x = kScreenStrokeStep * j + kScreenStrokeStart;
        scene.hatch.push_back({{x, ground}, {x + kScreenStrokeRun, ground + kScreenStrokeDrop}});
    }
    // On screen the layer lines span the whole client width and labels start at the left edge.
    addLayers(scene, model, 0, width, 0, textHeight, [&](long double depth) { return model.PixelY(depth); });
    for (const ElevationQuad& quad : model.Outline()) {
        ElevationScene::Quad corners;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            // Each outline corner goes through the model's own x and y conversions, so the screen
            // pile follows whatever shape the outline quads give.
            corners[i] = {model.PixelX(quad[i].x), model.PixelY(quad[i].y)};
        }
        scene.pile.push_back(corners);
    }
    return scene;
}

ElevationScene elevationPrintScene(const ElevationModel& model, const ElevationPage& page) {
    ElevationScene scene;
    const long double width = page.width;
    const long double height = page.height;
    const long double dots = static_cast<long double>(page.dotsPerInch) / kReferenceDpi;
    const int left = roundToInt(0.1L * width);
    const int right = roundToInt(0.9L * width);
    // The frame leaves a tenth of the page on each side.
    scene.frame = ElevationScene::Rect{left, roundToInt(0.1L * height), right, roundToInt(0.9L * height)};
    scene.frameWidth = std::max(1, roundToInt(dots));
    if (!model.HasScale()) {
        return scene;
    }
    const long double span = model.DeepestDepth() - model.ShallowestDepth();
    scene.lineWidth = std::max(1, roundToInt(kPrintLineWidth * dots));
    // Page pixels per project length unit: the depths fill the frame's height.
    const long double scale = 0.8L * height / span;
    const auto depthToY = [&](long double depth) {
        // The shallowest depth lands on the frame's top (0.1 of the height) and the deepest on its
        // bottom. With a height of 1000 and depths 0 to 50, the scale is 16, and depth 25 maps to
        // 400 + 100 = 500.
        return roundToInt((depth - model.ShallowestDepth()) * scale + 0.1L * height);
    };
    const int ground = depthToY(0.0L);
    scene.ground = Line{{left, ground}, {right, ground}};
    for (int k = 1; k <= kPrintStrokes; ++k) {
        const int step = roundToInt(kPrintStrokeStep * k * dots);
        // The strokes start at fractions of the page height, shifted right by the scaled step.
        scene.hatch.push_back({{roundToInt(0.35L * height) + step, ground},
                               {roundToInt(0.365L * height) + step, ground + roundToInt(kPrintStrokeDrop * dots)}});
    }
    addLayers(scene, model, left, right, roundToInt(0.15L * height), page.textHeight, depthToY);
    // The bar is as wide as the pile on the depth scale, as on screen.
    const int centre = roundToInt(0.5L * width);
    const int half = roundToInt(model.PileWidth() / 2.0L * scale);
    // The bar runs from the ground line down to the depth of the pile length, centred on the page.
    const int tip = depthToY(model.PileLength());
    scene.pile.push_back({Point{centre - half, ground}, Point{centre + half, ground}, Point{centre + half, tip},
                          Point{centre - half, tip}});
    return scene;
}

std::string elevationPdfName(const std::string& projectFileName) {
    return GraphFileName(projectFileName, "elevation", "pdf");
}

}  // namespace quarlo
