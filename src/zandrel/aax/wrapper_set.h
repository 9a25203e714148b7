/// Owns the wrappers that it makes. They never move. One thread at a time.
#pragma once

#include "zandrel/aax/host_reference.h"
#include "zandrel/core/red_black_tree.h"

namespace zandrel::aax {

template <typename Wrapper>
class WrapperSet {
public:
    Wrapper& make(const HostReference& host) { return **made.insertKey(heapNew<Wrapper>(host.get())).node; }

private:
    RedBlackTree<Owned<Wrapper>> made;
};

} // namespace zandrel::aax
