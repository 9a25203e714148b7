/// Parameters that hold whole numbers. Names, labels and choices must outlive them.
#pragma once

#include "zandrel/client/parameter.h"

namespace zandrel {

/// Off or on; shown as "no" or "yes".
class BoolParameter final : public Parameter {
public:
    BoolParameter(int position, std::string_view name, bool initial);

    bool currentValue() const { return plainValue() != 0; }
    // Opens no edit gesture itself; callers hold an `EditGesture` around it, as `setInOneGesture`
    // does.
    void setByUser(bool on) { setPlainByUser(on ? 1 : 0); }
    void toggleByUser() { setByUser(!currentValue()); }

    bool isStepped() const override { return true; }
    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;

private:
    std::string_view plainToText(double plain, std::span<char> buffer) const override;
    std::optional<double> textToPlain(std::string_view text) const override;
};

// Whole numbers from a minimum to a maximum. `normalizedToPlain` rounds, so a normalized position
// between two steps lands on one of them; `EnumParameter` builds on this mapping.
class IntegerParameter : public Parameter {
public:
    /// `initial` is clamped into the range.
    IntegerParameter(int position, std::string_view name, std::string_view label, int min, int max,
                     int initial);

    // The cast truncates, so it is exact only because the plain values are whole.
    int currentValue() const { return static_cast<int>(plainValue()); }
    int minimum() const { return static_cast<int>(plainMin()); }
    int maximum() const { return static_cast<int>(plainMax()); }
    // Not clamped here: `number` must lie within `minimum()` to `maximum()`, as `setPlainByUser`
    // expects a value that the parameter can hold. `SteppedParameter::setByUser` clamps first.
    void setByUser(int number) { setPlainByUser(number); }

    bool isStepped() const override { return true; }
    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;

private:
    std::string_view plainToText(double plain, std::span<char> buffer) const override;
    std::optional<double> textToPlain(std::string_view text) const override;
};

/// One of at least one named choices, numbered from 0.
class EnumParameter final : public IntegerParameter {
public:
    EnumParameter(int position, std::string_view name, std::span<const std::string_view> choices,
                  int initial);

    // Can be indexed by `currentValue()`, since the range starts at 0.
    std::span<const std::string_view> choiceNames() const { return names; }

private:
    std::string_view plainToText(double plain, std::span<char> buffer) const override;
    std::optional<double> textToPlain(std::string_view text) const override;

    // A view, not a copy. Its length fixed the range at construction, so `maximum()` is one less
    // than its size.
    std::span<const std::string_view> names;
};

} // namespace zandrel
