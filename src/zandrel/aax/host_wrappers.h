/// The host's facilities, each as one object over however many versions of its interface there are.
///
/// A wrapper asks for its interfaces when it is made, and the host object may be null. Each row
/// names the interface, the position in its table, and the answer for when the host lacks it. A
/// method that the adapter has no use for is named after its position in the wrapper and passes its
/// arguments on untouched. Wrappers add no locking to the host's own.
#pragma once

#include "zandrel/aax/host_reference.h"

namespace zandrel::aax {

// The view in which the host shows an editor. Positions 3 to 9 belong to the first interface and
// 10 to 12 to the second. In this wrapper a method's number is its position less 2, as the first
// three positions of a counted interface are taken by query, add reference and release.
class AAX_VViewContainer {
public:
    explicit AAX_VViewContainer(HostObject* host)
        : first{host, ids::viewContainer1}, second{host, ids::viewContainer2} {}

    // The fallback 0 also fixes the answer's type as a 32-bit integer, here not a Result. A caller
    // cannot tell a missing interface from a host that answers 0.
    std::int32_t method1(auto... args) const { return first.forward(3, 0, args...); }
    // The type is spelled out because a bare nullptr would make the answer a std::nullptr_t.
    // AAXEffectGUI takes null to mean that it cannot open the editor.
    void* nativeView() const { return first.forward<void*>(4, nullptr); }
    Result method3(auto... args) const { return first.forward(5, Result::unsupported, args...); }
    // The host is given the address of this method's own copy, which lives only until the call
    // returns. Without the interface the answer is ok, so AAXHostCommand::proposeEditorSize then
    // reports true although no host was asked.
    Result proposeSize(HostSize size) const { return first.forward(6, Result::ok, &size); }
    Result method5(auto... args) const { return first.forward(7, Result::unsupported, args...); }
    Result method6(auto... args) const { return first.forward(8, Result::unsupported, args...); }
    Result method7(auto... args) const { return first.forward(9, Result::unsupported, args...); }
    Result method8(auto... args) const { return second.forward(10, Result::unsupported, args...); }
    Result method9(auto... args) const { return second.forward(11, Result::unsupported, args...); }
    Result method10(auto... args) const { return second.forward(12, Result::unsupported, args...); }

private:
    // References are move-only, which makes the wrapper move-only too. Each interface is released
    // once, when the wrapper that holds it goes.
    HostReference first;
    HostReference second;
};

/// Parameters go by their identifiers.
class AAX_VAutomationDelegate {
public:
    // With no automation interface every row below answers unavailable and the host hears nothing.
    explicit AAX_VAutomationDelegate(HostObject* host) : automation{host, ids::automation} {}

    // The text need only last for the call on this side: AAXHostCommand passes the text of a
    // temporary ParameterId, which lives until the end of the full expression.
    Result announceParameter(const char* id) const { return automation.forward(3, Result::unavailable, id); }
    Result withdrawParameter(const char* id) const { return automation.forward(4, Result::unavailable, id); }
    // The parameter is a double on purpose: the client's float is widened here, before the
    // argument types settle the signature. Passing the float straight on would call the host's
    // method with the wrong one.
    Result reportValue(const char* id, double normalized) const {
        return automation.forward(5, Result::unavailable, id, normalized);
    }
    Result method4(auto... args) const { return automation.forward(6, Result::unavailable, args...); }
    // Nothing here remembers an open gesture, so pairing it with endGesture for the same
    // identifier is up to the caller.
    Result beginGesture(const char* id) const { return automation.forward(7, Result::unavailable, id); }
    Result endGesture(const char* id) const { return automation.forward(8, Result::unavailable, id); }
    Result method7(auto... args) const { return automation.forward(9, Result::unavailable, args...); }

private:
    HostReference automation;
};

// Positions 3 to 12 come from the first interface and 13 to 16 from the second, again with the
// number 2 below the position.
class AAX_VTransport {
public:
    explicit AAX_VTransport(HostObject* host) : first{host, ids::transport1}, second{host, ids::transport2} {}

