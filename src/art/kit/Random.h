#pragma once

namespace vorda::art {

// Chance here has no state: the same arguments give the same number, whatever was asked before and
// in whatever order a compiler evaluates arguments. That keeps the art identical on every build.

/// The `index`th number of the series `seed`, in [0, 1).
double Random(int seed, int index);

/// The `index`th number of the series `seed`, in [low, high).
double Random(int seed, int index, double low, double high);

/// A smooth landscape between -1 and 1 whose hills are about one unit across.
double Noise(int seed, double x, double y = 0);

/// Noise with three finer layers on top, like a coastline.
double Turbulence(int seed, double x, double y = 0);

}  // namespace vorda::art
