#include "qt/services/notifications/ShowOnDesktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusReply>

#include "qt/Conversions.h"
#include "qt/painting/AppIcon.h"

namespace vorda {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
/// Quitting waits for a call that is under way.
constexpr int kTimeoutMs = 3000;
constexpr int kIconSide = 96;

QDBusMessage Call(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, "/org/freedesktop/Notifications", kService, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, kTimeoutMs);
}

/// Some services read the text as markup, where a bare "&" is an error.
QString Body(const QString& text) {
    const QDBusReply<QStringList> capabilities = Call("GetCapabilities");
    return capabilities.value().contains("body-markup") ? text.toHtmlEscaped() : text;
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

bool ShowOnDesktop(const PendingNotification& pending) {
    constexpr uint kReplacesNothing = 0;
    constexpr int kUsualTimeOnScreen = -1;
    const QStringList noActions;
    const QDBusError error(Call(
        "Notify",
        {"Vorda", kReplacesNothing, "vorda", ToQString(pending.content.title),
         Body(ToQString(pending.content.text)), noActions, Hints(pending), kUsualTimeOnScreen}));
    // A service that is slow to answer has the notification all the same.
    return !error.isValid() || error.type() == QDBusError::NoReply;
}

}  // namespace vorda
