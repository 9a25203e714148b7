/*
 * Derives the pixel aspect and the dots per inch from two kinds of segment. JFIF has its fields at
 * fixed places and is read straight from the input. Exif refers to its parts by offset, so the
 * whole segment is copied into memory and walked by TiffBlock, whose findings are applied only if
 * the walk succeeds. Both write to the same `Resolution`, so where both are present the later one
 * in the file prevails.
 */
#include "mosaro/codecs/jpeg/metadata.h"

#include <algorithm>

namespace mosaro::jpeg {
namespace {

using namespace std::string_view_literals;

// The literal suffix keeps the zeros in the length, 5 here and 6 below. A plain C string would end
// at the first of them.
constexpr auto jfifIdentifier = "JFIF\0"sv;
constexpr auto exifIdentifier = "Exif\0\0"sv;

// The two formats number the same units differently: inch is 1 in JFIF and 2 in Exif.
enum class JfifUnit : std::uint8_t { none, inch, centimetre };
enum class ExifUnit : std::uint16_t { inch = 2, centimetre = 3 };
enum class ExifTag : std::uint16_t { xResolution = 282, yResolution = 283, resolutionUnit = 296 };

// 28 dots per centimetre are 2800 per metre, or about 71 per inch.
float perInch(float perCentimetre) {
    return perCentimetre * 100 / Resolution::inchesPerMetre;
}

/// The TIFF structure inside an Exif segment: a header, then a chain of directories of entries.
class TiffBlock {
public:
    // Only views the bytes, so the block has to outlive this object.
    explicit TiffBlock(std::span<const std::uint8_t> block) : bytes{block} {}

    /// False for a malformed block.
    bool readDirectories() {
        // The order matters: the size is checked before anything is loaded, and the first byte,
        // which settles the byte order, before 42 is read with it.
        if (!holds(0, headerSize) || !(hasPrefix(bytes, "II") || hasPrefix(bytes, "MM")) ||
            load<std::uint16_t>(2) != 42) {
            return false;
        }
        // Directories do not overlap, so a chain that is longer than the block runs in a circle.
        std::size_t bytesWalked = 0;
        std::size_t offset = load<std::uint32_t>(4);
        while (offset != 0 && offset <= bytes.size() && bytesWalked <= bytes.size()) {
            // If even the count does not fit, zero entries still ask for six bytes, so the test
            // below ends the walk.
            const std::size_t entryCount = holds(offset, countSize) ? load<std::uint16_t>(offset) : 0;
            const std::size_t size = countSize + entryCount * entrySize + linkSize;
            if (!holds(offset, size)) {
                // A directory that is cut off is no error; entries from earlier directories still
                // count.
                return true;
            }
            for (std::size_t i = 0; i < entryCount; ++i) {
                readEntry(offset + countSize + i * entrySize);
            }
            bytesWalked += size;
            offset = load<std::uint32_t>(offset + size - linkSize);
        }
        // Zero is the regular end of the chain. A link beyond the block, or a circle, leaves
        // another offset: in a block of 100 bytes, a directory of 42 that links to itself is left
        // after three rounds.
        return offset == 0;
    }

    void applyTo(Resolution& resolution) const {
        // With no entries the defaults apply, which give square pixels at 72 per inch. An unknown
        // unit changes nothing.
        if (unit == ExifUnit::inch || unit == ExifUnit::centimetre) {
            resolution = {Resolution::finiteOrUnknown(horizontal / vertical),
                          Resolution::finiteOrUnknown(unit == ExifUnit::inch ? vertical : perInch(vertical))};
        }
    }

private:
    static constexpr std::size_t headerSize = 8;
    static constexpr std::size_t countSize = 2;
    static constexpr std::size_t entrySize = 12;
    static constexpr std::size_t linkSize = 4;

    bool holds(std::size_t offset, std::size_t size) const { return offset + size <= bytes.size(); }

    template <typename Uint>
    Uint load(std::size_t offset) const {
        return bytes[0] == 'I' ? loadLittleEndian<Uint>(&bytes[offset]) : loadBigEndian<Uint>(&bytes[offset]);
    }

    void readEntry(std::size_t entry) {
        // An entry is a tag, a type, a count and four bytes of value. A rational is too long for
        // those, so they hold its offset; the unit stands there itself.
        const std::size_t value = entry + 8;
        switch (ExifTag{load<std::uint16_t>(entry)}) {
        case ExifTag::xResolution: readRational(load<std::uint32_t>(value), horizontal); break;
        case ExifTag::yResolution: readRational(load<std::uint32_t>(value), vertical); break;
        case ExifTag::resolutionUnit: unit = ExifUnit{load<std::uint16_t>(value)}; break;
        }
    }

    void readRational(std::size_t offset, float& result) const {
        // A rational outside the block leaves the default in place. The division is done in
        // double, which holds 32-bit integers exactly; a zero denominator gives a result that
        // applyTo passes through finiteOrUnknown.
        if (holds(offset, 8)) {
            result = static_cast<float>(static_cast<double>(load<std::uint32_t>(offset)) /
                                        load<std::uint32_t>(offset + 4));
        }
    }

    std::span<const std::uint8_t> bytes;
    float horizontal = 72;
    float vertical = 72;
    ExifUnit unit = ExifUnit::inch;
};

} // namespace

JpegError readJfifSegment(Input& input, int size, Resolution& resolution) {
    if (size < std::ssize(jfifIdentifier)) {
        return JpegError::badSegmentLength;
    }
    // The identifier, a version, the unit and two densities.
    std::array<std::uint8_t, 12> fields{};
    // Together, the read and the skip consume the segment exactly, so the next marker is found
    // even when the segment is too short to use.
    const int count = std::min(size, static_cast<int>(fields.size()));
    input.read(std::span{fields}.first(count));
    input.skip(size - count);
    if (count < std::ssize(fields) || !hasPrefix(fields, jfifIdentifier)) {
        return JpegError::none;
    }
    const float horizontal = loadBigEndian<std::uint16_t>(&fields[8]);
    const float vertical = loadBigEndian<std::uint16_t>(&fields[10]);
    // The ratio holds without a unit as well, so it is set before the unit is looked at.
    resolution.pixelAspect = Resolution::finiteOrUnknown(horizontal / vertical);
    // A unit byte above 2 matches no case and leaves the earlier dots per inch.
    switch (JfifUnit{fields[7]}) {
    case JfifUnit::none: resolution.dotsPerInch = Resolution::unknown; break;
    case JfifUnit::inch: resolution.dotsPerInch = vertical; break;
    case JfifUnit::centimetre: resolution.dotsPerInch = perInch(vertical); break;
    }
    return JpegError::none;
}

JpegError readExifSegment(Input& input, int size, Resolution& resolution) {
    if (size < 0) {
        return JpegError::badSegmentLength;
    }
    const HeapBlock block = allocateBlock(size);
    if (!block) {
        return JpegError::outOfMemory;
    }
    const std::span segment{block.get(), static_cast<std::size_t>(size)};
    input.read(segment);
    // Other kinds of metadata, such as XMP, use this marker too. They are read and ignored.
    if (hasPrefix(segment, exifIdentifier)) {
        TiffBlock tiff{segment.subspan(exifIdentifier.size())};
        if (!tiff.readDirectories()) {
            return JpegError::corruptData;
        }
        tiff.applyTo(resolution);
    }
    return JpegError::none;
}

} // namespace mosaro::jpeg
