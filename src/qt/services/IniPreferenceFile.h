#pragma once

#include <QString>

#include "platform/services/Log.h"
#include "platform/services/PreferenceFile.h"

namespace vorda {

/// The preferences as `key=value` lines. Not through QSettings, which can commit a short write
/// and so replace a whole file with half of one.
class IniPreferenceFile : public PreferenceFile {
public:
    IniPreferenceFile(QString path, Log& log) : path_(std::move(path)), log_(log) {}

    /// Of a file larger than any the program writes, only the start.
    PreferenceTexts Load() override;
    bool Save(const PreferenceTexts& texts) override;

private:
    /// The first failure of a run, and only that, since every later change tries again.
    void TellNotKept(const QString& cause);

    QString path_;
    Log& log_;
    bool toldNotKept_ = false;
};

}  // namespace vorda
