#include "quorvane/model/description.h"
#include "quorvane/model/factory_bank.h"
#include "quorvane/model/gate_parameters.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(TimingParameter, IsLogarithmicAndReachesBothEnds) {
    const zandrel::ParameterList list = makeGateParameters();
    const GateParameters parameters{list};
    EXPECT_NEAR(parameters.hold().normalizedDefault(), 0.2071562, 1e-7);
    EXPECT_NEAR(parameters.release().normalizedDefault(), 0.1253310, 1e-7);
    EXPECT_NEAR(parameters.hold().normalizedToPlain(0.5), 65.887, 1e-3);
    EXPECT_EQ(parameters.attack().normalizedToPlain(1e300), 200);
    EXPECT_EQ(parameters.attack().normalizedToPlain(-1), 0);
    EXPECT_EQ(parameters.release().textToNormalized("9999"), 1);
    EXPECT_EQ(parameters.release().textToNormalized("-50"), 0);
}

TEST(FactoryBank, HasItsLayoutAndStartsWithTheExactDefaults) {
    using namespace std::string_view_literals;
    const std::string bytes{factoryBank().begin(), factoryBank().end()};
    ASSERT_EQ(bytes.size(), 4116U);
    EXPECT_EQ(bytes.substr(0, 28), "CcnK\0\0\0\0FxBk\0\0\0\1@s41\0\0\0\1\0\0\0\x16"sv);
    EXPECT_EQ(bytes.substr(156, 36), "CcnK\0\0\0\0FxCk\0\0\0\1@s41\0\0\0\1\0\0\0\x1F"
                                     "Default\0"sv);

    const zandrel::ParameterList parameters = makeGateParameters();
    EXPECT_EQ(QuorvaneDescription{}.declarePresets(parameters).at(0).normalizedValues,
              zandrel::presetFromDefaults(parameters).normalizedValues);
}

} // namespace
} // namespace quorvane
