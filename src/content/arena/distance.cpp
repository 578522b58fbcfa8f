// Everything beyond the walls, as flat layers: roofs, mountains, clouds and the sky.

#include <array>

#include "content/arena/dusk.h"
#include "content/drawing/curve.h"

namespace gates::arena {
namespace {

// The sun, stars and clouds are set forward from this depth, to stand in front of the sky bands.
constexpr float sky_depth = -420;
constexpr float far_side = 620;  // wide enough for any screen, from either end of the arena

// One row of mountains. The z must be negative, since paint_range negates it to get a distance,
// and `foot` is the colour into which the slopes fade near the ground.
struct Range {
  float z;
  float height;
  float peak_spacing;
  Colour shade, sunlit, foot;
};

// `foot` is the middle of the lower edge, and the corners run anticlockwise.
Drawing rectangle(vec2 foot, float half_width, float height) {
  return {{foot + vec2(-half_width, 0), foot + vec2(half_width, 0), foot + vec2(half_width, height),
           foot + vec2(-half_width, height)}};
}

// Drawn in units of the half width and the height: a flared lower slope, a steeper upper one, and
// two upturned tips that reach 1.12 half widths out.
Drawing roof(vec2 foot, float half_width, float height) {
  const auto at = [&](float x, float y) { return foot + vec2(x * half_width, y * height); };
  return {{at(-1, 0), at(1, 0), at(0.62F, 0.4F), at(-0.62F, 0.4F)},
          {at(-0.62F, 0.4F), at(0.62F, 0.4F), at(0.3F, 1), at(-0.3F, 1)},
          {at(-1, 0), at(-0.8F, 0.2F), at(-1.12F, 0.34F)},
          {at(1, 0), at(0.8F, 0.2F), at(1.12F, 0.34F)}};
}

void paint_temple(Painter& painter, vec3 foot, float half_width, int storeys, Colour colour) {
  vec2 level = foot;
  // `level` is the foot of the current storey and climbs as they stack. The widths shrink by 0.76:
  // 6, then 4.56, then about 3.47.
  for (int storey = 0; storey < storeys; ++storey, half_width *= 0.76F) {
    const float wall = storey == 0 ? 6 : 1.7F;
    // The extra 0.1 tucks the wall under its roof. Walls, windows and roofs lie 0.3 apart in
    // depth, so that they do not fight for the same plane.
    painter.flat(rectangle(level, half_width * 0.62F, wall + 0.1F), colour, foot.z);
    for (const float x : {-0.3F, 0.3F}) {
      painter.flat(rectangle(level + vec2(x * half_width, wall - 1.25F), 0.26F, 0.8F),
                   glm::mix(lamplight, colour, 0.25F), foot.z + 0.3F);
    }
    painter.flat(roof(level + vec2(0, wall), half_width, 1.7F), shaded(colour, 0.8F),
                 foot.z + 0.6F);
    // The roof is 1.7 high but the next storey starts only 1.2 above the wall, so its foot is sunk
    // 0.5 into the roof.
    level.y += wall + 1.2F;
  }
  painter.flat({{level + vec2(-0.35, 0), level + vec2(0.35, 0), level + vec2(0, 3)}},
               shaded(colour, 0.8F), foot.z);
}

void paint_roofs(Painter& painter, float z, Colour colour, int seed) {
  for (int index = -13; index <= 13; ++index, seed += 3) {
    // Skips -1, 0 and 1, which leaves the nearest temple centre at least 27 - 4 = 23 from the
    // middle. The seed still advances for a skipped place.
    if (std::abs(index) < 2) continue;  // The view through the gate stays clear.
    const float x = static_cast<float>(index) * 13.5F + scatter(seed, -4, 4);
    // Odd places stand 2 further back; the & also gives 1 for negative odd numbers, where % would
    // give -1. Multiplying two numbers favours low temples: 0.5 and 0.5 make two storeys, 0.9 and
    // 0.9 make four.
    paint_temple(painter, {x, -0.5, z - static_cast<float>(index & 1) * 2},
                 scatter(seed + 1, 4.5F, 7),
                 1 + static_cast<int>(scatter(seed + 2) * scatter(seed) * 4.5F), colour);
  }
}

// The next gates of the road, small on their summits.
void paint_far_gate(Painter& painter, vec3 foot, float size, Colour colour) {
  const vec2 at = foot;
  // The posts start two sizes below the summit, and all of the gate lies behind the peak's plane,
  // so the mountain hides their feet. The lamplight is further back still and shows between the
  // posts.
  painter.flat(together({rectangle(at + vec2(-size, -size * 2), size * 0.3F, size * 4),
                         rectangle(at + vec2(size, -size * 2), size * 0.3F, size * 4),
                         roof(at + vec2(0, size * 1.8F), size * 2.1F, size),
                         roof(at + vec2(0, size * 2.7F), size * 1.3F, size * 0.9F)}),
               colour, foot.z - 0.5F);
  painter.flat(rectangle(at - vec2(0, size), size * 0.7F, size * 2.8F), lamplight, foot.z - 1.5F);
}

// Each peak has a crooked ridge down its face, and the side towards the sun is lit.
void paint_peak(Painter& painter, const Range& range, vec3 summit, int seed) {
  constexpr int steps = 5;
  constexpr float base = -25;
  const float width = summit.y * 1.5F + range.peak_spacing * 0.4F;
  // A `side` of -1 or 1 is an outer edge and 0 is the ridge. The jag depends only on the seed,
  // step and side, so both faces get the same ridge points and no crack opens between them. At
  // step 0 there is no spread and no jag, so the sides meet at the summit.
  const auto point = [&](int step, float side, Colour colour) {
    const float down = spread(step, steps + 1);
    const float jag =
        step == 0 ? 0 : scatter(seed + step * 5 + static_cast<int>(side) + 1, -0.13F, 0.13F);
    const vec3 position{summit.x + (side * glm::pow(down, 1.2F) * 1.5F + jag) * width,
                        glm::mix(summit.y, base, down), summit.z};
    return Painter::Corner{
        position, glm::mix(range.foot, colour, saturate(position.y / (range.height * 0.7F)))};
  };
  for (const float side : {-1.0F, 1.0F}) {
    // The sun is at x = 0, so a peak at x = 50 has its left face lit and its right face in shade.
    const Colour colour = side * summit.x < 0 ? range.sunlit : range.shade;
    const float left = glm::min(side, 0.0F);
    for (int step = 0; step < steps; ++step) {
      painter.polygon({point(step, left, colour), point(step + 1, left, colour),
                       point(step + 1, left + 1, colour), point(step, left + 1, colour)});
    }
  }
}

void paint_range(Painter& painter, const Range& range, int seed, bool with_gates) {
  // For the nearest range this is 150 * 1.5 / 42, cut to 5, so ten peaks from -5 to 4. A peak uses
  // seeds up to 27 past its own, within the step of 40.
  const int count = static_cast<int>(-range.z * 1.5F / range.peak_spacing);
  for (int index = -count; index < count; ++index, seed += 40) {
    // Keeps the summit near the middle of its slot. The pass below then scales heights from a
    // fifth at x = 0 to full at 0.3 of the distance, which is 45 for the nearest range.
    const float x = (static_cast<float>(index) + scatter(seed, 0.3F, 0.7F)) * range.peak_spacing;
    // A pass opens in the middle, for the sun.
    const float height = range.height * scatter(seed + 1, 0.66F, 1) *
                         glm::mix(0.2F, 1.0F, saturate(glm::abs(x) / (-range.z * 0.3F)));
    // Different depths keep overlapping peaks, which are flat, out of one plane.
    const vec3 summit{x, height, range.z - scatter(seed + 2) * 12};
    paint_peak(painter, range, summit, seed);
    // The height test also keeps gates off the low peaks in the pass.
    if (with_gates && index % 2 == 0 && height > range.height / 2) {
      paint_far_gate(painter, summit, 1.3F, range.shade);
    }
  }
}

void paint_sky(Painter& painter) {
  // Heights must rise. Seven stops make six strips, and neighbours share a colour at their common
  // edge, so the sky has no seams.
  constexpr auto bands = std::to_array<std::pair<float, Colour>>({{-60, rgb(0xFFD080)},
                                                                  {12, rgb(0xFFC878)},
                                                                  {36, rgb(0xF8946A)},
                                                                  {62, rgb(0xC45F7E)},
                                                                  {92, rgb(0x6E408A)},
                                                                  {135, rgb(0x30286E)},
                                                                  {420, rgb(0x14123C)}});
  for (std::size_t index = 1; index < bands.size(); ++index) {
    const auto& [low, low_colour] = bands[index - 1];
    const auto& [high, high_colour] = bands[index];
    painter.polygon({{{-far_side, low, sky_depth}, low_colour},
                     {{far_side, low, sky_depth}, low_colour},
                     {{far_side, high, sky_depth}, high_colour},
                     {{-far_side, high, sky_depth}, high_colour}});
  }
}

void paint_heavens(Painter& painter) {
  // The smaller, paler disc is 3 nearer than the larger one, which shows around it as a rim.
  painter.flat(oval({0, 24}, vec2(15), 32), rgb(0xFFF6D0), sky_depth + 6);
  painter.flat(oval({0, 24}, vec2(19), 32), rgb(0xFFDC94), sky_depth + 3);
  for (int cloud = 0; cloud < 30; ++cloud) {
    const vec2 centre{spread(cloud, 30, -480, 480), scatter(cloud * 4, 56, 112)};
    // Colours shift from warm to violet with height: a cloud at 56 is a tenth of the way, and from
    // 110 up it is all the way.
    const float high = saturate((centre.y - 50) / 60);
    const Colour lit = glm::mix(rgb(0xFFB488), rgb(0xC8688E), high);
    const Colour body = glm::mix(rgb(0xD06E84), rgb(0x66408A), high);
    // Five depths, 4 apart, leave room for the 2 between a cloud's two layers.
    const float z = sky_depth + 10 + static_cast<float>(cloud % 5) * 4;
    for (int puff = 0; puff < 3; ++puff) {
      const vec2 at =
          centre + vec2(scatter(cloud * 9 + puff, -22, 22), static_cast<float>(puff) * 2.6F);
      // Upper puffs are narrower, divided by 1, 1.4 and 1.8. The lit oval behind is lower and a
      // little larger, so it shows as a bright underside, towards the sun.
      const vec2 radii{scatter(cloud * 7 + puff, 24, 46) / (1 + static_cast<float>(puff) * 0.4F),
                       2.6};
      painter.flat(oval(at, radii, 12), body, z + 2);
      painter.flat(oval(at - vec2(0, 1.1), radii * 1.04F, 12), lit, z);
    }
  }
  for (int star = 0; star < 150; ++star) {
    const vec2 at{scatter(star * 3, -450, 450), scatter(star * 3 + 1, 100, 220)};
    painter.flat(oval(at, vec2(scatter(star * 3 + 2, 0.25F, 0.6F)), 4), rgb(0xE8DCFF),
                 sky_depth + 3);
  }
}

}  // namespace

// Nearest first, so that what is hidden is not shaded.
void paint_distance(Painter& painter) {
  // Starting seeds are far enough apart that layers share no numbers: a row of roofs spans 81 and
  // a range 400.
  paint_roofs(painter, -68, rgb(0x6E4478), 0);
  paint_roofs(painter, -92, rgb(0x925680), 500);
  paint_range(painter, {-150, 30, 42, rgb(0x62407E), rgb(0x8E5284), rgb(0xC8748A)}, 1000, true);
  paint_range(painter, {-230, 50, 60, rgb(0x80508C), rgb(0xB4668C), rgb(0xE68C88)}, 3000, true);
  paint_range(painter, {-330, 76, 84, rgb(0xA06494), rgb(0xE89C9C), rgb(0xF8AC84)}, 6000, false);
  paint_heavens(painter);
  paint_sky(painter);
}

}  // namespace gates::arena
