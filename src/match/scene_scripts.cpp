/*
 * Per-frame work of two scene scripts: one sizes a widget from the screen, the other raises a
 * mesh.
 */
#include "match/scene_scripts.h"

#include "engine/model.h"
#include "engine/ui.h"

namespace gates {

void positionresetacoinpont::on_frame() {
  const vec2 screen = device().screen_size();
  const vec2 units = screen / pixels_per_unit(screen);
  vec2& size = object().get<Widget>()->layout.size;
  if (widthdevide != 0) size.x = units.x / widthdevide;
  if (heightDevide != 0) size.y = units.y / heightDevide;
}

void NewBehaviourScript::on_frame() {
  const auto model = object().get<Model>();
  if (!model->mesh()) throw ScriptError("missing mesh");
  // Editing a copy leaves the mesh that the model held unchanged until set_mesh replaces it.
  Mesh mesh = *model->mesh();
  for (Vertex& vertex : mesh.vertices) vertex.position += y_axis * clock().frame_time();
  mesh.recalculate_bounds();
  model->set_mesh(std::move(mesh));
}

}  // namespace gates
