/*
 * Turns a mesh into bytes and back. The layout is a header with the counts and index ranges, then
 * the vertices, indices and trails as raw memory. Decoding takes them off the front in the same
 * order, and gives a mesh only if the bytes come out even and `is_sound` accepts what was read.
 */
#include "engine/mesh_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace gates {
namespace {

struct Header {
  std::uint32_t vertices;
  std::uint32_t indices;
  std::uint32_t trails;
  IndexRange surface;
  IndexRange outlined;
  IndexRange shadow;
  std::array<IndexRange, Mesh::variant_count> variants;
};

// `T` has to be plain data without pointers, as its memory is the format.
template <class T>
void write(std::string& bytes, const std::vector<T>& items) {
  bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

template <class T>
bool read(std::string_view& bytes, std::vector<T>& items, std::size_t count) {
  // Dividing avoids the overflow that `count * sizeof(T)` could have, and a count that is too
  // large is turned down before memory is taken for it.
  if (bytes.size() / sizeof(T) < count) return false;
  items.resize(count);
  // With no items `data()` may be null, which `memcpy` does not allow even for zero bytes.
  if (count > 0) std::memcpy(static_cast<void*>(items.data()), bytes.data(), count * sizeof(T));
  bytes.remove_prefix(count * sizeof(T));
  return true;
}

// Whatever it refers to is there.
bool is_sound(const Mesh& mesh) {
  const auto names_a_vertex = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
  const auto lies_within = [&](IndexRange range) {
    // In 32 bits a first of 4294967295 and a count of 2 would wrap to 1 and pass.
    return std::uint64_t{range.first} + range.count <= mesh.indices.size();
  };
  const auto hangs_from_a_bone = [](const Trail& trail) {
    return trail.parent < Mesh::skeleton_bones;
  };
  return std::ranges::all_of(mesh.indices, names_a_vertex) &&
         std::ranges::all_of(std::array{mesh.surface, mesh.outlined, mesh.shadow}, lies_within) &&
         std::ranges::all_of(mesh.variants, lies_within) &&
         std::ranges::all_of(mesh.trails, hangs_from_a_bone);
}

}  // namespace

std::string encode_mesh(const Mesh& mesh) {
  const auto count = [](const auto& items) { return static_cast<std::uint32_t>(items.size()); };
  std::string bytes;
  write<Header>(bytes, {{count(mesh.vertices), count(mesh.indices), count(mesh.trails),
                         mesh.surface, mesh.outlined, mesh.shadow, mesh.variants}});
  write(bytes, mesh.vertices);
  write(bytes, mesh.indices);
  write(bytes, mesh.trails);
  return bytes;
}

std::optional<Mesh> decode_mesh(std::string_view bytes) {
  std::vector<Header> headers;
  if (!read(bytes, headers, 1)) return {};
  const Header& header = headers.front();

  Mesh mesh;
  mesh.surface = header.surface;
  mesh.outlined = header.outlined;
  mesh.shadow = header.shadow;
  mesh.variants = header.variants;
  // Bytes left over mean that the counts do not fit the data.
  const bool whole = read(bytes, mesh.vertices, header.vertices) &&
                     read(bytes, mesh.indices, header.indices) &&
                     read(bytes, mesh.trails, header.trails) && bytes.empty();
  if (!whole || !is_sound(mesh)) return {};
  return mesh;
}

}  // namespace gates
