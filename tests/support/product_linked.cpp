#include "support/product.h"

#include "quorvane/plugin/entry_point.h"

namespace support {

// Takes the entry point linked into the program; `library` stays empty.
Product::Product() : create{CreatePlugInstance} {}

} // namespace support
