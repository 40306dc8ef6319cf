#include "qt/services/IniPreferenceFile.h"

#include <utility>

#include <QByteArrayList>

#include "qt/services/RegularFile.h"
#include "qt/services/ReplaceFile.h"

namespace vorda {
namespace {

/// Every key with a long text in it fits many times over.
constexpr qsizetype kLargestFile = qsizetype{8} << 20;

QByteArray Escaped(const std::string& text) {
    return QByteArray::fromStdString(text).toPercentEncoding("# ");
}

std::string Unescaped(const QByteArray& text) {
    return QByteArray::fromPercentEncoding(text).toStdString();
}

}  // namespace

PreferenceTexts IniPreferenceFile::Load() {
    PreferenceTexts texts;
    auto bytes = ReadRegularFile(path_, kLargestFile);
    if (!bytes) {
        return texts;
    }
    if (bytes->size() == kLargestFile) {
        // The last line may have been cut.
        bytes->truncate(bytes->lastIndexOf('\n') + 1);
    }
    for (QByteArray line : bytes->split('\n')) {
        // Lines that another editor ended with CR LF.
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (const auto equals = line.indexOf('='); equals > 0) {
            texts[Unescaped(line.left(equals))] = Unescaped(line.mid(equals + 1));
        }
    }
    return texts;
}

bool IniPreferenceFile::Save(const PreferenceTexts& texts) {
    if (!IsMissingOrRegular(path_)) {
        TellNotKept(path_ + " is no regular file");
        return false;
    }
    QByteArray bytes = "[General]\n";
    for (const auto& [key, text] : texts) {
        bytes += Escaped(key) + '=' + Escaped(text) + '\n';
    }
    if (!ReplaceFile(path_, bytes)) {
        TellNotKept(path_ + " could not be written");
        return false;
    }
    return true;
}

void IniPreferenceFile::TellNotKept(const QString& cause) {
    if (!std::exchange(toldNotKept_, true)) {
        log_.Write(("preferences are not kept: " + cause).toStdString());
    }
}

}  // namespace vorda
