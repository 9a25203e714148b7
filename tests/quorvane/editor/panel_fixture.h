/// One panel by itself, at its design size and unlit, with a record of what it tells the host.
#pragma once

#include "quorvane/editor/layout.h"
#include "quorvane/model/gate_parameters.h"
#include "quorvane/model/readings.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/client/parameter_scopes.h"

#include <gtest/gtest.h>
#include <sstream>

namespace quorvane {

using zandrel::ColorRgba8;
using zandrel::IntPoint;
using zandrel::IntRect;
using zandrel::MouseButton;

/// Writes a gesture as "[Name value value]", and a hover as "<Name>".
class GestureLog final : zandrel::IEditReceiver, zandrel::IParameterListener {
public:
    explicit GestureLog(const zandrel::ParameterList& logged) : list{logged} {
        // Three significant digits: a Mix of 14.2857 is logged as 14.3.
        edits.precision(3);
        for (const auto& parameter : list) {
            // Edits made through a gesture arrive here. Values set by automate() are not logged,
            // so tests can prepare a state without emptying the log.
            parameter->reportEditsTo(*this);
            subscriptions.emplace_back(*parameter, static_cast<IParameterListener&>(*this));
        }
    }

    std::string takeEdits() { return take(edits); }
    std::string takeHovers() { return take(hovers); }

private:
    static std::string take(std::ostringstream& log) {
        std::string text = log.str();
        // This empties the text alone and leaves the precision as it is.
        log.str({});
        return text;
    }

    void beginParameterGesture(int index) override {
        // Remembers whose gesture is open. A value or an end for another parameter is then written
        // as stray, which makes the comparison with the expected text fail.
        edits << '[' << list[editedIndex = index]->displayName();
    }
    void endParameterGesture(int index) override { edits << (index == editedIndex ? "]" : " stray]"); }
    void reportParameterChange(int index, float) override {
        // Writes the parameter's plain value in its own unit and ignores the number passed in.
        edits << (index == editedIndex ? " " : " stray ") << list[index]->plainValue();
    }
    void hoverStarted(zandrel::Parameter& parameter) override { hovers << '<' << parameter.displayName(); }
    void hoverEnded(zandrel::Parameter&) override { hovers << '>'; }

    const zandrel::ParameterList& list;
    std::vector<zandrel::ParameterSubscription> subscriptions;
    std::ostringstream edits;
    std::ostringstream hovers;
    int editedIndex = -1;
};

/// What the audio thread measures on one frame.
struct Frame {
    // The defaults describe silence at a shut gate with unchanged gain and no step, so a test
    // names only what it cares about.
    float levelDb = silentLevelDb;
    bool gateOpen = false;
    float gain = 1;
    float envelope = 0;
    EnvelopePhase phase = EnvelopePhase::closed;
    std::uint8_t step = stepIndexOff;
};

template <class Panel, const IntRect& DesignBox>
struct PanelFixture : testing::Test {
    static constexpr ColorRgba8 backdrop{60, 70, 80, 255};

    /// As the host would set it.
    void automate(GateParam id, double plain) {
        parameters[id].applyHostValue(parameters[id].plainToNormalized(plain));
    }

    void play(const Frame& frame, int count) {
        // Each call hands over spans of a single frame, so count is in frames, and the panel must
        // gather its blocks across calls.
        for (int played = 0; played < count; ++played)
            panel.pushReadings({{&frame.levelDb, 1},
                                {&frame.gateOpen, 1},
                                {&frame.gain, 1},
                                {&frame.envelope, 1},
                                {&frame.step, 1},
                                {&frame.phase, 1},
                                48000});
    }

    /// Paints without letting time pass, and then compares with `inks` laid over the backdrop in turn.
    /// Each of them may round down.
    testing::AssertionResult shows(IntPoint point, std::initializer_list<ColorRgba8> inks = {}) {
        user.tick(0);
        const ColorRgba8 seen = user.pixelAt(point);
        for (const auto channel : {&ColorRgba8::r, &ColorRgba8::g, &ColorRgba8::b}) {
            double expected = backdrop.*channel;
            for (const ColorRgba8 ink : inks)
                expected += (ink.*channel - expected) * ink.a / 255;
            // Each layer may be off by 2.5, so two inks allow a difference of 5. Alpha itself is
            // not compared.
            if (std::abs(seen.*channel - expected) > 2.5 * static_cast<double>(inks.size()))
                return testing::AssertionFailure()
                       << point << " is " << seen << ", expected a channel of " << expected;
        }
        return testing::AssertionSuccess();
    }

    zandrel::OwnedImage<ColorRgba8> snapshot() {
        user.tick(0);
        return support::copyOf(user.screen());
    }

    IntRect changeSince(const zandrel::OwnedImage<ColorRgba8>& earlier) {
        // snapshot() paints first, so changes still pending are included. Its temporary image
        // lives until the comparison is done.
        return support::differingArea(earlier.view(), snapshot().view());
    }

    // The order matters. The log keeps a reference to the list and the panel is built from the
    // parameters, so both must be made earlier and destroyed later.
    const zandrel::ParameterList list = makeGateParameters();
    const GateParameters parameters{list};
    GestureLog log{list};
    // Twice the panel's size leaves room around it. The panel itself is moved to the origin, so
    // points in tests are relative to the panel and not to the editor's layout.
    support::PlainEditor editor{DesignBox.size() * 2};
    Panel& panel = editor.place<Panel>(DesignBox.translated(-DesignBox.origin()), parameters);
    support::EditorHarness user{editor};
};

inline constexpr ColorRgba8 salmon{251, 198, 198, 255};
inline constexpr ColorRgba8 ice{170, 255, 255, 255};
inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

} // namespace quorvane
