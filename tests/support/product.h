/// The product as a host finds it. On Windows that is the built DLL, loaded for the life of this
/// object; elsewhere the same entry point is linked in, where the sanitizers can see it.
#pragma once

#include "support/fl_host.h"

#include <memory>

namespace support {

class Product {
public:
    Product();

    flp::EntryPoint entryPoint() const { return create; }

private:
    std::shared_ptr<void> library;
    flp::EntryPoint create;
};

/// One instance with a host of its own.
struct HostedProduct {
    Product product;
    FakeHost host;
    Plug plug{product.entryPoint(), host};
};

} // namespace support
