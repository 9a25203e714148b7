/*
 * Checks the resampling kernels against tabulated values and the resampler against slow
 * double-precision sums. The expected pixels are built from one weight list per axis, made
 * straight from the kernel functions, so kernel table and resampling engine are tested apart and
 * then together. Later tests fix alpha, colour space and edge handling with small pictures that
 * can be worked out by hand. The last two cover the scratch memory, which is reused between calls
 * but belongs to one thread at a time.
 */
#include "zandrel/graphics/resample.h"

#include "support/allocation_counter.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace zandrel;
using namespace support;
using enum ResampleFilter;

namespace {

const ResampleKernel& kernelOf(ResampleFilter filter) {
    return resampleKernels[static_cast<std::size_t>(filter)];
}

// Each call has its own scratch, which lets several threads use this helper at once.
template <typename Pixel>
OwnedImage<Pixel> resampled(const OwnedImage<Pixel>& source, IntPoint size, ResampleFilter filter,
                            ResampleOptions options = {}) {
    OwnedImage<Pixel> target{size.x, size.y};
    ResampleScratch scratch;
    resample(source.view(), target.view(), filter, scratch, options);
    return target;
}

/// The weights with which `filter` makes target sample `index` of an axis, by the textbook definition.
std::vector<double> weightsFor(ResampleFilter filter, int index, int sourceSize, int targetSize) {
    const double ratio = static_cast<double>(targetSize) / sourceSize;
    // The choice is made per axis, so one picture can be enlarged across with catmullRom and
    // reduced down with mitchell.
    if (filter == automatic)
        filter = ratio > 1 ? catmullRom : mitchell;
    std::vector<double> weights(sourceSize);
    double total = 0;
    // The 40 extra samples on both sides exceed the widest reach used here: a support of 5 at a
    // ratio of 6 / 15 spans 12.5 source samples.
    for (int i = -40; i < sourceSize + 40; ++i) {
        // Both centres are measured in source samples, and shrinking stretches the kernel by the
        // inverse ratio. For 15 to 6 samples, target 0 is centred at 0.5 / 0.4 = 1.25, so source 1
        // lies at (1.5 - 1.25) x 0.4 = 0.1.
        const double distance = (i + 0.5 - (index + 0.5) / ratio) * std::min(ratio, 1.0);
        const double weight = kernelOf(filter).kernel(float(distance), float(std::min(ratio, 1 / ratio)));
        // Weights that fall outside the picture go to its first or last sample, which is what the
        // clamp edge means.
        weights[std::clamp(i, 0, sourceSize - 1)] += weight;
        total += weight;
    }
    // Sampled kernels do not add up to exactly 1, and without this division a flat picture would
    // change its brightness.
    for (double& weight : weights)
        weight /= total;
    return weights;
}

} // namespace

