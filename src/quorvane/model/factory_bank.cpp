/*
 * Builds the factory programs into the image of an FXB bank while compiling, so that the running
 * program merely hands out a view of constant bytes. `BankWriter` appends a bank header, a
 * reserved field and then each program's header, name and values. Words are stored with the high
 * byte first. The sizes below must agree with what the writer puts out.
 */
#include "quorvane/model/factory_bank.h"

#include "quorvane/model/factory_programs.h"
#include "quorvane/model/product.h"
#include "zandrel/client/fxb_bank.h"

#include <bit>
#include <numbers>

namespace quorvane {
namespace {

namespace fxb = zandrel::fxb;

// Seven words of four bytes, as `putHeader` writes them.
constexpr std::size_t headerBytes = 28;
constexpr std::size_t programBytes = headerBytes + fxb::programNameBytes + gateParamCount * sizeof(float);
// Too small a size stops the compilation, since a constant expression can't write past an array.
// Too large a size would go unnoticed and leave zeros at the end.
constexpr std::size_t bankBytes = headerBytes + fxb::reservedBytes + factory::programs.size() * programBytes;

/// For x >= 1. The standard logarithm cannot run at compile time.
constexpr double naturalLog(double x) {
    // Halving brings x below 2 and adds ln 2 each time. The rest comes from the series 2(r + r^3/3
    // + r^5/5 + ...), where r stays below 1/3, so it converges fast. For 6, two halvings leave
    // 1.5, r is 0.2, and 1.386 + 0.405 gives 1.792.
    double sum = 0;
    while (x >= 2) {
        x /= 2;
        sum += std::numbers::ln2;
    }
    const double ratio = (x - 1) / (x + 1);
    double power = ratio;
    for (int n = 1; n < 40; n += 2, power *= ratio * ratio)
        sum += 2 * power / n;
    return sum;
}

constexpr double normalized(double value, double min, double max) {
    return (value - min) / (max - min);
}

constexpr double normalized(double value, LinearRange range) {
    return normalized(value, range.min, range.max);
}

// A logarithmic scale that gives short times more of the range, with 0 ms at 0 and `maxMs` at 1.
// With an offset of 1 and a maximum of 99, 9 ms lands at ln 10 / ln 100 = 0.5. Times must not be
// negative, as `naturalLog` needs at least 1.
constexpr double normalized(double milliseconds, TimingRange range) {
    return naturalLog(1 + milliseconds / range.offsetMs) / naturalLog(1 + range.maxMs / range.offsetMs);
}

class BankWriter {
public:
    constexpr std::array<std::uint8_t, bankBytes> write() {
        putHeader(fxb::bankMagic, factory::programs.size());
        putText("", fxb::reservedBytes);
        for (const factory::Program& program : factory::programs) {
            putHeader(fxb::programMagic, gateParamCount);
            putText(program.name, fxb::programNameBytes);
            putSettings(program.settings);
        }
        return bytes;
    }

private:
    constexpr void putHeader(std::uint32_t magic, std::uint32_t count) {
        constexpr std::uint32_t skippedBytes = 0;
        constexpr std::uint32_t productVersion = productIdentity.versionMajor;
        for (const std::uint32_t word : {fxb::chunkMagic, skippedBytes, magic, fxb::formatVersion,
                                         productIdentity.productCode, productVersion, count})
            putWord(word);
    }

    // The values carry no names, so their order alone tells which parameter each belongs to. It
    // has to match the parameter list, and the number of values has to equal `gateParamCount`.
    constexpr void putSettings(const GateSettings& settings) {
        putValue(normalized(settings.thresholdDb, thresholdRangeDb));
        putValue(normalized(settings.attackMs, attackRange));
        putValue(normalized(settings.holdMs, holdRange));
        putValue(normalized(settings.releaseMs, releaseRange));
        putValue(normalized(settings.mixPercent, percentRange));
        putValue(normalized(settings.smoothPercent, percentRange));
        putSwitch(settings.oversampling);
        // Choices are spread evenly over 0 to 1: of three names, the middle one is stored as 0.5.
        putValue(normalized(settings.vcaMode, 0, vcaModeNames.size() - 1));
        putSwitch(settings.midiInput);
        putSwitch(settings.manualOpen);
        putSwitch(settings.sequencerOn);
        putSwitch(settings.sequencerWithDetector);
        putSwitch(settings.retrigger);
        putValue(normalized(settings.numSteps, 1, maxSteps));
        putValue(normalized(settings.rate, 0, rateNames.size() - 1));
        for (int step = 0; step < maxSteps; ++step)
            putSwitch(settings.isStepOpen(step));
    }

    constexpr void putSwitch(bool on) { putValue(on ? 1 : 0); }
    // Stores the bits of a 32-bit float. 0.5 is 0x3F000000 and becomes the bytes 3F 00 00 00.
    constexpr void putValue(double value) {
        putWord(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
    }

    constexpr void putWord(std::uint32_t word) {
        for (const int shift : {24, 16, 8, 0})
            bytes[size++] = static_cast<std::uint8_t>(word >> shift);
    }

    // Fills the field exactly: longer text is cut, shorter text is padded with zeros. Text as long
    // as the field gets no terminator.
    constexpr void putText(std::string_view text, std::size_t fieldBytes) {
        for (std::size_t i = 0; i < fieldBytes; ++i)
            bytes[size++] = i < text.size() ? text[i] : '\0';
    }

    std::array<std::uint8_t, bankBytes> bytes{};
    std::size_t size = 0;
};

// Lives as long as the program, so the view that `factoryBank` returns never dangles.
constexpr auto bank = BankWriter{}.write();

} // namespace

zandrel::ByteView factoryBank() {
    return bank;
}

} // namespace quorvane
