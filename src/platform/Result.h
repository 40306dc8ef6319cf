#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vorda {

/// Why something could not be done, in words fit to show to the user.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none.
template <class Value>
class [[nodiscard]] Result {
public:
    Result(Value value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<Value>(outcome_); }
    Value& operator*() { return std::get<Value>(outcome_); }
    const Value& operator*() const { return std::get<Value>(outcome_); }
    const Value* operator->() const { return &std::get<Value>(outcome_); }
    const std::string& Reason() const { return std::get<Failure>(outcome_).reason; }

private:
    std::variant<Value, Failure> outcome_;
};

}  // namespace vorda
