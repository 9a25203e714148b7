#include "zandrel/window/window.h"

namespace zandrel {

Owned<IWindow> openNativeWindow(void*, IWindowListener*, IntPoint) {
    return nullptr;
}

} // namespace zandrel
