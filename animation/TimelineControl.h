#pragma once
// The dopesheet timeline widget: it owns the keyframe model through its Dopesheet and turns the gestures of its
// TimelinePointer and TimelineBoxSelection into selection, dragging and deletion of keyframes. The parts are set by
// the template or found among the children at creation; each one that is absent is left out. Everything that changes
// keyframes on a user's gesture raises ClipBeginModify first; ClipModified follows every Modified of the clip.
//
// Its own camera object (under the editor's root, destroyed with the control) renders grid and keyframes on demand
// into a texture the output image shows: at most once a frame, late, when something marked a redraw, and at once on
// a scroll. Nothing renders while the viewport is less than a pixel wide or high.

#include <array>
#include <memory>
#include <vector>

#include "animation/Dopesheet.h"
#include "animation/TimelineGrid.h"
#include "animation/TimelineText.h"
#include "animation/ITimelineControl.h"
#include "animation/TimelineBoxSelection.h"
#include "animation/TimelinePointer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "scene_view/base/RenderTextureCamera.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/ITimelineBackgroundColor.h"

namespace Arbelt::DaRevadi {

class TimelineControl : public VornEngine::UI::Selectable,
                        public ITimelineControl,
                        public UIControls::ITimelineBackgroundColor {
 public:
  TimelineControl() = default;
  // A copy made from a template takes its row height; it finds its parts and makes its camera anew when created.
  TimelineControl& operator=(const TimelineControl& other);

  // ---- Template parts (before creation) ----
  void SetPointer(TimelinePointer* pointer) { m_pointer = pointer; }
  void SetBoxSelection(TimelineBoxSelection* box) { m_boxSelection = box; }
  void SetDopesheet(Dopesheet* dopesheet) { m_dopesheet = dopesheet; }
  void SetTextPanel(TimelineTextPanel* panel) { m_textPanel = panel; }
  // Under the scroll view's content; the grid and the dopesheet are found or added on its object.
  void SetOutput(VornEngine::UI::RawImage* output) { m_output = output; }
  // An optional template of the camera object.
  void SetRenderCameraPrefab(VornEngine::SceneObject* prefab) { m_renderCameraPrefab = prefab; }
  // The row height in pixels; below 0 rows have no fixed height, and 0 up to 1 counts as 1.
  float FixedHeight() const { return m_fixedHeight >= 0 && m_fixedHeight < 1 ? 1.0f : m_fixedHeight; }
  void SetFixedHeight(float height) { m_fixedHeight = height; }

  const std::shared_ptr<DsAnimationClip>& Clip() const;
  const std::shared_ptr<TimelineGridParameters>& GridParameters() const { return m_parameters; }
  // The zoom exponents: x for columns, y for rows.
  VornEngine::Vector2 Interval() const { return m_interval; }
  const VornEngine::Color& BackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const VornEngine::Color& color) override;
  // A redraw is due.
  bool IsRedrawMarked() const { return m_renderGraphics; }
  VornEngine::Camera* Camera() const { return m_camera.Get(); }
  VornEngine::Texture* OutputTexture() const;

