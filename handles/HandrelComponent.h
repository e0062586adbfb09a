#pragma once
// The one appearance component of every transform handle: its settings, the meshes and materials all handles
// share (built once, rebuilt only when the handle scale or the Z direction changes), the recording of each handle
// kind and of the scene orientation gizmo into a command buffer, the hit tests of each handle kind, and the screen
// scale that keeps handles a constant size in pixels (one mesh unit shows as 90 pixels).

#include <memory>
#include <vector>

#include "handles/IHandrelComponent.h"
#include "handles/QvHDrawingSettings.h"
#include "handles/RuntimeHandleAxis.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Mesh.h"

namespace VornEngine {
class Camera;
class CommandBuffer;
}  // namespace VornEngine

namespace Arbelt::QvHandles {

class HandrelComponent : public VornEngine::ScriptBehaviour, public IHandrelComponent {
 public:
  HandrelComponent();

  // ---- IHandrelComponent ----
  const std::shared_ptr<QvHColors>& Colors() const override { return m_colors; }
  // Null throws ArgumentNullException: every draw reads the table.
  void SetColors(std::shared_ptr<QvHColors> colors) override;
  float HandleScale() const override { return m_handleScale; }
  void SetHandleScale(float value) override { m_handleScale = value; }
  float SelectionMargin() const override { return m_selectionMargin * m_handleScale; }
  void SetSelectionMargin(float value) override { m_selectionMargin = value; }
  float SelectionMarginPixels() const override { return m_selectionMarginPixels; }
  void SetSelectionMarginPixels(float value) override { m_selectionMarginPixels = value; }
  bool InvertZAxis() const override { return m_invertZAxis; }
  void SetInvertZAxis(bool value) override { m_invertZAxis = value; }
  bool PositionHandleArrowOnly() const override { return m_positionHandleArrowOnly; }
  void SetPositionHandleArrowOnly(bool value) override { m_positionHandleArrowOnly = value; }
  float SceneGizmoScale() const override { return m_sceneGizmoScale; }
  void SetSceneGizmoScale(float value) override { m_sceneGizmoScale = value; }
  // Does not update the values the per-frame step compares against.
  void ApplySettings() override;

  // ---- Axes ----
  // (0, 0, 1), or (0, 0, -1) with InvertZAxis: the handles' local Z axis.
  VornEngine::Vector3 Forward() const;

  // ---- The shared instance ----
  // Keeps a live reference; else takes the shared instance, else any active one in the loaded scenes, else makes
  // "HandrelComponent" under the editor runtime's root.
  static void InitializeIfRequired(VornEngine::Ref<HandrelComponent>& handles);
  // World units per 90 pixels at the position.
  static float GetScreenScale(const VornEngine::Vector3& position, const VornEngine::Camera& camera);

  // ---- Drawing the handles ----
  // Each records draws of prepared meshes (submesh as given, pass 0) with the settings' own property blocks.
  void DoPositionHandle(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                        QvHDrawingSettings& settings, bool snapMode);
  void DoRotationHandle(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                        QvHDrawingSettings& settings, bool cameraFacingBillboardMode);
  void DoScaleHandle(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                     QvHDrawingSettings& settings, bool isUniform);

  // ---- Scene gizmo, grid and image meshes ----
  // selection: (0, 0, 0) none, (1, 1, 1) the centre cube, else the direction of the cone under the pointer.
  // propertyBlocks must hold at least six blocks.
  void DoSceneGizmo(VornEngine::CommandBuffer& commandBuffer,
                    std::vector<VornEngine::MaterialPropertyBlock>& propertyBlocks, const VornEngine::Camera& camera,
                    const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                    const VornEngine::Vector3& selection, float gizmoScale, const VornEngine::Color& textColor,
                    float xAlpha, float yAlpha, float zAlpha);
  // A line grid in the XZ plane: 2 x (linesCount / 2) lines each way, from -spacing x h up to, not including,
  // spacing x h. A new mesh the caller owns.
  VornEngine::Mesh* CreateGridMesh(const VornEngine::Color& color, float spacing, int linesCount);
  // A unit quad in the XY plane with texture coordinates, named "Quad". A new mesh the caller owns.
  VornEngine::Mesh* CreateRawImageMesh();

