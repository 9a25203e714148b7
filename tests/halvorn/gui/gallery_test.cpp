/// All the widgets of the product's editor side by side, for what holds for every one of them.

#include "halvorn/gui/bitmap_font.h"
#include "halvorn/gui/cond_switch.h"
#include "halvorn/gui/global_hint.h"
#include "halvorn/gui/push_radio.h"
#include "support/allocation_counter.h"
#include "support/editor_harness.h"
#include "support/piecewise_painting.h"
#include "support/sheet.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/flatwidgets/window_resizer.h"
#include "zandrel/graphics/text_face.h"
#include "zandrel/pbrwidgets/color_correction.h"
#include "zandrel/pbrwidgets/image_knob.h"
#include "zandrel/pbrwidgets/label.h"
#include "zandrel/pbrwidgets/logo.h"

#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace {

using namespace zandrel;
using namespace support;
using namespace halvorn;

// Shows every code of the two fonts that are 8 pixels wide and a line of the small one, so that
// the tests for all widgets cover text drawing too.
class FontSampler final : public UIElement {
public:
    explicit FontSampler(UIContext& editorContext) : UIElement{editorContext, ElementFlags::drawsRaw} {}

    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override {
        for (const IntRect rect : rects) {
            // The crop confines the drawing to this rectangle but moves the origin, so its corner
            // is taken off the position again. Without that, the text would shift with each
            // rectangle.
            const auto write = [&](BitmapFont font, std::string_view text, IntPoint at, float scale = 1) {
                drawBitmapText(layer.crop(rect), font, text, {255, 255, 255, 220}, at - rect.origin(), 1,
                               scale);
            };
            std::array<char, 64> codes;
            for (int row = 0; row < 4; ++row) {
                // Row 3 starts at 192, beyond a signed char, and wraps to the same byte. Code 0 is
                // in the first row, hence the views with an explicit length.
                std::iota(codes.begin(), codes.end(), 64 * row);
                write(BitmapFont::pc8x8, {codes.data(), codes.size()}, {0, 9 * row});
                write(BitmapFont::pc8x16, {codes.data(), codes.size()}, {0, 40 + 17 * row});
            }
            write(BitmapFont::tiny5x5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456 #-.", {0, 112});
            write(BitmapFont::pc8x8, "MIDI 1000", {260, 112}, 1.5f);
        }
    }
};

struct Gallery : testing::Test {
    explicit Gallery(RenderOptions options = PlainEditor::unlit) : editor{{600, 360}, options} {
        for (int style = 0; style < 4; ++style)
            add<UIKnob>({10 + 100 * style, 10, 100 + 100 * style, 100}, level).knobStyle = KnobStyle{style};
        add<UIImageKnob>({410, 10, 500, 100}, *fiveFrames, level).emissiveHovered = 60;
        add<UIImageKnob>({510, 10, 590, 100}, *threeFrames, mode).hasTrail = false;

        add<UIOnOffSwitch>({10, 120, 50, 170}, power);
        add<UIOnOffSwitch>({60, 130, 110, 160}, option).orientation = Orientation::horizontal;
        add<UICondSwitch>({120, 120, 160, 170}, power).addEnablingCondition(option, 1);
        // The buttons are placed relative to the widget: three of 48 pixels with gaps of 8 fill
        // its width of 160, one for each mode.
        add<UIPushRadio>({180, 120, 340, 170}, mode, &power)
            .setButtonRects(
                std::array{IntRect{0, 0, 48, 48}, IntRect{56, 0, 104, 48}, IntRect{112, 0, 160, 48}});
        add<UILogo>({360, 120, 410, 170}, drawnImage(100, 100, [](int x, int y) {
                        const bool isInk = std::abs(x - 50) + std::abs(y - 50) < 45;
                        return ColorRgba8{120, 220, 230, static_cast<std::uint8_t>(isInk ? 255 : 0)};
                    }));
        add<UILabel>({420, 120, 590, 170}, font, "A label").setTextColor({240, 240, 240, 0});

        hint = &add<UIGlobalHint>({100, 180, 500, 210}, parameters, font);
        hint->showOnHover = true;
        add<FontSampler>({10, 220, 590, 350});
        add<UIWindowResizer>({572, 332, 600, 360});
        add<UIColorCorrection>({0, 0, 600, 360}).setLevelsForAllChannels({.gamma = 1.1f});

        // The pointer stays here, so every test starts with a hovered knob and the hint showing
        // its parameter. The tick of a second lets the fades end.
        user.moveTo(onImageKnob);
        user.tick(1);
    }