TEST(ResampleKernel, HasTheValuesOfItsFormula) {
    const struct {
        ResampleFilter filter;
        float support;
        std::array<double, 6> values; // At 0, 0.25, 0.75, 1.75, 2.75 and 3.75.
    } cases[] = {
        {box, 0.75f, {1, 1, 0, 0, 0, 0}},
        {triangle, 1, {1, 0.75, 0.25, 0, 0, 0}},
        {cubicBSpline, 2, {0.6666667, 0.6119792, 0.3151042, 0.0026042, 0, 0}},
        {catmullRom, 2, {1, 0.8671875, 0.2265625, -0.0234375, 0, 0}},
        {mitchell, 2, {0.8888889, 0.7821181, 0.2560764, -0.0147569, 0, 0}},
        {lanczos2, 2, {1, 0.8773541, 0.2353467, -0.0179052, 0, 0}},
        {lanczos2Point5, 3, {1, 0.8855796, 0.2576086, -0.0473159, 0, 0}},
        {lanczos3, 3, {1, 0.8900671, 0.2701898, -0.0677913, 0.0073559, 0}},
        {lanczos4, 4, {1, 0.8945425, 0.283049, -0.091779, 0.0315084, -0.0039757}},
        {quadraticBSpline, 3, {0.75, 0.6875, 0.28125, 0, 0, 0}},
        {mixed, 3, {1.01875, 0.9159375, 0.254375, -0.0604688, 0, 0}},
        {magicKernelSharp2013, 3, {1.0625, 0.953125, 0.25, -0.0703125, 0, 0}},
        {magicKernelSharp2021, 5, {1.001736, 0.8980035, 0.2326389, -0.0399306, 0.0069444, -0.0019531}},
    };
    for (const auto& c : cases) {
        const ResampleKernel& entry = kernelOf(c.filter);
        SCOPED_TRACE(static_cast<int>(c.filter));
        EXPECT_EQ(entry.support(0.5f), c.support);
        // The kernel must have reached zero at its support, or cutting it off there would leave a
        // visible jump.
        EXPECT_EQ(entry.kernel(c.support, 0.5f), 0.0f);
        // The square of 1e-30 underflows to zero in a float, so a kernel that divides by such a
        // product near its centre would give NaN or infinity here.
        EXPECT_NEAR(entry.kernel(1e-30f, 0.5f), c.values[0], 1e-6);
        auto value = c.values.begin();
        // The distances follow the order of the values in the table. Two of them are negative
        // because a kernel has to be symmetric.
        for (const float distance : {0.0f, 0.25f, -0.75f, 1.75f, -2.75f, 3.75f})
            EXPECT_NEAR(entry.kernel(distance, 0.5f), *value++, 1e-6) << distance;
    }
}

TEST(Resample, EveryFilterReachesTheEngine) {
    const auto source = randomImage<ColorL16>(10, 15, 1);
    for (int number = 0; number < std::ssize(resampleKernels); ++number) {
        const auto filter = static_cast<ResampleFilter>(number);
        // Going from 10 to 17 columns and from 15 to 6 rows puts enlarging and shrinking into one
        // call.
        const auto target = resampled(source, {17, 6}, filter);
        for (int i = 0; i < 17 * 6; ++i) {
            const std::vector<double> across = weightsFor(filter, i % 17, 10, 17);
            const std::vector<double> down = weightsFor(filter, i / 17, 15, 6);
            double expected = 0;
            // The filter is separable, so a source pixel's share is its column weight times its
            // row weight.
            for (int j = 0; j < 10 * 15; ++j)
                expected += source.view().at(j % 10, j / 10).l * across[j % 10] * down[j / 10];
            // Negative lobes can push the sum outside 16 bits, where the result must saturate
            // instead of wrapping round.
            ASSERT_NEAR(target.view().at(i % 17, i / 17).l, std::clamp(expected, 0.0, 65535.0), 1.0)
                << number;
        }
    }
}

TEST(Resample, KeepsAFlatPictureFlatAtAnyRatio) {
    const ColorRgba8 color{10, 100, 200, 255};
    for (int number = 0; number < std::ssize(resampleKernels); ++number) {
        for (const int from : {1, 2, 3, 7, 12, 45}) {
            for (const int to : {1, 2, 3, 9, 12, 35}) {
                for (const auto edge : {ResampleEdge::clamp, ResampleEdge::reflect, ResampleEdge::wrap}) {
                    // The source is from x to and the target to x from, so one call uses a ratio
                    // and its inverse. Sources of one or two pixels are narrower than the wide
                    // kernels, whose edge rule then has to be applied again and again.
                    const auto target = resampled(filledImage(from, to, color), {to, from},
                                                  ResampleFilter{number}, {.edge = edge});
                    ASSERT_EQ(paintedArea(target.view(), color), IntRect{})
                        << number << ' ' << from << ' ' << to;
                }
            }
        }
    }
}

