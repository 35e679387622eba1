#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>

#include <algorithm>

namespace test_support {

// Share of the pixels in `area` that are clearly not black, and how many of the six hue
// sectors appear among them (the ffmpeg test patterns have all of them).
struct Colourfulness {
    double litShare = 0;
    int hues = 0;
};

inline Colourfulness measure(const QImage& image, const QRect& area) {
    int lit = 0;
    int total = 0;
    QSet<int> hues;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (!image.valid(x, y))
                continue;
            const QColor colour = image.pixelColor(x, y);
            ++total;
            if (std::max({colour.red(), colour.green(), colour.blue()}) > 48)
                ++lit;
            if (colour.hsvSaturation() > 100 && colour.value() > 100)
                hues.insert(colour.hsvHue() / 60);
        }
    }
    return {total ? double(lit) / total : 0, int(hues.size())};
}

} // namespace test_support
