// Sculpts the fighters into mesh files. The build runs it: bake_models ASSET_FOLDER [FIGHTER...]

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <thread>

#include "content/costumes/wardrobe.h"
#include "content/physique/builds.h"
#include "engine/mesh_file.h"

namespace {

using namespace gates;

void bake(Fighter fighter, const std::filesystem::path& assets) {
  const std::filesystem::path path = assets / model_path(fighter);
  std::ofstream file(path, std::ios::binary);
  // Flushing before the check brings out a full disk here; left to the file's destructor, the
  // failure would be lost.
  if (!(file << encode_mesh(sculpt(fighter))).flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void bake_all(const std::filesystem::path& assets, const std::vector<std::string>& only) {
  std::filesystem::create_directories(assets / "models");
  // Workers share this counter and each takes the next index when free, so one slow fighter delays
  // only its own worker.
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < roster_order.size(); index = next++) {
      const Fighter fighter = roster_order[index];
      if (only.empty() || std::ranges::count(only, short_name(fighter)) > 0) bake(fighter, assets);
    }
  };
  // hardware_concurrency may return 0, and with no workers nothing would be baked.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get rethrows a worker's exception, which main turns into exit status 1. The remaining futures
  // still wait in their destructors, before next and work go out of scope.
  for (auto& worker : workers) worker.get();
}

}  // namespace

int main(int count, char** words) try {
  if (count < 2) throw std::runtime_error("usage: bake_models ASSET_FOLDER [FIGHTER...]");
  bake_all(words[1], {words + 2, words + count});
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bake_models: " << error.what() << '\n';
  return 1;
}
