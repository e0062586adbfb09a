#include "platform/formats/ObjReader.h"

#include <tiny_obj_loader.h>

#include <charconv>
#include <exception>
#include <istream>
#include <limits>
#include <set>
#include <streambuf>
#include <string>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

// The parser reads everything but faces: its own face reading keeps a record per face and cuts n-gons in time
// quadratic in their corners, and it cannot say on which line an index was bad. So the text reaches it through
// LineFeed, which reads every face line itself, in place, before handing the parser the next line; the parser's
// callbacks (positions, groups, materials) and the faces thus arrive in file order.

namespace Formats {

static_assert(std::is_same_v<tinyobj::real_t, float>, "the model keeps the parser's float type");

namespace {

std::string_view TextOf(std::span<const std::uint8_t> bytes) {
  return VornEngine::Utf8::SkipBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return text.substr(start);
}

// ---- Lines, split as the parser splits them ----

// Lines end at "\n", "\r\n" or a lone "\r".
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : m_text(text) {}

  // The next line without its end, or false at the end of the text.
  bool Next(std::string_view& line) {
    if (m_at >= m_text.size()) return false;
    std::size_t end = m_at;
    while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r') ++end;
    line = m_text.substr(m_at, end - m_at);
    m_at = end;
    if (m_at < m_text.size() && m_text[m_at++] == '\r' && m_at < m_text.size() && m_text[m_at] == '\n') ++m_at;
    ++m_number;
    return true;
  }
  std::size_t Number() const { return m_number; }

 private:
  std::string_view m_text;
  std::size_t m_at = 0;
  std::size_t m_number = 0;
};

// Group names a new shape ("g", "o"); Names names materials or their libraries ("usemtl", "mtllib").
enum class LineKind { Position, Normal, Uv, Face, Group, Names, Other };

// What the parser takes a line for. It reads a line as a C string, so only the text before a NUL counts; for a
// face, rest is the text after "f".
LineKind KindOf(std::string_view line, std::string_view& rest) {
  std::string_view text = SkipBlanks(line.substr(0, line.find('\0')));
  auto starts = [&](std::string_view key) {
    return text.size() > key.size() && text.substr(0, key.size()) == key && IsBlank(text[key.size()]);
  };
  if (starts("v")) return LineKind::Position;
  if (starts("vn")) return LineKind::Normal;
  if (starts("vt")) return LineKind::Uv;
  if (starts("g") || starts("o")) return LineKind::Group;
  if (starts("usemtl") || starts("mtllib")) return LineKind::Names;
  if (starts("f")) {
    rest = text.substr(1);
    return LineKind::Face;
  }
  return LineKind::Other;
}

// Calls visit(corner) for every corner text of a face line's rest.
template <typename Visit>
void ForEachCorner(std::string_view rest, Visit&& visit) {
  std::size_t at = 0;
  while (at < rest.size()) {
    while (at < rest.size() && IsBlank(rest[at])) ++at;
    std::size_t end = at;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    if (end > at) visit(rest.substr(at, end - at));
    at = end;
  }
}

// How many of each thing the text holds, so that every array is allocated once at its size.
struct Totals {
  std::size_t Positions = 0, Normals = 0, Uvs = 0, Faces = 0, Corners = 0, Shapes = 0;
};

Totals Count(std::string_view text) {
  Totals totals;
  LineCursor lines(text);
  std::string_view line, rest;
  bool shapeOpen = false;
  while (lines.Next(line)) {
    switch (KindOf(line, rest)) {
      case LineKind::Position: ++totals.Positions; break;
      case LineKind::Normal: ++totals.Normals; break;
      case LineKind::Uv: ++totals.Uvs; break;
      case LineKind::Group: shapeOpen = false; break;
      case LineKind::Face:
        ++totals.Faces;
        ForEachCorner(rest, [&](std::string_view) { ++totals.Corners; });
        if (!shapeOpen) ++totals.Shapes;
        shapeOpen = true;
        break;
      case LineKind::Names:
      case LineKind::Other: break;
    }
  }
  return totals;
}

// ---- Warnings ----

// The parser's and our own warnings: the first MAX_SHOWN, then how many more, since a hostile file could repeat
// one on every line.
class Warnings {
 public:
  void Add(const std::string& text) {
    if (++m_count <= MAX_SHOWN) VornEngine::Debug::LogWarning("OBJ: " + text);
  }
  void AddLines(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      // The parser ends some warnings with a line holding only ".".
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line != ".") Add(line);
      start = end + 1;
    }
  }
  ~Warnings() {
    if (m_count > MAX_SHOWN) {
      VornEngine::Debug::LogWarning("OBJ: " + std::to_string(m_count - MAX_SHOWN) + " more warnings are left out.");
    }
  }

 private:
  static constexpr std::size_t MAX_SHOWN = 20;
  std::size_t m_count = 0;
};

