/*
 * Builds a small asset library in code and registers factories for it and for the list that names
 * it. Loading the library's resource name runs the factory, which makes the three objects, wraps
 * them in asset entries and puts them into a folder of the default content.
 */
#include "samples/editor_examples/DemoAssetLibrary.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/AssetInfo.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/AssetLibraryAsset.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Tavrin::Samples {

namespace QvSL = Arbelt::QvSL;

namespace {

VornEngine::Texture2D* Checker() {
  constexpr int kSize = 8;
  auto* texture = VornEngine::Texture2D::Create(kSize, kSize);
  std::vector<VornEngine::Color> texels;
  texels.reserve(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Integer division groups the texels into 2 by 2 squares, which gives four squares a side.
      // At (3, 0) the sum is 1 + 0, odd, so blue; at (3, 2) it is 1 + 1, even, so light.
      texels.push_back((x / 2 + y / 2) % 2 == 0 ? VornEngine::Color(0.9f, 0.9f, 0.9f, 1.0f)
                                                : VornEngine::Color(0.3f, 0.45f, 0.8f, 1.0f));
    }
  }
  texture->SetPixels(texels);
  // SetPixels changes just the copy in main memory; Apply uploads it for drawing.
  texture->Apply();
  return texture;
}

// Made anew whenever the engine loads it after it was unloaded: the objects are the library's own.
QvSL::AssetLibraryAsset* MakeDemoAssetLibrary() {
  VornEngine::Texture2D* texture = Checker();
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  material->SetMainTexture(texture);
  VornEngine::Mesh* mesh =
      Arbelt::QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, VornEngine::Vector3::zero, 1.0f);
  auto content = QvSL::AssetLibraryAsset::DefaultContent();
  // Takes the second folder, so the default content must hold at least two.
  const std::shared_ptr<QvSL::AssetFolderInfo>& assets = (*content->Folders)[1];
  // Local ids run from 1 in list order: the checker gets 1, the material 2 and the cube 3.
  // Reordering the entries would change the ids.
  int local = 1;
  using Entry = std::pair<const char*, VornEngine::Object*>;
  for (auto [name, object] : {Entry{"Checker", texture}, Entry{"Checker Material", material}, Entry{"Cube", mesh}}) {
    object->SetName(name);
    auto asset = std::make_shared<QvSL::AssetInfo>(name, 0, local++);
    asset->Object = object;
    assets->Assets.push_back(std::move(asset));
  }
  auto* library = VornEngine::DataAsset::Create<QvSL::AssetLibraryAsset>();
  library->SetAssetLibrary(content);
  return library;
}

}  // namespace

void RegisterDemoAssetLibrary() {
  // Just the factory is stored here; the objects are made on loading.
  VornEngine::Resources::Register<QvSL::AssetLibraryAsset>(kDemoAssetLibrary, &MakeDemoAssetLibrary);
  VornEngine::Resources::Register<QvSL::AssetLibrariesListAsset>("Lists/AssetLibrariesList", [] {
    auto* list = VornEngine::DataAsset::Create<QvSL::AssetLibrariesListAsset>();
    // The entry is "DemoAssetLibrary.asset" with ordinal 1, while the resource is registered
    // without the extension.
    list->List = {{std::string(kDemoAssetLibrary) + ".asset", kDemoAssetLibraryOrdinal}};
    return list;
  });
}

}  // namespace Tavrin::Samples
