#pragma once
// What every component gizmo draws with: three shared instanced materials, the handle and wire meshes, and the
// routines that record one gizmo part into a command buffer. The resources belong to the running engine and are
// made again on first use after it was torn down; the two scale factors are process-wide.

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
class CommandBuffer;
class Material;
class MaterialPropertyBlock;
class Mesh;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class GizmoUtility {
 public:
  GizmoUtility() = delete;

  // √½ as single precision, the rim of the cone handles and wire cone.
  static constexpr float k_Sqrt05 = 0.70710677f;

  // ---- Scale factors ----
  // Size of the handle squares and of the handle pick margin. A new value rebuilds the three handle meshes.
  static float HandleScale() { return s_handleScale; }
  static void SetHandleScale(float value);
  // Width factor of the wire lines ("_Scale" of LinesMaterial).
  static float LineScale() { return s_lineScale; }
  static void SetLineScale(float value);

  // ---- Shared resources ----
  static VornEngine::Material* LinesMaterial();
  static VornEngine::Material* HandlesMaterial();
  static VornEngine::Material* SelectionMaterial();
  static VornEngine::Mesh* CubeHandles();
  static VornEngine::Mesh* ConeHandles();
  static VornEngine::Mesh* Selection();
  static VornEngine::Mesh* WireCircle();
  static VornEngine::Mesh* WireCube();
  static VornEngine::Mesh* WireCone();
  static VornEngine::Mesh* WireCylinder();
  static VornEngine::Mesh* WireArc1();
  static VornEngine::Mesh* WireArc2();
  static VornEngine::Mesh* WireCapsule();

  // ---- Handle sets (fresh arrays on every call) ----
  // +Y, -Y, +X, -X, +Z, -Z; the normals are the same vectors.
  static std::vector<VornEngine::Vector3> GetHandlesPositions();
  static std::vector<VornEngine::Vector3> GetHandlesNormals();
  // The base centre, then four rim points at 45°, 135°, 225°, 315°; the centre's normal is +Z, the rim's their
  // positions.
  static std::vector<VornEngine::Vector3> GetConeHandlesPositions();
  static std::vector<VornEngine::Vector3> GetConeHandlesNormals();

  // ---- Handle meshes ----
  // Four coincident vertices per handle with the square's corner offsets as texture coordinates; the handle shader
  // spreads them into a screen-facing square.
  static VornEngine::Mesh* CreateHandlesMesh(float size, const std::vector<VornEngine::Vector3>& positions,
                                             const std::vector<VornEngine::Vector3>& normals);
  static VornEngine::Mesh* CreateCubeHandles(float size);
  static VornEngine::Mesh* CreateConeHandles(float size);

  // ---- Drawing ----
  static void DrawCubeHandles(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Vector3& position,
                              const VornEngine::Quaternion& rotation, const VornEngine::Vector3& scale,
                              const VornEngine::MaterialPropertyBlock* properties);
  static void DrawConeHandles(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Vector3& position,
                              const VornEngine::Quaternion& rotation, const VornEngine::Vector3& scale,
                              const VornEngine::MaterialPropertyBlock* properties);
  static void DrawSelection(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Vector3& position,
                            const VornEngine::Quaternion& rotation, const VornEngine::Vector3& scale,
                            const VornEngine::MaterialPropertyBlock* properties);
  // The bounds give only the half size; the caller passes the centre's world position.
  static void DrawWireCube(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Bounds& bounds,
                           const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                           const VornEngine::Vector3& scale, const VornEngine::MaterialPropertyBlock* properties);
  // Three great circles, and the outline facing the camera when one is given.
  static void DrawWireSphere(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera* camera,
                             const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                             const VornEngine::Vector3& scale, const VornEngine::MaterialPropertyBlock* properties);
  // Apex at the position, base circle at height along the rotation's +Z.
  static void DrawWireCone(VornEngine::CommandBuffer& commandBuffer, float height, float radius,
                           const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                           const VornEngine::Vector3& scale, const VornEngine::MaterialPropertyBlock* properties);
  // axis: 0 X, 1 Y, anything else Z.
  static void DrawWireCapsule(VornEngine::CommandBuffer& commandBuffer, int axis, float height, float radius,
                              const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                              const VornEngine::Vector3& scale, const VornEngine::MaterialPropertyBlock* properties);
  // Two half circles joined by two sides in the matrix's XY plane, long side along its Y.
  static void DrawCapsule2DGL(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Matrix4x4& matrix,
                              float radius, float height, const VornEngine::MaterialPropertyBlock* properties);
  // A ring with eight rays along the light's direction, a constant size on screen.
  static void DrawDirectionalLight(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                                   const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                                   const VornEngine::Vector3& scale,
                                   const VornEngine::MaterialPropertyBlock* properties);

 private:
  static void SetVertex(int index, std::vector<VornEngine::Vector3>& array, const VornEngine::Vector3& value);
  static void SetOffset(int index, std::vector<VornEngine::Vector2>& offsets, float size);

  static inline float s_handleScale = 1;
  static inline float s_lineScale = 1;
};

}  // namespace Arbelt::QvCommon
