#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Interface.h"

namespace vorda {

class Scene;

/// A node of the screen. Screen objects are the editor's state; the window is only their look.
/// All are made at start-up and live as long as their scene, so references to them stay valid.
class ScreenObject : public Interface {
public:
    /// Where a new object stands. `Add` supplies it.
    struct Place {
        Scene& scene;
        ScreenObject* parent;
        std::string name;
    };

    explicit ScreenObject(Place place);

    /// Makes a child. Throws if the scene already has an object of that name.
    template <class Object = ScreenObject, class... Arguments>
    Object& Add(std::string name, Arguments&&... arguments) {
        auto child = std::make_unique<Object>(Place{scene_, this, std::move(name)},
                                              std::forward<Arguments>(arguments)...);
        Object& added = *child;
        children_.push_back(std::move(child));
        return added;
    }

    template <class Object = ScreenObject, class... Arguments>
    Object& AddHidden(std::string name, Arguments&&... arguments) {
        auto& added = Add<Object>(std::move(name), std::forward<Arguments>(arguments)...);
        added.Hide();
        return added;
    }

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<ScreenObject>>& Children() const { return children_; }
    /// True for the object itself too.
    bool IsInside(const ScreenObject& ancestor) const;

    const std::string& Tag() const { return tag_; }
    /// An object is tagged at most once, at start-up.
    void SetTag(std::string tag);

    /// The object's own flag, whatever its parents are.
    bool IsShown() const { return shown_; }
    /// Shown together with all its parents.
    bool IsOnScreen() const { return onScreen_; }
    /// On screen, and not beneath a view that covers it.
    bool IsReachable() const;
    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    /// Grows whenever this object or one inside it changes.
    std::uint64_t Revision() const { return revision_; }

    /// From the object's own coordinates to the world's.
    Affine WorldTransform() const;

protected:
    virtual Affine LocalTransform() const { return {}; }

    /// Every setter goes through here, so one that changes nothing notifies nobody.
    template <class Value>
    bool Assign(Value& field, const Value& value) {
        if (field == value) {
            return false;
        }
        field = value;
        MarkChanged();
        return true;
    }

private:
    friend class Scene;

    void MarkChanged();
    void RefreshOnScreen();

    Scene& scene_;
    ScreenObject* parent_;
    bool shown_ = true;
    bool onScreen_;
    bool listedAsChanged_ = false;
    std::uint64_t revision_ = 0;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<ScreenObject>> children_;
};

/// "Layer", 7 gives "Layer7"; the stem brings its own separator.
inline std::string Numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

}  // namespace vorda
