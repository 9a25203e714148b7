#include "zandrel/core/uuid.h"

#include <atomic>
#include <cstddef>

namespace zandrel {
namespace {

/// A xorshift generator never reaches 0, which therefore means "not seeded yet".
constinit std::atomic<std::uint32_t> generatorState = 0;

std::uint32_t advanced(std::uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    return state ^ (state << 15);
}

std::uint32_t firstState() {
    const std::uint32_t time = readTimeStampCounter();
    const std::uint32_t seed = 1812433253U * (time ^ (time >> 30)) + 1;
    return advanced(seed == 0 ? 1 : seed);
}

std::uint32_t draw() {
    std::uint32_t state = generatorState.load();
    while (true) {
        const std::uint32_t drawn = state == 0 ? firstState() : state;
        if (generatorState.compare_exchange_weak(state, advanced(drawn)))
            return drawn;
    }
}

} // namespace

Uuid makeRandomUuid() {
    Uuid uuid{};
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        word = i % 4 == 0 ? draw() : word >> 8;
        uuid[i] = static_cast<std::uint8_t>(word);
    }
    constexpr std::uint8_t version4 = 0x40;
    constexpr std::uint8_t standardVariant = 0x80;
    uuid[6] = version4 | (uuid[6] & 0x0F);
    uuid[8] = standardVariant | (uuid[8] & 0x3F);
    return uuid;
}

UuidText formatUuid(const Uuid& uuid) {
    constexpr const char* digits = "0123456789abcdef";
    UuidText text{};
    char* out = text.data();
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = '-';
        *out++ = digits[uuid[i] >> 4];
        *out++ = digits[uuid[i] & 0x0F];
    }
    return text;
}

std::uint32_t readTimeStampCounter() {
    return static_cast<std::uint32_t>(__builtin_ia32_rdtsc());
}

} // namespace zandrel
