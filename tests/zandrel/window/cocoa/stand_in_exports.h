/// What each macOS framework is expected to export, in the order of lookup.
#pragma once

// clang-format off
#define CORE_GRAPHICS(X) \
    X(CGContextDrawImage) X(CGImageCreate) X(CGImageRelease) X(CGDataProviderCreateWithData) \
    X(CGDataProviderRelease)
// Each list calls X once per name, so one list can yield strings in the test and jump functions in
// the library. This one also holds the Foundation and AppKit functions that start with NS.
#define OBJECT_RUNTIME(X) \
    X(objc_registerClassPair) X(class_addIvar) X(class_addMethod) X(objc_allocateClassPair) \
    X(objc_disposeClassPair) X(objc_getClass) X(objc_lookUpClass) X(objc_msgSend) X(objc_msgSendSuper) \
    X(objc_msgSend_stret) X(object_getClassName) X(object_getInstanceVariable) \
    X(object_setInstanceVariable) X(sel_registerName) X(class_getInstanceMethod) \
    X(method_setImplementation) X(class_addProtocol) X(objc_getProtocol) X(objc_allocateProtocol) \
    X(objc_registerProtocol) X(class_conformsToProtocol) X(protocol_addMethodDescription) X(NSLog) \
    X(NSAllocateMemoryPages) X(NSDeallocateMemoryPages) X(NSApplicationLoad)
// A new name belongs at the place where its loader looks it up, because the test compares the
// table entry by entry.
#define CORE_SERVICES(X) \
    X(SetComponentInstanceStorage) X(GetComponentInstanceStorage) X(GetComponentInfo)
// The loader builds its callback records from the first five names.
#define CORE_FOUNDATION(X) \
    X(CFRetain) X(CFRelease) X(CFEqual) X(CFHash) X(CFCopyDescription) X(CFArrayCreate) \
    X(CFArrayCreateMutable) X(CFArrayAppendValue) X(CFAllocatorAllocate) X(CFAllocatorDeallocate) \
    X(CFBundleGetMainBundle) X(CFBundleGetBundleWithIdentifier) X(CFBundleCopyBundleURL) \
    X(CFBundleCopyResourcesDirectoryURL) X(CFURLGetFileSystemRepresentation) X(CFStringCreateWithCString) \
    X(CFStringGetLength) X(CFStringGetCString) X(CFStringCreateCopy) X(CFStringCompare) \
    X(CFStringCreateWithFormat) X(CFDataCreate) X(CFDataGetLength) X(CFDataGetBytePtr) \
    X(CFDictionaryCreateMutable) X(CFDictionaryGetValue) X(CFDictionarySetValue) X(CFNumberCreate) \
    X(CFNumberGetValue)
// No list may be empty: the test reads the first and last name of each.
#define AUDIO_UNIT(X) \
    X(AudioUnitGetProperty) X(AudioUnitRender)
// With the last entry here, the names of all lists together must fill the function table exactly.
#define AUDIO_TOOLBOX(X) \
    X(AUEventListenerNotify)
// clang-format on
