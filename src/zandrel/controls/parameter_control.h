/// A widget for one parameter. It follows the parameter, and holds its hover gesture for as long as the
/// pointer is over the widget.
#pragma once

#include "zandrel/controls/listening_element.h"

#include <optional>

namespace zandrel {

template <std::derived_from<Parameter> Kind, typename Base = UIElement>
class ParameterControl : public ListeningElement<Base> {
public:
    ParameterControl(UIContext& editorContext, ElementFlags elementFlags, Kind& controlled)
        : ListeningElement<Base>{editorContext, elementFlags}, parameter{controlled} {
        this->listenTo(parameter);
    }

    void pointerEntered() override {
        hoverGesture.emplace(parameter);
        this->invalidateAll();
    }

    void pointerLeft() override {
        hoverGesture.reset();
        this->invalidateAll();
    }

protected:
    /// Normalized, in the precision of drawing.
    [[nodiscard]] float shownValue() const { return static_cast<float>(parameter.normalizedValue()); }

    Kind& parameter;

private:
    std::optional<HoverGesture> hoverGesture;
};

} // namespace zandrel
