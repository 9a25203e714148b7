/// Decoding a picture of the editor's largest size, beside independent decoders of the same picture.

#include "mosaro/raster_image.h"
#include "support/peer_codecs.h"
#include "zelk/zelk_encoder.h"

#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

using namespace mosaro;
using namespace support;
using enum PixelFormat;

namespace {

enum Decoder { ours, libjpegTurbo, stbImageOnPng };

/// From 0 up, the picture's noise in levels.
enum Texture { flat = -1, smooth = 0, grainy = 6 };

// A flat picture stays as constructed and skips the generator, so -1 never reaches it as a noise
// level.
RasterImage makePicture(PixelFormat format, Texture texture) {
    constexpr int width = 1642, height = 1230;
    return texture == flat ? RasterImage{format, width, height}
                           : makeTestPicture(format, width, height, texture);
}

void measure(benchmark::State& state, const Bytes& file, auto decode) {
    for (auto _ : state) {
        // Keeps the compiler from dropping a result that nothing reads.
        benchmark::DoNotOptimize(decode());
    }
    state.counters["fileBytes"] = static_cast<double>(file.size());
}

void measureOurs(benchmark::State& state, const Bytes& file, DecodeFlags flags) {
    // A new image on each pass, so none starts with what the previous one left behind.
    measure(state, file, [&] { return RasterImage{}.decodeFromBytes(file, flags); });
}

template <int LumaFactor, bool Progressive, Texture Kind, Decoder Which>
void jpeg(benchmark::State& state) {
    // Both decoders read this same file, written by the peer. A factor of 2 in both directions
    // stores colour at half the width and height of the brightness.
    const Bytes file = peer::writeJpeg(makePicture(rgb8, Kind), {LumaFactor, LumaFactor, Progressive});
    if constexpr (Which == ours) {
        // Colour and alpha match the rgba8 asked of the peer, so that both produce four channels.
        measureOurs(state, file, wantRgb | wantAlpha);
    } else {
        measure(state, file, [&] { return peer::readJpeg(file, rgba8).width; });
    }
}

template <PixelFormat Format, Texture Kind, Decoder Which>
void zelk(benchmark::State& state) {
    const Bytes file = encodeZelk(makePicture(Format, Kind));
    if constexpr (Which == ours) {
        measureOurs(state, file, {});
    } else {
        // The PNG is made from the decoded zelk file, so both formats hold the same pixels. In
        // this branch fileBytes counts the PNG.
        const Bytes png = pngFileOf(decoded(file));
        measure(state, png, [&] {
            // The two stb loaders return different pointer types, which void* unites for
            // stbi_image_free. Width, height and channel count share one dummy, and the final 0
            // keeps the file's own channels.
            const auto load = [&](auto loader) -> void* {
                int unused = 0;
                return loader(png.data(), static_cast<int>(png.size()), &unused, &unused, &unused, 0);
            };
            const bool isWide = sampleDepth(Format) == SampleDepth::bits16;
            stbi_image_free(isWide ? load(stbi_load_16_from_memory) : load(stbi_load_from_memory));
            return isWide;
        });
    }
}

template <PixelFormat A, PixelFormat B>
void convertThereAndBack(benchmark::State& state) {
    RasterImage image = makePicture(A, grainy);
    for (auto _ : state) {
        // An iteration is two conversions and ends in format A, ready for the next; && skips the
        // way back if the way out fails. What B cannot hold is lost on the first pass: after grey8
        // the picture stays grey.
        benchmark::DoNotOptimize(image.convertFormat(B) && image.convertFormat(A));
    }
}

} // namespace

#define TIME(...) BENCHMARK(__VA_ARGS__)->Unit(benchmark::kMillisecond)
// Appends the decoder as the last template argument, where jpeg and zelk expect it.
#define COMPARE(function, other, ...)                                                                        \
    TIME(function<__VA_ARGS__, ours>);                                                                       \
    TIME(function<__VA_ARGS__, other>)

constexpr bool sequential = false;
constexpr bool progressive = true;

COMPARE(jpeg, libjpegTurbo, 1, sequential, smooth);
COMPARE(jpeg, libjpegTurbo, 1, sequential, grainy);
COMPARE(jpeg, libjpegTurbo, 2, sequential, smooth);
COMPARE(jpeg, libjpegTurbo, 2, sequential, grainy);
COMPARE(jpeg, libjpegTurbo, 2, progressive, grainy);
COMPARE(zelk, stbImageOnPng, rgba8, flat);
COMPARE(zelk, stbImageOnPng, rgba8, smooth);
COMPARE(zelk, stbImageOnPng, rgba8, grainy);
COMPARE(zelk, stbImageOnPng, grey8, flat);
COMPARE(zelk, stbImageOnPng, grey8, smooth);
COMPARE(zelk, stbImageOnPng, grey8, grainy);
COMPARE(zelk, stbImageOnPng, rgb16, flat);
COMPARE(zelk, stbImageOnPng, rgb16, smooth);
TIME(convertThereAndBack<rgba8, rgb8>);
TIME(convertThereAndBack<rgba8, grey8>);
TIME(convertThereAndBack<rgba8, rgba16>);
TIME(convertThereAndBack<rgb16, grey16>);

BENCHMARK_MAIN();
