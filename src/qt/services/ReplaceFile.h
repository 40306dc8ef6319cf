#pragma once

#include <variant>

#include <QByteArray>
#include <QString>

#include "platform/Result.h"

namespace vorda {

/// Gives the file at `path` these bytes, making its folder if need be. It ends up with all of
/// them, or stays as it was and the reason says why, the system's own words among it. Only a
/// regular file is ever replaced, also where a link leads to it; anything else there is left alone.
Result<std::monostate> ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace vorda
