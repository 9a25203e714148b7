/*
 * Feeds the transfer plot's trail and connects its two handles to the threshold and the mix. Level
 * and gain readings enter `history` on the audio thread, and the animation step takes them out and
 * decides on redraws. Geometry is built afresh from the parameters for each use.
 */
#include "quorvane/editor/panels/gain_map.h"

namespace quorvane {
namespace {

using namespace zandrel;

constexpr std::array gainMapHandles{GateParam::threshold, GateParam::mix};

bool isAudible(const GainReading& reading) {
    constexpr float minus71Db = 0.00028183826f;
    // Only the gain counts, not the level: an open gate with silence at its input still passes
    // this test.
    return reading.gain > minus71Db;
}

} // namespace

GainMap::GainMap(UIContext& editorContext, GateParameters gateParameters)
    : HandlePanel{editorContext,
                  gateParameters,
                  gainMapHandles,
                  {GateParam::midiInput, GateParam::sequencerOn, GateParam::sequencerWithDetector,
                   GateParam::retrigger}} {}

void GainMap::pushReadings(const ChunkReadings& chunk) {
    history.push(chunk, [&chunk](std::size_t frame) {
        // One NaN would spoil a whole mean in the trail, so values that are not finite are
        // replaced here.
        return GainReading{finiteOr(chunk.levelDb[frame], silentLevelDb), finiteOr(chunk.gain[frame], 0)};
    });
}

void GainMap::stepAnimation(double dt, double) {
    if (countdown.step(std::ranges::any_of(history.advance(dt), isAudible)))
        invalidateAll();
}

GainMapGeometry GainMap::geometry() const {
    return {size(), valueOf(GateParam::threshold), valueOf(GateParam::mix)};
}

std::optional<GateParam> GainMap::handleAt(IntPoint point) const {
    return geometry().handleAt(point, detectorMatters(parameters));
}

float GainMap::draggedValue(GateParam handle, IntPoint point) const {
    return geometry().draggedValue(handle, point);
}

} // namespace quorvane
