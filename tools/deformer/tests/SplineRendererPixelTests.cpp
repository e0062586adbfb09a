// A real offscreen render of the editor's scene camera: a curve behind an opaque quad is drawn whole over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/deformer/tests/SplineTest.h"

namespace Arbelt::Spline3::Tests {
namespace {

using VornEngine::Color32;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class SplineRendererPixelTest : public SplineTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    SplineTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(kWidth, kHeight, 96);
    auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    ASSERT_TRUE(editor && editor->ActiveWindow());
    camera = editor->ActiveWindow()->Camera();
    target = VornEngine::RenderTexture::Create(kWidth, kHeight, 24);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(VornEngine::Color(0.1f, 0.1f, 0.2f, 1));
    camera->Transform()->SetPosition({0, 0, -10});
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
  }

  Color32 PixelAt(const Vector3& world) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    const VornEngine::PixelBuffer& pixels = target->CpuPixels();
    return pixels.Colors[pixels.IndexOf(static_cast<int>(p.x), static_cast<int>(p.y))];
  }

  VornEngine::Camera* camera = nullptr;
  VornEngine::RenderTexture* target = nullptr;
};

TEST_F(SplineRendererPixelTest, TheCurveAndItsDotsShowOverTheModel) {
  // An opaque white quad between the camera and the curve.
  VornEngine::Mesh* quad = VornEngine::Mesh::Create();
  quad->SetVertices({{-4, -3, 0}, {-4, 3, 0}, {4, 3, 0}, {4, -3, 0}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
  quad->RecalculateNormals();
  VornEngine::SceneObject* model = VornEngine::SceneObject::Create("Model");
  model->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(quad);
  model->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(VornEngine::Material::GetDefaultMaterial());

  CatmullRomSpline* spline = MakeSpline(false, {{-4, -1, 2}, {-2, 0, 2}, {0, 1, 2}, {2, 0, 2}, {4, -1, 2}});
  spline->Renderer()->SetEnabled(true);
  Tick();
  Tick();

  // The dots are drawn after the line, so the line is read between two of them.
  const Color32 line = PixelAt(spline->GetPosition(0.25f));
  EXPECT_GT(line.g, 150) << int(line.r) << "," << int(line.g) << "," << int(line.b);
  EXPECT_LT(line.r, 100) << "the green line, not the quad in front of it";
  // A dot is grey times grey; the quad around it is lit otherwise.
  const Color32 dot = PixelAt(spline->GetControlPoint(2));
  const Color32 quadPixel = PixelAt({0, -2, 0});
  EXPECT_TRUE(dot.r == dot.g && dot.g == dot.b && std::abs(dot.r - 64) <= 2)
      << int(dot.r) << "," << int(dot.g) << "," << int(dot.b);
  EXPECT_FALSE(quadPixel.r == dot.r && quadPixel.g == dot.g && quadPixel.b == dot.b) << "the dot shows over the quad";

  // Kept for a look at what a user sees (TAVRIN_SCREENSHOT names the file).
  if (const char* path = std::getenv("TAVRIN_SCREENSHOT")) {
    const VornEngine::PixelBuffer& pixels = target->CpuPixels();
    VornEngine::Texture2D* image = VornEngine::Texture2D::Create(kWidth, kHeight);
    image->SetPixels32(pixels.Colors);
    image->Apply();
    const std::vector<std::byte> png = image->EncodeToPNG();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests
