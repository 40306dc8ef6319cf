#pragma once

#include <QByteArray>
#include <QString>

namespace vorda {

/// Gives the file at `path` these bytes, making its folder if need be. It ends up with all of
/// them, or stays as it was and the result is false.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace vorda
