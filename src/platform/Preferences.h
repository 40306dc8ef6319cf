#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/FrameLoop.h"
#include "platform/WholeNumber.h"
#include "platform/services/PreferenceFile.h"

namespace vorda {

/// Names a preference that holds a `Value`: a string, an int or an enumeration.
template <class Value>
struct Key {
    std::string_view name;
    /// Of a member of a family; 0 otherwise.
    int number = 0;
};

/// Keys that differ only in a number, stored as `Name_7`.
template <class Value>
struct KeyFamily {
    std::string_view name;

    constexpr Key<Value> operator()(int number) const { return {name, number}; }
};

/// The preference store. A key never written reads as 0 or as the empty string, and a write is
/// seen at once. Real changes reach the file within a second; rewriting a value costs nothing.
class Preferences : public Interface {
public:
    /// Of the file, only the keys that `known` passes are kept; the others leave it with the
    /// first write.
    Preferences(PreferenceFile& file, KeyFilter known);

    template <class Value>
    Value Get(Key<Value> key) const {
        const std::string_view text = Read(key.name, key.number);
        if constexpr (std::is_same_v<Value, std::string>) {
            return std::string(text);
        } else {
            return static_cast<Value>(ParseWholeNumber(text).value_or(0));
        }
    }

    template <class Value>
    void Set(Key<Value> key, const std::type_identity_t<Value>& value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            Write(key.name, key.number, value);
        } else {
            Write(key.name, key.number, std::to_string(static_cast<int>(value)));
        }
    }

    void DeleteAll();

    /// Lets real time pass, and writes the file once a change has waited long enough.
    void Age(Duration elapsed);
    /// Writes the file now, if it lacks a change.
    void Flush();

private:
    std::string_view Read(std::string_view name, int number) const;
    void Write(std::string_view name, int number, const std::string& text);
    void NoteChange();

    PreferenceFile& file_;
    PreferenceTexts textsInFile_;
    PreferenceTexts texts_;
    std::optional<Duration> changeAge_;
};

}  // namespace vorda
