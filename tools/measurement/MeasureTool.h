#pragma once
// The base of the measuring tools: bound to the active Scene window, it follows the pointer over the scene's
// colliders, snaps to the nearest mesh vertex on screen while V is held, draws its polyline and a pointer marker,
// and has its text drawn by its own command buffer on the window camera, after image effects, so the read-out
// stays on top of the scene. Escape released in the window makes Move the editor's tool.

#include <string>
#include <vector>

#include "core/QvEComponent.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/TextLabel3D.h"
#include "tools/measurement/LineStripRenderer.h"

namespace VornEngine {
class RaycastHit;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class ExposeToEditor;
class IInput;
class IQvECamera;
class QvECamera;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi {

class MeasureTool : public QvCommon::QvEComponent {
 public:
  // Where the marker rests while nothing is measured: far outside any model.
  static constexpr VornEngine::Vector3 kParkedMarker{10000, 10000, 10000};

  // ---- Scene settings (made at creation when missing; the text stays optional) ----
  VornEngine::Ref<LineStripRenderer> m_renderer;
  VornEngine::Ref<LineStripRenderer> m_pointerRenderer;
  VornEngine::Ref<VornEngine::UI::TextLabel3D> m_output;

  // ---- State ----
  // The Scene window the tool measures in: the active one, or none while another kind of window is active.
  QvCommon::RuntimeWindow* MeasuredWindow() const { return m_measuredWindow.Get(); }
  QvCommon::QvECamera* Hook() const { return m_hook.Get(); }
  bool IsInVertexSnappingMode() const { return m_isInVertexSnappingMode; }
  // The measured points in world space, as each tool lays them out.
  const std::vector<VornEngine::Vector3>& Points() const { return m_points; }

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnActiveWindowChanged(QvCommon::RuntimeWindow* deactivatedWindow) override;
  void OnDestroyOverride() override;

  // ---- Tool steps ----
  // Parks the marker, empties polyline and text and clears the points.
  void OnDisable() override;
  void OnUpdate() override;
  // Snapping on V, then a press or a pointer move over the scene's colliders.
  virtual void UpdateOverride();
  virtual bool BeginVertexSnappingAction();
  virtual bool VertexSnappingAction();
  virtual bool EndVertexSnappingAction();
  virtual bool CancelAction();
  // Draws the text, with its own renderer switched off, into the hook's buffer.
  virtual void OnCommandBufferRefresh(QvCommon::IQvECamera* camera);

  // ---- Measuring, at the point under the pointer (snapped) ----
  // A press lays out the points; the polyline is rebuilt from them after.
  virtual void OnPointerPressed(const VornEngine::Vector3& point) { (void)point; }
  // The pointer moved without a press: the following point takes it; returns the text's new reading.
  virtual std::string OnPointerMoved(const VornEngine::Vector3& point) {
    (void)point;
    return {};
  }

  // ---- For the tools ----
  QvCommon::IInput* Input() const;
  void ShowPolyline(const std::vector<VornEngine::Vector3>& points, bool positionsOnly);
  // "F2": two decimals, no unit, then two line breaks so the text stands above the pointer.
  static std::string ReadOut(float value);

  std::vector<VornEngine::Vector3> m_points;

 private:
  // The point under the pointer on the scene's colliders, snapped to a vertex in snapping mode; false on a miss.
  bool PointUnderPointer(VornEngine::Vector3& point) const;
  bool PointerPressed() const;
  void MoveMarker(const VornEngine::Vector3& position);
  // Moves the text to the position too; nothing without a text.
  void ShowText(const VornEngine::Vector3& position, const std::string& text);
  VornEngine::Vector3 SnapToVertex(const VornEngine::RaycastHit& hit, const VornEngine::Vector3& point) const;
  void AttachHook();
  void DetachHook();
  // The label builds its renderer on its first rebuild; it is switched off and drawn by the hook from then on.
  void TakeOverTextRenderer();

  VornEngine::Ref<QvCommon::RuntimeWindow> m_measuredWindow;
  VornEngine::Ref<QvCommon::QvECamera> m_hook;
  VornEngine::ScopedConnection m_hookRefresh;
  bool m_isInVertexSnappingMode = false;
  std::vector<VornEngine::Ref<QvCommon::ExposeToEditor>> m_vertexSnappingTargets;
};

}  // namespace Arbelt::DaRevadi
