/*
 * Starts one `xdg-open` process for each address and returns without waiting for it. Its end, or
 * its failure to start, arrives later as a signal; a failure is logged and sets a flag that
 * TakeFailure returns and clears.
 */
#include "qt/services/XdgOpener.h"

#include <QProcess>

#include "qt/Conversions.h"

namespace vorda {

XdgOpener::~XdgOpener() {
    for (QProcess* opener : running_.findChildren<QProcess*>()) {
        // Disconnected before the kill, which would otherwise be reported as a failure to open.
        opener->disconnect();
        opener->kill();
        opener->waitForFinished();
    }
}

void XdgOpener::Open(std::string_view address) {
    auto* opener = new QProcess(&running_);
    // A copy, since the handlers run after this call, when the caller's text may be gone.
    const std::string named(address);
    // The application may outlive the program, so it is given nothing that would end with it.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [this, opener, named](int status, QProcess::ExitStatus exit) {
                         if (exit != QProcess::NormalExit || status != 0) {
                             Fail("xdg-open could not open " + named + " (status " +
                                  std::to_string(status) + ")");
                         }
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [this, opener, named](QProcess::ProcessError error) {
                         // No `finished` follows a failed start, so it is reported and cleaned up
                         // here. After a crash `finished` does come, and reporting that here too
                         // would log it twice.
                         if (error == QProcess::FailedToStart) {
                             Fail("xdg-open could not be started for " + named);
                             opener->deleteLater();
                         }
                     });
    opener->start("xdg-open", {ToQString(address)});
}

bool XdgOpener::TakeFailure() {
    return std::exchange(failed_, false);
}

void XdgOpener::Fail(const std::string& line) {
    log_.Write(line);
    failed_ = true;
}

}  // namespace vorda
