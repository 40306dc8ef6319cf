#pragma once

#include "platform/Interface.h"

namespace vorda {

class Quitter : public Interface {
public:
    /// Ends the application once the present frame is over.
    virtual void Quit() = 0;
};

}  // namespace vorda
