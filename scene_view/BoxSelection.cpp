/*
 * Turns a pointer drag into a rectangle on a canvas and then into a list of scene objects.
 * BeginSelect stores the start point, OnUpdate stretches the rectangle and claims the active tool,
 * and EndSelect runs HitTest before hiding the rectangle. HitTest sends renderers and sprite
 * gizmos through Offer, which drops duplicates and lets filter subscribers refuse an object. The
 * result goes to the selection event or, when nobody subscribes, straight to the editor's
 * selection. The Pick methods work apart from the drag and pass their arguments to the
 * SelectionPicker made in AwakeOverride.
 */
#include "scene_view/BoxSelection.h"

#include <algorithm>
#include <cmath>

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Find.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ScreenProjection.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "scene_view/BoxSelectionInput.h"
#include "scene_view/SpriteGizmo.h"

namespace Arbelt::QvCommon {

using VornEngine::Bounds;
using VornEngine::Camera;
using VornEngine::Vector2;
using VornEngine::Vector3;
namespace UI = VornEngine::UI;

namespace {

// Compared with the diagonal of the rectangle, not with its sides, and must be exceeded: 20 by 15
// has a diagonal of exactly 25 and does not pass, 20 by 20 has about 28.3 and does.
constexpr float kThreshold = 25.0f;
// The modelling layer's per-object component, known here only by its registered name.
constexpr const char* kModifierTypeName = "Tavrin.PKMeshModifier";
constexpr const char* kModifierVisibleField = "visible";

// Zero counts as positive, because the result becomes the rectangle's local scale, which must not
// collapse to 0.
float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

Vector2 OnScreen(const Vector3& screen) { return {screen.x, screen.y}; }

Vector2 Project(const Camera& camera, const Vector3& world) { return OnScreen(camera.WorldToScreenPoint(world)); }

// False only for an object whose modifier component says it is hidden.
bool IsModifierVisible(const VornEngine::SceneObject& object) {
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(kModifierTypeName);
  // Each missing link, be it the type, the component, the field or a bool value, leaves the object
  // selectable.
  if (!type) return true;
  VornEngine::Component* modifier = object.GetComponent(type->CppType());
  const Reflection::DataMemberInfo* field = modifier ? type->GetField(kModifierVisibleField) : nullptr;
  if (!field) return true;
  const Reflection::Value visible = field->GetValue(Reflection::Value(modifier));
  const bool* flag = visible.As<bool>();
  return !flag || *flag;
}

UI::RectTransform* AddRectTransform(VornEngine::SceneObject& object) {
  if (auto* rect = dynamic_cast<UI::RectTransform*>(object.Transform())) return rect;
  return object.AddComponent<UI::RectTransform>();
}

// Sets the world pose, so it has to run after the transform has been given its parent.
void PlaceAtOrigin(VornEngine::Transform& transform) {
  transform.SetRotation(VornEngine::Quaternion::identity);
  transform.SetPosition(Vector3::zero);
}

}  // namespace

// ---- State ----

bool BoxSelection::IsThresholdPassed() const {
  const UI::RectTransform* rect = m_rectTransform.Get();
  return rect && rect->SizeDelta().Magnitude() > kThreshold;
}

BoxSelectionMethod BoxSelection::MethodOverride() const {
  // Vertex doubles as "no override": an override of Vertex yields m_method, whatever that is, and
  // any other value wins over it.
  return m_methodOverride != BoxSelectionMethod::Vertex ? m_methodOverride : m_method;
}

// ---- Resources ----

void BoxSelection::RegisterSprite() {
  // Must have run before AwakeOverride loads the sprite by this name, unless Graphics is already
  // set.
  VornEngine::Resources::Register<VornEngine::Sprite>(kSpriteName, [] {
    // A one-texel rim around a faint fill; slicing keeps the rim one texel wide at any size.
    constexpr int kSize = 8;
    auto* texture = VornEngine::Texture2D::Create(kSize, kSize, VornEngine::TextureFormat::RGBA32, false);
    texture->SetName(kSpriteName);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool rim = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
        texture->SetPixel(x, y, rim ? VornEngine::Color{1, 1, 1, 0.9f} : VornEngine::Color{1, 1, 1, 0.15f});
      }
    }
    texture->Apply(false);
    // The border of 2 texels on each side leaves a centre of 4 by 4 texels to be stretched; the
    // corners keep their size.
    VornEngine::Sprite* sprite =
        VornEngine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f}, 100, {2, 2, 2, 2});
    sprite->SetName(kSpriteName);
    return sprite;
  });
}