// ---- Material libraries ----

// Lets the parser read bytes in place.
class ByteStreamBuffer : public std::streambuf {
 public:
  explicit ByteStreamBuffer(std::string_view text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

// Resolves mtllib through the restricted source instead of the parser's own file access. Each name is loaded once
// (the parser would try a missing one again on every line that names it), and at most MAX_LIBRARIES names.
class RestrictedMaterialReader : public tinyobj::MaterialReader {
 public:
  RestrictedMaterialReader(const MtlSource& source, Warnings& warnings) : m_source(source), m_warnings(warnings) {}

  bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                  std::map<std::string, int>* materialMap, std::string*, std::string*) override {
    if (m_tried.contains(name)) return false;
    if (m_tried.size() == MAX_LIBRARIES) {
      m_warnings.Add("the material library \"" + name + "\" is ignored: the model names more than " +
                     std::to_string(MAX_LIBRARIES));
      return false;
    }
    m_tried.insert(name);
    if (m_source.IsNone()) {
      m_warnings.Add("the material library \"" + name + "\" is ignored: no folder or files were given with the model");
      return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes = m_source.Open(name);
    if (!bytes) {
      m_warnings.Add("the material library \"" + name + "\" is not beside the model");
      return false;
    }
    ByteStreamBuffer buffer(TextOf(*bytes));
    std::istream in(&buffer);
    std::string warning;
    tinyobj::LoadMtl(materialMap, materials, &in, &warning, nullptr);
    m_warnings.AddLines(warning);
    m_materials = *materials;  // the parser's list lives only as long as its call
    return true;
  }

  std::vector<tinyobj::material_t>& Materials() { return m_materials; }

 private:
  static constexpr std::size_t MAX_LIBRARIES = 256;

  const MtlSource& m_source;
  Warnings& m_warnings;
  std::set<std::string> m_tried;
  std::vector<tinyobj::material_t> m_materials;
};

// ---- The model, as lines arrive ----

[[noreturn]] void Invalid(std::size_t line, const std::string& what) {
  throw VornEngine::InvalidDataException("OBJ: line " + std::to_string(line) + ": " + what + ".");
}
[[noreturn]] void Malformed(std::size_t line, const std::string& what) {
  throw VornEngine::FormatException("OBJ: line " + std::to_string(line) + ": " + what + ".");
}

class ModelBuilder {
 public:
  ModelBuilder(const Totals& totals, Warnings& warnings) : m_totals(totals), m_warnings(warnings) {
    m_model.Positions.reserve(totals.Positions * 3);
    m_model.Normals.reserve(totals.Normals * 3);
    m_model.Uvs.reserve(totals.Uvs * 2);
    m_model.Corners.reserve(totals.Corners);
    m_model.FaceSizes.reserve(totals.Faces);
    m_model.FaceMaterials.reserve(totals.Faces);
    m_model.Shapes.reserve(totals.Shapes);
  }

  // The parser's callbacks.
  static tinyobj::callback_t Callbacks() {
    tinyobj::callback_t callbacks;
    callbacks.vertex_cb = [](void* self, float x, float y, float z, float) {
      Push(self, &ObjModel::Positions, {x, y, z});
    };
    callbacks.normal_cb = [](void* self, float x, float y, float z) { Push(self, &ObjModel::Normals, {x, y, z}); };
    callbacks.texcoord_cb = [](void* self, float u, float v, float) { Push(self, &ObjModel::Uvs, {u, v}); };
    callbacks.usemtl_cb = [](void* self, const char* name, int material) {
      static_cast<ModelBuilder*>(self)->UseMaterial(name, material);
    };
    callbacks.group_cb = [](void* self, const char** names, int count) {
      std::string name;
      for (int i = 0; i < count; ++i) name += (i ? " " : "") + std::string(names[i]);
      static_cast<ModelBuilder*>(self)->StartShape(std::move(name));
    };
    callbacks.object_cb = [](void* self, const char* name) { static_cast<ModelBuilder*>(self)->StartShape(name); };
    return callbacks;
  }

  // rest is a face line's text after "f".
  void AddFace(std::string_view rest, std::size_t line) {
    const std::size_t first = m_model.Corners.size();
    ForEachCorner(rest, [&](std::string_view corner) { m_model.Corners.push_back(ReadCorner(corner, line)); });
    const std::size_t size = m_model.Corners.size() - first;
    if (size < 3) Invalid(line, "a face has " + std::to_string(size) + " corners, fewer than 3");
    if (!m_shapeOpen) {
      m_model.Shapes.push_back({m_name, static_cast<std::uint32_t>(m_model.FaceSizes.size()), 0});
      m_shapeOpen = true;
    }
    ++m_model.Shapes.back().FaceCount;
    m_model.FaceSizes.push_back(static_cast<int>(size));
    m_model.FaceMaterials.push_back(m_material);
  }

  ObjModel& Model() { return m_model; }

 private:
  static void Push(void* self, std::vector<float> ObjModel::*array, std::initializer_list<float> values) {
    auto& target = static_cast<ModelBuilder*>(self)->m_model.*array;
    target.insert(target.end(), values);
  }

  void UseMaterial(const char* name, int material) {
    m_material = material;
    if (material < 0) m_warnings.Add("the material \"" + std::string(name) + "\" is in no material library");
  }

  void StartShape(std::string name) {
    m_name = std::move(name);
    m_shapeOpen = false;
  }

  // "p", "p/t", "p//n" or "p/t/n".
  ObjCorner ReadCorner(std::string_view corner, std::size_t line) {
    std::string_view fields[3];
    std::size_t count = 0;
    for (std::size_t at = 0;;) {
      std::size_t slash = corner.find('/', at);
      if (count == 3) Malformed(line, "the corner \"" + std::string(corner) + "\" has more than three indices");
      fields[count++] = corner.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
      if (slash == std::string_view::npos) break;
      at = slash + 1;
    }
    // Only the UV of "p//n" may be left out.
    const bool uvOmitted = count == 3 && fields[1].empty();
    const std::size_t positions = m_model.Positions.size() / 3, uvs = m_model.Uvs.size() / 2,
                      normals = m_model.Normals.size() / 3;
    ObjCorner result;
    result.Position = Index(fields[0], m_totals.Positions, positions, "position", corner, line);
    if (count >= 2 && !uvOmitted) result.Uv = Index(fields[1], m_totals.Uvs, uvs, "UV", corner, line);
    if (count == 3) result.Normal = Index(fields[2], m_totals.Normals, normals, "normal", corner, line);
    return result;
  }

  // A 1-based index into all the file gives, or a negative one counting back from what it gave so far.
  static int Index(std::string_view text, std::size_t total, std::size_t sofar, const char* what,
                   std::string_view corner, std::size_t line) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = !text.empty() && end == text.data() + text.size();
    if (error == std::errc() && whole && value > 0 && static_cast<std::size_t>(value) <= total) {
      return static_cast<int>(value - 1);
    }
    if (error == std::errc() && whole && value < 0 && static_cast<std::size_t>(-value) <= sofar) {
      return static_cast<int>(static_cast<std::int64_t>(sofar) + value);
    }
    const std::string quoted = "\"" + std::string(corner) + "\"";
    if (!whole || (error != std::errc() && error != std::errc::result_out_of_range)) {
      Malformed(line, "the corner " + quoted + " holds a " + what + " index that is not a whole number");
    }
    if (error == std::errc() && value == 0) {
      Malformed(line, "the corner " + quoted + " holds index 0; indices start at 1");
    }
    const std::string named = std::string(what) + " index " + std::string(text) + " of the corner " + quoted;
    if (error != std::errc() || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
      Invalid(line, "the " + named + " is past the 32-bit range");
    }
    if (value > 0) Invalid(line, "the " + named + " is out of range: the file has " + std::to_string(total));
    Invalid(line, "the " + named + " is out of range: the file has " + std::to_string(sofar) + " before it");
  }

  const Totals m_totals;
  Warnings& m_warnings;
  ObjModel m_model;
  std::string m_name;
  bool m_shapeOpen = false;
  int m_material = -1;
};

// The text as the parser reads it: one line at a time, each ended by "\n", with face lines read by the builder in
// their place instead. An error is kept and ends the text, so that no exception crosses the parser.
class LineFeed : public std::streambuf {
 public:
  static constexpr std::size_t MAX_NAME_LINE_BYTES = 64 << 10;

