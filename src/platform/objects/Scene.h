#pragma once

#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objects/ScreenObject.h"

namespace vorda {

class Button;

/// How far in front a covering view stands.
enum class CoverRank { Page, Panel, Entry, Dialog };

/// The tree of all screen objects.
class Scene : public Interface {
public:
    Scene();

    ScreenObject& Root() { return root_; }

    /// For the window and for tests; components are handed their objects. Null if there is none.
    ScreenObject* Find(std::string_view name) const;

    /// The objects of that kind and tag which are on screen.
    template <class Object = ScreenObject>
    std::vector<Object*> FindTagged(std::string_view tag) const {
        std::vector<Object*> found;
        if (const auto entry = tagged_.find(tag); entry != tagged_.end()) {
            for (ScreenObject* object : entry->second) {
                auto* typed = object->IsOnScreen() ? dynamic_cast<Object*>(object) : nullptr;
                if (typed != nullptr) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }

    /// Hides what `FindTagged` finds.
    void HideTagged(std::string_view tag);

    /// While `view` is the front cover on screen, nothing outside it takes input. Of two covers
    /// of one rank the later is in front. `dismiss` is the button that Escape stands for.
    void AddCover(const ScreenObject& view, CoverRank rank, Button* dismiss = nullptr);
    const ScreenObject* TopCover() const;
    /// A button that closes a view which covers nothing, such as a setup view. With no cover in
    /// front, Escape stands for the first closer added that takes input.
    void AddCloser(Button& close);
    /// Taps the button that Escape stands for: the front cover's, or with no cover a closer's.
    /// False if there is none, so that Escape is the back key.
    bool Escape();

    /// The objects that changed since the last call, each once.
    std::vector<ScreenObject*> TakeChanges();

private:
    friend class ScreenObject;

    struct Cover {
        const ScreenObject* view;
        CoverRank rank;
        Button* dismiss;
    };

    void Register(ScreenObject& object);
    void ListAsChanged(ScreenObject& object);
    const Cover* FrontCover() const;

    std::unordered_map<std::string_view, ScreenObject*> named_;
    std::map<std::string, std::vector<ScreenObject*>, std::less<>> tagged_;
    std::vector<Cover> coversFrontFirst_;
    std::vector<Button*> closers_;
    std::vector<ScreenObject*> changed_;
    ScreenObject root_;
};

}  // namespace vorda
