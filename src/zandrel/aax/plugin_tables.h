/// The tables through which the host drives the plug-in. It calls by position, given in the comments,
/// so the order is binding.
///
/// A method with no meaning of its own to the adapter is named after its position and answered
/// here. It leaves out the arguments that it ignores, which the 64-bit calling conventions allow.
#pragma once

#include "zandrel/aax/host_object.h"
#include "zandrel/aax/unknown.h"

namespace zandrel {
class Client;
}

namespace zandrel::aax {

class AAX_VViewContainer;

/// The head of the record in which a state chunk travels. The chunk's bytes follow it.
struct ChunkRecord {
    std::int32_t length;
    std::uint8_t hostFields[52];
};
static_assert(sizeof(ChunkRecord) == 56);

enum class ParameterType : std::int32_t { stepped = 0, continuous = 1 };

/// The newest of three versions; the two older ones are beginnings of it. Values are normalized.
class AAX_IACFEffectParameters : public IUnknown {
public:
    virtual Result initialise(HostObject* host) = 0; // 3
    virtual Result uninitialise() = 0;               // 4
    virtual Result method5() { return Result::ok; }
    virtual Result countParameters(std::int32_t* count) = 0;                              // 6
    virtual Result masterBypassId(HostText* id) = 0;                                      // 7
    virtual Result isAutomatable(const char* id, std::int32_t* automatable) = 0;          // 8
    virtual Result countSteps(const char* id, std::int32_t* steps) = 0;                   // 9
    virtual Result name(const char* id, HostText* text) = 0;                              // 10
    virtual Result nameOfLength(const char* id, std::int32_t length, HostText* text) = 0; // 11
    virtual Result defaultValue(const char* id, double* value) = 0;                       // 12
    virtual Result method13() { return Result::unsupported; }
    virtual Result parameterType(const char* id, ParameterType* type) = 0; // 14
    virtual Result method15(std::int32_t* out) { return answer(out, 0); }
    virtual Result method16() { return Result::unknownParameter; }
    virtual Result indexFromId(const char* id, std::int32_t* index) = 0; // 17
    virtual Result idFromIndex(std::int32_t index, HostText* id) = 0;    // 18
    virtual Result method19(std::int32_t* out) { return answer(out, 0, Result::unsupported); }
    virtual Result valueFromText(const char* id, HostText* text, double* value) = 0;   // 20
    virtual Result textFromValue(const char* id, double value, HostText* text) = 0;    // 21
    virtual Result currentText(const char* id, std::int32_t room, HostText* text) = 0; // 22
    virtual Result currentValue(const char* id, double* value) = 0;                    // 23
    virtual Result setValue(const char* id, double value) = 0;                         // 24
    virtual Result setValueRelative(const char* id, double change) = 0;                // 25
    virtual Result method26() { return Result::ok; }
    virtual Result method27() { return Result::ok; }
    virtual Result method28() { return Result::ok; }
    virtual Result method29(const char* id, double value) { return setValue(id, value); }
    virtual Result method30(const char* id, double change) { return setValueRelative(id, change); }
    virtual Result method31() { return Result::ok; }
    virtual Result notify(std::int32_t type, void** out) = 0;                          // 32
    virtual Result countChunks(std::int32_t* count) = 0;                               // 33
    virtual Result chunkIdFromIndex(std::int32_t index, std::uint32_t* chunkId) = 0;   // 34
    virtual Result chunkSize(std::uint32_t chunkId, std::uint32_t* bytes) = 0;         // 35
    virtual Result getChunk(std::uint32_t chunkId, ChunkRecord* record) = 0;           // 36
    virtual Result setChunk(std::uint32_t chunkId, const ChunkRecord* record) = 0;     // 37
    virtual Result compareChunk(const ChunkRecord* record, std::int32_t* isEqual) = 0; // 38
    virtual Result countChanges(std::int32_t* count) = 0;                              // 39
    virtual Result method40() { return Result::ok; }
    virtual Result method41() { return Result::unsupported; }
    virtual Result method42(std::int32_t* out) { return answer(out, 0); }
    virtual Result method43() { return Result::ok; }
    virtual Result method44() { return Result::ok; }
    virtual Result method45() { return Result::unsupported; }
    virtual Result method46() { return Result::ok; }
    virtual Result method47() { return Result::ok; }
    virtual Result method48() { return Result::unsupported; }
    virtual Result method49() { return Result::unsupported; }

protected:
    ~AAX_IACFEffectParameters() = default;
};

/// What the plug-in's own GUI object needs on top of that.
class IACFAAXClient : public AAX_IACFEffectParameters {
public:
    virtual Client& client() = 0; // 50
    /// The container is borrowed until null is set.
    virtual void setViewContainer(const AAX_VViewContainer* container) = 0; // 51

protected:
    ~IACFAAXClient() = default;
};

class AAX_IACFEffectGUI : public IUnknown {
public:
    virtual Result initialise(HostObject* host) = 0; // 3
    virtual Result uninitialise() = 0;               // 4
    virtual Result method5() { return Result::ok; }
    /// Null takes the view away.
    virtual Result setViewContainer(HostObject* container) = 0; // 6
    virtual Result viewSize(HostSize* size) = 0;                // 7
    virtual Result method8() { return Result::ok; }
    virtual Result method9() { return Result::ok; }
    virtual Result method10() { return Result::ok; }
    virtual Result method11() { return Result::unavailable; }
    virtual Result method12() { return Result::ok; }

protected:
    ~AAX_IACFEffectGUI() = default;
};

using AAX_IEffectParameters = Offering<IACFAAXClient, ids::effectParameters1, ids::effectParameters2,
                                       ids::effectParameters3, ids::adapter>;
using AAX_IEffectGUI = Offering<AAX_IACFEffectGUI, ids::effectGui>;

} // namespace zandrel::aax
