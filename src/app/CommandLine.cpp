/*
 * Turns the program's arguments into a CommandLine, reading from left to right and stopping at the
 * first one it can't use. The result starts from the defaults and each option sets one field, so a
 * later option overrides an earlier one for the same field: --help --version shows the version.
 * Screen sizes go through ParseScreen, which yields a size only when both sides are in range.
 */
#include "app/CommandLine.h"

#include "platform/WholeNumber.h"

namespace vorda {
namespace {

/// On the smallest screen, the thinnest canvas is still two pixels across.
constexpr int kShortestScreenSide = 200;
constexpr int kLongestScreenSide = 12000;

std::optional<PixelSize> ParseScreen(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    // A side that can't be read becomes 0, which the range check below refuses. "1440x3120" is
    // split at index 4 into 1440 and 3120.
    const PixelSize size{ParseWholeNumber(text.substr(0, cross)).value_or(0),
                         ParseWholeNumber(text.substr(cross + 1)).value_or(0)};
    const auto fits = [](int side) {
        return side >= kShortestScreenSide && side <= kLongestScreenSide;
    };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

}  // namespace

Result<CommandLine> CommandLine::Parse(std::span<const std::string_view> arguments) {
    constexpr std::string_view kJoinedScreen = "--screen=";
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        if (option == "--help" || option == "-h") {
            line.action = Action::ShowHelp;
        } else if (option == "--version") {
            line.action = Action::ShowVersion;
        } else if (option == "--aids") {
            line.options.aids = true;
        } else if (option == "--screen" || option.starts_with(kJoinedScreen)) {
            // Stays empty when --screen is the last argument. ParseScreen finds no 'x' in it, so a
            // missing value ends in the same failure as a malformed one.
            std::string_view value;
            if (option != "--screen") {
                value = option.substr(kJoinedScreen.size());
            } else if (next != arguments.end()) {
                // The next argument is taken whatever it is: in --screen --help, the second word
                // is read as a size and fails.
                value = *next++;
            }
            const auto size = ParseScreen(value);
            if (!size) {
                return Failure{
                    "--screen takes WxH, each side from 200 to 12000, such as 1440x3120"};
            }
            line.options.screen.size = *size;
        } else {
            return Failure{"unknown option '" + std::string(option) + "'; see vorda --help"};
        }
    }
    return line;
}

}  // namespace vorda
