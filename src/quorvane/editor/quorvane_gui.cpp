/*
 * Builds the editor's controls, keeps them in proportion to the window and passes readings to the
 * displays. The add functions bind controls to parameters and record a design box for whatever
 * follows the scale; updateLayout turns those boxes into pixels and sets the rest by hand. It and
 * feedDisplays use the stored child pointers unchecked, so both need a fully constructed editor.
 */
#include "quorvane/editor/quorvane_gui.h"

#include "halvorn/gui/cond_switch.h"
#include "halvorn/gui/global_hint.h"
#include "halvorn/gui/push_radio.h"
#include "quorvane/editor/design_scale.h"
#include "quorvane/editor/layout.h"
#include "quorvane/editor/lighting.h"
#include "quorvane/editor/panels/dice.h"
#include "quorvane/editor/panels/envelope_display.h"
#include "quorvane/editor/panels/gain_map.h"
#include "quorvane/editor/panels/level_display.h"
#include "quorvane/editor/panels/sequencer_display.h"
#include "quorvane/editor/panels/sequencer_limits.h"
#include "quorvane/editor/pictures.h"
#include "quorvane/model/product.h"
#include "zandrel/flatwidgets/window_resizer.h"
#include "zandrel/graphics/text_face.h"
#include "zandrel/pbrwidgets/image_knob.h"
#include "zandrel/pbrwidgets/logo.h"

