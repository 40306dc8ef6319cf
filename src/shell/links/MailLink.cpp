/*
 * Builds mail links, percent-encoding the subject and body byte by byte while the recipient goes
 * in as it is.
 */
#include "shell/links/MailLink.h"

namespace vorda {
namespace {

bool NeedsEscaping(char character) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    const auto byte = static_cast<unsigned char>(character);
    // As unsigned, the bytes of a multi-byte UTF-8 character lie above '~' and are all escaped,
    // even where char is signed.
    return byte <= ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos;
}

}  // namespace

std::string MyEscapeURL(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string escaped;
    for (const char character : text) {
        if (NeedsEscaping(character)) {
            const auto byte = static_cast<unsigned char>(character);
            // For '&', which is 38, 38 / 16 = 2 and 38 % 16 = 6 give "%26".
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string MailLink(std::string_view recipient, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(recipient) + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

}  // namespace vorda
