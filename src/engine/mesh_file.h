#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/mesh.h"

namespace gates {

// Meshes that are made at build time are stored as they lie in memory: the same build reads them.
std::string encode_mesh(const Mesh& mesh);
std::optional<Mesh> decode_mesh(std::string_view bytes);

}  // namespace gates
