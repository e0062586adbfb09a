#pragma once
// The fixture of the GL pixel tests: an engine drawing through the offscreen GL device, and small helpers that
// draw straight through the device in a pixel-aligned orthographic view (world x, y = target pixels).

#include <string>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderTexture.h"
#include "testing/EngineTest.h"

namespace Tavrin::Testing {

class GlPixelTest : public EngineTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override;

  VornEngine::GlDevice& Device() { return *Gl(); }

  // ---- Rendering ----
  // Starts a render into target: bound, full viewport, cleared to colour with depth 1; world units are pixels and
  // the camera at z = 0 looks along +Z.
  void BeginPixelRender(VornEngine::RenderTexture& target, const VornEngine::Color& clear);
  void Draw(VornEngine::Mesh& mesh, VornEngine::Material& material,
            const VornEngine::Matrix4x4& matrix = VornEngine::Matrix4x4::identity,
            const VornEngine::MaterialPropertyBlock* block = nullptr, bool flipCulling = false);
  void EndRender();
  VornEngine::Color32 PixelAt(VornEngine::RenderTexture& target, int x, int y);

  // ---- Meshes (at depth z, positions in pixels) ----
  static VornEngine::Mesh* Rectangle(float x0, float y0, float x1, float y1, float z,
                                     const VornEngine::Color& colour = VornEngine::Color::white);
  static VornEngine::Mesh* Line(float x0, float y0, float x1, float y1, float z);
  static VornEngine::Mesh* Points(const std::vector<VornEngine::Vector3>& points);
  static VornEngine::Material* MaterialOf(const std::string& shaderName);
};

}  // namespace Tavrin::Testing
