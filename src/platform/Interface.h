#pragma once

namespace vorda {

/// Base of everything that is only ever held by reference: it cannot be copied or sliced.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace vorda
