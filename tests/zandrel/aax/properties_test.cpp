/*
 * Checks how property maps are read, written and copied, and how a component descriptor turns a
 * map into registered procedures. `fill` gives each property a value that names it, a negated
 * number or a distinct address, so that what reaches the host can be told apart. `OlderHost`
 * withholds the newer descriptor and notes each registration in `calls`; its `add` resets both
 * records, so one test may call it repeatedly.
 */
#include "zandrel/aax/component_descriptor.h"
#include "zandrel/aax/fake_host.h"

#include <gtest/gtest.h>

namespace zandrel::aax {
namespace {

/// A pointer that tells under which property it was stored.
const void* pointerFor(int id) {
    // Only the addresses matter. `note` subtracts `pointerFor(0)` to get the number back, so ids
    // must stay below 500.
    static const char targets[500]{};
    return &targets[id];
}

void fill(AAX_VPropertyMap& map, const std::vector<int>& integers, const std::vector<int>& pointers) {
    for (const int id : integers)
        map.setIntegerProperty(PropertyId{id}, -id);
    for (const int id : pointers)
        map.setPointerProperty(PropertyId{id}, pointerFor(id));
}

TEST(PropertyMap, ShowsTheHostItsMostCapableInterface) {
    std::vector<InterfaceId> withheld;
    // Goes from the most capable interface down. Each round withholds those already seen, so the
    // third host lacks propertyMap3 and propertyMap2 and the map must settle for propertyMap1.
    for (const InterfaceId& best : {ids::propertyMap3, ids::propertyMap2, ids::propertyMap1}) {
        FakeHost host{withheld};
        const AAX_VPropertyMap map{host.root()};
        EXPECT_EQ(map.hostInterface(), &host.latest(best));
        withheld.push_back(best);
    }
}

TEST(PropertyMap, KeepsOnlyProcedurePointersForAHostThatKeepsNone) {
    FakeHost host{{ids::objectFactory}};
    AAX_VPropertyMap map{host.root()};
    for (int id = 35; id <= 43; ++id) {
        // Without a host interface the map itself keeps 36 to 42. Trying 35 and 43 as well pins
        // both ends of that range.
        const bool isKept = id != 35 && id != 43;
        EXPECT_EQ(map.pointerProperty(PropertyId{id}), std::nullopt);
        EXPECT_EQ(map.setPointerProperty(PropertyId{id}, &map), Result{isKept ? 0 : -20009});
        EXPECT_EQ(map.method5(PropertyId{id}, pointerFor(id)), Result{isKept ? 0 : -20009});
        EXPECT_EQ(map.pointerProperty(PropertyId{id}).value_or(nullptr), isKept ? pointerFor(id) : nullptr);
    }
    EXPECT_EQ(map.setIntegerProperty(PropertyId{13}, 1), Result{-20004});
    EXPECT_EQ(map.integerProperty(PropertyId{13}), std::nullopt);
    EXPECT_EQ(map.removeProperty(PropertyId{13}), Result{-20004});
    EXPECT_EQ(map.hostInterface(), nullptr);
}

TEST(PropertyMap, IsCopiedFromProperty10To401) {
    FakeHost host;
    AAX_VComponentDescriptor component{host.root()};
    AAX_VPropertyMap& source = component.makePropertyMap();
    fill(source, {9, 10, 50, 401, 402}, {8, 36, 50, 400, 403});
    const FakeProperties& copy = host.propertiesOf(component.copyPropertyMap(source).hostInterface());
    // The ends 10 and 401 are included, 9 and 402 are not. Property 50 was stored both ways and
    // arrives as an integer alone.
    EXPECT_EQ(copy.integers, (std::map<int, int>{{10, -10}, {50, -50}, {401, -401}}));
    EXPECT_EQ(copy.pointers, (std::map<int, const void*>{{36, pointerFor(36)}, {400, pointerFor(400)}}));
}

TEST(ProcessProcedure, IsLeftToAHostThatCanRegisterIt) {
    FakeHost host;
    AAX_VComponentDescriptor component{host.root()};
    const AAX_VPropertyMap& map = component.makePropertyMap();
    std::array<int, 4> identifiers{};
    // Answers with the room it was given, so a result of 4 proves that map, array and size all
    // arrived.
    host.latest(ids::componentDescriptor3).on<20>([&](HostObject* given, int* out, int room) {
        return given == map.hostInterface() && out == identifiers.data() ? room : -1;
    });
    EXPECT_EQ(component.addProcessProcedure(map, identifiers), Result{4});
    EXPECT_EQ(AAX_VComponentDescriptor{nullptr}.addProcessProcedure(map, identifiers), Result{-20004});
}

/// A host that registers one kind at a time, under the number of the method that was called.
struct OlderHost : testing::Test {
    using Pointer = const void*;
    using Numbers = std::vector<int>;

