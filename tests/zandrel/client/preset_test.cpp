/*
 * Checks how preset data is restored from bytes: a little-endian state chunk applied to a client's
 * parameters, and a big-endian bank of programs turned into presets. Both are written down as
 * lists of 32-bit words, with floats kept as bit patterns, and packed into bytes just before
 * reading, so a test can damage a field by changing one word. The chunk tests compare plain
 * values, the bank tests normalized ones. Values and programs read before the damage are expected
 * to be kept.
 */
#include "support/probe_client.h"
#include "zandrel/client/fxb_bank.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace zandrel {
namespace {

using Words = std::vector<std::uint32_t>;
using Values = std::vector<double>;

constexpr std::uint32_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

Bytes pack(const Words& words, void (*append)(Bytes&, std::uint32_t)) {
    Bytes bytes;
    for (const std::uint32_t word : words)
        append(bytes, word);
    return bytes;
}

Values plainValues(const Client& client) {
    Values values;
    for (const auto& parameter : client.parameters())
        values.push_back(parameter->plainValue());
    return values;
}

TEST(StateChunk, AppliesWhatItCanAndReportsTheRest) {
    // As an unsigned word -5 wraps to 0xFFFFFFFB. It stands in turn for a version below 0, a
    // negative value count and a negative preset index.
    constexpr std::uint32_t magic = 0x92BA200B, one = bits(1), minusFive = -5;
    const Values untouched{-30, 0, 9};
    const struct {
        const char* what;
        // In order: magic number, format version, two words left at 0, preset index, value count,
        // normalized values. A 1 puts the parameters at 10, 1 and 16; a 0 puts the first and third
        // at -70 and 1.
        Words words;
        bool reads;
        int index;
        // A parameter whose value is absent or NaN stays at its default. The chunk cut short
        // claims INT32_MAX values but holds two: both are applied and the index moves to 1,
        // although the read returns false.
        Values values;
    } cases[] = {
        {"whole", {magic, 0, 0, 0, 1, 3, one, one, one}, true, 1, {10, 1, 16}},
        {"older format", {magic, minusFive, 0, 0, 1, 1, one}, true, 1, {10, 0, 9}},
        {"extra values", {magic, 0, 0, 0, 0, 5, 0, one, 0, one, one}, true, 0, {-70, 1, 1}},
        {"no values", {magic, 0, 0, 0, 1, minusFive}, true, 1, untouched},
        {"not a number", {magic, 0, 0, 0, 0, 3, bits(NAN), one, bits(NAN)}, true, 0, {-30, 1, 9}},
        {"cut short", {magic, 0, 0, 0, 1, INT32_MAX, one, one}, false, 1, {10, 1, 9}},
        {"wrong magic", {magic + 1, 0, 0, 0, 1, 1, one}, false, 0, untouched},
        {"newer format", {magic, 1, 0, 0, 1, 1, one}, false, 0, untouched},
        {"no such preset", {magic, 0, 0, 0, 2, 1, one}, false, 0, untouched},
        {"negative preset", {magic, 0, 0, 0, minusFive, 1, one}, false, 0, untouched},
    };
    for (const auto& [what, words, reads, index, values] : cases) {
        // The expected values count on untouched defaults and on index 0, so a client cannot be
        // reused between cases.
        support::ProbeClient client;
        EXPECT_EQ(client.presetBank().readStateChunk(pack(words, appendLittleEndian32)), reads) << what;
        EXPECT_EQ(client.presetBank().currentIndex(), index) << what;
        EXPECT_EQ(plainValues(client), values) << what;
    }
}

TEST(PresetBank, AShortPresetPutsTheOtherParametersAtTheirDefaults) {
    support::ProbeClient client;
    // Moves the third parameter to 1, so that the 9 expected below proves it was put back to its
    // default.
    client.applyHostParameter(2, 0);
    client.presetBank().apply(client.presetBank().presets()[1]);
    EXPECT_EQ(plainValues(client), (Values{10, 1, 9}));
    EXPECT_EQ(client.presetBank().currentIndex(), 0);
}

struct FxbBank : testing::Test {
    static constexpr std::uint32_t code = fourCharacterCode("Prob");
    // Counted in words: the first program takes seven header words, seven for its name and one
    // value, which makes 15.
    static constexpr std::size_t firstProgram = 39, secondProgram = firstProgram + 15;

    /// Two programs: one value under a name that fills its field, and five values behind a skipped word.
    FxbBank() {
        const auto chunk = fourCharacterCode("CcnK"), program = fourCharacterCode("FxCk");
        words = {chunk, 0, fourCharacterCode("FxBk"), 7, code, 1, 2};
        words.resize(firstProgram);
        words.insert(words.end(), {chunk, 0, program, 1, code, 1, 1});
        words.insert(words.end(), 7, fourCharacterCode("name"));
        // Packed big-endian, 0x04000000 becomes the bytes 04 00 00 00, which read as 4 in
        // little-endian order: the length of the 0xDEAD word to be skipped.
        words.insert(words.end(),
                     {bits(0.25f), chunk, 0x04000000, 0xDEAD, program, 1, code, 1, 5, 'B' << 24});
        words.insert(words.end(), 6, 0);
        words.insert(words.end(), 5, bits(1));
    }

    FxbPresets read(int maxPresets = allPresets) const {
        return presetsFromFxbBank(pack(words, appendBigEndian32), code, parameters, maxPresets);
    }

    const ParameterList parameters = support::ProbeDescription{}.declareParameters();
    Words words;
};

TEST_F(FxbBank, ReadsShortAndLongPrograms) {
    const auto [presets, failed] = read();
    ASSERT_FALSE(failed);
    ASSERT_EQ(presets.size(), 2U);
    EXPECT_EQ(presets[0].name.size(), 28U);
    // The program holds just the 0.25; the others come from the defaults, the last being (9 - 1) /
    // 15.
    EXPECT_EQ(presets[0].normalizedValues, (std::vector{0.25f, 0.0f, 8.0f / 15}));
    EXPECT_EQ(presets[1].name, "B");
    EXPECT_EQ(presets[1].normalizedValues, (std::vector{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(read(1).presets.size(), 1U);
    EXPECT_TRUE(read(0).failed);
}

TEST_F(FxbBank, StopsAtDamageAndKeepsWhatCameBefore) {
    const struct {
        const char* what;
        // The skipped word shifts the later fields of the second program by one, so its value
        // count is at + 7, not at + 6 as in the first.
        std::size_t word;
        std::uint32_t value;
        std::size_t kept;
    } cases[] = {
        {"size beyond the end", 1, 0xFFFFFF7F, 0},
        {"another product", 4, code + 1, 0},
        {"more programs than there are", 6, INT32_MAX, 2},
        {"program version", firstProgram + 3, 2, 0},
        {"negative value count", firstProgram + 6, 0xFFFFFFFF, 0},
        {"program magic", secondProgram, 0, 1},
        {"more values than there are", secondProgram + 7, INT32_MAX, 1},
    };
    for (const auto& [what, word, value, kept] : cases) {
        // The fixture's words are shared by the whole loop, so the old word is put back before the
        // next case.
        const std::uint32_t sound = std::exchange(words[word], value);
        EXPECT_TRUE(read().failed) << what;
        EXPECT_EQ(read().presets.size(), kept) << what;
        words[word] = sound;
    }
}

} // namespace
} // namespace zandrel
