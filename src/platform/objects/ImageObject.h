#pragma once

#include "platform/Picture.h"
#include "platform/objects/Graphic.h"

namespace vorda {

/// How a picture's pixels are drawn. The defaults change none of them.
struct Material {
    float brightness = 0;  ///< "_Brightness"
    float contrast = 1;    ///< "_Contrast"
    float saturation = 1;  ///< "_Saturation"
    float hue = 0;         ///< "_Hue", in degrees
    /// -1 on an axis mirrors the picture along it.
    Vec2 textureScale{1, 1};

    friend bool operator==(const Material&, const Material&) = default;
};

/// Shows a picture, tinted by the object's colour.
class ImageObject : public Graphic {
public:
    explicit ImageObject(Place place, Picture picture = {})
        : Graphic(std::move(place)), picture_(std::move(picture)) {}

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& picture) { Assign(picture_, picture); }

    const Material& GetMaterial() const { return material_; }
    void SetMaterial(const Material& material) { Assign(material_, material); }

private:
    Picture picture_;
    Material material_;
};

}  // namespace vorda
