/*
 * Turns a font file into a Font3D whose slots hold extruded glyph templates. Make resolves the
 * path with FontFile and asks SetOf for the file's meshes; on first use MakeSet derives one scale
 * from the height of H and runs Extrude on the glyphs the font has. Extrude passes the outline
 * through Flatten, the tessellator and Clean before it builds caps and walls. The mesh data is
 * shared between calls through a static cache, while MakeTemplate creates new scene objects and
 * meshes for each font asset.
 */
#include "generators/Font3DMaker.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PolygonTessellator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/FontLibrary.h"

namespace Tavrin {

using VornEngine::PolygonTessellator;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::GlyphOutline;
using VornEngine::UI::OutlineSegment;

const std::array<Font3DMaker::Typeface, 3> Font3DMaker::kTypefaces = {{
    {"LiberationSans-Regular.ttf", "fonts-liberation2", "/usr/share/fonts/truetype/liberation2"},
    {"OldStandard-Regular.ttf", "fonts-oldstandard", "/usr/share/fonts/truetype/fonts-oldstandard"},
    {"DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra", "/usr/share/fonts/truetype/dejavu"},
}};

namespace {

// Fixed subdivisions: with glyph curves of a few hundred font units, the chord error stays within 0.2 % of the
// cap height.
constexpr int kConicSteps = 8;
constexpr int kCubicSteps = 16;

// Each glyph's mesh, or none when the font lacks it; the space's is empty.
using GlyphSet = std::array<std::optional<Font3DMaker::GlyphMesh>, Font3D::kSlotCount>;

// Skips a point exactly equal to the one before it, which would make an edge of no length.
void AddPoint(PolygonTessellator::Contour& contour, const Vector2& p) {
  if (contour.empty() || !(contour.back().x == p.x && contour.back().y == p.y)) contour.push_back(p);
}

std::vector<PolygonTessellator::Contour> Flatten(const GlyphOutline& outline) {
  std::vector<PolygonTessellator::Contour> contours;
  for (const auto& source : outline.contours) {
    PolygonTessellator::Contour contour;
    Vector2 from{source.startX, source.startY};
    AddPoint(contour, from);
    for (const OutlineSegment& s : source.segments) {
      const Vector2 to{s.x, s.y};
      const Vector2 c1{s.c1x, s.c1y};
      const Vector2 c2{s.c2x, s.c2y};
      if (s.kind == OutlineSegment::Kind::Conic) {
        // The start is already in the contour and the end is added after the branches, so only
        // inner points are computed: 7 for a conic. At k = 4 the weights of start, control point
        // and end are 0.25, 0.5 and 0.25.
        for (int k = 1; k < kConicSteps; ++k) {
          const float t = static_cast<float>(k) / kConicSteps;
          const float u = 1.0f - t;
          AddPoint(contour, from * (u * u) + c1 * (2.0f * u * t) + to * (t * t));
        }
      } else if (s.kind == OutlineSegment::Kind::Cubic) {
        for (int k = 1; k < kCubicSteps; ++k) {
          const float t = static_cast<float>(k) / kCubicSteps;
          const float u = 1.0f - t;
          AddPoint(contour,
                   from * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + to * (t * t * t));
        }
      }
      // The end is added as given, not evaluated at t = 1, so the next segment starts from exactly
      // this point. A straight segment adds nothing else.
      AddPoint(contour, to);
      from = to;
    }
    // Contours close implicitly, from the last point to the first, so a repeated start would add
    // an edge of no length.
    if (contour.size() > 1 && contour.front().x == contour.back().x && contour.front().y == contour.back().y) {
      contour.pop_back();
    }
    contours.push_back(std::move(contour));
  }
  return contours;
}

// Shoelace sum, positive for counter-clockwise contours: the unit square gives 2. Clean only asks
// whether it is zero, as for (0,0), (4,0), (2,0), which runs back over itself.
float TwiceArea(const PolygonTessellator::Contour& c) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vector2& a = c[i];
    const Vector2& b = c[(i + 1) % c.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice;
}

// Repeated points and contours under three points or of zero area go.
std::vector<PolygonTessellator::Contour> Clean(const std::vector<PolygonTessellator::Contour>& contours) {
  std::vector<PolygonTessellator::Contour> kept;
  for (const auto& source : contours) {
    PolygonTessellator::Contour contour;
    for (const Vector2& p : source) AddPoint(contour, p);
    while (contour.size() > 1 && contour.front().x == contour.back().x && contour.front().y == contour.back().y) {
      contour.pop_back();
    }
    if (contour.size() >= 3 && TwiceArea(contour) != 0.0f) kept.push_back(std::move(contour));
  }
  return kept;
}

// Without any point this returns a negative number, which MakeSet's test for a positive height
// turns into scale 0.
float InkHeight(const GlyphOutline& outline) {
  float low = 1e30f;
  float high = -1e30f;
  for (const auto& contour : Flatten(outline)) {
    for (const Vector2& p : contour) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
  }
  return high - low;
}

GlyphSet MakeSet(VornEngine::UI::FontFace& face) {
  GlyphSet set;
  const float capHeight = InkHeight(face.Outline(face.GlyphIndex(U'H')));
  // One scale for the whole face keeps the glyphs' proportions: with an H of 1400 units, a
  // 700-unit letter becomes 0.125 tall.
  const float scale = capHeight > 0.0f ? Font3DMaker::kCapHeight / capHeight : 0.0f;
  for (int slot = 0; slot < Font3D::kSlotCount; ++slot) {
    const char16_t character = Font3D::CharacterOf(slot);
    const std::uint32_t index = face.GlyphIndex(character);
    // Tested before the index, so that the space has an empty mesh, and thus a template, even in a
    // font without that glyph. Other characters with index 0 stay without a mesh and leave their
    // slot empty.
    if (character == u' ') {
      set[slot] = Font3DMaker::GlyphMesh{};
    } else if (index != 0) {
      set[slot] = Font3DMaker::Extrude(face.Outline(index), scale);
    }
  }
  return set;
}

// Made once per font file for the process; the meshes are plain data, so engines come and go around them.
std::shared_ptr<const GlyphSet> SetOf(const std::filesystem::path& file) {
  static std::map<std::string, std::shared_ptr<const GlyphSet>> sets;
  // The key is the path as written, so two spellings of one file make two sets. If making a set
  // throws, nothing is stored and the next call tries again.
  if (auto found = sets.find(file.string()); found != sets.end()) return found->second;
  auto set = std::make_shared<const GlyphSet>(MakeSet(*VornEngine::UI::FontLibrary::FaceAt(file)));
  sets.emplace(file.string(), set);
  return set;
}

VornEngine::SceneObject* MakeTemplate(std::string_view name, const Font3DMaker::GlyphMesh& data) {
  VornEngine::SceneObject* glyph = VornEngine::SceneObject::CreateTemplate(std::string(name));
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName(std::string(name));
  if (!data.vertices.empty()) {
    mesh->SetVertices(data.vertices);
    mesh->SetTriangles(data.triangles, 0);
    mesh->RecalculateNormals();
  }
  glyph->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  glyph->AddComponent<VornEngine::MeshRenderer>();
  glyph->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);
  return glyph;
}

}  // namespace

