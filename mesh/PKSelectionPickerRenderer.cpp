/*
 * Picks faces, vertex groups and edges in a rectangle by drawing each candidate in a colour that
 * stands for its id and reading the drawn pixels back. A pick turns its rectangle into a pixel
 * window, builds temporary objects while filling a map from id to element, renders them with a
 * private camera, destroys them and looks the decoded ids up in the map. The window is held in
 * m_readWindow for the length of the render, because both the face generation and the read-back
 * consult it. The map must be filled by the same pass that colours the meshes, or the ids would
 * name other elements.
 */
#include "mesh/PKSelectionPickerRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKUtility.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/RenderTextureReadWrite.h"
#include "platform/plykit/SortByAddress.h"
#include "scene_view/SelectionPicker.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::Color32;
using VornEngine::Vector3;
using Meshes = std::vector<Plykit::PolyMeshComponent*>;

const Color PKSelectionPickerRenderer::k_Blackf(0, 0, 0, 1);
const Color PKSelectionPickerRenderer::k_Whitef(1, 1, 1, 1);
bool PKSelectionPickerRenderer::s_Initialized = false;
// Stays at Default if Init finds neither of its candidate formats supported.
VornEngine::RenderTextureFormat PKSelectionPickerRenderer::s_RenderTextureFormat =
    VornEngine::RenderTextureFormat::Default;

namespace {

constexpr const char* kTag = "PlykitPicker";
constexpr std::uint32_t kBackground = 0xFFFFFF;
constexpr std::uint32_t kFirstElementId = 2;

Color32 Encode(std::uint32_t id) { return QvCommon::SelectionPicker::EncodeRGBA(id); }
std::uint32_t Decode(const Color32& color) { return QvCommon::SelectionPicker::DecodeRGBA(color); }

// A child of the mesh's object at its origin: it shows the ids exactly where the mesh is, under any parents.
VornEngine::SceneObject* PickingObject(const Plykit::PolyMeshComponent& mesh, const std::string& suffix,
                                       VornEngine::Mesh* shown, VornEngine::Material* material) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(mesh.SceneObject()->Name() + suffix);
  object->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  object->Transform()->SetParent(mesh.Transform(), false);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(shown);
  // DestroyPickingObjects tells a mask from an id object by comparing this material pointer, so
  // masks must carry the very material handed to it.
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
  return object;
}

VornEngine::Mesh* NewMesh(const char* name) {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName(name);
  mesh->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  return mesh;
}

// The black masks that hide vertices and edges behind their own mesh.
void AddDepthMasks(const Meshes& meshes, VornEngine::Material* mask,
                   PKSelectionPickerRenderer::PickingObjects& objects) {
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    auto* filter = mesh->SceneObject()->GetComponent<VornEngine::MeshFilter>();
    // A mesh with no filter or no shared mesh gets no mask, and so hides nothing in the pick.
    if (filter && filter->SharedMesh())
      objects.emplace_back(PickingObject(*mesh, "  (Depth Mask)", filter->SharedMesh(), mask));
  }
}

// Picking objects go with their meshes; a depth mask shows the object's own mesh, which stays, and the face id
// meshes are kept for the next pick.
void DestroyPickingObjects(const PKSelectionPickerRenderer::PickingObjects& objects,
                           VornEngine::Material* maskMaterial, bool keepMeshes = false) {
  for (const auto& object : objects) {
    if (!object) continue;
    auto* renderer = object->GetComponent<VornEngine::MeshRenderer>();
    auto* filter = object->GetComponent<VornEngine::MeshFilter>();
    // The last test matters when there is no mask material: a renderer without a material would
    // otherwise compare equal to null, pass for a mask and keep its generated mesh alive.
    const bool mask = renderer && renderer->SharedMaterial() == maskMaterial && maskMaterial;
    // The mesh is reached through the object's filter, so it has to go before the object does.
    if (!mask && !keepMeshes && filter && filter->SharedMesh())
      VornEngine::Object::DestroyImmediate(filter->SharedMesh());
    VornEngine::Object::DestroyImmediate(object.Get());
  }
  // Destroyed once, after the objects that show it. The face pick passes null here, which leaves
  // the shared built-in material alone.
  if (maskMaterial) VornEngine::Object::DestroyImmediate(maskMaterial);
}

