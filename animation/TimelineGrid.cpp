/*
 * Draws the grid lines from a command buffer callback on the camera that Init attaches.
 * SetGridParameters builds the line meshes, UpdateGraphics stores the view and asks for a refresh,
 * and OnCommandBufferRefresh turns that view into one shared position plus a scale and an alpha
 * per level. Parameters have to be set before UpdateGraphics, which throws otherwise. Positions
 * are in viewport heights with the origin in the middle, so the top edge is at y 0.5.
 */
#include "animation/TimelineGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

constexpr int kNoSkip = INT_MAX;

float EaseOutQuad(float start, float end, float value) { return start - (end - start) * value * (value - 2); }

// Fades a level out as p modulo 3 rises. EaseOutQuad(1, 0, a) equals (1 - a) squared, so a = 0 is
// full alpha and a = 1 is invisible. With fade 0.4 and p = 1.5, q is 0.5, r 0.833 and a 0.667,
// which leaves 0.11 of the line colour's alpha; above q = 0.6 nothing shows.
void SetAlpha(VornEngine::Material* material, const VornEngine::Color& lineColor, float fade, float p) {
  if (!material) return;
  const float q = std::fmod(p, 3.0f) / 3.0f;
  float a = 1;
  if (q <= 1 - fade) {
    const float r = q / (1 - fade);
    a = r <= 0.5f ? 0.0f : (r - 0.5f) * 2;
  }
  VornEngine::Color color = lineColor;
  color.a = lineColor.a * EaseOutQuad(1, 0, a);
  material->SetColor("_Color", color);
}

// 4096 pixels with 5 lines and secondary 5 give 4096 / 125 / 2 = 16.4, so 17 repeats.
int Repeat(float viewport, int lines, int secondary) {
  return std::max(1, static_cast<int>(std::ceil(viewport / static_cast<float>(lines * secondary * secondary) * 0.5f)));
}

}  // namespace

void TimelineGrid::Init(VornEngine::Camera* camera) {
  m_camera.Attach(camera, [this](VornEngine::CommandBuffer& buffer) { OnCommandBufferRefresh(buffer); });
  VornEngine::Shader* shader = VornEngine::Shader::Find("Arbelt/DaRevadi/TimelineGrid");
  for (Materials* materials : {&m_verticalMaterials, &m_horizontalMaterials}) {
    for (auto& material : *materials) {
      // Init can run again: the earlier material is destroyed before its reference is replaced.
      if (material) VornEngine::Object::DestroyImmediate(material.Get());
      material = VornEngine::Material::Create(shader);
    }
  }
}

void TimelineGrid::SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters, Vector2 viewportSize) {
  m_parameters = std::move(parameters);
  // Must come before the references are overwritten, or the old meshes would be left behind
  // undestroyed. It also nulls the levels that fixed rows do not fill.
  DestroyMeshes();
  const TimelineGridParameters& p = *m_parameters;
  const int repeatV = Repeat(viewportSize.x, p.VertLines, p.VertLinesSecondary);
  const int repeatH = Repeat(viewportSize.y, p.HorLines, p.HorLinesSecondary);
  for (auto& mesh : m_vertical)
    mesh = CreateGridMesh(p.VertLines * p.VertLinesSecondary, true, repeatV, repeatH, kNoSkip, true);
  if (p.FixedHeight < 0) {
    for (auto& mesh : m_horizontal)
      mesh = CreateGridMesh(p.HorLines * p.HorLinesSecondary, false, repeatH, repeatV, kNoSkip, true);
  } else {
    m_horizontal[0] = CreateGridMesh(p.HorLines, false, 1, repeatV, kNoSkip, false);
  }
}

VornEngine::Mesh* TimelineGrid::CreateGridMesh(int count, bool isVertical, int repeat, int lineLength, int skipLine,
                                               bool drawLastLine) {
  const float length = static_cast<float>(lineLength <= 999 ? lineLength * 100 : lineLength);
  const int n = repeat * count;  // line 0 is never drawn; the slots left over stay at the origin
  const size_t slots = static_cast<size_t>(2 * (n - n / skipLine));
  std::vector<Vector3> vertices(slots);
  std::vector<int> indices(slots, 0);
  const int last = drawLastLine ? n - 1 : n - 2;
  size_t slot = 0;
  for (int i = 1; i <= last && slot + 1 < slots; ++i) {
    if (i % skipLine == 0) continue;
    const float at = static_cast<float>(i) / static_cast<float>(count);
    vertices[slot] = isVertical ? Vector3{at, 0, 0} : Vector3{0, -at, 0};
    vertices[slot + 1] = isVertical ? Vector3{at, -length, 0} : Vector3{length, -at, 0};
    indices[slot] = static_cast<int>(slot);
    indices[slot + 1] = static_cast<int>(slot + 1);
    slot += 2;
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("TimelineGrid");
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::vector<VornEngine::Color>(slots, VornEngine::Color::white));
  mesh->SetIndices(std::move(indices), VornEngine::MeshTopology::Lines, 0);
  return mesh;
}

void TimelineGrid::UpdateGraphics(const TimelineView& view) {
  if (!m_parameters) throw VornEngine::InvalidOperationException("Call SetGridParameters method first");
  // Stored before the refresh because the callback receives just the buffer and reads the view
  // from here.
  m_view = view;
  m_camera.Refresh();
}

