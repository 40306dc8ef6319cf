#pragma once

#include <string_view>

namespace vorda::key {

/// True for the stored name of a key that the program reads or writes, such as "AppStarts" or
/// "LetterSpace_7". The store keeps no other, so nothing else in its file outlasts a start.
bool IsKnown(std::string_view stored);

}  // namespace vorda::key
