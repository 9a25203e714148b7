/*
 * Fills the editor's background by copying from pictures already scaled to its size. The
 * constructor passes the sky box to the compositor's reflection passes, while drawPbrLayers
 * rebuilds the scaled set when the size changes or a reload is requested, then copies only the
 * dirty rectangles.
 */
#include "zandrel/pbrwidgets/pbr_background_gui.h"

#include "zandrel/gui/compositor/pbr_compositor.h"

namespace zandrel {

using enum ElementFlags;

PBRBackgroundGUI::PBRBackgroundGUI(const SizePolicy& allowedSizes, const BackgroundPictures& files,
                                   RenderOptions options)
    : GUIGraphics{allowedSizes, drawsPbr | animated | pbrAlone, options}, pictures{files} {
    setSkyboxFromBytes(pictures.skybox);
}

void PBRBackgroundGUI::setSkyboxFromBytes(PictureFile file) {
    const auto* multipass = dynamic_cast<MultipassCompositor*>(&compositor());
    if (multipass == nullptr)
        return;
    for (const Owned<CompositorPass>& pass : multipass->passes()) {
        if (auto* reflections = dynamic_cast<PassSkyboxReflections*>(pass.get()))
            reflections->setSkybox(decodeRgba8(file));
    }
}

void PBRBackgroundGUI::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    // The exchange stands first so that the request is cleared even when the size has changed too;
    // otherwise the next drawing would decode everything again.
    if (std::exchange(reloadRequested, false) || scaled.diffuse.size() != size())
        resizeBackgroundImages(loadBackgroundImages(pictures, &threadPool()), size(), scaled, threadPool());

    for (const IntRect rect : rects) {
        copyPixels(scaled.diffuse.view().crop(rect), layers.diffuse.crop(rect));
        copyPixels(scaled.depth.view().crop(rect), layers.depth.crop(rect));
        copyPixels(scaled.material.view().crop(rect), layers.material.crop(rect));
    }
}

} // namespace zandrel
