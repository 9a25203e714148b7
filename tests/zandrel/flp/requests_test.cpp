/*
 * Sends the adapter its numbered requests and method calls outside rendering, and compares the
 * answers, the client's state and the host's record. It covers creation, the editor's lifetime,
 * names, parameter access and saved state. Many cases use numbers wider than 32 bits, unknown
 * indexes or damaged data, where the adapter must change nothing or fall back to a limit. A new
 * description takes effect only through create(), which replaces the instance.
 */
#include "support/allocation_counter.h"
#include "zandrel/flp/adapter_fixture.h"

#include <bit>
#include <cmath>

namespace zandrel::flp {
namespace {

// Going through an unsigned type keeps the upper half zero, also for negative floats such as -30.
constexpr std::intptr_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST_F(Adapter, DescribesItsClientAndGreetsTheHost) {
    EXPECT_EQ(host.takeRequests(), (Requests{{5, 0, 1}, {13, 0, 0}}));
    // The unary plus passes a copy, so the macro binds no reference to the field itself.
    EXPECT_EQ(+(*plug)->infoBlock->flags, 0x200410U);

    const std::string longName(40, 'n');
    description.identity = {
        .productName = longName, .hasEditor = true, .isInstrument = true, .givesMidiOutput = true};
    description.layouts = {{0, 2}};
    description.tailSeconds = INFINITY;
    create();
    const FlpInfoBlock info = *(*plug)->infoBlock;
    EXPECT_EQ(+info.flags, 0xA04001U);
    EXPECT_EQ(+info.longName, longName);
    // The short name holds 31 characters, so 40 are cut, while the long name takes them all.
    EXPECT_EQ(+info.shortName, longName.substr(0, 31));
    request(1, 0, 0);
    EXPECT_EQ(host.takeRequests(), (Requests{{13, 0, 0}, {9, 0, 2}, {4, 0, 0}}));
}

TEST_F(Adapter, RefusesAClientWithoutItsStereoLayout) {
    // An effect needs two inputs and two outputs, an instrument none and two. Each client here
    // offers only what the other kind would need.
    description.layouts = {{1, 1}, {0, 2}};
    create();
    EXPECT_EQ(plug->get(), nullptr);
    description.layouts = {{2, 2}};
    description.identity.isInstrument = true;
    create();
    EXPECT_EQ(plug->get(), nullptr);
}

TEST_F(Adapter, AnswersQuestions) {
    const struct {
        // Cut to 32 bits, 0x100000001 would be index 1 and 0x100000032 would be code 50, and both
        // would wrongly answer 1.
        std::intptr_t code, index, answer;
    } cases[] = {{26, 0, 0},  {26, 1, 1}, {26, 2, 1}, {26, 3, 0}, {26, -1, 0},        {26, 0x100000001, 0},
                 {49, 0, 24}, {50, 0, 1}, {51, 0, 0}, {-1, 0, 0}, {0x100000032, 0, 0}};
    for (const auto [code, index, answer] : cases)
        EXPECT_EQ(request(code, index, 0), answer) << code << ", " << index;
}

TEST_F(Adapter, MakesOneEditorAndOnlyWhenItIsNeeded) {
    int range[4]{}, step[2]{};
    const auto askForSizes = [&] {
        // The host passes the addresses of its two arrays as plain integers, and the adapter
        // writes through them.
        request(5, std::bit_cast<std::intptr_t>(+range), std::bit_cast<std::intptr_t>(+step));
    };
    askForSizes();
    request(0, 0, 1234);
    EXPECT_EQ(range[0] + step[0], 0) << "this client has no editor";

    description.identity.hasEditor = true;
    create();
    // Closing must not make an editor just to close it. Asking for the sizes is what makes the
    // only one.
    request(0, 0, 0);
    EXPECT_EQ(editorLog, "");
    askForSizes();
    EXPECT_EQ((std::vector{range[0], range[1], range[2], range[3], step[0], step[1]}),
              (std::vector{100, 50, 400, 200, 1, 1}));
    request(0, 0, 1234);
    EXPECT_EQ((*plug)->editorHandle, client->editor());
    request(0, 0, 0);
    EXPECT_EQ((*plug)->editorHandle, nullptr);
    request(0, 0, 1234);
    // The editor is still open here, so it has to be closed before it is destroyed.
    plug.reset();
    EXPECT_EQ(editorLog, "made opened closed opened closed destroyed ");
}

TEST_F(Adapter, CarriesTheEditorsWordsToTheHost) {
    host.takeRequests();
    client->parameters()[0]->setNormalizedByUser(0.25);
    EXPECT_EQ(host.takeParameterChanges(), (std::vector<FakeHost::ParameterChange>{{0, 0.25f}}));
    EXPECT_FALSE(client->proposeEditorSize(10, 10));
    EXPECT_TRUE(client->reportEditorResized());
    // The proposal and the report together send a single request.
    EXPECT_EQ(host.takeRequests(), (Requests{{2, 0, 0}}));
}

TEST_F(Adapter, WritesNamesAndLeavesTheBufferAloneOtherwise) {
    const struct {
        int section, index;
        const char* text;
    } cases[] = {{0, 0, "Level"},      {1, 0, "-30.00dB"},  {1, 1, "no"},        {6, 1, "Short"},
                 {0, -1, "untouched"}, {1, 3, "untouched"}, {6, 2, "untouched"}, {2, 0, "untouched"}};
    for (const auto [section, index, text] : cases)
        EXPECT_EQ(plug->name(static_cast<NameSection>(section), index), text);
}

TEST_F(Adapter, SetsAndGetsPlainAndMidiScaledValues) {
    // The full MIDI scale is 1 << 30 from newHost on and 1 << 16 before it, so 1 << 28 and 1 << 14
    // both mean a quarter. Over the level's range of -70 to 10 that is -70 + 0.25 * 80 = -50.
    // Without `set`, the value is only converted and the parameter keeps its -30.
    constexpr int set = 1, get = 2, midi = 0x20, oldHost = 0x13FFFFFF, newHost = 0x14000000;
    const struct {
        int hostVersion, index;
        std::intptr_t value;
        int flags;
        std::intptr_t answer;
        double plain;
    } cases[] = {
        {newHost, 0, bits(5), set, bits(5), 5},
        {newHost, 0, bits(500), set | get, bits(500), 10},
        {newHost, 0, bits(NAN), set, bits(NAN), -30},
        {newHost, 0, 0, get, bits(-30), -30},
        {newHost, 0, 1 << 28, midi | set, bits(-50), -50},
        {oldHost, 0, 1 << 14, midi, bits(-50), -30},
        {newHost, 1, 1 << 29, midi | set, 1, 1},
        {newHost, 1, -7, set, 0xFFFFFFF9, 1},
        {newHost, 2, 0, get, 9, 9},
        {newHost, 2, 0x100000004, set, 4, 4},
        {newHost, 2, INT32_MIN, set, 0x80000000, 1},
        {oldHost, 2, INT32_MAX, midi | set, 16, 16},
    };
    for (const auto& [hostVersion, index, value, flags, answer, plain] : cases) {
        // A new instance puts the parameters back to their defaults. The host's version changes
        // only afterwards, so the adapter has to look at it during the call.
        create();
        host.hostVersion = hostVersion;
        EXPECT_EQ(plug->call(&Methods::accessParameter, index, value, flags), answer)
            << index << ", " << value;
        EXPECT_EQ(plug->parameter(index), plain) << index << ", " << value;
    }
    // Index 3 is past the last parameter: the value comes back as its low 32 bits and nothing is
    // set.
    EXPECT_EQ(plug->call(&Methods::accessParameter, 3, -1, set), 0xFFFFFFFF);
    EXPECT_TRUE(host.takeParameterChanges().empty());
}

TEST_F(Adapter, RestoresOnlyAWholeBlobWithItsMagic) {
    plug->loadPreset(1);
    const std::vector<std::uint8_t> saved = plug->saveState();
    plug->loadPreset(0);
    // There is no preset 2, so the values of preset 0 must stay.
    plug->loadPreset(2);

    // Tries every length short of the whole blob, from empty to one byte missing.
    for (std::size_t size = 0; size < saved.size(); ++size)
        plug->restoreState({saved.begin(), saved.begin() + size});
    auto foreign = saved;
    foreign[3] = '1';
    plug->restoreState(foreign);
    support::FakeStream failing{saved};
    // This stream holds a complete blob but reports failure, and the report has to win.
    failing.result = -1;
    plug->call(&Methods::exchangeState, &failing, 0);
    EXPECT_EQ(plug->parameter(0), -30);

    support::FakeStream stream{saved};
    // Restores just as 0 does: the extra bit must not turn reading into writing.
    plug->call(&Methods::exchangeState, &stream, 0x100);
    EXPECT_EQ(plug->parameter(0), 10);
}

TEST_F(Adapter, DoesNotBelieveABlobsLength) {
    const support::AllocationCounter allocations;
    // The four bytes after the magic claim about four billion bytes, but only three follow. Memory
    // must not be set aside on the strength of that claim.
    plug->restoreState({'Z', 'F', 'L', '0', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3});
    EXPECT_LT(allocations.bytes(), 100'000U);
}

} // namespace
} // namespace zandrel::flp
