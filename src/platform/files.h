#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gates {

// A file of the "assets" folder, which lies beside the executable.
std::string asset_path(const std::string& name);
std::optional<std::string> read_asset_file(const std::string& name);
// For a file that the game cannot run without.
std::string require_asset_file(const std::string& name);

// In the user's data folder. Nothing if there is no such folder and none can be made.
std::optional<std::filesystem::path> default_save_path();

}  // namespace gates
