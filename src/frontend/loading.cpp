#include "frontend/loading.h"

namespace gates {
namespace {

Routine load_after(float wait, SceneLoader& scenes, std::string_view destination) {
  co_await seconds(wait);
  scenes.load_in_background(destination);
}

}  // namespace

void Loading::on_start() {
  clock().time_scale = 1;  // A restart from the pause panel arrives with time stopped.
  start(load_after(1, scenes(), "level2"));
}

void Loading1::on_start() { start(load_after(0, scenes(), "Characterselection")); }

void Loading2::on_start() { start(load_after(0, scenes(), "Store")); }

}  // namespace gates
