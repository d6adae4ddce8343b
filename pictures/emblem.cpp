/*
 * Paints a badge as a stack of flat shapes, where later fills cover earlier ones, so the order of
 * the calls is the order of the layers. A shape is a yes-or-no test on a point in logical pixels;
 * Fill samples that test over the picture and turns the hits into coverage. Outlines come from
 * painting a larger shape in the rim colour first and a smaller one over it. Since coordinates are
 * logical, the same numbers serve any scale.
 */
#include "pictures/emblem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pictures/picture_names.h"

namespace pictures {
namespace {

struct Point {
    float x;
    float y;
};

using Shape = std::function<bool(Point)>;

Shape Disc(Point centre, float radius) {
    return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

Shape Ring(Point centre, float outer, float inner) {
    return [=](Point p) {
        const float d = std::hypot(p.x - centre.x, p.y - centre.y);
        return d <= outer && d >= inner;
    };
}

// A stroke with round ends from a to b.
Shape Stroke(Point a, Point b, float halfWidth) {
    return [=](Point p) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        // Projects p onto the line from a to b, with 0 at a and 1 at b. Clamping makes points
        // beyond an end measure their distance to that end, which rounds it. The points a and b
        // must differ, since the squared length is the divisor.
        const float t =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) <= halfWidth;
    };
}

Shape RoundedBox(Point topLeft, Point bottomRight, float radius) {
    return [=](Point p) {
        // How far p lies outside the box shrunk by radius, zero when within it. For the box from
        // (4, 4) to (176, 52) with radius 21, the point (10, 10) gives 15 and 15, a distance of
        // 21.2, so it falls just outside the rounded corner.
        const float qx = std::max({topLeft.x + radius - p.x, p.x - (bottomRight.x - radius), 0.0f});
        const float qy = std::max({topLeft.y + radius - p.y, p.y - (bottomRight.y - radius), 0.0f});
        return std::hypot(qx, qy) <= radius && p.x >= topLeft.x && p.x <= bottomRight.x &&
               p.y >= topLeft.y && p.y <= bottomRight.y;
    };
}

Shape Star(Point centre, float outer, float inner) {
    return [=](Point p) {
        const float angle = std::atan2(p.y - centre.y, p.x - centre.x) + 1.5707964f;
        const float sector = 2.0f * 3.14159265f / 10.0f;
        // Fmod keeps the sign of its dividend, so twenty sectors, two full turns, are added to
        // make the angle positive without shifting the pattern.
        const float a =
            std::fmod(angle + 20.0f * sector, 2.0f * sector) - sector;  // -sector..sector
        // The edge between an outer tip and the next inner notch, in polar form.
        const float t = std::fabs(a) / sector;
        // The reciprocal of the radius runs linearly from 1 / outer at t = 0 to 1 / inner at t =
        // 1. With outer 10.5 and inner 4.4, t = 0.5 gives 46.2 / 7.45, about 6.2.
        const float limit = outer * inner / (inner + (outer - inner) * t);
        return std::hypot(p.x - centre.x, p.y - centre.y) <= limit;
    };
}

// Paints `shape` in `colour` with 4 x 4 samples per device pixel for smooth
// edges. Shapes are placed in logical pixels, pixel x covering x to x + 1.
void Fill(Image& image, const Shape& shape, Rgb colour) {
    const auto scale = static_cast<float>(image.Scale());
    const auto sample = [scale](int pixel, int step) {
        // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the device pixel, then are divided down to
        // logical units: pixel 3, step 0 at scale 2 is 3.125 / 2 = 1.5625.
        return (static_cast<float>(pixel) + (static_cast<float>(step) + 0.5f) / 4.0f) / scale;
    };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) inside += shape({sample(x, sx), sample(y, sy)});
            // Coverage is the share of the 16 samples that hit: 8 hits blend at 0.5. Pixels
            // without a hit keep what was painted before.
            if (inside > 0) image.Blend(x, y, colour, static_cast<float>(inside) / 16.0f);
        }
}

// Fills a shape with a vertical blend. The shape is first painted white on a black mask, so the
// mask's red channel holds the coverage Fill worked out, and the edges come out as smooth as
// Fill's. The blend runs over the height of the whole picture, not of the shape, and divides by
// the height less one, so the picture needs at least two rows of device pixels.
void FillGradient(Image& image, const Shape& shape, Rgb top, Rgb bottom) {
    Image gradient(image.LogicalWidth(), image.LogicalHeight(), {}, image.Scale());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            gradient.Set(
                x, y,
                Mix(top, bottom, static_cast<float>(y) / static_cast<float>(image.Height() - 1)));
    Image mask(image.LogicalWidth(), image.LogicalHeight(), {}, image.Scale());
    Fill(mask, shape, {1.0f, 1.0f, 1.0f});
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Blend(x, y, gradient.At(x, y), mask.At(x, y).r);
}

