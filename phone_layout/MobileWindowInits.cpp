/*
 * Adapts built-in windows for the phone by changing the object tree and components of each window
 * passed to Extend. The Scene window is handled in two steps: the layer and the axis lock at once,
 * and whatever needs the window's own container on the next frame. The other windows are finished
 * within Extend. Parts are searched for with inactive ones included, because a window is still
 * inactive at this point, and a missing part or prefab skips the steps that depend on it.
 */
#include "phone_layout/MobileWindowInits.h"

#include <memory>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/ITouchInput.h"
#include "core/LockObject.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/ISceneSettingsComponent.h"
#include "handles/PositionHandle.h"
#include "handles/PositionHandleModel.h"
#include "phone_layout/MobileContextPanelPositionUpdater.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/MobileSceneInput.h"
#include "ui_controls/Region.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::DaRevadi {




namespace {

// The first virtualizing scroll view at or under the object, inactive ones included, takes the row template.
void UseRowTemplate(VornEngine::SceneObject* under, VornEngine::UI::RectTransform* row) {
  if (!under || !row) return;
  if (auto* view = under->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true))
    view->SetContainerTemplate(row);
}

QvCommon::RuntimeWindow* FirstWindowOfType(QvCommon::RuntimeWindow& window, QvCommon::RuntimeWindowType type) {
  // Returns the first match in search order, or null when the window holds none of that type.
  for (auto* child : window.SceneObject()->GetComponentsInChildren<QvCommon::RuntimeWindow>(true))
    if (child->WindowType() == type) return child;
  return nullptr;
}

// Searches depth first and never tests the root itself. If the root's children are A, which holds
// an X, and then another X, the X inside A is returned. The root must not be null.
VornEngine::Transform* FindUnder(VornEngine::Transform* root, const std::string& name) {
  for (int i = 0; i < root->ChildCount(); ++i) {
    VornEngine::Transform* child = root->GetChild(i);
    if (child->SceneObject()->Name() == name) return child;
    if (VornEngine::Transform* found = FindUnder(child, name)) return found;
  }
  return nullptr;
}

// Lets an unset prefab pass on as null instead of being dereferenced.
VornEngine::SceneObject* ObjectOf(const VornEngine::Ref<VornEngine::UI::RectTransform>& prefab) {
  return prefab ? prefab->SceneObject() : nullptr;
}

}  // namespace

void MobileSceneWindowInit::Extend(QvCommon::RuntimeWindow& window) {
  if (m_mobileLayerPrefab && window.ViewRoot()) {
    auto* layer = VornEngine::Object::Instantiate(m_mobileLayerPrefab.Get(), window.ViewRoot(), false);
    layer->SceneObject()->SetName("Mobile Layer");
    // Above the thumb's reach along the bottom edge of a phone.
    QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    QvCommon::ITouchInput* touch = editor ? editor->TouchInput() : nullptr;
    auto* updater = layer->SceneObject()->GetComponentInChildren<MobileContextPanelPositionUpdater>(true);
    // The margin is raised just on touch devices; elsewhere the updater keeps the value from its
    // prefab.
    if (updater && touch && touch->IsTouchSupported()) updater->SetMarginBottom(kTouchPanelMarginBottom);
  }
  if (QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>(); editor && editor->Tools()) {
    // The lock is given to the editor's tools rather than to this window, so it is shared, and
    // each further Scene window replaces it with an equal one.
    auto lock = std::make_shared<QvCommon::LockObject>();
    lock->SetRotationFree(true);
    editor->Tools()->SetLockAxes(std::move(lock));
  }
  // A window is made inactive: its scene component and scene settings register in its container when it starts,
  // which is by the end of the frame that lays it out.
  RunNextFrame([this, ref = VornEngine::Ref<QvCommon::RuntimeWindow>(&window)] {
    // The window can be destroyed before the next frame; the reference then yields null and
    // nothing is done.
    if (QvCommon::RuntimeWindow* live = ref.Get()) AdaptStartedWindow(*live);
  });
}

