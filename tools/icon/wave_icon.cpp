// One period of a sine wave as a stroke of constant width with round ends,
// drawn on a grid finer than the icon's pixels and averaged down, so that
// its edges are smooth and its body solid.
#include "wave_icon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "shrink.h"

namespace {

constexpr int kSamplesPerPixel = 8;          // along each axis
constexpr gfx::Rgb kGround{0, 0, 136};       // the program's dark blue, on the shrinker's levels
constexpr gfx::Rgb kWave{255, 200, 0};       // the program's yellow, the colour of S1
constexpr double kAmplitudeShare = 0.25;     // crest height over the icon's side
constexpr int kWaveSegments = 64;            // straight pieces the drawn period is made of

struct Point {
    double x, y;   // icon pixels from the top left
};

// The stroke's width in icon pixels: an eighth of the side, never under two
// pixels, so the wave stays bold at 16 pixels.
double strokeWidth(int size) { return std::max(2.0, std::round(size / 8.0)); }

// One period of the wave, between a margin of one stroke width at either
// side, as kWaveSegments + 1 points along it.
std::vector<Point> wavePoints(int size) {
    const double margin = strokeWidth(size), length = size - 2 * margin;
    std::vector<Point> points;
    for (int i = 0; i <= kWaveSegments; ++i) {
        const double phase = 2 * std::numbers::pi * i / kWaveSegments;
        points.push_back({margin + length * i / kWaveSegments, size / 2.0 - kAmplitudeShare * size * std::sin(phase)});
    }
    return points;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether p lies within half the stroke's width of the wave; the ends of
// the stroke come out round.
bool onWave(Point p, const std::vector<Point>& wave, double halfWidth) {
    for (size_t i = 1; i < wave.size(); ++i)
        if (distanceToSegment(p, wave[i - 1], wave[i]) <= halfWidth) return true;
    return false;
}

}  // namespace

gfx::Context* drawWaveIcon(int size) {
    const int side = size * kSamplesPerPixel;
    const std::vector<Point> wave = wavePoints(size);
    const double halfWidth = strokeWidth(size) / 2;
    RgbPicture fine{side, side, {}};
    fine.pixels.reserve(static_cast<size_t>(side) * side);
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            const Point p{(col + 0.5) / kSamplesPerPixel, (row + 0.5) / kSamplesPerPixel};
            fine.pixels.push_back(onWave(p, wave, halfWidth) ? kWave : kGround);
        }
    return shrinkToContext(fine, size);
}
