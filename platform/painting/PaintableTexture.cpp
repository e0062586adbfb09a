/*
 * Connects a renderer's material slot to the canvas that painters share. Canvas is the way in: it
 * looks up the slot's material, joins its PaintCanvas when the one held no longer fits, and has
 * Show put the texture into the property block. OnLateUpdate notices changes by comparing the
 * canvas's count with m_seenChanges, so this object also hears of strokes painted through others.
 */
#include "platform/painting/PaintableTexture.h"

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/painting/PaintCanvas.h"

namespace Painting {

VornEngine::Material* PaintableTexture::Material() const {
  auto* renderer = GetComponent<VornEngine::Renderer>();
  if (!renderer || Slot.MaterialIndex < 0) return nullptr;
  const std::vector<VornEngine::Material*> materials = renderer->SharedMaterials();
  return Slot.MaterialIndex < static_cast<int>(materials.size()) ? materials[Slot.MaterialIndex] : nullptr;
}

PaintCanvas* PaintableTexture::Canvas() {
  VornEngine::Material* material = Material();
  if (!material) return nullptr;
  if (!m_canvas || PaintCanvas::Find(*material, Slot.Property) != m_canvas) {
    Show(false);
    m_canvas = PaintCanvas::For(*material, Slot.Property, Width, Height);
    // Taking the present count keeps strokes made before joining from raising Modified here.
    m_seenChanges = m_canvas->ChangeCount();
    Show(true);
  }
  return m_canvas.get();
}

// Showing sets the slot's texture in its block; hiding takes that entry out again, keeping whatever else the block
// holds, and drops a block left empty.
void PaintableTexture::Show(bool show) {
  auto* renderer = GetComponent<VornEngine::Renderer>();
  if (!renderer || !m_canvas) return;
  VornEngine::MaterialPropertyBlock block;
  // Starts from the slot's present block so that its other entries survive.
  renderer->GetPropertyBlock(block, Slot.MaterialIndex);
  if (show) {
    block.SetTexture(Slot.Property, m_canvas->Texture());
    renderer->SetPropertyBlock(&block, Slot.MaterialIndex);
    return;
  }
  const int id = VornEngine::Shader::PropertyToID(Slot.Property);
  VornEngine::MaterialPropertyBlock kept;
  for (const auto& [key, value] : block.Floats()) kept.SetFloat(key, value);
  for (const auto& [key, value] : block.Vectors()) kept.SetVector(key, value);
  for (const auto& [key, value] : block.Textures()) {
    if (key != id) kept.SetTexture(key, value.Get());
  }
  renderer->SetPropertyBlock(kept.IsEmpty() ? nullptr : &kept, Slot.MaterialIndex);
}

VornEngine::Texture2D* PaintableTexture::ReadableCopy(VornEngine::Material* material) const {
  if (!material) return nullptr;
  std::shared_ptr<PaintCanvas> canvas = PaintCanvas::Find(*material, Slot.Property);
  // A canvas made only for this copy is held by the local pointer alone and goes when the function
  // returns.
  if (!canvas) canvas = PaintCanvas::For(*material, Slot.Property, Width, Height);
  auto* copy = VornEngine::Texture2D::Create(canvas->Width(), canvas->Height(), VornEngine::TextureFormat::RGBA32, false);
  copy->SetPixels32(canvas->Pixels());
  copy->Apply(false);
  return copy;
}

void PaintableTexture::Restore(VornEngine::Texture2D& picture) {
  if (PaintCanvas* canvas = Canvas()) canvas->Load(picture);
}

void PaintableTexture::OnLateUpdate() {
  if (!m_canvas || m_canvas->ChangeCount() == m_seenChanges) return;
  // Stored before Modified is raised, so changes a handler uploads are reported in the next late
  // update. Several uploads since the last one raise the event once.
  m_seenChanges = m_canvas->ChangeCount();
  Modified.Raise(this);
}

void PaintableTexture::OnDestroy() {
  // Show returns at once without m_canvas, so hiding must come before the reset.
  Show(false);
  m_canvas.reset();
}

}  // namespace Painting
