#include "terrain/TerrainGridTemplates.h"

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "handles/PositionHandle.h"
#include "inspector/CustomSelectionComponent.h"
#include "inspector/ICustomSelectionComponent.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/base/GraphicsUtility.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTool.h"

namespace Arbelt::QvTerrain {
namespace {

constexpr float kHandleSide = 1.5f;

TerrainGridHandle* CreateHandleTemplate() {
  VornEngine::SceneObject* object = VornEngine::SceneObject::CreateTemplate("TerrainGridHandle");
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
      QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, {}, kHandleSide));
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvHandles/Shape")));
  object->AddComponent<VornEngine::BoxCollider>()->SetSize({kHandleSide, kHandleSide, kHandleSide});
  auto* exposed = object->AddComponent<QvCommon::ExposeToEditor>();
  exposed->CanDelete = exposed->CanDuplicate = exposed->CanRename = exposed->CanCreatePrefab = false;
  exposed->CanInspect = exposed->ShowSelectionGizmo = exposed->AddColliders = false;
  // Hidden: the hierarchy never lists the handles, and they need no exposed parent.
  exposed->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  return object->AddComponent<TerrainGridHandle>();
}

}  // namespace

TerrainGridTool* TerrainGridTemplates::CreateGridTool(VornEngine::Transform* parent) {
  VornEngine::SceneObject* host = VornEngine::SceneObject::Create("TerrainGridTool");
  host->SetActive(false);
  host->Transform()->SetParent(parent, false);
  if (!QvCommon::IOC::Resolve<DaRevadi::ICustomSelectionComponent>())
    host->AddComponent<DaRevadi::CustomSelectionComponent>();
  auto* tool = host->AddComponent<TerrainGridTool>();
  tool->m_handlePrefab = CreateHandleTemplate();
  tool->m_positionHandlePrefab =
      VornEngine::SceneObject::CreateTemplate("TerrainGridPositionHandle")->AddComponent<QvHandles::PositionHandle>();
  host->SetActive(true);
  return tool;
}

}  // namespace Arbelt::QvTerrain
