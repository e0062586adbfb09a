/*
 * Joins the clip, the drawing parts, the pointer and the scroll view into one editable timeline.
 * Pointer and box events become selections, moves and deletions on the clip, which the dopesheet
 * holds. Most changes only set m_renderGraphics, and the next late update draws once for all of
 * them. Drawing reads the scrollbars and the zoom, hands one common view to the grid, the
 * dopesheet and the pointer, then renders a camera that is otherwise switched off. The grid
 * parameters are a single shared object, pushed to the parts again when the number of rows
 * changes.
 */
#include "animation/TimelineControl.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "animation/ScrollbarResizer.h"
#include "animation/TimelineControlInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"

namespace Arbelt::DaRevadi {

namespace {

using KeyframePtr = DsAnimationClip::KeyframePtr;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

const VornEngine::Color k_cameraBackground{0.15294118f, 0.15294118f, 0.15294118f, 1};

// The squared distance under which two zoom pairs count as equal.
constexpr float k_sameInterval = 9.9999994e-11f;

// Whether a child row, or a descendant below a selected keyframe of it, holds an unselected keyframe at col.
bool HasUnselectedDescendant(const DsAnimationClip& clip, const DsRow& row, int col) {
  for (const auto& child : row.Children) {
    if (clip.GetKeyframe(child->Index, col)) return true;
    if (clip.GetSelectedKeyframe(child->Index, col) && HasUnselectedDescendant(clip, *child, col)) return true;
  }
  return false;
}

// Looks one level down only. A group keyframe kept because of this test makes
// RemoveSelectedKeyframes keep the root's keyframe as well, so the root needs no deeper search.
bool HasUnselectedChild(const DsAnimationClip& clip, const DsRow& row, int col) {
  return std::any_of(row.Children.begin(), row.Children.end(),
                     [&](const auto& child) { return clip.GetKeyframe(child->Index, col) != nullptr; });
}

}  // namespace

// Throws instead of returning null, so callers use the result unchecked. Methods that must also
// work without a clip, such as SetSample and Refresh, test the dopesheet themselves.
const std::shared_ptr<DsAnimationClip>& TimelineControl::Clip() const {
  if (!m_dopesheet || !m_dopesheet->Clip()) throw VornEngine::MissingReferenceException("The timeline has no clip");
  return m_dopesheet->Clip();
}

// Apart from the base class's state only the row height is copied; the clip, the found parts, the
// camera and the connections stay those of this control.
TimelineControl& TimelineControl::operator=(const TimelineControl& other) {
  VornEngine::UI::Selectable::operator=(other);
  m_fixedHeight = other.m_fixedHeight;
  return *this;
}

// The order matters: FindParts finds the output image that CreateCamera draws to, the grid and the
// dopesheet are initialised with that camera, and SetClip reads the grid parameters, which throw
// when missing.
void TimelineControl::OnCreate() {
  Selectable::OnCreate();
  FindParts();
  CreateCamera();
  EnsureGridParameters();
  if (m_output) {
    auto* object = m_output->SceneObject();
    m_grid = object->GetComponent<TimelineGrid>();
    if (!m_grid) m_grid = object->AddComponent<TimelineGrid>();
    if (!m_dopesheet) m_dopesheet = object->GetComponent<Dopesheet>();
    if (!m_dopesheet) m_dopesheet = object->AddComponent<Dopesheet>();
  } else if (!m_dopesheet) {
    m_dopesheet = SceneObject()->GetComponentInChildren<Dopesheet>(true);
  }
  if (m_camera) {
    if (m_grid) m_grid->Init(m_camera.Get());
    if (m_dopesheet) m_dopesheet->Init(m_camera.Get());
  }
  PushGridParameters();
  SetClip(std::make_shared<DsAnimationClip>(60, 60));
  Subscribe();
}

void TimelineControl::FindParts() {
  auto* self = SceneObject();
  if (!m_textPanel) m_textPanel = self->GetComponentInChildren<TimelineTextPanel>(true);
  if (!m_pointer) m_pointer = self->GetComponentInChildren<TimelinePointer>(true);
  if (!m_boxSelection) m_boxSelection = self->GetComponentInChildren<TimelineBoxSelection>(true);
  m_scrollRect = self->GetComponentInChildren<VornEngine::UI::ScrollRect>(true);
  auto* scroll = m_scrollRect.Get();
  // Without a scroll view nothing below applies, and RenderGraphics returns early for the same
  // reason.
  if (!scroll) return;
  scroll->SetScrollSensitivity(0);
  scroll->OnValueChanged().AddListener(
      VornEngine::UI::ScrollRect::ScrollRectEvent::Listener::Bind(this, &TimelineControl::OnScroll));
  // Rows of a fixed height can't be zoomed vertically, so the handles that would do it are hidden.
  // A height of -1 means that rows have no fixed height.
  if (FixedHeight() > -1 && scroll->VerticalScrollbar())
    for (auto* resizer : scroll->VerticalScrollbar()->SceneObject()->GetComponentsInChildren<ScrollbarResizer>(true))
      resizer->SceneObject()->SetActive(false);
  m_rectListener = scroll->SceneObject()->AddComponent<UIControls::RectTransformChangeListener>();
  m_connections.emplace_back(m_rectListener->RectTransformChanged.Subscribe([this] { OnRectTransformChanged(); }));
  if (!m_output && scroll->Content())
    m_output = scroll->Content()->SceneObject()->GetComponentInChildren<VornEngine::UI::RawImage>(true);
}

void TimelineControl::CreateCamera() {
  auto* object = m_renderCameraPrefab ? VornEngine::Object::Instantiate(m_renderCameraPrefab.Get())
                                      : VornEngine::SceneObject::Create();
  object->SetName("TimelineGraphicsCamera");
  // Inactive until everything below is set, so that the texture camera first becomes active with
  // fullscreen off and its output known.
  object->SetActive(false);
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  object->Transform()->SetParent(editor ? editor->Root() : nullptr, false);
  m_cameraObject = object;
  auto* camera = object->GetComponent<VornEngine::Camera>();
  if (!camera) camera = object->AddComponent<VornEngine::Camera>();
  m_camera = camera;
  auto* utility = QvCommon::IOC::Resolve<QvCommon::IRenderPipelineCameraUtility>();
  if (utility) {
    utility->EnablePostProcessing(camera, false);
    utility->SetBackgroundColor(camera, m_backgroundColor);
  }
  // Stays disabled between pictures; RenderGraphics enables it just for its own Render call, so
  // the engine draws no extra frames with it.
  camera->SetEnabled(false);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(0.5f);
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(k_cameraBackground);
  if (utility) {
    utility->ResetCullingMask(camera);
  } else {
    // A mask of 0 takes in no scene layer, which leaves the picture to the command buffers
    // recorded by the drawing parts.
    camera->SetCullingMask(0);
  }
  // Without an output image the texture camera would make one of its own, outside the timeline.
  if (m_output) {
    auto* renderTexture = object->AddComponent<QvCommon::RenderTextureCamera>();
    renderTexture->SetFullscreen(false);
    renderTexture->SetOutput(m_output.Get());
    m_renderTextureCamera = renderTexture;
  }
  object->SetActive(true);
  // Asked for resizes in the late step instead, so that a resize also marks a redraw.
  if (auto* renderTexture = m_renderTextureCamera.Get()) renderTexture->SetEnabled(false);
}

// The handlers capture this, so each connection is stored in m_connections, which OnDestroy clears
// before anything else.
void TimelineControl::Subscribe() {
  if (auto* pointer = m_pointer.Get()) {
    m_connections.emplace_back(pointer->SampleChanged.Subscribe([this](int sample) { SampleChanged.Raise(sample); }));
    m_connections.emplace_back(pointer->PointerDown.Subscribe(
        [this](const TimelinePointer::PointerArgs& args) { OnKeyframePointerDown(args); }));
    m_connections.emplace_back(pointer->BeginDrag.Subscribe([this] { OnKeyframeBeginDrag(); }));
    m_connections.emplace_back(pointer->Drag.Subscribe([this](int delta) { OnKeyframeDrag(delta); }));
    m_connections.emplace_back(pointer->Drop.Subscribe([this] { OnKeyframeDrop(); }));
  }
  if (auto* box = m_boxSelection.Get()) {
    m_connections.emplace_back(
        box->BeginSelection.Subscribe([this](TimelineBoxSelectionCancelArgs& args) { OnBeginBoxSelection(args); }));
    m_connections.emplace_back(
        box->Selection.Subscribe([this](TimelineCell min, TimelineCell max) { OnBoxSelection(min, max); }));
  }
}

void TimelineControl::OnDestroy() {
  m_connections.clear();
  m_clipModified = {};
  // Built from the same object and method as in FindParts, so that it matches the listener added
  // there.
  if (auto* scroll = m_scrollRect.Get())
    scroll->OnValueChanged().RemoveListener(
        VornEngine::UI::ScrollRect::ScrollRectEvent::Listener::Bind(this, &TimelineControl::OnScroll));
  if (auto* listener = m_rectListener.Get()) VornEngine::Object::Destroy(listener);
  // The camera object lives under the editor's root, outside this control's hierarchy.
  if (auto* object = m_cameraObject.Get()) VornEngine::Object::Destroy(object);
  Selectable::OnDestroy();
}

void TimelineControl::OnFirstFrame() {
  // An input component already on the object is kept, so a differently set up one isn't doubled.
  if (!GetComponent<TimelineControlInput>()) SceneObject()->AddComponent<TimelineControlInput>();
  RenderGraphics();
}

void TimelineControl::OnLateUpdate() {
  if (auto* renderTexture = m_renderTextureCamera.Get(); renderTexture && renderTexture->TryResizeRenderTexture(false))
    m_renderGraphics = true;
  // The scroll view brings its bars up to date in its own late step, which may come after this one: a picture drawn
  // from bars that have changed since is drawn again.
  if (!m_renderGraphics && Bars() == m_drawnBars) return;
  // Cleared before drawing, not after, so that a redraw requested while drawing is still there for
  // the next late update.
  m_renderGraphics = false;
  RenderGraphics();
}

VornEngine::Texture* TimelineControl::OutputTexture() const { return m_output ? m_output->Texture() : nullptr; }

void TimelineControl::OnScroll(Vector2 /*value*/) {
  // The first notification only sets m_scrolled; later ones draw at once, without waiting for the
  // late step. A move of the bars reported by the first is still picked up there, by comparing
  // them with m_drawnBars.
  if (std::exchange(m_scrolled, true)) RenderGraphics();
}

void TimelineControl::OnRectTransformChanged() {
  auto* scroll = m_scrollRect.Get();
  if (!scroll || !scroll->Viewport() || !m_output) return;
  const Vector2 size = scroll->Viewport()->Rect().Size();
  RectTransform* output = m_output->RectTransform();
  if ((size - output->Rect().Size()).SqrMagnitude() >= k_sameInterval) {
    // The content takes the viewport's size, so a resize shows the whole span again.
    for (RectTransform* rect : {output, scroll->Content()}) {
      if (!rect) continue;
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    }
  }
  // Comes after the copying of the viewport's size because it overrides the content's height: 10
  // rows (11 lines) of height 30 make it 300. It also runs when the viewport hasn't changed, which
  // is how a new row count from SetVisibleRowsCount reaches the content.
  if (m_parameters->FixedHeight > -1 && scroll->Content())
    scroll->Content()->SetSizeWithCurrentAnchors(
        RectTransform::Axis::Vertical, m_parameters->FixedHeight * static_cast<float>(m_parameters->HorLines - 1));
  m_renderGraphics = true;
}

// Horizontal value and size, then vertical value and size. A missing bar counts as showing the
// whole span, with the vertical value at 1 because that is the top.
std::array<float, 4> TimelineControl::Bars() const {
  const auto* scroll = m_scrollRect.Get();
  const auto* horizontal = scroll ? scroll->HorizontalScrollbar() : nullptr;
  const auto* vertical = scroll ? scroll->VerticalScrollbar() : nullptr;
  return {horizontal ? horizontal->Value() : 0, horizontal ? horizontal->Size() : 1, vertical ? vertical->Value() : 1,
          vertical ? vertical->Size() : 1};
}

void TimelineControl::RenderGraphics() {
  auto* scroll = m_scrollRect.Get();
  if (!scroll || !scroll->Viewport() || !scroll->Content() || !m_parameters) return;
  const Vector2 viewport = scroll->Viewport()->Rect().Size();
  // A texture of no pixels shows nothing, and a view of no height would divide by it.
  if (!(viewport.x >= 1) || !(viewport.y >= 1)) return;
  // Taken before drawing and used for the whole picture, so OnLateUpdate compares the bars with
  // exactly what was drawn.
  m_drawnBars = Bars();
  const auto [hValue, hSize, vValue, vSize] = m_drawnBars;
  float vOffset = vValue;
  const float fixedHeight = FixedHeight();
  if (m_virtualizingTreeViewVerticalScrollStyle && fixedHeight > 0) {
    // Snaps the rows so that the first visible one is a whole row.
    const int rows = m_parameters->HorLines - 1;
    // With a viewport of 300, a row height of 30 and 40 rows, 10 are visible and 30 hidden. For a
    // bar size of 0.25, the values 0.5 and 0.52 both give 15 as the first row (15.375 and 14.775
    // rounded), hence the same offset 1 - 15 / (40 - 10) = 0.5.
    const int visible = std::min(VornEngine::Mathf::RoundToInt(viewport.y / fixedHeight), rows);
    vOffset = 1;
    // When all rows fit, the offset stays at 1, the top. This test also keeps a timeline of no
    // rows away from the division by rows below.
    if (visible < rows) {
      const int hidden = std::max(rows - visible, 0);
      const auto first = static_cast<float>(
          VornEngine::Mathf::RoundToInt(((1 - vValue) + 0.5f / static_cast<float>(rows)) * static_cast<float>(hidden)));
      // A bar size of about 1 would make the divisor below zero or nearly so; within this
      // tolerance the offset stays at the top.
      const float tolerance = std::max(1e-6f * std::max(std::abs(vSize), 1.0f), 8 * VornEngine::Mathf::Epsilon);
      if (std::abs(1 - vSize) >= tolerance)
        vOffset = 1 - first / (static_cast<float>(rows) - vSize * static_cast<float>(rows));
    }
  }
  const Vector2 content = scroll->Content()->Rect().Size();
  // m_interval holds exponents, not factors: with 5 secondary lines, an exponent of 2 gives an
  // interval of 25.
  const Vector2 interval(std::pow(static_cast<float>(m_parameters->VertLinesSecondary), m_interval.x),
                         std::pow(static_cast<float>(m_parameters->HorLinesSecondary), m_interval.y));
  if (auto* panel = m_textPanel.Get()) panel->UpdateGraphics(viewport.x, content.x, hValue, hSize, interval.x);
  // Keys are drawn half a row high (a diagonal of about 0.7 rows): half a row at each end leaves room for them.
  const TimelineView view(viewport, content, {hValue, vOffset}, {hSize, vSize}, interval,
                          fixedHeight > 0 ? fixedHeight / 2 : 0);
  if (auto* grid = m_grid.Get()) grid->UpdateGraphics(view);
  if (auto* dopesheet = m_dopesheet.Get()) dopesheet->UpdateGraphics(view);
  if (auto* pointer = m_pointer.Get()) pointer->UpdateGraphics(view);
  if (auto* camera = m_camera.Get()) {
    // Rendered last, once every part has been updated with the new view; otherwise the picture
    // would show an earlier one.
    camera->SetEnabled(true);
    camera->Render();
    camera->SetEnabled(false);
  }
}

void TimelineControl::OnSelect(VornEngine::UI::BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  m_isSelected = true;
}

void TimelineControl::OnDeselect(VornEngine::UI::BaseEventData& eventData) {
  Selectable::OnDeselect(eventData);
  m_isSelected = false;
}

void TimelineControl::SetBackgroundColor(const VornEngine::Color& color) {
  // An unchanged color returns early, which saves a redraw.
  if (color == m_backgroundColor) return;
  m_backgroundColor = color;
  if (auto* camera = m_camera.Get()) {
    if (auto* utility = QvCommon::IOC::Resolve<QvCommon::IRenderPipelineCameraUtility>())
      utility->SetBackgroundColor(camera, color);
    camera->SetBackgroundColor(color);
  }
  m_renderGraphics = true;
}

void TimelineControl::EnsureGridParameters() {
  if (m_parameters) return;
  m_parameters = std::make_shared<TimelineGridParameters>();
  // One line more than there are rows, so 1 means no rows yet. SetVisibleRowsCount may need these
  // parameters before OnCreate has run, which is why creating them is a separate step that does
  // nothing the second time.
  m_parameters->HorLines = 1;
  m_parameters->HorLinesSecondary = 2;
  m_parameters->FixedHeight = FixedHeight();
}

void TimelineControl::PushGridParameters() {
  if (auto* grid = m_grid.Get()) grid->SetGridParameters(m_parameters, {4096, 4096});
  if (auto* dopesheet = m_dopesheet.Get()) dopesheet->SetGridParameters(m_parameters);
  if (auto* pointer = m_pointer.Get()) pointer->SetGridParameters(m_parameters);
  // The panel is given plain values, not the shared parameters, so it learns of a change only
  // through this call. The frame rate is taken as 60 while there is no clip.
  if (auto* panel = m_textPanel.Get())
    panel->SetGridParameters(m_parameters->VertLines, m_parameters->VertLinesSecondary,
                             m_dopesheet && m_dopesheet->Clip() ? m_dopesheet->Clip()->FrameRate() : 60);
}

// ---- Derived values ----

int TimelineControl::CurrentSample() const { return m_pointer ? m_pointer->GetSample() : 0; }

float TimelineControl::NormalizedTime() const {
  const auto& clip = Clip();
  // A clip whose samples span nothing has no meaningful fraction, so it reports 0 and the division
  // is skipped. Otherwise sample 30 of 61 columns gives 30 / 60 = 0.5.
  if (clip->LastSample() <= clip->FirstSample()) return 0;
  return static_cast<float>(CurrentSample()) / static_cast<float>(clip->ColsCount() - 1);
}

const TimelineGridParameters& TimelineControl::Parameters() const {
  if (!m_parameters) throw VornEngine::MissingReferenceException("The timeline has no grid parameters");
  return *m_parameters;
}

int TimelineControl::VisibleRowsCount() const { return Parameters().HorLines - 1; }

void TimelineControl::SetVisibleRowsCount(int value) {
  EnsureGridParameters();
  // Counts lines, not rows: 10 rows need 11 lines.
  m_parameters->HorLines = value + 1;
  PushGridParameters();
  m_renderGraphics = true;
  // Comes after the new count is stored, since the content's height is computed from it when rows
  // have a fixed height.
  if (m_scrollRect) OnRectTransformChanged();
}

// ---- Clip and zoom ----

void TimelineControl::SetClip(std::shared_ptr<DsAnimationClip> clip) {
  if (!m_dopesheet) return;
  // Dropped before the clip is exchanged, so the old clip can no longer raise ClipModified through
  // this control. With a null clip it stays dropped, and Clip() throws until another one is set.
  m_clipModified = {};
  m_dopesheet->SetClip(clip);
  if (!clip) return;
  m_clipModified = clip->Modified.Subscribe([this] { ClipModified.Raise(); });
  const TimelineGridParameters& parameters = Parameters();
  const auto base = static_cast<float>(parameters.VertLinesSecondary);
  // Picks the zoom exponent from the clip's length. With 12 lines, 5 secondary lines and 61
  // columns it is the logarithm to base 5 of 5 * 60 / 60, so 1; with 301 columns it is that of 25,
  // so 2.
  m_interval.x = VornEngine::Mathf::Log(base * static_cast<float>(clip->ColsCount() - 1) /
                                            static_cast<float>(parameters.VertLines * parameters.VertLinesSecondary),
                                        base);
  // A zero delta changes nothing by itself but applies the limits, so a short clip whose exponent
  // came out below 1 is raised to 1.
  ChangeInterval({0, 0});
  m_renderGraphics = true;
}

void TimelineControl::ChangeInterval(Vector2 delta) {
  Vector2 interval(m_interval.x - delta.x, m_interval.y - delta.y);
  // Below 1 also catches a NaN from the logarithm of an empty clip.
  const float maxX = VornEngine::Mathf::Log(86400, static_cast<float>(Parameters().VertLinesSecondary));
  // The upper limit is an exponent as well: raised to it, the base gives 86400. For a base of 5
  // that is about 7.06.
  interval.x = !(interval.x >= 1) ? 1 : std::min(interval.x, maxX);
  interval.y = !(interval.y >= 1) ? 1 : std::min(interval.y, 10000.0f);
  // If the old interval was NaN, this comparison is false, so the corrected value still gets
  // stored.
  if ((interval - m_interval).SqrMagnitude() < k_sameInterval) return;
  m_interval = interval;
  m_renderGraphics = true;
}

// ---- Current sample ----

void TimelineControl::MoveSample(int sample, bool raiseEvent) {
  // Passes the sample on without limiting it; callers that need a range apply it first.
  if (auto* pointer = m_pointer.Get()) pointer->SetSample(sample, raiseEvent);
  m_renderGraphics = true;
}

void TimelineControl::SetSample(int value) {
  if (m_dopesheet && m_dopesheet->Clip()) {
    const auto& clip = *m_dopesheet->Clip();
    // A clip without keyframes reports its first sample above its last: the marker then stays inside [0, last].
    const int first = clip.FirstSample() > clip.LastSample() ? 0 : clip.FirstSample();
    // For keyframes from 10 to 50, a request for 3 gives 10 and one for 70 gives 50.
    value = value < first ? first : std::min(value, clip.LastSample());
  }
  MoveSample(value, true);
}

void TimelineControl::NextSample() {
  // Stops at the last sample instead of wrapping round to the first; PrevSample does the same at
  // the other end.
  if (CurrentSample() < Clip()->LastSample()) MoveSample(CurrentSample() + 1, true);
}

void TimelineControl::PrevSample() {
  if (CurrentSample() > Clip()->FirstSample()) MoveSample(CurrentSample() - 1, true);
}

void TimelineControl::LastSample() { MoveSample(Clip()->LastSample(), true); }

void TimelineControl::FirstSample() { MoveSample(Clip()->FirstSample(), true); }

void TimelineControl::SetNormalizedTime(float value, bool raiseEvent) {
  const auto& clip = Clip();
  // The inverse of NormalizedTime, rounded to a whole sample: with 61 columns, 0.5 gives 30 and
  // 0.51 gives 31. The value isn't limited to 0 .. 1 here.
  const int sample = clip->LastSample() > clip->FirstSample()
                         ? VornEngine::Mathf::RoundToInt(static_cast<float>(clip->ColsCount() - 1) * value)
                         : 0;
  MoveSample(sample, raiseEvent);
}

// ---- Selection ----

void TimelineControl::UnselectAll() {
  const auto& clip = Clip();
  // Copied first, so that the list passed in isn't the one the clip is taking keyframes out of.
  const std::vector<KeyframePtr> selected = clip->SelectedKeyframes();
  clip->UnselectKeyframes(selected);
  m_renderGraphics = true;
}

// Adds to the selection and never clears it. Rows are clip row indices, not visible ones, and both
// ends are included; columns are cut to the clip, while rows are the caller's concern. Matches are
// gathered first and selected in one call, so the clip isn't changed during the search.
void TimelineControl::SelectRange(TimelineCell min, TimelineCell max) {
  const auto& clip = Clip();
  std::vector<KeyframePtr> found;
  for (int row = min.y; row <= max.y; ++row)
    for (int col = std::max(min.x, 0); col <= std::min(max.x, clip->ColsCount() - 1); ++col)
      if (auto keyframe = clip->GetKeyframe(row, col); keyframe && !clip->IsSelected(row, col))
        found.push_back(keyframe);
  clip->SelectKeyframes(found);
  m_renderGraphics = true;
}

KeyframePtr TimelineControl::TryGetKeyframeWithinRange(const TimelinePointer::PointerArgs& args) const {
  const auto& clip = Clip();
  const auto row = clip->GetRowByVisibleIndex(args.Row);
  if (!row) return nullptr;
  // Searches outwards from the pressed column, so the nearest keyframe wins, and the left one on a
  // tie: column 10 with a range of 2 tries 10, 9, 11, 8, 12.
  for (int i = 0; i <= args.Range; ++i)
    for (int col : {args.Col - i, args.Col + i}) {
      if (auto keyframe = clip->GetKeyframe(row->Index, col)) return keyframe;
      if (auto keyframe = clip->GetSelectedKeyframe(row->Index, col)) return keyframe;
    }
  return nullptr;
}

void TimelineControl::OnKeyframePointerDown(const TimelinePointer::PointerArgs& args) {
  Select();
  const auto keyframe = TryGetKeyframeWithinRange(args);
  if (!keyframe) {
    if (!m_multiselectMode) UnselectAll();
    return;
  }
  const TimelineCell cell{keyframe->Col, keyframe->Row()->Index};
  // Pressing a keyframe that is already selected leaves the others selected, so that the whole
  // group can be dragged by any member.
  if (!Clip()->IsSelected(cell.y, cell.x) && !m_multiselectMode) UnselectAll();
  SelectRange(cell, cell);
}

void TimelineControl::OnBeginBoxSelection(TimelineBoxSelectionCancelArgs& args) {
  TimelineCell coord;
  if (m_pointer && m_pointer->GetKeyframeCoordinate(args.LocalPoint, true, false, coord)) {
    const TimelinePointer::PointerArgs at{coord.y, coord.x, m_pointer->Range()};
    if (const auto keyframe = TryGetKeyframeWithinRange(at);
        keyframe && Clip()->IsSelected(keyframe->Row()->Index, keyframe->Col)) {
      // A press on a selected keyframe starts a move of the selection, so the box gives way. In
      // other cases the pointer's drag is switched off below, and the gesture draws a box without
      // moving keyframes.
      args.Cancel = true;
      return;
    }
  }
  if (m_pointer) m_pointer->SetIsDragInProgress(false);
}

void TimelineControl::OnBoxSelection(TimelineCell min, TimelineCell max) {
  if (m_pointer) m_pointer->SetIsDragInProgress(false);
  const auto& clip = Clip();
  // The upper limit is the row count itself, one past the last index, so a box begun below all
  // rows isn't pulled up onto the last one. If no row is found there, the selection stays as it
  // is.
  const int firstVisible = std::clamp(min.y, 0, std::max(clip->VisibleRowsCount(), 0));
  const auto first = clip->GetRowByVisibleIndex(firstVisible);
  if (!first) return;
  const int lastVisible = std::clamp(max.y, 0, std::max(clip->VisibleRowsCount() - 1, 0));
  const auto last = clip->GetRowByVisibleIndex(lastVisible);
  // Takes in the children of the last row even when they are collapsed: index 4 with 3 children
  // extends the range to 7. This counts on child rows directly following their parent.
  const int lastRow = last ? last->Index + static_cast<int>(last->Children.size()) : first->Index;
  SelectRange({min.x, first->Index}, {max.x, lastRow});
}

// ---- Dragging ----

void TimelineControl::OnKeyframeBeginDrag() {
  Select();
  const auto& clip = Clip();
  // Raised before anything changes, so a listener can still capture the clip as it was. An empty
  // selection modifies nothing and raises nothing.
  if (!clip->SelectedKeyframes().empty()) ClipBeginModify.Raise();
  std::vector<KeyframePtr> copies;
  for (const auto& keyframe : clip->SelectedKeyframes()) {
    const auto row = keyframe->Row();
    // A group's keyframe moves away while one below it stays behind: a copy remains at the old
    // column, so that the child's keyframe still has one above it. Copies are added after the
    // loop, not while the selection is being walked.
    if (row && HasUnselectedDescendant(*clip, *row, keyframe->Col))
      copies.push_back(std::make_shared<DsKeyframe>(row, keyframe->Col, keyframe->Value()));
  }
  clip->AddKeyframes(copies);
}

void TimelineControl::OnKeyframeDrag(int delta) {
  const auto& clip = Clip();
  // Columns change in place, and during the drag they may overlap or leave the clip on the left;
  // OnKeyframeDrop settles both.
  for (const auto& keyframe : clip->SelectedKeyframes()) keyframe->Col += delta;
  clip->ResizeClip(clip->SelectedKeyframes());
  m_renderGraphics = true;
}

void TimelineControl::OnKeyframeDrop() {
  const auto& clip = Clip();
  const int lastCol = (m_pointer ? m_pointer->ColumnsCount() : clip->ColsCount()) - 1;
  std::vector<KeyframePtr> kept;
  std::unordered_set<std::int64_t> keys;
  for (const auto& keyframe : clip->SelectedKeyframes()) {
    // Clamping can bring two keyframes together: columns -2 and 0 of one row both end at 0.
    keyframe->Col = std::clamp(keyframe->Col, 0, std::max(lastCol, 0));
    const auto row = keyframe->Row();
    // One number for each cell, so the set finds duplicates: with 61 columns, row 2 and column 5
    // give 127. The first keyframe in selection order keeps the cell.
    const std::int64_t key = keyframe->Col + static_cast<std::int64_t>(row ? row->Index : 0) * clip->ColsCount();
    if (keys.insert(key).second) kept.push_back(keyframe);
  }
  // All selected keyframes are taken out and only the kept ones come back, which is how the
  // duplicates disappear. The refresh at the end is needed because the columns were changed behind
  // the clip's lookups.
  clip->RemoveKeyframes(false, clip->SelectedKeyframes());
  clip->ClearSelectedKeyframes();
  clip->AddKeyframes(kept);
  clip->SelectKeyframes(kept);
  RefreshAll();
}

// ---- Deleting ----

void TimelineControl::RemoveSelectedKeyframes() {
  ClipBeginModify.Raise();
  const auto& clip = Clip();
  std::vector<KeyframePtr> list = clip->SelectedKeyframes();
  std::vector<KeyframePtr> keep;
  // Runs backwards because erasing shifts the later entries, which have been handled by then.
  for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
    const auto row = list[static_cast<size_t>(i)]->Row();
    // A group's keyframe stays while a child still has an unselected one at that column. With
    // children A and B under a selected group keyframe and only A selected, A is deleted and the
    // group's keyframe is kept for B.
    if (row && HasUnselectedChild(*clip, *row, list[static_cast<size_t>(i)]->Col)) {
      keep.push_back(list[static_cast<size_t>(i)]);
      list.erase(list.begin() + i);
    }
  }
  if (!keep.empty()) {
    // The clip's root row stands for every property, so it stays where any group keeps a keyframe.
    const auto root = std::find_if(list.begin(), list.end(), [](const KeyframePtr& keyframe) {
      const auto row = keyframe->Row();
      return row && row->Index == 0;
    });
    if (root != list.end()) {
      keep.push_back(*root);
      list.erase(root);
    }
    // Kept keyframes lose their selection, so what is still selected is just what gets removed.
    clip->UnselectKeyframes(keep);
  }
  clip->RemoveKeyframes(true, list);
  RefreshAll();
}