// Null stands for "no depth test": RenderMasked then adds no masks, and the clean-up treats every
// object as an id object.
VornEngine::Material* DepthMaskMaterial(bool doDepthTest) {
  if (!doDepthTest) return nullptr;
  // Each pick creates its own mask material, since the clean-up destroys it and the built-in one
  // has to survive.
  VornEngine::Material* mask = VornEngine::Material::Create(*PKBuiltinMaterials::facePickerMaterial());
  // Black reads back as id 0. Vertex and edge ids start at 2, so a masked pixel finds no entry in
  // their maps and picks nothing.
  mask->SetColor("_Tint", Color(0, 0, 0, 1));
  // Pushed back by one pixel's depth slope and one depth step: a point or line on the surface lies within half a
  // pixel of it, so it passes, while anything a face truly covers stays hidden.
  mask->SetFloat("_OFactors", 1);
  mask->SetFloat("_OUnits", 1);
  return mask;
}

// The vertex and edge renders: with the depth test each mesh's own surface is drawn black over what it hides.
template <class RenderStep>
VornEngine::Texture2D* RenderMasked(const Meshes& meshes, bool doDepthTest,
                                    PKSelectionPickerRenderer::PickingObjects objects, RenderStep render) {
  // The id objects arrive already built, as the caller's argument is evaluated before this body
  // runs. The masks join the same list, so one clean-up call covers both.
  VornEngine::Material* mask = DepthMaskMaterial(doDepthTest);
  if (mask) AddDepthMasks(meshes, mask, objects);
  // The objects must exist until the render has returned, and the texture does not depend on them
  // afterwards.
  VornEngine::Texture2D* texture = render();
  DestroyPickingObjects(objects, mask);
  return texture;
}

// Every pixel of a texture read for a pick.
template <class Visit>
void ForEachPixel(const VornEngine::Texture2D& texture, Visit visit) {
  for (const Color32& pixel : texture.GetPixels32()) visit(Decode(pixel));
}

// The entries of a map in rising id order, with the highest id a map can hold.
template <class Visit>
void ForEachEntry(const PKSelectionPickerRenderer::FaceMap& map, Visit visit) {
  // A face's id is its index, so this overload makes up the id while the generic one below reads
  // it from the key.
  for (std::size_t id = 0; id < map.size(); ++id) visit(static_cast<std::uint32_t>(id), map[id]);
}
// Chosen over the generic form for a FaceMap, where the first member of an entry is a mesh pointer
// and not an id.
std::size_t IdCount(const PKSelectionPickerRenderer::FaceMap& map) { return map.size(); }
template <class Map, class Visit>
void ForEachEntry(const Map& map, Visit visit) {
  // std::map iterates in rising key order, which gives CollectShownIds its ids mesh by mesh.
  for (const auto& [id, entry] : map) visit(id, entry);
}
template <class Map>
std::size_t IdCount(const Map& map) {
  // One past the highest id, so that ids can index an array directly: ids 2 to 5 give a size of 6.
  return map.empty() ? 0 : map.rbegin()->first + 1;
}

// Into the order of their set, so that it is built by appending.
void SortForSet(std::vector<Plykit::Face*>& faces, std::vector<Plykit::Face*>& scratch) {
  Plykit::SortByAddress(faces, scratch);
}
// The unused parameter gives both overloads one signature, so that CollectShownIds can call either
// for its element type.
void SortForSet(std::vector<int>& groups, std::vector<int>&) { std::sort(groups.begin(), groups.end()); }

// Every element whose id shows at least once in the rectangle, per mesh; the texture is destroyed after reading.
template <class Picked, class Map>
Picked CollectShownIds(VornEngine::Texture2D* texture, const Map& map) {
  Picked picked;
  // ReadingOnly returns null for an empty window, which here becomes an empty result.
  if (!texture) return picked;
  std::vector<char> shown(IdCount(map), 0);
  std::uint32_t last = UINT32_MAX;  // no decoded id; neighbouring pixels mostly show one id
  ForEachPixel(*texture, [&](std::uint32_t id) {
    if (id == last) return;
    last = id;
    // The bound drops the white background and other values beyond the map. Ids 0 and 1 of a
    // vertex pick can be marked, but they have no entry and are not visited below.
    if (id < shown.size()) shown[id] = 1;
  });
  VornEngine::Object::DestroyImmediate(texture);
  // Rising ids come mesh by mesh; each mesh's elements are sorted first, so that every one goes in at the end.
  using Element = typename Picked::mapped_type::value_type;
  // Both buffers are reused from mesh to mesh to save allocations.
  std::vector<Element> elements, scratch;
  Plykit::PolyMeshComponent* of = nullptr;
  const auto flush = [&] {
    // Without this return the first change of mesh would add an entry for the null mesh. It also
    // keeps meshes with nothing shown out of the result.
    if (elements.empty()) return;
    SortForSet(elements, scratch);
    auto& into = picked[of];
    // The end hint makes each insertion cheap while the elements arrive sorted. An element already
    // present, as when a mesh is listed twice, is not added again.
    for (const Element& element : elements) into.insert(into.end(), element);
    elements.clear();
  };
  ForEachEntry(map, [&](std::uint32_t id, const auto& entry) {
    if (!shown[id]) return;
    if (entry.first != of) {
      flush();
      of = entry.first;
    }
    elements.push_back(entry.second);
  });
  // The last mesh has no change of mesh after it, so its elements are still waiting here.
  flush();
  return picked;
}

