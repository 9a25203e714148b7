/*
 * Plays the host's side of the plug-in interface without a real host. Calls from the plug-in
 * arrive through static method tables, are cast back to FakeHost or FakeStream, and are logged or
 * served from memory. In the other direction, Plug turns plain C++ calls into calls through the
 * plug-in's own table, packing floats into integer arguments where the interface has only
 * integers.
 */
#include "support/fl_host.h"

#include "zandrel/core/fatal.h"

#include <algorithm>
#include <bit>

namespace support {
namespace {

std::int32_t readStream(flp::IStream* base, void* buffer, std::uint32_t size, std::uint32_t* bytesRead) {
    // The cast holds because the FakeStream constructor is what installs this table. The same goes
    // for writeStream.
    auto& stream = static_cast<FakeStream&>(*base);
    *bytesRead = std::min<std::size_t>(size, stream.bytes.size() - stream.position);
    // Near the end fewer bytes are copied: with 10 bytes, position 8 and size 4, it copies 2. At
    // the end it copies none.
    std::copy_n(stream.bytes.data() + stream.position, *bytesRead, static_cast<std::uint8_t*>(buffer));
    stream.position += *bytesRead;
    // The answer is independent of the copying: with a negative result the bytes have still been
    // delivered and the position has moved.
    return stream.result;
}

std::int32_t writeStream(flp::IStream* base, const void* buffer, std::uint32_t size,
                         std::uint32_t* bytesWritten) {
    auto& stream = static_cast<FakeStream&>(*base);
    // Appends whatever the read position is, and leaves that position alone.
    std::copy_n(static_cast<const std::uint8_t*>(buffer), size, std::back_inserter(stream.bytes));
    *bytesWritten = size;
    return stream.result;
}

constexpr flp::IStream::Methods streamTable{.read = readStream, .write = writeStream};

} // namespace

template <typename Item>
void FakeHost::record(std::intptr_t hostTag, std::vector<Item>& log, Item item) {
    // The tag is the one that Plug gave the entry point, and the plug-in must hand it back in
    // every call.
    if (hostTag != tag)
        zandrel::fatal("the plug-in called the host with the wrong tag");
    const std::lock_guard guard{mutex};
    log.push_back(item);
}

const FakeHost::Methods FakeHost::table{
    .hostDispatch =
        [](TFruityPlugHost* base, std::intptr_t hostTag, flp::HostRequest request, std::int32_t index,
           std::intptr_t value) {
            auto& host = static_cast<FakeHost&>(*base);
            host.record(hostTag, host.requests, {static_cast<int>(request), index, value});
            // For this request the value is the address of a structure to fill in, while for
            // setLatency it is the number itself.
            if (request == flp::HostRequest::getSongPosition)
                reinterpret_cast<flp::SongPosition*>(value)->ticks = host.songPositionTicks;
            if (request == flp::HostRequest::setLatency)
                host.latencyFrames = static_cast<int>(value);
            // Runs after record() has released the mutex, so a callback may call takeRequests()
            // without a deadlock.
            host.onRequest(request);
            return std::intptr_t{0};
        },
    .parameterChanged =
        [](TFruityPlugHost* base, std::intptr_t hostTag, std::int32_t index, std::uint32_t value) {
            auto& host = static_cast<FakeHost&>(*base);
            // The integer carries the bits of a float: 0x3F800000 is recorded as 1.0.
            host.record(hostTag, host.changes, {index, std::bit_cast<float>(value)});
            host.onParameterChanged();
        },
    .midiOut =
        [](TFruityPlugHost* base, std::intptr_t hostTag, std::uint32_t message) {
            auto& host = static_cast<FakeHost&>(*base);
            host.record(hostTag, host.midi, message);
        },
};

FakeHost::FakeHost() : TFruityPlugHost{.methods = &table, .hostVersion = 0x14000000} {}

FakeStream::FakeStream(std::vector<std::uint8_t> contents)
    : IStream{&streamTable}, bytes{std::move(contents)} {}

Plug::~Plug() {
    if (plug != nullptr)
        call(&Methods::destroy);
}

std::intptr_t Plug::dispatch(flp::PlugRequest request, std::intptr_t index, std::intptr_t value) const {
    return call(&Methods::dispatch, request, index, value);
}

void Plug::configure(int sampleRate, int blockSize) const {
    dispatch(flp::PlugRequest::setSampleRate, 0, sampleRate);
    dispatch(flp::PlugRequest::setBlockSize, 0, blockSize);
}

void Plug::loadPreset(int index) const {
    dispatch(flp::PlugRequest::loadPreset, index);
}

void Plug::setTempo(float bpm) const {
    // The tempo travels as float bits, so 120 is sent as 0x42F00000.
    call(&Methods::hostEvent, flp::HostEvent::tempo, std::bit_cast<std::uint32_t>(bpm));
}

void Plug::sendMidi(std::uint32_t message) const {
    // Passes the address of this call's own copy, which is gone once sendMidi returns.
    call(&Methods::receiveMidi, &message);
}

void Plug::setParameter(int index, double plain) const {
    // One integer argument serves both kinds. A stepped parameter gets the number itself, with any
    // fraction cut off, and a continuous one gets float bits, so 0.5 becomes 0x3F000000.
    // parameter() asks the same question to undo it.
    const bool stepped = dispatch(flp::PlugRequest::isParameterStepped, index) != 0;
    const auto value =
        stepped ? static_cast<std::int32_t>(plain) : std::bit_cast<std::int32_t>(static_cast<float>(plain));
    call(&Methods::accessParameter, index, value, flp::Access::set);
}

double Plug::parameter(int index) const {
    const auto value = static_cast<std::int32_t>(call(&Methods::accessParameter, index, 0, flp::Access::get));
    if (dispatch(flp::PlugRequest::isParameterStepped, index) != 0)
        return value;
    return std::bit_cast<float>(value);
}

std::string Plug::name(flp::NameSection section, int index) const {
    char text[flp::nameBytes] = "untouched";
    call(&Methods::writeName, section, index, 0, +text);
    return text;
}

void Plug::render(std::span<float> samples) const {
    // Input and output are the same buffer, and the length is in frames: 512 floats make 256.
    call(&Methods::renderEffect, samples.data(), samples.data(), static_cast<int>(samples.size() / 2));
}

std::vector<std::uint8_t> Plug::saveState() const {
    FakeStream stream;
    // The last argument picks the direction: 1 has the plug-in write its state, 0 has it read.
    call(&Methods::exchangeState, &stream, 1);
    return stream.bytes;
}

void Plug::restoreState(std::vector<std::uint8_t> blob) const {
    FakeStream stream{std::move(blob)};
    call(&Methods::exchangeState, &stream, 0);
}

} // namespace support
