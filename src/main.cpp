#include <csignal>
#include <iostream>
#include <vector>

#include <QApplication>
#include <QIcon>

#include "app/CommandLine.h"
#include "qt/Application.h"
#include "qt/CloseRequests.h"
#include "qt/MessageFilter.h"
#include "qt/painting/AppIcon.h"
#include "qt/painting/FontConfiguration.h"
#include "qt/services/SessionBus.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kWindowIconSide = 128;

int Run(char** argv, const vorda::EditorOptions& options) {
    // A write beyond a file size limit then fails like any other, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // Qt says this of every font that it passes over on its way to one for an Indic script.
    const vorda::MessageFilter noise({"OpenType support missing"});
    int onlyTheName = 1;
    vorda::FontConfiguration fontConfiguration;
    // The file dialog is a widget, which a plain QGuiApplication cannot show.
    const QApplication qt(onlyTheName, argv);
    fontConfiguration.ListFonts();
    const vorda::SessionBus bus;
    QApplication::setApplicationName("Vorda");
    QApplication::setDesktopFileName("vorda");
    QApplication::setWindowIcon(
        QPixmap::fromImage(vorda::RenderAppIcon(vorda::kAppIcon, kWindowIconSide)));
    vorda::EditorWindow::ChooseBackend();

    vorda::Application application(vorda::Folders::Standard(), options);
    if (application.window.status() != QQuickView::Ready) {
        return EXIT_FAILURE;
    }
    const vorda::CloseRequests closeRequests(application.window);
    application.window.show();
    application.window.StartClock();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    using vorda::CommandLine;
    const auto line = CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!line) {
        std::cerr << "vorda: " << line.Reason() << '\n';
        return kUsageError;
    }
    if (line->action == CommandLine::Action::Run) {
        return Run(argv, line->options);
    }
    std::cout << (line->action == CommandLine::Action::ShowHelp ? CommandLine::kHelp
                                                                : "Vorda " VORDA_VERSION "\n");
    return EXIT_SUCCESS;
}
