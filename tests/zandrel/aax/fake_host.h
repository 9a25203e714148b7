/// An AAX host made of raw method tables. It writes down what it is told, and when it is destroyed
/// it expects that every reference has come back and that no object of the plug-in is alive.
#pragma once

#include "zandrel/aax/host_object.h"
#include "zandrel/aax/interface_ids.h"

#include <any>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zandrel::aax {

using Calls = std::vector<std::string>;

/// Calls a method of one of the plug-in's objects as a host does: by its position in the table.
template <typename Answer = int>
Answer callAt(void* object, int position, auto... arguments) {
    return static_cast<HostObject*>(object)->call<Answer>(position, arguments...);
}

/// A call to a position that has no handler fails the test.
class FakeObject : public HostObject {
public:
    static constexpr int methodCount = 26;

    FakeObject();
    FakeObject(const FakeObject&) = delete;

    template <int position>
    void on(auto handler) {
        install<position>(std::function{handler});
    }

    int references = 0;

private:
    template <int position, typename Answer, typename... Arguments>
    void install(const std::function<Answer(Arguments...)>& handler) {
        handlers[position] = handler;
        table[position] = reinterpret_cast<Method>(+[](HostObject* self, Arguments... arguments) {
            const std::any& stored = static_cast<FakeObject*>(self)->handlers[position];
            return std::any_cast<const std::function<Answer(Arguments...)>&>(stored)(arguments...);
        });
    }

    std::array<Method, methodCount> table{};
    std::array<std::any, methodCount> handlers;
};

struct FakeText : FakeObject {
    explicit FakeText(const char* initial = "untouched");
    std::string text;
};

struct FakeProperties {
    std::map<int, int> integers;
    std::map<int, const void*> pointers;
};

/// A call that the host did not interpret.
struct Echo {
    static constexpr int answer = 77;

    int position = 0;
    const void* pointer = nullptr;
    double number = 0;
};

class FakeHost {
public:
    explicit FakeHost(std::vector<InterfaceId> withheldIds = {});
    ~FakeHost();

    /// The host object. It also serves as the view container.
    HostObject* root() { return rootObject; }
    /// The interface with this identifier that was made last.
    FakeObject& latest(const InterfaceId& id);
    FakeProperties& propertiesOf(const HostObject* map) { return *propertiesByInterface.at(map); }
    int outstandingReferences() const;
    Calls takeCalls() { return std::exchange(calls, {}); }

    /// From now on, each method of this interface takes a pointer and a number and notes them in `echo`.
    void echoCallsTo(const InterfaceId& id);
    Echo echo;

    /// The plug-in's effect-parameters object, for its GUI object to find.
    void* effectParameters = nullptr;
    std::optional<float> sampleRate = 48000;
    void* nativeView = this;
    int resizeAnswer = 0;

private:
    /// Interfaces that answer for one another. Returns the first.
    FakeObject& makeFamily(const std::vector<InterfaceId>& family);
    FakeObject* create(const InterfaceId& id);
    FakeObject& makePropertyMap();
    int handOut(FakeObject* object, const InterfaceId& id, void** out) const;
    void serveEffect();
    void installEcho(FakeObject& object);
    int note(const auto&... words);

    std::vector<InterfaceId> withheld;
    std::optional<InterfaceId> echoed;
    std::deque<FakeObject> objects;
    std::vector<InterfaceId> objectIds;
    std::deque<FakeProperties> properties;
    std::map<const HostObject*, FakeProperties*> propertiesByInterface;
    FakeObject* rootObject;
    Calls calls;
};

} // namespace zandrel::aax
