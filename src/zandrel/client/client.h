/// The plug-in as every host adapter drives it. A product derives from it and supplies the
/// processing and the editor; this class owns what surrounds them and cuts host buffers into chunks.
///
/// What the description gave is fixed, and any thread may read it. Preparing, rendering and the MIDI
/// schedules belong to the audio thread; the editor belongs to the user-interface thread.
#pragma once

#include "zandrel/client/editor_slot.h"
#include "zandrel/client/midi_output.h"
#include "zandrel/client/product_description.h"
#include "zandrel/client/transport.h"

namespace zandrel {

/// One pointer for each channel.
using InputChannels = std::span<const float* const>;
using OutputChannels = std::span<float* const>;

class Client : public IClient {
public:
    const PlugInIdentity& identity() const { return identityRecord; }
    std::span<const IoLayout> ioLayouts() const { return layouts; }
    bool supportsLayout(IoLayout layout) const;
    int maxInputs() const;
    int maxOutputs() const;
    const ParameterList& parameters() const { return parameterList; }
    /// Null when the index is out of range.
    Parameter* findParameter(std::int64_t index) const;
    PresetBank& presetBank() { return bank; }

    virtual int latencyFrames(double sampleRate) const = 0;
    virtual float tailLengthSeconds() const = 0;

    /// Called once, by the adapter's constructor. The command must outlive the client.
    void attachHostCommand(IHostCommand& command);

    /// The index must be in range.
    void applyHostParameter(int index, float normalized);

    /// Before the first render, and again whenever one of the arguments changes. It may allocate.
    void prepareFromHost(double sampleRate, int maxFrames, int numInputs, int numOutputs);

    /// Renders chunk by chunk, moving the caller's channel pointers and song position along as it
    /// goes. With `wholeBuffer`, or no frame limit, it renders one chunk and leaves them alone.
    void renderHostBuffer(std::span<const float*> inputs, std::span<float*> outputs, int frames,
                          TransportState& transport, bool wholeBuffer);

    /// An offset of 0 means the first frame of the next host buffer.
    void receiveHostMidi(MidiEvent event) { midiIn.push(event); }

    /// Null unless the product gives MIDI output.
    MidiOutput* midiOutput() { return midiOut.get(); }

    /// Null until `ensureEditor` has made it. The adapter keeps calls of these two apart.
    IGraphics* editor() const { return editorSlot.get(); }
    /// Makes the editor on the first call. Null for a product without one.
    IGraphics* ensureEditor();

    /// Any thread. Calls `use(IGraphics&)` if there is an editor to be had without waiting.
    template <typename Use>
    void borrowEditor(const Use& use) {
        editorSlot.lend(use);
    }

    bool proposeEditorSize(int width, int height) final;
    bool reportEditorResized() final;
    /// These two need an attached host command.
    DawKind dawKind() const final;
    WrapperFormat wrapperFormat() const final;

protected:
    explicit Client(const IProductDescription& product);

    /// The product takes the events that fall due from here as it renders.
    MidiSchedule& midiInput() { return midiIn; }

    /// Both need a product that gives MIDI output. Posting is for threads other than the audio thread.
    void scheduleOutgoingMidi(MidiEvent event) { midiOut->schedule(event); }
    void postOutgoingMidi(std::span<const MidiEvent> events) { midiOut->post(events); }

private:
    virtual Owned<IGraphics> makeEditor() { return nullptr; }
    /// No chunk will be longer than `maxFrames`.
    virtual void prepareProcessing(double sampleRate, int maxFrames, int numInputs, int numOutputs) = 0;
    virtual void renderChunk(InputChannels inputs, OutputChannels outputs, int frames,
                             TransportState transport) = 0;

    void collectMidiOutput(int startFrame, int frames);

    // The order of these five is the order in which the product is asked.
    const PlugInIdentity identityRecord;
    const std::vector<IoLayout> layouts;
    const ParameterList parameterList;
    int frameLimit;
    PresetBank bank;

    IHostCommand* hostCommand = nullptr;
    MidiSchedule midiIn;
    const Owned<MidiOutput> midiOut;
    /// Last, so that the editor goes before the parameters it listens to.
    EditorSlot editorSlot;
};

} // namespace zandrel
