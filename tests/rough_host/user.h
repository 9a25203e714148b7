/// The user-interface thread's work for one instance: a restless user, and a host that opens, closes
/// and resizes the editor under that user's hand.
#pragma once

#include "rough_host/chance.h"
#include "rough_host/instance.h"

namespace rough {

class User {
public:
    User(Instance& used, Chance source) : instance{used}, chance{source} {}

    void step();

    /// From inside the plug-in's report of an edit or of a new size. A host may wait for its mixer
    /// there, call back, or run its message loop, and so anything can happen.
    void answerReport();

    /// While this is false, no gesture has a reason to be open.
    [[nodiscard]] bool holdsButton() const { return keys.leftDown; }

    int reports = 0;

private:
    void useMouse();
    void handleWindow();
    void aim();
    void moveTo(zandrel::IntPoint point);
    void press();
    void release();
    zandrel::MouseButton anyButton();
    zandrel::IntPoint anySize();

    Instance& instance;
    Chance chance;
    zandrel::IntPoint pointer;
    zandrel::MouseState keys;
    int reportDepth = 0;
};

} // namespace rough
