#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

namespace vorda {

/// The first `limit` bytes of the file at `path`, which a link may lead to. Nothing unless it is a
/// regular file: a FIFO or a device is refused at once, without waiting on it or reading from it.
std::optional<QByteArray> ReadRegularFile(const QString& path, qsizetype limit);

/// How much of a file `ReadRegularLines` reads, in bytes.
struct LineLimits {
    /// Longer lines are passed over whole.
    qsizetype line;
    /// Of a larger file, only the lines that end before this.
    qsizetype file;
};

/// Hands `take` each line of the regular file at `path`, without its line feed, reading in
/// pieces so that neither a long line nor a large file is ever held whole. False if it is no
/// regular file or could not be read, though `take` may have had the lines before the error.
bool ReadRegularLines(const QString& path, const LineLimits& limits,
                      const std::function<void(QByteArrayView)>& take);

/// True unless `path`, or what a link there leads to, is something other than a regular file.
/// Replacing a device or a FIFO by a file would break whatever else uses it.
bool IsMissingOrRegular(const QString& path);

}  // namespace vorda