// Truncated thousandths of a coordinate, as the position keys of coincident groups take them.
std::uint32_t HashFloat(float value) {
  // Coordinates match when they fall in the same thousandth, not by distance: 1.2345 and 1.2349
  // both truncate to 1234.
  const auto truncated = static_cast<std::int64_t>(value * 1000.0f);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated) % 2147483647u);
}

// Equal combined hashes alone could join two different positions: the three truncated values are compared too.
struct PositionKey {
  std::uint32_t hx, hy, hz;
  bool operator==(const PositionKey&) const = default;
};
struct PositionKeyHash {
  std::size_t operator()(const PositionKey& key) const {
    // The unsigned sum may wrap, which does no harm: a shared hash only puts two keys in one
    // bucket, and operator== decides.
    return static_cast<std::uint32_t>(key.hx * 841u + key.hy * 29u + key.hz + 658503u);
  }
};
PositionKey KeyOf(const Vector3& p) { return {HashFloat(p.x), HashFloat(p.y), HashFloat(p.z)}; }

}  // namespace

void PKSelectionPickerRenderer::Init() {
  if (s_Initialized) return;
  // Set before the search, so that a system supporting neither format is not queried again on
  // every render.
  s_Initialized = true;
  for (VornEngine::RenderTextureFormat format :
       {VornEngine::RenderTextureFormat::ARGB32, VornEngine::RenderTextureFormat::ARGBFloat}) {
    // The first supported format wins, so ARGB32 is preferred and ARGBFloat is the fallback.
    if (VornEngine::SystemInfo::SupportsRenderTextureFormat(format)) {
      s_RenderTextureFormat = format;
      return;
    }
  }
}

// ---- The off-screen render ----

PKSelectionPickerRenderer::PixelWindow PKSelectionPickerRenderer::WindowOf(const VornEngine::Camera& camera,
                                                                           VornEngine::Rect r, int width,
                                                                           int height) {
  // One negative size replaces both. The face generation and the render resolve sizes by the same
  // rule, and all three must agree or the window would address pixels of a differently sized
  // render.
  if (width < 0 || height < 0) {
    width = camera.PixelWidth();
    height = camera.PixelHeight();
  }
  const VornEngine::Rect v = camera.Rect();
  const VornEngine::Rect p = camera.PixelRect();
  const float t = static_cast<float>(height);
  const float w = r.width / v.width, h = r.height / v.height;
  // Moves the rectangle to the camera's own top-left corner and scales it by the viewport's share,
  // because PrepareCamera stretches the view over the whole target.
  const float x = (r.x - p.x) / v.width, y = (r.y - (t - (p.y + p.height))) / v.height;
  // The window ends where the rectangle ends: a rectangle reaching past the left or bottom edge is clipped, not
  // pushed inwards over pixels it does not cover.
  const int column = static_cast<int>(std::floor(x));
  // Flips to rows counted from the bottom. With a full 800 by 600 view, a rectangle at (10, 20) of
  // size 100 by 50 gives y = 20 and row 600 - 20 - 50 = 530, so the window is columns 10 to 110
  // and rows 530 to 580, ends excluded.
  const int row = static_cast<int>(std::floor(t - y - h));
  PixelWindow window;
  window.x0 = std::max(0, column);
  window.y0 = std::max(0, row);
  // The end is counted from the unclipped column: a rectangle at x = -5 of width 20 covers columns
  // 0 to 15, not 0 to 20. One wholly to the left ends below zero and makes the window empty, as
  // does a width under one pixel, which floors to 0.
  window.x1 = std::min(column + static_cast<int>(std::floor(w)), width);
  window.y1 = std::min(row + static_cast<int>(std::floor(h)), height);
  return window;
}

