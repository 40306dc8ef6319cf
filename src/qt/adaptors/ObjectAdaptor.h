#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A screen object as QML sees it. Adaptors keep no state: they read their object, and say once a
/// frame if it changed. Subclasses name their base with its namespace, or qmllint misses it.
class ObjectAdaptor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY changed)
    Q_PROPERTY(bool reachable READ reachable NOTIFY changed)

public:
    explicit ObjectAdaptor(ScreenObject& object) : object_(object) {}

    bool onScreen() const { return object_.IsOnScreen(); }
    bool reachable() const { return object_.IsReachable(); }

    /// The names of the children; with a tag, only of those that carry it.
    Q_INVOKABLE QStringList childNames(const QString& tag = {}) const;
    /// The name of the child that carries the tag, or "".
    Q_INVOKABLE QString childTagged(const QString& tag) const { return childNames(tag).value(0); }

    /// The object, which the adaptor's class says is an `Object`.
    template <class Object>
    Object& As() const {
        return static_cast<Object&>(object_);
    }

Q_SIGNALS:
    void changed();

private:
    ScreenObject& object_;
};

}  // namespace vorda