TEST(Resample, HonoursAlphaColourSpaceAndEdges) {
    auto pair = filledImage<ColorRgba8>(2, 1, {0, 200, 0, 0});
    pair.view().at(0, 0) = {254, 0, 0, 254};
    const auto merged = [&](ResampleOptions options) {
        return resampled(pair, {1, 1}, box, options).view().at(0, 0);
    };
    // By default the channels are averaged independently, and the green of the fully transparent
    // pixel counts: (0 + 200) / 2 = 100.
    EXPECT_EQ(merged({}), (ColorRgba8{127, 100, 0, 127}));
    EXPECT_EQ(merged({.alpha = ResampleAlpha::premultiplied}), (ColorRgba8{127, 100, 0, 127}));
    // Weighing by alpha removes the invisible green and keeps red at full strength, while alpha
    // itself is still halved.
    EXPECT_EQ(merged(srgbWithAlpha), (ColorRgba8{254, 0, 0, 127}));
    // Averaging in linear light makes the mean of 254 and 0 come out as 187, and alpha is
    // converted like the colours here.
    EXPECT_EQ(merged({.colorSpace = ResampleColorSpace::srgb}), (ColorRgba8{187, 146, 0, 187}));

    const auto faded = resampled(filledImage<ColorRgba16>(1, 1, {1600, 0, 0, 0}), {2, 2}, triangle,
                                 {.edge = ResampleEdge::zero});
    // The target centre is a quarter pixel from the source centre on both axes, so 1600 x 0.75 x
    // 0.75 = 900 remains and the rest is taken from zeros.
    EXPECT_EQ(faded.view().at(0, 0).r, 900);

    // A quarter of the first target pixel comes from beyond the edge, where the second pixel is mirrored.
    auto step = filledImage<ColorL16>(2, 1, {0});
    step.view().at(1, 0) = {1600};
    // The mirrored 1600 has weight 0.25 and gives 400; clamping would repeat the zero pixel and
    // give 0.
    EXPECT_EQ(resampled(step, {4, 1}, triangle, {.edge = ResampleEdge::reflect}).view().at(0, 0).l, 400);
}

TEST(Resample, CopiesAtEqualSizesAndReusesItsScratch) {
    const auto source = randomImage<ColorRgba8>(20, 20, 2);
    auto target = filledImage<ColorRgba8>(20, 20, {});
    ResampleScratch scratch;
    // An empty source or target must leave the target untouched, otherwise the painted area below
    // would be larger than the third call's crop.
    resampleOrCopy(source.view().crop({}), target.view(), mixed, scratch);
    resampleOrCopy(source.view(), target.view().crop({}), mixed, scratch);
    resampleOrCopy(source.view(), target.view().crop({2, 3, 17, 18}), mixed, scratch);
    EXPECT_EQ(paintedArea(target.view()), (IntRect{2, 3, 17, 18}));

    const AllocationCounter allocations;
    // This fits into the scratch grown by the 15 x 15 call: mitchell reaches 2 x 20 / 12 = 3.3
    // samples, less than the 3 x 20 / 15 = 4 of mixed.
    resampleOrCopy(source.view(), target.view().crop({0, 0, 12, 12}), mitchell, scratch);
    resampleOrCopy(source.view(), target.view(), mixed, scratch);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(differingArea(source.view(), target.view()), IntRect{});
}

TEST(Resample, ThreadsUseDifferentFiltersAtOnce) {
    const auto source = randomImage<ColorRgba8>(60, 60, 3);
    // Declared after the source, so the threads are joined before the picture they read is
    // destroyed.
    std::vector<std::jthread> threads;
    for (const ResampleFilter filter : {mixed, lanczos4, magicKernelSharp2021}) {
        // The expected picture is made on the main thread before its own thread starts, though
        // earlier threads may already be running.
        threads.emplace_back([&source, filter, alone = resampled(source, {41, 77}, filter)] {
            for (int i = 0; i < 20; ++i)
                EXPECT_EQ(differingArea(resampled(source, {41, 77}, filter).view(), alone.view()), IntRect{});
        });
    }
}
