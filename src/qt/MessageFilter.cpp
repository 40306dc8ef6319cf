/*
 * Filters form a stack for each thread, linked through `outer_`: the constructor pushes and the
 * destructor pops, so they must go in the reverse order of their making. The outermost one swaps
 * Qt's message handler in and out.
 */
#include "qt/MessageFilter.h"

#include <algorithm>
#include <utility>

namespace vorda {

MessageFilter::MessageFilter(QStringList phrases)
    : phrases_(std::move(phrases)), outer_(std::exchange(innermost_, this)) {
    if (outer_ == nullptr) {
        log_ = qInstallMessageHandler(Handle);
    }
}

MessageFilter::~MessageFilter() {
    innermost_ = outer_;
    if (outer_ == nullptr) {
        qInstallMessageHandler(log_);
    }
}

void MessageFilter::Handle(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    const auto isHeld = [&message](const QString& phrase) { return message.contains(phrase); };
    // The innermost filter that matches takes the message, and those outside it do not count it as
    // caught.
    for (MessageFilter* filter = innermost_; filter != nullptr; filter = filter->outer_) {
        if (std::ranges::any_of(filter->phrases_, isHeld)) {
            filter->caught_ = true;
            return;
        }
    }
    log_(type, context, message);
}

}  // namespace vorda
