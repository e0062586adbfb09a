/*
 * Keeps the tabs, their pages, the editor's custom tool and the brush cursor in step. A tab's
 * change notification shows or hides its page, and a tab coming on stores its type as the custom
 * tool; in the other direction a foreign custom tool switches the tabs off. Changes of terrain,
 * paint tool and tab all go through ApplyProjectorRule, which switches the cursor. OnCreate wires
 * the services and listeners before it picks the first tab, and OnDestroy undoes that wiring and
 * destroys the projector.
 */
#include "terrain/TerrainEditor.h"

#include <cstddef>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/EnumEditor.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainToolServices.h"

namespace Arbelt::QvTerrain {

using QvCommon::IOC;
using QvCommon::IQvE;

namespace {

constexpr int kLastEditorType = static_cast<int>(TerrainEditor::EditorType::Settings);

// Gives null for a negative index, one past the end or an unset entry, so callers test a single
// pointer: with five toggles, index 5 gives null.
template <class T>
T* At(const std::vector<VornEngine::Ref<T>>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].Get()
                                                                     : nullptr;
}

}  // namespace

// Runtime state such as the terrain, the guard and the connections stays the target's own. A new
// template field must be added here too, or copies come up without it.
TerrainEditor& TerrainEditor::operator=(const TerrainEditor& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_toggles = other.m_toggles;
  m_editors = other.m_editors;
  m_paintToolSelector = other.m_paintToolSelector;
  m_paintTools = other.m_paintTools;
  return *this;
}

VornEngine::UI::Toggle* TerrainEditor::Toggle(EditorType type) const { return At(m_toggles, static_cast<int>(type)); }

VornEngine::SceneObject* TerrainEditor::Page(EditorType type) const { return At(m_editors, static_cast<int>(type)); }

// ---- Creation and destruction ----

void TerrainEditor::OnCreate() {
  auto* localization = IOC::Resolve<QvCommon::ILocalization>();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  QvCommon::IQvE* editor = m_editor.Get();
  if (editor) {
    m_toolChanging = editor->Tools()->ToolChanging().Subscribe(
        [this](QvCommon::RuntimeTool, const Reflection::Value& custom) { OnEditorToolChanging(custom); });
  }
  // Returning true vetoes the change. A component working on another selection than the editor's
  // is left alone. ShouldKeepSelection has already found a terrain, so Terrain() can be
  // dereferenced further down.
  m_guard.SetVeto([this](QvCommon::IRuntimeSelectionComponent& sender) {
    IQvE* current = m_editor.Get();
    if (!current || sender.Selection() != current->Selection() || !ShouldKeepSelection()) return false;
    QvCommon::RuntimeWindow* window = sender.Window();
    QvCommon::Pointer* pointer = window ? window->Pointer() : nullptr;
    if (!pointer) return false;
    const VornEngine::SceneObject* terrainObject = Terrain()->SceneObject();
    // Any hit counts, not just the nearest, so a terrain behind another object still keeps the
    // selection.
    for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(pointer->Ray()))
      if (hit.Collider() && hit.Collider()->SceneObject() == terrainObject) return true;
    return false;
  });

  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(IOC::Resolve<QvCommon::IWindowManager>());
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    m_windowCreated = wm->WindowCreated().Subscribe([this](VornEngine::Transform* content) {
      if (!content) return;
      if (auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true))
        m_guard.Subscribe(*window);
    });
    m_afterLayout = wm->AfterLayout().Subscribe([this](QvCommon::IWindowManager*) {
      if (IQvE* current = m_editor.Get()) m_guard.SubscribeAll(*current);
    });
  }

  if (auto* projector = IOC::Resolve<TerrainProjectorBase>()) {
    m_projector = projector;
    projector->Transform()->SetParent(editor ? editor->Root() : nullptr, false);
    projector->SceneObject()->SetActive(false);
  }

  // A tab whose tool is not registered is hidden rather than removed, so the indexes of m_toggles
  // still match EditorType.
  if (!IOC::Resolve<ITerrainGridTool>())
    if (auto* grid = Toggle(EditorType::Grid)) grid->SceneObject()->SetActive(false);
  if (!IOC::Resolve<ITerrainAreaTool>())
    if (auto* area = Toggle(EditorType::Area)) area->SceneObject()->SetActive(false);

  for (std::size_t i = 0; i < m_toggles.size(); ++i) {
    VornEngine::UI::Toggle* toggle = m_toggles[i].Get();
    if (!toggle) continue;
    // Entries past Settings (index 4) report as Empty. The type is captured by value because the
    // listener runs long after this loop has ended.
    const auto type = static_cast<int>(i) <= kLastEditorType ? static_cast<EditorType>(i) : EditorType::Empty;
    toggle->OnValueChanged().AddListener(
        VornEngine::Delegate<void(bool)>::FromLambda([this, type](bool value) { OnToggleValueChanged(type, value); }));
  }
  for (const auto& page : m_editors)
    if (page) page->SetActive(false);

  const EditorType* custom = editor ? editor->Tools()->Custom().As<EditorType>() : nullptr;
  const EditorType initial = custom ? *custom : EditorType::Empty;
  // The listeners are in place and the pages hidden by now, so turning the tab on shows its page
  // through OnToggleValueChanged. A tab that is already on would not change, hence the direct
  // call.
  if (VornEngine::UI::Toggle* toggle = Toggle(initial)) {
    if (toggle->IsOn())
      OnToggleValueChanged(initial, true);
    else
      toggle->SetIsOn(true);
  } else if (VornEngine::SceneObject* empty = Page(EditorType::Empty)) {
    empty->SetActive(true);
  }

  if (editor) m_guard.SubscribeAll(*editor);

  // Set directly rather than through SetSelectedPaintTool, which would skip the panels when the
  // stored value equals the default 0 and otherwise write the same value back.
  m_selectedPaintTool = static_cast<PaintTool>(VornEngine::SettingsStore::GetInt(kSelectedPaintToolKey, 0));
  UpdatePaintToolPanels();

  if (DaRevadi::EnumEditor* selector = m_paintToolSelector.Get()) {
    const Reflection::Value self(static_cast<VornEngine::Object*>(this));
    selector->Init(self, self, &Reflection::Registry::Member(&TerrainEditor::SelectedPaintTool), {},
                   QvCommon::ILocalizationExt::GetString(localization, "ID_QvTerrain_TerrainEditor_Tool", "Tool:"), {},
                   {}, {}, false);
  }
}

