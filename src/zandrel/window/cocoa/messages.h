/// Talking to the objects of the runtime, once an `ObjectRuntimeLoader` has loaded it.
#pragma once

#include "zandrel/window/cocoa/system_table.h"

namespace zandrel::cocoa {

/// The types of the call must be those of the method, and the answer must fit a register.
template <typename Answer = void, typename... Arguments>
Answer send(Object* receiver, const char* selectorName, Arguments... arguments) {
    const void* const selector =
        systemTable.function<const void*(const char*)>("sel_registerName")(selectorName);
    const auto dispatch = systemTable.function<Answer(Object*, const void*, Arguments...)>("objc_msgSend");
    return dispatch(receiver, selector, arguments...);
}

Object* classNamed(const char* name);

/// The text needs no terminator, and nothing beyond it is read. Allocates.
Object* toCocoaString(std::u16string_view text);

} // namespace zandrel::cocoa