// A rectangle over no pixel renders nothing and picks nothing.
template <class RenderStep>
VornEngine::Texture2D* PKSelectionPickerRenderer::ReadingOnly(const PixelWindow& window, RenderStep render) {
  // The render step is skipped as well, so the caller's id map stays empty.
  if (window.Empty()) return nullptr;
  struct Limit {
    std::optional<PixelWindow>& window;
    // Runs on every way out, exceptions included, so that a later render outside a pick reads the
    // whole target again.
    ~Limit() { window.reset(); }
  } limit{m_readWindow};
  m_readWindow = window;
  return render();
}

VornEngine::Texture2D* PKSelectionPickerRenderer::RenderWithReplacementShader(const VornEngine::Camera& camera,
                                                                              VornEngine::Shader* shader,
                                                                              std::string_view tag, int width,
                                                                              int height) {
  Init();
  if (width < 0 || height < 0) {
    width = camera.PixelWidth();
    height = camera.PixelHeight();
  }
  VornEngine::Camera* picking = &PickingCamera();
  // Copies the source camera's settings first; the calls below then override those that would
  // spoil the ids, so they have to come after it.
  picking->CopyFrom(camera);
  picking->SetCullingMask(0x7FFFFFFF);
  picking->SetRenderingPath(VornEngine::RenderingPath::Forward);
  picking->SetEnabled(false);
  picking->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  // Pixels that no element covers keep this white, which the picks discard.
  picking->SetBackgroundColor(k_Whitef);
  picking->SetAllowHDR(false);
  // Averaging samples along an outline would mix two id colours into a third that names some
  // unrelated element.
  picking->SetAllowMSAA(false);
  picking->SetForceIntoRenderTexture(true);
  // Inside a pick only the pixels under its rectangle are drawn and copied out.
  const PixelWindow read = m_readWindow.value_or(PixelWindow{0, 0, width, height});
  const int readWidth = read.x1 - read.x0, readHeight = read.y1 - read.y0;
  picking->SetScissorRect(VornEngine::Rect{static_cast<float>(read.x0), static_cast<float>(read.y0),
                                           static_cast<float>(readWidth), static_cast<float>(readHeight)});
  // Linear: nothing may convert the id colours.
  VornEngine::RenderTexture* target = VornEngine::RenderTexture::GetTemporary(
      width, height, 16, s_RenderTextureFormat, VornEngine::RenderTextureReadWrite::Linear, 1);
  // Remembered so that whatever the surrounding code was rendering to is active again when the
  // pick ends.
  VornEngine::RenderTexture* previous = VornEngine::RenderTexture::Active();
  picking->SetTargetTexture(target);
  VornEngine::RenderTexture::SetActive(target);
  PrepareCamera(*picking);
  Render(*picking, shader, tag);
  VornEngine::Texture2D* texture =
      VornEngine::Texture2D::Create(readWidth, readHeight, VornEngine::TextureFormat::ARGB32, false, true);
  // Reads from the active render texture, so the target must stay active until this is done. The
  // window's lower left corner lands at (0, 0) of the copy.
  texture->ReadPixels({static_cast<float>(read.x0), static_cast<float>(read.y0), static_cast<float>(readWidth),
                       static_cast<float>(readHeight)},
                      0, 0);
  texture->Apply();
  VornEngine::RenderTexture::SetActive(previous);
  // The camera is kept between picks, so it must let go of the target before that is released.
  picking->SetTargetTexture(nullptr);
  VornEngine::RenderTexture::ReleaseTemporary(target);
  return texture;
}

// Kept on a template: a template belongs to no scene, so no scene-wide search or camera list finds it, no save
// writes it and the frame never draws it; each pick copies every setting it draws with into it again.
VornEngine::Camera& PKSelectionPickerRenderer::PickingCamera() {
  if (!m_camera) {
    VornEngine::SceneObject* holder = VornEngine::SceneObject::CreateTemplate("PKSelectionPicker Camera");
    holder->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    m_camera = holder->AddComponent<VornEngine::Camera>();
  }
  return *m_camera;
}

