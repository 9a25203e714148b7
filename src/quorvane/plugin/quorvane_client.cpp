#include "quorvane/plugin/quorvane_client.h"

#include "quorvane/model/description.h"
#include "quorvane/model/product.h"

#include <algorithm>

namespace quorvane {

QuorvaneClient::QuorvaneClient() : Client{QuorvaneDescription{}} {}

int QuorvaneClient::latencyFrames(double /*sampleRate*/) const {
    return 0;
}

float QuorvaneClient::tailLengthSeconds() const {
    return tailSeconds;
}

void QuorvaneClient::prepareProcessing(double, int, int, int) {}

void QuorvaneClient::renderChunk(zandrel::InputChannels inputs, zandrel::OutputChannels outputs, int frames,
                                 zandrel::TransportState) {
    midiInput().takeDue(frames);
    for (std::size_t channel = 0; channel < std::min(inputs.size(), outputs.size()); ++channel)
        std::copy_n(inputs[channel], frames, outputs[channel]);
}

} // namespace quorvane
