#include "zandrel/window/cocoa/cocoa_window.h"
#include "zandrel/window/cocoa/loaders.h"
#include "zandrel/window/cocoa/messages.h"
#include "zandrel/window/cocoa/stand_in_exports.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace zandrel::cocoa {

// Gives a body to the type that systemTable and CocoaWindow point to, so it has to stay in this
// namespace and outside the unnamed one.
struct Object {
    std::string name;
};

namespace {

using Lines = std::vector<std::string>;

/// The object runtime behind a stand-in library. It writes down each message as "receiver selector
/// arguments".
class Runtime {
public:
    // Opens the library by the same name as the loaders do, so both work on one loaded image and
    // its NAME_target variables. A library that lacks some functions must still have the targets
    // of objc_getClass and sel_registerName, because they are written here.
    explicit Runtime(const char* libraryName = COMPLETE_STAND_IN) : library{libraryName} {
        current = this;
        systemTable = {};
        redirect("objc_getClass", &objectNamed);
        redirect(
            "sel_registerName", +[](const char* selector) {
                // Registering a selector decides what the next objc_msgSend does. This holds as
                // long as the code registers each selector right before it sends the message; a
                // selector kept for later would meet the wrong method. The name itself serves as
                // the selector, which makes it printable.
                current->redirect("objc_msgSend", methodFor(selector));
                return selector;
            });
    }

    // Writes to a variable inside the library, so a new target also takes effect for addresses
    // that a loader has bound before. A function that was never redirected jumps to null.
    void redirect(const std::string& name, auto* target) const {
        void* const slot = reinterpret_cast<void*>(library.find((name + "_target").c_str()));
        *static_cast<os::Function*>(slot) = reinterpret_cast<os::Function>(target);
    }

    // Static, because the library calls it as a plain function; it finds its state through
    // current. The deque keeps earlier objects in place as it grows, so the pointers stay valid as
    // long as the Runtime.
    static Object* objectNamed(const char* name) { return &current->objects.emplace_back(Object{name}); }
    Lines takeMessages() { return std::exchange(messages, {}); }

    const os::SharedLibrary library;
    // Runs after each message is recorded, which lets a test look at the window in the middle of a
    // sequence.
    std::function<void()> onMessage = [] {};

private:
    struct Size {
        double width, height;
    };

    // Answers with a new object named after the whole message in parentheses. A later message to
    // that object, or one that carries it, thus shows where it came from, as in "(window
    // contentView)".
    static Object* note(Object* receiver, const char* selector, const auto&... arguments) {
        std::ostringstream text;
        text << receiver->name << ' ' << selector;
        ((text << ' ' << arguments), ...);
        current->messages.push_back(text.str());
        current->onMessage();
        return objectNamed(("(" + text.str() + ")").c_str());
    }

    // Returns a function whose parameters and result match the message. The library's jump passes
    // registers through untouched, so a double result or a Size by value arrives correctly only if
    // both sides agree on the signature.
    static os::Function methodFor(const std::string& selector) {
        const auto method = [](auto body) { return reinterpret_cast<os::Function>(+body); };
        if (selector == "stringWithCharacters:length:")
            return method([](Object* self, const char* name, const char16_t* characters, std::size_t length) {
                // Reads up to the terminator and ignores the length, so a string without its
                // terminator shows up in the message. The narrowing to char suits the plain ASCII
                // of these tests.
                const std::u16string_view terminated{characters};
                return note(self, name, std::string(terminated.begin(), terminated.end()), length);
            });
        if (selector == "timeIntervalSinceReferenceDate")
            return method([](Object* self, const char* name) { return note(self, name), 8e8 + 0.125; });
        if (selector == "nextEventMatchingMask:")
            return method(
                [](Object* self, const char* name, std::int64_t mask) { return note(self, name, mask); });
        if (selector == "sendEvent:")
            return method(
                [](Object* self, const char* name, Object* event) { note(self, name, event->name); });
        if (selector == "setFrameSize:")
            return method(
                [](Object* self, const char* name, Size size) { note(self, name, size.width, size.height); });
        return method([](Object* self, const char* name) { return note(self, name); });
    }

