/// An automatable value. It is stored in its own unit ("plain") and shown to hosts in 0..1
/// ("normalized"); a subclass supplies only the mapping between the two and the texts.
///
/// Any thread may read or set the value; reading never waits and nothing here allocates once the
/// listeners are attached. NaN is never stored: a call that brings one does nothing.
#pragma once

#include "zandrel/client/host_command.h"
#include "zandrel/core/grow_array.h"
#include "zandrel/core/lazy_lock.h"
#include "zandrel/core/memory.h"

#include <atomic>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zandrel {

class Parameter;

/// Called on whichever thread caused the event, the host's audio thread included. A listener should
/// only note what happened: it may read parameters, but setting one from here could deadlock.
class IParameterListener {
public:
    virtual ~IParameterListener() = default;

    virtual void valueChanged(Parameter&) {}
    virtual void editStarted(Parameter&) {}
    virtual void editEnded(Parameter&) {}
    virtual void hoverStarted(Parameter&) {}
    virtual void hoverEnded(Parameter&) {}
};

class Parameter {
public:
    virtual ~Parameter() = default;

    /// The position in the client's list, in every preset and in the state; also the automation identifier.
    int paramIndex() const { return index; }
    std::string_view displayName() const { return nameText; }
    std::string_view unitLabel() const { return labelText; }
    virtual bool isStepped() const = 0;

    bool hostMayAutomate() const { return automatable; }
    /// Only while the parameter is being declared.
    Parameter& forbidAutomation();

    double plainValue() const { return value.load(); }
    double plainMin() const { return minValue; }
    double plainMax() const { return maxValue; }
    double plainDefault() const { return defaultValue; }
    double normalizedValue() const { return plainToNormalized(plainValue()); }
    double normalizedDefault() const { return plainToNormalized(defaultValue); }

    virtual double plainToNormalized(double plain) const = 0;
    virtual double normalizedToPlain(double normalized) const = 0;

    /// The texts carry no unit. They are cut to fit the buffer, terminated, and returned.
    std::string_view displayValue(std::span<char> buffer) const;
    std::string_view normalizedToText(double normalized, std::span<char> buffer) const;
    /// Clamps a typed value into range; nothing when the text is not a value at all.
    std::optional<double> textToNormalized(std::string_view text) const;

    /// Automation, a preset or restored state. It is dropped while the user is editing.
    void applyHostValue(double normalized);
    /// Sets the value and tells nobody.
    void storeNormalized(double normalized);
    /// The user's edit: clamps and stores, then tells the host, then the listeners.
    void setNormalizedByUser(double normalized);
    void resetByUser() { setPlainByUser(defaultValue); }

    /// Where edits are reported from now on. Set before the parameter is shared between threads.
    void reportEditsTo(IEditReceiver& receiver) { editReceiver = &receiver; }

protected:
    struct Range {
        double min;
        double max;
        double initial;
    };

    /// The texts must outlive the parameter.
    Parameter(int position, std::string_view name, std::string_view label, Range range);

    /// The user's edit, given a plain value that the parameter can hold.
    void setPlainByUser(double plain);

    /// Where `plain` lies between the bounds, clamped to 0..1, and the inverse.
    double fractionOfRange(double plain) const;
    double pointInRange(double fraction) const;

    /// Reads a typed number; nothing when there is none or the text is absurdly long.
    static std::optional<double> typedNumber(std::string_view text, bool allowFloat);

private:
    friend class ParameterSubscription;
    friend class EditGesture;
    friend class HoverGesture;

    virtual std::string_view plainToText(double plain, std::span<char> buffer) const = 0;
    virtual std::optional<double> textToPlain(std::string_view text) const = 0;

    void attachListener(IParameterListener& listener);
    void detachListener(IParameterListener& listener);
    void notify(void (IParameterListener::*event)(Parameter&));
    void startEditGesture();
    void finishEditGesture();
    void startHover() { notify(&IParameterListener::hoverStarted); }
    void finishHover() { notify(&IParameterListener::hoverEnded); }

    const int index;
    const std::string_view nameText;
    const std::string_view labelText;
    const double minValue;
    const double maxValue;
    const double defaultValue;
    bool automatable = true;
    IEditReceiver* editReceiver = nullptr;

    std::atomic<double> value;
    std::atomic<int> editDepth = 0;

    /// Held while listeners are called, so that one which has been detached is certain to be left alone.
    LazyLock listenerLock;
    GrowArray<IParameterListener*> listeners;
};

/// A plug-in's parameters, each at its own index.
using ParameterList = std::vector<Owned<Parameter>>;

} // namespace zandrel
