/// The product's editor: the lit background, the four live panels, and a control for every parameter.
///
/// Everything but `feedDisplays` belongs to the host's user-interface thread.
#pragma once

#include "quorvane/model/gate_parameters.h"
#include "quorvane/model/readings.h"
#include "zandrel/graphics/font.h"
#include "zandrel/pbrwidgets/knob_image.h"
#include "zandrel/pbrwidgets/pbr_background_gui.h"

namespace halvorn {
class UIGlobalHint;
class UIPushRadio;
} // namespace halvorn

namespace quorvane {

class EnvelopeDisplay;
class GainMap;
class LevelDisplay;
class SequencerDisplay;

class QuorvaneGUI final : public zandrel::PBRBackgroundGUI {
public:
    /// The parameters outlive the editor.
    explicit QuorvaneGUI(GateParameters gateParameters);
    ~QuorvaneGUI() override;

    /// Audio thread, whether or not the window is open. Never waits or allocates.
    void feedDisplays(const ChunkReadings& chunk);

    void updateLayout() override;

private:
    struct Placement {
        zandrel::UIElement* element;
        zandrel::IntRect designBox;
    };

    /// Adds a child that follows the editor's scale.
    template <typename Element, typename... Arguments>
    Element& place(zandrel::IntRect designBox, Arguments&&... arguments) {
        Element& element = makeChild<Element>(std::forward<Arguments>(arguments)...);
        placements.append({&element, designBox});
        return element;
    }

    void addHintBar();
    void addPanels();
    void addKnobs();
    void addSwitches();
    void addSelectors();
    void addLogo();
    void addOverlays();

    const GateParameters parameters;
    zandrel::Font hintFont;
    const zandrel::Owned<zandrel::KnobImage> largeKnobImage;
    const zandrel::Owned<zandrel::KnobImage> smallKnobImage;
    zandrel::GrowArray<Placement> placements;

    // The children that need more than placing. The tree owns them.
    halvorn::UIGlobalHint* hintBar = nullptr;
    GainMap* gainMap = nullptr;
    LevelDisplay* levelDisplay = nullptr;
    EnvelopeDisplay* envelopeDisplay = nullptr;
    SequencerDisplay* sequencerDisplay = nullptr;
    halvorn::UIPushRadio* vcaModeSelector = nullptr;
    halvorn::UIPushRadio* rateSelector = nullptr;
    zandrel::UIElement* colorCorrection = nullptr;
    zandrel::UIElement* resizeGrip = nullptr;
};

} // namespace quorvane