    static inline Runtime* current = nullptr;
    std::deque<Object> objects;
    Lines messages;
};

struct Framework {
    Owned<SharedLibLoader> loader;
    std::vector<const char*> names;
};

// The order of the frameworks has to be that of systemTable.functions, since the test below counts
// through the table across all of them.
std::array<Framework, 6> allFrameworks() {
#define NAME(name) #name,
    return {{{heapNew<CoreGraphicsLoader>(), {CORE_GRAPHICS(NAME)}},
             {heapNew<ObjectRuntimeLoader>(), {OBJECT_RUNTIME(NAME)}},
             {heapNew<CoreServicesLoader>(), {CORE_SERVICES(NAME)}},
             {heapNew<CoreFoundationLoader>(), {CORE_FOUNDATION(NAME)}},
             {heapNew<AudioUnitLoader>(), {AUDIO_UNIT(NAME)}},
             {heapNew<AudioToolboxLoader>(), {AUDIO_TOOLBOX(NAME)}}}};
}

TEST(Loaders, EachBindsExactlyItsOwnFunctions) {
    const Runtime runtime;
    decltype(systemTable.functions) expected{};
    std::size_t bound = 0;
    for (const auto& [loader, names] : allFrameworks()) {
        SCOPED_TRACE(names.front());
        EXPECT_FALSE(loader->load("no such library"));
        EXPECT_EQ(loader->libraryName(), "");
        // Clearing both before each load makes the comparison cover the entire table: a loader
        // that also wrote a neighbour's entry would fail.
        systemTable.functions = expected = {};
        ASSERT_TRUE(loader->load(COMPLETE_STAND_IN));
        EXPECT_EQ(loader->libraryName(), COMPLETE_STAND_IN);
        for (const char* name : names)
            expected.at(bound++) = runtime.library.find(name);
        EXPECT_EQ(systemTable.functions, expected);
    }
    EXPECT_EQ(bound, expected.size());
}

TEST(LoadersDeathTest, StopAtAMissingFunction) {
    const Runtime runtime{INCOMPLETE_STAND_IN};
    // Each death test loads in a child process, so one failed load can't disturb the next.
    for (const Framework& framework : allFrameworks())
        EXPECT_DEATH((void)framework.loader->load(INCOMPLETE_STAND_IN), "") << framework.names.back();
}

TEST(Loaders, CoreFoundationMakesItsCallbackRecords) {
    const Runtime runtime;
    // The callbacks get an allocator before the value, while CFRetain and CFRelease take the value
    // alone. Passing null as the allocator shows that the right argument is forwarded: the wrong
    // one would make these count through a null pointer.
    runtime.redirect(
        "CFRetain", +[](int* count) { return ++*count, count; });
    runtime.redirect(
        "CFRelease", +[](int* count) { --*count; });
    CoreFoundationLoader loader;
    ASSERT_TRUE(loader.load(COMPLETE_STAND_IN));

    for (const ValueCallbacks& callbacks : {systemTable.arrayCallbacks, systemTable.dictionaryValueCallbacks,
                                            systemTable.dictionaryKeyCallbacks.asValue}) {
        int count = 0;
        EXPECT_EQ(callbacks.version, 0);
        EXPECT_EQ(callbacks.retain(nullptr, &count), &count);
        EXPECT_EQ(count, 1);
        callbacks.release(nullptr, &count);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(callbacks.copyDescription, runtime.library.find("CFCopyDescription"));
        EXPECT_EQ(callbacks.equal, runtime.library.find("CFEqual"));
    }
    EXPECT_EQ(systemTable.dictionaryKeyCallbacks.hash, runtime.library.find("CFHash"));
}

struct Cocoa : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(loader.load(COMPLETE_STAND_IN));
        runtime.takeMessages();
    }

    Runtime runtime;
    ObjectRuntimeLoader loader;
    Object window{"window"}, application{"application"}, view{"view"}, timer{"timer"};
};

