#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "art/Artwork.h"

namespace vorda::art {

/// A sticker's name and how to draw it. The drawing may be any size: it is fitted to its square.
struct Design {
    constexpr Design(std::string_view title, Artwork (*function)()) : name(title), draw(function) {}

    /// Takes a lambda that captures nothing and returns a Shape or an Artwork.
    template <typename Lambda>
    requires std::is_empty_v<Lambda>
    constexpr Design(std::string_view title, Lambda /*lambda*/)
        : Design(
              title, +[]() -> Artwork { return Lambda{}(); }) {}

    std::string_view name;
    Artwork (*draw)();
};

using DesignTable = std::span<const Design>;

}  // namespace vorda::art
