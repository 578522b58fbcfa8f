/*
 * Registers the pictures that the interface asks for by name. Drawings and frames come from SVG
 * files, and frames also carry a border width. Portraits have no file: each is registered with a
 * function that poses the fighter's own model before a narrow lens, so a portrait follows changes
 * to the model or the look.
 */
#include "content/scenes/sprites.h"

#include <array>

#include "content/fighters/puppet.h"

namespace gates {
namespace {

// Each stem names both the file, "ui/star.svg", and the sprite, "UI/star". A new drawing needs its
// file and an entry here.
constexpr auto drawings = std::to_array<const char*>(
    {"arrow",        "back",           "bar_fill",        "blue_stone", "coin",
     "defeat",       "fist",           "flourish",        "heart",      "lock",
     "logo",         "pause",          "portrait_ground", "rays",       "round",
     "round_danger", "round_guard",    "round_primary",   "shade",      "shield",
     "shroud_armed", "shroud_crowned", "shroud_horned",   "star",       "strike",
     "sweep",        "versus",         "victory",         "wheel",      "white_stone",
     "yellow_stone"});

// Each with the width of its border.
constexpr auto frames = std::to_array<std::pair<const char*, float>>({{"panel", 62},
                                                                      {"button", 38},
                                                                      {"button_primary", 38},
                                                                      {"button_danger", 38},
                                                                      {"plaque", 14},
                                                                      {"bar_frame", 10},
                                                                      {"portrait_frame", 20}});

std::string file_of(const std::string& stem) { return "ui/" + stem + ".svg"; }

// Head and shoulders, turned a little to the right.
Stage portrait_stage(Resources& resources, Fighter fighter) {
  const auto mesh = resources.find_mesh(model_path(fighter));
  // Without a mesh there is nothing to pose, so the stage stays empty.
  if (!mesh) return {};
  const Look& look = look_of(fighter);
  // The chest leans back by half of the fighter's hunch, which keeps a stooping fighter's face up.
  // The arms hang down at the sides.
  const Pose pose{.chest = {-look.build().hunch * 0.5F, -6, 0},
                  .head = {5, 0, 0},
                  .lead_arm = {{0.2, -0.95, 0}},
                  .rear_arm = {{-0.2, -0.95, 0}},
                  .lead_leg = {{0.5, 0, 0}},
                  .rear_leg = {{-0.5, 0, 0}}};
  const mat4 world = glm::rotate(mat4(1), glm::radians(26.0F), y_axis);
  Puppet puppet(look);
  // Solving the pose first finds where the head really is, so the camera aims at the face of a
  // tall or stooping fighter alike. The last component of 1 makes the bone's and the world's
  // translations count.
  const vec3 face = world * vec4(solve(puppet.skeleton(), pose)[head_bone] * vec3(0, 0.5, 0.12), 1);

  constexpr float distance = 14;
  // The height to be seen at the face, more for a big head or a long neck. With both at 1 it is
  // 2.35, and 2.35 / 14 radians is about 9.6 degrees. Dividing stands in for the arctangent, which
  // is close enough for so narrow an angle.
  const float height = 1.2F + 1.15F * look.build().head + 0.3F * (look.build().neck - 1);
  return {.eye = looking(face + z_axis * distance, face),
          .lens = {glm::degrees(height / distance)},
          .props = {{mesh, world, {.bones = puppet.bones(*mesh, pose, world, 0)}}}};
}

}  // namespace

void add_sprites(Resources& resources) {
  // Copying each pointer into a `std::string` lets the names be joined with `+`.
  for (const std::string stem : drawings) resources.add_sprite("UI/" + stem, {file_of(stem)});
  for (const auto& [stem, border] : frames) {
    resources.add_sprite(std::string("UI/") + stem, {file_of(stem), border});
  }
  // Smaller than its rectangle on the grid, so that the face under it still shows.
  resources.add_sprite("UI/level_lock", {.file = file_of("lock"), .floating_height = 0.66F});
  // The countdown stretches these two over the whole screen.
  resources.add_sprite("UI/starttimer/Ready", {.file = file_of("ready"), .floating_height = 0.3F});
  resources.add_sprite("UI/starttimer/Fight", {.file = file_of("fight"), .floating_height = 0.36F});
  for (const Fighter fighter : roster_order) {
    // The mesh is looked up when the function runs, not now. It captures `resources` by reference,
    // so that must outlive it, and `fighter` by value, as the loop variable is gone by then.
    resources.add_sprite(portrait_path(fighter), {.stage = [&resources, fighter] {
                           return portrait_stage(resources, fighter);
                         }});
  }
}

}  // namespace gates
