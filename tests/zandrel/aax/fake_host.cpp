/*
 * Plays the host towards the plug-in with objects whose method tables are filled by lambdas.
 * Interfaces come in families that answer queries for one another, with references counted for
 * each object. The constructor builds the root family, lets its factory create descriptors and
 * property maps on demand, and then installs the methods that record calls as texts. The
 * destructor checks that the plug-in has released everything.
 */
#include "zandrel/aax/fake_host.h"

#include "zandrel/aax/unknown.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zandrel::aax {
namespace {

constexpr int noSuchInterface = static_cast<int>(0x80000004);

// Returns 1 when the id is found and 0 when it is not, in which case `out` keeps its value.
template <typename Value>
int lookUp(const std::map<int, Value>& values, int id, Value* out) {
    if (values.contains(id))
        *out = values.at(id);
    return values.contains(id);
}

} // namespace

// A method that no one has set with `on` makes the test fail when it is called. `methods` points
// into the object's own table, so the object must stay where it is.
FakeObject::FakeObject() : HostObject{} {
    table.fill([] { ADD_FAILURE() << "the plug-in called a method that it should not have"; });
    methods = table.data();
}

FakeText::FakeText(const char* initial) : text{initial} {
    on<0>([this] { return text.c_str(); });
    on<1>([this](const char* assigned) { text = assigned; });
}

FakeHost::FakeHost(std::vector<InterfaceId> withheldIds) : withheld{std::move(withheldIds)} {
    using namespace ids;
    rootObject =
        &makeFamily({unknown, automation, collection, controller1, controller2, controller3, hostServices1,
                     hostServices2, objectFactory, transport1, transport2, viewContainer1, viewContainer2});
    latest(objectFactory).on<3>([this](const InterfaceId* id, void** out) {
        return handOut(create(*id), *id, out);
    });
    // Comes after the root family, since `latest` must find its objects.
    serveEffect();
}

FakeHost::~FakeHost() {
    for (const FakeObject& object : objects)
        EXPECT_EQ(object.references, 0);
    EXPECT_EQ(CACFUnknown::liveObjectCount(), 0);
}

// Searches from the end, so the newest object of an interface wins: with the ids A, B, A, looking
// for A gives 3 - 0 - 1 = 2. This needs `objects` and `objectIds` to grow in step. For an id that
// was not made, the index is out of range and `at` throws.
FakeObject& FakeHost::latest(const InterfaceId& id) {
    return objects.at(objectIds.rend() - std::find(objectIds.rbegin(), objectIds.rend(), id) - 1);
}

int FakeHost::outstandingReferences() const {
    int sum = 0;
    for (const FakeObject& object : objects)
        sum += object.references;
    return sum;
}

void FakeHost::echoCallsTo(const InterfaceId& id) {
    // Remembered because `create` has to install the echo again on objects that are made later.
    echoed = id;
    if (std::ranges::count(objectIds, id) != 0)
        installEcho(latest(id));
}

// Positions 0 to 2 stay as they are, for queries and references. The position is a template
// argument of `on`, so an integer sequence takes the place of a loop.
void FakeHost::installEcho(FakeObject& object) {
    [&]<int... offsets>(std::integer_sequence<int, offsets...>) {
        (object.on<3 + offsets>([this](const void* pointer, double number) {
            echo = {3 + offsets, pointer, number};
            return Echo::answer;
        }),
         ...);
    }
    (std::make_integer_sequence<int, FakeObject::methodCount - 3>{});
}

