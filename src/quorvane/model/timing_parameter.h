#pragma once

#include "quorvane/model/gate_param.h"
#include "zandrel/client/float_parameters.h"

namespace quorvane {

/// A time in milliseconds. Its scale is logarithmic, yet reaches 0 thanks to the range's offset.
class TimingParameter final : public zandrel::FloatParameter {
public:
    TimingParameter(int position, std::string_view name, TimingRange range, double initialMs);

    double plainToNormalized(double plain) const override;
    double normalizedToPlain(double normalized) const override;

private:
    double offset;
    /// The logarithm of the ratio between the two shifted bounds.
    double logSpan;
};

} // namespace quorvane
