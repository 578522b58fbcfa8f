/*
 * Turns asset names into paths beside the executable and reads the files whole through SDL; a
 * failed read gives an empty optional, which `require_asset_file` turns into a `PlatformError`.
 */
#include "platform/files.h"

#include "platform/sdl.h"

namespace gates {

using SdlString = Owned<char, SDL_free>;

std::string asset_path(const std::string& name) {
  // Worked out once, on the first call. Without a base path it is plain "assets/", relative to the
  // working directory.
  static const std::string folder = [] {
    const SdlString base(SDL_GetBasePath());
    return std::string(base ? base.get() : "") + "assets/";
  }();
  return folder + name;
}

std::optional<std::string> read_asset_file(const std::string& name) {
  std::size_t size = 0;
  const SdlString bytes(static_cast<char*>(SDL_LoadFile(asset_path(name).c_str(), &size)));
  if (!bytes) return {};
  return std::string(bytes.get(), size);
}

std::string require_asset_file(const std::string& name) {
  auto bytes = read_asset_file(name);
  if (!bytes) throw PlatformError("cannot read " + asset_path(name));
  return std::move(*bytes);
}

std::optional<std::filesystem::path> default_save_path() {
  const SdlString folder(SDL_GetPrefPath("", "eighteen-gates"));
  if (!folder) return {};
  return std::filesystem::path(folder.get()) / "save.json";
}

}  // namespace gates
