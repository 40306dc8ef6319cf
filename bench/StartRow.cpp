/*
 * Compares how long the editor and an empty window take from launch to first frame, each run as a
 * child process whose log on standard error is watched for the render loop's message.
 */
#include <QProcess>
#include <QTemporaryDir>

#include "Rows.h"

namespace vorda::bench {
namespace {

/// From launching a program until Qt's render loop logs its first frame.
double TimeToFirstFrame(const QString& program, const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points both programs at a temporary folder rather than the user's own settings.
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    QByteArray log;
    const auto hasDrawn = [&log] { return log.contains("Frame rendered"); };
    const double time = Milliseconds([&] {
        process.start(program, {});
        // The whole log is searched, as a read may end in the middle of the phrase.
        // waitForReadyRead turns false when the program ends or its default 30 seconds pass.
        while (!hasDrawn() && process.waitForReadyRead()) {
            log += process.readAll();
        }
    });
    process.kill();
    process.waitForFinished();
    if (!hasDrawn()) {
        throw std::runtime_error(program.toStdString() + " drew nothing");
    }
    return time;
}

}  // namespace

Ratio Start() {
    const QTemporaryDir home;
    return CompareInTurns(
        15, [&] { return TimeToFirstFrame(VORDA_PROGRAM, home); },
        [&] { return TimeToFirstFrame(EMPTY_WINDOW_PROGRAM, home); });
}

}  // namespace vorda::bench
