/// The controls of the library, each alone in an editor, for what holds for every one of them.

#include "halvorn/gui/clickable_value.h"
#include "halvorn/gui/cond_knob.h"
#include "halvorn/gui/cond_switch.h"
#include "halvorn/gui/dropdown.h"
#include "halvorn/gui/push_radio.h"
#include "halvorn/gui/radio_button_set.h"
#include "halvorn/gui/raw_layer.h"
#include "halvorn/gui/raw_slider.h"
#include "halvorn/gui/xy_controller.h"
#include "support/allocation_counter.h"
#include "support/editor_harness.h"
#include "support/piecewise_painting.h"
#include "support/sheet.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/flatwidgets/filmstrip_knob.h"
#include "zandrel/flatwidgets/filmstrip_slider.h"
#include "zandrel/flatwidgets/image_switch.h"
#include "zandrel/graphics/text_face.h"
#include "zandrel/pbrwidgets/image_knob.h"
#include "zandrel/pbrwidgets/param_hint.h"
#include "zandrel/pbrwidgets/slider.h"
#include "zandrel/pbrwidgets/text_box.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace zandrel;
using namespace support;
using namespace halvorn;

// Tells at compile time whether a widget accepts a kind of parameter. The assertions below hold
// both sides: the kinds that must work, and those that must be refused before the program is ever
// run.
template <typename Widget, typename Kind, typename... Rest>
constexpr bool takes = std::is_constructible_v<Widget, UIContext&, Kind&, Rest...>;

static_assert(takes<UISlider, IntegerParameter> && !takes<UISlider, BoolParameter>);
static_assert(takes<UIFilmstripKnob, IntegerParameter, PictureView, int> &&
              !takes<UIFilmstripSlider, IntegerParameter, PictureView, int>);
static_assert(!takes<UIRawSlider, IntegerParameter> && !takes<UIRadioButtonSet, FloatParameter>);

constexpr int frameCount = 9;
constexpr int frameSide = 32;
constexpr std::array<std::string_view, 3> shapeNames{"Sine", "Square", "Saw"};

/// A disc that fills up from frame to frame.
OwnedImage<ColorRgba8> fillingDisc() {
    return drawnImage(frameSide, frameSide * frameCount, [](int x, int stripY) {
        const int y = stripY % frameSide;
        // Frame k is filled from the bottom by k * 32 / 8 = 4k rows: none in frame 0, 20 in frame
        // 5, all 32 in frame 8.
        const bool isFull = frameSide - y <= stripY / frameSide * frameSide / (frameCount - 1);
        // The value runs far above 255 near the centre and below 0 in the corners, so a plain cast
        // would not do. Only between 14 and 15 pixels from the centre is there a soft edge.
        const auto alpha = saturatingCast<std::uint8_t>(255 * (15 - std::hypot(x - 15.5, y - 15.5)));
        return (isFull ? ColorRgba8{250, 170, 60, 0} : ColorRgba8{30, 30, 40, 0}).withAlpha(alpha);
    });
}

/// Holds a widget to the rules of gestures without allocating.
struct StrictHost final : IEditReceiver {
    // A second begin before the end, or an end without a begin, takes the depth away from the
    // value expected here.
    void beginParameterGesture(int index) override { EXPECT_EQ(++depth[index], 1); }
    void endParameterGesture(int index) override { EXPECT_EQ(--depth[index], 0); }

    void reportParameterChange(int index, float normalized) override {
        EXPECT_EQ(depth[index], 1);
        EXPECT_TRUE(0 <= normalized && normalized <= 1) << normalized;
        ++editCount;
    }

    [[nodiscard]] bool isIdle() const { return depth == decltype(depth){}; }

    // Room for the indices 0 to 3. The parameter watched has index 4 and must stay unconnected to
    // this host.
    std::array<int, 4> depth{};
    int editCount = 0;
};

struct Stage;

// A recipe for one widget: make builds it on a stage, and the two flags say whether using it edits
// a parameter and whether automation changes its picture. Captureless lambdas convert to the plain
// function pointer, which lets the table be constexpr.
struct Exhibit {
    const char* name;
    UIElement& (*make)(Stage&);
    IntPoint size{72, 72};
    bool edits = true;
    bool followsAutomation = true;
};

/// One widget alone in an editor.
struct Stage {
    static constexpr IntPoint editorSize{88, 88};

