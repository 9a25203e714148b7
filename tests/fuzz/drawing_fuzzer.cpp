/// Runs the input as a list of drawing calls with arbitrary numbers, on images with not a byte to spare.

#include "support/test_images.h"
#include "zandrel/canvas/shapes.h"
#include "zandrel/core/numeric.h"
#include "zandrel/graphics/draw.h"
#include "zandrel/graphics/font.h"
#include "zandrel/graphics/text_face.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace zandrel;

namespace {

// Bounds the time of a run; whatever input is left after that many calls goes unused.
constexpr int mostCalls = 64;

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : input{data, size} {}

    // Draws the six numbers before it chooses the call, so a call that needs fewer still uses them
    // up. When the input ends in the middle of a call, the provider gives the lowest value of each
    // range, and the call finishes with zeros from `number`.
    void run() {
        canvas.begin(color.view());
        for (int call = 0; call < mostCalls && input.remaining_bytes() > 0; ++call) {
            for (float& value : n)
                value = number();
            // 2 and 3 both lead to `callPath`, because a path takes several calls to build before
            // a fill.
            switch (upTo(3)) {
            case 0: callPrimitive(); break;
            case 1: changeCanvasState(); break;
            default: callPath();
            }
        }
    }

private:
    int upTo(int largest) { return input.ConsumeIntegralInRange(0, largest); }
    ColorRgba8 anyColor() { return std::bit_cast<ColorRgba8>(input.ConsumeIntegral<std::uint32_t>()); }

    /// Mostly near the image, but any bit pattern can come up.
    float number() {
        // One draw in eight takes raw bits, which can be NaN, infinite or huge. The others lie
        // between -128 and just under 128 in steps of 1/256, so they hit fractions of a pixel and
        // both sides of an image's edges.
        if (upTo(7) == 0)
            return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
        return input.ConsumeIntegral<std::int16_t>() / 256.0f;
    }

    void callPrimitive() {
        const auto value = input.ConsumeIntegral<std::uint16_t>();
        // A plain cast of a float such as 1e20 to int would be undefined before the drawing code
        // even ran.
        const auto whole = [this](std::size_t index) { return saturatingCast<int>(n[index]); };
        switch (upTo(6)) {
        case 0: return fillRectSmooth(color.view(), n[0], n[1], n[2], n[3], anyColor(), n[4]);
        case 1: return fillRectSmoothDepth(depth.view(), n[0], n[1], n[2], n[3], value, n[4]);
        case 2: return fillRectDepth(depth.view(), whole(0), whole(1), whole(2), whole(3), value, n[4]);
        case 3: return fillRingSector(color.view(), n[0], n[1], n[2], n[3], n[4], n[5], anyColor());
        case 4: return fillRimmedDisc(color.view(), n[0], n[1], n[2], n[3], anyColor(), n[4]);
        case 5: return fillSoftDisc(depth.view(), n[0], n[1], n[2], n[3], value, n[4]);
        default:
            return font.drawTextLine(color.view(), input.ConsumeRandomLengthString(8), {n[0], n[1]},
                                     TextAnchor{upTo(1)}, {n[2], n[3], anyColor()});
        }
    }

    void changeCanvasState() {
        canvas.state.windingRule = WindingRule{upTo(2)};
        canvas.state.blendMode = BlendMode{upTo(5)};
        switch (upTo(4)) {
        case 0:
            // The rectangle can reach past the image: 9 + 300 columns against at most 270.
            return canvas.begin(color.view().clip(IntRect::fromSize(upTo(9), upTo(9), upTo(300), upTo(40))));
        case 1: return canvas.translate(n[0], n[1]);
        // Set directly, so the matrix may be singular or hold values that are not finite.
        case 2: canvas.state.transform = {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}}; return;
        case 3: return canvas.useColor(anyColor());
        default: return useGradient();
        }
    }

    void useGradient() {
        CanvasGradient& gradient = canvas.newGradient();
        gradient.type = input.ConsumeBool() ? GradientType::linear : GradientType::elliptical;
        gradient.start = {n[0], n[1]};
        gradient.end = {n[2], n[3]};
        gradient.radius = n[4];
        // Zero stops is a valid draw, and the offsets come in any order and may lie outside 0 to
        // 1.
        for (int stops = upTo(3); stops > 0; --stops)
            gradient.addColorStop(number(), anyColor());
        canvas.useGradient(gradient);
    }

    // The path lives on in `canvas` between calls, so one fill can cover many earlier segments,
    // and `lineTo` or `fill` may come before any `beginPath` or `moveTo`.
    void callPath() {
        switch (upTo(11)) {
        case 0: return canvas.beginPath();
        case 1: return canvas.moveTo(n[0], n[1]);
        case 2: return canvas.lineTo(n[0], n[1]);
        case 3: return canvas.quadTo(n[0], n[1], n[2], n[3]);
        case 4: return canvas.cubicTo(n[0], n[1], n[2], n[3], n[4], n[5]);
        case 5: return canvas.addRect(n[0], n[1], n[2], n[3]);
        case 6: return canvas.addArc(n[0], n[1], n[2], n[3], n[4], input.ConsumeBool());
        case 7: return canvas.fillCircle(n[0], n[1], n[2]);
        case 8: return fillSquareFrame(canvas, n[0], n[1], n[2], n[3]);
        case 9: return fillThickSegment(canvas, {n[0], n[1]}, {n[2], n[3]}, n[4]);
        // The three points use up `n`, so the last argument needs a seventh number.
        case 10: return fillThickQuadCurve(canvas, {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}, number());
        default: return canvas.fill();
        }
    }

    // Has to stay the first member: the initialisers of `color` and `depth` read their sizes from
    // it. Either size can be zero.
    FuzzedDataProvider input;
    std::array<float, 6> n{}; // The numbers of the current call.
    OwnedImage<ColorRgba8> color = support::filledImage<ColorRgba8>(upTo(270), upTo(40), {});
    OwnedImage<ColorL16> depth = support::filledImage<ColorL16>(upTo(40), upTo(40), {});
    VectorCanvas canvas;
    Font font{textFaceFile()};
};

} // namespace

// A new Script for each input keeps state from leaking between runs, so a failure can be repeated
// from its input alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Script{data, size}.run();
    return 0;
}
