/// A map sorted by its keys' `<`, with the costs and the threading rule of `RedBlackTree`.
#pragma once

#include "zandrel/core/red_black_tree.h"

namespace zandrel {

template <typename Key, typename Value>
struct KeyValue {
    Key key;
    Value value;
};

template <typename Key, typename Value>
class Map {
    using Record = KeyValue<Key, Value>;

    struct LessForAggregate {
        static const Key& keyOf(const Key& key) { return key; }
        static const Key& keyOf(const Record& record) { return record.key; }
        bool operator()(const auto& a, const auto& b) const { return std::less<Key>{}(keyOf(a), keyOf(b)); }
    };

    using Tree = RedBlackTree<Record, LessForAggregate>;

public:
    /// A key that is already there keeps its value.
    typename Tree::Insertion insert(Key key, Value value) {
        return tree.insertKey({std::move(key), std::move(value)});
    }

    /// Null when the key is not there.
    [[nodiscard]] Value* find(const Key& key) { return valueOf(key); }
    [[nodiscard]] const Value* find(const Key& key) const { return valueOf(key); }

    [[nodiscard]] std::size_t size() const { return tree.size(); }
    [[nodiscard]] auto begin() const { return tree.begin(); }
    [[nodiscard]] auto end() const { return tree.end(); }

private:
    Value* valueOf(const Key& key) const {
        const auto position = tree.find(key);
        return position == tree.end() ? nullptr : &position->value;
    }

    Tree tree;
};

} // namespace zandrel
