#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/stage.h"

namespace gates {

// Shows a mesh at its object. The mesh is not made until something needs it.
class Model : public Component {
 public:
  Model(std::string mesh_path, Shading shading)
      : appearance{.shading = shading}, mesh_path_(std::move(mesh_path)) {}

  Appearance appearance;

  // Null if the resource is missing.
  const std::shared_ptr<const Mesh>& mesh() {
    if (!mesh_) mesh_ = object().scene().services().resources.find_mesh(mesh_path_);
    return mesh_;
  }
  // From here on the object has a mesh of its own; others that shared the old one keep it.
  void set_mesh(Mesh mesh) { mesh_ = std::make_shared<const Mesh>(std::move(mesh)); }

 private:
  std::string mesh_path_;
  std::shared_ptr<const Mesh> mesh_;
};

class Camera : public Component {
 public:
  explicit Camera(Lens initial = {}) : lens(initial) {}

  Lens lens;
  Floor floor;
};

}  // namespace gates
