#pragma once

#include <QStringList>

#include "platform/Interface.h"

namespace vorda {

/// While it lives, keeps from the log those of Qt's messages on this thread that hold one of its
/// phrases. Filters may nest.
class MessageFilter : public Interface {
public:
    explicit MessageFilter(QStringList phrases);
    ~MessageFilter() override;

    bool HasCaughtAny() const { return caught_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline thread_local MessageFilter* innermost_ = nullptr;
    /// Gets the messages that no filter catches.
    static inline QtMessageHandler log_ = nullptr;

    QStringList phrases_;
    MessageFilter* outer_;
    bool caught_ = false;
};

}  // namespace vorda
