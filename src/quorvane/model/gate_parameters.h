/// The product's parameter objects.
#pragma once

#include "quorvane/model/gate_param.h"
#include "zandrel/client/float_parameters.h"
#include "zandrel/client/stepped_parameters.h"

namespace quorvane {

/// All of them, at their defaults, in `GateParam` order.
zandrel::ParameterList makeGateParameters();

/// A view of such a list that gives each parameter its name and its type. It is cheap to copy.
class GateParameters {
public:
    // Keeps only a reference, so the list must outlive this view and its copies; a temporary list
    // would leave them dangling.
    explicit GateParameters(const zandrel::ParameterList& parameters) : list{parameters} {}

    zandrel::FloatParameter& threshold() const { return as<zandrel::FloatParameter>(GateParam::threshold); }
    // Returned as the base type, but the object is a TimingParameter, whose overrides supply the
    // logarithmic scale.
    zandrel::FloatParameter& attack() const { return as<zandrel::FloatParameter>(GateParam::attack); }
    zandrel::FloatParameter& hold() const { return as<zandrel::FloatParameter>(GateParam::hold); }
    zandrel::FloatParameter& release() const { return as<zandrel::FloatParameter>(GateParam::release); }
    zandrel::FloatParameter& mix() const { return as<zandrel::FloatParameter>(GateParam::mix); }
    zandrel::FloatParameter& smooth() const { return as<zandrel::FloatParameter>(GateParam::smooth); }
    zandrel::BoolParameter& oversampling() const { return flag(GateParam::oversampling); }
    zandrel::EnumParameter& vcaMode() const { return as<zandrel::EnumParameter>(GateParam::vcaMode); }
    zandrel::BoolParameter& midiInput() const { return flag(GateParam::midiInput); }
    zandrel::BoolParameter& manualOpen() const { return flag(GateParam::manualOpen); }
    zandrel::BoolParameter& sequencerOn() const { return flag(GateParam::sequencerOn); }
    zandrel::BoolParameter& sequencerWithDetector() const { return flag(GateParam::sequencerWithDetector); }
    zandrel::BoolParameter& retrigger() const { return flag(GateParam::retrigger); }
    zandrel::IntegerParameter& numSteps() const { return as<zandrel::IntegerParameter>(GateParam::numSteps); }
    zandrel::EnumParameter& rate() const { return as<zandrel::EnumParameter>(GateParam::rate); }
    /// `index` counts from 0.
    zandrel::BoolParameter& step(int index) const { return flag(stepParam(index)); }

    // The view is const but the parameter is not, so callers can change values through it. The
    // slot must hold an object, which makeGateParameters ensures for each id up to the last step.
    zandrel::Parameter& operator[](GateParam id) const { return *list[static_cast<std::size_t>(id)]; }

private:
    template <typename Kind>
    Kind& as(GateParam id) const {
        // The cast is not checked at run time. Kind must be the type that makeGateParameters
        // created for this id, or a base of it; if a declaration there changes its kind, the
        // accessor above has to change too, since the compiler cannot see a mismatch.
        return static_cast<Kind&>((*this)[id]);
    }

    zandrel::BoolParameter& flag(GateParam id) const { return as<zandrel::BoolParameter>(id); }

    const zandrel::ParameterList& list;
};

} // namespace quorvane
