/*
 * Checks when the growable array and the aligned blocks allocate, move and keep their contents,
 * that an owner can release an object through a second base, and that impossible sizes end the
 * process. The capacities and moves are exact expectations, so tuning the growth or shrink policy
 * means changing the numbers here too.
 */
#include "support/allocation_counter.h"
#include "zandrel/core/grow_array.h"
#include "zandrel/core/memory.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace zandrel {
namespace {

TEST(GrowArray, TriplesWhileSmallThenGrowsByFiveEighths) {
    GrowArray<std::int32_t> array;
    std::vector<std::size_t> capacities;
    for (int i = 0; i < 2000; ++i) {
        array.append(i);
        if (capacities.empty() || capacities.back() != array.capacity())
            capacities.push_back(array.capacity());
    }
    // While small, a capacity c becomes 3 * (c + 1): 0 gives 3, 3 gives 12, 363 gives 1092. From
    // there the steps add about five eighths, such as 683 to reach 1775.
    EXPECT_EQ(capacities, (std::vector<std::size_t>{3, 12, 39, 120, 363, 1092, 1775, 2886}));
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(array[i], i);
}

TEST(GrowArray, AllocatesOnlyWhenItNeedsMoreRoomThanEver) {
    GrowArray<float, 64> array;
    const support::AllocationCounter allocations;
    array.resize(100, 1.0f);
    EXPECT_EQ(allocations.count(), 1U);
    array.clear();
    // Reuses the memory kept by clear, but the elements start again at 0, not at the earlier 1.
    array.resize(100);
    const GrowArray<float, 64> moved = std::move(array);
    EXPECT_EQ(allocations.count(), 1U);
    EXPECT_EQ(moved[99], 0.0f);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(moved.data()) % 64, 0U);
}

TEST(AlignedBlock, MovesOnlyToGrowOrToGiveMostOfItselfBack) {
    const struct {
        std::size_t from, to;
        bool moves;
    } cases[] = {{100, 90, false}, {100, 10, false}, {100, 101, true}, {1000, 300, false}, {1000, 100, true}};
    for (const auto [from, to, moves] : cases) {
        const std::vector<char> contents(from, 'q');
        void* block = resizeAlignedBlock(nullptr, from, 64);
        std::memcpy(block, contents.data(), from);
        // Kept as an integer because the old pointer may no longer be valid after the resize.
        const auto before = reinterpret_cast<std::uintptr_t>(block);
        block = resizeAlignedBlock(block, to, 64);
        const auto after = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(after != before, moves) << from << " to " << to;
        EXPECT_EQ(after % 64, 0U);
        EXPECT_EQ(std::memcmp(block, contents.data(), std::min(from, to)), 0);
        freeAlignedBlock(block, 64);
    }
}

TEST(Heap, AnObjectCanBeOwnedThroughItsSecondInterface) {
    struct First {
        virtual ~First() = default;
    };
    struct Second {
        virtual ~Second() = default;
    };
    struct Both : First, Second {
        explicit Both(int& counter) : destructions{counter} {}
        ~Both() override { ++destructions; }
        int& destructions;
    };
    int destructions = 0;
    // With two polymorphic bases, Second lies inside Both at an offset, so the owned pointer is
    // not the address that was allocated.
    Owned<Second> owner = heapNew<Both>(destructions);
    owner.reset();
    EXPECT_EQ(destructions, 1);
}

TEST(HeapDeathTest, AnImpossibleRequestStopsTheProcess) {
    // In bytes this is about 2^65, more than size_t can hold. The next size fits, but leaves less
    // than the 64 bytes that aligning may need.
    EXPECT_DEATH(GrowArray<double>{}.reserve(SIZE_MAX / 4), "");
    EXPECT_DEATH(static_cast<void>(resizeAlignedBlock(nullptr, SIZE_MAX - 8, 64)), "");
}

} // namespace
} // namespace zandrel
