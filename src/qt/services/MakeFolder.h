#pragma once

#include <optional>
#include <string>

#include <QString>

#include "platform/Result.h"

namespace vorda {

/// Makes the folder at `path` and any of its parents that are missing. Nothing if it is there
/// afterwards, else why not, the system's words among it ("Not a directory", "Permission denied").
std::optional<Failure> MakeFolder(const QString& path);

}  // namespace vorda