namespace quorvane {
namespace {

using namespace zandrel;
using halvorn::UICondSwitch;
using halvorn::UIGlobalHint;
using halvorn::UIPushRadio;

constexpr SizePolicy allowedSizes{.kind = SizePolicy::Kind::listedScales,
                                  .defaultSize = layout::designSize,
                                  .scalesX = {0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}};

// Set once by the constructor and left alone by updateLayout, so it is the same number of pixels
// at every scale.
constexpr int relitMarginPixels = 19;
constexpr float hintTextSize = 16; ///< Design units.
constexpr int gripZOrder = 11;
// Has to stay above gripZOrder, so that the correction, which spans the whole window, ranks over
// the grip too.
constexpr int colorCorrectionZOrder = 12;

BackgroundPictures backgroundPictures() {
    return {pictures::baseColor(), pictures::emissive(), pictures::material(), pictures::depth(),
            pictures::skybox()};
}

// A picture that fails to load ends in fatal, which is why addKnobs can dereference the image
// members without a check.
Owned<KnobImage> loadEmbeddedKnob(PictureFile file) {
    Owned<KnobImage> image = loadKnobImage(file);
    if (image == nullptr)
        fatal("an embedded knob picture is damaged");
    return image;
}

/// `trailBaseAngle` is a knob angle, as `design.maxAngle` is.
void styleKnob(UIImageKnob& knob, const layout::Knob& design, float trailBaseAngle, std::uint8_t hoveredGlow,
               std::uint8_t draggedGlow) {
    // The range is symmetric, so angle 0 is the middle of the knob's turn.
    knob.minAngle = -design.maxAngle;
    knob.maxAngle = design.maxAngle;
    knob.trailBaseAngle = trailBaseAngle;
    knob.hasTrail = false;
    knob.paintDepth = false;
    knob.paintMaterial = false;
    knob.emissiveHovered = hoveredGlow;
    knob.emissiveDragged = draggedGlow;
}

void styleSwitch(UIOnOffSwitch& lever, const layout::Seat& seat) {
    lever.offColor = {140, 150, 150, 50};
    lever.onColor = {205, 227, 227, 74};
    lever.animationRate = 50;
    lever.leverDepthA = seat.leverHighDepth;
    lever.leverDepthB = seat.leverLowDepth;
    lever.baseDepth = seat.baseDepth;
}

// Takes the keys by value: the shared layout stays in design units, and each resize starts from it
// again instead of from rounded pixels.
template <std::size_t KeyCount>
void scaleKeys(UIPushRadio& selector, std::array<IntRect, KeyCount> keys, float scale) {
    for (IntRect& key : keys)
        key = toPixels(key, scale);
    selector.setButtonRects(keys);
}

} // namespace

// The font and the knob pictures are loaded before the body runs, because addHintBar and addKnobs
// hand them to the children they make.
QuorvaneGUI::QuorvaneGUI(GateParameters gateParameters)
    : PBRBackgroundGUI{allowedSizes, backgroundPictures()}, parameters{gateParameters},
      hintFont{textFaceFile()}, largeKnobImage{loadEmbeddedKnob(pictures::largeKnob())},
      smallKnobImage{loadEmbeddedKnob(pictures::smallKnob())} {
    // The cast is unchecked, so it relies on the base class having made a PBRCompositor.
    applyEditorLighting(static_cast<PBRCompositor&>(compositor()));
    setPbrDirtyMargin(relitMarginPixels);
    addHintBar();
    addPanels();
    addKnobs();
    addSwitches();
    addSelectors();
    addLogo();
    addOverlays();
}

QuorvaneGUI::~QuorvaneGUI() {
    // The children use the font and the knob pictures, so they have to go first.
    closeEditor();
    // Members are destroyed before the base class is, so children left to the base destructor
    // would outlive the font and the pictures.
    destroyChildren();
}

// The four pointers are set during construction and not reassigned afterwards, so the audio thread
// can read them without a lock.
void QuorvaneGUI::feedDisplays(const ChunkReadings& chunk) {
    levelDisplay->pushReadings(chunk);
    gainMap->pushReadings(chunk);
    sequencerDisplay->pushReadings(chunk);
    envelopeDisplay->pushReadings(chunk);
}

void QuorvaneGUI::updateLayout() {
    const auto [w, h] = size();
    // The grip and the colour correction are not in placements, so they are positioned here. The
    // grip keeps its size in pixels at every scale and follows the lower right corner.
    resizeGrip->setPosition({w - layout::gripPixels, h - layout::gripPixels, w, h});
    colorCorrection->setPosition({0, 0, w, h});

    // The width alone sets the scale; the height matters only to the two overlays above. At a
    // scale of 1.5 the hint text size becomes 24.
    const float scale = scaleOf(w, layout::designSize.x);
    hintBar->textSize = hintTextSize * scale;
    // The keys are rectangles inside a selector and not elements of their own, so the loop over
    // placements does not reach them.
    scaleKeys(*vcaModeSelector, layout::vcaModeSelector.keys, scale);
    scaleKeys(*rateSelector, layout::rateSelector.keys, scale);
    // Starts from the design box each time, so rounding does not build up over repeated resizes.
    for (const Placement& placement : placements)
        placement.element->setPosition(toPixels(placement.designBox, scale));
}

void QuorvaneGUI::addHintBar() {
    // Sized by the index of the first step, which counts on the parameters before it being
    // numbered from 0 without gaps.
    std::array<Parameter*, static_cast<std::size_t>(GateParam::firstStep)> allButSteps{};
    for (std::size_t index = 0; index < allButSteps.size(); ++index)
        allButSteps[index] = &parameters[static_cast<GateParam>(index)];
    hintBar = &place<UIGlobalHint>(layout::hintBar, allButSteps, hintFont);
    hintBar->displayTime = 4.0;
    hintBar->textOffsetY = 5;
    hintBar->parameterTextColor = {250, 250, 250, 150};
    hintBar->showOnHover = true;
}

void QuorvaneGUI::addPanels() {
    gainMap = &place<GainMap>(layout::gainMap, parameters);
    levelDisplay = &place<LevelDisplay>(layout::levelDisplay, parameters);
    envelopeDisplay = &place<EnvelopeDisplay>(layout::envelopeDisplay, parameters);
    sequencerDisplay = &place<SequencerDisplay>(layout::sequencerDisplay, parameters);
    // The dice and the limits need no stored pointer: they take no readings, and updateLayout
    // reaches them through placements.
    place<UIDice>(layout::diceButton, parameters);
    place<SequencerLimits>(layout::sequencerLimits, parameters);
}

void QuorvaneGUI::addKnobs() {
    const auto addLarge = [this](const layout::Knob& design, FloatParameter& parameter) {
        styleKnob(place<UIImageKnob>(design.box, *largeKnobImage, parameter), design, 0, 100, 160);
    };
    addLarge(layout::attackKnob, parameters.attack());
    addLarge(layout::releaseKnob, parameters.release());
    auto& smoothKnob = place<UIImageKnob>(layout::smoothKnob.box, *smallKnobImage, parameters.smooth());
    styleKnob(smoothKnob, layout::smoothKnob, -0.5f * std::numbers::pi_v<float>, 80, 140);
}

void QuorvaneGUI::addSwitches() {
    const auto addPlain = [this](const layout::Switch& design, BoolParameter& parameter) {
        styleSwitch(place<UIOnOffSwitch>(design.box, parameter), design.seat);
    };
    const auto addSequencerOption = [this](const layout::Switch& design, BoolParameter& parameter) {
        auto& option = place<UICondSwitch>(design.box, parameter);
        styleSwitch(option, design.seat);
        // Ties the option to the sequencer switch: the condition is that sequencerOn has the value
        // 1.
        option.addEnablingCondition(parameters.sequencerOn(), 1);
        option.disabledOnColor = option.disabledOffColor = {200, 200, 200, 25};
        option.linkConditions = true;
    };
    addPlain(layout::sequencerSwitch, parameters.sequencerOn());
    addSequencerOption(layout::seqDetSwitch, parameters.sequencerWithDetector());
    addSequencerOption(layout::retrigSwitch, parameters.retrigger());
    addPlain(layout::oversamplingSwitch, parameters.oversampling());
}

void QuorvaneGUI::addSelectors() {
    vcaModeSelector = &place<UIPushRadio>(layout::vcaModeSelector.box, parameters.vcaMode());
    vcaModeSelector->pressDepth = -layout::vcaModeSelector.travel;
    vcaModeSelector->emissiveHovered = 26;
    vcaModeSelector->emissiveSelected = 40;
    vcaModeSelector->animationRate = 50;

    // Unlike the VCA mode selector, this one is also given sequencerOn, the parameter that the two
    // sequencer options depend on.
    rateSelector =
        &place<UIPushRadio>(layout::rateSelector.box, parameters.rate(), &parameters.sequencerOn());
    rateSelector->pressDepth = -layout::rateSelector.travel;
    rateSelector->emissiveHovered = 35;
    rateSelector->emissiveSelected = 15;
    rateSelector->animationRate = 20;
    rateSelector->enableOnClick = true;
}

void QuorvaneGUI::addLogo() {
    auto& logo = place<UILogo>(layout::logo, decodeRgba8(pictures::logo()));
    logo.emissiveHovered = 200;
    logo.targetUrl = productIdentity.homepage.data(); // A literal, and so terminated.
}

void QuorvaneGUI::addOverlays() {
    // Made with makeChild and not place, since it fills the window instead of following a design
    // box. The levels are set through this typed reference because colorCorrection is only a
    // UIElement pointer.
    auto& grading = makeChild<UIColorCorrection>();
    grading.setLevelsMatrix(editorLevels);
    grading.setZOrder(colorCorrectionZOrder);
    colorCorrection = &grading;

    resizeGrip = &makeChild<UIWindowResizer>();
    resizeGrip->setZOrder(gripZOrder);
}

} // namespace quorvane
