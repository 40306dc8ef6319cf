/*
 * Gives QML one adaptor for each screen object it asks for, and passes on what a frame changed.
 * Lookups by name go through object(), which makes an adaptor on the first request and keeps it in
 * adaptors_; the typed getters cast its result. Publish() compares the stage with what was last
 * reported, held in cover_, designRevision_ and overlay_, and emits a signal only where they
 * differ.
 */
#include "qt/adaptors/SceneAdaptor.h"

namespace vorda {
namespace {

/// An adaptor of the first class that suits the object.
template <class Adaptor, class... Others>
ObjectAdaptor* NewAdaptor(ScreenObject& object) {
    // The first match wins, so a class whose object derives from another's in the list must stand
    // before it.
    if (dynamic_cast<typename Adaptor::Object*>(&object) != nullptr) {
        return new Adaptor(object);
    }
    if constexpr (sizeof...(Others) > 0) {
        return NewAdaptor<Others...>(object);
    }
    return new ObjectAdaptor(object);
}

}  // namespace

SceneAdaptor::SceneAdaptor(Stage& stage, FontLibrary& fonts, QQmlEngine& engine)
    : QObject(&engine),
      stage_(stage),
      fonts_(fonts),
      layers_(stage.slots),
      cover_(stage.scene.TopCover()) {
    // Keeps the engine from treating the object that create() returns as its own to delete.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

SceneAdaptor* SceneAdaptor::create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/) {
    // Gives null until a SceneAdaptor has been constructed on this engine, and Of() dereferences
    // the result, so construction must come before any QML that uses the scene.
    return engine->findChild<SceneAdaptor*>({}, Qt::FindDirectChildrenOnly);
}

SceneAdaptor& SceneAdaptor::Of(const QObject& item) {
    return *create(qmlEngine(&item), nullptr);
}

bool SceneAdaptor::has(const QString& name) const {
    return stage_.scene.Find(name.toStdString()) != nullptr;
}

ObjectAdaptor* SceneAdaptor::object(const QString& name) {
    ScreenObject* found = stage_.scene.Find(name.toStdString());
    if (found == nullptr) {
        qCritical() << "No screen object is named" << name;
        return nullptr;
    }
    // This refers to the map's own entry: a first request inserts null, and the assignment below
    // fills it, so later requests get the same adaptor.
    ObjectAdaptor*& adaptor = adaptors_[found];
    if (adaptor == nullptr) {
        adaptor = NewAdaptor<ButtonAdaptor, SliderAdaptor, PadAdaptor, FieldAdaptor, ScrollAdaptor,
                             LabelAdaptor, ImageAdaptor, RectAdaptor>(*found);
        // Publish() finds the adaptors as direct children when the cover changes, so one without
        // this parent would miss that signal.
        adaptor->setParent(this);
    }
    return adaptor;
}

template <class Adaptor>
Adaptor* SceneAdaptor::Typed(const QString& name) {
    // An unknown name gives null here too, so it is logged twice: once by object() and once below.
    auto* adaptor = qobject_cast<Adaptor*>(object(name));
    if (adaptor == nullptr) {
        qCritical() << name << "has no" << Adaptor::staticMetaObject.className();
    }
    return adaptor;
}

ButtonAdaptor* SceneAdaptor::button(const QString& name) {
    return Typed<ButtonAdaptor>(name);
}

SliderAdaptor* SceneAdaptor::slider(const QString& name) {
    return Typed<SliderAdaptor>(name);
}

PadAdaptor* SceneAdaptor::pad(const QString& name) {
    return Typed<PadAdaptor>(name);
}

FieldAdaptor* SceneAdaptor::field(const QString& name) {
    return Typed<FieldAdaptor>(name);
}

ScrollAdaptor* SceneAdaptor::scrollView(const QString& name) {
    return Typed<ScrollAdaptor>(name);
}

LabelAdaptor* SceneAdaptor::label(const QString& name) {
    return Typed<LabelAdaptor>(name);
}

ImageAdaptor* SceneAdaptor::image(const QString& name) {
    return Typed<ImageAdaptor>(name);
}

RectAdaptor* SceneAdaptor::rect(const QString& name) {
    return Typed<RectAdaptor>(name);
}

QSize SceneAdaptor::screenSize() const {
    return {stage_.options.screen.size.width, stage_.options.screen.size.height};
}

QString SceneAdaptor::fontFamily() const {
    return fonts_.Font(kInterfaceFont).family();
}

QVariantList SceneAdaptor::overlay() const {
    QVariantList texts;
    for (const OverlayText& drawn : overlay_) {
        texts.append(QVariantMap{{"text", ToQString(drawn.text)},
                                 {"area", QSize(drawn.area.width, drawn.area.height)},
                                 {"fontSize", drawn.fontSize},
                                 {"colour", ToQColor(drawn.colour)}});
    }
    return texts;
}

void SceneAdaptor::SetZoom(double zoom) {
    // The new value is stored before the signal goes out, so a handler that reads zoom or unit
    // already sees it.
    if (std::exchange(zoom_, zoom) != zoom) {
        Q_EMIT zoomChanged();
    }
}

void SceneAdaptor::SetPointing(bool pointing) {
    if (std::exchange(pointing_, pointing) != pointing) {
        Q_EMIT pointingChanged();
    }
}

void SceneAdaptor::Publish() {
    const std::vector<ScreenObject*> changes = stage_.scene.TakeChanges();
    const ScreenObject* cover = stage_.scene.TopCover();
    // The constructor sets cover_ to the cover of that time, so the first call signals every
    // adaptor only if the cover has changed since.
    if (std::exchange(cover_, cover) != cover) {
        // A cover changes what is reachable everywhere.
        for (auto* adaptor : findChildren<ObjectAdaptor*>(Qt::FindDirectChildrenOnly)) {
            Q_EMIT adaptor->changed();
        }
    } else {
        for (const ScreenObject* changed : changes) {
            // Objects that QML has not asked for have no adaptor and are passed over.
            if (const auto entry = adaptors_.find(changed); entry != adaptors_.end()) {
                Q_EMIT entry->second->changed();
            }
        }
    }
    const std::uint64_t revision = stage_.ui.aspectScreenshotView.Revision();
    if (std::exchange(designRevision_, revision) != revision) {
        // The rows are refreshed first, so that handlers of designChanged don't meet the old ones.
        layers_.Refresh();
        Q_EMIT designChanged();
    }
    if (overlay_ != stage_.loop.DrawnOverlay()) {
        overlay_ = stage_.loop.DrawnOverlay();
        Q_EMIT overlayChanged();
    }
}

}  // namespace vorda
