/// Why a JPEG file was refused. The image only reports that decoding failed.
#pragma once

namespace mosaro {

enum class [[nodiscard]] JpegError{
    none = 0,
    unsupportedRequest = -1, ///< A component count that the decoder does not produce.
    strayMarker = -2,        ///< RSTn, TEM or JPG among the headers.
    outOfMemory = -224,
    badSuccessiveApproximation = -226,
    badSpectralSelection = -227,
    badRestartMarker = -229,
    corruptData = -230, ///< In the entropy-coded data or in an Exif block.
    unsupportedSampling = -231,
    unsupportedComponentCount = -232,
    undefinedHuffmanTable = -234,
    undefinedQuantisationTable = -235,
    shortQuantisationSegment = -237,
    unsupportedFrameType = -238,
    noStartOfImage = -239,
    noUsableScan = -240,
    arithmeticCoding = -241,
    unknownScanComponent = -243,
    badScanLength = -244,
    badRestartLength = -245,
    badSegmentLength = -246,
    badFrameLength = -247,
    tooManyComponents = -248,
    badWidth = -249,
    badHeight = -250,
    badPrecision = -251,
    badQuantisationNumber = -252,
    badQuantisationLength = -253,
    badHuffmanLength = -254,
    badHuffmanSlot = -255,
    badHuffmanCounts = -256, ///< 256 codes or more, or more than their lengths have room for.
};

constexpr bool failed(JpegError error) {
    return error != JpegError::none;
}

} // namespace mosaro