  // ---- ITimelineControl ----
  bool IsSelected() const override { return m_isSelected; }
  bool MultiselectMode() const override { return m_multiselectMode; }
  void SetMultiselectMode(bool value) override { m_multiselectMode = value; }
  int CurrentSample() const override;
  int SamplesCount() const override { return Clip()->ColsCount() - 1; }
  float NormalizedTime() const override;
  int VisibleRowsCount() const override;
  void SetVisibleRowsCount(int value) override;
  void SetClip(std::shared_ptr<DsAnimationClip> clip) override;
  void SetNormalizedTime(float value, bool raiseEvent) override;
  void SetSample(int value) override;
  void NextSample() override;
  void PrevSample() override;
  void LastSample() override;
  void FirstSample() override;
  void ChangeInterval(VornEngine::Vector2 delta) override;
  void BeginSetKeyframeValues(bool refresh) override;
  void EndSetKeyframeValues(bool refresh) override;
  void SetKeyframeValue(float value, int row, int sample) override;
  void SetKeyframeValue(float value, int row) override { SetKeyframeValue(value, row, CurrentSample()); }
  void RemoveKeyframes(int row) override;
  void RemoveSelectedKeyframes() override;
  void AddRow(bool isVisible, bool isNew, int parentRowIndex, float initialValue,
              std::shared_ptr<VornEngine::AnimationCurve> curve) override;
  void RemoveRow(int row) override;
  void Expand(int row, int count) override;
  void Collapse(int row, int count) override;
  void BeginRefresh() override { ClipBeginModify.Raise(); }
  void Refresh(bool dictionaries, bool firstAndLastSample, bool curves) override;

  // ---- Gestures (from the pointer and the box selection) ----
  void OnKeyframePointerDown(const TimelinePointer::PointerArgs& args);
  void OnKeyframeBeginDrag();
  void OnKeyframeDrag(int delta);
  void OnKeyframeDrop();
  void OnBeginBoxSelection(TimelineBoxSelectionCancelArgs& args);
  void OnBoxSelection(TimelineCell min, TimelineCell max);

  void OnSelect(VornEngine::UI::BaseEventData& eventData) override;
  void OnDeselect(VornEngine::UI::BaseEventData& eventData) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void FindParts();
  void CreateCamera();
  void Subscribe();
  // The scroll view reports its first value as a change; only later ones redraw.
  void OnScroll(VornEngine::Vector2 value);
  void OnRectTransformChanged();
  void RenderGraphics();
  // The scrollbars' horizontal value and size, then the vertical ones.
  std::array<float, 4> Bars() const;
  // Throws MissingReferenceException before set-up.
  const TimelineGridParameters& Parameters() const;
  void PushGridParameters();
  void EnsureGridParameters();
  void MoveSample(int sample, bool raiseEvent);
  void UnselectAll();
  // Cells carry row indexes.
  void SelectRange(TimelineCell min, TimelineCell max);
  DsAnimationClip::KeyframePtr TryGetKeyframeWithinRange(const TimelinePointer::PointerArgs& args) const;
  void AddKeyframe(float value, int row, int sample);
  void RefreshAll();

  VornEngine::Ref<TimelinePointer> m_pointer;
  VornEngine::Ref<TimelineBoxSelection> m_boxSelection;
  VornEngine::Ref<Dopesheet> m_dopesheet;
  VornEngine::Ref<TimelineGrid> m_grid;
  VornEngine::Ref<TimelineTextPanel> m_textPanel;
  VornEngine::Ref<VornEngine::UI::RawImage> m_output;
  VornEngine::Ref<VornEngine::UI::ScrollRect> m_scrollRect;
  VornEngine::Ref<UIControls::RectTransformChangeListener> m_rectListener;
  VornEngine::Ref<VornEngine::SceneObject> m_renderCameraPrefab;
  VornEngine::Ref<VornEngine::SceneObject> m_cameraObject;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  VornEngine::Ref<QvCommon::RenderTextureCamera> m_renderTextureCamera;
  std::shared_ptr<TimelineGridParameters> m_parameters;
  float m_fixedHeight = -1;
  VornEngine::Color m_backgroundColor{0.15294118f, 0.15294118f, 0.15294118f, 1};
  VornEngine::Vector2 m_interval{1, 1};
  bool m_renderGraphics = false;
  std::array<float, 4> m_drawnBars{};
  bool m_isSelected = false;
  bool m_multiselectMode = false;
  bool m_raiseCurveModified = true;
  bool m_virtualizingTreeViewVerticalScrollStyle = true;
  bool m_scrolled = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
  VornEngine::ScopedConnection m_clipModified;
};

}  // namespace Arbelt::DaRevadi
