#pragma once

#include "art/Design.h"

namespace vorda::art {

// One table for each file in this folder, with the most useful designs first.

DesignTable GeometricShapes();
DesignTable SymbolShapes();
DesignTable Comics();
DesignTable Frames();
DesignTable Tapes();
DesignTable Notes();
DesignTable Scraps();
DesignTable Stationery();
DesignTable Seals();
DesignTable Emblems();
DesignTable RubberStamps();
DesignTable PostageStamps();
DesignTable Ornaments();
DesignTable Ribbons();
DesignTable Textures();
DesignTable BrushStrokes();
DesignTable Splashes();

}  // namespace vorda::art
