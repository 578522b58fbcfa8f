/*
 * Paints the hit effects and the warning mark out of stars, streaks, arcs and glows, and registers
 * them as meshes. The figures are made of convex pieces and painted in layers at one depth, so the
 * order of the calls matters. Each hit effect also gets a template, which shows the mesh through a
 * `Model` and adds a `Burst` to drive its scale and opacity by age, next to a script chosen by
 * `lingers`.
 */
#include "content/fight/effects.h"

#include <array>

#include "content/drawing/curve.h"
#include "content/drawing/painter.h"
#include "engine/model.h"
#include "match/scene_scripts.h"

namespace gates {
namespace {

constexpr Colour ink = rgb(0x2A0E1E);
constexpr Colour white_hot = rgb(0xFFFDF0);

// Swells and fades over its short life, a little turned each time so that no two look alike.
class Burst : public Script {
 public:
  Burst(float life, float first_size) : life_(life), first_size_(first_size) {}

 private:
  void on_create() override {
    born_ = clock().now();
    // Seeded by the number of the frame, so bursts born in the same frame share their turn.
    object().local_rotation =
        rotation_of({0, 0, scatter(static_cast<int>(born_ / frame_length), -25, 25)});
  }

  void on_draw() override { show(to_seconds(clock().now() - born_) / life_); }
  void on_enable() override { show(0); }

  void show(float age) {
    const float left = 1 - saturate(age);
    // The cube makes it swell fast at first: from a first size of 0.6 it is already at 0.95
    // halfway through its life.
    object().scale = vec3(glm::mix(1.0F, first_size_, left * left * left));
    // Stays opaque for about three fifths of the life, then falls to 0.15 at the end.
    object().get<Model>()->appearance.tint.a = saturate(left * 2.2F + 0.15F);
  }