TEST_F(Cocoa, TheRuntimesLoaderMakesItsValues) {
    EXPECT_EQ(systemTable.commonRunLoopModes->name,
              "(NSString stringWithCharacters:length: kCFRunLoopCommonModes 21)");
    EXPECT_EQ(systemTable.rgba8Format->name, "(NSString stringWithCharacters:length: RGBA8 5)");
    EXPECT_EQ(systemTable.runtimeConstants, (std::array{23, 27, 34, 31}));
}

TEST_F(Cocoa, AStringIsTerminatedWithoutALookBeyondItsCharacters) {
    // An odd count that fills its block: the sanitizer sees a read of the next character.
    const std::vector<char16_t> characters{u'a', u'b', u'c'};
    // The second string is followed by c instead of a terminator, so it must be copied to be ended
    // after ab. The third has a null pointer and length 0.
    toCocoaString({characters.data(), 3});
    toCocoaString({characters.data(), 2});
    toCocoaString({});
    EXPECT_EQ(runtime.takeMessages(), (Lines{"NSString stringWithCharacters:length: abc 3",
                                             "NSString stringWithCharacters:length: ab 2",
                                             "NSString stringWithCharacters:length:  0"}));
}

TEST_F(Cocoa, AViewInAHostIsResizedAndTakenDown) {
    {
        CocoaWindow hosted{{.view = &view, .timer = &timer}};
        EXPECT_FALSE(hosted.isClosed());
        EXPECT_EQ(hosted.nativeHandle(), &view);
        // The clock answers 800000000.125 s, and a fraction of 1/8 is exact in binary, so the
        // milliseconds can be compared for equality.
        EXPECT_EQ(hosted.currentTimeMs(), 800'000'000'125);
        EXPECT_TRUE(hosted.resizeTo({821, 615}, true));
        // Set just before the destructor runs: the window must already count as closed when the
        // first teardown message goes out. The timer is stopped first and the view released last.
        runtime.onMessage = [&] { EXPECT_TRUE(hosted.isClosed()); };
    }
    EXPECT_EQ(runtime.takeMessages(),
              (Lines{"NSDate timeIntervalSinceReferenceDate", "view setFrameSize: 821 615",
                     "timer invalidate", "view removeFromSuperview", "view release"}));
}

TEST_F(Cocoa, AViewWithoutATimerHasNoneToStop) {
    heapNew<CocoaWindow>(CocoaWindow::Objects{.view = &view}).reset();
    EXPECT_EQ(runtime.takeMessages(), (Lines{"view removeFromSuperview", "view release"}));
}

TEST_F(Cocoa, AStandaloneWindowPumpsItsEventsAndReleasesNothing) {
    {
        CocoaWindow standalone{{&window, &application, &view, &timer}};
        standalone.pumpOneMessage();
        // A standalone window hands out its window's content view, even though it was given a view
        // as well.
        EXPECT_EQ(static_cast<Object*>(standalone.nativeHandle())->name, "(window contentView)");
    }
    EXPECT_EQ(runtime.takeMessages(),
              (Lines{"window nextEventMatchingMask: -1",
                     "application sendEvent: (window nextEventMatchingMask: -1)", "window contentView"}));
}

using CocoaDeathTest = Cocoa;

// The alias gives this suite a name that ends in DeathTest, and GoogleTest runs such suites before
// the others.
TEST_F(CocoaDeathTest, AViewInAHostDoesNotPumpEvents) {
    CocoaWindow hosted{{.view = &view}};
    EXPECT_DEATH(hosted.pumpOneMessage(), "");
}

} // namespace
} // namespace zandrel::cocoa
