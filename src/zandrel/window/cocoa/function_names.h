/// The macOS functions that are bound at run time, in the order in which they are looked up.
#pragma once

#include <array>
#include <string_view>

namespace zandrel::cocoa {

inline constexpr std::array functionNames{
    // Core Graphics
    "CGContextDrawImage",
    "CGImageCreate",
    "CGImageRelease",
    "CGDataProviderCreateWithData",
    "CGDataProviderRelease",
    // The object runtime, with a little of Foundation and AppKit
    "objc_registerClassPair",
    "class_addIvar",
    "class_addMethod",
    "objc_allocateClassPair",
    "objc_disposeClassPair",
    "objc_getClass",
    "objc_lookUpClass",
    "objc_msgSend",
    "objc_msgSendSuper",
    "objc_msgSend_stret",
    "object_getClassName",
    "object_getInstanceVariable",
    "object_setInstanceVariable",
    "sel_registerName",
    "class_getInstanceMethod",
    "method_setImplementation",
    "class_addProtocol",
    "objc_getProtocol",
    "objc_allocateProtocol",
    "objc_registerProtocol",
    "class_conformsToProtocol",
    "protocol_addMethodDescription",
    "NSLog",
    "NSAllocateMemoryPages",
    "NSDeallocateMemoryPages",
    "NSApplicationLoad",
    // Core Services
    "SetComponentInstanceStorage",
    "GetComponentInstanceStorage",
    "GetComponentInfo",
    // Core Foundation
    "CFRetain",
    "CFRelease",
    "CFEqual",
    "CFHash",
    "CFCopyDescription",
    "CFArrayCreate",
    "CFArrayCreateMutable",
    "CFArrayAppendValue",
    "CFAllocatorAllocate",
    "CFAllocatorDeallocate",
    "CFBundleGetMainBundle",
    "CFBundleGetBundleWithIdentifier",
    "CFBundleCopyBundleURL",
    "CFBundleCopyResourcesDirectoryURL",
    "CFURLGetFileSystemRepresentation",
    "CFStringCreateWithCString",
    "CFStringGetLength",
    "CFStringGetCString",
    "CFStringCreateCopy",
    "CFStringCompare",
    "CFStringCreateWithFormat",
    "CFDataCreate",
    "CFDataGetLength",
    "CFDataGetBytePtr",
    "CFDictionaryCreateMutable",
    "CFDictionaryGetValue",
    "CFDictionarySetValue",
    "CFNumberCreate",
    "CFNumberGetValue",
    // Audio Unit
    "AudioUnitGetProperty",
    "AudioUnitRender",
    // Audio Toolbox
    "AUEventListenerNotify",
};

/// A name from the list, found while compiling: any other name does not compile.
struct FunctionName {
    consteval FunctionName(const char* name) {
        while (std::string_view{functionNames.at(index)} != name)
            ++index;
    }

    std::size_t index = 0;
};

} // namespace zandrel::cocoa
