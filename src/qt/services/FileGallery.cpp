#include "qt/services/FileGallery.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "qt/Conversions.h"
#include "qt/services/PictureFile.h"

namespace vorda {
namespace {

/// The asked type comes first, which is where the dialog starts.
QStringList NameFilters(const QString& mediaType) {
    QStringList filters;
    QStringList allPatterns;
    for (const auto& [name, title, filePatterns] : kPictureFormats) {
        allPatterns.append(filePatterns);
        if (mediaType == QString("image/") + name) {
            filters.append(QString("%1 pictures (%2)").arg(title, filePatterns));
        }
    }
    return filters << QString("All pictures (%1)").arg(allPatterns.join(' ')) << "All files (*)";
}

}  // namespace

FileGallery::FileGallery(QString picturesFolder)
    : folder_(std::move(picturesFolder)), receiver_(std::make_unique<QObject>()) {}

FileGallery::~FileGallery() = default;

void FileGallery::Pick(PickHandler handler, std::string_view title, std::string_view mediaType) {
    dialog_ = std::make_unique<QFileDialog>(nullptr, ToQString(title),
                                            QDir(folder_).exists() ? folder_ : QDir::homePath());
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setOption(QFileDialog::ReadOnly);
    dialog_->setNameFilters(NameFilters(ToQString(mediaType)));

    const QPointer<QWindow> owner = QGuiApplication::focusWindow();
    // Queued, so that the dialog is off the screen before a large picture is decoded.
    QObject::connect(
        dialog_.get(), &QDialog::finished, dialog_.get(),
        [this, owner, handler = std::move(handler)] {
            // Not every desktop hands the keyboard back.
            if (owner) {
                owner->requestActivate();
            }
            handler(TakeAnswer());
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    // A widget has no window to put in front of the editor's until it is asked for one.
    dialog_->winId();
    dialog_->windowHandle()->setTransientParent(owner);
    dialog_->setModal(true);
    dialog_->show();
    dialog_->activateWindow();
}

std::optional<std::string> FileGallery::TakeAnswer() {
    // A dialog that was merely hidden could still pop up its list of completions.
    QFileDialog* dialog = dialog_.release();
    dialog->deleteLater();
    if (dialog->result() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QString path = dialog->selectedFiles().value(0);
    folder_ = QFileInfo(path).path();
    return path.toStdString();
}

void FileGallery::Load(const std::string& path, int longestEdge, LoadHandler handler) {
    // Assigning the new decoder waits for the last one. The decoder shares nothing with this
    // thread: it owns its arguments and the handler, and hands them on with the picture in an
    // event, which only this thread receives. Replacing or ending a decoder asks it to stop, and a
    // stopped decoder posts nothing: its picture is no longer wanted.
    decoder_ = std::jthread([receiver = receiver_.get(), file = ToQString(path), longestEdge,
                             handler = std::move(handler)](std::stop_token stop) mutable {
        Result<Image> picture = ReadPictureFile(file, longestEdge, stop);
        if (stop.stop_requested()) {
            return;
        }
        QMetaObject::invokeMethod(
            receiver,
            [handler = std::move(handler), picture = std::move(picture)]() mutable {
                handler(std::move(picture));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace vorda
