/*
 * Keeps the tree consistent in both directions. `onScreen_` caches whether an object and all its
 * parents are shown, and a change of `shown_` refreshes it down through the children. A setter's
 * change raises the revision of the object and of each ancestor, but lists only the object itself
 * with the scene.
 */
#include "platform/objects/ScreenObject.h"

#include "platform/objects/Scene.h"

namespace vorda {

ScreenObject::ScreenObject(Place place)
    : scene_(place.scene),
      parent_(place.parent),
      onScreen_(parent_ == nullptr || parent_->onScreen_),
      name_(std::move(place.name)) {
    // Needs `name_` to be set, as the scene files the object under it.
    scene_.Register(*this);
}

bool ScreenObject::IsInside(const ScreenObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

void ScreenObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    scene_.tagged_[tag_].push_back(this);
}

bool ScreenObject::IsReachable() const {
    const ScreenObject* cover = scene_.TopCover();
    return onScreen_ && (cover == nullptr || IsInside(*cover));
}

void ScreenObject::SetShown(bool shown) {
    if (Assign(shown_, shown)) {
        RefreshOnScreen();
    }
}

Affine ScreenObject::WorldTransform() const {
    return parent_ != nullptr ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void ScreenObject::MarkChanged() {
    for (ScreenObject* object = this; object != nullptr; object = object->parent_) {
        ++object->revision_;
    }
    scene_.ListAsChanged(*this);
}

void ScreenObject::RefreshOnScreen() {
    const bool onScreen = shown_ && (parent_ == nullptr || parent_->onScreen_);
    // If this value stays, the children's cached values are still right, so the walk stops here.
    if (onScreen == onScreen_) {
        return;
    }
    onScreen_ = onScreen;
    scene_.ListAsChanged(*this);
    for (const auto& child : children_) {
        child->RefreshOnScreen();
    }
}

}  // namespace vorda
