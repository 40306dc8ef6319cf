/*
 * Cuts a text into consecutive views with an ICU break iterator. Both public functions run the
 * same loop and differ only in the kind of boundary they ask for. The views point into the
 * caller's characters, so they must not outlive them.
 */
#include "qt/Boundaries.h"

#include <stdexcept>

#include <unicode/ubrk.h>

namespace vorda {
namespace {

// ICU rather than QTextBoundaryFinder, which splits some flags and joined emoji.
std::vector<QStringView> Divide(UBreakIteratorType type, QStringView text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer finder(
        ubrk_open(type, "", text.utf16(), static_cast<int>(text.size()), &status));
    if (U_FAILURE(status) != 0) {
        throw std::runtime_error(u_errorName(status));
    }
    std::vector<QStringView> pieces;
    // With line boundaries "to be" ends pieces at 3 and 5, which gives "to " and "be". An empty
    // text gives no pieces.
    for (int start = 0; start < text.size();) {
        const int end = ubrk_next(finder.getAlias());
        pieces.push_back(text.sliced(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace

std::vector<QStringView> CharactersOf(QStringView text) {
    return Divide(UBRK_CHARACTER, text);
}

std::vector<QStringView> WordsOf(QStringView text) {
    return Divide(UBRK_LINE, text);
}

}  // namespace vorda