    // Each handler writes its number as the identifier even when it then fails, so a test can see
    // whether that number leaks to the caller.
    OlderHost() {
        FakeObject& descriptor = host.latest(ids::componentDescriptor1);
        descriptor.on<16>([this](HostObject* map, Pointer a, Pointer b, Pointer c, int* identifier) {
            return note(*identifier = 16, map, {a, b, c});
        });
        descriptor.on<17>(
            [this](HostObject* map, Pointer a, Pointer b, Pointer c, Pointer d, int* identifier) {
                return note(*identifier = 17, map, {a, b, c, d});
            });
    }

    /// Such as "16: 13 | 36 0 38": the method, the map's integers and the pointers.
    int note(int method, const HostObject* map, const std::vector<Pointer>& pointers) {
        std::string text = std::to_string(method) + ":";
        for (const auto& [id, value] : host.propertiesOf(map).integers)
            text += " " + std::to_string(id);
        text += " |";
        for (const Pointer pointer : pointers) {
            const auto id =
                pointer ? static_cast<const char*>(pointer) - static_cast<const char*>(pointerFor(0)) : 0;
            text += " " + std::to_string(id);
        }
        calls.push_back(text);
        return method == failingMethod ? -5 : 0;
    }

    int add(const Numbers& integers, const Numbers& pointers, int room = 3) {
        calls.clear();
        identifiers.assign(room, -1);
        AAX_VPropertyMap& map = component.makePropertyMap();
        fill(map, integers, pointers);
        return static_cast<int>(component.addProcessProcedure(map, identifiers));
    }

    FakeHost host{{ids::componentDescriptor3, ids::propertyMap3}};
    AAX_VComponentDescriptor component{host.root()};
    Calls calls;
    Numbers identifiers;
    int failingMethod = 0;
};

TEST_F(OlderHost, GetsEachKindThatTheMapSelects) {
    // 13 or 14 selects method 16, and both together still make one call; 15 selects method 17. An
    // absent 37, 38, 41 or 42 goes out as null and prints as 0. In the last case 54 is hidden from
    // the first call and present again for the second.
    const struct {
        Numbers integers, pointers;
        Calls calls;
        Numbers identifiers;
    } cases[] = {
        {{}, {36, 39, 40}, {}, {0, -1, -1}},
        {{13}, {36, 37, 38}, {"16: 13 | 36 37 38"}, {16, 0, -1}},
        {{14}, {36, 38}, {"16: 14 | 36 0 38"}, {16, 0, -1}},
        {{15}, {39, 40, 41, 42}, {"17: 15 | 39 40 41 42"}, {17, 0, -1}},
        {{13, 14, 15, 54},
         {36, 39, 40},
         {"16: 13 14 15 | 36 0 0", "17: 13 14 15 54 | 39 40 0 0"},
         {16, 17, 0}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(add(expected.integers, expected.pointers), 0);
        EXPECT_EQ(calls, expected.calls);
        EXPECT_EQ(identifiers, expected.identifiers);
    }
}

TEST_F(OlderHost, ListsNothingAfterAnErrorOrWithoutRoom) {
    // Two kinds need three slots, for 16, 17 and the closing 0, so room for 2 is refused. With
    // nothing to register, the 0 still needs one.
    EXPECT_EQ(add({13, 15}, {36, 39, 40}, 2), -20046);
    EXPECT_EQ(identifiers, (Numbers{-1, -1}));
    EXPECT_EQ(add({}, {}, 0), -20046);
    for (const int method : {16, 17}) {
        failingMethod = method;
        EXPECT_EQ(add({13, 15}, {36, 39, 40}), -5);
        // The failing call is recorded too: 16 - 15 gives one call, 17 - 15 gives two. In the
        // second round method 16 had already succeeded, yet its identifier is not listed.
        EXPECT_EQ(calls.size(), method - 15U);
        EXPECT_EQ(identifiers, (Numbers{-1, -1, -1}));
    }
}

using OlderHostDeathTest = OlderHost;

// Leaves out 36, 40 and 39 in turn, the procedures that a kind cannot do without. The empty
// pattern accepts any output.
TEST_F(OlderHostDeathTest, StopsAtAMissingProcedure) {
    EXPECT_DEATH(add({13}, {37, 38}), "");
    EXPECT_DEATH(add({15}, {39}), "");
    EXPECT_DEATH(add({15}, {40}), "");
}

} // namespace
} // namespace zandrel::aax
