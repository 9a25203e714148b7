/*
 * Loading and resizing both split into three tasks, one for each map, and the task number picks
 * the map. A task writes only its own member of the shared result, so the three need no lock.
 * Loading can do without a pool and then runs the same lambda in a plain loop, while resizing
 * needs one.
 */
#include "zandrel/pbrwidgets/background_images.h"

#include "zandrel/graphics/resample.h"

namespace zandrel {
namespace {

enum Task { diffuseTask, materialTask, depthTask, taskCount };

template <typename Pixel>
void resizeImage(const OwnedImage<Pixel>& source, IntPoint size, OwnedImage<Pixel>& scaled,
                 ResampleFilter filter) {
    // Made anew in each call, because three calls may run at once and could not share one.
    ResampleScratch scratch;
    scaled.resize(size.x, size.y);
    resampleOrCopy(source.view(), scaled.view(), filter, scratch);
}

} // namespace

BackgroundImages loadBackgroundImages(const BackgroundPictures& pictures, ThreadPool* pool) {
    BackgroundImages images;
    // A number that is neither material nor depth means diffuse. Its alpha carries the glow: the
    // grey of the emissive picture, or 0 when that is empty.
    const auto loadBackgroundTask = [&](int task, int /*thread*/) {
        if (task == materialTask)
            images.material = decodeRgba8(pictures.material);
        else if (task == depthTask)
            images.depth = decodeDepthMap(pictures.depth);
        else if (pictures.emissive.empty())
            images.diffuse = decodeDiffuseZeroEmissive(pictures.baseColor);
        else
            images.diffuse = decodeDiffuseWithEmissive(pictures.baseColor, pictures.emissive);
    };
    if (pool != nullptr) {
        // The tasks write into a local by reference, so the return below relies on this call
        // coming back after the last of them has ended.
        pool->runTasks(taskCount, loadBackgroundTask);
    } else {
        for (int task = 0; task < taskCount; ++task)
            loadBackgroundTask(task, 0);
    }
    return images;
}

void resizeBackgroundImages(const BackgroundImages& sources, IntPoint size, BackgroundImages& scaled,
                            ThreadPool& pool) {
    const auto resizeBackgroundTask = [&](int task, int /*thread*/) {
        if (task == materialTask)
            resizeImage(sources.material, size, scaled.material, ResampleFilter::automatic);
        else if (task == depthTask)
            resizeImage(sources.depth, size, scaled.depth, ResampleFilter::magicKernelSharp2021);
        else
            resizeImage(sources.diffuse, size, scaled.diffuse, ResampleFilter::mixed);
    };
    pool.runTasks(taskCount, resizeBackgroundTask);
}

} // namespace zandrel
