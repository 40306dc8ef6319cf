#pragma once

#include <string_view>

namespace vorda {

inline constexpr int kFontPageCount = 9;
inline constexpr int kFontsPerPage = 100;
inline constexpr int kFontCount = kFontPageCount * kFontsPerPage;

/// The family name that assets/fonts.tsv gives a font from 1 to `kFontCount`.
std::string_view FontFamily(int number);

}  // namespace vorda