// ---- Engine steps ----

void BoxSelection::AwakeOverride() {
  if (RuntimeWindow* window = Window()) {
    window->IOCContainer().RegisterFallback<IBoxSelection>(this);
    // Remembered so that OnDestroyOverride unregisters from the same window that was registered
    // with, without asking Window() again.
    m_registeredWindow = window;
  }
  VornEngine::SceneObject* self = SceneObject();
  if (!m_canvas) {
    VornEngine::SceneObject* canvasObject = VornEngine::SceneObject::Create("BoxSelection");
    canvasObject->SetLayer(self->Layer());
    // The canvas takes this object's parent before this object moves under the canvas. In the
    // reverse order the parent read here would be the canvas itself.
    canvasObject->Transform()->SetParent(self->Transform()->Parent(), false);
    AddRectTransform(*canvasObject);
    m_canvas = canvasObject->AddComponent<UI::Canvas>();
    m_canvas->SetSortingOrder(2);
  }
  UI::Canvas* canvas = m_canvas.Get();
  Camera* windowCamera = Window() ? Window()->Camera() : nullptr;
  if (UseCameraSpace && windowCamera) {
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(windowCamera);
    // Just beyond the near plane, so that the rectangle is not clipped and lies in front of nearly
    // all of the scene: a near plane of 0.3 gives a distance of 0.35.
    canvas->SetPlaneDistance(windowCamera->NearClipPlane() + 0.05f);
    PlaceAtOrigin(*canvas->Transform());
  } else {
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
  }
  self->Transform()->SetParent(canvas->Transform(), false);
  UI::RectTransform* rect = AddRectTransform(*self);
  PlaceAtOrigin(*rect);

  auto* scaler = canvas->SceneObject()->GetComponent<UI::CanvasScaler>();
  if (!scaler) scaler = canvas->SceneObject()->AddComponent<UI::CanvasScaler>();
  scaler->SetReferencePixelsPerUnit(1);

  // An input component already on the object is kept, so a press is not handled by two of them.
  if (!self->GetComponent<BoxSelectionInput>()) self->AddComponent<BoxSelectionInput>();

  m_rectTransform = rect;
  rect->SetSizeDelta({0, 0});
  // With the pivot in the lower left corner the rectangle grows away from its anchored position,
  // and a negative scale mirrors it about that same point. OnUpdate relies on this to draw drags
  // to the left or downwards.
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({0, 0});

  m_image = self->AddComponent<UI::Image>();
  m_image->SetType(UI::Image::Type::Sliced);
  if (!Graphics) Graphics = VornEngine::Resources::Load<VornEngine::Sprite>(kSpriteName);
  m_image->SetSprite(Graphics.Get());
  // The rectangle lies under the pointer while it is dragged and must not catch the UI raycasts
  // meant for what is behind it.
  m_image->SetRaycastTarget(false);

  // Passes the picker's own filtering on to the same event that Offer raises, so one subscriber
  // serves both routes. The callback captures this, and the picker is owned by this object.
  m_selectionRenderer = std::make_unique<SelectionPicker>(Window(), [this](FilteringArgs& args) {
    if (m_filtering.HasSubscribers()) m_filtering.Raise(this, args);
  });
}

