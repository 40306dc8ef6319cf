#pragma once

#include <QByteArray>

namespace vorda::test {

/// Display P3 as a matrix-and-curves profile of the given ICC version (2.1 or 4.3, say).
QByteArray DisplayP3Profile(double version);
/// Display P3 again, but as a table of Lab colours with no matrix or curves, the way profiles
/// made for wide-gamut encoders are: Qt's own colour spaces cannot read it.
QByteArray DisplayP3TableProfile();
/// A profile whose values are linear light: of grey, or of RGB with sRGB's primaries and white.
QByteArray LinearProfile(bool grey);
/// A printer's CMYK profile, as a table from inks to Lab, whose inks mix by the plain formula.
QByteArray CmykProfile();

}  // namespace vorda::test
