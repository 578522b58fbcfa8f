#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/name_map.h"
#include "engine/stage.h"

namespace gates {

class Object;

// A recipe for a scene object. Its copies are named after it, with "(Clone)" appended.
struct Template {
  std::string name;
  std::function<void(Object&)> build;
};

// A picture of any size: an SVG file, or a square view of a small 3D stage.
struct Sprite {
  std::string file{};
  // Above 0, a frame: corners this many UI units wide keep their size and the rest stretches.
  float border = 0;
  // Above 0, the drawing floats unstretched in a clear field, at this fraction of its height.
  float floating_height = 0;
  std::function<Stage()> stage{};
};

struct Sound {
  static constexpr int sample_rate = 44100;
  // Mono, from -1 to 1.
  std::function<std::vector<float>()> synthesise;
};

// The packaged resources, by path. An unknown path is a logged error and gives null.
class Resources {
 public:
  Resources(Host& host, Log& log) : host_(host), log_(log) {}

  void add_template(const std::string& path, std::function<void(Object&)> build);
  void add_sprite(const std::string& path, Sprite sprite) { sprites_[path] = std::move(sprite); }
  void add_sound(const std::string& path, Sound sound) { sounds_[path] = std::move(sound); }
  void add_mesh(const std::string& path, std::function<Mesh()> make);

  const Template* find_template(std::string_view path) { return find(templates_, path); }
  const Sprite* find_sprite(std::string_view path) { return find(sprites_, path); }
  const Sound* find_sound(std::string_view path) { return find(sounds_, path); }
  // Made when first asked for: by the maker added for the path, else from the file of that name.
  std::shared_ptr<const Mesh> find_mesh(const std::string& path);

 private:
  template <class Resource>
  const Resource* find(const NameMap<Resource>& table, std::string_view path) {
    const auto found = table.find(path);
    if (found != table.end()) return &found->second;
    log_.error("unknown resource: " + std::string(path));
    return nullptr;
  }

  std::optional<Mesh> make_mesh(const std::string& path);

  Host& host_;
  Log& log_;
  NameMap<Template> templates_;
  NameMap<Sprite> sprites_;
  NameMap<Sound> sounds_;
  NameMap<std::function<Mesh()>> mesh_makers_;
  NameMap<std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace gates
