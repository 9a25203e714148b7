/*
 * Draws host calls at random and makes them on whichever thread asks. The generator comes by
 * reference, so the caller's own sequence moves on and a seed repeats the same decisions. Most
 * results are ignored, because what matters is that the plug-in survives the call; the length of a
 * name is the exception.
 */
#include "rough_host/requests.h"

#include "quorvane/model/gate_param.h"

#include <cstring>
#include <gtest/gtest.h>

namespace rough {
namespace {

namespace flp = zandrel::flp;
using flp::PlugRequest;
using support::Methods;
using support::Plug;

constexpr int parameterCount = quorvane::gateParamCount;

std::int32_t anyIndex(Chance& chance) {
    return static_cast<std::int32_t>(chance.wildInteger(0, parameterCount));
}

void changeAudioSettings(const Plug& plug, Chance& chance) {
    // The last rate is drawn even when another one is chosen, because the list is built before the
    // choice.
    const int rate = chance.oneOf({8000, 44100, 48000, 96000, 192000, 768000, chance.between(8000, 768000)});
    plug.configure(rate, anyBlockLength(chance));
}

void changeTransport(Instance& instance, Chance& chance) {
    const Plug& plug = instance.plug;
    // The request carries no position, so the host's field must be set first. One jump in eight
    // takes 64 random bits as a double, which can be NaN, infinite or huge.
    const auto jump = [&] {
        instance.host.songPositionTicks =
            chance.oneIn(8) ? std::bit_cast<double>(chance.bits()) : chance.real(-1e3f, 1e6f);
        plug.dispatch(PlugRequest::songPositionChanged);
    };
    chance.doOneOf({
        {1, jump},
        {1, [&] { plug.call(&Methods::hostEvent, flp::HostEvent::tempo, chance.wildFloat(10, 999)); }},
        {1, [&] { plug.dispatch(PlugRequest::setSamplesPerTick, 0, chance.wildFloat(1, 5000)); }},
        {1, [&] { plug.dispatch(PlugRequest::setPlaying, 0, chance.below(3)); }},
        {1, [&] { plug.dispatch(PlugRequest::setEnabled, 0, chance.below(6)); }},
    });
}

/// Few notes, so that those that begin also end.
void sendMidi(const Plug& plug, Chance& chance) {
    // The status is in the low byte, then the note, then the velocity: note 60 begun at velocity
    // 100 is 0x643C90.
    const int note = chance.oneOf({0x90, 0x80}) | chance.between(60, 62) << 8 | chance.below(128) << 16;
    plug.sendMidi(chance.oneIn(8) ? chance.bits() : note);
}

void sendAnyCode(const Plug& plug, Chance& chance) {
    const auto code = static_cast<PlugRequest>(chance.wildInteger(0, 60));
    const std::int64_t index = chance.wildInteger(0, parameterCount);
    // getEditorSizeRange takes its two arguments as addresses of structs to fill, so drawn numbers
    // must not reach it.
    if (code != PlugRequest::showEditor && code != PlugRequest::getEditorSizeRange)
        plug.dispatch(code, index, chance.wildInteger(0, 100'000));
}

void askForName(const Plug& plug, Chance& chance) {
    const auto section = static_cast<flp::NameSection>(chance.wildInteger(0, 7));
    EXPECT_LT(plug.name(section, anyIndex(chance)).size(), flp::nameBytes);
}

// The blob must hold at least one word. Words are replaced at multiples of four: in 42 bytes there
// are ten, starting at 0 to 36, and the last two bytes are left to the other kinds of damage.
void damage(std::vector<std::uint8_t>& blob, Chance& chance) {
    const auto replaceWord = [&] {
        const std::uint32_t word = chance.oneIn(2) ? chance.wildFloat(0, 1) : chance.wildInteger(0, 200);
        std::memcpy(&blob[chance.below(blob.size() / sizeof word) * sizeof word], &word, sizeof word);
    };
    const auto scramble = [&] {
        std::generate(blob.begin() + chance.below(blob.size()), blob.end(), [&] { return chance.bits(); });
    };
    chance.doOneOf({
        {6, replaceWord},
        {2, [&] { blob[chance.below(blob.size())] ^= 1 << chance.below(8); }},
        {1, scramble},
    });
}

void restoreDamagedState(const Plug& plug, Chance& chance) {
    support::FakeStream stream{plug.saveState()};
    for (int count = chance.below(8); count > 0; --count)
        damage(stream.bytes, chance);
    // Resizing comes after the damage, which needs bytes to work on, while the new size may be 0.
    // It may also be nearly double, and the added bytes are zero.
    if (chance.oneIn(4))
        stream.bytes.resize(chance.below(2 * stream.bytes.size()));
    stream.result = chance.oneIn(10) ? -1 : 0;
    plug.call(&Methods::exchangeState, &stream, 0);
}

} // namespace

void automate(Instance& instance, Chance& chance) {
    const auto access = [&](std::int64_t value, std::int64_t flags) {
        instance.plug.call(&Methods::accessParameter, anyIndex(chance), value, static_cast<int>(flags));
    };
    // The last choice draws the flags too, so it can combine them in ways that the first two do
    // not.
    chance.doOneOf({
        {4, [&] { access(chance.wildInteger(0, 1 << 30), flp::Access::set | flp::Access::fromMidi); }},
        {2, [&] { access(chance.wildFloat(-80, 200), flp::Access::set); }},
        {1, [&] { access(chance.wildInteger(0, 17), chance.wildInteger(0, 63)); }},
    });
}

void makeAnyRequest(Instance& instance, Chance& chance) {
    const Plug& plug = instance.plug;
    // The weights add up to 89, so about a third of the requests are automation, and one in 89
    // changes the sample rate and block length.
    chance.doOneOf({
        {30, [&] { automate(instance, chance); }},
        {15, [&] { sendMidi(plug, chance); }},
        {15, [&] { changeTransport(instance, chance); }},
        {10, [&] { sendAnyCode(plug, chance); }},
        {10, [&] { askForName(plug, chance); }},
        {5, [&] { restoreDamagedState(plug, chance); }},
        {3, [&] { plug.loadPreset(chance.below(22)); }},
        {1, [&] { changeAudioSettings(plug, chance); }},
    });
}

int anyBlockLength(Chance& chance) {
    // The exponent is drawn first, which favours short blocks. An exponent of 10 gives exactly
    // 1024 one time in four, and otherwise 1 to 1024.
    const int longest = 1 << chance.between(0, 14);
    return chance.oneIn(4) ? longest : chance.between(1, longest);
}

} // namespace rough
