#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace vorda {

/// The first `limit` bytes of the file at `path`, which a link may lead to. Nothing unless it is a
/// regular file: a FIFO or a device is refused at once, without waiting on it or reading from it.
std::optional<QByteArray> ReadRegularFile(const QString& path, qsizetype limit);

/// True unless `path`, or what a link there leads to, is something other than a regular file.
/// Replacing a device or a FIFO by a file would break whatever else uses it.
bool IsMissingOrRegular(const QString& path);

}  // namespace vorda
