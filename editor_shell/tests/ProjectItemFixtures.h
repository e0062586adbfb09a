#pragma once
// Small project trees for the project windows' tests: folders and assets added under a parent, the names with
// extension of a list of items, and an object factory that makes the materials the Create menus ask for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "project_store/AssetItem.h"
#include "platform/graphics/Material.h"
#include "project_store/ProjectItem.h"
#include "project_store/base/IVornObjectFactory.h"

namespace Arbelt::DaRevadi::Testing {

inline std::shared_ptr<QvSL::ProjectItem> Folder(const std::shared_ptr<QvSL::ProjectItem>& parent, const std::string& name) {
  return parent->AddChild(std::make_shared<QvSL::ProjectItem>(name));
}

inline std::shared_ptr<QvSL::ProjectItem> Asset(const std::shared_ptr<QvSL::ProjectItem>& parent, const std::string& name,
                                                const std::string& ext, std::int64_t id = 0) {
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->SetName(name);
  asset->Ext = ext;
  asset->SetItemID(id);
  return parent->AddChild(asset);
}

inline std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<QvSL::ProjectItem>>& items) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item->NameExt());
  return names;
}

class MaterialFactory : public QvSL::IVornObjectFactory {
 public:
  bool CanCreateInstance(const Reflection::TypeInfo*) override { return true; }
  bool CanCreateInstance(const Reflection::TypeInfo*, const std::shared_ptr<QvSL::IPersistentSurrogate<>>&) override {
    return true;
  }
  VornEngine::Object* CreateInstance(const Reflection::TypeInfo*) override {
    VornEngine::Material* material = VornEngine::Material::Create(nullptr);
    made.push_back(material);
    return material;
  }
  VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type,
                                     const std::shared_ptr<QvSL::IPersistentSurrogate<>>&) override {
    return CreateInstance(type);
  }
  std::vector<VornEngine::Ref<VornEngine::Object>> made;
};

}  // namespace Arbelt::DaRevadi::Testing
