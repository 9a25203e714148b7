#include "zandrel/core/shared_lib_loader.h"

#include "zandrel/core/debug_log.h"
#include "zandrel/core/fatal.h"

namespace zandrel {

bool SharedLibLoader::load(const char* name) {
    if (!library.emplace(name).isOpen())
        return false;
    loadedName = name;
    bindSymbols();
    return true;
}

os::Function SharedLibLoader::requireFunction(const char* name) const {
    const os::Function function = library->find(name);
    if (function == nullptr) {
        debugLog("%s is not in %s\n", name, loadedName.c_str());
        fatal("a library lacks a function");
    }
    return function;
}

} // namespace zandrel