  // ---- Hit testing ----
  // The part under the ray and a distance that ranks it against other handles (pixels for axes, rings and the
  // scale centre, the ray distance for plane squares, +infinity for nothing).
  RuntimeHandleAxis HitTestPositionHandle(const VornEngine::Camera& camera, const VornEngine::Ray& ray,
                                          const QvHDrawingSettings& settings, float& distance);
  RuntimeHandleAxis HitTestRotationHandle(const VornEngine::Camera& camera, const VornEngine::Ray& ray,
                                          const QvHDrawingSettings& settings, float& distance);
  RuntimeHandleAxis HitTestScaleHandle(const VornEngine::Camera& camera, const VornEngine::Ray& ray,
                                       const QvHDrawingSettings& settings, float& distance);
  // Whether the pointer is within the margin of the position on screen.
  virtual bool HitCenter(const VornEngine::Camera& camera, const VornEngine::Ray& ray,
                         const VornEngine::Vector3& position, float& distance);
  // The plane through the settings' position facing the camera: towards the camera itself when the turned axis
  // looks straight at it.
  VornEngine::Plane GetDragPlane(const VornEngine::Camera& camera, const VornEngine::Vector3& axis,
                                 const QvHDrawingSettings& settings) const;

  // ---- Materials (built by this component) ----
  VornEngine::Ref<VornEngine::Material> m_linesMaterial;
  VornEngine::Ref<VornEngine::Material> m_linesClipMaterial;
  VornEngine::Ref<VornEngine::Material> m_linesClipUsingClipPlaneMaterial;
  VornEngine::Ref<VornEngine::Material> m_linesBillboardMaterial;
  VornEngine::Ref<VornEngine::Material> m_shapesMaterialZTest;
  VornEngine::Ref<VornEngine::Material> m_shapesMaterialZTestOffset;
  VornEngine::Ref<VornEngine::Material> m_shapesMaterialZTest2;
  VornEngine::Ref<VornEngine::Material> m_shapesMaterialZTest3;
  VornEngine::Ref<VornEngine::Material> m_shapesMaterialZTest4;
  VornEngine::Ref<VornEngine::Material> m_xMaterial;
  VornEngine::Ref<VornEngine::Material> m_yMaterial;
  VornEngine::Ref<VornEngine::Material> m_zMaterial;
  VornEngine::Ref<VornEngine::Material> m_unlitColorMaterial;

  // ---- Meshes (built by this component) ----
  VornEngine::Ref<VornEngine::Mesh> Axes;
  VornEngine::Ref<VornEngine::Mesh> ArrowY;
  VornEngine::Ref<VornEngine::Mesh> SelectionArrowY;
  VornEngine::Ref<VornEngine::Mesh> DisabledArrowY;
  VornEngine::Ref<VornEngine::Mesh> ArrowX;
  VornEngine::Ref<VornEngine::Mesh> SelectionArrowX;
  VornEngine::Ref<VornEngine::Mesh> DisabledArrowX;
  VornEngine::Ref<VornEngine::Mesh> ArrowZ;
  VornEngine::Ref<VornEngine::Mesh> SelectionArrowZ;
  VornEngine::Ref<VornEngine::Mesh> DisabledArrowZ;
  VornEngine::Ref<VornEngine::Mesh> Arrows;
  VornEngine::Ref<VornEngine::Mesh> Quad;
  VornEngine::Ref<VornEngine::Mesh> Quads;
  VornEngine::Ref<VornEngine::Mesh> WireQuads;
  VornEngine::Ref<VornEngine::Mesh> SelectionCube;
  VornEngine::Ref<VornEngine::Mesh> DisabledCube;
  VornEngine::Ref<VornEngine::Mesh> CubeX;
  VornEngine::Ref<VornEngine::Mesh> CubeY;
  VornEngine::Ref<VornEngine::Mesh> CubeZ;
  VornEngine::Ref<VornEngine::Mesh> CubeUniform;
  VornEngine::Ref<VornEngine::Mesh> WireCircle;
  VornEngine::Ref<VornEngine::Mesh> WireCircle11;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoSelectedAxis;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoXAxis;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoYAxis;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoZAxis;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoCube;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoSelectedCube;
  VornEngine::Ref<VornEngine::Mesh> SceneGizmoQuad;

