/// Takes FL Studio's place: a host and a stream that record what they are told, and a handle that
/// calls a plug-in through its method table only.
#pragma once

#include "zandrel/flp/types.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace support {

namespace flp = zandrel::flp;

/// Any thread may call it.
class FakeHost : public flp::TFruityPlugHost {
public:
    static constexpr std::intptr_t tag = 0x7A6'0000'0001;

    struct Request {
        int code;
        std::int32_t index;
        std::intptr_t value;
        bool operator==(const Request&) const = default;
    };

    struct ParameterChange {
        int index;
        float normalized;
        bool operator==(const ParameterChange&) const = default;
    };

    FakeHost();

    /// Each hands over what has been recorded since its last call.
    std::vector<Request> takeRequests() { return take(requests); }
    std::vector<ParameterChange> takeParameterChanges() { return take(changes); }
    std::vector<std::uint32_t> takeMidi() { return take(midi); }

    /// The answer to a request for the song position.
    std::atomic<double> songPositionTicks = 0;
    /// As last announced; -1 before that.
    std::atomic<int> latencyFrames = -1;

    /// Run inside the plug-in's calls, on its thread. Set them before there is a second one.
    std::function<void()> onParameterChanged = [] {};
    std::function<void(flp::HostRequest)> onRequest = [](flp::HostRequest) {};

private:
    template <typename Item>
    std::vector<Item> take(std::vector<Item>& log) {
        const std::lock_guard guard{mutex};
        return std::exchange(log, {});
    }

    template <typename Item>
    void record(std::intptr_t hostTag, std::vector<Item>& log, Item item);

    static const Methods table;
    std::mutex mutex;
    std::vector<Request> requests;
    std::vector<ParameterChange> changes;
    std::vector<std::uint32_t> midi;
};

/// Reads from the start of `bytes` and writes at their end.
struct FakeStream : flp::IStream {
    explicit FakeStream(std::vector<std::uint8_t> contents = {});

    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    /// What every call answers; negative is a failure.
    std::int32_t result = 0;
};

/// Owns a plug-in instance.
class Plug {
public:
    explicit Plug(flp::TFruityPlug* created) : plug{created} {}
    Plug(flp::EntryPoint create, FakeHost& host) : plug{create(&host, FakeHost::tag)} {}
    ~Plug();
    Plug(const Plug&) = delete;
    Plug& operator=(const Plug&) = delete;

    flp::TFruityPlug* get() const { return plug; }
    flp::TFruityPlug* operator->() const { return plug; }

    /// For example `call(&Methods::killVoice, handle)`.
    template <typename Method, typename... Arguments>
    auto call(Method method, Arguments... arguments) const {
        return (plug->methods->*method)(plug, arguments...);
    }

    std::intptr_t dispatch(flp::PlugRequest request, std::intptr_t index = 0, std::intptr_t value = 0) const;
    void configure(int sampleRate, int blockSize) const;
    void loadPreset(int index) const;
    void setTempo(float bpm) const;
    void sendMidi(std::uint32_t message) const;

    /// Plain values; a stepped parameter takes whole numbers.
    void setParameter(int index, double plain) const;
    double parameter(int index) const;
    /// "untouched" when the plug-in writes nothing.
    std::string name(flp::NameSection section, int index) const;

    /// Interleaved stereo, in place.
    void render(std::span<float> samples) const;

    std::vector<std::uint8_t> saveState() const;
    void restoreState(std::vector<std::uint8_t> blob) const;

private:
    flp::TFruityPlug* plug;
};

using Methods = flp::TFruityPlug::Methods;

} // namespace support
