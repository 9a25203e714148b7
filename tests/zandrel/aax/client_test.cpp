/*
 * Drives the plug-in adapter as a host does, by calling its methods by their position in the
 * method table. `call` returns the raw result code, while `read` and `readText` return what the
 * method wrote. `FakeHost` notes the plug-in's calls as texts such as "begin 4", and `takeCalls`
 * hands over those since it was last asked. The client's parameters have the ids "0" to "30"; the
 * master bypass belongs to the adapter, has an id of its own and comes first in the host's order,
 * which shifts the others by one.
 */
#include "quorvane/plugin/quorvane_client.h"
#include "support/probe_client.h"
#include "zandrel/aax/hosted_plugin.h"

#include <cmath>
#include <cstring>

namespace zandrel::aax {
namespace {

constexpr const char* bypass = "MasterBypassID";
constexpr std::uint32_t chunkId = 0x5A6E6472;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Covers the 31 parameters of the client. The master bypass is missing because the adapter neither
// announces nor withdraws it.
Calls forEachParameter(const std::string& verb) {
    Calls calls;
    for (int i = 0; i < 31; ++i)
        calls.push_back(verb + " " + std::to_string(i));
    return calls;
}

// `host` is declared before `plugin` so that it is destroyed last: its destructor checks that the
// plug-in has given back all references.
struct Adapter : testing::Test {
    double valueOf(const char* id) const { return plugin.read<double>(23, id); }

    /// Exactly as long as the host was told, so that the sanitizer sees an overrun.
    std::vector<std::uint8_t> saveChunk() const {
        // The data, whose size method 35 tells, follow a header of 56 bytes. The filler 0xEE makes
        // visible which bytes the adapter leaves alone.
        std::vector<std::uint8_t> record(56 + plugin.read<std::uint32_t>(35, chunkId), 0xEE);
        EXPECT_EQ(plugin.call(36, chunkId, record.data()), 0);
        return record;
    }

    // The length is the first field of the record. The record is taken by value, so the caller's
    // own stays as it was.
    static std::vector<std::uint8_t> withLength(std::vector<std::uint8_t> record, std::int32_t length) {
        std::memcpy(record.data(), &length, sizeof length);
        return record;
    }

