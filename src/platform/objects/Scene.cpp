/*
 * Keeps the tree's lookups: objects by name, covers from front to back, closers, and objects that
 * changed. The front cover found here limits what `ScreenObject::IsReachable` accepts, and it goes
 * before the closers when Escape picks a button. Objects list themselves as they change, and
 * `TakeChanges` hands over that list and starts a new one.
 */
#include "platform/objects/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/objects/Button.h"

namespace vorda {

// `root_` is declared last, so `named_` is ready when the root registers itself.
Scene::Scene() : root_({*this, nullptr, "root"}) {}

ScreenObject* Scene::Find(std::string_view name) const {
    const auto entry = named_.find(name);
    return entry != named_.end() ? entry->second : nullptr;
}

void Scene::HideTagged(std::string_view tag) {
    for (ScreenObject* object : FindTagged(tag)) {
        object->Hide();
    }
}

void Scene::AddCover(const ScreenObject& view, CoverRank rank, Button* dismiss) {
    // Inserting before the first cover of equal or lower rank keeps the order: a new Panel added
    // to Dialog, Panel gives Dialog, new Panel, old Panel.
    const auto firstBehind = std::ranges::find_if(
        coversFrontFirst_, [rank](const Cover& cover) { return cover.rank <= rank; });
    coversFrontFirst_.insert(firstBehind, {&view, rank, dismiss});
}

const ScreenObject* Scene::TopCover() const {
    const Cover* cover = FrontCover();
    return cover != nullptr ? cover->view : nullptr;
}

void Scene::AddCloser(Button& close) {
    closers_.push_back(&close);
}

bool Scene::Escape() {
    Button* button = nullptr;
    if (const Cover* cover = FrontCover()) {
        // Nothing behind a cover takes input, so a cover without a button leaves the back key.
        button = cover->dismiss;
    } else if (const auto closer = std::ranges::find_if(
                   closers_, [](const Button* each) { return each->TakesInput(); });
               closer != closers_.end()) {
        button = *closer;
    }
    if (button == nullptr) {
        return false;
    }
    button->Tap();
    return true;
}

std::vector<ScreenObject*> Scene::TakeChanges() {
    for (ScreenObject* object : changed_) {
        // A flag left set would keep the object's next change off the list.
        object->listedAsChanged_ = false;
    }
    return std::exchange(changed_, {});
}

void Scene::Register(ScreenObject& object) {
    // The key is a view of the object's own name, so that name must not change.
    if (!named_.emplace(object.Name(), &object).second) {
        throw std::logic_error("Two screen objects are named " + object.Name());
    }
}

void Scene::ListAsChanged(ScreenObject& object) {
    if (!std::exchange(object.listedAsChanged_, true)) {
        changed_.push_back(&object);
    }
}

const Scene::Cover* Scene::FrontCover() const {
    const auto cover = std::ranges::find_if(
        coversFrontFirst_, [](const Cover& each) { return each.view->IsOnScreen(); });
    return cover != coversFrontFirst_.end() ? &*cover : nullptr;
}

}  // namespace vorda
