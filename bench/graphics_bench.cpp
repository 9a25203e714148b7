/// The drawing kernels, each beside its scalar twin, and the shapes that the panels draw most.

#include "support/reference_graphics.h"
#include "support/test_images.h"
#include "zandrel/canvas/shapes.h"
#include "zandrel/graphics/font.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/graphics/text_face.h"

#include <benchmark/benchmark.h>

using namespace zandrel;
using namespace support;
using enum MipmapQuality;
using enum WindingRule;

namespace {

enum Kernel { simd, scalar };

constexpr IntPoint editorSize{821, 615};
constexpr int panelSide = 320;
constexpr ColorRgba8 translucent{200, 212, 212, 170};

template <typename Pixel, MipmapQuality Quality, Kernel Which>
void halve(benchmark::State& state) {
    const auto source = randomImage<Pixel>(editorSize.x, editorSize.y, 1);
    // Both sides of the source are odd and the division rounds down, so 821 by 615 becomes 410 by
    // 307 and a source column and row are left over.
    OwnedImage<Pixel> target{editorSize.x / 2, editorSize.y / 2};
    for (auto _ : state) {
        if constexpr (Which == simd)
            halveImage(Quality, source.view(), target.view(), target.view().bounds());
        else
            referenceHalveImage(Quality, source.view(), target.view());
    }
}

// The gradient fills keep a pointer to the gradient, which therefore has to outlive the result. A
// solid fill ignores the stops. Any type other than the first two ends in the last branch, meant
// for EllipticalFill.
template <typename Fill>
Fill makeFill(Gradient& gradient) {
    gradient.addStop(0.0f, {157, 111, 111, 194});
    gradient.addStop(1.0f, {157, 111, 111, 70});
    if constexpr (std::same_as<Fill, SolidFill>)
        return {translucent};
    else if constexpr (std::same_as<Fill, LinearFill>)
        return {&gradient, {10, 10}, {0.4f, 0.4f}};
    else
        return {&gradient, {160, 160}, {1.5f, 0.2f}, {0.2f, -1.5f}};
}

/// A wide band with slanting sides.
template <typename Fill, WindingRule Rule, Kernel Which>
void fillSpans(benchmark::State& state) {
    auto image = randomImage<ColorRgba8>(panelSide, panelSide, 1);
    Gradient gradient;
    const Fill fill = makeFill<Fill>(gradient);
    std::conditional_t<Which == simd, CoverageRow, ReferenceCoverageRow> coverage;
    coverage.prepare(panelSide);
    for (auto _ : state) {
        for (int y = 0; y < panelSide; ++y) {
            for (int step = 0; step < 4; ++step) {
                // The positive and negative steps cancel out, so each row ends at zero coverage.
                // Four quarter steps form an edge that moves right by one pixel every eight rows:
                // at y = 160 the band rises over x = 20 to 23 and falls over 290 to 293. The last
                // row ends at 270 + 39 + 3 = 312, inside the 320 pixels.
                coverage.add(y / 8 + step, fullCoverage / 4);
                coverage.add(270 + y / 8 + step, -fullCoverage / 4);
            }
            // Nothing else in the loop resets the coverage, so the fill has to use it up before
            // the next row is added. Both kernels get y besides the row, since a gradient's colour
            // depends on it.
            if constexpr (Which == simd)
                SpanFiller{fill, Rule}(coverage, image.view().crop({0, y, panelSide, y + 1}), y);
            else
                coverage.fillSpan(fill, Rule, image.view().rowSpan(y), y);
        }
    }
}

template <typename Draw>
void drawOnPanel(benchmark::State& state, Draw draw) {
    auto image = randomImage<ColorRgba8>(panelSide, panelSide, 1);
    VectorCanvas canvas;
    for (auto _ : state) {
        canvas.begin(image.view());
        canvas.useColor(translucent);
        // The position runs from 10.3 to 307.3, which keeps the shapes on the panel, and its
        // fraction puts their edges between pixels. The flag alternates, starting with true. The
        // image is not restored between iterations.
        for (int i = 0; i < 100; ++i)
            draw(canvas, 10.3f + 3.0f * static_cast<float>(i), i % 2 == 0);
    }
}

void hundredTicks(benchmark::State& state) {
    drawOnPanel(state, [](VectorCanvas& canvas, float at, bool) { fillVerticalBar(canvas, at, 12, 24, 1); });
}

void hundredGridLines(benchmark::State& state) {
    drawOnPanel(state, [](VectorCanvas& canvas, float at, bool upright) {
        upright ? fillVerticalBar(canvas, at, 10, 310, 1) : fillHorizontalBar(canvas, 10, 310, at, 1);
    });
}

void hundredFullHeightBars(benchmark::State& state) {
    drawOnPanel(state, [](VectorCanvas& canvas, float at, bool) { fillVerticalBar(canvas, at, 10, 310, 1); });
}

void hundredSlantingLines(benchmark::State& state) {
    drawOnPanel(state, [](VectorCanvas& canvas, float at, bool) {
        // The lines share their lower end, so the outer ones slant by almost 150 pixels while
        // those in the middle stand nearly upright.
        fillThickSegment(canvas, {at, 10}, {160, 310}, 1);
    });
}

void hundredSmallCircles(benchmark::State& state) {
    // Centres lie 3 pixels apart on both axes, about 4.2 along the diagonal, so circles of radius
    // 4 overlap their neighbours.
    drawOnPanel(state, [](VectorCanvas& canvas, float at, bool) { canvas.fillCircle(at, at, 4); });
}

void cachedTextLine(benchmark::State& state) {
    auto image = randomImage<ColorRgba8>(295, 34, 1);
    Font font{textFaceFile()};
    for (auto _ : state)
        font.drawTextLine(image.view(), "Threshold = -24.50 dB", {147.5f, 22}, TextAnchor::baseline,
                          {16, 0, translucent});
}

template <typename Pixel, ResampleFilter Filter>
void resampleBackground(benchmark::State& state) {
    // Exactly twice the target on each axis: 1642 by 1230 down to 821 by 615.
    const auto source = randomImage<Pixel>(2 * editorSize.x, 2 * editorSize.y, 1);
    OwnedImage<Pixel> target{editorSize.x, editorSize.y};
    ResampleScratch scratch;
    for (auto _ : state)
        resample(source.view(), target.view(), Filter, scratch);
}

} // namespace