    FakeHost host;
    HostedPlugin plugin{host, heapNew<quorvane::QuorvaneClient>()};
};

TEST_F(Adapter, AnnouncesItsParametersAndLatencyAndWithdrawsThem) {
    Calls expected = forEachParameter("announce");
    expected.push_back("latency 1250");
    EXPECT_EQ(host.takeCalls(), expected);
    EXPECT_TRUE(plugin.adapter.isInitialised());

    plugin.call(24, bypass, 1.0);
    // The host may shut down the parameters twice and the GUI object too, yet each parameter is
    // withdrawn just once and no reference is left.
    EXPECT_EQ(plugin.call(4), 0);
    EXPECT_EQ(plugin.call(4), 0);
    EXPECT_EQ(callAt(plugin.gui, 4), 0);
    EXPECT_EQ(host.takeCalls(), forEachParameter("withdraw"));
    EXPECT_EQ(host.outstandingReferences(), 0);

    // In turn the host refuses to tell the rate, or tells one that is no number, negative or
    // absurdly high. The adapter still starts and announces its parameters, but reports no
    // latency.
    const std::optional<float> unusableRates[] = {std::nullopt, std::nanf(""), -48000.0f, 1e30f};
    for (const std::optional<float> unusable : unusableRates) {
        host.sampleRate = unusable;
        EXPECT_EQ(plugin.call(3, host.root()), 0);
        EXPECT_EQ(host.takeCalls(), forEachParameter("announce"));
    }
    // The bypass switched on before the shutdown has not survived it.
    EXPECT_FALSE(plugin.adapter.isBypassed());
}

TEST(AdapterWithABareHost, StillWorks) {
    // The host withholds these interfaces, so the edit below changes the value without a call
    // reaching the host, and the shutdown has nothing to withdraw.
    FakeHost host{{ids::automation, ids::controller1, ids::objectFactory, ids::transport1}};
    const HostedPlugin plugin{host, heapNew<quorvane::QuorvaneClient>()};
    Parameter& threshold = *plugin.client.findParameter(0);
    const EditGesture gesture{threshold};
    threshold.setNormalizedByUser(0.25);
    EXPECT_EQ(plugin.read<double>(23, "0"), 0.25);
    EXPECT_EQ(plugin.call(4), 0);
    EXPECT_EQ(host.takeCalls(), Calls{});
}

TEST_F(Adapter, DescribesEachKindOfParameter) {
    // `index` is the id plus one, because the bypass has index 0. Stepped parameters are of type 0
    // and spread their steps evenly from 0 to 1: "Rate" has 6, so 0.4 is the third. The continuous
    // threshold is of type 1 and states 2048 steps.
    const struct {
        const char *id, *name, *text;
        int index, steps, type;
        double initial;
    } cases[] = {
        {bypass, "Master Bypass", "off", 0, 2, 0, 0}, {"0", "Threshold", "-30.00", 1, 2048, 1, 0.5},
        {"7", "VCA Mode", "Gain", 8, 3, 0, 0},        {"13", "Num Steps", "16", 14, 16, 0, 1},
        {"14", "Rate", "16th", 15, 6, 0, 0.4},        {"30", "Step 16", "no", 31, 2, 0, 0},
    };
    for (const auto& [id, name, text, index, steps, type, initial] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(plugin.read<int>(9, id), steps);
        EXPECT_EQ(plugin.readText(10, id), name);
        EXPECT_EQ(plugin.readText(11, id, 5), std::string{name}.substr(0, 5));
        EXPECT_EQ(plugin.read<int>(14, id), type);
        EXPECT_EQ(plugin.read<int>(17, id), index);
        EXPECT_EQ(plugin.readText(18, index), id);
        EXPECT_EQ(plugin.readText(22, id, 1000), text);
        EXPECT_EQ(valueOf(id), initial);
        // Moving the value first shows that method 12 tells the default and not the current value.
        plugin.call(24, id, 0.7);
        EXPECT_EQ(plugin.read<double>(12, id), initial);
    }
    // The 31 parameters of the client and the bypass.
    EXPECT_EQ(plugin.read<int>(6), 32);
    EXPECT_EQ(plugin.readText(7), bypass);
    EXPECT_EQ(plugin.read<int>(8, "3"), 1);
    plugin.client.findParameter(3)->forbidAutomation();
    // An id is read as a number, so "03" names parameter 3 too, whose automation was just
    // forbidden.
    EXPECT_EQ(plugin.read<int>(8, "03"), 0);
}

TEST_F(Adapter, RefusesWhatNamesNoParameter) {
    FakeText text;
    double out = 0;
    // "31" is one past the last parameter. 4294967296 is 2 to the power of 32 and would wrap to
    // parameter 0 in 32 bits; the twenty nines overflow even 64 bits. The bypass id must match in
    // case.
    for (const char* id : {"3x", "3 ", "-1", "", "31", "4294967296", "99999999999999999999", "masterbypassid",
                           static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(id != nullptr ? id : "null");
        for (const int method : {8, 9, 12, 14, 17, 23})
            EXPECT_EQ(plugin.call(method, id, &out), -20001) << method;
        for (const int method : {11, 22})
            EXPECT_EQ(plugin.call(method, id, 8, &text), -20001) << method;
        for (const int method : {24, 25, 29, 30})
            EXPECT_EQ(plugin.call(method, id, 1.0), -20001) << method;
        EXPECT_EQ(plugin.call(10, id, &text), -20001);
        EXPECT_EQ(plugin.call(20, id, &text, &out), -20001);
        EXPECT_EQ(plugin.call(21, id, 1.0, &text), -20001);
    }
    EXPECT_EQ(plugin.call(8, bypass, &out), -20001);
    // Valid indexes run from 0 to 31. A wrong index has an error code of its own, unlike a wrong
    // id.
    for (const int index : {-1, 32, INT32_MIN, INT32_MAX})
        EXPECT_EQ(plugin.call(18, index, &text), -20010);
    // None of the refused calls may have written to its output.
    EXPECT_EQ(text.text, "untouched");
    EXPECT_EQ(out, 0);
}

TEST_F(Adapter, ConvertsBetweenValuesAndTexts) {
    const auto typed = [&](const char* id, const char* characters) {
        FakeText text{characters};
        return plugin.read<double>(20, id, &text);
    };
    EXPECT_EQ(typed("0", "-10"), 0.75);
    EXPECT_EQ(typed("7", "Lowpass 6dB/oct"), 0.5);
    EXPECT_EQ(typed(bypass, "on"), 1);
    // The bypass compares case: "On" is not an error, but counts as off. Parameter 6 of the client
    // instead refuses a text that it does not know.
    EXPECT_EQ(typed(bypass, "On"), 0);
    FakeText nonsense{"maybe"};
    double out = 0;
    EXPECT_EQ(plugin.call(20, "6", &nonsense, &out), -20002);

    EXPECT_EQ(plugin.readText(21, "0", 0.75), "-10.00");
    // The bypass switches on at exactly 0.5.
    EXPECT_EQ(plugin.readText(21, bypass, 0.5), "on");
    EXPECT_EQ(plugin.readText(21, bypass, 0.49), "off");
    // Four characters of "-30.00" would end in a bare point, which is dropped too. In the next
    // line "off" comes back whole, although it is longer than the room of 2.
    EXPECT_EQ(plugin.readText(22, "0", 4), "-30");
    EXPECT_EQ(plugin.readText(22, bypass, 2), "off");
}

TEST_F(Adapter, SetsValuesAndCountsTheChangesOfTheClient) {
    // The steps build on each other. Methods 24 and 29 set a value; 25 and 30 add to the current
    // one and clamp: 0.75 + 0.5 gives 1. NaN changes nothing. The bypass rounds its result to on
    // or off: 1 - 0.5 stays on, 1 - 0.6 turns it off.
    const struct {
        int method;
        const char* id;
        double argument, expected;
    } steps[] = {
        {24, "0", 0.25, 0.25}, {25, "0", 0.5, 0.75},  {30, "0", 0.5, 1},    {25, "0", -1e300, 0},
        {29, "0", 0.5, 0.5},   {24, "0", nan, 0.5},   {25, "0", nan, 0.5},  {25, bypass, 0.4, 0},
        {25, bypass, 0.6, 1},  {24, bypass, nan, 1},  {30, bypass, nan, 1}, {30, bypass, -0.5, 1},
        {30, bypass, -0.6, 0}, {29, bypass, 0.49, 0}, {24, bypass, 0.5, 1},
    };
    // Drops the announcements from the start, so that the check after the loop sees just the calls
    // that the steps cause.
    host.takeCalls();
    for (const auto& [method, id, argument, expected] : steps) {
        EXPECT_EQ(plugin.call(method, id, argument), 0);
        EXPECT_EQ(valueOf(id), expected) << method << " " << id << " " << argument;
    }
    EXPECT_TRUE(plugin.adapter.isBypassed());
    // Five steps changed the client's threshold: to 0.25, 0.75, 1, 0 and 0.5. NaN and the bypass
    // do not count.
    EXPECT_EQ(plugin.read<int>(39), 5);
    EXPECT_EQ(host.takeCalls(), Calls{});
}

TEST_F(Adapter, ReportsTheUsersGesturesUntilItIsShutDown) {
    Parameter& mix = *plugin.client.findParameter(4);
    // The gesture ends with the lambda, which sends "end 4". While it lasts, the user has
    // precedence: the host's 1.0 is ignored and the value stays 0.25.
    const auto edit = [&] {
        host.takeCalls();
        const EditGesture gesture{mix};
        mix.setNormalizedByUser(0.25);
        plugin.call(24, "4", 1.0);
    };
    edit();
    EXPECT_EQ(host.takeCalls(), (Calls{"begin 4", "value 4 0.25", "end 4"}));
    EXPECT_EQ(valueOf("4"), 0.25);
    EXPECT_EQ(plugin.read<int>(39), 1);
    // After the shutdown the same edit must no longer reach the host.
    plugin.call(4);
    edit();
    EXPECT_EQ(host.takeCalls(), Calls{});

    EXPECT_EQ(static_cast<int>(plugin.client.dawKind()), 2);
    EXPECT_EQ(static_cast<int>(plugin.client.wrapperFormat()), 2);
    EXPECT_FALSE(plugin.client.reportEditorResized());
}

TEST_F(Adapter, SavesComparesAndRestoresItsState) {
    EXPECT_EQ(plugin.read<int>(33), 1);
    EXPECT_EQ(plugin.read<std::uint32_t>(34, 0), chunkId);
    plugin.call(24, "0", 0.25);

    const auto record = saveChunk();
    // The adapter writes the length, 148 in little-endian order, and leaves the other 52 bytes of
    // the header as they were. The client's data start at byte 56.
    std::vector<std::uint8_t> head{148, 0, 0, 0};
    head.resize(56, 0xEE);
    head.insert(head.end(), {0x0B, 0x20, 0xBA, 0x92});
    ASSERT_EQ(record.size(), 56U + 148);
    EXPECT_EQ(std::vector(record.begin(), record.begin() + 60), head);
    EXPECT_EQ(plugin.read<int>(38, record.data()), 1);
    // A record of another length simply counts as different. With INT32_MAX the adapter must
    // notice this before it reads past the end of the record.
    EXPECT_EQ(plugin.read<int>(38, withLength(record, 147).data()), 0);
    EXPECT_EQ(plugin.read<int>(38, withLength(record, INT32_MAX).data()), 0);

    // One changed parameter is enough to make the comparison fail. Restoring then has to bring
    // back both this one and the threshold.
    plugin.call(24, "30", 1.0);
    EXPECT_EQ(plugin.read<int>(38, record.data()), 0);
    plugin.call(24, "0", 1.0);
    EXPECT_EQ(plugin.call(37, chunkId, record.data()), 0);
    EXPECT_EQ(valueOf("0"), 0.25);
    EXPECT_EQ(valueOf("30"), 0);
}

TEST_F(Adapter, RefusesForeignAndDamagedChunks) {
    auto record = saveChunk();
    plugin.call(24, "0", 1.0);
    std::uint32_t out = 99;
    EXPECT_EQ(plugin.call(34, 1, &out), -20006);
    EXPECT_EQ(plugin.call(35, chunkId + 1, &out), -20007);
    // By now `out` is 0 instead of 99, so a host that overlooks the error reserves no room.
    EXPECT_EQ(out, 0U);
    EXPECT_EQ(plugin.call(36, chunkId + 1, record.data()), -20007);
    EXPECT_EQ(plugin.call(37, chunkId + 1, record.data()), -20007);
    // Negative, empty and too short data are refused before anything is applied, so the threshold
    // is still 1 at the end.
    for (const int length : {-1, INT32_MIN, 0, 23})
        EXPECT_EQ(plugin.call(37, chunkId, withLength(record, length).data()), -20007) << length;
    EXPECT_EQ(plugin.call(38, withLength(record, -1).data(), &out), -20007);
    EXPECT_EQ(valueOf("0"), 1);
}

TEST_F(Adapter, AnswersNullPointersAndMissingRoomWithAnError) {
    constexpr int error = -20011;
    // A null of pointer type, since the arguments are passed on by their own types.
    void* const null = nullptr;
    FakeText text{"1"};
    double out = 0;
    for (const int method : {3, 6, 7, 15, 19, 33, 39, 42})
        EXPECT_EQ(plugin.call(method, null), error) << method;
    for (const int method : {8, 9, 10, 12, 14, 17, 23})
        EXPECT_EQ(plugin.call(method, "0", null), error) << method;
    for (const int method : {35, 36, 37})
        EXPECT_EQ(plugin.call(method, chunkId, null), error) << method;
    for (const int method : {11, 22}) {
        EXPECT_EQ(plugin.call(method, "0", 8, null), error) << method;
        // Without room for at least one character, nothing can be written.
        for (const int room : {0, -1, INT32_MIN})
            EXPECT_EQ(plugin.call(method, "0", room, &text), error) << method;
    }
    EXPECT_EQ(plugin.call(0, &ids::adapter, null), error);
    EXPECT_EQ(plugin.call(0, null, &out), error);
    EXPECT_EQ(plugin.call(18, 1, null), error);
    EXPECT_EQ(plugin.call(20, "0", &text, null), error);
    EXPECT_EQ(plugin.call(20, "0", null, &out), error);
    // From here on the text object itself is valid but answers with a null string, which the
    // adapter must check separately.
    text.on<0>([]() -> const char* { return nullptr; });
    EXPECT_EQ(plugin.call(20, "0", &text, &out), error);
    EXPECT_EQ(plugin.call(21, "0", 0.5, null), error);
    EXPECT_EQ(plugin.call(32, 7, null), error);
    EXPECT_EQ(plugin.call(34, 0, null), error);
    EXPECT_EQ(plugin.call(38, null, &out), error);
    EXPECT_EQ(plugin.call(38, saveChunk().data(), null), error);
    EXPECT_EQ(callAt(plugin.gui, 3, null), error);
    EXPECT_EQ(callAt(plugin.gui, 7, null), error);
}

TEST_F(Adapter, GivesFixedAnswersAtTheOtherPositions) {
    for (const int method : {5, 26, 27, 28, 31, 40, 43, 44, 46, 47})
        EXPECT_EQ(plugin.call(method), 0) << method;
    for (const int method : {13, 41, 45, 48, 49})
        EXPECT_EQ(plugin.call(method), -20009) << method;
    EXPECT_EQ(plugin.call(16), -20001);
    EXPECT_EQ(plugin.read<int>(15), 0);
    EXPECT_EQ(plugin.read<int>(42), 0);
    int out = 99;
    // Method 19 is refused, yet it sets its output to 0.
    EXPECT_EQ(plugin.call(19, &out), -20009);
    EXPECT_EQ(out, 0);
    for (const int method : {5, 8, 9, 10, 11, 12})
        EXPECT_EQ(callAt(plugin.gui, method), method == 11 ? -20004 : 0) << method;
}

TEST_F(Adapter, HandsOutItselfAndItsClient) {
    void* found = nullptr;
    EXPECT_FALSE(plugin.adapter.wasNotified());
    // Selector 6 merely notifies the adapter and leaves `found` null; selector 7 hands out the
    // adapter itself.
    EXPECT_EQ(plugin.call(32, 6, &found), 0);
    EXPECT_TRUE(plugin.adapter.wasNotified());
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(plugin.call(32, 7, &found), 0);
    EXPECT_EQ(found, &plugin.adapter);

    for (const InterfaceId& id : {ids::effectParameters1, ids::effectParameters2, ids::adapter}) {
        ASSERT_EQ(plugin.call(0, &id, &found), 0);
        EXPECT_EQ(callAt<Client*>(found, 50), &plugin.client);
        // Position 2 gives a reference back and returns how many remain. It undoes the one that
        // the query in this round added, so the count is 2 for each interface.
        EXPECT_EQ(callAt(found, 2), 2) << "the host and the GUI object hold one each";
    }
    EXPECT_EQ(plugin.call(0, &ids::effectGui, &found), static_cast<int>(0x80000004));
    // A refused query must set the pointer to null, as it still held the adapter from the loop.
    EXPECT_EQ(found, nullptr);
}

// A bypass in the client's own list is stepped but of no kind whose steps the adapter can count.
// Asking for them must end the process; the death test does so in a child process, and the empty
// pattern accepts any message.
TEST(AdapterDeathTest, StopsAtASteppedParameterOfAnUnknownKind) {
    struct Description : support::ProbeDescription {
        ParameterList declareParameters() const override {
            ParameterList list;
            list.push_back(heapNew<MasterBypass>());
            return list;
        }
    };
    FakeHost host;
    const HostedPlugin plugin{host, heapNew<support::ProbeClient>(Description{})};
    EXPECT_DEATH(plugin.read<int>(9, "0"), "");
}

} // namespace
} // namespace zandrel::aax
