/*
 * A tap steps the selected text's alignment, and each fixed step shows the icon that matches the
 * selected slot.
 */
#include "text/TextAlign.h"

namespace vorda {
namespace {

using enum TextAnchor;

// Any value other than centre and right goes to centre, so a label with another anchor joins the
// cycle there.
TextAnchor After(TextAnchor alignment) {
    if (alignment == MiddleCenter) {
        return MiddleRight;
    }
    return alignment == MiddleRight ? MiddleLeft : MiddleCenter;
}

}  // namespace

void TextAlign::EnableScript() {
    if (LayerSlot* slot = slots_.Selected(LayerKind::Text)) {
        slot->txt.SetAlignment(After(slot->txt.Alignment()));
    }
}

void TextAlign::OnFixedStep() {
    if (const LayerSlot* slot = slots_.Selected()) {
        const TextAnchor alignment = slot->txt.Alignment();
        icons_.left.SetShown(alignment == MiddleLeft);
        icons_.center.SetShown(alignment == MiddleCenter);
        icons_.right.SetShown(alignment == MiddleRight);
    }
}

}  // namespace vorda
