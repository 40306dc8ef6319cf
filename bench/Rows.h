/*
 * Declares the measurements that main runs, each returning a measured figure beside its reference.
 */
#pragma once

#include "Measure.h"

namespace vorda::bench {

Ratio Drag();
Ratio DragGrowth();
Ratio Adjust();
Ratio Select();
Ratio Steps();
Ratio Idle();
Ratio Start();
Ratio Save();
Ratio ResampleLargest();
Ratio Memory();
Ratio PictureMemory();
Ratio PickFrame();

}  // namespace vorda::bench