void BoxSelection::OnFirstFrame() {
  QvEComponent::OnFirstFrame();
  RuntimeWindow* window = Window();
  m_windowRectTransform = window ? window->ViewRoot() : nullptr;
  // Stays null for an overlay canvas, which is what RectTransformUtility expects when corners are
  // already in screen space.
  m_windowCanvasCamera = nullptr;
  if (UI::RectTransform* viewRoot = m_windowRectTransform.Get()) {
    UI::Canvas* canvas = viewRoot->SceneObject()->GetComponentInParent<UI::Canvas>(true);
    if (canvas && canvas->GetRenderMode() != UI::RenderMode::ScreenSpaceOverlay)
      m_windowCanvasCamera = canvas->WorldCamera();
  }
}

void BoxSelection::OnUpdate() {
  RuntimeTools* tools = Tools();
  IRuntimeSelection* selection = Editor() ? Editor()->Selection() : nullptr;
  if (!tools || !selection || !selection->Enabled()) return;
  // Another tool holds the pointer, so the drag state is left untouched.
  if (tools->ActiveTool() && tools->ActiveTool() != this) return;
  // Moving the view or switching box selection off abandons the drag without a hit test. With
  // m_isDragging cleared, the later EndSelect returns at once and the selection stays as it was.
  if (tools->IsViewing() || !tools->IsBoxSelectionEnabled()) {
    ReleaseActiveTool();
    m_isDragging = false;
    HideRectangle();
    return;
  }
  if (!m_isDragging || !m_rectTransform) return;
  GetPoint(m_endPt);
  const Vector2 size = m_endPt - m_startPt;
  tools->SetActiveTool(this);
  // A size cannot be negative, so the direction goes into the scale. From (100, 80) to (40, 120)
  // the difference is (-60, 40), which gives size (60, 40) and scale (-1, 1, 1): the rectangle
  // extends left and up from its start.
  m_rectTransform->SetSizeDelta({std::fabs(size.x), std::fabs(size.y)});
  m_rectTransform->SetLocalScale({Sign(size.x), Sign(size.y), 1});
}

void BoxSelection::OnDestroyOverride() {
  if (RuntimeWindow* window = m_registeredWindow.Get()) window->IOCContainer().UnregisterFallback<IBoxSelection>(this);
  // Gives the tool back, since an ActiveTool still set to this object would keep BeginSelect from
  // starting in any other box selection using the same tools.
  ReleaseActiveTool();
  m_selectionRenderer.reset();
}

void BoxSelection::OnWindowActivated() {
  if (UI::Canvas* canvas = m_canvas.Get()) canvas->SetEnabled(true);
}

void BoxSelection::OnWindowDeactivated() {
  if (UI::Canvas* canvas = m_canvas.Get()) canvas->SetEnabled(false);
  ReleaseActiveTool();
}

// ---- Dragging ----

void BoxSelection::BeginSelect() {
  RuntimeTools* tools = Tools();
  // A drag starts only while no tool is active, this one included.
  if (!tools || tools->ActiveTool() || !m_windowRectTransform || !m_rectTransform) return;
  if (m_begin.HasSubscribers()) {
    BeginBoxSelectionArgs args;
    m_begin.Raise(this, args);
    // Subscribers are asked before any state changes, so a cancelled start leaves nothing to undo.
    if (args.Cancel()) return;
  }
  const Vector2 pointer = WindowPointerScreenPoint();
  // The start is kept in two spaces: here in screen pixels for HitTest, and in m_startPt in the
  // canvas's local space for drawing.
  m_startMousePosition = {pointer.x, pointer.y, 0};
  if (!GetPoint(m_startPt)) {
    m_isDragging = false;
    return;
  }
  // In an opened editor the press must fall on this window; otherwise any press counts.
  m_isDragging = Editor()->IsOpened() ? Window()->IsPointerOver() : true;
  if (m_isDragging) {
    m_rectTransform->SetAnchoredPosition(m_startPt);
    m_rectTransform->SetSizeDelta({0, 0});
  }
}

void BoxSelection::EndSelect() {
  if (!m_isDragging) return;
  // Cleared before the hit test, so that a selection handler calling EndSelect again does nothing.
  m_isDragging = false;
  // HitTest reads the size of the rectangle, so it must run before HideRectangle sets that to
  // zero. The tool is released last and stays claimed while the selection handlers run.
  HitTest();
  HideRectangle();
  ReleaseActiveTool();
}

