/*
 * Cuts each host buffer into chunks within the frame limit, has the product render them and
 * gathers the MIDI that each gives off. The constructor asks the product for its description; the
 * adapter then attaches its host command, which may lower the limit, and prepares before
 * rendering. Attaching has to come before preparing, because the limit is passed on there as the
 * longest chunk to expect.
 */
#include "zandrel/client/client.h"

#include <algorithm>

namespace zandrel {
namespace {

constexpr int noFrameLimit = 0;
constexpr int shortChunkFrames = 512;

int limited(int frames, int frameLimit) {
    // Taking the minimum with a limit of 0 would give 0, so that case is kept apart: 1024 frames
    // stay 1024 without a limit and become 512 with one of 512.
    return frameLimit == noFrameLimit ? frames : std::min(frames, frameLimit);
}

// The member pointer picks which count is compared; an empty list gives 0.
int largestOf(std::span<const IoLayout> layouts, int IoLayout::*count) {
    int largest = 0;
    for (const IoLayout& layout : layouts)
        largest = std::max(largest, layout.*count);
    return largest;
}

} // namespace

// Members are initialized in the order of their declaration, so the parameter list is complete
// before the presets are made from it. A null `midiOut` marks a product without MIDI output.
Client::Client(const IProductDescription& product)
    : identityRecord{product.declareIdentity()}, layouts{product.declareIoLayouts()},
      parameterList{product.declareParameters()}, frameLimit{product.chunkFrameLimit()},
      bank{product.declarePresets(parameterList), parameterList, identityRecord},
      midiOut{identityRecord.givesMidiOutput ? heapNew<MidiOutput>() : nullptr} {}

bool Client::supportsLayout(IoLayout layout) const {
    return std::find(layouts.begin(), layouts.end(), layout) != layouts.end();
}

int Client::maxInputs() const {
    return largestOf(layouts, &IoLayout::inputCount);
}

int Client::maxOutputs() const {
    return largestOf(layouts, &IoLayout::outputCount);
}

Parameter* Client::findParameter(std::int64_t index) const {
    return index >= 0 && index < std::ssize(parameterList) ? parameterList[index].get() : nullptr;
}

void Client::attachHostCommand(IHostCommand& command) {
    hostCommand = &command;
    for (const auto& parameter : parameterList)
        parameter->reportEditsTo(command);
    // The product's own limit still counts: 64 stays 64, while 1024 or no limit becomes 512.
    if (command.wrapperFormat() == WrapperFormat::hostSized)
        frameLimit = limited(shortChunkFrames, frameLimit);
}

void Client::applyHostParameter(int index, float normalized) {
    parameterList[index]->applyHostValue(normalized);
}

void Client::prepareFromHost(double sampleRate, int maxFrames, int numInputs, int numOutputs) {
    // Clearing also sets the schedule's clock back to frame 0, so no event from before the change
    // comes due afterwards.
    midiIn.clear();
    if (midiOut != nullptr)
        midiOut->clear();
    prepareProcessing(sampleRate, limited(maxFrames, frameLimit), numInputs, numOutputs);
}

void Client::renderHostBuffer(std::span<const float*> inputs, std::span<float*> outputs, int frames,
                              TransportState& transport, bool wholeBuffer) {
    if (frameLimit == noFrameLimit || wholeBuffer) {
        renderChunk(inputs, outputs, frames, transport);
        collectMidiOutput(0, frames);
        return;
    }
    // With a limit of 512, a buffer of 1200 frames is rendered as 512, 512 and 176.
    for (int done = 0; done < frames;) {
        const int chunk = std::min(frameLimit, frames - done);
        renderChunk(inputs, outputs, chunk, transport);
        // `done` is still the start of this chunk here, which turns chunk offsets into buffer
        // offsets.
        collectMidiOutput(done, chunk);
        for (const float*& channel : inputs)
            channel += chunk;
        for (float*& channel : outputs)
            channel += chunk;
        // The product gets the transport by value, so the position has to move here for the next
        // chunk to see its own start.
        transport.samplePosition += chunk;
        done += chunk;
    }
}

void Client::collectMidiOutput(int startFrame, int frames) {
    if (midiOut != nullptr)
        midiOut->finishChunk(startFrame, frames);
}

IGraphics* Client::ensureEditor() {
    // An editor that exists is kept: filling the slot again would destroy it, even while another
    // thread borrows it.
    if (identityRecord.hasEditor && editor() == nullptr)
        editorSlot.fill(makeEditor());
    return editor();
}

bool Client::proposeEditorSize(int width, int height) {
    // Without a host command the answer is false, the same as a refusal by the host.
    return hostCommand != nullptr && hostCommand->proposeEditorSize(width, height);
}

bool Client::reportEditorResized() {
    return hostCommand != nullptr && hostCommand->reportEditorResized();
}

DawKind Client::dawKind() const {
    return hostCommand->dawKind();
}

WrapperFormat Client::wrapperFormat() const {
    return hostCommand->wrapperFormat();
}

} // namespace zandrel