    Result method1(auto... args) const { return first.forward(3, Result::unavailable, args...); }
    Result method2(auto... args) const { return first.forward(4, Result::unavailable, args...); }
    Result method3(auto... args) const { return first.forward(5, Result::unavailable, args...); }
    Result method4(auto... args) const { return first.forward(6, Result::unavailable, args...); }
    Result method5(auto... args) const { return first.forward(7, Result::unavailable, args...); }
    Result method6(auto... args) const { return first.forward(8, Result::unavailable, args...); }
    Result method7(auto... args) const { return first.forward(9, Result::unavailable, args...); }
    Result method8(auto... args) const { return first.forward(10, Result::unavailable, args...); }
    Result method9(auto... args) const { return first.forward(11, Result::unavailable, args...); }
    Result method10(auto... args) const { return first.forward(12, Result::unavailable, args...); }
    // From here a host with only the first interface leads to unsupported, while unavailable above
    // stands for a host without even that one.
    Result method11(auto... args) const { return second.forward(13, Result::unsupported, args...); }
    Result method12(auto... args) const { return second.forward(14, Result::unsupported, args...); }
    Result method13(auto... args) const { return second.forward(15, Result::unsupported, args...); }
    Result method14(auto... args) const { return second.forward(16, Result::unsupported, args...); }

private:
    HostReference first;
    HostReference second;
};

// Three rows over two interfaces: the second continues the first's table at position 5 instead of
// starting again at 3.
class AAX_VHostServices {
public:
    explicit AAX_VHostServices(HostObject* host)
        : first{host, ids::hostServices1}, second{host, ids::hostServices2} {}

    Result method1(auto... args) const { return first.forward(3, Result::unavailable, args...); }
    Result method2(auto... args) const { return first.forward(4, Result::unavailable, args...); }
    Result method3(auto... args) const { return second.forward(5, Result::unsupported, args...); }

private:
    HostReference first;
    HostReference second;
};

// Three versions of one interface share a single run of positions: 3 to 19 in the first, 20 to 23
// in the second, 24 and 25 in the third. A row must go through the version that its position
// belongs to, since an older table may end before it.
class AAX_VController {
public:
    explicit AAX_VController(HostObject* host)
        : first{host, ids::controller1}, second{host, ids::controller2}, third{host, ids::controller3},
          factory{host, ids::objectFactory} {}

    Result method1(auto... args) const { return first.forward(3, Result::unavailable, args...); }
    // The host writes through the pointer. Without the interface the float stays as it was, so
    // check the answer before using it.
    Result readSampleRate(float* hertz) const { return first.forward(4, Result::unavailable, hertz); }
    Result method3(auto... args) const { return first.forward(5, Result::unavailable, args...); }
    Result method4(auto... args) const { return first.forward(6, Result::unavailable, args...); }
    Result method5(auto... args) const { return first.forward(7, Result::unavailable, args...); }
    Result method6(auto... args) const { return first.forward(8, Result::unavailable, args...); }
    Result method7(auto... args) const { return first.forward(9, Result::unavailable, args...); }
    // The count goes out as exactly 32 bits, whatever integer type the caller has.
    Result reportLatency(std::int32_t frames) const { return first.forward(10, Result::unavailable, frames); }
    Result method9(auto... args) const { return first.forward(11, Result::unavailable, args...); }
    Result method10(auto... args) const { return first.forward(12, Result::unavailable, args...); }
    Result method11(auto... args) const { return second.forward(20, Result::unsupported, args...); }
    // A shorter form of the row above: method12(a, b) calls position 20 with a, b, 0, 0. The zeros
    // are typed because a plain 0 would be passed as an int and change the signature.
    Result method12(auto... args) const { return method11(args..., std::intptr_t{0}, std::intptr_t{0}); }
    Result method13(auto... args) const { return first.forward(13, Result::unavailable, args...); }
    Result method14(auto... args) const { return first.forward(14, Result::unavailable, args...); }
    Result method15(auto... args) const { return first.forward(15, Result::unavailable, args...); }
    // The numbers leave the table's order here: 16, 17 and 18 are at positions 18, 16 and 17, and
    // method19 is back in step at 19.
    Result method16(auto... args) const { return first.forward(18, Result::unavailable, args...); }
    Result method17(auto... args) const { return first.forward(16, Result::unavailable, args...); }
    Result method18(auto... args) const { return first.forward(17, Result::unavailable, args...); }
    Result method19(auto... args) const { return first.forward(19, Result::unavailable, args...); }
    Result method20(auto... args) const { return second.forward(21, Result::unsupported, args...); }
    Result method21(auto... args) const { return second.forward(22, Result::unsupported, args...); }
    Result method22(auto... args) const { return second.forward(23, Result::unsupported, args...); }
    Result method23(auto... args) const { return third.forward(24, Result::unsupported, args...); }
    Result method24(auto... args) const { return third.forward(25, Result::unsupported, args...); }

private:
    // Each version has its own reference, so an empty one affects only the rows that go through
    // it.
    HostReference first;
    HostReference second;
    HostReference third;
    HostReference factory;
};

} // namespace zandrel::aax
