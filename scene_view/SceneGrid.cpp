/*
 * Sets line spacing and opacity on two grid materials, one for minor lines and one for major. A
 * size change looks the materials up if needed, derives how many cells make a major one, and
 * writes both scales. Fading skips a material not yet set, so it shows only once one has been
 * found.
 */
#include "scene_view/SceneGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::QvCommon {

namespace {

bool IsWhole(float value) { return value == std::floor(value); }

// k × size summed k times over, as the line spacing is laid out cell by cell.
float Multiple(float size, int k) {
  float sum = 0;
  for (int i = 0; i < k; ++i) sum += size;
  return sum;
}

}  // namespace

int SceneGrid::MajorStep(float size) {
  if (IsWhole(size)) {
    if (size == 10) return 1;
    for (int k = 2; k <= 10; ++k)
      if (Multiple(size, k) == 10) return k;
    return 10;
  }
  for (int k = 1; k <= 10; ++k)
    if (IsWhole(Multiple(size, k))) return k;
  return 10;
}

void SceneGrid::SetSizeOfGrid(float value) {
  if (value == m_gridSize) return;
  if (!big) {
    VornEngine::Transform* transform = Transform();
    if (transform->ChildCount() > 0) {
      if (auto* renderer = transform->GetChild(0)->SceneObject()->GetComponent<VornEngine::Renderer>()) {
        const std::vector<VornEngine::Material*> materials = renderer->SharedMaterials();
        if (!materials.empty()) big = materials[0];
        if (materials.size() > 1) small = materials[1];
      }
    }
  }
  // An endless cell would put snapped positions at infinity times zero.
  if (!(value > 0) || std::isinf(value)) return;
  // Size 0.5 gives step 2, hence scales 2 and 1.
  const int n = MajorStep(value);
  if (small) small->SetFloat("_GridScale", 1 / value);
  if (big) big->SetFloat("_GridScale", 1 / value / n);
  m_gridSize = value;
}

void SceneGrid::SetAlpha(float value) {
  m_alpha = value;
  const float fade = std::clamp(value, 0.0f, 1.0f);
  m_bigFade.Show(big.Get(), fade);
  m_smallFade.Show(small.Get(), fade);
}

void SceneGrid::FadedLines::Show(VornEngine::Material* lines, float fade) {
  if (!lines) return;
  // The unfaded colour is read once per material, so fades don't compound: alpha 0.8 faded twice
  // by 0.5 stays 0.4.
  if (material.Get() != lines) {
    material = lines;
    full = lines->GetColor("_Color");
  }
  VornEngine::Color shown = full;
  shown.a = full.a * fade;
  lines->SetColor("_Color", shown);
}

}  // namespace Arbelt::QvCommon
