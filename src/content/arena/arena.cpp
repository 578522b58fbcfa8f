/*
 * Names the arena's meshes, gives each its painting function, and places the scenery in a scene.
 * Both public functions walk the same table, so a path that is registered is also the one a model
 * asks for. The meshes must be registered under these paths for the models to find them. The
 * plinth, spotlight and embers are registered too, but add_arena does not place them.
 */
#include "content/arena/arena.h"

#include <array>

#include "content/arena/dusk.h"
#include "content/drawing/curve.h"
#include "engine/model.h"

namespace gates {
namespace {

struct Piece {
  const char* path;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*paint)(Painter&);
  Shading shading = Shading::scenery;
};

// The terrace is in stretches, so that those out of view are not drawn. Nearest first.
constexpr auto pieces = std::to_array<Piece>({
    {"Arena/Terrace1", [](Painter& painter) { arena::paint_terrace(painter, -84, -44); }},
    {"Arena/Terrace2", [](Painter& painter) { arena::paint_terrace(painter, -44, -12); }},
    {"Arena/Terrace3", [](Painter& painter) { arena::paint_terrace(painter, -12, 24); }},
    {"Arena/Terrace4", [](Painter& painter) { arena::paint_terrace(painter, 24, 44); }},
    {"Arena/Terrace5", [](Painter& painter) { arena::paint_terrace(painter, 44, 84); }},
    {"Arena/Gate", arena::paint_gate},
    {"Arena/LeftCourt", [](Painter& painter) { arena::paint_court(painter, -1); }},
    {"Arena/RightCourt", [](Painter& painter) { arena::paint_court(painter, 1); }},
    {"Arena/Distance", arena::paint_distance},
    {"Arena/Glows", arena::paint_glows, Shading::haze},
});

void paint_plinth(Painter& painter) {
  painter.light = [](Colour own, vec3 /*position*/, vec3 normal) {
    return shaded(own, 0.72F + 0.3F * normal.y + 0.22F * normal.x);
  };
  painter.ink = 0.8F;
  painter.scale = 1.12F;
  constexpr int sides = 36;
  painter.lathe(vec3(0), {{3.5, 0}, {3.5, 0.2}, {3.25, 0.32}}, sides, arena::sandstone);
  painter.lathe(vec3(0), {{3.1, 0.32}, {3.1, 0.68}}, sides, rgb(0x3C2E86));
  painter.lathe(vec3(0), {{3.1, 0.68}, {3.35, 0.76}, {3.35, 0.88}}, sides, rgb(0xF2B84E));
  painter.ink = 0;
  // Divided by the scale so that the finished top has exactly the published radius and height:
  // 3.45 / 1.12 is about 3.08, and 1 / 1.12 about 0.89, just above the gold rim at 0.88.
  const vec2 top = vec2(plinth_radius, plinth_height) / painter.scale;
  painter.lathe(vec3(0), {{top.x, 0.8}, top}, sides, rgb(0x8C7CB4));
  for (int stud = 0; stud < 18; ++stud) {
    // Nineteen places for eighteen studs, 20 degrees apart: the last place, at 360, would fall on
    // the first stud again.
    const vec3 place = rotation_of({0, spread(stud, 19, 0, 360), 0}) * vec3(0, 0.36, 3.1);
    painter.lathe(place, {{0.01, 0}, {0.14, 0.14}, {0.01, 0.28}}, 4, arena::brass);
  }
}

void paint_spotlight(Painter& painter) {
  painter.glow({0, 5, -3.6}, {6.5, 7.5}, rgb(0xFFB868, 0.62F));
}

void paint_embers(Painter& painter) {
  for (int ember = 0; ember < 70; ++ember) {
    // An ember uses four seeds in a row, for x, y, size and depth, so no two embers share a
    // number.
    const vec2 at{scatter(ember * 4, -17, 17), scatter(ember * 4 + 1, -5, 11)};
    painter.flat(oval(at, vec2(0.6, 1) * scatter(ember * 4 + 2, 0.04F, 0.11F), 4),
                 rgb(0xFFC266, 0.85F), scatter(ember * 4 + 3, 0, 9));
  }
}

}  // namespace

void add_arena_meshes(Resources& resources) {
  for (const Piece& piece : pieces) resources.add_mesh(piece.path, painted_by(piece.paint));
  resources.add_mesh("Arena/Plinth", painted_by(paint_plinth));
  resources.add_mesh("Arena/Spotlight", painted_by(paint_spotlight));
  resources.add_mesh("Arena/Embers", painted_by(paint_embers));
}

void add_arena(Scene& scene, Colour tint) {
  for (const Piece& piece : pieces) {
    scene.create().add<Model>(piece.path, piece.shading).appearance.tint = tint;
  }
}

}  // namespace gates
