/*
 * Turns the timeline's scroll and zoom into a layout in m_args, then records the keyframes from
 * it. UpdateGraphics fills m_args and refreshes the camera link, whose callback runs DrawPass once
 * for unselected and once for selected keyframes. Init and SetGridParameters must come before the
 * first UpdateGraphics.
 */
#include "animation/Dopesheet.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"

namespace Arbelt::DaRevadi {
namespace {

const VornEngine::Quaternion& Diamond() {
  static const VornEngine::Quaternion rotation = VornEngine::Quaternion::AngleAxis(45.0f, VornEngine::Vector3::forward);
  return rotation;
}

}  // namespace

Dopesheet& Dopesheet::operator=(const Dopesheet& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_quad = other.m_quad;
  m_material = other.m_material;
  m_selectionMaterial = other.m_selectionMaterial;
  return *this;
}

void Dopesheet::Init(VornEngine::Camera* camera) {
  m_camera.Attach(camera, [this](VornEngine::CommandBuffer& buffer) { OnCommandBufferRefresh(buffer); });
}

// Lengths are in units of the viewport height: a FixedHeight of 20 in a viewport 400 high gives a
// RowHeight of 0.05. The normalized sizes are divisors and must not be zero.
void Dopesheet::UpdateGraphics(const TimelineView& view) {
  if (!m_parameters) throw VornEngine::InvalidOperationException("Call SetGridParameters method first");
  const VornEngine::Vector2 size = view.NormalizedSize;
  const VornEngine::Vector2 offset = view.NormalizedOffset;
  m_args.Index = 0;
  m_args.RowHeight = m_parameters->FixedHeight / view.ViewportSize.y;
  m_args.Aspect = view.SpanWidth() / view.ViewportSize.y;
  m_args.VisibileColumns = view.VisibleColumns(*m_parameters);
  // Offset is the centre of column 0 in the first visible row. Unscrolled and without inset, an
  // 800 by 400 viewport gives x = -1, and a RowHeight of 0.05 gives y = 0.5 - 0.025 = 0.475, half
  // a row below the top.
  m_args.Offset = {(view.Inset - view.ViewportSize.x / 2) / view.ViewportSize.y -
                       m_args.Aspect * offset.x * (1 - size.x) / size.x,
                   (1 - offset.y) * (1 - size.y) / size.y + 0.5f - m_args.RowHeight / 2, 1};
  const float scale = m_args.RowHeight * 0.5f;
  m_args.KeyframeScale = {scale, scale, scale};
  m_camera.Refresh();
}

void Dopesheet::OnCommandBufferRefresh(VornEngine::CommandBuffer& buffer) {
  if (!m_clip || !m_quad) return;
  DrawPass(buffer, m_material.Get(), false);
  DrawPass(buffer, m_selectionMaterial.Get(), true);
}

void Dopesheet::DrawPass(VornEngine::CommandBuffer& buffer, VornEngine::Material* material, bool selected) {
  const UpdateKeyframesArgs& a = m_args;
  int index = 0;
  int visibleRow = 0;
  for (const auto& row : m_clip->Rows()) {
    if (!row->IsVisible) continue;
    // Counts visible rows only, so hidden ones leave no gap: with the numbers above, the third
    // visible row lies at 0.475 - 2 * 0.05 = 0.375.
    const float y = a.Offset.y - static_cast<float>(visibleRow) * a.RowHeight;
    for (const auto& keyframe : selected ? row->SelectedKeyframes : row->Keyframes) {
      const VornEngine::Vector3 position{a.Offset.x + static_cast<float>(keyframe->Col) * a.Aspect / a.VisibileColumns,
                                         y, a.Offset.z + 1};
      m_matrices[static_cast<size_t>(index)] = VornEngine::Matrix4x4::TRS(position, Diamond(), a.KeyframeScale);
      // A full batch is flushed at once, which keeps index inside m_matrices; 1100 keyframes go
      // out as 512, 512 and, after the loop, 76.
      if (++index == k_batchSize) {
        buffer.DrawMeshInstanced(m_quad.Get(), 0, material, 0, m_matrices, k_batchSize);
        index = 0;
      }
    }
    ++visibleRow;
  }
  if (index > 0) buffer.DrawMeshInstanced(m_quad.Get(), 0, material, 0, m_matrices, index);
}

}  // namespace Arbelt::DaRevadi
