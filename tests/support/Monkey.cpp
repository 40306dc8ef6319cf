/*
 * Plays random actions on an editor and checks that they leave unselected layers alone. Run()
 * draws an action, lets some frames pass and now and then demands a way back to the workspace.
 * Taps, typing, outside events and single frames go through Guarded(), which compares the layer
 * slots before and after. The choices come from one seeded generator, so an added or removed draw
 * changes the rest of a run.
 */
#include "support/Monkey.h"

#include <array>
#include <map>

#include "support/TestEditor.h"

namespace vorda {
namespace {

constexpr std::array kTexts{
    "",       "Sale", "two\nlines", "Ünï 👩‍👩‍👧 مرحبا 漢字",
    "50",     "5001", "640",        "12AB3F",
    "zzzzzz", " "};

/// In the order in which a lost user would try them.
constexpr std::array kWaysBack{"OK",           "Not now", "Cancel",     "Close",
                               "Exit preview", "Start",   "Square post"};

struct SlotState {
    /// Counts every change of the slot but that of its selection rectangle.
    std::uint64_t changes;
    // Read from the state before an action: a selected layer may be edited, and a free slot may be
    // filled.
    bool selectedOrFree;
};

std::array<SlotState, kSlotCount> StateOf(LayerSlots& slots) {
    std::array<SlotState, kSlotCount> states{};
    std::ranges::transform(slots, states.begin(), [](const LayerSlot& slot) {
        // Showing the rectangle raises both revisions, so their difference stays: 12 - 5 and 13 -
        // 6 are both 7.
        return SlotState{slot.lay.Revision() - slot.layRect.Revision(),
                         slot.layRect.IsShown() || !slot.IsOccupied()};
    });
    return states;
}

/// "Layer 12" and "Layer 13" are of one family, and so are the fonts of a page.
std::string FamilyOf(const Control& control) {
    // Without a digit, find_first_of gives npos and the whole name is the family.
    return control.Name().substr(0, control.Name().find_first_of("0123456789"));
}

Control* FirstTitled(const std::vector<Control*>& controls, std::string_view title) {
    const auto control = std::ranges::find(controls, title, &Control::Title);
    return control != controls.end() ? *control : nullptr;
}

}  // namespace

void PlayOutside(FakeServices& fakes, unsigned luck) {
    fakes.album.failure = luck % 5 == 0 ? std::optional(Failure{"bad luck"}) : std::nullopt;
    fakes.gallery.failure = fakes.album.failure;
    fakes.network.reachable = luck % 3 != 0;
    // One answer a call: a load that the answered pick starts waits for the next call. The failure
    // is set above, so it already applies here. With a luck of 21, the network is down and an open
    // pick is cancelled, but nothing fails.
    if (fakes.gallery.openPick) {
        fakes.gallery.Answer(luck % 7 == 0 ? std::nullopt : std::optional("picture.png"));
    } else if (fakes.gallery.openLoad) {
        fakes.gallery.FinishLoad();
    }
}

int Monkey::Actions(int usually) {
    const char* asked = std::getenv("VORDA_ABUSE_ACTIONS");
    return asked != nullptr ? ParseWholeNumber(asked).value() : usually;
}

void Monkey::Run(int actions) {
    // Values listed twice come up twice as often. With 0, the next action falls into the same
    // frame.
    constexpr std::array kFramesBetween{0, 1, 1, 2, 3, 6, 6, 20};
    for (int done = 0; done < actions; ++done) {
        Act();
        RunFrames(kFramesBetween[Below(kFramesBetween.size())]);
        if (Below(80) == 0) {
            ReturnToWorkspace();
        }
    }
    ReturnToWorkspace();
}

float Monkey::Between(float lowest, float highest) {
    // Below(1001) gives 0 to 1000, so both ends can come up; 250 between -540 and 540 gives -270.
    return lowest + (highest - lowest) * static_cast<float>(Below(1001)) / 1000;
}

void Monkey::Note(std::string action) {
    lastActions_.push_back(std::move(action));
    // Frame counts take entries too, so 40 entries cover roughly the last 20 actions.
    if (lastActions_.size() > 40) {
        lastActions_.pop_front();
    }
}

void Monkey::Fail(const std::string& what) const {
    std::string report = what + " after: ";
    for (const std::string& action : lastActions_) {
        report += action + "; ";
    }
    throw std::runtime_error(report);
}

void Monkey::Act() {
    // Of 100 draws, 72 go to controls, 16 to gestures, 1 to a pause, 2 to Escape and 9 to the
    // outside.
    const int choice = Below(100);
    if (choice < 72) {
        OperateAnyControl();
    } else if (choice < 88) {
        // Draws 72 to 81 use one finger. For the rest, Below(4) / 3 is 1 only for 3, so one in
        // four has three fingers and the others two.
        Gesture(choice < 82 ? 1 : 2 + Below(4) / 3);
    } else if (choice < 89) {
        Pause();
    } else if (choice < 91) {
        Note("Escape");
        Guarded([this] { stage_.scene.Escape(); });
    } else {
        Note("the outside");
        Guarded([this] { hooks_.playOutside(random_()); });
    }
}

void Monkey::Operate(Control& control) {
    // Noted before it runs, so that a failure report ends with the action that caused it.
    Note(control.Name());
    Guarded([&] {
        if (auto* button = dynamic_cast<Button*>(&control)) {
            button->Tap();
        } else if (auto* slider = dynamic_cast<Slider*>(&control)) {
            // Overshoots by a tenth at both ends: a range of 0 to 100 is tried from -10 to 110.
            const float margin = (slider->Range().highest - slider->Range().lowest) / 10;
            slider->Slide(
                Between(slider->Range().lowest - margin, slider->Range().highest + margin));
        } else if (auto* field = dynamic_cast<InputField*>(&control)) {
            field->Type(kTexts[Below(kTexts.size())]);
        }
    });
}

/// By family, or the hundred fonts of a page would crowd out the button that closes it.
void Monkey::OperateAnyControl() {
    std::map<std::string, std::vector<Control*>> families;
    for (Control* control : OfferedControls(stage_.scene.Root())) {
        families[FamilyOf(*control)].push_back(control);
    }
    if (!families.empty()) {
        const auto& family = std::next(families.begin(), Below(families.size()))->second;
        Operate(*family[Below(family.size())]);
    }
}

void Monkey::Gesture(int fingers) {
    if (!stage_.ui.layers.IsReachable()) {
        return;
    }
    const auto report = [&](TouchPhase phase) {
        for (int finger = 0; finger < fingers; ++finger) {
            // Each finger gets a new random point in every phase, so fingers jump rather than
            // glide.
            const Vec2 point{Between(-540, 540), Between(-540, 540)};
            stage_.input.ReportTouch(finger, phase, stage_.options.screen.ToPixel(point));
        }
        // May be no frame at all, so that a touch can begin and end within one frame.
        RunFrames(Below(3));
    };
    Note(Numbered("fingers: ", fingers));
    report(TouchPhase::Began);
    for (int moves = Below(4); moves > 0; --moves) {
        report(TouchPhase::Moved);
    }
    // Every finger that began is also lifted or cancelled, so none stays down after the gesture.
    report(Below(8) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended);
}

void Monkey::Pause() {
    Note("pause");
    editor_.SetPaused(true);
    RunFrames(Below(5));
    editor_.SetPaused(false);
}

void Monkey::Guarded(const std::function<void()>& action) {
    const auto before = StateOf(stage_.slots);
    action();
    const auto after = StateOf(stage_.slots);
    if (stage_.slots.VisiblySelected().size() > 1) {
        Fail("Two selected layers");
    }
    for (int index = 0; index < kSlotCount; ++index) {
        // Slots are numbered from 1, the states from 0.
        const LayerSlot& slot = stage_.slots[index + 1];
        // A changed slot must hold a layer now and have been selected or free before the action;
        // the selection afterwards does not count, as the action may have moved it.
        const bool allowed = slot.IsOccupied() && before[index].selectedOrFree;
        if (after[index].changes != before[index].changes && !allowed) {
            Fail(Numbered("A change of the unselected layer ", slot.number));
        }
    }
}

void Monkey::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Guarded frame by frame, so each frame is judged by the selection it started with.
        Guarded(hooks_.runFrame);
    }
    Note(Numbered("+", count));
}

void Monkey::ReturnToWorkspace() {
    for (int step = 0; step < 12; ++step) {
        // Gives views time to open or close before their controls are read.
        RunFrames(20);
        const std::vector<Control*> offered = OfferedControls(stage_.scene.Root());
        const auto isOffered = [&](const char* title) {
            return FirstTitled(offered, title) != nullptr;
        };
        const auto* wayBack = std::ranges::find_if(kWaysBack, isOffered);
        if (wayBack != kWaysBack.end()) {
            // Ways back come first, so the workspace counts as reached only when none of them is
            // offered.
            Operate(*FirstTitled(offered, *wayBack));
        } else if (std::ranges::all_of(std::array{"Add", "Edit", "Save", "Home"}, isOffered)) {
            return;
        } else {
            // With neither a way back nor the workspace in sight, an open pick or load may be what
            // is waited for.
            Guarded([this] { hooks_.playOutside(random_()); });
        }
    }
    Fail("No way back to the workspace");
}

}  // namespace vorda
