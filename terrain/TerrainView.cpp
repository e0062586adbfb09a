/*
 * Rebuilds the window's content from scratch whenever the selection changes or the window is
 * enabled. Refresh does all of it: it finds the terrain, tears down the old editor, then creates a
 * new one if there is a terrain, a template and an enabled window.
 */
#include "terrain/TerrainView.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/SceneObject.h"
#include "platform/terrain/Terrain.h"
#include "terrain/TerrainEditor.h"

namespace Arbelt::QvTerrain {

TerrainView& TerrainView::operator=(const TerrainView& other) {
  QvCommon::RuntimeWindow::operator=(other);
  m_terrainEditorTemplate = other.m_terrainEditorTemplate;
  return *this;
}

void TerrainView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Custom);
  QvCommon::RuntimeWindow::AwakeOverride();
  // Resolved before the first Refresh, which reads the selection through it.
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  Refresh();
  if (QvCommon::IQvE* editor = m_editor.Get())
    m_selectionChanged =
        editor->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { Refresh(); });
}

void TerrainView::OnEnable() {
  m_isEnabled = true;
  Refresh();
}

void TerrainView::OnDestroyOverride() {
  QvCommon::RuntimeWindow::OnDestroyOverride();
  // The handler captures this, so it must not stay subscribed once the window is gone.
  m_selectionChanged.Reset();
}

void TerrainView::Refresh() {
  VornEngine::Terrain* terrain = nullptr;
  if (QvCommon::IQvE* editor = m_editor.Get()) {
    QvCommon::IRuntimeSelection* selection = editor->Selection();
    // An active object of another type casts to null and counts as having no terrain.
    auto* active = dynamic_cast<VornEngine::SceneObject*>(selection->ActiveObject());
    if (active && selection->Length() == 1) terrain = active->GetComponent<VornEngine::Terrain>();
  }
  if (TerrainEditor* old = m_terrainEditor.Get()) {
    // Switches the brush cursor off first, which ends its stroke: the partial stroke keeps its undo step.
    old->SetTerrain(nullptr);
    VornEngine::Object::Destroy(old->SceneObject());
  }
  // Cleared before the early return, so Editor() gives none when nothing new is built.
  m_terrainEditor = nullptr;
  VornEngine::SceneObject* prefab = m_terrainEditorTemplate.Get();
  if (!terrain || !prefab || !m_isEnabled) return;
  VornEngine::SceneObject* content = VornEngine::Object::Instantiate(prefab, Transform(), false);
  auto* terrainEditor = content->GetComponent<TerrainEditor>();
  m_terrainEditor = terrainEditor;
  if (!terrainEditor) return;
  terrainEditor->SetTerrain(terrain);
  // The content is shown only if the editor holds a terrain after being given one.
  content->SetActive(terrainEditor->Terrain() != nullptr);
}

}  // namespace Arbelt::QvTerrain