void TerrainEditor::OnDestroy() {
  m_windowCreated.Reset();
  m_afterLayout.Reset();
  m_toolChanging.Reset();
  // OnCreate moved the projector under the editor's root, so it is not a child of this object and
  // has to be destroyed explicitly.
  if (TerrainProjectorBase* projector = m_projector.Get()) VornEngine::Object::Destroy(projector->SceneObject());
  m_projector = nullptr;
  for (const auto& toggle : m_toggles)
    if (toggle) toggle->OnValueChanged().RemoveAllListeners();
  m_guard.UnsubscribeAll();
}

// ---- State ----

void TerrainEditor::SetTerrain(VornEngine::Terrain* terrain) {
  if (m_terrain.Get() == terrain) return;
  // Stored before the event, so listeners and the cursor rule both read the new terrain.
  m_terrain = terrain;
  TerrainChanged.Raise();
  ApplyProjectorRule(ShownType());
}

void TerrainEditor::SetSelectedPaintTool(PaintTool tool) {
  if (m_selectedPaintTool == tool) return;
  m_selectedPaintTool = tool;
  UpdatePaintToolPanels();
  VornEngine::SettingsStore::SetInt(kSelectedPaintToolKey, static_cast<int>(tool));
}

TerrainEditor::EditorType TerrainEditor::ShownType() const {
  // Index 0 is skipped, as Empty is the answer when nothing is on. With Paint (1) and Settings (4)
  // both on, the result is Settings.
  for (int i = static_cast<int>(m_toggles.size()) - 1; i >= 1; --i) {
    const VornEngine::UI::Toggle* toggle = At(m_toggles, i);
    if (toggle && toggle->IsOn()) return i <= kLastEditorType ? static_cast<EditorType>(i) : EditorType::Empty;
  }
  return EditorType::Empty;
}

bool TerrainEditor::ShouldKeepSelection() const {
  IQvE* editor = m_editor.Get();
  const EditorType* type = editor ? editor->Tools()->Custom().As<EditorType>() : nullptr;
  // The Grid tab is left out, so there a tap on the terrain may change the selection.
  return type && *type != EditorType::Empty && *type != EditorType::Grid && Terrain();
}

// ---- Tabs ----

void TerrainEditor::OnToggleValueChanged(EditorType type, bool value) {
  if (VornEngine::SceneObject* empty = Page(EditorType::Empty)) empty->SetActive(!value);
  ApplyProjectorRule(type);
  if (VornEngine::SceneObject* page = Page(type)) {
    page->SetActive(value);
    // Only a tab coming on writes the custom tool. When a foreign tool switches the tabs off,
    // their notifications therefore do not overwrite that tool.
    if (value)
      if (IQvE* editor = m_editor.Get()) editor->Tools()->SetCustom(Reflection::Value(type));
  }
  if (SceneObject()->ActiveInHierarchy()) StartRoutine(RefreshLayout());
}

void TerrainEditor::OnEditorToolChanging(const Reflection::Value& custom) {
  // An EditorType value stands for one of the tabs, so the toggles are left alone; box selection
  // is enabled for Grid and disabled for the others.
  if (const EditorType* type = custom.As<EditorType>()) {
    if (IQvE* editor = m_editor.Get()) editor->Tools()->SetIsBoxSelectionEnabled(*type == EditorType::Grid);
    return;
  }
  for (const auto& toggle : m_toggles)
    if (toggle) toggle->SetIsOn(false);
}

void TerrainEditor::ApplyProjectorRule(EditorType type) {
  TerrainProjectorBase* projector = m_projector.Get();
  if (!projector) return;
  const VornEngine::UI::Toggle* paint = Toggle(EditorType::Paint);
  // The toggle is asked as well as the type because UpdatePaintToolPanels passes Paint whichever
  // tab is shown, and a Paint tab going off passes Paint too.
  projector->SceneObject()->SetActive(type == EditorType::Paint && Terrain() && paint && paint->IsOn());
}

void TerrainEditor::UpdatePaintToolPanels() {
  ApplyProjectorRule(EditorType::Paint);
  for (const auto& panel : m_paintTools)
    if (panel) panel->SetActive(false);
  if (VornEngine::SceneObject* selected = At(m_paintTools, static_cast<int>(m_selectedPaintTool)))
    selected->SetActive(true);
}

VornEngine::Routine TerrainEditor::RefreshLayout() {
  co_yield VornEngine::WaitForEndOfFrame{};
  auto* rect = SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  if (!rect) co_return;
  // Both steps change the current width by a relative amount, so a resize between them is kept: a
  // width of 320 becomes 320.01 and then 320 again.
  rect->SetSizeDelta(rect->SizeDelta() + VornEngine::Vector2{0.01f, 0});
  co_yield VornEngine::WaitForEndOfFrame{};
  rect->SetSizeDelta(rect->SizeDelta() - VornEngine::Vector2{0.01f, 0});
}

}  // namespace Arbelt::QvTerrain