#define TIME(...) BENCHMARK(__VA_ARGS__)->Unit(benchmark::kMicrosecond)
// Appends the kernel as the last template argument, so a function timed this way has to take Which
// last. The macros are variadic because the preprocessor splits template arguments at their
// commas.
#define TIME_TWINS(function, ...)                                                                            \
    TIME(function<__VA_ARGS__, simd>);                                                                       \
    TIME(function<__VA_ARGS__, scalar>)

TIME_TWINS(halve, ColorRgba8, box);
TIME_TWINS(halve, ColorRgba8, cubic);
TIME_TWINS(halve, ColorRgba8, alphaWeighted);
TIME_TWINS(halve, ColorL16, box);
TIME_TWINS(halve, ColorL16, cubic);
TIME_TWINS(fillSpans, SolidFill, nonZero);
TIME_TWINS(fillSpans, SolidFill, evenOdd);
TIME_TWINS(fillSpans, LinearFill, nonZero);
TIME_TWINS(fillSpans, LinearFill, evenOdd);
TIME_TWINS(fillSpans, EllipticalFill, nonZero);
TIME_TWINS(fillSpans, EllipticalFill, evenOdd);
TIME(hundredTicks);
TIME(hundredGridLines);
TIME(hundredFullHeightBars);
TIME(hundredSlantingLines);
TIME(hundredSmallCircles);
TIME(cachedTextLine);
TIME(resampleBackground<ColorRgba8, ResampleFilter::mixed>);
TIME(resampleBackground<ColorL16, ResampleFilter::magicKernelSharp2021>);