    // The widget is made in the initializer list, before user and grip exist, so a recipe may use
    // only members declared above widget, such as the parameters, the font, the strip and the
    // editor.
    explicit Stage(const Exhibit& exhibit, RenderOptions options = PlainEditor::unlit)
        : editor{editorSize, options}, widget{exhibit.make(*this)} {
        for (Parameter* parameter : parameters)
            parameter->reportEditsTo(host);
        // Centres the widget: one of 72 by 72 leaves 8 pixels on each side and puts the grip at
        // 44, 26.
        const IntPoint corner{(editorSize.x - exhibit.size.x) / 2, (editorSize.y - exhibit.size.y) / 2};
        widget.setPosition(IntRect::fromSize(corner.x, corner.y, exhibit.size.x, exhibit.size.y));
        grip = corner + IntPoint{exhibit.size.x / 2, exhibit.size.y / 4};
        rest();
    }

    template <typename Widget, typename... Arguments>
    Widget& make(Arguments&&... arguments) {
        return editor.makeChild<Widget>(std::forward<Arguments>(arguments)...);
    }

    // The image is kept by the stage, which declares it before the editor, so it outlives a knob
    // that refers to it.
    UIElement& makeImageKnob(const Bytes& file, NumericParameter controlled) {
        knobImage = loadKnobImage(file);
        return make<UIImageKnob>(*knobImage, controlled);
    }

    [[nodiscard]] PictureView frame(int index) const {
        return strip.view().crop(IntRect::fromSize(0, index * frameSide, frameSide, frameSide));
    }

    void rest() { user.tick(5); }

    void automate(double value) {
        for (Parameter* parameter : parameters)
            parameter->applyHostValue(value);
    }

    /// Calls `look` with the widget at rest, hovered and dragged.
    void passThroughStates(auto look) {
        look();
        user.moveTo(grip);
        rest();
        look();
        // Gives the widget that shows edits of watched something to show. The gesture lasts until
        // the end of this method, past the last look.
        const EditGesture forTheHint{watched};
        user.press(grip, MouseButton::right);
        user.moveBy({9, 30});
        user.type(KeyCode::upperA);
        rest();
        look();
        // Takes back the letter typed above, so that a text widget starts the next pass as it
        // started this one.
        user.type(KeyCode::backspace);
        user.release(MouseButton::right);
    }

    LinearFloatParameter level{0, "Level", "dB", 0, 10, 3}, pan{1, "Pan", "", -1, 1, 0};
    EnumParameter shape{2, "Shape", shapeNames, 1};
    BoolParameter power{3, "Power", false};
    LinearFloatParameter watched{4, "Watched", "ms", 0, 100, 25};
    const std::array<Parameter*, 4> parameters{&level, &pan, &shape, &power};
    StrictHost host;
    Font font{textFaceFile()};
    const OwnedImage<ColorRgba8> strip = fillingDisc();
    Owned<KnobImage> knobImage;
    PlainEditor editor;
    UIElement& widget;
    EditorHarness user{editor};
    IntPoint grip;
};