FakeObject& FakeHost::makeFamily(const std::vector<InterfaceId>& family) {
    const std::size_t start = objects.size();
    for (const InterfaceId& memberId : family) {
        // The lambdas below keep a reference to this object, so adding further ones must not move
        // it.
        FakeObject& object = objects.emplace_back();
        objectIds.push_back(memberId);
        object.on<0>([this, family, start](const InterfaceId* id, void** out) {
            // This interface belongs to the plug-in, so its own object answers once it is known.
            if (*id == ids::effectParameters1 && effectParameters != nullptr)
                return callAt(effectParameters, 0, id, out);
            // The position in the list leads to the sibling: in the root family `controller2` is
            // at place 4, so its object is `start + 4`. An id outside the family gives null and is
            // refused.
            const std::size_t place = std::ranges::find(family, *id) - family.begin();
            return handOut(place < family.size() ? &objects[start + place] : nullptr, *id, out);
        });
        object.on<1>([&object] { return static_cast<std::uint32_t>(++object.references); });
        object.on<2>([&object] { return static_cast<std::uint32_t>(--object.references); });
    }
    return objects[start];
}

// An id other than the two tested gets the family of component descriptors. `handOut` then looks
// for withheld ids.
FakeObject* FakeHost::create(const InterfaceId& id) {
    using namespace ids;
    FakeObject& made = id == propertyMap1 ? makePropertyMap()
                       : id == effectDescriptor1
                           ? makeFamily({id, effectDescriptor2})
                           : makeFamily({id, componentDescriptor2, componentDescriptor3});
    if (echoed)
        echoCallsTo(*echoed);
    return &made;
}

FakeObject& FakeHost::makePropertyMap() {
    FakeObject& first = makeFamily({ids::propertyMap1, ids::propertyMap2, ids::propertyMap3});
    FakeObject& third = latest(ids::propertyMap3);
    FakeProperties& held = properties.emplace_back();
    // All three versions of the interface share one set of properties, so a value set through the
    // first is visible through the others.
    for (const FakeObject* object : {&first, &latest(ids::propertyMap2), &third})
        propertiesByInterface[object] = &held;

    first.on<3>([&held](int id, int* value) { return lookUp(held.integers, id, value); });
    first.on<4>([&held](int id, int value) { return held.integers[id] = value, 0; });
    first.on<5>([&held](int id) { return held.integers.erase(id), 0; });
    third.on<8>([&held](int id, const void* value) { return held.pointers[id] = value, 0; });
    third.on<9>([&held](int id, const void** value) { return lookUp(held.pointers, id, value); });
    return first;
}

int FakeHost::handOut(FakeObject* object, const InterfaceId& id, void** out) const {
    // Even a refusal leaves a pointer behind, which the plug-in must not use.
    *out = static_cast<HostObject*>(object);
    // A reference is counted only on success, so a plug-in that releases a refused pointer would
    // upset the balance.
    if (object == nullptr || std::ranges::count(withheld, id) != 0)
        return noSuchInterface;
    ++object->references;
    return 0;
}

// Puts a space before each word and then cuts off the first: "value", "4" and 0.25 become "value 4
// 0.25". The 0 that it returns lets a method pass it on as success.
int FakeHost::note(const auto&... words) {
    std::ostringstream text;
    ((text << ' ' << words), ...);
    calls.push_back(text.str().substr(1));
    return 0;
}

void FakeHost::serveEffect() {
    FakeObject& automation = latest(ids::automation);
    automation.on<3>([this](const char* id) { return note("announce", id); });
    automation.on<4>([this](const char* id) { return note("withdraw", id); });
    automation.on<5>([this](const char* id, double value) { return note("value", id, value); });
    automation.on<7>([this](const char* id) { return note("begin", id); });
    automation.on<8>([this](const char* id) { return note("end", id); });

    FakeObject& controller = latest(ids::controller1);
    // Without a sample rate the method fails and leaves `hertz` unwritten.
    controller.on<4>([this](float* hertz) { return sampleRate ? (*hertz = *sampleRate, 0) : -1; });
    controller.on<10>([this](int frames) { return note("latency", frames); });

    FakeObject& view = latest(ids::viewContainer1);
    view.on<4>([this] { return nativeView; });
    // `note` returns 0, so the answer is `resizeAnswer` itself; the attempt is recorded even when
    // a test makes it fail.
    view.on<6>([this](const float* size) { return note("resize", size[0], size[1]) + resizeAnswer; });
}

} // namespace zandrel::aax
