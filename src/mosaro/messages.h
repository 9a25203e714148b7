/// Every text that `RasterImage::errorMessage` can answer.
#pragma once

namespace mosaro::messages {

// Each constant points to a string literal, which lasts for the whole run, so a holder may keep
// the pointer and must neither free nor alter the text. Being inline, each constant is one object
// however many source files include it.
inline constexpr const char* uninitialized = "Uninitialized image";
inline constexpr const char* noType = "Image has no type";
inline constexpr const char* unidentifiedFormat = "Unidentified image format";
inline constexpr const char* noDecoder = "Cannot decode this image format in this build";
inline constexpr const char* readFailed = "I/O failure while decoding image";
inline constexpr const char* readAllocationFailed = "Allocation failure while decoding image";
inline constexpr const char* invalidFlags = "Invalid image decoding flags";
inline constexpr const char* decodingFailed = "Image decoding failed";
inline constexpr const char* tooLarge = "Can't have an image that exceeds Mosaro size limitations";
inline constexpr const char* outOfMemory = "Out of memory";
inline constexpr const char* unsupportedConversion = "Unsupported image pixel type conversion";

} // namespace mosaro::messages