 protected:
  // ---- Lifecycle ----
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  // ---- Building and releasing ----
  void Initialize();
  void Cleanup();
  static VornEngine::Mesh* CreateSceneGizmoAxis(const VornEngine::Color& axisColor,
                                                const VornEngine::Color& altColor,
                                                const VornEngine::Quaternion& rotation);
  static VornEngine::Mesh* CreateSceneGizmoHalfAxis(const VornEngine::Color& color,
                                                    const VornEngine::Quaternion& rotation);

  // ---- Drawing helpers ----
  void DoAxes(VornEngine::CommandBuffer& commandBuffer, std::vector<VornEngine::MaterialPropertyBlock>& blocks,
              const VornEngine::Matrix4x4& matrix, RuntimeHandleAxis selectedAxis, bool xLocked, bool yLocked,
              bool zLocked, bool drawLocked);
  static void DrawMesh(VornEngine::CommandBuffer& commandBuffer, bool draw, VornEngine::Mesh* mesh,
                       const VornEngine::Matrix4x4& matrix, VornEngine::Material* material);
  void DragSceneGizmoAxis(VornEngine::CommandBuffer& commandBuffer, VornEngine::MaterialPropertyBlock& block,
                          VornEngine::Material* material, const VornEngine::Camera& camera,
                          const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                          const VornEngine::Vector3& axis, float gizmoScale, float billboardScale,
                          float billboardOffset, float sScale);

  // ---- Hit-test helpers ----
  // How far from a part, in pixels, a press still takes it: the selection margin, and never less than half a finger's
  // width (7 mm across at the screen's dpi), so a ring or an arrow drawn a pixel or two wide is as easy to hit.
  float Margin() const;
  static bool GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray,
                                  VornEngine::Vector3& point);
  bool HitQuad(const VornEngine::Camera& camera, const VornEngine::Ray& ray, const VornEngine::Vector3& position,
               const VornEngine::Vector3& axis, const VornEngine::Matrix4x4& matrix, float size,
               float& distance) const;
  // A straight axis of the move and scale handles, in pixels.
  bool HitAxis(const VornEngine::Camera& camera, const VornEngine::Ray& ray, const VornEngine::Vector3& axis,
               const VornEngine::Matrix4x4& matrix, float& distance) const;
  // A rotation ring, near half only.
  bool HitAxis(const VornEngine::Camera& camera, const VornEngine::Ray& ray, const VornEngine::Matrix4x4& transform,
               const VornEngine::Matrix4x4& objToWorld, float& minDistance) const;
  // The three rings of a rotate handle turned by startingRotationInv.
  RuntimeHandleAxis HitAxis(const VornEngine::Camera& camera, const VornEngine::Ray& ray,
                            const QvHDrawingSettings& settings, const VornEngine::Quaternion& startingRotationInv,
                            float& distance) const;
  bool HitScreenAxis(const VornEngine::Vector2& pointer, const VornEngine::Vector2& start,
                     const VornEngine::Vector2& direction, float length, float& distance) const;
  static bool GetScreenPosition(const VornEngine::Camera& camera, const VornEngine::Ray& ray,
                                const VornEngine::Vector3& position, VornEngine::Vector2& point);
  static bool Intersect(const VornEngine::Ray& ray, const VornEngine::Vector3& center, float radius,
                        float& hit1, float& hit2);
  // Y on equal distances, then X, then Z: the choice of the move and scale handles.
  static RuntimeHandleAxis ClosestAxis(bool hitX, float dX, bool hitY, float dY, bool hitZ, float dZ,
                                       float& distance);

  // ---- Settings ----
  std::shared_ptr<QvHColors> m_colors;
  float m_handleScale = 1;
  float m_selectionMargin = 1;
  float m_selectionMarginPixels = 10;
  bool m_invertZAxis = false;
  bool m_positionHandleArrowOnly = false;
  float m_sceneGizmoScale = 1;

  // ---- Build state ----
  float m_oldHandleScale = 1;
  bool m_oldInvertZAxis = false;
  static VornEngine::Ref<HandrelComponent> m_instance;
};

}  // namespace Arbelt::QvHandles
