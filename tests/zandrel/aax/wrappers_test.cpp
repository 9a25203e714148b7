/*
 * Drives the host wrappers against a fake host that echoes the position and the first two
 * arguments of a call. The macros turn a method into a function that obtains its argument, makes
 * the call and returns the result as a number. `expectForwarding` runs these with a full host, a
 * host lacking one interface and no host. The argument helpers leave what they passed in the
 * shared `expectedPointer`, which therefore belongs to the latest call.
 */
#include "zandrel/aax/collection.h"
#include "zandrel/aax/fake_host.h"
#include "zandrel/aax/host_wrappers.h"

#include <gtest/gtest.h>

namespace zandrel::aax {
namespace {

constexpr int unavailable = -20004;
constexpr int unsupported = -20009;
constexpr double number = 0.25;

/// What the host should receive as the first argument of the call in progress.
const void* expectedPointer = nullptr;

const void* anyPointer() {
    return expectedPointer = &number;
}

const AAX_VPropertyMap& asArgument(const AAX_VPropertyMap& map) {
    expectedPointer = map.hostInterface();
    return map;
}

const auto& asArgument(const auto& descriptor) {
    expectedPointer = descriptor.hostDescriptor();
    return descriptor;
}

// The argument is evaluated inside the lambda, afresh on each call, and so may name `w`. Nothing
// is captured, which lets the lambda become the plain function pointer that `expectForwarding`
// takes.
#define CALL(method, argument) [](auto& w) { return static_cast<int>(w.method(argument, number)); }
#define M(n) CALL(method##n, anyPointer())
#define WITH_MAP(method) CALL(method, asArgument(w.makePropertyMap()))

/// The calls must reach consecutive positions of one interface with their arguments and bring back the
/// host's answer; when the host withholds that interface they must give `whenAbsent`.
template <typename Wrapper>
void expectForwarding(const InterfaceId& id, int position, int whenAbsent,
                      std::initializer_list<int (*)(Wrapper&)> calls) {
    FakeHost full;
    FakeHost lacking{{id}};
    full.echoCallsTo(id);
    Wrapper served{full.root()};
    Wrapper unserved{lacking.root()};
    Wrapper hostless{nullptr};
    for (const auto call : calls) {
        SCOPED_TRACE(testing::Message{} << "version " << id.version << ", position " << position);
        EXPECT_EQ(call(served), Echo::answer);
        EXPECT_EQ(full.echo.position, position++);
        // A null would also match a null expectation, so it is ruled out first. These comparisons
        // have to precede the two calls below, which run the argument helper again and overwrite
        // `expectedPointer`.
        EXPECT_NE(full.echo.pointer, nullptr);
        EXPECT_EQ(full.echo.pointer, expectedPointer);
        EXPECT_EQ(full.echo.number, number);
        EXPECT_EQ(call(unserved), whenAbsent);
        // Having no host must give the same answer as a host without this one interface: for
        // transport2 both give -20009, although a null host gives -20004 for transport1.
        EXPECT_EQ(call(hostless), whenAbsent);
    }
}

TEST(Forwarding, ViewContainer) {
    const auto expect = expectForwarding<AAX_VViewContainer>;
    expect(ids::viewContainer1, 3, 0, {M(1)});
    expect(ids::viewContainer1, 5, unsupported, {M(3)});
    expect(ids::viewContainer1, 7, unsupported, {M(5), M(6), M(7)});
    expect(ids::viewContainer2, 10, unsupported, {M(8), M(9), M(10)});
    EXPECT_EQ(AAX_VViewContainer{nullptr}.proposeSize({}), Result::ok);
}

TEST(Forwarding, AutomationTransportAndServices) {
    expectForwarding<AAX_VAutomationDelegate>(ids::automation, 6, unavailable, {M(4)});
    expectForwarding<AAX_VAutomationDelegate>(ids::automation, 9, unavailable, {M(7)});
    const AAX_VAutomationDelegate absent{nullptr};
    for (const Result result : {absent.announceParameter(""), absent.withdrawParameter(""),
                                absent.reportValue("", 0), absent.beginGesture(""), absent.endGesture("")})
        EXPECT_EQ(result, Result{unavailable});

    expectForwarding<AAX_VTransport>(ids::transport1, 3, unavailable,
                                     {M(1), M(2), M(3), M(4), M(5), M(6), M(7), M(8), M(9), M(10)});
    expectForwarding<AAX_VTransport>(ids::transport2, 13, unsupported, {M(11), M(12), M(13), M(14)});
    expectForwarding<AAX_VHostServices>(ids::hostServices1, 3, unavailable, {M(1), M(2)});
    expectForwarding<AAX_VHostServices>(ids::hostServices2, 5, unsupported, {M(3)});
}

TEST(Forwarding, Controller) {
    const auto expect = expectForwarding<AAX_VController>;
    expect(ids::controller1, 3, unavailable, {M(1)});
    expect(ids::controller1, 5, unavailable, {M(3), M(4), M(5), M(6), M(7)});
    // The list follows the table and not the method numbers: counting from 11, `method17` is at
    // 16, `method18` at 17 and `method16` at 18.
    expect(ids::controller1, 11, unavailable, {M(9), M(10), M(13), M(14), M(15), M(17), M(18), M(16), M(19)});
    expect(ids::controller2, 20, unsupported, {M(11), M(20), M(21), M(22)});
    expect(ids::controller3, 24, unsupported, {M(23), M(24)});

    FakeHost host;
    // `method12` shares position 20 with `method11` but must fill the last two arguments with
    // zeros; if it does not, the handler answers -1 instead of 5.
    host.latest(ids::controller2).on<20>([](int given, std::intptr_t a, std::intptr_t b) {
        return a == 0 && b == 0 ? given : -1;
    });
    EXPECT_EQ(AAX_VController{host.root()}.method12(5), Result{5});
    EXPECT_EQ(AAX_VController{nullptr}.reportLatency(0), Result{unavailable});
}

TEST(Forwarding, CollectionAndEffectDescriptor) {
    expectForwarding<AAX_VCollection>(
        ids::collection, 7, unavailable,
        {CALL(addEffect, &asArgument(w.makeEffectDescriptor())), M(3), M(4), M(5), WITH_MAP(method7)});
    FakeHost host;
    // A null effect is refused even though this host has the collection interface.
    EXPECT_EQ(AAX_VCollection{host.root()}.addEffect(nullptr), Result{unavailable});

    const auto expect = expectForwarding<AAX_VEffectDescriptor>;
    expect(ids::effectDescriptor1, 3, unavailable,
           {CALL(addComponent, asArgument(w.makeComponentDescriptor())), M(3), M(4), M(5), M(6),
            WITH_MAP(method8), M(9), WITH_MAP(method10)});
    expect(ids::effectDescriptor2, 11, unsupported, {M(11)});
}

TEST(Forwarding, ComponentDescriptorAndPropertyMap) {
    // Sixteen methods take positions 3 to 18, which puts the two registering methods at 16 and 17.
    expectForwarding<AAX_VComponentDescriptor>(ids::componentDescriptor1, 3, unavailable,
                                               {M(1), M(15), M(2), M(3), M(4), M(5), M(6), M(7), M(8), M(9),
                                                M(10), M(12), M(14), WITH_MAP(registerFirstKind),
                                                WITH_MAP(registerSecondKind), M(13)});
    expectForwarding<AAX_VComponentDescriptor>(ids::componentDescriptor2, 19, unsupported, {M(11)});
    expectForwarding<AAX_VPropertyMap>(ids::propertyMap2, 6, unsupported, {M(7)});
    // Unlike `method7`, `method8` answers 0 where the interface is absent.
    expectForwarding<AAX_VPropertyMap>(ids::propertyMap2, 7, 0, {M(8)});
}

TEST(Collection, OwnsEverythingThatItAndItsDescriptorsMade) {
    FakeHost host;
    std::optional<AAX_VCollection> collection{host.root()};
    collection->makeEffectDescriptor().makePropertyMap();
    collection->makeEffectDescriptor().makeComponentDescriptor().makePropertyMap();
    collection->makePropertyMap();
    // The collection accounts for 2 references, the two effect descriptors for 3 each, the
    // component descriptor for 4 and the three property maps for 3 each, 21 in all. `reset` must
    // give them back while the host is still there to count.
    EXPECT_EQ(host.outstandingReferences(), 2 + 2 * 3 + 4 + 3 * 3);
    collection.reset();
    EXPECT_EQ(host.outstandingReferences(), 0);
}

} // namespace
} // namespace zandrel::aax
