// One sky behind the whole board: clear at the top left, streaked at the top right, with heaped
// clouds below. The clouds are layered noise.

#include "assets/draw/draw.h"

#include <QVector2D>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using Point = QVector2D;
using Colour = QVector3D;

/// Rises smoothly from 0 to 1 as the value goes from one bound to the other.
float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

Colour Mix(Colour a, Colour b, float share) { return a + (b - a) * share; }

/// A direction that looks random but depends only on the point of the lattice.
Point Slope(int x, int y) {
    auto hash =
        static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x7FEB352DU;
    hash = (hash ^ (hash >> 15)) * 0x846CA68BU;
    hash = (hash ^ (hash >> 13)) * 0x9E3779B1U;
    const float angle = static_cast<float>(hash >> 16) / 0x10000 * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

/// Smooth hills and hollows, each about one unit wide, between -0.7 and 0.7.
float Noise(Point p) {
    const QPoint cell = Point(std::floor(p.x()), std::floor(p.y())).toPoint();
    const Point inside = p - Point(cell);
    const auto corner = [&](int dx, int dy) {
        return Point::dotProduct(Slope(cell.x() + dx, cell.y() + dy),
                                 inside - Point(QPoint(dx, dy)));
    };
    const float across = Ramp(0, 1, inside.x());
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across),
                     std::lerp(corner(0, 1), corner(1, 1), across), Ramp(0, 1, inside.y()));
}

/// Noise whose hollows are folded into creases, which leaves round puffs.
float Puffs(Point p) { return 2 * std::abs(Noise(p)) - 0.4F; }

/// Layers of a pattern, each twice as fine and half as strong as the last, and turned against it.
float Layered(float (*pattern)(Point), Point p, int layers) {
    float sum = 0;
    for (int layer = 0; layer < layers; ++layer) {
        sum += std::ldexp(pattern(p), -layer);
        p = Point(1.6F * p.x() - 1.2F * p.y() + 3.7F, 1.2F * p.x() + 1.6F * p.y() + 1.3F);
    }
    return sum;
}

/// How much of the blue the high, thin clouds hide.
float Streaks(Point p) {
    const float along = p.x() * 0.93F - p.y() * 0.37F;
    const float across = p.x() * 0.37F + p.y() * 0.93F + 22 * Layered(Noise, p / 190, 3);
    const float fibres = Layered(Noise, {along / 210, across / 24}, 6);
    const float patches = Layered(Noise, {along / 190 + 5, across / 70}, 3);
    const float strength = 0.16F + 0.53F * Ramp(150, 380, p.x());
    return strength * Ramp(-0.55F, 0.8F, fibres + 0.6F * patches) * Ramp(380, 200, p.y());
}

/// Where the heaped clouds stand: the middle of each, and half its width and height.
constexpr struct {
    Point Middle, Reach;
} Heaps[] = {
    {{100, 402}, {104, 54}}, {{192, 472}, {52, 26}}, {{4, 482}, {38, 20}},
    {{406, 404}, {112, 60}}, {{350, 500}, {70, 34}}, {{478, 510}, {66, 32}},
};

/// How deep a point lies in a heaped cloud. Negative in the open sky.
float HeapDepth(Point p, int layers) {
    float depth = -2;
    for (const auto& heap : Heaps) {
        Point offset = (p - heap.Middle) / heap.Reach;
        if (offset.y() > 0)
            offset.setY(offset.y() * 1.7F); // They are flat underneath.
        depth = std::max(depth, 1 - offset.length());
    }
    return depth + 0.42F * Layered(Puffs, p / 52, layers);
}

/// White where the sun reaches, bluish grey where more of the cloud lies in its way.
Colour HeapColour(Point p) {
    const Point toSun{-0.45F, -0.9F};
    const float nearby = HeapDepth(p + toSun * 4, 4) - HeapDepth(p, 4);
    const float farther = HeapDepth(p + toSun * 18, 2) - HeapDepth(p, 2);
    return Mix({255, 255, 255}, {166, 184, 230},
               Ramp(-0.5F, 0.85F, 1.3F * nearby + 0.8F * farther));
}

Colour ClearBlue(Point p) {
    const float right = Ramp(60, 460, p.x());
    return Mix(Mix({60, 115, 238}, {72, 117, 234}, right),
               Mix({62, 125, 240}, {66, 116, 231}, right), Ramp(60, 460, p.y()));
}

} // namespace

QImage DrawSky() {
    QImage image(BoardPixels, BoardPixels, QImage::Format_RGB32);
    for (int y = 0; y < BoardPixels; ++y) {
        for (int x = 0; x < BoardPixels; ++x) {
            const Point p{QPoint(x, y)};
            Colour colour = Mix(ClearBlue(p), {255, 255, 255}, Streaks(p));
            const float depth = HeapDepth(p, 6);
            colour = Mix(colour, HeapColour(p),
                         0.15F * Ramp(-0.7F, 0.2F, depth) + 0.82F * Ramp(0.05F, 0.5F, depth));
            image.setPixel(x, y, qRgb(qRound(colour.x()), qRound(colour.y()), qRound(colour.z())));
        }
    }
    return image;
}