  LineFeed(std::string_view text, ModelBuilder& builder) : m_lines(text), m_builder(builder) {}

  void RethrowError() const {
    if (m_error) std::rethrow_exception(m_error);
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_endPending) {
      m_endPending = false;
      setg(&m_end, &m_end, &m_end + 1);
      return traits_type::to_int_type(m_end);
    }
    std::string_view line, rest;
    while (!m_error && m_lines.Next(line)) {
      const LineKind kind = KindOf(line, rest);
      try {
        if (kind == LineKind::Face) {
          m_builder.AddFace(rest, m_lines.Number());
          continue;
        }
        // The parser keeps every word of these lines as a string of its own, some 16 times the line.
        if ((kind == LineKind::Group || kind == LineKind::Names) && line.size() > MAX_NAME_LINE_BYTES) {
          Invalid(m_lines.Number(), "the line has " + std::to_string(line.size()) + " bytes, more than the " +
                                        std::to_string(MAX_NAME_LINE_BYTES) + " any names need");
        }
      } catch (...) {
        m_error = std::current_exception();
        continue;
      }
      if (line.empty()) continue;
      char* begin = const_cast<char*>(line.data());
      setg(begin, begin, begin + line.size());
      m_endPending = true;
      return traits_type::to_int_type(*begin);
    }
    return traits_type::eof();
  }

