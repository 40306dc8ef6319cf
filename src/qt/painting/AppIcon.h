#pragma once

#include <string_view>

#include <QImage>

namespace vorda {

/// The icon resource that stands for Vorda itself.
inline constexpr std::string_view kAppIcon = "icon_0";

/// One of the application's icon resources, `side` pixels square. Safe on any thread.
QImage RenderAppIcon(std::string_view name, int side);

}  // namespace vorda
