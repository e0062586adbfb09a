#pragma once
// The engine fixture with the handles' types registered, as the shared start-up will do, a scene camera at
// (0, 0, -10) looking along +z at the origin, the shared appearance component, and readable summaries of the draws
// a command buffer holds.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "handles/HandrelComponent.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/Color32.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles::Tests {

class HandlesTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::RegisterSceneViewBaseTypes();
    RegisterHandlesTypes();
    VornEngine::SceneObject* cameraObject = VornEngine::SceneObject::Create("Scene Camera");
    cameraObject->Transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<VornEngine::Camera>();
    HandrelComponent::InitializeIfRequired(handles);
  }

  // ---- Pointer ----
  // The screen point of a world point, and the pointer ray through a screen point (pixels from the lower left).
  VornEngine::Vector3 Screen(const VornEngine::Vector3& world) const { return camera->WorldToScreenPoint(world); }
  VornEngine::Ray RayAt(float x, float y) const { return camera->ScreenPointToRay({x, y, 0}); }
  // The ray through the origin's screen point moved by (dx, dy) pixels.
  VornEngine::Ray RayNearOrigin(float dx, float dy) const {
    const VornEngine::Vector3 centre = Screen(VornEngine::Vector3::zero);
    return RayAt(centre.x + dx, centre.y + dy);
  }
  float ScreenScale(const VornEngine::Vector3& at = VornEngine::Vector3::zero) const {
    return HandrelComponent::GetScreenScale(at, *camera);
  }

  // ---- Draw summaries ----
  // "mesh/submesh/material/colour" with the component's field names, the block's "_Color" in 8-bit channels or
  // "-" without a block.
  std::string Named(const VornEngine::Mesh* mesh) const {
    const HandrelComponent& h = *handles;
    const std::pair<const VornEngine::Ref<VornEngine::Mesh>*, const char*> names[] = {
        {&h.Axes, "Axes"}, {&h.ArrowY, "ArrowY"}, {&h.SelectionArrowY, "SelectionArrowY"},
        {&h.DisabledArrowY, "DisabledArrowY"}, {&h.ArrowX, "ArrowX"}, {&h.SelectionArrowX, "SelectionArrowX"},
        {&h.DisabledArrowX, "DisabledArrowX"}, {&h.ArrowZ, "ArrowZ"}, {&h.SelectionArrowZ, "SelectionArrowZ"},
        {&h.DisabledArrowZ, "DisabledArrowZ"}, {&h.Arrows, "Arrows"}, {&h.Quad, "Quad"}, {&h.Quads, "Quads"},
        {&h.WireQuads, "WireQuads"}, {&h.SelectionCube, "SelectionCube"}, {&h.DisabledCube, "DisabledCube"},
        {&h.CubeX, "CubeX"}, {&h.CubeY, "CubeY"}, {&h.CubeZ, "CubeZ"}, {&h.CubeUniform, "CubeUniform"},
        {&h.WireCircle, "WireCircle"}, {&h.WireCircle11, "WireCircle11"},
        {&h.SceneGizmoSelectedAxis, "SceneGizmoSelectedAxis"}, {&h.SceneGizmoXAxis, "SceneGizmoXAxis"},
        {&h.SceneGizmoYAxis, "SceneGizmoYAxis"}, {&h.SceneGizmoZAxis, "SceneGizmoZAxis"},
        {&h.SceneGizmoCube, "SceneGizmoCube"}, {&h.SceneGizmoSelectedCube, "SceneGizmoSelectedCube"},
        {&h.SceneGizmoQuad, "SceneGizmoQuad"}};
    for (const auto& [field, name] : names) {
      if (field->Get() == mesh) return name;
    }
    return "?";
  }
  std::string Named(const VornEngine::Material* material) const {
    const HandrelComponent& h = *handles;
    const std::pair<const VornEngine::Ref<VornEngine::Material>*, const char*> names[] = {
        {&h.m_linesMaterial, "lines"}, {&h.m_linesClipMaterial, "linesClip"},
        {&h.m_linesClipUsingClipPlaneMaterial, "linesClipPlane"}, {&h.m_linesBillboardMaterial, "linesBillboard"},
        {&h.m_shapesMaterialZTest, "shapes"}, {&h.m_shapesMaterialZTestOffset, "shapesOffset"},
        {&h.m_shapesMaterialZTest2, "shapes2"}, {&h.m_shapesMaterialZTest3, "shapes3"},
        {&h.m_shapesMaterialZTest4, "shapes4"}, {&h.m_xMaterial, "x"}, {&h.m_yMaterial, "y"},
        {&h.m_zMaterial, "z"}, {&h.m_unlitColorMaterial, "unlit"}};
    for (const auto& [field, name] : names) {
      if (field->Get() == material) return name;
    }
    return "?";
  }
  static std::string Text(VornEngine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
  }
  static std::string Draw(const std::string& mesh, int submesh, const std::string& material,
                          const std::string& colour = "-") {
    return mesh + "/" + std::to_string(submesh) + "/" + material + "/" + colour;
  }
  static std::vector<const VornEngine::CommandBuffer::DrawMeshCommand*> Draws(const VornEngine::CommandBuffer& buffer) {
    std::vector<const VornEngine::CommandBuffer::DrawMeshCommand*> draws;
    for (const auto& command : buffer.Commands()) {
      if (const auto* draw = std::get_if<VornEngine::CommandBuffer::DrawMeshCommand>(&command)) draws.push_back(draw);
    }
    return draws;
  }
  // Every draw of the buffer, in order; expectPass is the pass every draw must use.
  std::vector<std::string> Summary(const VornEngine::CommandBuffer& buffer, int expectPass = 0) const {
    std::vector<std::string> lines;
    for (const auto* draw : Draws(buffer)) {
      EXPECT_EQ(draw->pass, expectPass);
      const std::string colour =
          draw->block ? Text(static_cast<VornEngine::Color32>(draw->block->GetColor("_Color"))) : "-";
      lines.push_back(Draw(Named(draw->mesh.Get()), draw->submesh, Named(draw->material.Get()), colour));
    }
    return lines;
  }

  VornEngine::Camera* camera = nullptr;
  VornEngine::Ref<HandrelComponent> handles;
};

}  // namespace Arbelt::QvHandles::Tests
