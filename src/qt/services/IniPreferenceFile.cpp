#include "qt/services/IniPreferenceFile.h"

#include <QFile>
#include <QFileInfo>

#include "qt/services/ReplaceFile.h"

namespace vorda {
namespace {

QByteArray Escaped(const std::string& text) {
    return QByteArray::fromStdString(text).toPercentEncoding("# ");
}

std::string Unescaped(const QByteArray& text) {
    return QByteArray::fromPercentEncoding(text).toStdString();
}

}  // namespace

PreferenceTexts IniPreferenceFile::Load() {
    PreferenceTexts texts;
    QFile file(path_);
    if (!QFileInfo(path_).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return texts;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (const auto equals = line.indexOf('='); equals > 0) {
            texts[Unescaped(line.left(equals))] = Unescaped(line.mid(equals + 1));
        }
    }
    return texts;
}

bool IniPreferenceFile::Save(const PreferenceTexts& texts) {
    QByteArray bytes = "[General]\n";
    for (const auto& [key, text] : texts) {
        bytes += Escaped(key) + '=' + Escaped(text) + '\n';
    }
    return ReplaceFile(path_, bytes);
}

}  // namespace vorda
