#include "platform/formats/ObjReader.h"

#include <tiny_obj_loader.h>

#include <istream>
#include <streambuf>
#include <string>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace Formats {

static_assert(std::is_same_v<tinyobj::real_t, float>, "the model keeps the parser's float type");

namespace {

// Lets the parser read the caller's bytes in place.
class ByteStreamBuffer : public std::streambuf {
 public:
  explicit ByteStreamBuffer(std::string_view text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

std::string_view TextOf(std::span<const std::uint8_t> bytes) {
  return VornEngine::Utf8::SkipBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Resolves mtllib through the restricted source instead of the parser's own file access.
class RestrictedMaterialReader : public tinyobj::MaterialReader {
 public:
  explicit RestrictedMaterialReader(const MtlSource& source) : m_source(source) {}

  bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                  std::map<std::string, int>* materialMap, std::string* warning, std::string* error) override {
    if (m_source.IsNone()) {
      *warning += "the material library \"" + name + "\" is ignored: no folder or files were given with the model\n";
      return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes = m_source.Open(name);
    if (!bytes) {
      *warning += "the material library \"" + name + "\" is not beside the model\n";
      return false;
    }
    ByteStreamBuffer buffer(TextOf(*bytes));
    std::istream in(&buffer);
    tinyobj::LoadMtl(materialMap, materials, &in, warning, error);
    return true;
  }

 private:
  const MtlSource& m_source;
};

void LogWarnings(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // The parser ends some warnings with a line holding only ".".
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line != ".") VornEngine::Debug::LogWarning("OBJ: " + line);
    start = end + 1;
  }
}

[[noreturn]] void Invalid(const std::string& what) { throw VornEngine::InvalidDataException("OBJ: " + what + "."); }

bool InRange(int index, std::size_t count, bool optional) {
  if (index == -1) return optional;
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Copies a shape, checking every index against the model's arrays (already moved in) and its materials.
ObjShape CheckedShape(const tinyobj::shape_t& shape, const ObjModel& model, std::size_t materials) {
  const auto& mesh = shape.mesh;
  std::size_t positions = model.Positions.size() / 3, normals = model.Normals.size() / 3, uvs = model.Uvs.size() / 2;
  if (mesh.material_ids.size() != mesh.num_face_vertices.size()) Invalid("shape \"" + shape.name + "\" lost its materials");
  ObjShape out;
  out.Name = shape.name;
  out.FaceSizes.reserve(mesh.num_face_vertices.size());
  out.FaceMaterials.reserve(mesh.num_face_vertices.size());
  out.Corners.reserve(mesh.indices.size());
  std::size_t corner = 0;
  for (std::size_t face = 0; face < mesh.num_face_vertices.size(); ++face) {
    int size = mesh.num_face_vertices[face];
    std::string where = "face " + std::to_string(face + 1) + " of shape \"" + shape.name + "\"";
    if (size < 3) Invalid(where + " has " + std::to_string(size) + " corners");
    if (corner + static_cast<std::size_t>(size) > mesh.indices.size()) Invalid(where + " runs past its indices");
    int material = mesh.material_ids[face];
    if (!InRange(material, materials, true)) Invalid(where + " names material " + std::to_string(material));
    for (int k = 0; k < size; ++k, ++corner) {
      const tinyobj::index_t& index = mesh.indices[corner];
      if (!InRange(index.vertex_index, positions, false)) Invalid(where + " has a position index out of range");
      if (!InRange(index.normal_index, normals, true)) Invalid(where + " has a normal index out of range");
      if (!InRange(index.texcoord_index, uvs, true)) Invalid(where + " has a UV index out of range");
      out.Corners.push_back({index.vertex_index, index.normal_index, index.texcoord_index});
    }
    out.FaceSizes.push_back(size);
    out.FaceMaterials.push_back(material);
  }
  if (corner != mesh.indices.size()) Invalid("shape \"" + shape.name + "\" has indices past its faces");
  return out;
}

}  // namespace

ObjModel ObjReader::Read(std::span<const std::uint8_t> bytes, const MtlSource& source, const ObjReadOptions& options) {
  if (bytes.size() > MAX_INPUT_BYTES) {
    Invalid("the model has " + std::to_string(bytes.size()) + " bytes, more than " + std::to_string(MAX_INPUT_BYTES));
  }
  ByteStreamBuffer buffer(TextOf(bytes));
  std::istream in(&buffer);
  RestrictedMaterialReader materialReader(source);
  tinyobj::attrib_t attrib;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warning, error;
  bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &error, &in, &materialReader,
                             options.Triangulate, false);
  LogWarnings(warning);
  while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
  if (!ok) throw VornEngine::FormatException("OBJ: " + (error.empty() ? std::string("unreadable model") : error));
  LogWarnings(error);
  // The parser drops a face of fewer than 3 corners and only warns (this text is 2.0.0rc10's); such a file is
  // refused like one whose faces keep too few corners.
  if (warning.find("Degenerated face") != std::string::npos) Invalid("a face has fewer than 3 corners");

  ObjModel model;
  model.Positions = std::move(attrib.vertices);
  model.Normals = std::move(attrib.normals);
  model.Uvs = std::move(attrib.texcoords);
  model.Shapes.reserve(shapes.size());
  for (const tinyobj::shape_t& shape : shapes) {
    if (shape.mesh.num_face_vertices.empty()) continue;  // lines and points only
    model.Shapes.push_back(CheckedShape(shape, model, materials.size()));
  }
  for (const tinyobj::material_t& material : materials) {
    std::optional<std::vector<std::uint8_t>> texture;
    if (!material.diffuse_texname.empty()) {
      texture = source.Open(material.diffuse_texname);
      if (!texture) {
        VornEngine::Debug::LogWarning("OBJ: the texture \"" + material.diffuse_texname + "\" of material \"" +
                                      material.name + "\" is not beside the model.");
      }
    }
    model.Materials.push_back(ObjMaterial{material.name,
                                          {material.diffuse[0], material.diffuse[1], material.diffuse[2]},
                                          material.dissolve,
                                          material.diffuse_texname,
                                          std::move(texture)});
  }
  return model;
}

}  // namespace Formats
