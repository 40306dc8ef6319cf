// Stands in for the desktop's notification service. Once it listens it prints its process number
// and the bus's address on one line, and then a line for each notification.

#include <iostream>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";

// introspect returns no description, because handleMessage answers calls by itself. A false result
// from it tells Qt that the call was not handled.
class Listener : public QDBusVirtualObject {
public:
    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        if (call.interface() != kService) {
            return false;
        }
        if (call.member() == "GetCapabilities") {
            return bus.send(call.createReply(QStringList{"body", "body-markup"}));
        }
        // The full signature is compared first because the lines below read arguments by fixed
        // index: with it matched, there are eight arguments and number 6 is the a{sv} hints map.
        if (call.member() != "Notify" || call.signature() != "susssasa{sv}i") {
            return false;
        }
        const QVariantList arguments = call.arguments();
        const auto hints = qdbus_cast<QVariantMap>(arguments[6]);
        // Prints the sender, summary, body and, in place of the picture, only the type signature
        // of its hint. Without an image-data hint the last field is empty, so the line still has
        // three bars.
        const QStringList fields{arguments[0].toString(), arguments[3].toString(),
                                 arguments[4].toString(),
                                 hints["image-data"].value<QDBusArgument>().currentSignature()};
        std::cout << fields.join('|').toStdString() << std::endl;
        return bus.send(call.createReply(1U));
    }
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    Listener listener;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name, so a caller that finds the name also finds the
    // object.
    if (!bus.registerVirtualObject("/org/freedesktop/Notifications", &listener) ||
        !bus.registerService(kService)) {
        return EXIT_FAILURE;
    }
    std::cout << QCoreApplication::applicationPid() << ' '
              << qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString() << std::endl;
    return QCoreApplication::exec();
}
