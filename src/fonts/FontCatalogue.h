#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorda {

inline constexpr int kFontPageCount = 9;
inline constexpr int kFontsPerPage = 100;
inline constexpr int kFontCount = kFontPageCount * kFontsPerPage;

/// The family name that assets/fonts.tsv gives a font from 1 to `kFontCount`.
std::string_view FontFamily(int number);
/// The kind of face that assets/fonts.tsv gives it, such as "Serif".
std::string_view FontKind(int number);

/// "Serif", "Serif and slab serif", "Serif, slab serif and display": the kinds in their order.
std::string KindsCaption(const std::vector<std::string_view>& kinds);
/// The kinds of the fonts on a page from 1 to `kFontPageCount`, in the order in which they come.
std::string PageCaption(int page);

}  // namespace vorda