void PKSelectionPickerRenderer::PrepareCamera(VornEngine::Camera& camera) {
  // Read before the viewport changes and set again afterwards, so that widening the view to the
  // whole target does not alter the source camera's proportions.
  const float aspect = camera.Aspect();
  camera.SetRect({0, 0, 1, 1});
  camera.SetAspect(aspect);
}

void PKSelectionPickerRenderer::Render(VornEngine::Camera& camera, VornEngine::Shader* shader, std::string_view tag) {
  camera.RenderWithReplacement(shader, tag);
}

// Negative sizes are passed on as they are and resolved in RenderWithReplacementShader. The same
// holds for the vertex and edge versions.
VornEngine::Texture2D* PKSelectionPickerRenderer::RenderFacesWithRepacementShader(const VornEngine::Camera& camera,
                                                                                  VornEngine::Shader* shader,
                                                                                  std::string_view tag, int width,
                                                                                  int height) {
  return RenderWithReplacementShader(camera, shader, tag, width, height);
}

VornEngine::Texture2D* PKSelectionPickerRenderer::RenderVerticesWithRepacementShader(
    const VornEngine::Camera& camera, VornEngine::Shader* shader, std::string_view tag, int width, int height) {
  return RenderWithReplacementShader(camera, shader, tag, width, height);
}

VornEngine::Texture2D* PKSelectionPickerRenderer::RenderEdgesWithRepacementShader(const VornEngine::Camera& camera,
                                                                                  VornEngine::Shader* shader,
                                                                                  std::string_view tag, int width,
                                                                                  int height) {
  return RenderWithReplacementShader(camera, shader, tag, width, height);
}

// ---- Faces ----

PKSelectionPickerRenderer::PickingObjects PKSelectionPickerRenderer::GenerateFacePickingObjects(
    const VornEngine::Camera& camera, const Meshes& meshes, FaceMap& map, int width, int height) {
  PickingObjects objects;
  VornEngine::Material* material = PKBuiltinMaterials::facePickerMaterial();
  material->SetColor("_Tint", k_Whitef);
  m_faceMeshes.KeepOnly(meshes);
  if (width < 0 || height < 0) {
    width = camera.PixelWidth();
    height = camera.PixelHeight();
  }
  // The picking camera draws with this camera's matrices over the whole render; two pixels of margin.
  const PixelWindow read = m_readWindow.value_or(PixelWindow{0, 0, width, height});
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  constexpr float kMargin = 2;
  // Pixel x becomes 2x / width - 1, and rows go the same way. In a render 800 wide, columns 10 to
  // 110 widen to 8 and 112 and give -0.98 to -0.72. For a whole render the margin reaches just
  // outside -1 to 1.
  const FaceIdMeshCache::ClipWindow window{2 * (read.x0 - kMargin) / w - 1, 2 * (read.x1 + kMargin) / w - 1,
                                           2 * (read.y0 - kMargin) / h - 1, 2 * (read.y1 + kMargin) / h - 1};
  const VornEngine::Matrix4x4 worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  std::size_t faceCount = map.size();
  for (Plykit::PolyMeshComponent* mesh : meshes) faceCount += mesh->Mesh().Faces().size();
  // Room for every face of every mesh, an upper bound because only the faces that can show are
  // added.
  map.reserve(faceCount);
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    // The map's present size is the first id for this mesh, so its faces must be appended before
    // the next mesh is asked for. If the first mesh shows three faces they take ids 0 to 2, and
    // the second starts at 3.
    const FaceIdMeshCache::Shown shown =
        m_faceMeshes.For(*mesh, static_cast<std::uint32_t>(map.size()),
                         worldToClip * mesh->Transform()->LocalToWorldMatrix(), window);
    for (const auto& face : shown.faces) map.emplace_back(mesh, face.get());
    // The mesh belongs to m_faceMeshes, which is why the face render asks the clean-up to keep
    // meshes.
    objects.emplace_back(PickingObject(*mesh, " (Face Depth Test)", shown.mesh, material));
  }
  return objects;
}

VornEngine::Texture2D* PKSelectionPickerRenderer::RenderSelectionPickerTexture(const VornEngine::Camera& camera,
                                                                               const Meshes& meshes, FaceMap& map,
                                                                               int width, int height) {
  // Has to precede the render, which draws these objects, and it fills the map that decodes the
  // result.
  const PickingObjects objects = GenerateFacePickingObjects(camera, meshes, map, width, height);
  VornEngine::Texture2D* texture =
      RenderFacesWithRepacementShader(camera, PKBuiltinMaterials::selectionPickerShader(), kTag, width, height);
  DestroyPickingObjects(objects, nullptr, true);
  return texture;
}

