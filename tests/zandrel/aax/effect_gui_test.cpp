/*
 * Follows the editor's life as the host opens and closes views and as sizes are asked for or
 * proposed. The host uses one method for both: position 6 opens a view when given an object and
 * closes it when given null. The probe editor appends a word to `log` at each stage, so one string
 * shows both what happened and in which order.
 */
#include "support/probe_client.h"
#include "zandrel/aax/hosted_plugin.h"

namespace zandrel::aax {
namespace {

using Size = std::array<float, 2>;

struct EffectGui : testing::Test {
    // May be called repeatedly in one test. The old plug-in has to go before the old host, whose
    // destructor checks its references. `log` is declared first and so outlives the editor, which
    // still writes to it when destroyed.
    void load(std::vector<InterfaceId> withheld = {}, bool hasEditor = true) {
        support::ProbeDescription description;
        description.identity.hasEditor = hasEditor;
        auto client = heapNew<support::ProbeClient>(description);
        client->editorFactory = [this] { return heapNew<support::ProbeEditor>(log); };
        plugin.reset();
        plugin.emplace(host.emplace(std::move(withheld)), std::move(client));
        host->takeCalls();
    }

    int open() { return callAt(plugin->gui, 6, host->root()); }
    int close() { return callAt(plugin->gui, 6, static_cast<HostObject*>(nullptr)); }

    std::string log;
    std::optional<FakeHost> host;
    std::optional<HostedPlugin> plugin;
};

TEST_F(EffectGui, MakesTheEditorOnceAndOpensItInEachNewView) {
    load();
    const int referencesWithoutView = host->outstandingReferences();
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(open(), 0);
    // Opening again without closing closes the old view first but keeps the editor. The extra
    // calls of `close` do nothing.
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(log, "made opened closed opened closed ");
    EXPECT_EQ(host->outstandingReferences(), referencesWithoutView);
}

TEST_F(EffectGui, TellsTheSizeOnlyWhileItCanBorrowTheEditor) {
    load();
    EXPECT_EQ(plugin->viewSize(), (Size{-1, -1}));
    open();
    // Inside the callback the editor is already borrowed, so the size is unknown and reported as
    // -1. Asking twice afterwards shows that reading the size returns what it borrowed.
    plugin->client.borrowEditor([&](IGraphics&) { EXPECT_EQ(plugin->viewSize(), (Size{-1, -1})); });
    EXPECT_EQ(plugin->viewSize(), (Size{100, 200}));
    EXPECT_EQ(plugin->viewSize(), (Size{100, 200}));
}

TEST_F(EffectGui, LetsTheEditorProposeASizeWhileItHasAView) {
    load();
    open();
    EXPECT_TRUE(plugin->client.proposeEditorSize(400, 300));
    host->resizeAnswer = -1;
    EXPECT_FALSE(plugin->client.proposeEditorSize(2, 1));
    host->resizeAnswer = 0;
    // From this call on, proposals are refused without asking the host, as they are after `close`.
    // That is why just two resizes are recorded.
    callAt<void>(plugin->parameters, 51, static_cast<void*>(nullptr));
    EXPECT_FALSE(plugin->client.proposeEditorSize(400, 300));
    open();
    close();
    EXPECT_FALSE(plugin->client.proposeEditorSize(400, 300));
    // The host receives the height first, so a proposal of 400 by 300 arrives as "300 400".
    EXPECT_EQ(host->takeCalls(), (Calls{"resize 300 400", "resize 1 2"}));
}

TEST_F(EffectGui, ClosesAViewThatTheHostLeftOpen) {
    load();
    open();
    callAt(plugin->gui, 4);
    plugin.reset();
    EXPECT_EQ(log, "made opened closed destroyed ");
}

TEST_F(EffectGui, OpensNothingWhenSomethingIsMissing) {
    load({ids::viewContainer1});
    EXPECT_EQ(open(), -20011);

    load();
    callAt(plugin->gui, 4);
    EXPECT_EQ(open(), -20011);

    load({}, /*hasEditor=*/false);
    EXPECT_EQ(open(), -20004);
    EXPECT_FALSE(plugin->client.proposeEditorSize(400, 300));
    // `load` does not clear the log, so this covers all three failures: no editor was even made.
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace zandrel::aax
