/*
 * Keeps the preferences in memory beside a copy of what the file holds. A change starts a clock,
 * which Age advances until it calls Flush. Flush saves only if the two differ, so a change that
 * was undone in time costs no write.
 */
#include "platform/Preferences.h"

namespace vorda {
namespace {

/// Long enough to gather the many writes of a slider drag into few.
constexpr Duration kWriteDelay = std::chrono::milliseconds(600);

std::string FullName(std::string_view name, int number) {
    return number == 0 ? std::string(name) : std::string(name) + '_' + std::to_string(number);
}

}  // namespace

Preferences::Preferences(PreferenceFile& file, KeyFilter known)
    : file_(file), textsInFile_(file.Load(known)), texts_(textsInFile_) {}

void Preferences::DeleteAll() {
    texts_.clear();
    NoteChange();
}

void Preferences::Age(Duration elapsed) {
    if (!changeAge_) {
        return;
    }
    *changeAge_ += elapsed;
    if (*changeAge_ >= kWriteDelay) {
        Flush();
    }
}

void Preferences::Flush() {
    changeAge_.reset();
    // The copy follows only a successful save; after a failed one the two still differ, and a
    // later Flush tries again.
    if (texts_ != textsInFile_ && file_.Save(texts_)) {
        textsInFile_ = texts_;
    }
}

std::string_view Preferences::Read(std::string_view name, int number) const {
    const auto entry = texts_.find(FullName(name, number));
    return entry != texts_.end() ? entry->second : std::string_view();
}

void Preferences::Write(std::string_view name, int number, const std::string& text) {
    const auto [entry, added] = texts_.try_emplace(FullName(name, number));
    // A new key counts as a change even if its text is empty.
    if (added || entry->second != text) {
        entry->second = text;
        NoteChange();
    }
}

void Preferences::NoteChange() {
    // A running clock is not restarted, so a steady stream of writes cannot put off the save.
    changeAge_ = changeAge_.value_or(Duration::zero());
}

}  // namespace vorda
