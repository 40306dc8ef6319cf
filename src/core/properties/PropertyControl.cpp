/*
 * Keeps the slider, the labels and the selected layer in step for one property. The buttons, the
 * panel's track and the turns all move the row's slider, whose change handler brings up the panel,
 * rewrites the labels and applies the value to the layer. Loading runs the other way, from layer
 * to slider, and is silent so that nothing is written back.
 */
#include "core/properties/PropertyControl.h"

#include <cmath>

#include "core/Keys.h"

namespace vorda {

// The slider is built from property_, which is declared before it and so is already filled; the
// parameter has been moved from by then. The handlers capture this, so the control must stay at
// its address for as long as the row's objects can call them.
PropertyControl::PropertyControl(ScreenObject& row, Property property, LayerKind kind,
                                 const Refs& refs)
    : Component(row),
      property_(std::move(property)),
      kind_(kind),
      refs_(refs),
      slider_(row.Add<Slider>(std::string(property_.names.slider),
                              std::string(property_.title) + " slider", property_.range,
                              property_.start)) {
    slider_.SetTag("slider");
    slider_.OnValueChanged([this](float value) { sliderCallBack(value); });
    AddButton(row, property_.names.minus, "minus", [this] { MoveBy(-property_.step); });
    AddButton(row, property_.names.plus, "plus", [this] { MoveBy(property_.step); });
    AddButton(row, property_.names.reset, "reset", [this] { Reset(); });
    if (property_.panel) {
        AddReadout(row, *property_.panel);
    }
    ShowValue();
}

void PropertyControl::TurnBy(float degrees) {
    constexpr float kTurn = 360;
    const SliderRange& range = slider_.Range();
    float angle = slider_.Value() + degrees;
    // In a range from -180 to 540, 500 plus 90 gives 590, which is too high, and a whole turn less
    // gives 230. The second test keeps a range shorter than a turn from throwing the angle out at
    // the other end.
    while (angle > range.highest && angle - kTurn >= range.lowest) {
        angle -= kTurn;
    }
    while (angle < range.lowest && angle + kTurn <= range.highest) {
        angle += kTurn;
    }
    slider_.SetValue(angle);
}

void PropertyControl::BringUp() {
    // The mode may be set after this call because SliderSetup reads it only a moment later. A
    // property without an entry leaves the key as it is.
    refs_.sliderSetup.SliderUpdate();
    if (property_.panel) {
        refs_.prefs.Set(key::SliderMode, property_.panel->mode);
    }
}

void PropertyControl::FollowSliderMode(SliderMode mode) {
    // The readout is made only for a property with a panel entry, so this test also guards the
    // access to panel.
    if (readout_) {
        readout_->entry.SetShown(mode == property_.panel->mode);
    }
}

void PropertyControl::Load(const LayerSlot& slot) {
    // An ordinary SetValue would run sliderCallBack, which would apply the value to the layer and
    // switch the panel.
    slider_.SetValueSilently(property_.read(slot));
    ShowValue();
}

void PropertyControl::AddButton(ScreenObject& row, std::string_view name, const std::string& role,
                                std::function<void()> handler) {
    if (name.empty()) {
        return;
    }
    auto& button = row.Add<Button>(std::string(name), std::string(property_.title) + ' ' + role);
    button.SetTag(role);
    button.OnClick(std::move(handler));
}

void PropertyControl::AddReadout(ScreenObject& row, const PanelEntry& panel) {
    const std::string name(panel.name);
    const std::string title(property_.title);
    auto& entry = refs_.slidersValView.AddHidden<Label>(name, title);
    entry.SetTag("entry");
    readout_.emplace(Readout{
        .entry = entry,
        .track =
            entry.Add<Slider>(name + ".track", title + " track", property_.range, property_.start),
        .txtValue = row.Add<Label>(name + ".txtValue"),
        .vlaueTopTxt = entry.Add<Label>(name + ".vlaueTopTxt"),
    });
    readout_->txtValue.SetTag("value");
    // The track only passes its value on to the row's slider. ShowValue moves the track silently
    // in return, so the two do not call each other in a loop.
    readout_->track.OnValueChanged([this](float value) { slider_.SetValue(value); });
}

void PropertyControl::sliderCallBack(float value) {
    BringUp();
    ShowValue();
    // With no selected layer of this kind, the slider and its labels still move but nothing is
    // applied.
    if (LayerSlot* slot = refs_.slots.Selected(kind_)) {
        property_.apply(*slot, value);
    }
}

void PropertyControl::Reset() {
    if (slider_.Value() == property_.start) {
        // Loading rounds, so the layer may be a little off though the slider is not.
        sliderCallBack(property_.start);
    } else {
        slider_.SetValue(property_.start);
    }
}

void PropertyControl::ShowValue() {
    if (!readout_) {
        return;
    }
    const auto [divisor, decimals] = property_.format;
    // With a divisor of 10 and no decimals, a slider at 1234 shows 123 and one at 1235 shows 124.
    // The track gets the undivided value, since it shares the slider's range.
    const double places = std::pow(10.0, decimals);
    // Halves go away from zero, and adding 0 turns a negative zero into a plain one.
    const double shown = std::round(slider_.Value() * places / divisor) / places + 0.0;
    const std::string text = refs_.culture.FormatNumber(shown, decimals);
    readout_->txtValue.SetText(text);
    readout_->vlaueTopTxt.SetText(text);
    readout_->track.SetValueSilently(slider_.Value());
}

}  // namespace vorda
