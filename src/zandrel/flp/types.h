/// The records that FL Studio and a plug-in share. The host reads them byte for byte.
/// Each object starts with a pointer to its table of methods, which take the object first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zandrel::flp {

/// A slot that the plug-in never calls.
using UnusedMethod = void (*)();

/// The host's stream for saved state. A negative result is a failure.
struct IStream {
    struct Methods {
        UnusedMethod referenceCounting[3];
        std::int32_t (*read)(IStream*, void* buffer, std::uint32_t size, std::uint32_t* bytesRead);
        std::int32_t (*write)(IStream*, const void* buffer, std::uint32_t size, std::uint32_t* bytesWritten);
    };

    const Methods* methods;
};

/// What a plug-in asks of the host.
enum class HostRequest : std::int32_t {
    editorResized = 2,
    activateMidiOutput = 4,
    wantMidiInput = 5,
    setPresetCount = 9,
    startupNotice = 13,
    setLatency = 30,
    /// The value is the address of a `SongPosition` to fill.
    getSongPosition = 36,
};

/// The index that goes with `HostRequest::getSongPosition` to have the answer in ticks.
constexpr auto songPositionInTicks = static_cast<std::int32_t>(0x80000004);

struct SongPosition {
    double ticks = 0;
    double unused = 0;
};

struct TFruityPlugHost {
    struct Methods {
        std::intptr_t (*hostDispatch)(TFruityPlugHost*, std::intptr_t hostTag, HostRequest,
                                      std::int32_t index, std::intptr_t value);
        /// The value is the bits of a normalized float.
        void (*parameterChanged)(TFruityPlugHost*, std::intptr_t hostTag, std::int32_t index,
                                 std::uint32_t value);
        UnusedMethod unused[7];
        void (*midiOut)(TFruityPlugHost*, std::intptr_t hostTag, std::uint32_t message);
    };

    const Methods* methods;
    std::int32_t hostVersion;
};

/// What the host asks of a plug-in. Any other code is answered with 0.
enum class PlugRequest : std::intptr_t {
    /// The value is the parent window, or 0 to close.
    showEditor = 0,
    announceCapabilities = 1,
    setBlockSize = 3,
    setSampleRate = 4,
    /// The index is the address of an `EditorSizeRange` to fill, the value that of an `EditorSizeStep`.
    getEditorSizeRange = 5,
    loadPreset = 9,
    setEnabled = 11,
    setPlaying = 12,
    songPositionChanged = 13,
    /// The value is the bits of a float.
    setSamplesPerTick = 20,
    isParameterStepped = 26,
    getParameterTableBytes = 49,
    confirmSupport = 50,
};

struct EditorSizeRange {
    std::int32_t minWidth, minHeight, maxWidth, maxHeight;
};

struct EditorSizeStep {
    std::int32_t width, height;
};

enum class NameSection : std::int32_t { parameterName = 0, parameterValue = 1, presetName = 6 };

/// The room that the host gives `writeName`.
constexpr std::size_t nameBytes = 256;

/// The tempo comes as the bits of a float, in beats per minute.
enum class HostEvent : std::int32_t { tempo = 0 };

/// The flags of `accessParameter`.
struct Access {
    static constexpr std::int32_t set = 0x1;
    static constexpr std::int32_t get = 0x2;
    static constexpr std::int32_t fromMidi = 0x20;
};

struct VoiceParameters {
    float unused;
    /// 0 to 1.
    float level;
    /// 100 for each note number.
    float pitch;
};

/// The flags of `FlpInfoBlock`.
struct InfoFlag {
    static constexpr std::uint32_t generator = 0x1;
    static constexpr std::uint32_t takesNotes = 0x10;
    static constexpr std::uint32_t noEditor = 0x400;
    static constexpr std::uint32_t midiOutput = 0x4000;
    static constexpr std::uint32_t always = 0x200000;
    static constexpr std::uint32_t endlessTail = 0x800000;
};

#pragma pack(push, 4)
struct FlpInfoBlock {
    std::int32_t sdkVersion = 1;
    const char* longName = nullptr;
    const char* shortName = nullptr;
    std::uint32_t flags = 0;
    std::int32_t parameterCount = 0;
    std::int32_t reserved[33] = {};
};
#pragma pack(pop)

