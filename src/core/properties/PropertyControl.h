#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "core/properties/Property.h"
#include "platform/services/Culture.h"

namespace vorda {

/// The controls of one property of one kind of layer: a row with a slider, its minus, plus and
/// reset buttons and its value, and an entry in the slider panel with a long track of the same
/// slider. The buttons only move the slider; its handler does the work.
class PropertyControl : public Component {
public:
    struct Refs {
        Preferences& prefs;
        LayerSlots& slots;
        SliderPanel& sliderSetup;
        Culture& culture;
        ScreenObject& slidersValView;
    };

    /// Makes the controls inside `row`, each tagged with its role there.
    PropertyControl(ScreenObject& row, Property property, LayerKind kind, const Refs& refs);

    std::string_view Title() const { return property_.title; }
    Slider& GetSlider() { return slider_; }
    void MoveBy(float distance) { slider_.SetValue(slider_.Value() + distance); }
    /// Moves an angle's slider by `degrees`. Where that would leave the range, it goes a whole
    /// turn the other way too, which leaves the layer as it would have been: a turn never stops
    /// at an end.
    void TurnBy(float degrees);

    /// Asks the slider panel to show this property.
    void BringUp();
    /// Shows the panel's entry if `mode` is this property's, and hides it if not.
    void FollowSliderMode(SliderMode mode);
    /// Moves the slider and its labels to the slot's value, and changes nothing else.
    void Load(const LayerSlot& slot);

private:
    /// What the slider panel and the row show of a property that has a slider mode.
    struct Readout {
        ScreenObject& entry;
        Slider& track;
        Label& txtValue;
        Label& vlaueTopTxt;  ///< The value label above the canvas.
    };

    void AddButton(ScreenObject& row, std::string_view name, const std::string& role,
                   std::function<void()> handler);
    void AddReadout(ScreenObject& row, const PanelEntry& panel);
    void sliderCallBack(float value);
    void Reset();
    void ShowValue();

    Property property_;
    LayerKind kind_;
    Refs refs_;
    Slider& slider_;
    std::optional<Readout> readout_;
};

/// Every property control of the editor, for the slider panel and the value loader.
using PropertyControls = std::vector<PropertyControl*>;

}  // namespace vorda
