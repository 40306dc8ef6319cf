#include "qt/services/notifications/ShowOnDesktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>

#include "qt/Conversions.h"
#include "qt/painting/AppIcon.h"

namespace vorda {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr int kTimeoutMs = 3000;
constexpr int kIconSide = 96;

/// Calls `answered` with the reply on the thread of `context`, once it has come.
void Call(const QString& method, const QVariantList& arguments, QObject* context,
          const std::function<void(const QDBusMessage& reply)>& answered) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, "/org/freedesktop/Notifications", kService, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, kTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, answered] {
        watcher->deleteLater();
        answered(watcher->reply());
    });
}

/// Some services read the text as markup, where a bare "&" is an error.
QString Body(const QString& text, const QStringList& capabilities) {
    return capabilities.contains("body-markup") ? text.toHtmlEscaped() : text;
}

/// The pixels themselves, so that the icon shows whether or not Vorda is installed.
QVariant ImageData(const QImage& icon) {
    constexpr int kBitsPerChannel = 8;
    constexpr int kChannels = 4;
    constexpr bool kHasAlpha = true;
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument data;
    data.beginStructure();
    data << rgba.width() << rgba.height() << static_cast<int>(rgba.bytesPerLine()) << kHasAlpha
         << kBitsPerChannel << kChannels
         << QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    data.endStructure();
    return QVariant::fromValue(data);
}

QVariantMap Hints(const PendingNotification& pending) {
    // Low or normal. The one urgency above those is meant for emergencies.
    const uchar urgency = pending.importance < NotificationChannel::Importance::Default ? 0 : 1;
    return {
        {"desktop-entry", "vorda"},
        {"urgency", QVariant::fromValue(urgency)},
        {"image-data", ImageData(RenderAppIcon(pending.content.smallIcon, kIconSide))},
    };
}

}  // namespace

void AskDesktop(
    QObject* context,
    const std::function<void(const std::optional<QStringList>& capabilities)>& answered) {
    Call("GetCapabilities", {}, context, [answered](const QDBusMessage& message) {
        const QDBusReply<QStringList> reply(message);
        answered(reply.isValid() ? std::optional(reply.value()) : std::nullopt);
    });
}

void ShowOnDesktop(const PendingNotification& pending, const QStringList& capabilities,
                   QObject* context, const std::function<void(bool shown)>& done) {
    constexpr uint kReplacesNothing = 0;
    constexpr int kUsualTimeOnScreen = -1;
    const QStringList noActions;
    Call("Notify",
         {"Vorda", kReplacesNothing, "vorda", ToQString(pending.content.title),
          Body(ToQString(pending.content.text), capabilities), noActions, Hints(pending),
          kUsualTimeOnScreen},
         context, [done](const QDBusMessage& reply) {
             const QDBusError error(reply);
             // A service that is slow to answer has the notification all the same.
             done(!error.isValid() || error.type() == QDBusError::NoReply);
         });
}

}  // namespace vorda
