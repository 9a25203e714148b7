/*
 * Checks the ordered containers and the stable sort against their standard counterparts and
 * against their own structural rules. The tree is compared with a std::set after every step and
 * its links are walked to verify the red-black rules. The sort is given inputs made of differently
 * shaped runs, and is also held to a number of comparisons and an amount of scratch memory.
 * Allocation counts and capacities are exact, so a change of strategy in the containers shows up
 * here even when results stay right.
 */
#include "zandrel/core/map.h"
#include "zandrel/core/sort.h"

#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <vector>

using namespace zandrel;

namespace {

/// The number of black nodes on every path down from `node`, or -1 where a red-black rule is broken.
int blackHeight(const TreeLinks* node, const TreeLinks* parent) {
    if (node == nullptr)
        return 0;
    const int height = blackHeight(node->children[0], node);
    // The right side is visited only if the left is sound. A fault there comes back as -1, which
    // cannot equal a height of 0 or more.
    const bool sound = node->parent == parent && !(node->isRed && parent->isRed) && height >= 0 &&
                       height == blackHeight(node->children[1], node);
    return sound ? height + (node->isRed ? 0 : 1) : -1;
}

bool isBalanced(const RedBlackTree<int>& tree) {
    // The end position's links are the sentinel, whose left child is the root. A black root counts
    // itself, so a sound tree has a height of at least 1.
    const TreeLinks* sentinel = tree.end().links;
    const TreeLinks* root = sentinel->children[TreeLinks::left];
    return root == nullptr || (!root->isRed && blackHeight(root, sentinel) > 0);
}

struct Item {
    int key;
    // Ignored by compareKeys but compared by operator==, so swapping two items with equal keys
    // makes a result differ.
    int arrival;
    bool operator==(const Item&) const = default;
};

int compareKeys(Item a, Item b) {
    // The difference cannot overflow for the small keys used here.
    return a.key - b.key;
}

template <typename KeyAt>
std::vector<Item> makeItems(int count, KeyAt keyAt) {
    std::vector<Item> items;
    // Calls keyAt in index order, once per item, which the generators that carry state from call
    // to call rely on.
    for (int i = 0; i < count; ++i)
        items.push_back({keyAt(i), i});
    return items;
}

} // namespace

TEST(RedBlackTree, StaysBalancedAndInOrderThroughInsertionsAndRemovals) {
    std::minstd_rand random{1};
    RedBlackTree<int> tree;
    std::set<int> expected;
    for (int step = 0; step < 3000; ++step) {
        // A hundred ascending keys come first, the order that would turn an unbalanced tree into a
        // list. After that, a random key that is already present is removed, so the tree both
        // grows and shrinks.
        const int key = step < 100 ? step : static_cast<int>(random() % 200);
        const auto [inserted, node] = tree.insertKey(key);
        ASSERT_EQ(inserted, expected.insert(key).second);
        ASSERT_EQ(*node, key);
        if (!inserted) {
            // Has to be taken before the node is unlinked, since its links are needed to find the
            // successor.
            const auto successor = std::next(node);
            ASSERT_EQ(tree.unlinkNode(node), successor);
            expected.erase(key);
        }
        ASSERT_EQ(tree.contains(key), inserted);
        ASSERT_EQ(tree.size(), expected.size());
        ASSERT_TRUE(isBalanced(tree)) << step;
        ASSERT_TRUE(std::equal(tree.begin(), tree.end(), expected.begin(), expected.end())) << step;
    }
    for (auto node = tree.begin(); node != tree.end();)
        node = tree.unlinkNode(node);
    EXPECT_EQ(tree.begin(), tree.end());
}

TEST(Map, KeepsTheFirstValueOfAKeyAndLooksUpWithoutAllocating) {
    Map<int, Owned<int>> map;
    EXPECT_TRUE(map.insert(5, heapNew<int>(50)).inserted);
    EXPECT_TRUE(map.insert(3, heapNew<int>(30)).inserted);
    EXPECT_FALSE(map.insert(5, heapNew<int>(51)).inserted);

    // Created after the insertions, so it counts the lookups alone.
    const support::AllocationCounter allocations;
    EXPECT_EQ(**map.find(5), 50);
    EXPECT_EQ(map.find(4), nullptr);
    EXPECT_EQ(map.begin()->key, 3);
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(SortStable, AgreesWithTheStandardStableSort) {
    std::minstd_rand random{2};
    GrowArray<Item> scratch;
    for (const int count : {0, 1, 2, 63, 64, 65, 129, 1000, 3001}) {
        int runKey = 0;
        // All keys equal; strictly falling; falling in equal pairs, where simply reversing the run
        // would swap equals; many random duplicates; and rising runs that restart at 0 about once
        // in 90 items.
        for (std::vector<Item> items : {
                 makeItems(count, [](int) { return 7; }),
                 makeItems(count, [](int i) { return -i; }),
                 makeItems(count, [](int i) { return -i / 2; }),
                 makeItems(count, [&](int) { return static_cast<int>(random() % 20); }),
                 makeItems(count, [&](int) { return runKey = random() % 90 == 0 ? 0 : runKey + 1; }),
             }) {
            std::vector<Item> expected = items;
            std::ranges::stable_sort(expected, {}, &Item::key);
            sortStable(items, scratch, compareKeys);
            EXPECT_TRUE(items == expected) << count;
        }
    }
}

TEST(SortStable, MergesEverShorterRunsBeforeTheyOverflowItsStack) {
    std::vector<Item> items;
    // A hundred rising runs of 170 down to 71 items, 12050 in all, each beginning again at key 0
    // and shorter than the one before.
    for (int length = 170; length > 70; --length) {
        for (int key = 0; key < length; ++key)
            items.push_back({key, 0});
    }
    GrowArray<Item> scratch;
    sortStable(items, scratch, compareKeys);
    EXPECT_TRUE(std::ranges::is_sorted(items, {}, &Item::key));
}

TEST(SortStable, TakesOrderedInputAsOneRunAndMergesThroughTheShorterRun) {
    GrowArray<Item> scratch;
    for (const int direction : {1, -1}) {
        std::vector<Item> items = makeItems(1000, [=](int i) { return direction * i; });
        int comparisons = 0;
        sortStable(items, scratch, [&](Item a, Item b) { return ++comparisons, compareKeys(a, b); });
        // One pass over 999 neighbouring pairs is enough to recognise a single run, rising or
        // strictly falling, and neither needs scratch memory.
        EXPECT_EQ(comparisons, 999);
        EXPECT_EQ(scratch.capacity(), 0u);
    }
    // The keys run from 0 to 899 and then from 0 to 99. Room for the shorter run of 100 is enough
    // to merge them, and scratch is still unallocated before this sort.
    std::vector<Item> twoRuns = makeItems(1000, [](int i) { return i % 900; });
    sortStable(twoRuns, scratch, compareKeys);
    EXPECT_EQ(scratch.capacity(), 100u);
}
