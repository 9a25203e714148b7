/*
 * Loads one plug-in and plays the host's part towards it through two tables of functions. Calls to
 * the plug-in go through its own method table, mostly by way of dispatch and access. Its requests
 * come back through answer, which stores the announced numbers or passes on an editor resize.
 * Parameter values cross as 32-bit integers that hold either a whole number or the bits of a
 * float, depending on whether the parameter is stepped.
 */
#include "host/hosted_plugin.h"

#include <bit>

namespace host {
namespace {

constexpr std::int32_t claimedVersion = 0x14000000;
constexpr std::int32_t fullMidiScale = 1 << 30;

} // namespace

// Parameter changes and MIDI output from the plug-in are accepted and dropped.
const HostedPlugin::Methods HostedPlugin::table{
    .hostDispatch = answer,
    .parameterChanged = [](TFruityPlugHost*, std::intptr_t, std::int32_t, std::uint32_t) {},
    .midiOut = [](TFruityPlugHost*, std::intptr_t, std::uint32_t) {},
};

// The plug-in may call back while it is being created. The base and the announced counts are
// initialised before `plug`, so answer finds them ready and what it stores is not overwritten.
HostedPlugin::HostedPlugin(flp::EntryPoint create)
    : TFruityPlugHost{&table, claimedVersion}, plug{create(this, 0)} {
    // Throwing from the constructor skips the destructor, so destroy is not called through a null
    // pointer.
    if (plug == nullptr)
        throw Failure{"the plug-in refused to start"};
    dispatch(flp::PlugRequest::announceCapabilities);
}

HostedPlugin::~HostedPlugin() {
    plug->methods->destroy(plug);
}

std::string HostedPlugin::name(flp::NameSection section, int index) const {
    // The buffer starts zeroed, so a name that is not written comes back empty.
    char text[flp::nameBytes]{};
    plug->methods->writeName(plug, section, index, 0, text);
    return text;
}

// A MIDI-scaled value that is neither set nor got is only translated, which reveals the range.
double HostedPlugin::minimum(int index) const {
    return access(index, 0, flp::Access::fromMidi);
}

double HostedPlugin::maximum(int index) const {
    return access(index, fullMidiScale, flp::Access::fromMidi);
}

// A stepped value is cut to a whole number, so 2.9 is sent as 2. Any other value travels as its
// float bits, so 0.5 is sent as 0x3F000000.
void HostedPlugin::setValue(int index, double plain) {
    access(index,
           isStepped(index) ? static_cast<std::int32_t>(plain)
                            : std::bit_cast<std::int32_t>(static_cast<float>(plain)),
           flp::Access::set);
}

int HostedPlugin::startPlaying(int sampleRate, int blockFrames, float bpm) {
    // The rate, the block size and the tempo go out before the first render, because that is when
    // the plug-in prepares from them.
    dispatch(flp::PlugRequest::setSampleRate, 0, sampleRate);
    dispatch(flp::PlugRequest::setBlockSize, 0, blockFrames);
    dispatch(flp::PlugRequest::setPlaying, 0, 1);
    plug->methods->hostEvent(plug, flp::HostEvent::tempo, std::bit_cast<std::uint32_t>(bpm));
    Frame unused;
    // The span is empty but still points at a real frame, so the plug-in gets a valid address and
    // a count of zero.
    render({&unused, 0}); // A plug-in prepares, and announces its latency, when it is first asked to render.
    return announcedLatency;
}

void HostedPlugin::render(std::span<Frame> frames) {
    // A frame is two adjacent floats, so the span reads as interleaved stereo. Input and output
    // are the same buffer, which is overwritten in place.
    auto* samples = reinterpret_cast<float*>(frames.data());
    plug->methods->renderEffect(plug, samples, samples, static_cast<std::int32_t>(frames.size()));
}

void* HostedPlugin::openEditor(void* parentWindow) {
    // The parent window travels as the value; closeEditor sends the same request with zero
    // instead.
    dispatch(flp::PlugRequest::showEditor, 0, reinterpret_cast<std::intptr_t>(parentWindow));
    return plug->editorHandle;
}

std::intptr_t HostedPlugin::answer(TFruityPlugHost* self, std::intptr_t /*tag*/, flp::HostRequest request,
                                   std::int32_t /*index*/, std::intptr_t value) {
    // The downcast holds because the constructor passes `this` as the host, so the base object is
    // part of a HostedPlugin.
    auto& hosted = static_cast<HostedPlugin&>(*self);
    if (request == flp::HostRequest::setPresetCount)
        hosted.announcedPresets = static_cast<int>(value);
    else if (request == flp::HostRequest::setLatency)
        hosted.announcedLatency = static_cast<int>(value);
    else if (request == flp::HostRequest::editorResized && hosted.onEditorResized)
        hosted.onEditorResized();
    return 0;
}

std::intptr_t HostedPlugin::dispatch(flp::PlugRequest request, std::intptr_t index,
                                     std::intptr_t value) const {
    return plug->methods->dispatch(plug, request, index, value);
}

double HostedPlugin::access(int index, std::int32_t value, std::int32_t flags) const {
    // The result is cut to 32 bits before it is read, as a float's bits would be lost in a numeric
    // conversion.
    const auto result = static_cast<std::int32_t>(plug->methods->accessParameter(plug, index, value, flags));
    if (isStepped(index))
        return result;
    return std::bit_cast<float>(result);
}

} // namespace host
