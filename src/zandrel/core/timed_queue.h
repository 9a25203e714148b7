/// Carries per-frame measurements from the audio thread to a display, at the speed they are played.
///
/// The producer offers an item for every frame, of which one in every `divider` is stored. The consumer
/// reads the oldest items, and then discards as many as the audio has moved on by in the time it reports.
///
/// One producer and one consumer. Neither waits or allocates: whichever finds the other at work gives up.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/core/lazy_lock.h"

#include <atomic>
#include <bit>
#include <concepts>
#include <span>

namespace zandrel {

template <typename Item>
class TimedQueue {
public:
    TimedQueue(std::size_t capacity, std::size_t divider) { setup(capacity, divider); }

    /// Starts afresh, while no other thread uses the queue. Both numbers are powers of two.
    void setup(std::size_t capacity, std::size_t divider) {
        if (!std::has_single_bit(capacity) || !std::has_single_bit(divider))
            fatal("a timed queue needs powers of two");
        items.assign(capacity, Item{});
        framesPerItem = divider;
        framesToSkip = divider - 1;
        oldest = count = 0;
        timeDebt = carry = 0;
    }

    /// Asks `itemAt(frame)` only for the frames that are kept. A full queue loses its oldest items.
    void offer(std::size_t frames, std::invocable<std::size_t> auto itemAt, float framesPerSecond) {
        rate.store(framesPerSecond, std::memory_order_relaxed);
        if (!lock.tryLock())
            return;
        const std::lock_guard guard{lock, std::adopt_lock};
        std::size_t frame = framesToSkip;
        for (; frame < frames; frame += framesPerItem)
            store(itemAt(frame));
        framesToSkip = frame - frames;
    }

    void offer(std::span<const Item> offered, float framesPerSecond) {
        const auto itemAt = [offered](std::size_t frame) { return offered[frame]; };
        offer(offered.size(), itemAt, framesPerSecond);
    }

    /// Copies the oldest items to `out` and returns their number. The discard then leaves `keepAtLeast`
    /// items, or one fewer than were copied if that is less. Time that cannot be used now counts next time.
    std::size_t drain(std::span<Item> out, double elapsedSeconds, std::size_t keepAtLeast) {
        timeDebt = static_cast<float>(timeDebt + elapsedSeconds * consumerPace);
        if (!lock.tryLock())
            return 0;
        const std::lock_guard guard{lock, std::adopt_lock};
        const std::size_t copied = std::min(count, out.size());
        if (copied == 0)
            return 0;
        for (std::size_t age = 0; age < copied; ++age)
            out[age] = items[slot(age)];
        discardPlayed(count - std::min(keepAtLeast, copied - 1));
        return copied;
    }

private:
    /// A little faster than real time, so that the queue empties rather than fills.
    static constexpr double consumerPace = 1.01;

    [[nodiscard]] std::size_t slot(std::size_t fromOldest) const {
        return (oldest + fromOldest) & (items.size() - 1);
    }

    void store(Item item) {
        items[slot(count)] = item;
        if (count < items.size())
            ++count;
        else
            oldest = slot(1);
    }

    void discardPlayed(std::size_t limit) {
        const float frames = rate.load(std::memory_order_relaxed) * timeDebt;
        const float played = frames / static_cast<float>(framesPerItem) + carry;
        // In this form NaN discards nothing, and does not get into the carry.
        const float due = played > 0 ? std::min(played, static_cast<float>(limit)) : 0;
        const auto discarded = static_cast<std::size_t>(due);
        carry = due - static_cast<float>(discarded);
        timeDebt = 0;
        oldest = slot(discarded);
        count -= discarded;
    }

    std::atomic<float> rate = 0;

    LazyLock lock; ///< Guards this group. Nothing in it grows with the time played, so nothing overflows.
    GrowArray<Item> items;
    std::size_t oldest = 0;
    std::size_t count = 0;
    std::size_t framesPerItem = 1;
    std::size_t framesToSkip = 0;

    // The consumer's own.
    float timeDebt = 0; ///< Seconds that have not yet been turned into discarded items.
    float carry = 0;    ///< The fraction of an item that the last discard left over.
};

} // namespace zandrel