PickedFaces PKSelectionPickerRenderer::PickFacesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                                                       const Meshes& meshes, int renderTextureWidth,
                                                       int renderTextureHeight) {
  FaceMap map;
  VornEngine::Texture2D* texture =
      ReadingOnly(WindowOf(camera, pickerRect, renderTextureWidth, renderTextureHeight), [&] {
        return RenderSelectionPickerTexture(camera, meshes, map, renderTextureWidth, renderTextureHeight);
      });
  // One visible pixel is enough to pick a face, unlike an edge.
  return CollectShownIds<PickedFaces>(texture, map);
}

// ---- Vertices ----

PKSelectionPickerRenderer::PickingObjects PKSelectionPickerRenderer::GenerateVertexPickingObjects(
    const Meshes& meshes, bool /*doDepthTest: the masks are added by the render step*/, VertexMap& map) {
  PickingObjects objects;
  std::uint32_t id = kFirstElementId;
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    const Plykit::PolyMesh& poly = mesh->Mesh();
    const auto& groups = poly.SharedVertices();
    // The cap leaves room for four corners a group: 16382 * 4 = 65528 vertices. It counts group
    // indexes, so empty groups use it up too.
    const int count = std::min(static_cast<int>(groups.size()), MaxVertexGroups);
    // One billboard quad per group, laid out as the vertex overlays draw points, each in its group's id colour.
    std::vector<Vector3> points;
    std::vector<Color32> colors;
    for (int g = 0; g < count; ++g) {
      // An empty group has no position and takes no id, so the map stores the group index: with
      // group 1 empty, groups 0 and 2 get ids 2 and 3.
      if (groups[g].empty()) continue;
      const Color32 color = Encode(id);
      map[id++] = {mesh, g};
      points.push_back(poly.Positions()[groups[g][0]]);
      // One colour for each corner of the quad, in the order of the points, or the colours would
      // slide onto neighbouring groups.
      colors.insert(colors.end(), 4, color);
    }
    VornEngine::Mesh* shown = NewMesh("Vertex Billboard");
    PKUtility::BuildVertexMeshLegacy(points, k_Whitef, *shown, nullptr);
    // Set after the build, which is handed plain white, so that the ids are the colours that
    // remain.
    shown->SetColors32(colors);
    objects.emplace_back(
        PickingObject(*mesh, "  (Vertex Billboards)", shown, PKBuiltinMaterials::vertexPickerMaterial()));
  }
  return objects;
}

VornEngine::Texture2D* PKSelectionPickerRenderer::RenderSelectionPickerTexture(const VornEngine::Camera& camera,
                                                                               const Meshes& meshes, bool doDepthTest,
                                                                               VertexMap& map, int width, int height) {
  return RenderMasked(meshes, doDepthTest, GenerateVertexPickingObjects(meshes, doDepthTest, map), [&] {
    return RenderVerticesWithRepacementShader(camera, PKBuiltinMaterials::selectionPickerShader(), kTag, width, height);
  });
}

PickedVertices PKSelectionPickerRenderer::PickVerticesInRect(const VornEngine::Camera& camera,
                                                             VornEngine::Rect pickerRect, const Meshes& meshes,
                                                             bool doDepthTest, int renderTextureWidth,
                                                             int renderTextureHeight) {
  VertexMap map;
  VornEngine::Texture2D* texture =
      ReadingOnly(WindowOf(camera, pickerRect, renderTextureWidth, renderTextureHeight), [&] {
        return RenderSelectionPickerTexture(camera, meshes, doDepthTest, map, renderTextureWidth,
                                            renderTextureHeight);
      });
  PickedVertices picked = CollectShownIds<PickedVertices>(texture, map);
  // Coincident groups come together.
  for (auto& [mesh, groups] : picked) {
    const Plykit::PolyMesh& poly = mesh->Mesh();
    // Used as a set; the stored value is not read.
    std::unordered_map<PositionKey, bool, PositionKeyHash> keys;
    // The keys are gathered before any group is added, so one pass below is enough. Picked groups
    // have a first vertex, because empty ones were given no id.
    for (int g : groups) keys.emplace(KeyOf(poly.Positions()[poly.SharedVertices()[g][0]]), true);
    const auto& all = poly.SharedVertices();
    // Goes over all groups, including those beyond MaxVertexGroups, so a group that was not drawn
    // still joins when it coincides with a picked one. Of several quads at one place the pixels
    // may show just one.
    for (int g = 0; g < static_cast<int>(all.size()); ++g)
      if (!all[g].empty() && keys.count(KeyOf(poly.Positions()[all[g][0]]))) groups.insert(g);
  }
  return picked;
}

