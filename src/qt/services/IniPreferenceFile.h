#pragma once

#include <set>
#include <string>

#include <QString>

#include "platform/services/Log.h"
#include "platform/services/PreferenceFile.h"

namespace vorda {

/// The preferences as `key=value` lines. Not through QSettings, which can commit a short write
/// and so replace a whole file with half of one.
class IniPreferenceFile : public PreferenceFile {
public:
    IniPreferenceFile(QString path, Log& log) : path_(std::move(path)), log_(log) {}

    /// Every line that a save would have written: of a file from elsewhere, a key whose line is
    /// overlong is passed over alone, and of one too large, the longest lines.
    PreferenceTexts Load(KeyFilter known) override;
    /// Leaves out a key whose line would be overlong, and no other.
    bool Save(const PreferenceTexts& texts) override;

private:
    /// The first failure of a run, and only that, since every later change tries again.
    void TellNotKept(const std::string& cause);
    /// Once a run for each key.
    void TellTooLong(const std::string& key);

    QString path_;
    Log& log_;
    bool toldNotKept_ = false;
    std::set<std::string> toldTooLong_;
};

}  // namespace vorda
