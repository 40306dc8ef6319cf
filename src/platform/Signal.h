#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vorda {

/// An event whose handlers are connected once, at start-up, and run in that order.
template <class... Arguments>
class Signal {
public:
    void Connect(std::function<void(Arguments...)> handler) {
        handlers_.push_back(std::move(handler));
    }

    void Emit(Arguments... arguments) const {
        for (const auto& handler : handlers_) {
            handler(arguments...);
        }
    }

private:
    std::vector<std::function<void(Arguments...)>> handlers_;
};

}  // namespace vorda
