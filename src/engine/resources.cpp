/*
 * Makes a mesh on the first request for its path and shares it from then on. A registered maker
 * goes before a packaged file of the same path.
 */
#include "engine/resources.h"

#include <optional>

#include "engine/mesh_file.h"

namespace gates {

void Resources::add_template(const std::string& path, std::function<void(Object&)> build) {
  // With no slash `rfind` gives `npos`, and adding 1 wraps to 0, so the name is the whole path.
  templates_[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

void Resources::add_mesh(const std::string& path, std::function<Mesh()> make) {
  mesh_makers_[path] = std::move(make);
}

std::shared_ptr<const Mesh> Resources::find_mesh(const std::string& path) {
  // The entry is there before the mesh is made, so a failure stays as null and is not tried again.
  const auto [entry, is_new] = meshes_.try_emplace(path);
  if (!is_new) return entry->second;
  if (auto mesh = make_mesh(path)) {
    mesh->recalculate_bounds();
    entry->second = std::make_shared<const Mesh>(std::move(*mesh));
  }
  return entry->second;
}

std::optional<Mesh> Resources::make_mesh(const std::string& path) {
  if (const auto maker = mesh_makers_.find(path); maker != mesh_makers_.end()) {
    return maker->second();
  }
  const auto bytes = host_.read_asset(path);
  auto mesh = bytes ? decode_mesh(*bytes) : std::nullopt;
  if (!mesh) log_.error((bytes ? "damaged model: " : "unknown resource: ") + path);
  return mesh;
}

}  // namespace gates