// ---- Picking ----

SelectionPicker::Renderers BoxSelection::Pick(const SelectionPicker::Renderers* renderers, bool filterObjects) const {
  // The picker exists from AwakeOverride to OnDestroyOverride; outside that span the picking
  // methods return empty results.
  return m_selectionRenderer ? m_selectionRenderer->Pick(renderers, filterObjects) : SelectionPicker::Renderers{};
}

SelectionPicker::Renderers BoxSelection::Pick(const SelectionPicker::Renderers* renderers, const Bounds& bounds,
                                              bool filterObjects) const {
  return m_selectionRenderer ? m_selectionRenderer->Pick(renderers, bounds, filterObjects)
                             : SelectionPicker::Renderers{};
}

// The pixels and the texture size filled in here are meant to be handed to EndPick with the same
// renderers. Without a picker textureSize is left as it was.
SelectionPicker::Pixels BoxSelection::BeginPick(SelectionPicker::TextureSize& textureSize,
                                                const SelectionPicker::Renderers* renderers) const {
  return m_selectionRenderer ? m_selectionRenderer->BeginPick(textureSize, renderers) : SelectionPicker::Pixels{};
}

SelectionPicker::Renderers BoxSelection::EndPick(const SelectionPicker::Pixels& pixels,
                                                 const SelectionPicker::TextureSize& textureSize,
                                                 const SelectionPicker::Renderers* renderers) const {
  return m_selectionRenderer ? m_selectionRenderer->EndPick(pixels, textureSize, renderers)
                             : SelectionPicker::Renderers{};
}

// ---- Helpers ----

RuntimeTools* BoxSelection::Tools() const { return Editor() ? Editor()->Tools() : nullptr; }

Vector2 BoxSelection::WindowPointerScreenPoint() const {
  QvCommon::Pointer* pointer = Window() ? Window()->Pointer() : nullptr;
  return pointer ? pointer->ScreenPoint() : Vector2{};
}

// Gives the pointer in the local space of the canvas. With UseCameraSpace the window's own pointer
// is used as it is; otherwise the raw pointer is clamped to the window less its margins. The early
// returns leave the point unchanged.
bool BoxSelection::GetPoint(Vector2& point) const {
  UI::Canvas* canvas = m_canvas.Get();
  UI::RectTransform* windowRect = m_windowRectTransform.Get();
  if (!canvas || !windowRect || !Editor()) return false;
  const Camera* canvasCamera =
      canvas->GetRenderMode() == UI::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->WorldCamera();
  Vector2 screen;
  if (UseCameraSpace) {
    screen = WindowPointerScreenPoint();
  } else {
    const Vector3 raw = Editor()->Input()->GetPointerXY(0);
    std::array<Vector3, 4> corners;
    windowRect->GetWorldCorners(corners);
    // Corners 0 and 2 are the lower left and the upper right one, enough to span the window on
    // screen. For a window from 0 to 800 and a margin of 10, a raw x of 820 becomes 790 and a raw
    // x of 3 becomes 10.
    const Vector2 min = UI::RectTransformUtility::WorldToScreenPoint(m_windowCanvasCamera.Get(), corners[0]);
    const Vector2 max = UI::RectTransformUtility::WorldToScreenPoint(m_windowCanvasCamera.Get(), corners[2]);
    // Written as max-then-min so that a window narrower than its margins gives the minimum.
    screen.x = std::max(std::min(raw.x, max.x - ScreenSpaceMargin.x), min.x + ScreenSpaceMargin.x);
    screen.y = std::max(std::min(raw.y, max.y - ScreenSpaceMargin.y), min.y + ScreenSpaceMargin.y);
  }
  auto* canvasRect = dynamic_cast<UI::RectTransform*>(canvas->Transform());
  if (!canvasRect) return false;
  return UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, canvasCamera, point);
}

void BoxSelection::HideRectangle() {
  if (UI::RectTransform* rect = m_rectTransform.Get()) rect->SetSizeDelta({0, 0});
}

