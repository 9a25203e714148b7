/*
 * Carries the client's state to and from the host as a single chunk, a ChunkRecord header with the
 * state's bytes directly behind it. For saving, chunkSize tells the host how many bytes of state
 * there are and getChunk writes them; both serialise the state anew. setChunk and compareChunk
 * read such a record back.
 */
#include "zandrel/aax/aax_client.h"

#include <algorithm>

namespace zandrel::aax {
namespace {

constexpr std::uint32_t stateChunkId = fourCharacterCode("Zndr");

Bytes currentState(Client& client) {
    Bytes state;
    client.presetBank().writeStateChunk(state);
    return state;
}

std::optional<ByteView> contentsOf(const ChunkRecord& record) {
    // A negative length would turn into a huge size in the cast below; 0 passes and gives an empty
    // view.
    if (record.length < 0)
        return std::nullopt;
    // One record past the header is where getChunk puts the bytes. The view owns nothing and is
    // valid only as long as the host's record.
    return ByteView{reinterpret_cast<const std::uint8_t*>(&record + 1),
                    static_cast<std::size_t>(record.length)};
}

} // namespace

Result AAXClient::chunkIdFromIndex(std::int32_t index, std::uint32_t* chunkId) {
    return index == 0 ? answer(chunkId, stateChunkId) : Result::noSuchChunk;
}

Result AAXClient::chunkSize(std::uint32_t chunkId, std::uint32_t* bytes) {
    if (chunkId != stateChunkId)
        return answer(bytes, 0, Result::refusedChunk);
    return answer(bytes, static_cast<std::uint32_t>(currentState(client()).size()));
}

Result AAXClient::getChunk(std::uint32_t chunkId, ChunkRecord* record) {
    if (chunkId != stateChunkId)
        return Result::refusedChunk;
    if (record == nullptr)
        return Result::missingArgument;
    const Bytes state = currentState(client());
    record->length = static_cast<std::int32_t>(state.size());
    std::copy(state.begin(), state.end(), reinterpret_cast<std::uint8_t*>(record + 1));
    return Result::ok;
}

Result AAXClient::setChunk(std::uint32_t chunkId, const ChunkRecord* record) {
    if (chunkId != stateChunkId)
        return Result::refusedChunk;
    if (record == nullptr)
        return Result::missingArgument;
    const std::optional<ByteView> contents = contentsOf(*record);
    // The test of `contents` comes first, so a refused length is never dereferenced.
    return contents && client().presetBank().readStateChunk(*contents) ? Result::ok : Result::refusedChunk;
}

Result AAXClient::compareChunk(const ChunkRecord* record, std::int32_t* isEqual) {
    if (record == nullptr)
        return Result::missingArgument;
    const std::optional<ByteView> contents = contentsOf(*record);
    if (!contents)
        return answer(isEqual, false, Result::refusedChunk);
    // Compares lengths as well as bytes, so a record that is merely a prefix of the current state
    // is unequal.
    return answer(isEqual, std::ranges::equal(*contents, currentState(client())));
}

} // namespace zandrel::aax
