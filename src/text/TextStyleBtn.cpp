#include "text/TextStyleBtn.h"

#include "core/Keys.h"

namespace vorda {

TextStyleBtn::TextStyleBtn(Button& startTap, Key<int> ownKey, const Refs& refs)
    : ButtonComponent(startTap),
      ownKey_(ownKey),
      refs_(refs),
      marker_(startTap.AddHidden(startTap.Name() + ".marker")),
      flash_(startTap, refs.loop) {}

void TextStyleBtn::EnableScript() {
    flash_.PlayBtnAnim();
    // The marker decides and not the key, which is lost when the store is cleared.
    marker_.SetShown(!marker_.IsShown());
    refs_.prefs.Set(ownKey_, marker_.IsShown() ? 1 : 0);
    if (LayerSlot* slot = refs_.slots.Selected(LayerKind::Text)) {
        slot->txt.SetStyle({.bold = refs_.prefs.Get(key::TextBold) == 1,
                            .italic = refs_.prefs.Get(key::TextItalic) == 1});
    }
}

}  // namespace vorda
