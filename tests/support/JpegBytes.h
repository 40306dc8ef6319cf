#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>
#include <QSize>

namespace vorda::test {

/// A JPEG of one colour, written at the best quality: grey for one sample a pixel, RGB for three
/// and CMYK, as stored, for four.
QByteArray OneColourJpeg(QSize size, std::span<const std::uint8_t> colour, bool progressive);

/// A progressive grey JPEG of one shade whose last scan, which refines every coefficient of every
/// block, comes `repeats` times in all. Each repeat is a few bytes of the file and a pass over the
/// whole picture for its decoder.
QByteArray ManyScanJpeg(QSize size, int repeats);

}  // namespace vorda::test
