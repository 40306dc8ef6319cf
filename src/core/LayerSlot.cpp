/*
 * Builds the nested objects of one layer and answers questions about it. The slot keeps no state
 * of its own beside its number: whether it is used, and for what kind, is read from which objects
 * are shown. `Complete` sets those flags and `Kind` reads them back.
 */
#include "core/LayerSlot.h"

#include <cmath>

#include "core/Tags.h"
#include "core/Tints.h"

namespace vorda {
namespace {

// Slot 1 starts at depth 15 and slot 100 at 114, so a later slot starts in front of the earlier
// ones.
constexpr int kDepthBeneathFirstSlot = 14;
// A plain face, which the catalogue puts first, for a text that has not been given one yet.
constexpr int kFirstFont = 1;

}  // namespace

// Members are built in the order in which the struct declares them, not the order of this list.
// Each parent must therefore be declared before the objects added to it.
LayerSlot::LayerSlot(ScreenObject& parent, int slotNumber)
    : number(slotNumber),
      lay(parent.AddHidden(Numbered("lay_", number))),
      canvas(lay.Add<Surface>(Numbered("canvas_", number), kDepthBeneathFirstSlot + number)),
      mo(canvas.Add(Numbered("mo_", number))),
      mro(mo.Add<RectObject>(Numbered("mro_", number))),
      outerObj(mro.Add<RectObject>(Numbered("outerObj_", number))),
      innerObj(outerObj.Add<RectObject>(Numbered("innerObj_", number))),
      rt(innerObj.Add<RectObject>(Numbered("rt_", number), Vec2{kNewLayerSide, kNewLayerSide})),
      layRect(rt.AddHidden(Numbered("layRect_", number))),
      gotxt(rt.AddHidden(Numbered("gotxt_", number))),
      txt(gotxt.Add<Label>(Numbered("txt_", number))),
      enteredText(gotxt.AddHidden<Label>(Numbered("enteredText_", number))),
      graph(rt.AddHidden(Numbered("graph_", number))),
      igraph(graph.Add<ImageObject>(Numbered("igraph_", number))),
      img(rt.AddHidden(Numbered("img_", number))),
      mio(img.Add<RectObject>(Numbered("mio_", number))),
      rt_img(mio.Add<RectObject>(Numbered("rt_img_", number))),
      iimg(rt_img.Add<ImageObject>(Numbered("iimg_", number))),
      tapTarget(rt.Add<Button>(Numbered("MoveRectON_", number), Numbered("Layer ", number))) {
    layRect.SetTag(tag::kLayerRect);
    txt.SetTag(tag::Text(number));
    txt.SetColour(kBlack);
    txt.SetFont(kFirstFont);
    igraph.SetTag(tag::Graphic(number));
    igraph.SetColour(kStickerTint);
}

// At most one of the three is shown once `Complete` has run, so the order of the tests does not
// matter then.
std::optional<LayerKind> LayerSlot::Kind() const {
    if (graph.IsShown()) {
        return LayerKind::Graphic;
    }
    if (gotxt.IsShown()) {
        return LayerKind::Text;
    }
    return img.IsShown() ? std::optional(LayerKind::Picture) : std::nullopt;
}

// `mo` is left as it is, so completing a slot whose layer was deleted would not bring it back.
void LayerSlot::Complete(LayerKind kind) {
    img.SetShown(kind == LayerKind::Picture);
    gotxt.SetShown(kind == LayerKind::Text);
    graph.SetShown(kind == LayerKind::Graphic);
    lay.Show();
    layRect.Show();
}

bool LayerSlot::Contains(Vec2 point) const {
    // A transform without an inverse, such as a box scaled to nothing, has no area to hit, so it
    // contains no point.
    const auto toBox = rt.WorldTransform().Inverse();
    if (!toBox) {
        return false;
    }
    const Vec2 local = toBox->Map(point);
    // The point is now in the box's own untilted coordinates, measured from its centre. A new box
    // of 440 accepts x from -220 to 220, edges included.
    return std::abs(local.x) <= rt.Size().x / 2 && std::abs(local.y) <= rt.Size().y / 2;
}

}  // namespace vorda
