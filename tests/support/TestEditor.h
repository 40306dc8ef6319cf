#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "app/Editor.h"
#include "core/Keys.h"
#include "support/FakeServices.h"

namespace vorda {

using namespace std::chrono_literals;

/// The wired editor on fake services and a fake clock, operated as a person would: by the names
/// of the controls that take input. Naming any other control fails the test.
class TestEditor : public testing::Test {
protected:
    static constexpr Duration kFrame = 10ms;

    /// Starts a run, which shows the start view. The fakes keep what earlier runs left.
    void Launch(const EditorOptions& options = {});
    /// Starts a run and goes on to the workspace, with a square canvas.
    void OpenWorkspace(const EditorOptions& options = {});

    /// Runs frames. The wall clock moves with them.
    void Wait(Duration time);
    /// Long enough for the short waits that follow a tap.
    void Settle() { Wait(60ms); }

    // Each of these settles afterwards.
    void Tap(std::string_view title);
    void Slide(std::string_view title, float value);
    void Type(std::string_view title, const std::string& text);
    /// Points are in units from the canvas's centre, with y pointing up.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// One event of one finger. Runs no frame.
    void TouchAt(int finger, TouchPhase phase, Vec2 point);

    /// Chooses the property's chip and moves its slider.
    void Set(const std::string& property, float value) {
        Tap(property);
        Slide(property + " slider", value);
    }

    /// Chooses the property's chip and reads its slider.
    float ValueOf(const std::string& property) {
        Tap(property);
        return Offered<Slider>(property + " slider").Value();
    }

    /// Whether a control of that title takes input.
    bool Offers(std::string_view title) { return !ControlsTitled(title).empty(); }
    /// The one control of that title that takes input.
    template <class Kind>
    Kind& Offered(std::string_view title) {
        return dynamic_cast<Kind&>(OnlyControlTitled(title));
    }
    /// The screen object of that name.
    template <class Kind = ScreenObject>
    Kind& Object(std::string_view name) {
        return dynamic_cast<Kind&>(NamedObject(name));
    }

    /// Puts a bare layer into the next slot, unselected, without going through its setup view.
    LayerSlot& PlaceLayer(LayerKind kind, Vec2 position = {});

    Editor& GetEditor() { return *editor_; }
    Stage& GetStage() { return editor_->GetStage(); }
    Preferences& Prefs() { return GetStage().prefs; }
    SharedObjects& Ui() { return GetStage().ui; }
    LayerSlot& Slot(int number) { return GetStage().slots[number]; }

    FakeServices fakes;

private:
    std::vector<Control*> ControlsTitled(std::string_view title);
    Control& OnlyControlTitled(std::string_view title);
    ScreenObject& NamedObject(std::string_view name);

    std::unique_ptr<Editor> editor_;
};

/// Every control inside `root` that takes input.
std::vector<Control*> OfferedControls(ScreenObject& root);

/// As `TestEditor::PlaceLayer`, on any stage.
LayerSlot& PlaceLayerOn(Stage& stage, LayerKind kind, Vec2 position = {});

inline void PrintTo(Vec2 point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(PixelSize size, std::ostream* stream) {
    *stream << size.width << " x " << size.height;
}

}  // namespace vorda
