/// References to a parameter of either of two kinds, so that handing a widget any other does not compile.
#pragma once

#include "zandrel/client/float_parameters.h"
#include "zandrel/client/stepped_parameters.h"

#include <algorithm>

namespace zandrel {

/// What a knob or a slider moves.
class NumericParameter {
public:
    NumericParameter(FloatParameter& continuous) : parameter{&continuous} {}
    NumericParameter(IntegerParameter& whole) : parameter{&whole} {}

    operator Parameter&() const { return *parameter; }

private:
    Parameter* parameter;
};

/// A parameter seen as a whole number; off and on are 0 and 1.
class SteppedParameter {
public:
    SteppedParameter(IntegerParameter& whole) : parameter{&whole} {}
    SteppedParameter(BoolParameter& onOff) : parameter{&onOff} {}

    operator Parameter&() const { return *parameter; }

    [[nodiscard]] int currentValue() const { return static_cast<int>(parameter->plainValue()); }
    [[nodiscard]] int minimum() const { return static_cast<int>(parameter->plainMin()); }
    [[nodiscard]] int maximum() const { return static_cast<int>(parameter->plainMax()); }

    /// Choices are numbered from 0, whatever the minimum.
    [[nodiscard]] int choiceCount() const { return maximum() - minimum() + 1; }
    [[nodiscard]] int selectedIndex() const { return currentValue() - minimum(); }

    void setByUser(int number) const {
        parameter->setNormalizedByUser(
            parameter->plainToNormalized(std::clamp(number, minimum(), maximum())));
    }

private:
    Parameter* parameter;
};

} // namespace zandrel
