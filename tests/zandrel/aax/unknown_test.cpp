/*
 * Follows the reference counts of plug-in objects, alone, inside an aggregator and across two
 * threads. A new object counts zero references; a successful query adds one, and the release that
 * reaches zero destroys the object, which `liveObjectCount` confirms.
 */
#include "zandrel/aax/unknown.h"
#include "zandrel/core/memory.h"

#include <gtest/gtest.h>
#include <thread>

namespace zandrel::aax {
namespace {

using Part = Offering<IUnknown, ids::effectGui>;

IUnknown* query(auto& object, const InterfaceId& id, Result expected = Result::ok) {
    // Starts out non-null, so a failed query must clear it to pass.
    void* found = &object;
    EXPECT_EQ(object.queryInterface(&id, &found), expected);
    return static_cast<IUnknown*>(found);
}

TEST(Unknown, GoesWithItsLastReference) {
    CACFUnknown& object = *heapNew<CACFUnknown>().release();
    EXPECT_EQ(object.addReference(), 1U);
    EXPECT_EQ(query(object, ids::effectGui, Result::noSuchInterface), nullptr);
    IUnknown* const identity = query(object, ids::unknown);
    EXPECT_EQ(query(*identity, ids::unknown), identity);
    EXPECT_EQ(identity->release(), 2U);
    EXPECT_EQ(object.release(), 1U);
    EXPECT_EQ(CACFUnknown::liveObjectCount(), 1);
    EXPECT_EQ(identity->release(), 0U);
    EXPECT_EQ(CACFUnknown::liveObjectCount(), 0);
}

// The part's own identity, `inner`, counts for itself. The interface it offers counts on `whole`:
// 1 at first, 2 with `offered`, 3 after asking that for its identity, hence the answers 2 and 1.
TEST(Unknown, LeavesIdentityAndCountingToItsAggregator) {
    IUnknown* const whole = query(*heapNew<CACFUnknown>().release(), ids::unknown);
    CACFUnknown& part = *heapNew<Part>(whole).release();
    IUnknown* const inner = query(part, ids::unknown);
    IUnknown* const offered = query(*inner, ids::effectGui);

    EXPECT_EQ(query(*offered, ids::unknown), whole);
    EXPECT_EQ(offered->release(), 2U);
    EXPECT_EQ(offered->release(), 1U);
    EXPECT_EQ(inner->release(), 0U);
    EXPECT_EQ(whole->release(), 0U);
    EXPECT_EQ(CACFUnknown::liveObjectCount(), 0);
}

TEST(Unknown, IsFreedOnceByWhicheverThreadComesLast) {
    IUnknown& object = *heapNew<Part>().release();
    const auto useAndLetGo = [&] {
        for (int i = 0; i < 10000; ++i) {
            object.addReference();
            object.release();
        }
        object.release();
    };
    // Both threads' references are taken before either runs, or the first to finish could free the
    // object under the other.
    object.addReference();
    object.addReference();
    std::thread other{useAndLetGo};
    useAndLetGo();
    other.join();
    EXPECT_EQ(CACFUnknown::liveObjectCount(), 0);
}

} // namespace
} // namespace zandrel::aax