// ---- Edges ----

PKSelectionPickerRenderer::PickingObjects PKSelectionPickerRenderer::GenerateEdgePickingObjects(
    const Meshes& meshes, bool /*doDepthTest: the masks are added by the render step*/, EdgeMap& map) {
  PickingObjects objects;
  std::uint32_t id = kFirstElementId;
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    const Plykit::PolyMesh& poly = mesh->Mesh();
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    int lines = 0;
    // Lines are drawn face by face, so an edge that two faces share gets a line and an id from
    // each.
    for (const auto& face : poly.Faces()) {
      for (const Plykit::Edge& edge : face->Edges()) {
        // The cap is per mesh: 32766 lines make 65532 vertices. This break leaves only the face's
        // edges, hence the second test after the loop.
        if (lines == MaxEdgeLines) break;
        const Color32 color = Encode(id);
        map[id++] = {mesh, edge};
        vertices.push_back(poly.Positions()[edge.a]);
        vertices.push_back(poly.Positions()[edge.b]);
        // The same colour at both ends, since blending between two different ones would produce
        // false ids along the line.
        colors.insert(colors.end(), {color, color});
        ++lines;
      }
      if (lines == MaxEdgeLines) break;
    }
    std::vector<int> indexes(vertices.size());
    // Vertices were added in pairs and are not shared, so line n joins vertices 2n and 2n + 1.
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<int>(i);
    VornEngine::Mesh* shown = NewMesh("Edge Billboard");
    shown->SetVertices(vertices);
    shown->SetColors32(colors);
    shown->SetIndices(indexes, VornEngine::MeshTopology::Lines, 0);
    objects.emplace_back(
        PickingObject(*mesh, "  (Edge Billboards)", shown, PKBuiltinMaterials::edgePickerMaterial()));
  }
  return objects;
}

VornEngine::Texture2D* PKSelectionPickerRenderer::RenderSelectionPickerTexture(const VornEngine::Camera& camera,
                                                                               const Meshes& meshes, bool doDepthTest,
                                                                               EdgeMap& map, int width, int height) {
  // The argument fills the map before the render starts, as in the vertex version.
  return RenderMasked(meshes, doDepthTest, GenerateEdgePickingObjects(meshes, doDepthTest, map), [&] {
    return RenderEdgesWithRepacementShader(camera, PKBuiltinMaterials::selectionPickerShader(), kTag, width, height);
  });
}

PickedEdges PKSelectionPickerRenderer::PickEdgesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                                                       const Meshes& meshes, bool doDepthTest,
                                                       int renderTextureWidth, int renderTextureHeight) {
  EdgeMap map;
  VornEngine::Texture2D* texture =
      ReadingOnly(WindowOf(camera, pickerRect, renderTextureWidth, renderTextureHeight), [&] {
        return RenderSelectionPickerTexture(camera, meshes, doDepthTest, map, renderTextureWidth,
                                            renderTextureHeight);
      });
  // Nothing was rendered for an empty window, so there is no texture to read or destroy.
  if (!texture) return {};
  std::map<std::uint32_t, int> counts;
  ForEachPixel(*texture, [&](std::uint32_t id) {
    // Leaves out the depth mask and the background, which would otherwise be counted for most
    // pixels without naming an edge.
    if (id != 0 && id != kBackground) ++counts[id];
  });
  VornEngine::Object::DestroyImmediate(texture);
  PickedEdges picked;
  for (const auto& [id, count] : counts) {
    // Pixels are totalled per id over the whole rectangle and need not touch: an id seen once is
    // dropped, one seen twice is kept.
    if (count < k_MinEdgePixelsForValidSelection) continue;
    auto found = map.find(id);
    // Lines of different faces that yield equal edges end up as one entry in the mesh's set.
    if (found != map.end()) picked[found->second.first].insert(found->second.second);
  }
  return picked;
}

}  // namespace Arbelt::PlykitIntegration
