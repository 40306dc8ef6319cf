#pragma once

#include <QByteArray>
#include <QString>

namespace vorda {

/// Gives the file at `path` these bytes, making its folder if need be. It ends up with all of
/// them, or stays as it was and the result is false. Only a regular file is ever replaced, also
/// where a link leads to it; anything else there is left alone.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace vorda
