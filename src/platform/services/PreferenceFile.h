#pragma once

#include <map>
#include <string>

#include "platform/Interface.h"

namespace vorda {

using PreferenceTexts = std::map<std::string, std::string>;

/// Where the preference store outlasts a run.
class PreferenceFile : public Interface {
public:
    /// As much as can be read of a damaged file; nothing of a missing one.
    virtual PreferenceTexts Load() = 0;
    /// Replaces the file as a whole, or leaves it as it was and returns false.
    virtual bool Save(const PreferenceTexts& texts) = 0;
};

}  // namespace vorda
