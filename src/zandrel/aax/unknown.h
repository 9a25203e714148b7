/// Reference counting for the objects that the plug-in hands to the host. Any thread.
///
/// An object is made by `heapNew`, starts with no reference and frees itself when its last one goes.
#pragma once

#include "zandrel/aax/interface_ids.h"
#include "zandrel/aax/result.h"

#include <atomic>

namespace zandrel::aax {

/// The start of every table that the host receives. The host calls by position, so the order of the
/// methods is binding, and a virtual destructor would shift them.
class IUnknown {
public:
    /// Adds a reference to the interface that it answers with.
    virtual Result queryInterface(const InterfaceId* id, void** found) = 0;
    /// Both answer the new count.
    virtual std::uint32_t addReference() = 0;
    virtual std::uint32_t release() = 0;

protected:
    ~IUnknown() = default;
};

class CACFUnknown {
public:
    /// Given an `aggregator`, the object poses as a part of it and leaves the counting to it.
    explicit CACFUnknown(IUnknown* aggregator = nullptr);
    virtual ~CACFUnknown();

    /// These three concern this object itself, aggregated or not.
    Result queryInterface(const InterfaceId* id, void** found);
    std::uint32_t addReference();
    std::uint32_t release();

    /// In the whole process.
    static int liveObjectCount();

protected:
    /// Whom the object's interfaces delegate to.
    IUnknown& outer() const { return delegate; }

private:
    class PrivateUnknown final : public IUnknown {
    public:
        explicit PrivateUnknown(CACFUnknown& object) : owner{object} {}

        Result queryInterface(const InterfaceId* id, void** found) override {
            return owner.queryInterface(id, found);
        }
        std::uint32_t addReference() override { return owner.addReference(); }
        std::uint32_t release() override { return owner.release(); }

    private:
        CACFUnknown& owner;
    };

    virtual IUnknown* findInterface(const InterfaceId&) { return nullptr; }

    std::atomic<std::uint32_t> referenceCount = 0;
    PrivateUnknown privateUnknown{*this};
    IUnknown& delegate;
};

/// A counted object that offers the table `Interface` under each of the identifiers.
template <typename Interface, const InterfaceId&... offeredIds>
class Offering : public Interface, public CACFUnknown {
public:
    using CACFUnknown::CACFUnknown;

    Result queryInterface(const InterfaceId* id, void** found) final {
        return outer().queryInterface(id, found);
    }
    std::uint32_t addReference() final { return outer().addReference(); }
    std::uint32_t release() final { return outer().release(); }

private:
    IUnknown* findInterface(const InterfaceId& id) final {
        return ((id == offeredIds) || ...) ? this : nullptr;
    }
};

} // namespace zandrel::aax
