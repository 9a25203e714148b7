/*
 * Answers the host's requests about parameters, which name them by text identifier or by index.
 * withParameter turns an identifier into the master bypass or one of the client's parameters, runs
 * the caller's lambda on it, and answers unknownParameter if there is none. Indices follow the
 * host's count, where the bypass comes first, so a client parameter's index is one higher here
 * than in the client. Values cross in normalized form, and the parameter itself converts them to
 * and from text.
 */
#include "zandrel/aax/aax_client.h"

#include "zandrel/aax/parameter_id.h"
#include "zandrel/client/stepped_parameters.h"
#include "zandrel/core/numeric.h"

namespace zandrel::aax {
namespace {

constexpr std::int32_t switchSteps = 2;
constexpr std::int32_t continuousSteps = 2048;
constexpr std::int32_t valueTextBytes = 32;
/// The host counts the master bypass as its first parameter.
constexpr int hostIndexOffset = 1;

Result answerText(HostText* out, const char* text) {
    if (out == nullptr)
        return Result::missingArgument;
    out->assign(text);
    return Result::ok;
}

std::int32_t stepsOf(const Parameter& parameter) {
    if (!parameter.isStepped())
        return continuousSteps;
    // Counts the settings, not the gaps between them: a range from 1 to 16 gives 16 - 1 + 1 = 16.
    if (dynamic_cast<const IntegerParameter*>(&parameter) != nullptr)
        return saturatingCast<std::int32_t>(parameter.plainMax() - parameter.plainMin() + 1);
    if (dynamic_cast<const BoolParameter*>(&parameter) != nullptr)
        return switchSteps;
    // A new stepped kind ends here unless it derives from one of the two above or gets a case of
    // its own.
    fatal("a stepped parameter of an unknown kind");
}

} // namespace

Parameter* AAXClient::findClientParameter(const char* id) const {
    const std::optional<long> index = ParameterId::parse(id);
    return index ? ownClient->findParameter(*index) : nullptr;
}

Result AAXClient::withParameter(const char* id, const auto& use) {
    // The null test must come first, since a string_view may not be built from a null pointer.
    const bool isBypass = id != nullptr && std::string_view{id} == MasterBypass::id;
    Parameter* const parameter = isBypass ? &masterBypass : findClientParameter(id);
    return parameter != nullptr ? use(*parameter) : Result::unknownParameter;
}

Result AAXClient::countParameters(std::int32_t* count) {
    // A client with 31 parameters is reported as having 32.
    return answer(count, static_cast<std::int32_t>(ownClient->parameters().size()) + hostIndexOffset);
}

Result AAXClient::masterBypassId(HostText* id) {
    return answerText(id, MasterBypass::id);
}

Result AAXClient::isAutomatable(const char* id, std::int32_t* automatable) {
    const Parameter* const parameter = findClientParameter(id);
    return parameter != nullptr ? answer(automatable, parameter->hostMayAutomate())
                                : Result::unknownParameter;
}

Result AAXClient::countSteps(const char* id, std::int32_t* steps) {
    return withParameter(id, [&](const Parameter& parameter) {
        // The bypass is recognised by its address and does not reach stepsOf, which ends in fatal
        // for a stepped kind that it does not know.
        return answer(steps, &parameter == &masterBypass ? switchSteps : stepsOf(parameter));
    });
}

Result AAXClient::name(const char* id, HostText* text) {
    // The largest length stands for the whole name, because substr stops at the end of the text.
    return nameOfLength(id, INT32_MAX, text);
}

Result AAXClient::nameOfLength(const char* id, std::int32_t length, HostText* text) {
    return withParameter(id, [&](const Parameter& parameter) {
        // Without this test a negative length would become a huge count in substr and let the
        // whole name through.
        if (length <= 0)
            return Result::missingArgument;
        // The shortened name has no terminator at its cut, while answerText takes a C string, so
        // the characters are copied and a null is added.
        GrowArray<char> terminated;
        terminated.appendAll(parameter.displayName().substr(0, length));
        terminated.append('\0');
        return answerText(text, terminated.data());
    });
}

Result AAXClient::defaultValue(const char* id, double* value) {
    return withParameter(
        id, [&](const Parameter& parameter) { return answer(value, parameter.normalizedDefault()); });
}

Result AAXClient::parameterType(const char* id, ParameterType* type) {
    return withParameter(id, [&](const Parameter& parameter) {
        return answer(type, parameter.isStepped() ? ParameterType::stepped : ParameterType::continuous);
    });
}

Result AAXClient::indexFromId(const char* id, std::int32_t* index) {
    return withParameter(id, [&](const Parameter& parameter) {
        return answer(index, parameter.paramIndex() + hostIndexOffset);
    });
}

Result AAXClient::idFromIndex(std::int32_t index, HostText* id) {
    if (index == 0)
        return masterBypassId(id);
    // Widened to 64 bits first, because INT32_MIN - 1 would overflow in 32. Host index 1 becomes
    // client index 0; with 31 client parameters, host index 31 is the last one and becomes 30.
    const Parameter* const parameter = ownClient->findParameter(std::int64_t{index} - hostIndexOffset);
    if (parameter == nullptr)
        return Result::indexOutOfRange;
    return answerText(id, ParameterId{parameter->paramIndex()}.text());
}

Result AAXClient::valueFromText(const char* id, HostText* text, double* value) {
    return withParameter(id, [&](const Parameter& parameter) {
        const char* const typed = text != nullptr ? text->characters() : nullptr;
        if (typed == nullptr)
            return Result::missingArgument;
        // Text that the parameter cannot read is answered with refusedText, and `value` is then
        // not written.
        const std::optional<double> normalized = parameter.textToNormalized(typed);
        return normalized ? answer(value, *normalized) : Result::refusedText;
    });
}

Result AAXClient::textFromValue(const char* id, double value, HostText* text) {
    return withParameter(id, [&](const Parameter& parameter) {
        std::array<char, valueTextBytes> buffer{};
        parameter.normalizedToText(value, buffer);
        return answerText(text, buffer.data());
    });
}

Result AAXClient::currentText(const char* id, std::int32_t room, HostText* text) {
    return withParameter(id, [&](const Parameter& parameter) {
        if (room <= 0)
            return Result::missingArgument;
        // Cut short, "on" and "off" would read alike.
        const int bytes = &parameter == &masterBypass ? valueTextBytes : std::min(room, valueTextBytes);
        std::array<char, valueTextBytes> buffer{};
        // A room of 8 gives the text 8 bytes, and a room of 100 gives it 32, the size of the
        // buffer.
        parameter.displayValue(std::span{buffer}.first(bytes));
        return answerText(text, buffer.data());
    });
}

Result AAXClient::currentValue(const char* id, double* value) {
    return withParameter(
        id, [&](const Parameter& parameter) { return answer(value, parameter.normalizedValue()); });
}

Result AAXClient::setValue(const char* id, double value) {
    return withParameter(id, [&](Parameter& parameter) {
        parameter.applyHostValue(value);
        return Result::ok;
    });
}

Result AAXClient::setValueRelative(const char* id, double change) {
    return withParameter(id, [&](Parameter& parameter) {
        // The sum can leave the normalized range: 0.9 + 0.3 is held at 1, and 0.1 - 0.3 at 0.
        parameter.applyHostValue(std::clamp(parameter.normalizedValue() + change, 0.0, 1.0));
        return Result::ok;
    });
}

} // namespace zandrel::aax
