#pragma once

#include <memory>
#include <thread>

#include <QString>

#include "platform/services/Gallery.h"

class QFileDialog;
class QObject;

namespace vorda {

/// Picks with the desktop's file dialog, which starts in the pictures folder and afterwards in that
/// of the last picture. Decodes on a thread of its own, one picture at a time.
class FileGallery : public Gallery {
public:
    explicit FileGallery(QString picturesFolder);
    ~FileGallery() override;

    void Pick(PickHandler handler, std::string_view title, std::string_view mediaType) override;
    /// A load that starts while the last one still decodes waits for it.
    void Load(const std::string& path, int longestEdge, LoadHandler handler) override;

private:
    /// Gives up the finished dialog, and returns the file that it chose.
    std::optional<std::string> TakeAnswer();

    QString folder_;
    /// Only while a pick is open.
    std::unique_ptr<QFileDialog> dialog_;
    /// Lives on the frame loop's thread, where the decoder posts its answer. An answer that is
    /// still posted when the gallery goes is dropped with it.
    std::unique_ptr<QObject> receiver_;
    /// The decoder of the latest load. Declared last, so that it is joined before the receiver
    /// goes.
    std::jthread decoder_;
};

}  // namespace vorda