std::filesystem::path Font3DMaker::FontFile(int fontType, const std::filesystem::path& folder) {
  if (fontType < 0 || fontType >= static_cast<int>(kTypefaces.size())) {
    throw VornEngine::ArgumentOutOfRangeException("Font type " + std::to_string(fontType) + " is unknown.",
                                                  "fontType");
  }
  const Typeface& typeface = kTypefaces[fontType];
  if (!folder.empty()) return folder / typeface.file;
  // An empty variable counts as unset.
  if (const char* variable = std::getenv(std::string(FontsFolderVariable).c_str()); variable && *variable) {
    return std::filesystem::path(variable) / typeface.file;
  }
  return std::filesystem::path(typeface.packageFolder) / typeface.file;
}

Font3D* Font3DMaker::Make(int fontType, const std::filesystem::path& folder) {
  // Runs before the asset is created, so an unknown type throws without leaving one behind, and
  // kTypefaces can be indexed below without another check.
  const std::filesystem::path file = FontFile(fontType, folder);
  Font3D* font = VornEngine::DataAsset::Create<Font3D>();
  std::shared_ptr<const GlyphSet> set;
  try {
    set = SetOf(file);
  } catch (const VornEngine::IOException& e) {
    VornEngine::Debug::LogError("The 3D text font '" + file.string() + "' cannot be read (" + e.Message() +
                                "); install the package " + std::string(kTypefaces[fontType].package) + ".");
    return font;
  }
  for (int slot = 0; slot < Font3D::kSlotCount; ++slot) {
    if ((*set)[slot]) font->slots[slot] = MakeTemplate(Font3D::kSlotNames[slot], *(*set)[slot]);
  }
  return font;
}

