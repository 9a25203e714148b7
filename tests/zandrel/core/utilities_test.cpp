/*
 * Checks the small helpers for numbers, text, bytes, identifiers and float settings, mostly at
 * their limits. Each helper is tested by itself, and the expectations fix what happens on unusable
 * input: a failure flag, a saturated or zero value, or text cut to fit.
 */
#include "zandrel/core/binary.h"
#include "zandrel/core/float_environment_guard.h"
#include "zandrel/core/numeric.h"
#include "zandrel/core/scan_number.h"
#include "zandrel/core/text.h"
#include "zandrel/core/uuid.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace zandrel {
namespace {

TEST(ScanNumber, ReadsDecimalAndHexadecimalNumbers) {
    const struct {
        const char* text;
        bool allowFloat;
        // Value, index of the first character not consumed, and failure. Two blanks and the seven
        // characters of -12.5e1 give 9. An exponent mark without digits is consumed, a vertical
        // tab is not skipped as a blank, and without allowFloat reading stops at the point and
        // saturates to 32 bits.
        ScannedNumber expected;
    } cases[] = {
        {"  -12.5e1xyz", true, {-125, 9, false}},
        {"+.25", true, {0.25, 4, false}},
        {"25E-2", true, {0.25, 5, false}},
        {"0x1p4", true, {16, 5, false}},
        {"0X1F.8", true, {31.5, 6, false}},
        {"1e", true, {1, 2, false}},
        {"0e999", true, {0, 5, false}},
        {"1e99999999999", true, {INFINITY, 13, false}},
        {"\v5", true, {0, 0, true}},
        {"abc", true, {0, 0, true}},
        {"+-1", true, {0, 1, true}},
        {"", true, {0, 0, true}},
        {"7.9e3", false, {7, 1, false}},
        {"99999999999", false, {2147483647, 11, false}},
        {"-99999999999", false, {-2147483648.0, 12, false}},
    };
    for (const auto& [text, allowFloat, expected] : cases) {
        const ScannedNumber number = scanNumber(text, allowFloat);
        EXPECT_EQ(std::tie(number.value, number.end, number.failed),
                  std::tie(expected.value, expected.end, expected.failed))
            << text;
    }
}

TEST(SaturatingCast, IsDefinedForEveryInput) {
    EXPECT_EQ(saturatingCast<int>(-2.9), -2);
    // This float is 2^31, one above the largest int, where a plain cast would be undefined.
    EXPECT_EQ(saturatingCast<int>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(saturatingCast<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(saturatingCast<std::uint8_t>(-1.0f), 0);
    EXPECT_EQ(saturatingCast<int>(NAN), 0);
}

TEST(Text, IsCutToFitAndTerminated) {
    char buffer[4];
    EXPECT_EQ(copyText(buffer, "Threshold"), "Thr");
    EXPECT_STREQ(buffer, "Thr");
    // Returns the text that fitted, three characters and the terminator, rather than the five that
    // were wanted.
    EXPECT_EQ(formatText(buffer, "%d", 12345), "123");
    EXPECT_EQ(copyText({}, "x"), "");
}

TEST(Binary, WordsComeBackInTheirByteOrderAndAShortReadFailsForGood) {
    Bytes bytes;
    appendBigEndian32(bytes, 0x0B20BA92);
    appendLittleEndian32(bytes, 0x0B20BA92);
    EXPECT_EQ(std::vector(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{0x0B, 0x20, 0xBA, 0x92, 0x92, 0xBA, 0x20, 0x0B}));

    ByteCursor cursor{bytes};
    EXPECT_EQ(cursor.takeLittleEndian32(), 0x92BA200BU);
    EXPECT_FALSE(cursor.failed());
    // Four bytes are left, so taking five fails. The next read would fit, but gives 0 because the
    // failure sticks.
    EXPECT_TRUE(cursor.take(5).empty());
    EXPECT_EQ(cursor.takeBigEndian32(), 0U);
    EXPECT_TRUE(cursor.failed());
}

TEST(Uuid, IsFormattedInOrderAndRandomApartFromItsVersionAndVariant) {
    const auto asString = [](const UuidText& text) { return std::string{text.begin(), text.end()}; };
    EXPECT_EQ(asString(formatUuid({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0, 1, 2, 3, 4, 5, 6, 7})),
              "01234567-89ab-cdef-0001-020304050607");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = asString(formatUuid(makeRandomUuid()));
        EXPECT_TRUE(seen.insert(text).second);
        // Eight digits, a dash, four digits and a dash put the version at index 14; five
        // characters on, at 19, is the variant.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string_view{"89ab"}.find(text[19]), std::string_view::npos);
    }
}

TEST(FloatEnvironmentGuard, FlushesDenormalsAndGivesTheCallerItsWordsBack) {
    // Destroyed last, so the settings loaded below do not leak into other tests.
    const FloatEnvironmentGuard restoresTheTestRunner;
    // Differs from what the guard sets in both words, so the final check can tell restoring from
    // leaving alone.
    const FloatEnvironment hosts{.sseControl = 0x3F80, .x87Control = 0x0C7F};
    hosts.load();
    {
        const FloatEnvironmentGuard guard;
        EXPECT_EQ(FloatEnvironment::current(), (FloatEnvironment{0x9FFF, 0x037F}));
        // Volatile keeps the product from being computed at compile time. The exact 1e-40 is below
        // the smallest normal float, about 1.2e-38, but would survive as a denormal without
        // flushing.
        volatile float tiny = 1e-30f;
        EXPECT_EQ(tiny * 1e-10f, 0.0f);
    }
    EXPECT_EQ(FloatEnvironment::current(), hosts);
}

} // namespace
} // namespace zandrel