 private:
  LineCursor m_lines;
  ModelBuilder& m_builder;
  std::exception_ptr m_error;
  char m_end = '\n';
  bool m_endPending = false;
};

ObjMaterial ToMaterial(const tinyobj::material_t& material, const MtlSource& source, Warnings& warnings) {
  std::optional<std::vector<std::uint8_t>> texture;
  if (!material.diffuse_texname.empty()) {
    texture = source.Open(material.diffuse_texname);
    if (!texture) {
      warnings.Add("the texture \"" + material.diffuse_texname + "\" of material \"" + material.name +
                   "\" is not beside the model.");
    }
  }
  return ObjMaterial{material.name,
                     {material.diffuse[0], material.diffuse[1], material.diffuse[2]},
                     material.dissolve,
                     material.diffuse_texname,
                     std::move(texture)};
}

}  // namespace

ObjModel ObjReader::Read(std::span<const std::uint8_t> bytes, const MtlSource& source, std::uint64_t maxTriangles) {
  if (bytes.size() > MAX_INPUT_BYTES) {
    throw VornEngine::InvalidDataException("OBJ: the model has " + std::to_string(bytes.size()) +
                                           " bytes, more than " + std::to_string(MAX_INPUT_BYTES) + ".");
  }
  const std::string_view text = TextOf(bytes);
  const Totals totals = Count(text);
  // A face of fewer than 3 corners is refused with its line as the faces are read.
  if (totals.Corners >= 2 * totals.Faces && totals.Corners - 2 * totals.Faces > maxTriangles) {
    throw VornEngine::InvalidDataException("OBJ: the model has " + std::to_string(totals.Corners - 2 * totals.Faces) +
                                           " triangles, more than the " + std::to_string(maxTriangles) +
                                           " that are read.");
  }
  Warnings warnings;
  ModelBuilder builder(totals, warnings);
  LineFeed feed(text, builder);
  std::istream in(&feed);
  RestrictedMaterialReader materialReader(source, warnings);
  std::string error;
  tinyobj::LoadObjWithCallback(in, ModelBuilder::Callbacks(), &builder, &materialReader, nullptr, &error);
  feed.RethrowError();
  warnings.AddLines(error);

  ObjModel& model = builder.Model();
  for (int material : model.FaceMaterials) {
    if (material >= static_cast<int>(materialReader.Materials().size())) {
      throw VornEngine::InvalidDataException("OBJ: a face names material " + std::to_string(material) + ".");
    }
  }
  model.Materials.reserve(materialReader.Materials().size());
  for (const tinyobj::material_t& material : materialReader.Materials()) {
    model.Materials.push_back(ToMaterial(material, source, warnings));
  }
  return std::move(model);
}

}  // namespace Formats
