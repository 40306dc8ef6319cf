#pragma once

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A rectangle centred on its position, which places, turns and scales all that lies inside it.
class RectObject : public ScreenObject {
public:
    explicit RectObject(Place place, Vec2 size = {})
        : ScreenObject(std::move(place)), size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { Assign(size_, size); }

    /// In the parent's coordinates.
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { Assign(position_, position); }

    EulerAngles Rotation() const { return rotation_; }
    void SetRotation(EulerAngles rotation) { Assign(rotation_, rotation); }

    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { Assign(scale_, scale); }

protected:
    Affine LocalTransform() const override {
        const Affine turned = Affine::Projecting(rotation_);
        return {turned.xAxis * scale_.x, turned.yAxis * scale_.y, position_};
    }

private:
    Vec2 size_;
    Vec2 position_;
    EulerAngles rotation_;
    Vec2 scale_{1, 1};
};

}  // namespace vorda
