/*
 * Builds the list of parameter objects from the defaults in GateSettings and the ranges and names
 * that stand beside it. Each declaration goes through declare, which uses the GateParam value both
 * as the slot in the list and as the position handed to the object, so the two cannot drift apart.
 * The order of the statements therefore does not decide the order of the list.
 */
#include "quorvane/model/gate_parameters.h"

#include "quorvane/model/timing_parameter.h"

namespace quorvane {
namespace {

using zandrel::BoolParameter;
using zandrel::EnumParameter;
using zandrel::IntegerParameter;
using zandrel::LinearFloatParameter;
using zandrel::ParameterList;

constexpr std::array<std::string_view, maxSteps> stepNames{
    "Step 01", "Step 02", "Step 03", "Step 04", "Step 05", "Step 06", "Step 07", "Step 08",
    "Step 09", "Step 10", "Step 11", "Step 12", "Step 13", "Step 14", "Step 15", "Step 16"};

template <typename Kind, typename... Arguments>
void declare(ParameterList& list, GateParam id, const Arguments&... arguments) {
    list[static_cast<std::size_t>(id)] = zandrel::heapNew<Kind>(static_cast<int>(id), arguments...);
}

void declareLinear(ParameterList& list, GateParam id, std::string_view name, std::string_view unit,
                   LinearRange range, float initial) {
    declare<LinearFloatParameter>(list, id, name, unit, range.min, range.max, initial);
}

} // namespace

ParameterList makeGateParameters() {
    using enum GateParam;
    // No member is set, so the same initialisers serve as the parameters' defaults and as the
    // "Default" factory preset.
    constexpr GateSettings initial;
    // 15 single parameters and 16 steps make 31 slots, 0 to 30, and the statements below fill each
    // of them once.
    ParameterList list(gateParamCount);
    declareLinear(list, threshold, "Threshold", "dB", thresholdRangeDb, initial.thresholdDb);
    declare<TimingParameter>(list, attack, "Attack", attackRange, initial.attackMs);
    declare<TimingParameter>(list, hold, "Hold", holdRange, initial.holdMs);
    declare<TimingParameter>(list, release, "Release", releaseRange, initial.releaseMs);
    declareLinear(list, mix, "Mix", "%", percentRange, initial.mixPercent);
    declareLinear(list, smooth, "Smooth", "%", percentRange, initial.smoothPercent);
    declare<BoolParameter>(list, oversampling, "Oversampling", initial.oversampling);
    declare<EnumParameter>(list, vcaMode, "VCA Mode", vcaModeNames, initial.vcaMode);
    declare<BoolParameter>(list, midiInput, "MIDI Input", initial.midiInput);
    declare<BoolParameter>(list, manualOpen, "Manual Open", initial.manualOpen);
    declare<BoolParameter>(list, sequencerOn, "Seq. On/Off", initial.sequencerOn);
    declare<BoolParameter>(list, sequencerWithDetector, "Seq+Det", initial.sequencerWithDetector);
    declare<BoolParameter>(list, retrigger, "Retrig", initial.retrigger);
    declare<IntegerParameter>(list, numSteps, "Num Steps", "", 1, maxSteps, initial.numSteps);
    declare<EnumParameter>(list, rate, "Rate", rateNames, initial.rate);
    // Step 0 lands in slot 15 and is on, as the default pattern starts with 'x'; step 15 lands in
    // slot 30 and is off.
    for (int step = 0; step < maxSteps; ++step)
        declare<BoolParameter>(list, stepParam(step), stepNames[step], initial.isStepOpen(step));
    return list;
}

} // namespace quorvane
