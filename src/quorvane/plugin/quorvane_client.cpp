#include "quorvane/plugin/quorvane_client.h"

#include "quorvane/editor/quorvane_gui.h"
#include "quorvane/engine/timing.h"
#include "quorvane/model/description.h"
#include "quorvane/model/product.h"

#include <algorithm>

namespace quorvane {

QuorvaneClient::QuorvaneClient(zandrel::InstructionSet instructionSet)
    : Client{QuorvaneDescription{}}, engine{instructionSet} {}

int QuorvaneClient::latencyFrames(double sampleRate) const {
    return gateLatencyFrames(static_cast<float>(sampleRate));
}

float QuorvaneClient::tailLengthSeconds() const {
    return tailSeconds;
}

zandrel::Owned<zandrel::IGraphics> QuorvaneClient::makeEditor() {
    return zandrel::heapNew<QuorvaneGUI>(GateParameters{parameters()});
}

/// The engine makes ready for its longest chunk and for two channels, whatever the host announces.
void QuorvaneClient::prepareProcessing(double sampleRate, int, int, int) {
    engine.prepare(sampleRate);
}

void QuorvaneClient::renderChunk(zandrel::InputChannels inputs, zandrel::OutputChannels outputs, int frames,
                                 zandrel::TransportState transport) {
    // A host that takes the effect for an instrument gives it no input: it then gates silence.
    if (inputs.empty()) {
        for (float* const output : outputs)
            std::fill_n(output, frames, 0.0f);
        inputs = outputs;
    }
    const ChunkReadings readings = engine.process(
        {inputs, outputs, static_cast<std::size_t>(frames), transport, midiInput().takeDue(frames)},
        readChunkSettings(GateParameters{parameters()}));
    borrowEditor([&readings](zandrel::IGraphics& editor) {
        static_cast<QuorvaneGUI&>(editor).feedDisplays(readings);
    });
}

} // namespace quorvane
