/// A small product that records how the framework drives it. It halves its input, and as an
/// instrument it plays a constant 1.
#pragma once

#include "zandrel/client/client.h"
#include "zandrel/client/float_parameters.h"
#include "zandrel/client/stepped_parameters.h"
#include "zandrel/core/float_environment_guard.h"

#include <functional>
#include <string>

namespace support {

struct ProbeDescription : zandrel::IProductDescription {
    // These are the ids given to the parameters below; `count` is the id of the third one, not the
    // number of ids.
    enum { level, enabled, count };

    zandrel::PlugInIdentity identity{.productName = "Probe", .takesMidiInput = true};
    std::vector<zandrel::IoLayout> layouts{{1, 1}, {2, 2}};
    int frameLimit = 128;
    float tailSeconds = 0;
    // Gathers one word per declaration asked for, in order of asking. It is mutable because the
    // declaring methods are const.
    mutable std::string questions;

    zandrel::PlugInIdentity declareIdentity() const override { return answer("identity ", identity); }
    std::vector<zandrel::IoLayout> declareIoLayouts() const override { return answer("layouts ", layouts); }
    int chunkFrameLimit() const override { return answer("limit ", frameLimit); }

    zandrel::ParameterList declareParameters() const override {
        using namespace zandrel;
        ParameterList list;
        list.push_back(heapNew<LinearFloatParameter>(level, "Level", "dB", -70.0f, 10.0f, -30.0f));
        list.push_back(heapNew<BoolParameter>(enabled, "Enabled", false));
        list.push_back(heapNew<IntegerParameter>(count, "Count", "", 1, 16, 9));
        return answer("parameters ", std::move(list));
    }

    std::vector<zandrel::Preset> declarePresets(const zandrel::ParameterList& parameters) const override {
        return answer("presets",
                      std::vector{presetFromDefaults(parameters), zandrel::Preset{"Short", {1, 1}}});
    }

private:
    // Takes its answer by value, so the fields stay as the test set them and the parameter list
    // can be moved through.
    template <typename Answer>
    Answer answer(const char* question, Answer given) const {
        questions += question;
        return given;
    }
};

class ProbeClient : public zandrel::Client {
public:
    struct Chunk {
        int frames;
        std::int64_t position;
        bool operator==(const Chunk&) const = default;
    };

    // The tail is copied here, so changing the description afterwards does not change what this
    // client reports.
    explicit ProbeClient(const ProbeDescription& description = {})
        : Client{description}, tail{description.tailSeconds} {}

    using Client::postOutgoingMidi;
    using Client::scheduleOutgoingMidi;

    // A hundredth of a second, so it follows the sample rate: 441 frames at 44100 Hz, 480 at 48000
    // Hz.
    int latencyFrames(double sampleRate) const override { return static_cast<int>(sampleRate / 100); }
    float tailLengthSeconds() const override { return tail; }

    /// Sample rate, most frames, inputs and outputs.
    std::vector<std::vector<int>> preparations;
    std::vector<Chunk> chunks;
    zandrel::TransportState lastTransport;
    zandrel::FloatEnvironment lastEnvironment{};
    // When set, `renderChunk` still records everything but returns before it writes a sample, so a
    // test can see what the buffers held beforehand.
    bool leavesOutputsAlone = false;
    std::vector<zandrel::MidiEvent> midi;
    // Has to be set before an editor is requested, since calling an empty `std::function` throws.
    std::function<zandrel::Owned<zandrel::IGraphics>()> editorFactory;

private:
    zandrel::Owned<zandrel::IGraphics> makeEditor() override { return editorFactory(); }

    void prepareProcessing(double sampleRate, int maxFrames, int numInputs, int numOutputs) override {
        // The sample rate is cut to a whole number to fit beside the counts.
        preparations.push_back({static_cast<int>(sampleRate), maxFrames, numInputs, numOutputs});
    }

    void renderChunk(zandrel::InputChannels inputs, zandrel::OutputChannels outputs, int frames,
                     zandrel::TransportState transport) override {
        chunks.push_back({frames, transport.samplePosition});
        lastTransport = transport;
        // Read inside the callback, because the floating-point environment belongs to the thread
        // and may differ outside it.
        lastEnvironment = zandrel::FloatEnvironment::current();
        // Due events are taken on each call, even if the outputs are then left alone.
        for (const zandrel::MidiEvent event : midiInput().takeDue(frames))
            midi.push_back(event);
        if (leavesOutputsAlone)
            return;
        for (std::size_t channel = 0; channel < outputs.size(); ++channel) {
            // Without inputs this is the instrument's constant 1. Otherwise each output reads the
            // input of the same index, so a layout needs at least as many inputs as outputs.
            for (int i = 0; i < frames; ++i)
                outputs[channel][i] = inputs.empty() ? 1 : inputs[channel][i] / 2;
        }
    }

    float tail;
};

/// An editor without a window that writes what happens to it into a log.
class ProbeEditor : public zandrel::IGraphics {
public:
    using Size = zandrel::EditorSize;

    // Keeps a reference to the string, which must outlive the editor because the destructor writes
    // to it too.
    explicit ProbeEditor(std::string& events) : log{events} { log += "made "; }
    ~ProbeEditor() override { log += "destroyed "; }

    void* openEditor(void*, void*, zandrel::IClient&, int) override {
        log += "opened ";
        // Any non-null pointer will do as the handle here, as there is no window.
        return this;
    }
    void closeEditor() override { log += "closed "; }
    Size editorSize() const override { return {200, 100}; }
    bool allowsResizing() const override { return true; }
    Size fitAllowedSizeWithin(Size limit) const override { return snapToAllowedSize(limit); }
    Size snapToAllowedSize(Size wanted) const override {
        // Width and height are limited separately, with no fixed aspect ratio: 500 x 20 becomes
        // 400 x 50.
        return {std::clamp(wanted.width, 100, 400), std::clamp(wanted.height, 50, 200)};
    }
    bool applyWindowSize(Size) override { return true; }

private:
    std::string& log;
};

} // namespace support
