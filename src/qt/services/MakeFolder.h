#pragma once

#include <optional>
#include <string>

#include <QString>

namespace vorda {

/// Makes the folder at `path` and any of its parents that are missing. Nothing if it is there
/// afterwards, else why not, in the system's words ("Not a directory", "Permission denied").
std::optional<std::string> MakeFolder(const QString& path);

}  // namespace vorda
