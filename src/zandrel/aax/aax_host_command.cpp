/*
 * Passes the client's parameter gestures, values and size requests on to the host. Parameter calls
 * turn the index into the identifier text that the host's automation takes, and do nothing while
 * the facilities are empty. A size request depends on the view container instead, and answers
 * false without one.
 */
#include "zandrel/aax/aax_host_command.h"

#include "zandrel/aax/parameter_id.h"

namespace zandrel::aax {

void AAXHostCommand::beginParameterGesture(int index) {
    if (host)
        host->automation.beginGesture(ParameterId{index}.text());
}

void AAXHostCommand::reportParameterChange(int index, float normalized) {
    if (host)
        host->automation.reportValue(ParameterId{index}.text(), normalized);
}

void AAXHostCommand::endParameterGesture(int index) {
    if (host)
        host->automation.endGesture(ParameterId{index}.text());
}

bool AAXHostCommand::proposeEditorSize(int width, int height) {
    const HostSize size{.height = static_cast<float>(height), .width = static_cast<float>(width)};
    return viewContainer != nullptr && viewContainer->proposeSize(size) == Result::ok;
}

} // namespace zandrel::aax
