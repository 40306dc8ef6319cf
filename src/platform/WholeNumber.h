#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vorda {

/// Reads a decimal number with an optional sign and blanks around it. None if the text holds
/// anything else, or a number that `Number` cannot.
template <class Number = int>
std::optional<Number> ParseWholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && rest == end ? std::optional(number) : std::nullopt;
}

}  // namespace vorda
