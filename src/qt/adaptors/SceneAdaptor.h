#pragma once

#include <unordered_map>

#include <QQmlEngine>

#include "app/Stage.h"
#include "qt/adaptors/ControlAdaptors.h"
#include "qt/adaptors/GraphicAdaptors.h"
#include "qt/adaptors/LayerListModel.h"
#include "qt/painting/FontLibrary.h"

namespace vorda {

/// QML's `Scene`: hands out the adaptors of the screen objects by name. A name that no object of
/// that kind has is a fault in the program, and is logged as one.
class SceneAdaptor : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scene)
    QML_SINGLETON
    /// The window's pixels for each unit of the layout, and for each pixel of the phone's screen.
    Q_PROPERTY(double unit READ unit NOTIFY zoomChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    /// Whether the last input was a move of the mouse, with no button held.
    Q_PROPERTY(bool pointing MEMBER pointing_ NOTIFY pointingChanged)
    Q_PROPERTY(QSize screenSize READ screenSize CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(vorda::LayerListModel* layers READ layers CONSTANT)
    /// The texts drawn over everything else, each with the fields of an `OverlayText`.
    Q_PROPERTY(QVariantList overlay READ overlay NOTIFY overlayChanged)

public:
    /// Becomes a child of the engine, which is how QML and the custom items find it.
    SceneAdaptor(Stage& stage, FontLibrary& fonts, QQmlEngine& engine);

    static SceneAdaptor* create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/);
    /// The scene that an item made by QML belongs to.
    static SceneAdaptor& Of(const QObject& item);

    Q_INVOKABLE bool has(const QString& name) const;
    Q_INVOKABLE vorda::ObjectAdaptor* object(const QString& name);
    Q_INVOKABLE vorda::ButtonAdaptor* button(const QString& name);
    Q_INVOKABLE vorda::SliderAdaptor* slider(const QString& name);
    Q_INVOKABLE vorda::PadAdaptor* pad(const QString& name);
    Q_INVOKABLE vorda::FieldAdaptor* field(const QString& name);
    Q_INVOKABLE vorda::ScrollAdaptor* scrollView(const QString& name);
    Q_INVOKABLE vorda::LabelAdaptor* label(const QString& name);
    Q_INVOKABLE vorda::ImageAdaptor* image(const QString& name);
    Q_INVOKABLE vorda::RectAdaptor* rect(const QString& name);

    double unit() const { return zoom_ * stage_.options.screen.PixelsPerUnit(); }
    double zoom() const { return zoom_; }
    QSize screenSize() const;
    QString fontFamily() const;
    LayerListModel* layers() { return &layers_; }
    QVariantList overlay() const;

    Stage& GetStage() const { return stage_; }
    FontLibrary& Fonts() const { return fonts_; }
    void SetZoom(double zoom);
    void SetPointing(bool pointing);
    /// Tells the adaptors what the last frame changed.
    void Publish();

Q_SIGNALS:
    void zoomChanged();
    void pointingChanged();
    void overlayChanged();
    /// The canvas, its background or a layer changed.
    void designChanged();

private:
    template <class Adaptor>
    Adaptor* Typed(const QString& name);

    Stage& stage_;
    FontLibrary& fonts_;
    LayerListModel layers_;
    std::unordered_map<const ScreenObject*, ObjectAdaptor*> adaptors_;
    const ScreenObject* cover_;
    std::uint64_t designRevision_ = 0;
    Overlay overlay_;
    double zoom_ = 1;
    bool pointing_ = false;
};

}  // namespace vorda
