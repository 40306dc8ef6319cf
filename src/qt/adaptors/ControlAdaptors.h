/*
 * Wraps the editor's controls as QML types. Properties read straight from the wrapped object and
 * keep no copy, and the invokable methods pass a person's actions on to it. The results of an
 * action come back to QML through the `changed` signal, which all the changing properties share,
 * so one signal makes bindings on each of them read again.
 */
#pragma once

#include "platform/objects/Button.h"
#include "platform/objects/InputField.h"
#include "platform/objects/Pad.h"
#include "platform/objects/ScrollView.h"
#include "platform/objects/Slider.h"
#include "qt/Conversions.h"
#include "qt/adaptors/ObjectAdaptor.h"

// The adaptors through which a person's input reaches the editor.

namespace vorda {

// What the adaptors of controls have in common. The title is declared constant, so a binding reads
// it once and would not follow a later change.
class ControlAdaptor : public vorda::ObjectAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool interactable READ interactable NOTIFY changed)
    Q_PROPERTY(bool takesInput READ takesInput NOTIFY changed)

public:
    using ObjectAdaptor::ObjectAdaptor;

    QString title() const { return ToQString(As<Control>().Title()); }
    bool interactable() const { return As<Control>().IsInteractable(); }
    bool takesInput() const { return As<Control>().TakesInput(); }
};

// Has no state beyond that of a control. `Object` names the type that the adaptor wraps, as it
// does in the adaptors below.
class ButtonAdaptor : public vorda::ControlAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")

public:
    using Object = Button;
    using ControlAdaptor::ControlAdaptor;

    Q_INVOKABLE void tap() { As<Button>().Tap(); }
};

class SliderAdaptor : public vorda::ControlAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(double lowest READ lowest CONSTANT)
    Q_PROPERTY(double highest READ highest CONSTANT)
    Q_PROPERTY(bool wholeNumbers READ wholeNumbers CONSTANT)
    Q_PROPERTY(double value READ value NOTIFY changed)

public:
    using Object = Slider;
    using ControlAdaptor::ControlAdaptor;

    // The range is constant to QML, so the limits must stay as they are for as long as the adaptor
    // is in use.
    double lowest() const { return As<Slider>().Range().lowest; }
    double highest() const { return As<Slider>().Range().highest; }
    bool wholeNumbers() const { return As<Slider>().Range().wholeNumbers; }
    double value() const { return As<Slider>().Value(); }

    // QML's numbers are doubles and the slider takes a float, so 0.1 arrives as about
    // 0.1000000015. A comparison with the value read back must allow for that.
    Q_INVOKABLE void slide(double to) { As<Slider>().Slide(static_cast<float>(to)); }
};

/// Points are the pad's own, with y pointing up.
class PadAdaptor : public vorda::ControlAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(QPointF knob READ knob NOTIFY changed)

public:
    using Object = Pad;
    using ControlAdaptor::ControlAdaptor;

    QPointF knob() const { return {As<Pad>().Knob().x, As<Pad>().Knob().y}; }

    // Coordinates pass through unflipped here and in `knob`. As y points down in QML items, a
    // point 10 below the pad's origin has to be given as y = -10.
    Q_INVOKABLE void press(float x, float y) { As<Pad>().Press({x, y}); }
    Q_INVOKABLE void dragTo(float x, float y) { As<Pad>().DragTo({x, y}); }
    Q_INVOKABLE void release() { As<Pad>().Release(); }
    Q_INVOKABLE void nudge(float x, float y) { As<Pad>().Nudge({x, y}); }
};

class FieldAdaptor : public vorda::ControlAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int activations READ activations NOTIFY changed)

public:
    using Object = InputField;
    using ControlAdaptor::ControlAdaptor;

    QString text() const { return ToQString(As<InputField>().Text()); }
    // A count rather than a flag, so that a repeated activation still shows as a new value.
    int activations() const { return As<InputField>().Activations(); }

    // The text goes over as UTF-8, the encoding in which `text` reads it back.
    Q_INVOKABLE void type(const QString& typed) { As<InputField>().Type(typed.toStdString()); }
};

class ScrollAdaptor : public vorda::ObjectAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")

public:
    using Object = ScrollView;
    using ObjectAdaptor::ObjectAdaptor;

    // Goes one way only: QML reports where it has scrolled to, and this adaptor offers no property
    // from which to read the position back.
    Q_INVOKABLE void scrolledTo(double position) {
        As<ScrollView>().SetPosition(static_cast<float>(position));
    }
};

}  // namespace vorda
