/// Continuous parameters; they differ only in how they spread their range over 0..1.
/// Names and labels must outlive them, and the initial value is not clamped.
#pragma once

#include "zandrel/client/parameter.h"

namespace zandrel {

class FloatParameter : public Parameter {
public:
    double currentValue() const { return plainValue(); }
    void setByUser(double plain) { setPlainByUser(plain); }

    bool isStepped() const override { return false; }

protected:
    FloatParameter(int position, std::string_view name, std::string_view label, Range range,
                   int shownDecimals = 2);

private:
    std::string_view plainToText(double plain, std::span<char> buffer) const override;
    std::optional<double> textToPlain(std::string_view text) const override;

    int decimals;
};

class LinearFloatParameter final : public FloatParameter {
public:
    LinearFloatParameter(int position, std::string_view name, std::string_view label, float min, float max,
                         float initial);

    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;
};

/// Equal ratios take equal travel. The bounds are above 0.
class LogFloatParameter final : public FloatParameter {
public:
    LogFloatParameter(int position, std::string_view name, std::string_view label, double min, double max,
                      double initial);

    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;
};

/// A level in dB whose amplitude is the normalized value to the power of `shape`; 0 is silence.
/// Only the user's edits stop at `minDb`.
class GainParameter final : public FloatParameter {
public:
    GainParameter(int position, std::string_view name, double minDb, double maxDb, double initialDb,
                  double shape);

    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;

private:
    double exponent;
};

/// The fraction of the range is the normalized value to the power of `shape`.
class PowFloatParameter final : public FloatParameter {
public:
    PowFloatParameter(int position, std::string_view name, std::string_view label, double min, double max,
                      double initial, double shape);

    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;

private:
    double exponent;
};

} // namespace zandrel
