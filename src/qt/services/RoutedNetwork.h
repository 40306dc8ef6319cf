#pragma once

#include <QDeadlineTimer>
#include <QString>

#include "platform/services/Network.h"

namespace vorda {

/// Takes the internet to be reachable while the kernel has a default route, as a phone does. That
/// needs no connection, no daemon and no work until somebody asks.
class RoutedNetwork : public Network {
public:
    /// `folder` holds the routing tables `route` and `ipv6_route`.
    explicit RoutedNetwork(QString folder) : folder_(std::move(folder)) {}

    bool IsReachable() override;

private:
    QString folder_;
    bool reachable_ = false;
    QDeadlineTimer freshUntil_;
};

}  // namespace vorda
