#include "zandrel/flatwidgets/filmstrip.h"

#include "zandrel/core/numeric.h"

#include <cmath>
#include <cstdint>

namespace zandrel {

Filmstrip::Filmstrip(PictureView frames, int count, ResampleOptions resampling, int frameHeight)
    : filmstrip{frames}, frameCount{std::max(count, 1)},
      sourceFrameHeight{frameHeight > 0 ? std::min(frameHeight, frames.height) : frames.height / frameCount},
      options{resampling} {
    frameReady.assign(frameCount, false);
}

void Filmstrip::setFrameSize(IntPoint size) {
    const IntPoint stripSize{size.x, size.y * frameCount};
    if (stripSize == scaledStrip.size())
        return;
    scaledStrip.resize(stripSize.x, stripSize.y);
    frameReady.assign(frameCount, false);
}

PictureView Filmstrip::selectFrame(float value) {
    const int last = frameCount - 1;
    const int index = std::clamp(saturatingCast<int>(std::round(static_cast<float>(last) * value)), 0, last);
    prepareFrame(index);
    return scaledStrip.view().crop(frameRect(scaledStrip.size(), index));
}

IntRect Filmstrip::frameRect(IntPoint stripSize, int index) const {
    const int frameHeight = stripSize.y / frameCount;
    return IntRect::fromSize(0, index * frameHeight, stripSize.x, frameHeight);
}

PictureView Filmstrip::sourceFrame(int index) const {
    const std::int64_t top = std::int64_t{index} * sourceFrameHeight;
    if (top >= filmstrip.height)
        return {};
    return filmstrip.clip(IntRect::fromSize(0, static_cast<int>(top), filmstrip.width, sourceFrameHeight));
}

void Filmstrip::prepareFrame(int index) {
    if (std::exchange(frameReady[index], true))
        return;
    stretchPicture(sourceFrame(index), scaledStrip.view().crop(frameRect(scaledStrip.size(), index)),
                   resampleScratch, options);
}

} // namespace zandrel
