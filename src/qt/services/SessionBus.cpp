#include "qt/services/SessionBus.h"

#include <QDBusConnection>

namespace vorda {

// Qt keeps the connection, made or not, for everything that later asks for the session bus.
SessionBus::SessionBus() : connecting_([] { QDBusConnection::sessionBus(); }) {}

}  // namespace vorda
