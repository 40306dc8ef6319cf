#pragma once

#include <string>
#include <string_view>

#include "platform/Image.h"
#include "platform/Interface.h"
#include "platform/Result.h"

namespace vorda {

/// The saving side of the device's gallery.
class Album : public Interface {
public:
    /// Stores a PNG or a JPEG, as the name's extension says, and returns the name it was given: a
    /// name in use gets `_2`, `_3`, ... before its extension. The album never loses a picture,
    /// and never holds a partial one.
    virtual Result<std::string> Save(const Image& image, std::string_view album,
                                     std::string_view fileName) = 0;
};

}  // namespace vorda
