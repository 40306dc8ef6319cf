#pragma once

#include <span>
#include <string_view>

#include "app/Stage.h"
#include "platform/Result.h"

namespace vorda {

/// What the program was asked to do. Read without Qt, so that it works with no display.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion };

    static constexpr std::string_view kHelp =
        "Usage: vorda [options]\n"
        "Compose a picture from text, stickers and photos, and save it as PNG or JPEG.\n"
        "\n"
        "  --screen WxH  the phone's screen in pixels (default 1080x2340);\n"
        "                a denser screen gives the same design and a sharper large picture\n"
        "  --aids        show the developer's aids\n"
        "  --version     print the version\n"
        "  --help        print this text\n";

    /// `arguments` without the program's name. A failure's reason is one line.
    static Result<CommandLine> Parse(std::span<const std::string_view> arguments);

    Action action = Action::Run;
    EditorOptions options;
};

}  // namespace vorda
