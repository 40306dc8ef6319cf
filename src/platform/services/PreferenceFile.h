#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Interface.h"

namespace vorda {

using PreferenceTexts = std::map<std::string, std::string>;

/// Tells the stored name of a key that the program uses from any other.
using KeyFilter = bool (*)(std::string_view stored);

/// Where the preference store outlasts a run.
class PreferenceFile : public Interface {
public:
    /// The keys that `known` passes, as many as can be read of a damaged file; nothing of a
    /// missing one.
    virtual PreferenceTexts Load(KeyFilter known) = 0;
    /// Replaces the file as a whole, or leaves it as it was and returns false.
    virtual bool Save(const PreferenceTexts& texts) = 0;
};

}  // namespace vorda
