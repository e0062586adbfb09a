#pragma once
// The scene the template-drag benchmarks measure: a wall of 1,000 small box colliders in front of a camera at
// (0, 1, -10), and a store double that hands out a template "Crate" with a collider of its own at once.

#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi::Testing {

inline void AddColliderWall() {
  for (int i = 0; i < 1000; ++i) {
    VornEngine::SceneObject* box = VornEngine::SceneObject::Create("Box " + std::to_string(i));
    box->Transform()->SetPosition({static_cast<float>(i % 40) - 20, static_cast<float>(i / 40) * 0.5f - 5, 5});
    box->AddComponent<VornEngine::BoxCollider>()->SetSize({0.8f, 0.4f, 0.8f});
  }
}

// The item whose load gives the template.
inline std::shared_ptr<QvSL::ProjectItem> TemplateItem(Tavrin::Testing::ProjectAsyncDouble& project) {
  VornEngine::SceneObject* prefab = VornEngine::SceneObject::CreateTemplate("Crate");
  prefab->AddComponent<VornEngine::BoxCollider>();
  auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  project.itemTypes[item] = Reflection::FindTypeOf<VornEngine::SceneObject>();
  project.load = [prefab](const QvSL::ProjectItems&) {
    return VornEngine::Task<QvSL::VornObjects>::FromResult(QvSL::VornObjects{prefab});
  };
  return item;
}

}  // namespace Arbelt::DaRevadi::Testing