void TimelineControl::RemoveKeyframes(int row) {
  const auto& clip = Clip();
  const auto& target = clip->Rows().at(static_cast<size_t>(row));
  // Both lists are copied, since removing keyframes changes the row's own. A row outside the clip
  // throws from at() before anything is removed, and no refresh or redraw is requested here.
  const std::vector<KeyframePtr> unselected = target->Keyframes;
  clip->RemoveKeyframes(false, unselected);
  const std::vector<KeyframePtr> selected = target->SelectedKeyframes;
  clip->RemoveKeyframes(true, selected);
}

// ---- Values ----

void TimelineControl::BeginSetKeyframeValues(bool refresh) {
  // Holds back the curve updates of SetKeyframeValue, so that setting many values doesn't rebuild
  // a curve for each. The flag doesn't count, so nested pairs end at the first
  // EndSetKeyframeValues. When that is called without refresh, updating the curves is left to the
  // caller.
  m_raiseCurveModified = false;
  if (refresh) ClipBeginModify.Raise();
}

void TimelineControl::EndSetKeyframeValues(bool refresh) {
  m_raiseCurveModified = true;
  if (refresh) RefreshAll();
}

void TimelineControl::SetKeyframeValue(float value, int row, int sample) {
  const auto& clip = Clip();
  // Selected and unselected keyframes are looked up separately, so both must be tried before a new
  // one is made.
  auto keyframe = clip->GetKeyframe(row, sample);
  if (!keyframe) keyframe = clip->GetSelectedKeyframe(row, sample);
  if (keyframe) {
    keyframe->SetValue(value);
    if (m_raiseCurveModified) clip->RaiseCurveModified(row);
    m_renderGraphics = true;
    return;
  }
  AddKeyframe(value, row, sample);
  if (row < 0 || row >= clip->RowsCount()) return;
  // Gives every ancestor a keyframe at this sample too, so that groups show where their children
  // have one. Ancestors that already have one there are left unchanged by AddKeyframe.
  for (auto parent = clip->Rows()[static_cast<size_t>(row)]->Parent.lock(); parent; parent = parent->Parent.lock())
    AddKeyframe(0, parent->Index, sample);
}

