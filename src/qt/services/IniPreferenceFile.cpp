#include "qt/services/IniPreferenceFile.h"

#include <algorithm>
#include <utility>

#include "qt/services/RegularFile.h"
#include "qt/services/ReplaceFile.h"

namespace vorda {
namespace {

constexpr QByteArrayView kHeading = "[General]\n";
/// Lines as they stand in the file, with their line feed. A text layer's text fits whole unless
/// it runs to a book; the file holds every key at its usual length many times over.
constexpr LineLimits kLimits{.line = qsizetype{1} << 20, .file = qsizetype{8} << 20};
/// Of a file that another program wrote, this much is read in the hope of more keys.
constexpr qsizetype kLargestRead = kLimits.file * 8;

QByteArray Escaped(const std::string& text) {
    return QByteArray::fromStdString(text).toPercentEncoding("# ");
}

std::string Unescaped(QByteArrayView text) {
    return QByteArray::fromPercentEncoding(text.toByteArray()).toStdString();
}

/// The lines that a reading keeps, by key: none longer than a line may be, and, as long as they
/// would not fit in a file together, without the longest. Writing and reading both keep their
/// lines here, so whatever is written is read back whole.
class KeptLines {
public:
    /// `line` stands for the key and its text in the file, and replaces one of the same key.
    void Keep(const std::string& key, std::string line, qsizetype sizeInFile) {
        if (sizeInFile > kLimits.line) {
            return;
        }
        Drop(lines_.find(key));
        size_ += sizeInFile;
        lines_[key] = {std::move(line), sizeInFile};
        while (size_ > kLimits.file) {
            Drop(std::ranges::max_element(lines_, {},
                                          [](const auto& kept) { return kept.second.sizeInFile; }));
        }
    }

    /// The lines' own texts, by key.
    PreferenceTexts Lines() && {
        PreferenceTexts texts;
        for (auto& [key, kept] : lines_) {
            texts.emplace(key, std::move(kept.line));
        }
        return texts;
    }

private:
    struct Line {
        std::string line;
        qsizetype sizeInFile;
    };

    void Drop(std::map<std::string, Line>::iterator kept) {
        if (kept != lines_.end()) {
            size_ -= kept->second.sizeInFile;
            lines_.erase(kept);
        }
    }

    std::map<std::string, Line> lines_;
    qsizetype size_ = kHeading.size();
};

}  // namespace

PreferenceTexts IniPreferenceFile::Load(KeyFilter known) {
    KeptLines kept;
    ReadRegularLines(path_, {.line = kLimits.line - 1, .file = kLargestRead},
                     [&kept, known](QByteArrayView line) {
                         const qsizetype sizeInFile = line.size() + 1;
                         // Lines that another editor ended with CR LF.
                         if (line.endsWith('\r')) {
                             line.chop(1);
                         }
                         const auto equals = line.indexOf('=');
                         if (equals <= 0) {
                             return;
                         }
                         const std::string key = Unescaped(line.first(equals));
                         if (known(key)) {
                             kept.Keep(key, Unescaped(line.sliced(equals + 1)), sizeInFile);
                         }
                     });
    return std::move(kept).Lines();
}

bool IniPreferenceFile::Save(const PreferenceTexts& texts) {
    KeptLines kept;
    for (const auto& [key, text] : texts) {
        const QByteArray line = Escaped(key) + '=' + Escaped(text) + '\n';
        kept.Keep(key, line.toStdString(), line.size());
    }
    PreferenceTexts lines = std::move(kept).Lines();
    QByteArray bytes = kHeading.toByteArray();
    for (const auto& [key, line] : texts) {
        if (const auto written = lines.find(key); written != lines.end()) {
            bytes += QByteArray::fromStdString(written->second);
        } else {
            TellTooLong(key);
        }
    }
    if (const auto replaced = ReplaceFile(path_, bytes); !replaced) {
        TellNotKept(replaced.Reason());
        return false;
    }
    return true;
}

void IniPreferenceFile::TellNotKept(const std::string& cause) {
    if (!std::exchange(toldNotKept_, true)) {
        log_.Write("preferences are not kept: " + cause);
    }
}

void IniPreferenceFile::TellTooLong(const std::string& key) {
    if (toldTooLong_.insert(key).second) {
        log_.Write("the preference " + key + " is too long to be kept");
    }
}

}  // namespace vorda
