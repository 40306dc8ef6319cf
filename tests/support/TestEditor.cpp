/*
 * Drives an Editor on fake services by finding its controls by title and running frames by hand. A
 * call such as Tap resolves the title through OfferedControls, which walks the scene from its
 * root, acts on the single match and then settles. Touches take another path, straight into the
 * stage's input. Launch has to come first, as the other calls need the editor that it creates.
 */
#include "support/TestEditor.h"

#include <stdexcept>

namespace vorda {

std::vector<Control*> OfferedControls(ScreenObject& root) {
    std::vector<Control*> controls;
    if (auto* control = dynamic_cast<Control*>(&root);
        control != nullptr && control->TakesInput()) {
        controls.push_back(control);
    }
    for (const auto& child : root.Children()) {
        // A child that is off screen hides its whole subtree from the search. The root itself is
        // not tested for this.
        if (child->IsOnScreen()) {
            std::ranges::copy(OfferedControls(*child), std::back_inserter(controls));
        }
    }
    return controls;
}

LayerSlot& PlaceLayerOn(Stage& stage, LayerKind kind, Vec2 position) {
    // Takes the first free slot, so there must be one left.
    LayerSlot& slot = *std::ranges::find(stage.slots, false, &LayerSlot::IsOccupied);
    slot.Complete(kind);
    slot.layRect.Hide();
    slot.mro.SetPosition(position);
    return slot;
}

void TestEditor::Launch(const EditorOptions& options) {
    // Destroys the old editor first; the assignment alone would build the new one while the old
    // still held the same fakes.
    editor_.reset();
    editor_ = std::make_unique<Editor>(fakes.All(), options);
    Settle();
}

void TestEditor::OpenWorkspace(const EditorOptions& options) {
    Launch(options);
    Tap("Start");
}

void TestEditor::Wait(Duration time) {
    // The time is rounded up to whole frames, so 25 ms runs three. The clock moves first, so each
    // frame sees its own time.
    for (; time > Duration::zero(); time -= kFrame) {
        fakes.wallClock.now += kFrame;
        editor_->RunFrame(kFrame);
    }
}

void TestEditor::Tap(std::string_view title) {
    Offered<Button>(title).Tap();
    Settle();
}

void TestEditor::Slide(std::string_view title, float value) {
    Offered<Slider>(title).Slide(value);
    Settle();
}

void TestEditor::Type(std::string_view title, const std::string& text) {
    Offered<InputField>(title).Type(text);
    Settle();
}

void TestEditor::TapAt(Vec2 point) {
    TouchAt(0, TouchPhase::Began, point);
    TouchAt(0, TouchPhase::Ended, point);
    // TouchAt runs no frames, so both touches have been reported before the first of these.
    Wait(2 * kFrame);
    Settle();
}

void TestEditor::Drag(Vec2 from, Vec2 to) {
    TouchAt(0, TouchPhase::Began, from);
    TouchAt(0, TouchPhase::Moved, to);
    TouchAt(0, TouchPhase::Ended, to);
    Wait(3 * kFrame);
    Settle();
}

void TestEditor::TouchAt(int finger, TouchPhase phase, Vec2 point) {
    GetStage().input.ReportTouch(finger, phase, GetStage().options.screen.ToPixel(point));
}

LayerSlot& TestEditor::PlaceLayer(LayerKind kind, Vec2 position) {
    return PlaceLayerOn(GetStage(), kind, position);
}

std::vector<Control*> TestEditor::ControlsTitled(std::string_view title) {
    std::vector<Control*> controls = OfferedControls(GetStage().scene.Root());
    std::erase_if(controls, [title](const Control* control) { return control->Title() != title; });
    return controls;
}

Control& TestEditor::OnlyControlTitled(std::string_view title) {
    const std::vector<Control*> controls = ControlsTitled(title);
    // Two matches fail as well as none, so a test cannot act on the wrong one of two controls.
    if (controls.size() != 1) {
        throw std::runtime_error(std::to_string(controls.size()) + " controls titled '" +
                                 std::string(title) + "' take input");
    }
    return *controls.front();
}

ScreenObject& TestEditor::NamedObject(std::string_view name) {
    ScreenObject* object = GetStage().scene.Find(name);
    if (object == nullptr) {
        throw std::runtime_error("No object is named " + std::string(name));
    }
    return *object;
}

}  // namespace vorda
