/// Reads the input as a saved state and as an FXB bank. Whatever it holds, the product's parameters
/// stay in range, and the state that results restores to the same bytes.

#include "quorvane/model/description.h"
#include "quorvane/model/product.h"
#include "support/fl_host.h"
#include "zandrel/client/fxb_bank.h"
#include "zandrel/flp/state_blob.h"

#include <array>

using namespace zandrel;

namespace {

using Blob = std::vector<std::uint8_t>;

void require(bool condition, const char* otherwise) {
    if (!condition)
        fatal(otherwise);
}

// `parameters` has to be declared before `bank`, whose initialiser reads it twice. A new object
// holds 22 copies of the default preset.
struct Settings {
    Blob save() const {
        support::FakeStream stream;
        flp::saveState(bank, stream);
        return stream.bytes;
    }

    void restore(const Blob& blob) {
        support::FakeStream stream{blob};
        flp::restoreState(bank, stream);
    }

    const ParameterList parameters = quorvane::QuorvaneDescription{}.declareParameters();
    PresetBank bank{std::vector(22, presetFromDefaults(parameters)), parameters, quorvane::productIdentity};
};

// Compares two saves rather than a save with the fuzzer's input, since damaged input need not come
// back as it was.
void checkSoundness(const Settings& settings) {
    for (const auto& parameter : settings.parameters) {
        const double plain = parameter->plainValue();
        // A NaN fails both comparisons, so it counts as out of range too.
        require(plain >= parameter->plainMin() && plain <= parameter->plainMax(), "a value is out of range");
        std::array<char, flp::nameBytes> text;
        require(!parameter->displayValue(text).empty(), "a value has no text");
    }
    // Starts from the defaults, so anything that the saved bytes leave out shows up as a
    // difference in the second save.
    Settings copy;
    copy.restore(settings.save());
    require(copy.save() == settings.save(), "a saved state restores to other bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings settings;
    // No result is checked here: even input that is refused has to leave sound settings behind.
    settings.restore({data, data + size});
    checkSoundness(settings);

    // The same bytes now serve as a bank, with the parameters that the restored state has already
    // changed.
    const auto [presets, failed] =
        presetsFromFxbBank({data, size}, quorvane::productIdentity.productCode, settings.parameters);
    require(failed || !presets.empty(), "an empty bank is taken for a good one");
    for (const Preset& preset : presets) {
        require(preset.name.size() <= fxb::programNameBytes, "a name runs over its field");
        // The presets go one after another into the same bank, so each meets what the previous one
        // left.
        settings.bank.apply(preset);
        checkSoundness(settings);
    }
    return 0;
}
