#pragma once

#include <QString>

#include "platform/services/PreferenceFile.h"

namespace vorda {

/// The preferences as `key=value` lines. Not through QSettings, which can commit a short write
/// and so replace a whole file with half of one.
class IniPreferenceFile : public PreferenceFile {
public:
    explicit IniPreferenceFile(QString path) : path_(std::move(path)) {}

    PreferenceTexts Load() override;
    bool Save(const PreferenceTexts& texts) override;

private:
    QString path_;
};

}  // namespace vorda
