/// The part of a red-black tree that does not depend on what it holds: its links and their balancing.
///
/// The root is the left child of a sentinel, which thereby follows the largest node.
#pragma once

#include <array>
#include <cstddef>

namespace zandrel {

struct TreeLinks {
    static constexpr std::size_t left = 0;
    static constexpr std::size_t right = 1;

    std::array<TreeLinks*, 2> children{};
    TreeLinks* parent = nullptr;
    bool isRed = false;

    /// The node next in order towards `side`; there must be one.
    [[nodiscard]] TreeLinks* neighbor(std::size_t side) const;

    /// Hangs this new node in the vacant place on `side` of `newParent`, and restores the balance.
    void link(TreeLinks& newParent, std::size_t side);

    /// Takes this node out of its tree and restores the balance. Other nodes are relinked, never copied.
    void unlink();
};

} // namespace zandrel
