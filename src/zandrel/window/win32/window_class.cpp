/*
 * Builds one random class name and uses it to register the class, to create its windows and to
 * unregister it. A failed registration surfaces only in createWindow, which then returns null
 * because the system does not know the name.
 */
#include "zandrel/window/win32/window_class.h"

#include "zandrel/core/uuid.h"

#include <algorithm>
#include <string_view>

namespace zandrel {

WindowClass::WindowClass(WNDPROC procedure) {
    constexpr std::string_view prefix = "zandrel_";
    // 8 characters of prefix, 36 of UUID and the terminating zero make 45.
    static_assert(std::tuple_size_v<decltype(name)> == prefix.size() + sizeof(UuidText) + 1);
    std::ranges::copy(prefix, name.begin());
    std::ranges::copy(formatUuid(makeRandomUuid()), name.begin() + prefix.size());

    const WNDCLASSW description{.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC,
                                .lpfnWndProc = procedure,
                                .hInstance = hostModule,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = name.data()};
    RegisterClassW(&description);
}

WindowClass::~WindowClass() {
    UnregisterClassW(name.data(), hostModule);
}

HWND WindowClass::createWindow(HWND parent, int width, int height) const {
    const bool isChild = parent != nullptr;
    // The system puts a child at 0, 0 when its position is CW_USEDEFAULT.
    return CreateWindowExW(0, name.data(), nullptr, isChild ? WS_CHILD : 0, CW_USEDEFAULT, CW_USEDEFAULT,
                           width, height, isChild ? parent : GetDesktopWindow(), nullptr, hostModule,
                           nullptr);
}

} // namespace zandrel