  float life_;
  float first_size_;
  Ticks born_{};
};

vec2 direction(float turns) { return {glm::cos(2 * pi * turns), glm::sin(2 * pi * turns)}; }

Drawing star(int points, float inner, float outer) {
  Drawing spikes;
  const auto at = [&](float index, float radius) {
    return direction(index / static_cast<float>(points)) * radius;
  };
  for (int point = 0; point < points; ++point) {
    const auto index = static_cast<float>(point);
    // A whole star is not convex, so each spike is a quad of its own from the centre. Its length
    // varies only with its number and the count, so stars of the same count laid over each other
    // keep their tips in line.
    spikes.push_back({vec2(0), at(index - 0.5F, inner),
                      at(index, outer * scatter(point + points, 0.6F, 1)),
                      at(index + 0.5F, inner)});
  }
  return spikes;
}

Drawing streaks(int count, float from, float to, float width) {
  Drawing all;
  for (int index = 0; index < count; ++index) {
    // Shifted by at most 0.3 of a slot, so neighbours stay at least 0.4 of a slot apart. The seeds
    // leave out the sizes, so layers of the same count line up.
    const vec2 out = direction((static_cast<float>(index) + scatter(index, -0.3F, 0.3F)) /
                               static_cast<float>(count));
    const float reach = scatter(index + 40, 0.7F, 1);
    const vec2 side = vec2(-out.y, out.x) * width;
    const vec2 widest = out * glm::mix(from, to, 0.7F) * reach;
    all.push_back({out * from * reach, widest - side, out * to * reach, widest + side});
  }
  return all;
}

// Angles are in turns, so 0 to 1 is a closed ring. Both widths are half-widths: `width` in the
// middle of the arc, `end_width` at its two ends.
Drawing arc(vec2 centre, float radius, float from, float to, float width, float end_width) {
  constexpr int count = 11;
  std::vector<vec3> line;
  line.reserve(count);
  for (int index = 0; index < count; ++index) {
    line.emplace_back(centre + direction(spread(index, count, from, to)) * radius,
                      glm::mix(end_width, width, glm::sin(pi * spread(index, count))));
  }
  return stroke(line);
}

void inked_star(Painter& painter, int points, float size, Colour rim, Colour heart) {
  painter.glow(vec3(0), vec2(size * 1.3F), vec4(vec3(rim), 0.55F));
  painter.flat(star(points, size * 0.42F, size * 1.1F), ink);
  painter.flat(star(points, size * 0.35F, size), rim);
  painter.flat(star(points, size * 0.26F, size * 0.74F), heart);
  painter.flat(star(points, size * 0.17F, size * 0.46F), white_hot);
}

void strike(Painter& painter) { inked_star(painter, 9, 1.35F, rgb(0xFF8A1E), rgb(0xFFE14A)); }

void wound(Painter& painter) { inked_star(painter, 7, 1.45F, rgb(0xE8203A), rgb(0xFF9A6A)); }

void smash(Painter& painter) {
  painter.flat(arc(vec2(0), 1.4F, 0, 1, 0.1F, 0.04F), rgb(0xFFE9A8));
  inked_star(painter, 13, 1.55F, rgb(0xFFB01E), rgb(0xFFF3A0));
}

void sparks(Painter& painter) {
  painter.glow(vec3(0), vec2(1.1F), rgb(0xFFE9A8, 0.6F));
  painter.flat(streaks(11, 0.7F, 2.2F, 0.085F), rgb(0xFFC83A));
  painter.flat(together({streaks(11, 0.9F, 2.05F, 0.04F), star(4, 0.13F, 0.95F)}), white_hot);
}

void shards(Painter& painter) {
  painter.glow(vec3(0), vec2(1.1F), rgb(0xFF6A5A, 0.55F));
  painter.flat(streaks(8, 0.9F, 2.1F, 0.16F), ink);
  painter.flat(streaks(8, 1.05F, 2, 0.1F), rgb(0xFF5A48));
  painter.flat(star(4, 0.13F, 0.9F), white_hot);
}

void slash(Painter& painter) {
  painter.glow(vec3(0), vec2(1.7F), rgb(0xD84AFF, 0.5F));
  for (const auto& [width, colour] :
       {std::pair{0.24F, ink}, {0.17F, rgb(0xD84AFF)}, {0.07F, white_hot}}) {
    // All three arcs of a layer go in before the next layer, so that no arc's ink covers its
    // neighbour's colour.
    for (const float shift : {-0.5F, 0.0F, 0.5F}) {
      painter.flat(arc({1.9F + shift, -0.9F + shift * 0.2F}, 2.1F, 0.31F, 0.56F, width, 0), colour);
    }
  }
}

void shock(Painter& painter) {
  painter.flat(arc(vec2(0), 1.6F, 0, 1, 0.09F, 0.05F), rgb(0x7AE0FF));
  painter.flat(arc(vec2(0), 1.2F, 0.5F, 1.5F, 0.05F, 0.01F), white_hot);
}

void warning(Painter& painter) {
  inked_star(painter, 10, 1.05F, rgb(0xF0281E), rgb(0xF0281E));
  // Covers the star's white middle, which reaches 0.48 at most, so that the white mark stands on
  // red.
  painter.flat(oval(vec2(0), vec2(0.56F), 14), rgb(0xF0281E));
  painter.flat(together({{{{-0.15, 0.46}, {0.15, 0.46}, {0.07, -0.12}, {-0.07, -0.12}}},
                         oval({0, -0.33}, vec2(0.11F))}),
               white_hot);
}

struct Effect {
  const char* name;
  void (*paint)(Painter&);
  bool lingers;
};

constexpr std::array<Effect, 7> effects{{
    {"Strike", strike, false},
    {"Smash", smash, false},
    {"Sparks", sparks, true},
    {"Wound", wound, false},
    {"Slash", slash, true},
    {"Shards", shards, true},
    {"Shock", shock, true},
}};

}  // namespace

void add_effects(Resources& resources) {
  resources.add_mesh("Effects/Warning", painted_by(warning));
  for (const Effect& effect : effects) {
    const std::string path = std::string("Effects/") + effect.name;
    resources.add_mesh(path, painted_by(effect.paint));
    // `path` is copied because the string ends with this pass of the loop; `effect` can stay a
    // reference, as the table lasts as long as the program.
    resources.add_template(path, [path, &effect](Object& object) {
      object.add<Model>(path, Shading::overlay);
      if (effect.lingers) {
        object.add<destroyeffect>();
        object.add<Burst>(0.2F, 0.45F);
      } else {
        object.add<DestoryHIt>();
        object.add<Burst>(0.11F, 0.6F);
      }
    });
  }
}

}  // namespace gates
