/*
 * Connects the gate engine to the calls of a general client: prepareProcessing readies the engine
 * for a sample rate, and renderChunk runs each chunk through it and offers the readings to the
 * editor.
 */
#pragma once

#include "quorvane/engine/gate_engine.h"
#include "zandrel/client/client.h"
#include "zandrel/core/instruction_set.h"

namespace quorvane {

/// The product as the host adapters drive it.
class QuorvaneClient final : public zandrel::Client {
public:
    explicit QuorvaneClient(zandrel::InstructionSet instructionSet = zandrel::widestInstructionSet());

    int latencyFrames(double sampleRate) const override;
    float tailLengthSeconds() const override;

private:
    zandrel::Owned<zandrel::IGraphics> makeEditor() override;
    void prepareProcessing(double sampleRate, int maxFrames, int numInputs, int numOutputs) override;
    void renderChunk(zandrel::InputChannels inputs, zandrel::OutputChannels outputs, int frames,
                     zandrel::TransportState transport) override;

    // Told its instruction set once, in the constructor.
    GateEngine engine;
};

} // namespace quorvane
