/*
 * Posts the quit to the event loop, so whoever calls Quit returns before it runs.
 */
#pragma once

#include <QCoreApplication>

#include "platform/services/Quitter.h"

namespace vorda {

class EventLoopQuitter : public Quitter {
public:
    void Quit() override {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

}  // namespace vorda