void MobileSceneWindowInit::AdaptStartedWindow(QvCommon::RuntimeWindow& window) {
  // Comes before the early return below, so the scene settings are adapted even when no scene
  // component is registered.
  if (m_hideSceneSettings) {
    if (auto* sceneSettings = window.IOCContainer().Resolve<ISceneSettingsComponent>())
      sceneSettings->SetIsUserDefined(false);
  }
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  auto* sceneComponent = window.IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
  if (!editor || !sceneComponent) return;
  QvCommon::ITouchInput* touch = editor->TouchInput();
  // Without touch support, box selection stays as it was and no touch input component is added.
  // The handle change further down applies to both kinds of device.
  if (touch && touch->IsTouchSupported()) {
    if (VornEngine::SceneObject* sceneObject = sceneComponent->GameObject())
      sceneObject->AddComponent<QvHandles::MobileSceneInput>();
    sceneComponent->SetIsBoxSelectionEnabled(false);
  }
  if (QvHandles::PositionHandle* handle = sceneComponent->PositionHandle()) {
    // Only a handle drawn by a PositionHandleModel has this length; one with a different model is
    // left unchanged.
    if (auto* model = dynamic_cast<QvHandles::PositionHandleModel*>(handle->Model.Get())) model->QuadLength = kQuadLength;
  }
}

void MobileHierarchyWindowInit::Extend(QvCommon::RuntimeWindow& window) {
  EnableStyling(ObjectOf(m_treeViewItemPrefab));
  UseRowTemplate(window.SceneObject(), m_treeViewItemPrefab.Get());
}

void MobileProjectWindowInit::Extend(QvCommon::RuntimeWindow& window) {
  EnableStyling(ObjectOf(m_treeViewItemPrefab));
  EnableStyling(ObjectOf(m_listBoxItemPrefab));
  using QvCommon::RuntimeWindowType;
  // The Project window holds a folder tree and a folder view as windows of their own. Each is
  // found by type first, since a search from the outer window would reach just the first scroll
  // view and give both templates to it.
  if (auto* tree = FirstWindowOfType(window, RuntimeWindowType::ProjectTree))
    UseRowTemplate(tree->SceneObject(), m_treeViewItemPrefab.Get());
  if (auto* folder = FirstWindowOfType(window, RuntimeWindowType::ProjectFolder))
    UseRowTemplate(folder->SceneObject(), m_listBoxItemPrefab.Get());
}

void MobileAnimationWindowInit::Extend(QvCommon::RuntimeWindow& window) {
  auto* region = window.SceneObject()->GetComponentInChildren<UIControls::Region>(true);
  VornEngine::UI::RectTransform* panel = region ? region->ChildrenPanel() : nullptr;
  if (!panel) return;
  VornEngine::SceneObject* panelObject = panel->SceneObject();
  // Removed immediately rather than at the end of the frame: an object holds one layout group at a
  // time, so the old one must be gone before its replacement is added below.
  if (auto* group = panelObject->GetComponent<VornEngine::UI::HorizontalOrVerticalLayoutGroup>())
    VornEngine::Object::DestroyImmediate(group);

  // A screen of 1280 by 720 gives a row and one of 720 by 1280 a column; a square one counts as
  // portrait. The size is read once, when the window is extended.
  const bool landscape = VornEngine::Screen::Width() > VornEngine::Screen::Height();
  if (landscape) {
    auto* group = panelObject->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(true);
    // Panes fill the full height, but spare width is not forced on them, so their widths follow
    // their own layout values.
    group->SetChildForceExpandWidth(false);
  } else {
    panelObject->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  }
  for (auto* child : panelObject->GetComponentsInChildren<UIControls::Region>(true)) {
    // The search also returns a region on the panel itself, which is passed over so that just the
    // panes inside it change. They can be resized in landscape and not in portrait.
    if (child->SceneObject() != panelObject) child->SetCanResize(landscape);
  }
  if (!landscape && panel->ChildCount() > 0) {
    // Stacked panes cannot be resized, so the first pane's border is hidden. Just the first match
    // under that pane is switched off.
    if (VornEngine::Transform* border = FindUnder(panel->GetChild(0), "VerticalBorder")) border->SceneObject()->SetActive(false);
  }
}

}  // namespace Arbelt::DaRevadi
