/*
 * Loads the DLL and finds its entry point by name. Copies share the library handle, which is
 * released with the last of them.
 */
#include "support/product.h"

#include "zandrel/core/fatal.h"

#include <bit>
#include <windows.h>

namespace support {

Product::Product()
    : library{LoadLibraryA(QUORVANE_DLL), FreeLibrary}, create{std::bit_cast<flp::EntryPoint>(GetProcAddress(
                                                            static_cast<HMODULE>(library.get()),
                                                            "CreatePlugInstance"))} {
    if (create == nullptr)
        zandrel::fatal("the DLL does not load");
}

} // namespace support
