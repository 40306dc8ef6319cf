#pragma once

// Everything that a design is drawn with.

#include "art/kit/Brushes.h"
#include "art/kit/Curve.h"
#include "art/kit/Lettering.h"
#include "art/kit/Motifs.h"
#include "art/kit/Primitives.h"
#include "art/kit/Random.h"
#include "art/kit/Repeats.h"
#include "art/kit/Shape.h"
#include "art/kit/Strokes.h"
#include "art/kit/Trim.h"
#include "art/kit/Weathering.h"