void BoxSelection::ReleaseActiveTool() {
  RuntimeTools* tools = Tools();
  // Releases the tool only if this object holds it, so that another tool's claim survives.
  if (tools && tools->ActiveTool() == this) tools->SetActiveTool(nullptr);
}

void BoxSelection::HitTest() {
  // A short drag or a plain click ends here and leaves the selection alone. Passing also proves
  // that m_rectTransform is set, which the size read below depends on.
  if (!IsThresholdPassed()) return;
  Camera* camera = Window() ? Window()->Camera() : nullptr;
  if (!camera) return;
  const Vector2 pointer = WindowPointerScreenPoint();
  const Vector2 start{m_startMousePosition.x, m_startMousePosition.y};
  const Vector2 size = m_rectTransform->SizeDelta();
  const Vector2 centre = (start + pointer) * 0.5f;
  // Built from centre and size, so the direction of the drag does not matter: start (100, 100),
  // pointer (180, 160) and a rectangle of 80 by 60 give centre (140, 130) and a range of 100 to
  // 180 by 100 to 160.
  m_selectionBounds = Bounds({centre.x, centre.y, 0}, {size.x, size.y, 0});

  Pass pass;
  pass.rect = VornEngine::Rect::MinMaxRect(m_selectionBounds.Min().x, m_selectionBounds.Min().y,
                                           m_selectionBounds.Max().x, m_selectionBounds.Max().y);
  SelectionPicker::Renderers renderers;
  for (VornEngine::Renderer* renderer : VornEngine::Renderer::AllRenderers()) {
    if (renderer->Enabled() && renderer->SceneObject()->ActiveInHierarchy()) renderers.push_back(renderer);
  }
  // The depth test has the picker decide for all renderers together; the other methods judge each
  // renderer by itself in TrySelect.
  if (MethodOverride() == BoxSelectionMethod::PixelPerfectDepthTest) {
    if (m_selectionRenderer) {
      for (VornEngine::Renderer* renderer : m_selectionRenderer->PixelPerfectDepthTest(renderers, m_selectionBounds))
        Offer(pass, renderer->SceneObject());
    }
  } else {
    const std::array<VornEngine::Plane, 6> planes = camera->CalculateFrustumPlanes();
    for (VornEngine::Renderer* renderer : renderers)
      TrySelect(pass, *camera, planes, renderer->Bounds(), renderer->SceneObject());
  }
  // Sprite gizmos are tested by their position whatever the method is.
  for (SpriteGizmo* gizmo : VornEngine::FindAll<SpriteGizmo>()) {
    // A point behind the camera projects mirrored into the view; such an icon is not on screen.
    const Vector3 screen = camera->WorldToScreenPoint(gizmo->Transform()->Position());
    if (gizmo->IsActiveAndEnabled() && screen.z > 0 && pass.rect.Contains({screen.x, screen.y}))
      Offer(pass, gizmo->SceneObject());
  }
  std::vector<VornEngine::SceneObject*> result;
  // Applied after the filter event, so subscribers may be asked about an object that is then
  // dropped as hidden. The order of acceptance is kept.
  for (VornEngine::SceneObject* object : pass.objects) {
    if (IsModifierVisible(*object)) result.push_back(object);
  }
  // Subscribers replace the default: with at least one, the editor's selection is not set here. An
  // empty result is passed on in both cases.
  if (m_selection.HasSubscribers()) {
    m_selection.Raise(this, BoxSelectionArgs{result});
  } else if (IRuntimeSelection* selection = Editor()->Selection()) {
    selection->SetObjects(ObjectArray(result.begin(), result.end()));
  }
}

