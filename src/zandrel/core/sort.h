/// A stable merge sort over the runs that the input already has.
///
/// Sorted input costs one comparison for each neighbouring pair. Nothing is allocated but the caller's
/// scratch array, which grows to the shorter run of the largest merge.
#pragma once

#include "zandrel/core/grow_array.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <type_traits>

namespace zandrel {
namespace detail {

template <typename T, typename Less>
class RunMerger {
public:
    RunMerger(GrowArray<T>& scratchArray, Less lessThan) : scratch{scratchArray}, less{lessThan} {}

    void sort(std::span<T> items) {
        if (items.size() < shortestMergedLength)
            return extendByInsertion(items, 1);

        const std::size_t minRun = minRunLength(items.size());
        for (std::span<T> rest = items; !rest.empty();) {
            const std::size_t natural = takeNaturalRun(rest);
            const std::span<T> run = rest.first(std::max(natural, std::min(minRun, rest.size())));
            extendByInsertion(run, natural);
            runs[runCount++] = run;
            rest = rest.subspan(run.size());
            if (!rest.empty())
                balanceRuns();
        }
        while (runCount > 1)
            mergeWithRunBelow(0);
    }

private:
    static constexpr std::size_t shortestMergedLength = 64;
    /// Balanced runs grow like Fibonacci numbers down the stack, so no array in memory needs more.
    static constexpr std::size_t mostPendingRuns = 64;

    /// Between 32 and 64, and such that the number of runs is a power of two or just below one.
    static std::size_t minRunLength(std::size_t count) {
        const auto shift = std::bit_width(count / shortestMergedLength);
        return ((count - 1) >> shift) + 1;
    }

    /// Only a strictly descending run is reversed, since equal neighbours would swap.
    std::size_t takeNaturalRun(std::span<T> items) const {
        if (items.size() < 2)
            return items.size();
        const bool descending = less(items[1], items[0]);
        std::size_t length = 2;
        while (length < items.size() && less(items[length], items[length - 1]) == descending)
            ++length;
        if (descending)
            std::ranges::reverse(items.first(length));
        return length;
    }

    void extendByInsertion(std::span<T> items, std::size_t sortedLength) const {
        for (std::size_t i = sortedLength; i < items.size(); ++i) {
            T* const item = &items[i];
            if (less(*item, item[-1]))
                std::rotate(std::upper_bound(items.data(), item - 1, *item, less), item, item + 1);
        }
    }

    /// Keeps each run longer than the two above it together, which bounds the stack and balances the merges.
    void balanceRuns() {
        const auto length = [this](std::size_t depth) { return runs[runCount - 1 - depth].size(); };
        const auto isTooShort = [&](std::size_t depth) {
            return runCount > depth && length(depth) <= length(depth - 1) + length(depth - 2);
        };
        while (runCount > 1) {
            if (isTooShort(2) || isTooShort(3))
                mergeWithRunBelow(length(0) < length(1) ? 1 : 0);
            else if (length(1) <= length(0))
                mergeWithRunBelow(0);
            else
                break;
        }
    }

    /// `depth` is 0 for the top run and 1 for the one under it.
    void mergeWithRunBelow(std::size_t depth) {
        std::span<T>& left = runs[runCount - 2 - depth];
        std::span<T>& right = runs[runCount - 1 - depth];
        if (left.size() < right.size())
            merge(left.begin(), copyToScratch(left), right.begin(), right.end(), less);
        else
            merge(right.rbegin(), copyToScratch(right), left.rbegin(), left.rend(), greater());
        left = {left.data(), left.size() + right.size()};
        right = runs[--runCount];
    }

    std::span<T> copyToScratch(std::span<T> run) {
        scratch.clear();
        scratch.reserve(run.size());
        scratch.appendAll(run);
        return scratch;
    }

    auto greater() const {
        return [this](const T& a, const T& b) { return less(b, a); };
    }

    /// Merges the copy of a run with the next run in the iterators' direction; ties go to the copy.
    template <typename Iterator, typename Precedes>
    static void merge(Iterator out, std::span<T> copy, Iterator next, Iterator end, Precedes precedes) {
        constexpr bool forwards = std::is_same_v<Iterator, typename std::span<T>::iterator>;
        for (std::size_t i = 0; i < copy.size(); ++i) {
            const T& item = copy[forwards ? i : copy.size() - 1 - i];
            while (next != end && precedes(*next, item))
                *out++ = *next++;
            *out++ = item;
        }
    }

    GrowArray<T>& scratch;
    Less less;
    std::array<std::span<T>, mostPendingRuns> runs;
    std::size_t runCount = 0;
};

} // namespace detail

/// `compare(a, b)` is negative when a comes first, 0 when the two are equal and positive when b comes first.
template <typename T, typename Compare>
void sortStable(std::type_identity_t<std::span<T>> items, GrowArray<T>& scratch, Compare compare) {
    const auto less = [&compare](const T& later, const T& earlier) { return compare(earlier, later) > 0; };
    detail::RunMerger<T, decltype(less)>{scratch, less}.sort(items);
}

} // namespace zandrel
