#pragma once

#include <optional>
#include <string>

#include <QByteArray>

namespace vorda {

/// Writes every byte to the file `fd`, or returns why it stopped, in the system's words for the
/// error ("No space left on device", "File too large").
std::optional<std::string> WriteAll(int fd, const QByteArray& bytes);

}  // namespace vorda