void BoxSelection::TrySelect(Pass& pass, const Camera& camera, const std::array<VornEngine::Plane, 6>& planes,
                             const Bounds& bounds, VornEngine::SceneObject* object) {
  // Comes before any projection, because a box outside the view could still project to a point
  // within the rectangle.
  if (!VornEngine::Matrix4x4::PlanesIntersectBox(planes, bounds)) return;
  const auto looseFits = [&] {
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 e = bounds.extents;
      // The three bits of the corner number choose the signs: corner 5, binary 101, is (+x, -y,
      // +z).
      const Vector3 world = bounds.center + Vector3{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y,
                                                    corner & 4 ? e.z : -e.z};
      const Vector2 p = Project(camera, world);
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // The screen ranges need only touch the rectangle, so a box that is partly inside or encloses
    // it fits too.
    return max.x >= pass.rect.XMin() && min.x <= pass.rect.XMax() && max.y >= pass.rect.YMin() &&
           min.y <= pass.rect.YMax();
  };
  bool inside = false;
  switch (MethodOverride()) {
    case BoxSelectionMethod::BoundsCenter:
      inside = pass.rect.Contains(Project(camera, bounds.center));
      break;
    case BoxSelectionMethod::LooseFitting:
      inside = looseFits();
      break;
    case BoxSelectionMethod::Vertex:
      // Ordered by cost: the eight corners first, then the lookup of an object already accepted,
      // and the walk over the vertices last. For an accepted object Offer has nothing left to do.
      inside = looseFits() && (pass.seen.count(object) || AnyVertexInside(pass, camera, object));
      break;
    default:
      // Tests the object's own position, which may lie far from the centre of its bounds.
      inside = pass.rect.Contains(Project(camera, object->Transform()->Position()));
      break;
  }
  if (inside) Offer(pass, object);
}

bool BoxSelection::AnyVertexInside(const Pass& pass, const Camera& camera, VornEngine::SceneObject* object) const {
  // The camera stands still during the test: its matrices are taken once for every vertex.
  const VornEngine::ScreenProjection project(camera);
  const auto anyInside = [&](const VornEngine::Mesh& mesh, const VornEngine::Matrix4x4& toWorld) {
    for (const Vector3& vertex : mesh.Vertices()) {
      // Stops at the first vertex inside. A face that covers the rectangle without having a vertex
      // in it does not count.
      if (pass.rect.Contains(OnScreen(project.WorldToScreenPoint(toWorld.MultiplyPoint(vertex))))) return true;
    }
    return false;
  };
  auto* filter = object->GetComponent<VornEngine::MeshFilter>();
  if (filter && filter->SharedMesh())
    return anyInside(*filter->SharedMesh(), object->Transform()->LocalToWorldMatrix());
  auto* skinned = object->GetComponent<VornEngine::SkinnedMeshRenderer>();
  if (!skinned || !skinned->SharedMesh()) return false;
  VornEngine::Transform* transform = object->Transform();
  // The baked vertices are placed with the object's position and rotation but scale one; the scale
  // of the parents still comes in through the parent's matrix.
  VornEngine::Matrix4x4 toWorld = VornEngine::Matrix4x4::TRS(transform->LocalPosition(), transform->LocalRotation(),
                                                             Vector3::one);
  if (VornEngine::Transform* parent = transform->Parent()) toWorld = parent->LocalToWorldMatrix() * toWorld;
  VornEngine::Mesh* baked = VornEngine::Mesh::Create();
  skinned->BakeMesh(baked);
  // The result is held until the temporary mesh is destroyed; returning directly would leave one
  // mesh behind per test.
  const bool found = anyInside(*baked, toWorld);
  VornEngine::Object::DestroyImmediate(baked);
  return found;
}

// The one way into the result, for every method and for gizmos. A refused object is not put into
// seen, so if it is offered again the subscribers are asked again.
void BoxSelection::Offer(Pass& pass, VornEngine::SceneObject* object) {
  if (!object || pass.seen.count(object)) return;
  if (m_filtering.HasSubscribers()) {
    pass.args.SetObject(object);
    m_filtering.Raise(this, pass.args);
    const bool cancelled = pass.args.Cancel();
    // The arguments are shared by the whole pass. Cancel is read first and then reset, or one
    // refusal would carry over to the next object.
    pass.args.Reset();
    if (cancelled) return;
  }
  // The set answers the duplicate check, the list keeps the order.
  pass.seen.insert(object);
  pass.objects.push_back(object);
}

}  // namespace Arbelt::QvCommon
