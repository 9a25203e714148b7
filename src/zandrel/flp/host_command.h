/// Everything the plug-in says to FL Studio. It keeps no state, so any thread may use it.
#pragma once

#include "zandrel/client/host_command.h"
#include "zandrel/flp/types.h"

#include <bit>

namespace zandrel::flp {

// Holds the host by reference, so the host object must outlive this one. The tag given at
// construction goes back with each call into the host.
class FLHostCommand final : public IHostCommand {
public:
    FLHostCommand(TFruityPlugHost& owner, std::intptr_t tag) : host{owner}, hostTag{tag} {}

    // This host knows no gestures, and follows the editor's size instead of being asked for one.
    void beginParameterGesture(int) override {}
    void endParameterGesture(int) override {}
    bool proposeEditorSize(int, int) override { return false; }

    // The float crosses as its raw bits, not as a converted number: 1.0 is sent as 0x3F800000.
    void reportParameterChange(int index, float normalized) override {
        host.methods->parameterChanged(&host, hostTag, index, std::bit_cast<std::uint32_t>(normalized));
    }

    // The answer is true whatever the host did, because `request` drops the host's result.
    bool reportEditorResized() override {
        request(HostRequest::editorResized, 0, 0);
        return true;
    }

    DawKind dawKind() const override { return DawKind::flStudio; }
    WrapperFormat wrapperFormat() const override { return WrapperFormat::flp; }
    std::int32_t hostVersion() const { return host.hostVersion; }

    void announcePresetCount(std::intptr_t count) { request(HostRequest::setPresetCount, 0, count); }
    void requestMidiInput() { request(HostRequest::wantMidiInput, 0, 1); }
    void announceLatency(int frames) { request(HostRequest::setLatency, 0, frames); }
    void sendStartupNotice() { request(HostRequest::startupNotice, 0, 0); }
    void announceMidiOutput() { request(HostRequest::activateMidiOutput, 0, 0); }
    // Goes through its own slot of the method table rather than through `request`. The status is
    // the lowest byte of the message and the data bytes follow above it.
    void sendMidiToHost(std::uint32_t message) { host.methods->midiOut(&host, hostTag, message); }

    // The host fills the local `answer` through its address while the call is running. If it
    // writes nothing, the caller gets the initial 0 ticks.
    SongPosition querySongPosition() {
        SongPosition answer;
        request(HostRequest::getSongPosition, songPositionInTicks, reinterpret_cast<std::intptr_t>(&answer));
        return answer;
    }

private:
    // Pointers and counts both travel in `value`, which is why it is as wide as a pointer.
    void request(HostRequest code, std::int32_t index, std::intptr_t value) {
        host.methods->hostDispatch(&host, hostTag, code, index, value);
    }

    TFruityPlugHost& host;
    const std::intptr_t hostTag;
};

} // namespace zandrel::flp
