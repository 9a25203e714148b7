#include "host/render.h"

#include "host/settings.h"
#include "host/wav_reader.h"
#include "host/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace host {
namespace {

constexpr std::uint32_t middleCOn = 0x7F3C90;
constexpr std::uint32_t middleCOff = 0x003C80;

/// Holds one key down for as long as any of the notes lasts.
class Keyboard {
public:
    Keyboard(const std::vector<Note>& notes, int sampleRate, std::int64_t endFrame) {
        const auto frameAt = [&](double seconds) {
            return std::llround(std::min(seconds * sampleRate, static_cast<double>(endFrame)));
        };
        for (const Note note : notes) {
            ++changes[frameAt(note.start)];
            --changes[frameAt(note.end)];
        }
        changes.try_emplace(endFrame);
    }

    /// Sends what is due at `frame`, which lies before the end. Returns the frames until the next change.
    std::int64_t play(HostedPlugin& plugin, std::int64_t frame) {
        if (const auto due = changes.find(frame); due != changes.end()) {
            const bool wasDown = sounding > 0;
            sounding += due->second;
            if ((sounding > 0) != wasDown)
                plugin.sendMidi(wasDown ? middleCOff : middleCOn);
        }
        return changes.upper_bound(frame)->first - frame;
    }

private:
    /// How the number of sounding notes changes, by frame.
    std::map<std::int64_t, int> changes;
    int sounding = 0;
};

} // namespace

Note parseNote(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::optional<double> start = numberIn(text.substr(0, colon));
    const std::optional<double> end =
        colon == std::string_view::npos ? std::nullopt : numberIn(text.substr(colon + 1));
    if (!start || !end || *start < 0 || *end <= *start)
        throw Failure{"\"" + std::string{text} + "\" is not START:END in seconds, with START before END"};
    return {*start, *end};
}

void render(HostedPlugin& plugin, const RenderJob& job) {
    WavReader reader{job.input};
    if (std::error_code missing; std::filesystem::equivalent(job.input, job.output, missing))
        throw Failure{job.output, "is the input; choose another name for the output"};
    WavWriter writer{job.output, reader.format(), reader.frameCount()};

    const int latency = plugin.startPlaying(reader.format().sampleRate, job.blockFrames, job.bpm);
    const std::int64_t endFrame = reader.frameCount() + latency;
    Keyboard keyboard{job.notes, reader.format().sampleRate, endFrame};
    std::vector<Frame> buffer(job.blockFrames);
    for (std::int64_t frame = 0; frame < endFrame;) {
        // MIDI takes effect at the start of a block, so a block ends where the next message is due.
        const std::int64_t count = std::min<std::int64_t>(job.blockFrames, keyboard.play(plugin, frame));
        const std::span<Frame> block = std::span{buffer}.first(count);
        reader.read(block);
        plugin.render(block);
        writer.write(block.subspan(std::clamp<std::int64_t>(latency - frame, 0, count)));
        frame += count;
        job.onProgress(static_cast<double>(frame) / static_cast<double>(endFrame));
    }
    writer.commit();
}

} // namespace host