// The order sets the place in the saved sheet, and each name becomes part of a test's name, so
// names must be unique and made of letters, digits or underscores.
constexpr Exhibit exhibits[] = {
    {"Slider", [](Stage& s) -> UIElement& { return s.make<UISlider>(s.level); }, {32, 80}},
    {"ImageSwitch",
     [](Stage& s) -> UIElement& { return s.make<UIImageSwitch>(s.power, s.frame(8), s.frame(0)); }},
    {"FilmstripSlider",
     [](Stage& s) -> UIElement& { return s.make<UIFilmstripSlider>(s.pan, s.strip.view(), frameCount); },
     {40, 80}},
    {"FilmstripKnob",
     [](Stage& s) -> UIElement& { return s.make<UIFilmstripKnob>(s.pan, s.strip.view(), frameCount); }},
    {"XYController",
     [](Stage& s) -> UIElement& {
         auto& pad = s.make<UIXYController>(s.level, s.pan, &s.power);
         pad.axisLockEnabled = true;
         return pad;
     }},
    {"RawSlider", [](Stage& s) -> UIElement& { return s.make<UIRawSlider>(s.level); }, {24, 80}},
    {"HorizontalRawSlider",
     [](Stage& s) -> UIElement& {
         auto& slider = s.make<UIRawSlider>(s.level, &s.power);
         slider.vertical = false;
         slider.handleShape = HandleShape::rectangle;
         slider.centerLineRatio = 0.2f;
         slider.grabRadius = 0.3f;
         return slider;
     },
     {84, 20}},
    {"RadioButtonSet", [](Stage& s) -> UIElement& { return s.make<UIRadioButtonSet>(s.shape); }},
    {"Dropdown", [](Stage& s) -> UIElement& { return s.make<UIDropdown>(s.shape, s.font, shapeNames); }},
    {"CondKnob",
     [](Stage& s) -> UIElement& {
         auto& knob = s.make<UICondKnob>(s.level);
         knob.addEnablingCondition(s.power, 1);
         knob.linkConditions = true;
         return knob;
     }},
    {"FiveFrameKnob", [](Stage& s) -> UIElement& { return s.makeImageKnob(fiveFrameKnobFile(32), s.level); }},
    {"ThreeFrameKnob",
     [](Stage& s) -> UIElement& { return s.makeImageKnob(threeFrameKnobFile(32), s.shape); }},
    {"CondSwitch",
     [](Stage& s) -> UIElement& {
         auto& lever = s.make<UICondSwitch>(s.power);
         lever.addEnablingCondition(s.shape, 2);
         lever.linkConditions = true;
         return lever;
     },
     {32, 48}},
    {"PushRadio",
     [](Stage& s) -> UIElement& {
         auto& selector = s.make<UIPushRadio>(s.shape, &s.power);
         // Three buttons of 22 pixels with gaps of 3 fill the height of 72. The grip, 18 pixels
         // down, is on the first, while the shape starts at the second, so a click there makes an
         // edit.
         selector.setButtonRects(std::array<IntRect, 3>{{{0, 0, 72, 22}, {0, 25, 72, 47}, {0, 50, 72, 72}}});
         selector.enableOnClick = true;
         return selector;
     }},
    {.name = "ClickableValue",
     .make = [](Stage& s) -> UIElement& { return s.make<UIClickableValue>(s.level, 5.0f); },
     .size = {16, 16},
     .followsAutomation = false},
    {"ParamHint",
     [](Stage& s) -> UIElement& { return s.make<UIParamHint>(s.watched, s.font); },
     {64, 22},
     false,
     false},
    {"TextBox",
     [](Stage& s) -> UIElement& {
         return s.make<UITextBox>(s.font, 16, ColorRgba8{20, 20, 20, 0}, ColorRgba8{220, 220, 200, 0});
     },
     {72, 24},
     false,
     false},
    {"RawLayer",
     [](Stage& s) -> UIElement& { return s.make<UIRawLayer>(s.frame(5)); },
     {72, 48},
     false,
     false},
};

TEST(WidgetLibrary, IsSavedAsASheetAtRestHoveredAndDragged) {
    // Two bands of nine widgets, each band three rows high for the three states, fill the six
    // rows. With an odd number of exhibits the last would land in a third band, below the sheet.
    constexpr int columns = std::ssize(exhibits) / 2;
    constexpr auto cell = Stage::editorSize;
    auto sheet = filledImage(cell.x * columns, cell.y * 6, ColorRgba8{});
    for (int index = 0; const Exhibit& exhibit : exhibits) {
        Stage stage{exhibit, RenderOptions{}};
        IntRect place =
            IntRect::fromSize(index % columns * cell.x, index / columns * 3 * cell.y, cell.x, cell.y);
        stage.passThroughStates([&] {
            copyPixels(stage.user.screen(), sheet.view().crop(place));
            place = place.translated({0, cell.y});
        });
        stage.rest();
        EXPECT_TRUE(stage.user.settle()) << exhibit.name;
        ++index;
    }
    saveSheet(sheet.view(), "widget_library", 2);
}

void PrintTo(const Exhibit& exhibit, std::ostream* out) {
    *out << exhibit.name;
}

struct EveryWidget : testing::TestWithParam<Exhibit>, Stage {
    EveryWidget() : Stage{GetParam()} {}
};

TEST_P(EveryWidget, OpensAndClosesItsGesturesInPairs) {
    // The drags end far outside the editor, where a widget must still see the release to close its
    // gesture.
    user.drag(grip, grip + IntPoint{500, 500});
    user.doubleClick(grip);
    user.held.altDown = true;
    user.drag(grip, {-500, -500});
    user.held.altDown = false;
    EXPECT_TRUE(host.isIdle());
    EXPECT_EQ(host.editCount > 0, GetParam().edits);

    user.press(grip);
    user.press(grip, MouseButton::right);
    user.moveBy({3, 3});
    // Closing in the middle of a drag with two buttons down has to end whatever gesture is still
    // open, as no release will follow.
    editor.closeEditor();
    EXPECT_TRUE(host.isIdle());
}

