/// A picture of equally high frames, one under the other, that show a value from 0 at the top to 1 at the
/// bottom. A frame is resampled the first time it is shown at a size. One thread uses a strip at a time.
#pragma once

#include "zandrel/flatwidgets/scaled_picture.h"

namespace zandrel {

class Filmstrip {
public:
    /// The frame height that shares the picture's height equally among the frames.
    static constexpr int equalFrames = 0;

    /// Fewer than one frame counts as one, and a `frameHeight` below one is `equalFrames`. Rows left over
    /// below the last frame are not shown, and what of a frame lies below the picture is transparent.
    Filmstrip(PictureView frames, int count, ResampleOptions resampling, int frameHeight = equalFrames);

    void setFrameSize(IntPoint size);

    /// The frame nearest to a normalized value, which may be any number.
    [[nodiscard]] PictureView selectFrame(float value);

private:
    [[nodiscard]] IntRect frameRect(IntPoint stripSize, int index) const;
    [[nodiscard]] PictureView sourceFrame(int index) const;
    void prepareFrame(int index);

    const PictureView filmstrip;
    const int frameCount;
    const int sourceFrameHeight;
    const ResampleOptions options;
    OwnedImage<ColorRgba8> scaledStrip;
    GrowArray<bool> frameReady;
    ResampleScratch resampleScratch; ///< Not the context's, because frames are prepared on pool threads.
};

} // namespace zandrel
