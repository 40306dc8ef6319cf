#pragma once

#include <memory>

#include <QString>

#include "platform/services/Gallery.h"

class QFileDialog;

namespace vorda {

/// Picks with the desktop's file dialog, which starts in the pictures folder and afterwards in that
/// of the last picture.
class FileGallery : public Gallery {
public:
    explicit FileGallery(QString picturesFolder);
    ~FileGallery() override;

    void Pick(PickHandler handler, std::string_view title, std::string_view mediaType) override;
    Result<Image> Load(const std::string& path, int longestEdge) override;

private:
    /// Gives up the finished dialog, and returns the file that it chose.
    std::optional<std::string> TakeAnswer();

    QString folder_;
    /// Only while a pick is open.
    std::unique_ptr<QFileDialog> dialog_;
};

}  // namespace vorda