// Y grows downwards, so the rings land at the upper left and lower right and the stroke rises to
// the right. A size of 24 gives rings of radius 4.8, placed 7.2 from the centre along both axes.
void PercentSign(Image& image, Point centre, float size, Rgb colour) {
    const float eye = size * 0.2f;
    Fill(image, Ring({centre.x - size * 0.3f, centre.y - size * 0.3f}, eye, eye * 0.45f), colour);
    Fill(image, Ring({centre.x + size * 0.3f, centre.y + size * 0.3f}, eye, eye * 0.45f), colour);
    Fill(image,
         Stroke({centre.x - size * 0.38f, centre.y + size * 0.5f},
                {centre.x + size * 0.38f, centre.y - size * 0.5f}, size * 0.08f),
         colour);
}

}  // namespace

Image PaintEmblem(EmblemStyle style, int scale) {
    // The tiles are blue, so the badge sits on the tile's own colour.
    Image image(TilePictureWidth, TilePictureHeight, Hex(0x0000FF), scale);
    const bool golden = style == EmblemStyle::Vesk;
    const Rgb rim = Hex(0x000080);
    const Rgb light = golden ? Hex(0xFFE45C) : Hex(0x8BE27A);
    const Rgb deep = golden ? Hex(0xFF9F1C) : Hex(0x2E9E46);

    // The boxes differ by 3 on every side and in radius, so their corner arcs share centres and
    // the rim stays 3 logical pixels wide round the bends.
    Fill(image, RoundedBox({1.0f, 1.0f}, {179.0f, 55.0f}, 24.0f), rim);
    FillGradient(image, RoundedBox({4.0f, 4.0f}, {176.0f, 52.0f}, 21.0f), light, deep);
    Fill(image, Stroke({28.0f, 10.0f}, {150.0f, 10.0f}, 2.5f),
         Mix(light, Hex(0xFFFFFF), 0.6f));  // gloss

    const Point medal{30.0f, 28.0f};
    Fill(image, Disc(medal, 20.0f), rim);
    Fill(image, Disc(medal, 17.5f), Hex(0xFFFFFF));
    PercentSign(image, medal, 24.0f, golden ? Hex(0xE4572E) : Hex(0x2E9E46));

    if (golden) {
        const Rgb bars[] = {Hex(0x2E9E46), Hex(0x1E88E5), Hex(0xE4572E), Hex(0x8E24AA)};
        // Bars start at x = 66, 88, 110 and 132 with tops at 36, 29, 22 and 15, and share a base
        // at 44, so they grow from 8 to 29 high.
        for (int i = 0; i < 4; ++i) {
            const float left = 66.0f + 22.0f * static_cast<float>(i);
            const float top = 36.0f - 7.0f * static_cast<float>(i);
            Fill(image, RoundedBox({left - 1.5f, top - 1.5f}, {left + 15.5f, 45.5f}, 3.5f), rim);
            Fill(image, RoundedBox({left, top}, {left + 14.0f, 44.0f}, 2.5f), bars[i]);
        }
        Fill(image, Star({157.0f, 21.0f}, 10.5f, 4.4f), rim);
        Fill(image, Star({157.0f, 21.0f}, 8.0f, 3.2f), Hex(0xFFFFFF));
    } else {
        // Both rim strokes go down before either white one; otherwise the second rim would cut
        // across the white at the joint (92, 42).
        Fill(image, Stroke({78.0f, 29.0f}, {92.0f, 42.0f}, 6.0f), rim);
        Fill(image, Stroke({92.0f, 42.0f}, {118.0f, 12.0f}, 6.0f), rim);
        Fill(image, Stroke({78.0f, 29.0f}, {92.0f, 42.0f}, 3.8f), Hex(0xFFFFFF));
        Fill(image, Stroke({92.0f, 42.0f}, {118.0f, 12.0f}, 3.8f), Hex(0xFFFFFF));
        const Point stars[] = {{138.0f, 22.0f}, {160.0f, 34.0f}};
        for (const Point& star : stars) {
            Fill(image, Star(star, 11.0f, 4.6f), rim);
            Fill(image, Star(star, 8.5f, 3.4f), Hex(0xFFE45C));
        }
    }
    return image;
}

}  // namespace pictures