void TimelineControl::AddKeyframe(float value, int row, int sample) {
  const auto& clip = Clip();
  if (row < 0 || sample < 0) return;
  const auto keyframe = std::make_shared<DsKeyframe>(clip->Rows().at(static_cast<size_t>(row)), sample, value);
  // The clip is resized first, so that a sample beyond its end has a column by the time the
  // keyframe is looked up and added.
  clip->ResizeClip({keyframe});
  if (!clip->HasKeyframe(row, sample)) clip->AddKeyframes({keyframe});
  if (m_raiseCurveModified) clip->RefreshCurve(row);
  m_renderGraphics = true;
}

// ---- Rows ----

void TimelineControl::AddRow(bool isVisible, bool isNew, int parentRowIndex, float initialValue,
                             std::shared_ptr<VornEngine::AnimationCurve> curve) {
  const auto& clip = Clip();
  const auto row = clip->AddRow(isVisible, parentRowIndex, initialValue, curve);
  row->Curve = std::move(curve);
  if (isNew) {
    std::vector<KeyframePtr> keyframes{std::make_shared<DsKeyframe>(row, 0, initialValue)};
    // A new row starts as a constant: with 61 columns, the initial value sits at 0 and 60. A clip
    // of one column gets a single keyframe, since both would share the cell.
    if (clip->ColsCount() > 1)
      keyframes.push_back(std::make_shared<DsKeyframe>(row, clip->ColsCount() - 1, initialValue));
    clip->AddKeyframes(keyframes);
    row->RefreshCurve(clip->FrameRate());
  }
  if (isVisible) SetVisibleRowsCount(VisibleRowsCount() + 1);
}

void TimelineControl::RemoveRow(int row) {
  if (Clip()->RemoveRow(row)) SetVisibleRowsCount(VisibleRowsCount() - 1);
}

void TimelineControl::Expand(int row, int count) {
  // The caller supplies how many rows appear: 10 visible rows expanded by 3 make 13. Collapse must
  // be given the matching count, or the grid and the clip disagree on the number of rows.
  SetVisibleRowsCount(VisibleRowsCount() + count);
  Clip()->Expand(row, count);
}

void TimelineControl::Collapse(int row, int count) {
  SetVisibleRowsCount(VisibleRowsCount() - count);
  Clip()->Collapse(row, count);
}

void TimelineControl::Refresh(bool dictionaries, bool firstAndLastSample, bool curves) {
  // Does nothing without a clip and requests no redraw, unlike RefreshAll, which throws in that
  // case and marks one.
  if (m_dopesheet && m_dopesheet->Clip()) m_dopesheet->Clip()->Refresh(dictionaries, firstAndLastSample, curves);
}

void TimelineControl::RefreshAll() {
  Clip()->Refresh(true, true, true);
  m_renderGraphics = true;
}

}  // namespace Arbelt::DaRevadi
