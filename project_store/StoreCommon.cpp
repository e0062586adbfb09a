#include "project_store/StoreCommon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/PathHelper.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeScene.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/base/BoxedScene.h"

namespace Arbelt::QvSL::StoreCommon {

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string ExtensionOf(const Reflection::TypeInfo* type) {
  using Reflection::TypeOf;
  if (!type) return {};
  static const std::vector<std::pair<const Reflection::TypeInfo*, const char*>> kExact = {
      {&TypeOf<VornEngine::Scene>(), ".qvscene"},    {&TypeOf<RuntimeScene>(), ".qvscene"},
      {&TypeOf<BoxedScene>(), ".qvscene"},
      {&TypeOf<VornEngine::SceneObject>(), ".qvprefab"}, {&TypeOf<VornEngine::DataAsset>(), ".qvasset"},
      {&TypeOf<VornEngine::Material>(), ".qvmat"},   {&TypeOf<VornEngine::Mesh>(), ".qvmesh"},
      {&TypeOf<VornEngine::Shader>(), ".qvshader"},  {&TypeOf<RuntimeTextAsset>(), ".txt"},
      {&TypeOf<RuntimeBinaryAsset>(), ".bin"},
  };
  for (const auto& [exact, ext] : kExact) {
    if (type == exact) return ext;
  }
  // The terrain types live above the store; they are known by their registered names.
  if (type->FullName() == "VornEngine.TerrainData") return ".qvterdata";
  if (type->FullName() == "VornEngine.TerrainLayer") return ".qvterlayer";
  // Up to three letters: a type name may be shorter.
  return LowerCase(".qv" + type->Name().substr(0, 3));
}

std::vector<std::string> AssetNames(const std::vector<ProjectItem::Ptr>& children) {
  std::vector<std::string> names;
  names.reserve(children.size());
  for (const ProjectItem::Ptr& child : children) {
    if (ProjectItem::IsAssetItem(child.get())) names.push_back(child->NameExt());
  }
  return names;
}

std::string ExtensionOf(VornEngine::Object* object) {
  if (auto* text = dynamic_cast<RuntimeTextAsset*>(object)) return text->Ext.value_or("");
  if (auto* binary = dynamic_cast<RuntimeBinaryAsset*>(object)) return binary->Ext.value_or("");
  if (dynamic_cast<BoxedScene*>(object)) return ExtensionOf(&Reflection::TypeOf<RuntimeScene>());
  return ExtensionOf(object ? &Reflection::Registry::TypeOfObject(*object) : nullptr);
}

std::string UniqueName(const std::string& name, const std::string& ext, const ProjectItem::Ptr& folder,
                       bool noSpace) {
  if (!folder || !folder->Children) return name;
  return QvCommon::PathHelper::GetUniqueName(name, ext, AssetNames(*folder->Children), noSpace);
}

std::string UniquePath(std::string path, const std::string& ext, const ProjectItem::Ptr& folder, bool noSpace) {
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::size_t slash = path.rfind('/');
  // A bare name stays bare rather than becoming a rooted path.
  if (slash == std::string::npos) return UniqueName(path, ext, folder, noSpace);
  return path.substr(0, slash + 1) + UniqueName(path.substr(slash + 1), ext, folder, noSpace);
}

void GiveListedPreview(const ProjectItem::Ptr& item, const std::string& idText, const ProjectItem::Ptr& folder,
                       const std::optional<std::vector<std::uint8_t>>& data) {
  if (!item) {
    VornEngine::Debug::LogWarning(fmt::format("AssetItem with ItemID {0} does not exist", idText));
    return;
  }
  const ProjectItem::Ptr parent = item->Parent.lock();
  if (!parent) {
    VornEngine::Debug::LogError(fmt::format("asset item {0} parent is null", item->ToString()));
  } else if (parent != folder) {
    VornEngine::Debug::LogError(fmt::format("asset item {0} with wrong parent selected. Expected parent {1}. "
                                            "Actual parent {2}",
                                            item->ToString(), folder->ToString(), parent->ToString()));
  } else {
    item->SetPreview(data);
  }
}

ProjectItems ChildrenMatching(const ProjectItems& folders, const std::string& pattern) {
  const std::string lowered = LowerCase(pattern);
  ProjectItems result;
  for (const ProjectItem::Ptr& folder : folders) {
    if (!folder->Children) continue;
    for (const ProjectItem::Ptr& child : *folder->Children) {
      if (LowerCase(child->Name().value_or("")).find(lowered) != std::string::npos) result.push_back(child);
    }
  }
  return result;
}

std::shared_ptr<PersistentSurrogateBase> MakeRecord(const Reflection::TypeInfo& recordType) {
  auto record =
      std::dynamic_pointer_cast<PersistentSurrogateBase>(recordType.Create().SharedAs<IPersistentSurrogate<>>());
  if (!record) {
    throw VornEngine::InvalidCastException("Unable to cast object of type '" + recordType.FullName() +
                                           "' to type 'Arbelt.QvSL.IPersistentSurrogate'.");
  }
  return record;
}

Reflection::Value FromStoredValue(const std::shared_ptr<PersistentSurrogateBase>& stored,
                                  const Reflection::TypeInfo& type) {
  Reflection::Value value(stored);
  if (stored && !value.IsInstanceOf(type)) {
    // Data assets are made by the engine inside Instantiate.
    value = stored->Instantiate(&type);
    (void)stored->WriteTo(value);
  }
  if (!value.IsInstanceOf(type)) {
    if (VornEngine::Object* made = value.EngineObject()) VornEngine::Object::DestroyImmediate(made);
    throw VornEngine::InvalidCastException("The value is not of type '" + type.FullName() + "'.");
  }
  return value;
}

ParentPaths WithParentPaths(const ProjectItems& items) {
  ParentPaths result;
  for (const ProjectItem::Ptr& item : items) {
    if (ProjectItem::Ptr parent = item ? item->Parent.lock() : nullptr) {
      result.paths.push_back(parent->ToString());
      result.items.push_back(item);
    }
  }
  return result;
}

}  // namespace Arbelt::QvSL::StoreCommon
