/*
 * Stores each pending notification as a JSON file and reads the files back in a later run. The
 * file's name is the only place for the id: Keep and Claim build the path from it, and Load takes
 * it back from the name. Due times pass through ToText and ToTime, which have to agree on one
 * format and on UTC.
 */
#include "qt/services/notifications/NotificationFolder.h"

#include <optional>

#include <QDateTime>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "qt/Conversions.h"
#include "qt/services/RegularFile.h"
#include "qt/services/ReplaceFile.h"

namespace vorda {
namespace {

/// Many times what the longest title and text with their icon's name take.
constexpr qsizetype kLargestReminder = 64 * 1024;

/// A local time belongs to no zone, so it is converted as UTC, which shifts nothing.
QString ToText(LocalTime time) {
    // Rounds up, so that a time read back is not before the one given: 10.0001 s is kept as 10.001
    // s.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(time.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(milliseconds.count(), Qt::UTC)
        .toString("yyyy-MM-ddTHH:mm:ss.zzz");
}

std::optional<LocalTime> ToTime(const QString& text) {
    // The 'Z' has the text read as UTC, to match ToText. Without it the machine's own zone would
    // shift the time.
    const QDateTime time = QDateTime::fromString(text + 'Z', Qt::ISODateWithMs);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return LocalTime(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

std::optional<PendingNotification> Read(const QFileInfo& entry) {
    // A file cut short here is damaged JSON, and so passed over.
    const auto bytes = ReadRegularFile(entry.filePath(), kLargestReminder);
    if (!bytes) {
        return std::nullopt;
    }
    // Damaged JSON gives an empty object, which fails below for want of a due time. No other field
    // is required: a missing title is empty, and a missing importance is 0.
    const QJsonObject json = QJsonDocument::fromJson(*bytes).object();
    const auto due = ToTime(json["due"].toString());
    if (!due) {
        return std::nullopt;
    }
    const auto text = [&json](const char* key) { return json[key].toString().toStdString(); };
    // Cuts only the last suffix, so an id with dots comes back whole: "a.b.json" gives "a.b".
    return PendingNotification{
        .id = entry.completeBaseName(),
        .content = {text("title"), text("text"), text("icon"), *due},
        .importance = static_cast<NotificationChannel::Importance>(json["importance"].toInt()),
    };
}

}  // namespace

std::vector<PendingNotification> NotificationFolder::Load() const {
    std::vector<PendingNotification> all;
    // Files come in the order of the directory, not by due time.
    QDirIterator entries(folder_.path(), {"*.json"}, QDir::Files);
    while (entries.hasNext() && !QThread::currentThread()->isInterruptionRequested()) {
        if (auto pending = Read(entries.nextFileInfo())) {
            all.push_back(std::move(*pending));
        }
    }
    return all;
}

Result<std::monostate> NotificationFolder::Keep(const PendingNotification& pending) const {
    const QJsonObject json{
        {"title", ToQString(pending.content.title)},
        {"text", ToQString(pending.content.text)},
        {"icon", ToQString(pending.content.smallIcon)},
        {"due", ToText(pending.content.fireTime)},
        {"importance", static_cast<int>(pending.importance)},
    };
    return ReplaceFile(PathOf(pending), QJsonDocument(json).toJson());
}

bool NotificationFolder::Claim(const PendingNotification& pending) const {
    // Also false if the file was never there, so a caller cannot tell that from a lost race.
    return QFile::remove(PathOf(pending));
}

QString NotificationFolder::PathOf(const PendingNotification& pending) const {
    return folder_.filePath(pending.id + ".json");
}

}  // namespace vorda