Font3DMaker::GlyphMesh Font3DMaker::Extrude(const GlyphOutline& outline, float scale) {
  const std::vector<PolygonTessellator::Contour> contours =
      Clean(PolygonTessellator::Boundaries(Flatten(outline), outline.evenOdd));
  GlyphMesh mesh;
  if (contours.empty()) return mesh;

  float low = 1e30f;
  float high = -1e30f;
  for (const auto& contour : contours) {
    for (const Vector2& p : contour) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
    }
  }
  // Ink from x = 100 to 700 has its centre at 400 and is moved to -300 to 300 before scaling; y is
  // only scaled, which keeps the baseline.
  const float centre = (low + high) * 0.5f;
  // Each contour point's position, computed once so that caps and walls meet exactly.
  std::vector<Vector2> placed;
  for (const auto& contour : contours) {
    // Laid end to end in contour order: the tessellator's indices and the wall loop's running
    // offset both count through this list.
    for (const Vector2& p : contour) placed.push_back({(p.x - centre) * scale, p.y * scale});
  }
  const float half = kDepth * 0.5f;
  const int count = static_cast<int>(placed.size());
  // All front points come first, then all back points, so front point i has its twin at count + i.
  // For a square these are 0-3 and 4-7, and wall vertices start at 8.
  for (float z : {-half, half}) {
    for (const Vector2& p : placed) mesh.vertices.push_back({p.x, p.y, z});
  }
  // Caps: the front (z = -D/2) faces -Z, the back faces +Z; cross(b - a, c - a) points out. The tessellator winds
  // all its triangles one way, flat ones (from collinear outline points) included, which must stay so that the cap
  // meets every wall edge; the way is read from the total area.
  const std::vector<std::array<int, 3>> triangles = PolygonTessellator::Triangles(contours);
  float total = 0.0f;
  for (const auto& t : triangles) {
    const Vector2 a = placed[t[0]];
    const Vector2 b = placed[t[1]];
    const Vector2 c = placed[t[2]];
    total += (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  }
  for (const auto& t : triangles) {
    const int i = t[0];
    // After this i, j, k runs counter-clockwise seen from +Z, as the back needs; the front takes
    // it reversed.
    const int j = total > 0.0f ? t[1] : t[2];
    const int k = total > 0.0f ? t[2] : t[1];
    mesh.triangles.insert(mesh.triangles.end(), {i, k, j});                          // front
    mesh.triangles.insert(mesh.triangles.end(), {count + i, count + j, count + k});  // back
  }
  // Walls: one quad of four own vertices per contour edge. Outer contours run counter-clockwise and holes
  // clockwise, so the solid is on each edge's left and the outside on its right.
  int first = 0;
  for (const auto& contour : contours) {
    const int n = static_cast<int>(contour.size());
    for (int e = 0; e < n; ++e) {
      const Vector2 p0 = placed[first + e];
      const Vector2 p1 = placed[first + (e + 1) % n];
      const int base = static_cast<int>(mesh.vertices.size());
      mesh.vertices.insert(mesh.vertices.end(), {{p0.x, p0.y, -half}, {p1.x, p1.y, -half}, {p1.x, p1.y, half},
                                                 {p0.x, p0.y, half}});
      // For an edge from (0,0) to (1,0), cross(b - a, c - a) points to -Y, away from the solid
      // above it.
      mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    first += n;
  }
  return mesh;
}

}  // namespace Tavrin
