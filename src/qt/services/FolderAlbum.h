#pragma once

#include <QString>

#include "platform/services/Album.h"

namespace vorda {

/// Each album is a folder inside the user's pictures folder.
class FolderAlbum : public Album {
public:
    explicit FolderAlbum(QString picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

    Result<std::string> Save(const Image& image, std::string_view album,
                             std::string_view fileName) override;

private:
    QString picturesFolder_;
};

}  // namespace vorda