struct TFruityPlug {
    /// Audio is interleaved stereo. Voice handles count from 1; 0 is no voice.
    struct Methods {
        void (*destroy)(TFruityPlug*);
        std::intptr_t (*dispatch)(TFruityPlug*, PlugRequest, std::intptr_t index, std::intptr_t value);
        void (*idle)(TFruityPlug*);
        /// Only the low byte of `save` counts.
        void (*exchangeState)(TFruityPlug*, IStream*, std::int32_t save);
        void (*writeName)(TFruityPlug*, NameSection, std::int32_t index, std::int32_t value, char* text);
        std::intptr_t (*hostEvent)(TFruityPlug*, HostEvent, std::intptr_t value);
        std::intptr_t (*accessParameter)(TFruityPlug*, std::int32_t index, std::intptr_t value,
                                         std::int32_t flags);
        void (*renderEffect)(TFruityPlug*, const float* input, float* output, std::int32_t frames);
        void (*renderGenerator)(TFruityPlug*, float* output, const std::int32_t* frames);
        std::intptr_t (*startVoice)(TFruityPlug*, const VoiceParameters*, std::intptr_t setTag);
        void (*releaseVoice)(TFruityPlug*, std::intptr_t handle);
        void (*killVoice)(TFruityPlug*, std::intptr_t handle);
        std::intptr_t (*Voice_ProcessEvent)(TFruityPlug*, std::intptr_t handle, std::int32_t eventId,
                                            std::intptr_t value, std::int32_t flags);
        std::intptr_t (*ignoredQuery)(TFruityPlug*);
        void (*ignoredNotices[2])(TFruityPlug*);
        void (*receiveMidi)(TFruityPlug*, const std::uint32_t* message);
        void (*ignoredLateNotice)(TFruityPlug*);
        std::intptr_t (*ignoredLateQuery)(TFruityPlug*);
        void (*ignoredLastNotice)(TFruityPlug*);
        /// Ends the object without freeing it. Hosts call `destroy` instead.
        void (*destructor)(TFruityPlug*);
    };

    const Methods* methods = nullptr;
    std::intptr_t hostTag = 0;
    const FlpInfoBlock* infoBlock = nullptr;
    /// The open editor window, or null.
    void* editorHandle = nullptr;
    std::int32_t monoRender = 0;
    std::int32_t reserved[32] = {};
};

/// The type of the one function that a plug-in exports.
using EntryPoint = TFruityPlug* (*)(TFruityPlugHost* host, std::intptr_t hostTag);

constexpr std::size_t slotBytes = 8;
static_assert(offsetof(IStream::Methods, read) == 3 * slotBytes);
static_assert(offsetof(TFruityPlugHost::Methods, midiOut) == 9 * slotBytes);
static_assert(offsetof(TFruityPlugHost, hostVersion) == 8);
static_assert(offsetof(VoiceParameters, level) == 4 && offsetof(VoiceParameters, pitch) == 8);
static_assert(offsetof(FlpInfoBlock, longName) == 4 && offsetof(FlpInfoBlock, shortName) == 12);
static_assert(offsetof(FlpInfoBlock, flags) == 20 && offsetof(FlpInfoBlock, parameterCount) == 24);
static_assert(sizeof(FlpInfoBlock) == 160);
static_assert(offsetof(TFruityPlug, hostTag) == 8 && offsetof(TFruityPlug, infoBlock) == 16);
static_assert(offsetof(TFruityPlug, editorHandle) == 24 && offsetof(TFruityPlug, monoRender) == 32);
static_assert(offsetof(TFruityPlug, reserved) == 36 && sizeof(TFruityPlug::reserved) == 128);
static_assert(offsetof(TFruityPlug::Methods, renderEffect) == 7 * slotBytes);
static_assert(offsetof(TFruityPlug::Methods, Voice_ProcessEvent) == 12 * slotBytes);
static_assert(offsetof(TFruityPlug::Methods, receiveMidi) == 16 * slotBytes);
static_assert(offsetof(TFruityPlug::Methods, destructor) == 20 * slotBytes);

} // namespace zandrel::flp
