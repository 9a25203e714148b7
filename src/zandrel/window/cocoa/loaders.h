/// One loader for each macOS system framework. Each fills its share of `systemTable`; which library
/// it opens is the caller's choice.
#pragma once

#include "zandrel/core/shared_lib_loader.h"
#include "zandrel/window/cocoa/function_names.h"

namespace zandrel::cocoa {

class FrameworkLoader : public SharedLibLoader {
protected:
    /// Binds a stretch of `functionNames`, both ends included.
    void bind(FunctionName first, FunctionName last) const;
    void bind(FunctionName only) const { bind(only, only); }
};

class CoreGraphicsLoader final : public FrameworkLoader {
    void bindSymbols() override;
};

/// Also makes the table's strings and constants.
class ObjectRuntimeLoader final : public FrameworkLoader {
    void bindSymbols() override;
};

class CoreServicesLoader final : public FrameworkLoader {
    void bindSymbols() override;
};

/// Also makes the table's callback records.
class CoreFoundationLoader final : public FrameworkLoader {
    void bindSymbols() override;
};

class AudioUnitLoader final : public FrameworkLoader {
    void bindSymbols() override;
};

class AudioToolboxLoader final : public FrameworkLoader {
    void bindSymbols() override;
};

} // namespace zandrel::cocoa
