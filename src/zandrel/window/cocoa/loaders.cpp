#include "zandrel/window/cocoa/loaders.h"

#include "zandrel/window/cocoa/messages.h"

namespace zandrel::cocoa {
namespace {

constexpr std::array runtimeConstants{23, 27, 34, 31};

const void* retainValue(const void* /*allocator*/, const void* value) {
    return systemTable.function<const void*(const void*)>("CFRetain")(value);
}

void releaseValue(const void* /*allocator*/, const void* value) {
    systemTable.function<void(const void*)>("CFRelease")(value);
}

} // namespace

void FrameworkLoader::bind(FunctionName first, FunctionName last) const {
    for (std::size_t i = first.index; i <= last.index; ++i)
        systemTable.functions[i] = requireFunction(functionNames[i]);
}

void CoreGraphicsLoader::bindSymbols() {
    bind("CGContextDrawImage", "CGDataProviderRelease");
}

void ObjectRuntimeLoader::bindSymbols() {
    bind("objc_registerClassPair", "NSDeallocateMemoryPages");
    systemTable.commonRunLoopModes = toCocoaString(u"kCFRunLoopCommonModes");
    systemTable.rgba8Format = toCocoaString(u"RGBA8");
    bind("NSApplicationLoad");
    systemTable.runtimeConstants = runtimeConstants;
}

void CoreServicesLoader::bindSymbols() {
    bind("SetComponentInstanceStorage", "GetComponentInfo");
}

void CoreFoundationLoader::bindSymbols() {
    bind("CFRetain", "CFNumberGetValue");
    const ValueCallbacks callbacks{.version = 0,
                                   .retain = retainValue,
                                   .release = releaseValue,
                                   .copyDescription = systemTable.function("CFCopyDescription"),
                                   .equal = systemTable.function("CFEqual")};
    systemTable.arrayCallbacks = callbacks;
    systemTable.dictionaryKeyCallbacks = {callbacks, systemTable.function("CFHash")};
    systemTable.dictionaryValueCallbacks = callbacks;
}

void AudioUnitLoader::bindSymbols() {
    bind("AudioUnitGetProperty", "AudioUnitRender");
}

void AudioToolboxLoader::bindSymbols() {
    bind("AUEventListenerNotify");
}

} // namespace zandrel::cocoa
