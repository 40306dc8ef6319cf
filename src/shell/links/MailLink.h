#pragma once

#include <string>
#include <string_view>

namespace vorda {

/// Escapes a UTF-8 text for a mail link. A blank becomes "%20", since mail programs show a "+".
std::string MyEscapeURL(std::string_view text);

/// The link that starts a mail. With no `recipient` the mail program asks for one.
std::string MailLink(std::string_view recipient, std::string_view subject, std::string_view body);

}  // namespace vorda