void TimelineGrid::OnCommandBufferRefresh(VornEngine::CommandBuffer& buffer) {
  if (!m_parameters) throw VornEngine::InvalidOperationException("Call SetGridParameters method first");
  TimelineGridParameters& p = *m_parameters;
  const bool fixed = p.FixedHeight > 0;
  // Written into the shared parameters, so their other holders see it too; it has to precede the
  // read of HS below.
  if (fixed) p.HorLinesSecondary = 2;
  const float VL = static_cast<float>(p.VertLines), VS = static_cast<float>(p.VertLinesSecondary);
  const float HL = static_cast<float>(p.HorLines), HS = static_cast<float>(p.HorLinesSecondary);
  const Vector2 size = m_view.NormalizedSize, offset = m_view.NormalizedOffset, viewport = m_view.ViewportSize;
  // The distance scrolled down, in viewport heights; offset.y 1 is the top. With size.y 0.25 and
  // offset.y 0.5 it is 0.5 * 0.75 / 0.25 = 1.5.
  const float scrolledY = (1 - offset.y) * (1 - size.y) / size.y;

  // The remainder bounds the shift, so the finite meshes are not pushed ever further away by a
  // long scroll.
  const float offX = std::fmod(offset.x * (1 - size.x) / size.x, (VS * VS / size.x) / std::max(VL, 1.0f));
  float offY = fixed ? 0.5f : std::fmod(scrolledY, (HS * HS / size.y) / std::max(HL, 1.0f)) + 0.5f;
  const float levelX = std::log(size.x * m_view.Interval.x * VS) / std::log(VS);
  const float levelY = std::log(size.y * m_view.Interval.y * HS) / std::log(HS);

  // 480 pixels give a fade of 0.2; 300 would give 0.5 and is capped at 0.4.
  const float ratio = viewport.x / 600.0f;
  const float fade = std::min(ratio < 0 ? 1.0f : 1 - std::min(ratio, 1.0f), 0.4f);
  for (int k = 0; k < k_levels; ++k) {
    SetAlpha(VerticalMaterial(k), p.LineColor, fade, levelX - 1 + static_cast<float>(k));
    SetAlpha(HorizontalMaterial(k), p.LineColor, fade, levelY - 1 + static_cast<float>(k));
  }

  const float aspect = m_view.SpanWidth() / viewport.y;
  std::array<Vector2, k_levels> scales;
  // A level shrinks by a factor of VS per zoom step and jumps back to its largest scale after
  // three, when SetAlpha has faded it out. With VS = 5 the factor runs 25, 5, 1 and down towards
  // 0.2, then 25 again; neighbouring levels are one step apart.
  for (int k = 0; k < k_levels; ++k) {
    scales[static_cast<size_t>(k)] = {aspect * VS * VS / std::pow(VS, std::fmod(levelX - 1 + static_cast<float>(k), 3.0f)),
                                      HS * HS / std::pow(HS, std::fmod(levelY - 1 + static_cast<float>(k), 3.0f))};
  }
  float rowsScaleY = scales[0].y;
  if (fixed) {
    rowsScaleY = p.FixedHeight * HL / viewport.y;
    offY += scrolledY;
    // Has to follow the SetAlpha loop: it overrides the faded colour, so separators keep their
    // alpha at any zoom.
    if (HorizontalMaterial(0)) HorizontalMaterial(0)->SetColor("_Color", p.LineColor);
  }

  const Vector3 position{(m_view.Inset - viewport.x / 2) / viewport.y - aspect * offX, offY, 2};
  auto draw = [&](VornEngine::Mesh* mesh, VornEngine::Material* material, Vector2 scale) {
    if (!mesh) return;
    buffer.DrawMesh(mesh, VornEngine::Matrix4x4::TRS(position, VornEngine::Quaternion::identity, {scale.x, scale.y, 1}),
                    material);
  };
  draw(VerticalMesh(0), VerticalMaterial(0), scales[0]);
  draw(HorizontalMesh(0), HorizontalMaterial(0), {scales[0].x, rowsScaleY});
  draw(VerticalMesh(1), VerticalMaterial(1), scales[1]);
  if (!fixed) draw(HorizontalMesh(1), HorizontalMaterial(1), scales[1]);
  if (m_view.Interval.x > VS) draw(VerticalMesh(2), VerticalMaterial(2), scales[2]);
  if (!fixed && m_view.Interval.y > HS) draw(HorizontalMesh(2), HorizontalMaterial(2), scales[2]);
}

void TimelineGrid::DestroyMeshes() {
  for (Meshes* meshes : {&m_vertical, &m_horizontal}) {
    for (auto& mesh : *meshes) {
      if (mesh) VornEngine::Object::DestroyImmediate(mesh.Get());
      mesh = nullptr;
    }
  }
}

void TimelineGrid::OnDestroy() {
  // Detached first, because the callback captures this object and uses the meshes and materials
  // destroyed next.
  m_camera.Detach();
  DestroyMeshes();
  for (Materials* materials : {&m_verticalMaterials, &m_horizontalMaterials})
    for (auto& material : *materials)
      if (material) VornEngine::Object::DestroyImmediate(material.Get());
}

}  // namespace Arbelt::DaRevadi
