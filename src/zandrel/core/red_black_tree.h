/// A sorted set. Two elements are equal when neither is less than the other.
///
/// Each new element is one allocation and never moves; looking up allocates nothing. Owners lock around a
/// tree that several threads use.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/core/tree_links.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

namespace zandrel {

template <typename Element, typename Less = std::less<>>
class RedBlackTree {
    struct Node : TreeLinks {
        explicit Node(Element value) : element{std::move(value)} {}
        Element element;
    };

public:
    /// Visits the elements in ascending order. Whatever decides the order must not be changed through it.
    struct Iterator {
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        TreeLinks* links = nullptr;

        Element& operator*() const { return static_cast<Node*>(links)->element; }
        Element* operator->() const { return &**this; }
        Iterator& operator++() { return *this = {links->neighbor(TreeLinks::right)}; }
        Iterator operator++(int) { return std::exchange(*this, {links->neighbor(TreeLinks::right)}); }
        friend bool operator==(Iterator, Iterator) = default;
    };

    struct Insertion {
        bool inserted;
        Iterator node; ///< The new element, or the equal one that was there.
    };

    RedBlackTree() = default;
    RedBlackTree(const RedBlackTree&) = delete;
    RedBlackTree& operator=(const RedBlackTree&) = delete;

    ~RedBlackTree() {
        while (length > 0)
            unlinkNode({sentinel.neighbor(TreeLinks::left)});
    }

    [[nodiscard]] std::size_t size() const { return length; }
    [[nodiscard]] Iterator begin() const { return {smallest}; }
    [[nodiscard]] Iterator end() const { return {&sentinel}; }

    /// Adds `element` unless an equal one is there.
    Insertion insertKey(Element element) {
        const auto [parent, side] = placeOf(element);
        if (TreeLinks* const present = parent->children[side])
            return {false, {present}};

        Node* const node = heapNew<Node>(std::move(element)).release();
        if (parent == smallest && side == TreeLinks::left)
            smallest = node;
        node->link(*parent, side);
        ++length;
        return {true, {node}};
    }

    /// The element equal to `key`, which is anything that `Less` compares with elements, or `end()`.
    template <typename Key>
    [[nodiscard]] Iterator find(const Key& key) const {
        const auto [parent, side] = placeOf(key);
        return parent->children[side] != nullptr ? Iterator{parent->children[side]} : end();
    }

    template <typename Key>
    [[nodiscard]] bool contains(const Key& key) const {
        return find(key) != end();
    }

    /// Removes and destroys an element, and returns the one after it.
    Iterator unlinkNode(Iterator position) {
        const Owned<Node> node{static_cast<Node*>(position.links)};
        ++position;
        if (smallest == node.get())
            smallest = position.links;
        node->unlink();
        --length;
        return position;
    }

private:
    /// The parent and side of the place where `key` is, or belongs.
    template <typename Key>
    std::pair<TreeLinks*, std::size_t> placeOf(const Key& key) const {
        std::pair place{&sentinel, TreeLinks::left};
        while (TreeLinks* const node = place.first->children[place.second]) {
            if (Less{}(key, *Iterator{node}))
                place = {node, TreeLinks::left};
            else if (Less{}(*Iterator{node}, key))
                place = {node, TreeLinks::right};
            else
                break;
        }
        return place;
    }

    mutable TreeLinks sentinel;
    TreeLinks* smallest = &sentinel;
    std::size_t length = 0;
};

} // namespace zandrel
