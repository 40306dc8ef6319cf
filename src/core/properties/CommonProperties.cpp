/*
 * Builds the rows of a property table that more than one layer kind uses, each with a pair of
 * functions that read a value from a layer slot and apply one to it, both in slider units. The
 * functions keep copies of their settings and are handed the slot at each call, so one row serves
 * whichever layer is passed in. StoredIn wraps a finished property and adds the saving.
 */
#include "core/properties/CommonProperties.h"

namespace vorda {
namespace {

Property SideProperty(std::string_view title, float Vec2::*side, PropertyNames names,
                      PanelEntry panel) {
    return {
        .title = title,
        .names = names,
        .panel = panel,
        .range = {kShortestLayerSide, kLongestLayerSide},
        .start = kNewLayerSide,
        .step = 10,
        .format = {.divisor = 10},
        .read = [side](const LayerSlot& slot) { return slot.rt.Size().*side; },
        .apply =
            [side](LayerSlot& slot, float length) {
                // The whole size is read and written back so that the other side keeps its length.
                Vec2 size = slot.rt.Size();
                size.*side = length;
                slot.rt.SetSize(size);
            },
    };
}

struct AxisRow {
    std::string_view title;
    float EulerAngles::*angle;
};

constexpr AxisRow kAxes[] = {
    {"Tilt X", &EulerAngles::x}, {"Tilt Y", &EulerAngles::y}, {"Rotation", &EulerAngles::z}};

// The turn about Z sits on the outer object and both tilts on the inner one, so reading and
// applying must both come through here to reach the same object.
RectObject& RotationObject(const LayerSlot& slot, Axis axis) {
    return axis == Axis::Z ? slot.outerObj : slot.innerObj;
}

}  // namespace

Property WidthProperty(PropertyNames names, PanelEntry panel) {
    return SideProperty("Width", &Vec2::x, names, panel);
}

Property HeightProperty(PropertyNames names, PanelEntry panel) {
    return SideProperty("Height", &Vec2::y, names, panel);
}

Property OpacityProperty(PropertyNames names, PanelEntry panel,
                         const std::function<Graphic&(const LayerSlot&)>& graphic) {
    return {
        .title = "Opacity",
        .names = names,
        .panel = panel,
        .range = {0, 100},
        .start = 100,
        .read = [graphic](const LayerSlot& slot) { return graphic(slot).Opacity() * 100; },
        .apply = [graphic](LayerSlot& slot, float value) { graphic(slot).SetOpacity(value / 100); },
    };
}

Property AngleProperty(Axis axis, PropertyNames names, std::optional<PanelEntry> panel) {
    // The axis is the index into kAxes, so the rows there must keep the order X, Y, Z of the
    // enumerators.
    const AxisRow row = kAxes[static_cast<int>(axis)];
    return {
        .title = row.title,
        .names = names,
        .panel = panel,
        // Room for any loaded angle, and for a flip either way from there.
        .range = {-180, 540},
        .read =
            [axis, row](const LayerSlot& slot) {
                return NormalisedDegrees(RotationObject(slot, axis).Rotation().*row.angle);
            },
        .apply =
            [axis, row](LayerSlot& slot, float degrees) {
                RectObject& object = RotationObject(slot, axis);
                EulerAngles rotation = object.Rotation();
                rotation.*row.angle = degrees;
                object.SetRotation(rotation);
            },
    };
}

Property StoredIn(Preferences& prefs, KeyFamily<int> keys, Property property) {
    // The capture copies the old function before the assignment replaces it, so the new one calls
    // that copy and not itself.
    property.apply = [&prefs, keys, apply = property.apply](LayerSlot& slot, float value) {
        // The cast drops the fraction: 44.9 is stored as 44, while the layer still gets 44.9.
        prefs.Set(keys(slot.number), static_cast<int>(value));
        apply(slot, value);
    };
    return property;
}

}  // namespace vorda
