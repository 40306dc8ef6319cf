/*
 * Looks through the kernel's routing tables for a default route that is up; one in either table is
 * enough. The answer is kept for a quarter of a second, so repeated questions within that time
 * read no files.
 */
#include "qt/services/RoutedNetwork.h"

#include <algorithm>

#include <QFile>

namespace vorda {
namespace {

/// An open prompt asks in every frame.
constexpr std::chrono::milliseconds kAnswerLifetime(250);

constexpr unsigned kRouteIsUp = 0x0001;
constexpr unsigned kRouteRejects = 0x0200;

/// A routing table, and which of its columns hold a route's mask and its flags.
struct Table {
    const char* file;
    int maskColumn;
    int flagsColumn;
};

constexpr Table kTables[] = {{"/route", 7, 3}, {"/ipv6_route", 1, 8}};

bool IsDefaultRoute(const QByteArray& line, const Table& table) {
    const QByteArrayList columns = line.simplified().split(' ');
    bool isNumber = false;
    const unsigned mask = columns.value(table.maskColumn).toUInt(&isNumber, 16);
    const unsigned flags = columns.value(table.flagsColumn).toUInt(nullptr, 16);
    // A mask of zero covers every address. Text that is no hexadecimal number, or a missing
    // column, also converts to 0, and only `isNumber` keeps it out. Flags 0x0003 pass; 0x0201, up
    // but rejecting, do not.
    return isNumber && mask == 0 && (flags & (kRouteIsUp | kRouteRejects)) == kRouteIsUp;
}

bool HasDefaultRoute(const QString& folder, const Table& table) {
    QFile file(folder + table.file);
    return file.open(QIODevice::ReadOnly) &&
           std::ranges::any_of(file.readAll().split('\n'), [&table](const QByteArray& line) {
               return IsDefaultRoute(line, table);
           });
}

}  // namespace

bool RoutedNetwork::IsReachable() {
    // A timer never set counts as expired, so the first call reads the tables.
    if (freshUntil_.hasExpired()) {
        reachable_ = std::ranges::any_of(
            kTables, [this](const Table& table) { return HasDefaultRoute(folder_, table); });
        freshUntil_.setRemainingTime(kAnswerLifetime);
    }
    return reachable_;
}

}  // namespace vorda