    // Keeps a pointer to each widget, so one added here is taken into the piecewise test without
    // further work.
    template <typename Widget, typename... Arguments>
    Widget& add(IntRect box, Arguments&&... arguments) {
        Widget& widget = editor.place<Widget>(box, std::forward<Arguments>(arguments)...);
        widgets.push_back(&widget);
        return widget;
    }

    static constexpr IntPoint onImageKnob{455, 55};

    LinearFloatParameter level{0, "Level", " dB", 0, 10, 7};
    IntegerParameter mode{1, "Mode", "", 0, 2, 2};
    BoolParameter power{2, "Power", true}, option{3, "Option", false};
    const std::array<Parameter*, 4> parameters{&level, &mode, &power, &option};
    Font font{textFaceFile()};
    Owned<KnobImage> fiveFrames = loadKnobImage(fiveFrameKnobFile(128));
    Owned<KnobImage> threeFrames = loadKnobImage(threeFrameKnobFile(128));
    std::vector<UIElement*> widgets;
    UIGlobalHint* hint = nullptr;
    // Declared after the parameters, the font and the images, as its widgets refer to them: it is
    // then built later and destroyed earlier.
    PlainEditor editor;
    EditorHarness user{editor};
};

struct LitGallery : Gallery {
    LitGallery() : Gallery{RenderOptions{}} {}
};

TEST_F(LitGallery, ComesToRestAndIsSavedAsASheet) {
    // With nothing changing, a tick must leave nothing to repaint; a widget that kept invalidating
    // itself would show here.
    EXPECT_TRUE(user.tick().isEmpty());
    saveSheet(user.screen(), "widgets", 2);
}

TEST_F(Gallery, EveryWidgetPaintsTheSameInPiecesAndStaysInsideThem) {
    for (UIElement* widget : widgets) {
        SCOPED_TRACE(widget->position());
        EXPECT_EQ(seamsInPainting(*widget, /*tolerance=*/1), IntRect{});

        const auto [w, h] = widget->size();
        // The piece is the right half below the top third. Every widget here has something to
        // paint there, so an empty result is a failure as well.
        const IntRect piece{w / 2, h / 3, w, h};
        const IntRect touched = areaPaintedFor(*widget, piece);
        EXPECT_TRUE(!touched.isEmpty() && piece.contains(touched)) << touched;
    }
}

TEST_F(Gallery, InputAndDrawingAllocateNothingOnceWarm) {
    // The points are on three knobs, twice on the switch so that it goes both ways, and on the
    // push radio. Each press is dragged 400 pixels down, past the window's edge.
    const auto useEverything = [&] {
        for (const IntPoint point :
             {IntPoint{55, 55}, onImageKnob, {550, 55}, {30, 140}, {30, 140}, {200, 140}}) {
            user.press(point);
            user.moveBy({0, 400});
            user.tick(1);
            user.release();
        }
    };
    useEverything();
    // The first two rounds may fill caches and buffers; the counter starts after them.
    useEverything();
    const AllocationCounter allocations;
    useEverything();
    EXPECT_EQ(allocations.count(), 0u);
}

// The outcome depends on timing, so nothing is compared. A fault would show as a crash or in a run
// under a thread sanitizer.
TEST_F(Gallery, OtherThreadsMayEditAndAutomateWhileItIsUsed) {
    std::atomic<bool> done = false;
    std::thread host{[&] {
        for (int count = 0; !done; ++count, std::this_thread::yield()) {
            for (Parameter* parameter : parameters)
                parameter->applyHostValue(count % 3 / 2.0);
            setInOneGesture(level, count % 10);
            hint->showMessage("Busy", count % 2 * 10);
        }
    }};
    for (int step = 0; step < 10; ++step) {
        user.click({140, 140});
        user.drag(onImageKnob, onImageKnob + IntPoint{0, step});
        user.tick();
    }
    // Has to come before the join, as the thread loops until it sees it.
    done = true;
    host.join();
}

} // namespace
