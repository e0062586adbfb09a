#pragma once
// A package text standing in the world: its glyphs go into a mesh of its own, drawn by a mesh renderer on its
// object (so on the object's layer, seen by the cameras whose mask holds it), not by a canvas. Its rectangle is
// in the object's local units; glyphs are rasterised at PixelsPerUnit pixels per unit.

#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {

class TextLabel3D : public Vesk_Text {
 public:
  static constexpr float PixelsPerUnit = 10.0f;

  TextLabel3D() = default;

  // The mesh the label draws; null before its first rebuild.
  VornEngine::Mesh* LabelMesh() const { return m_mesh.Get(); }

 protected:
  float PixelScale() const override { return PixelsPerUnit; }
  void UpdateGeometry() override;
  void OnDestroy() override;

 private:
  Ref<VornEngine::Mesh> m_mesh;
  Ref<VornEngine::Material> m_material;
};

}  // namespace VornEngine::UI
