#pragma once

#include "core/LayerSlots.h"

namespace vorda {

/// The forward button (`LayerPlus`), the backward button (`LayerMinus`) and the depth label of a
/// button row. A button takes no taps while the depth stands at its end of the range.
class DepthButtons : public Component {
public:
    struct Refs {
        LayerSlots& slots;
        Button& startTapPLUS;
        Button& startTapMINUS;
        Label& layer_Nr;  ///< Shows the depth.
    };

    explicit DepthButtons(const Refs& refs);

    void OnFrame() override { ShowDepth(); }

private:
    void Step(int direction);
    int PrecedenceAt(int depth, int direction) const;
    void ShowDepth();

    Refs refs_;
};

}  // namespace vorda
