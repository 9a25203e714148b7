/// The root of an editor whose background is painted from pictures and lit by the compositor.
///
/// Only the sky box is decoded at construction. The other pictures are decoded by the first frame at each
/// new size, and kept only at that size: resizing is rare, and the full-size pictures are large.
#pragma once

#include "zandrel/gui/gui_graphics.h"
#include "zandrel/pbrwidgets/background_images.h"

namespace zandrel {

class PBRBackgroundGUI : public GUIGraphics {
public:
    /// The files are not copied and must outlive the editor.
    PBRBackgroundGUI(const SizePolicy& allowedSizes, const BackgroundPictures& files,
                     RenderOptions options = {});

    /// Does nothing under a compositor that has no reflections.
    void setSkyboxFromBytes(PictureFile file);

    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

    bool reloadRequested = false; ///< Makes the next drawing decode the pictures even at an unchanged size.

private:
    const BackgroundPictures pictures;
    BackgroundImages scaled;
};

} // namespace zandrel
