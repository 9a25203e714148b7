#include "zandrel/core/tree_links.h"

namespace zandrel {
namespace {

constexpr std::size_t opposite(std::size_t side) {
    return 1 - side;
}

bool existsAndIsRed(const TreeLinks* node) {
    return node != nullptr && node->isRed;
}

bool isSentinel(const TreeLinks& node) {
    return node.parent == nullptr;
}

std::size_t sideOf(const TreeLinks& node) {
    return node.parent->children[TreeLinks::left] == &node ? TreeLinks::left : TreeLinks::right;
}

void setChild(TreeLinks& parent, std::size_t side, TreeLinks* child) {
    parent.children[side] = child;
    if (child != nullptr)
        child->parent = &parent;
}

void replaceInParent(const TreeLinks& node, TreeLinks* replacement) {
    setChild(*node.parent, sideOf(node), replacement);
}

/// Moves `node` down towards `side`; its child on the other side takes its place.
void rotate(TreeLinks& node, std::size_t side) {
    TreeLinks& risen = *node.children[opposite(side)];
    replaceInParent(node, &risen);
    setChild(node, opposite(side), risen.children[side]);
    setChild(risen, side, &node);
}

/// `node` is red, and so may its parent be.
void repairAfterInsertion(TreeLinks* node) {
    while (node->parent->isRed) {
        TreeLinks& grandparent = *node->parent->parent;
        const std::size_t side = sideOf(*node->parent);
        TreeLinks* const uncle = grandparent.children[opposite(side)];
        grandparent.isRed = true;
        if (!existsAndIsRed(uncle)) {
            if (sideOf(*node) != side)
                rotate(*node->parent, side);
            grandparent.children[side]->isRed = false;
            return rotate(grandparent, opposite(side));
        }
        node->parent->isRed = uncle->isRed = false;
        node = &grandparent;
    }
    if (isSentinel(*node->parent))
        node->isRed = false;
}

/// The paths through `side` of `parent` have one black node too few.
void repairAfterRemoval(TreeLinks* parent, std::size_t side) {
    while (!isSentinel(*parent) && !existsAndIsRed(parent->children[side])) {
        const std::size_t away = opposite(side);
        TreeLinks& sibling = *parent->children[away];
        if (sibling.isRed) {
            sibling.isRed = false;
            parent->isRed = true;
            rotate(*parent, side);
        } else if (existsAndIsRed(sibling.children[away])) {
            sibling.isRed = parent->isRed;
            parent->isRed = sibling.children[away]->isRed = false;
            return rotate(*parent, side);
        } else if (existsAndIsRed(sibling.children[side])) {
            sibling.children[side]->isRed = false;
            sibling.isRed = true;
            rotate(sibling, away);
        } else {
            sibling.isRed = true;
            side = sideOf(*parent);
            parent = parent->parent;
        }
    }
    if (TreeLinks* const child = parent->children[side])
        child->isRed = false;
}

} // namespace

TreeLinks* TreeLinks::neighbor(std::size_t side) const {
    if (TreeLinks* below = children[side]) {
        while (below->children[opposite(side)] != nullptr)
            below = below->children[opposite(side)];
        return below;
    }
    const TreeLinks* node = this;
    while (sideOf(*node) == side)
        node = node->parent;
    return node->parent;
}

void TreeLinks::link(TreeLinks& newParent, std::size_t side) {
    isRed = true;
    setChild(newParent, side, this);
    repairAfterInsertion(this);
}

void TreeLinks::unlink() {
    // A node with two children hands its place to its successor, whose own place is simple to vacate.
    TreeLinks& vacated = children[left] != nullptr && children[right] != nullptr ? *neighbor(right) : *this;
    const std::size_t side = sideOf(vacated);
    const bool blackIsLost = !vacated.isRed;
    TreeLinks* const parentOfGap = vacated.parent == this ? &vacated : vacated.parent;
    replaceInParent(vacated, vacated.children[vacated.children[left] != nullptr ? left : right]);

    if (&vacated != this) {
        replaceInParent(*this, &vacated);
        setChild(vacated, left, children[left]);
        setChild(vacated, right, children[right]);
        vacated.isRed = isRed;
    }
    if (blackIsLost)
        repairAfterRemoval(parentOfGap, side);
    *this = {};
}

} // namespace zandrel
