#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Image.h"
#include "platform/Interface.h"
#include "platform/Result.h"

namespace vorda {

/// The picking and loading side of the device's gallery.
class Gallery : public Interface {
public:
    /// Is given the chosen file's path, or none if the pick was cancelled.
    using PickHandler = std::function<void(const std::optional<std::string>&)>;

    /// Opens the picker and returns at once. `handler` runs once, on the frame loop's thread.
    virtual void Pick(PickHandler handler, std::string_view title, std::string_view mediaType) = 0;

    /// Is given the file's picture, upright and in sRGB, or the reason why there is none.
    using LoadHandler = std::function<void(Result<Image>)>;

    /// Starts decoding the file away from the frame loop and returns at once, so that frames go
    /// on meanwhile. The picture is reduced if an edge is longer than `longestEdge`. `handler`
    /// runs once, on the frame loop's thread, unless the gallery is destroyed first.
    virtual void Load(const std::string& path, int longestEdge, LoadHandler handler) = 0;
};

}  // namespace vorda
