/*
 * Writes each line to standard error and ends it with a line feed.
 */
#pragma once

#include <iostream>

#include "platform/services/Log.h"

namespace vorda {

class StandardErrorLog : public Log {
public:
    void Write(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace vorda
