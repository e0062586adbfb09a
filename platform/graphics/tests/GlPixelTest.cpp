/*
 * Draws single meshes straight through the GL device and reads the resulting pixels back. A test
 * calls BeginPixelRender, then Draw as often as it needs, then EndRender, and looks at the target
 * with PixelAt; the mesh and material helpers supply the input.
 */
#include "platform/graphics/tests/GlPixelTest.h"

#include "platform/graphics/CameraRenderInfo.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/Shader.h"

namespace Tavrin::Testing {

using namespace VornEngine;

void GlPixelTest::SetUp() {
  EngineTest::SetUp();
  // A fatal failure in SetUp keeps the test body from running, so Device() never dereferences a
  // null Gl().
  ASSERT_NE(Gl(), nullptr) << "the pixel tests need an offscreen OpenGL 3.3 context (packages libegl-mesa0 and "
                              "libgl1-mesa-dri, with LIBGL_ALWAYS_SOFTWARE=1)";
}

void GlPixelTest::BeginPixelRender(RenderTexture& target, const Color& clear) {
  Device().BeginFrame();
  CameraRenderInfo info;
  // Negating z turns the world's +Z into the -Z that an OpenGL view looks along. Geometry has to
  // lie at depths from 0.01 to 100 to be seen.
  info.view = Matrix4x4::Scale({1, 1, -1});
  info.projection = Matrix4x4::Ortho(0, static_cast<float>(target.Width()), 0, static_cast<float>(target.Height()),
                                     0.01f, 100.0f);
  info.target = &target;
  info.viewport = Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
  Device().BeginCamera(info);
  Device().SetRenderTarget(target, target);
  Device().SetViewport(info.viewport);
  // Clear acts on the bound target, so it follows SetRenderTarget.
  Device().Clear(true, true, clear);
}

void GlPixelTest::Draw(Mesh& mesh, Material& material, const Matrix4x4& matrix, const MaterialPropertyBlock* block,
                       bool flipCulling) {
  DrawCommand command;
  command.source = DrawSource::DrawMesh;
  command.mesh = &mesh;
  command.meshVersion = mesh.Version();
  // Only submesh 0 sets the topology.
  command.topology = mesh.GetTopology(0);
  command.matrix = matrix;
  command.material = &material;
  command.shader = material.Shader();
  command.values = MaterialSnapshot::Take(material, block);
  // The block is optional, so it is copied only when there is one.
  if (block) command.block = *block;
  command.flipCulling = flipCulling;
  Device().Draw(command);
}

void GlPixelTest::EndRender() {
  Device().EndCamera();
  Device().EndFrame();
}

Color32 GlPixelTest::PixelAt(RenderTexture& target, int x, int y) {
  const PixelBuffer& pixels = target.CpuPixels();
  return pixels.Colors[pixels.IndexOf(x, y)];
}

// ---- Meshes ----

Mesh* GlPixelTest::Rectangle(float x0, float y0, float x1, float y1, float z, const Color& colour) {
  Mesh* mesh = Mesh::Create();
  // The front faces the camera only while x0 < x1 and y0 < y1; swapping one pair reverses the
  // winding.
  mesh->SetVertices({{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}});
  mesh->SetColors({colour, colour, colour, colour});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Clockwise on screen: the front faces the camera.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

Mesh* GlPixelTest::Line(float x0, float y0, float x1, float y1, float z) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{x0, y0, z}, {x1, y1, z}});
  mesh->SetIndices({0, 1}, MeshTopology::Lines, 0);
  return mesh;
}

Mesh* GlPixelTest::Points(const std::vector<Vector3>& points) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices(points);
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) indices.push_back(i);
  mesh->SetIndices(indices, MeshTopology::Points, 0);
  return mesh;
}

Material* GlPixelTest::MaterialOf(const std::string& shaderName) {
  Shader* shader = Shader::Find(shaderName);
  // ASSERT needs a void function, so EXPECT reports the missing shader's name.
  EXPECT_NE(shader, nullptr) << shaderName;
  return Material::Create(shader);
}

}  // namespace Tavrin::Testing