TEST_P(EveryWidget, FollowsAutomationInSilence) {
    automate(1);
    rest();
    const auto before = copyOf(user.screen());
    // Kept beside the screen so that a change visible only in the diffuse layer counts as well.
    const auto glowBefore = copyOf<ColorRgba8>(user.layers().diffuse);
    for (Parameter* parameter : parameters) {
        parameter->applyHostValue(0);
        rest();
        const auto shown = copyOf(user.screen());
        // Painting everything anew must change nothing. If it did, the widget had left out part of
        // the area that the new value affects when it asked for a repaint.
        widget.invalidateAll();
        user.tick();
        EXPECT_EQ(differingArea(shown.view(), user.screen()), IntRect{}) << parameter->displayName();
    }
    const IntRect changed = boundingBox(differingArea(before.view(), user.screen()),
                                        differingArea(glowBefore.view(), user.layers().diffuse));
    EXPECT_EQ(!changed.isEmpty(), GetParam().followsAutomation);
    // Values from the host must not be sent back to it as edits.
    EXPECT_EQ(host.editCount, 0);
}

TEST_P(EveryWidget, PaintsTheSameInPiecesAndStaysInsideThem) {
    // The canvas rounds each shape's edge by where the piece begins, and a handle lies over a rail.
    const int tolerance = dynamic_cast<UIRawSlider*>(&widget) != nullptr ? 2 : 1;
    passThroughStates([&] {
        EXPECT_EQ(seamsInPainting(widget, tolerance), IntRect{});
        const auto [w, h] = widget.size();
        // A widget may have nothing to paint in one of these pieces, so an empty area is accepted.
        for (const IntRect piece : {IntRect{w / 2, h / 5, w - 1, h / 2}, IntRect{1, h / 2, w / 2, h - 1}}) {
            const IntRect touched = areaPaintedFor(widget, piece);
            EXPECT_TRUE(touched.isEmpty() || piece.contains(touched)) << touched;
        }
    });
}

TEST_P(EveryWidget, IsHarmlessWhenTinyOrCutOffByTheEditorsEdge) {
    // The boxes go from no area at all through a single pixel and thin strips to one that reaches
    // past the editor's 88 pixels. Divisions by a width, a height or the travel of a handle are
    // what such sizes put to the test.
    for (const IntRect box : {IntRect{9, 9, 9, 9},
                              {9, 9, 9, 50},
                              {9, 9, 50, 9},
                              {9, 9, 10, 10},
                              {9, 9, 50, 11},
                              {9, 9, 18, 18},
                              {9, 9, 14, 12},
                              {60, 60, 160, 160}}) {
        SCOPED_TRACE(box);
        widget.setPosition({0, 0, 72, 72});
        user.press({36, 18});
        // The box shrinks while the button is down, so the drag goes on with a size it did not
        // start with.
        widget.setPosition(box);
        for (const bool fine : {false, true}) {
            user.held.shiftDown = fine;
            user.moveTo(box.origin() + IntPoint{4, 4});
            user.moveTo(box.origin());
        }
        user.release();
        user.held = {};
        rest();
        user.click(box.origin());
        rest();
        EXPECT_TRUE(host.isIdle());
    }
}

TEST_P(EveryWidget, AllocatesNothingOnceWarm) {
    const auto use = [&] {
        for (const double value : {0.0, 1.0}) {
            automate(value);
            passThroughStates([] {});
            // The corner is outside every exhibit, so the next pass begins with a new hover.
            user.moveTo({});
        }
    };
    use();
    use();
    const AllocationCounter allocations;
    use();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_P(EveryWidget, MayBeAutomatedFromAnotherThreadWhileItIsUsed) {
    std::atomic<bool> done = false;
    std::thread automation{[&] {
        for (int count = 0; !done; ++count, std::this_thread::yield()) {
            // StrictHost has no lock and needs none: host values are not reported as edits, and
            // watched is not connected to it, so only the thread that runs the test calls it.
            automate(count % 3 / 2.0);
            setInOneGesture(watched, count % 100);
        }
    }};
    for (int round = 0; round < 3; ++round)
        passThroughStates([] {});
    done = true;
    automation.join();
}

INSTANTIATE_TEST_SUITE_P(WidgetLibrary, EveryWidget, testing::ValuesIn(exhibits),
                         testing::PrintToStringParamName{});

} // namespace
