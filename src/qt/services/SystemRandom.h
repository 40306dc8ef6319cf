/*
 * Draws from Qt's global generator, whose `bounded` excludes its upper end: Between(1, 6) asks for
 * 1 to below 7.
 */
#pragma once

#include <QRandomGenerator>

#include "platform/services/Random.h"

namespace vorda {

class SystemRandom : public Random {
public:
    int Between(int lowest, int highest) override {
        return QRandomGenerator::global()->bounded(lowest, highest + 1);
    }
};

}  // namespace vorda
