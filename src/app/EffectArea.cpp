#include "app/Layout.h"
#include "core/Tints.h"
#include "text/effects/UIGradient.h"
#include "text/effects/UITextOutline.h"

namespace vorda {
namespace {

constexpr Colour kTitleFoot = Colour::FromRgb(0xB66BFF);

// The ground is nearly black, so an outline must be lighter to be seen. It takes a dozen copies or
// more for its corners to come out round.
constexpr UITextOutline::Settings kTitleOutline{
    .m_EffectColor = Colour::FromRgb(0x35308C), .m_EffectDistance = 6, .m_nEffectNumber = 16};
constexpr UITextOutline::Settings kValueOutline{
    .m_EffectColor = Colour::FromRgb(0x0A7C8A), .m_EffectDistance = 4, .m_nEffectNumber = 12};

void LayOutTitle(Stage& stage) {
    auto& title = stage.ui.loadView.Add<Label>("titleTxt", "Vorda");
    // The gradient comes first, or it would colour the outline too.
    stage.loop.Add<UIGradient>(
        title,
        UIGradient::Settings{.gradient = {.colourKeys = {{0, kTitleFoot}, {1, kHighlight}}}});
    stage.loop.Add<UITextOutline>(title, kTitleOutline);
}

}  // namespace

void LayOutEffects(Stage& stage) {
    LayOutTitle(stage);
    for (const auto& entry : stage.ui.slidersValView.Children()) {
        for (const auto& child : entry->Children()) {
            if (auto* vlaueTopTxt = dynamic_cast<Label*>(child.get())) {
                stage.loop.Add<UITextOutline>(*vlaueTopTxt, kValueOutline);
            }
        }
    }
}

}  // namespace vorda
