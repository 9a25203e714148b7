#include "zandrel/window/cocoa/messages.h"

#include "zandrel/core/grow_array.h"

namespace zandrel::cocoa {

Object* classNamed(const char* name) {
    return systemTable.function<Object*(const char*)>("objc_getClass")(name);
}

Object* toCocoaString(std::u16string_view text) {
    // Always a copy: to see whether a zero follows the text, one would have to read past its end.
    GrowArray<char16_t> terminated;
    terminated.appendAll(text);
    terminated.append(u'\0');
    return send<Object*>(classNamed("NSString"),
                         "stringWithCharacters:length:", std::as_const(terminated).data(), text.size());
}

} // namespace zandrel::cocoa
