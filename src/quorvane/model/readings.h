/// What the audio thread measures on every frame, and the records in which the editor queues it.
#pragma once

#include <cstdint>
#include <span>

namespace quorvane {

/// `open` is an envelope above 0.99 and `closed` one below 0.01; a flat one between them is `release`.
enum class EnvelopePhase : std::uint8_t { attack, open, release, closed };

/// The level of silence, and the lowest that the detector reports.
inline constexpr float silentLevelDb = -110;

/// Stands in for the playing step while the sequencer is off.
inline constexpr std::uint8_t stepIndexOff = 255;

/// One entry for each frame of a chunk. The spans are valid until the next chunk is processed.
struct ChunkReadings {
    std::span<const float> levelDb;
    std::span<const bool> gateFlags;         ///< The decision after MIDI, manual switch and sequencer.
    std::span<const float> gain;             ///< As the VCA receives it, after curve and mix.
    std::span<const float> preCurveEnvelope; ///< The envelope before the output curve.
    std::span<const std::uint8_t> stepIndices;
    std::span<const EnvelopePhase> envelopePhases;
    float sampleRate = 0;
};

/// A frame of the level display.
struct LevelReading {
    float levelDb = 0;
    bool gateOpen = false;
    float gain = 0;
};

/// A frame of the gain map.
struct GainReading {
    float levelDb = 0;
    float gain = 0;
};

/// A frame of the envelope display.
struct EnvelopeReading {
    float envelope = 0;
    EnvelopePhase phase = EnvelopePhase::attack;
};

} // namespace quorvane
