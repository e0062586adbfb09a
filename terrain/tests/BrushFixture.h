#pragma once
// A 33 x 33 terrain 32 units wide and long and 100 high (one unit a cell, so cells are world units), with a splat
// map of three layers at 32 a side, one detail layer at 32 a side and a collider; a 4 x 4 opaque shape and a soft
// round one; the editor runtime for the undo history.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvTerrain::Tests {

class BrushFixture : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr int kSide = 33;
  static constexpr int kSplat = 32;

  void SetUp() override {
    EngineTest::SetUp();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
    data->SetHeightmapResolution(kSide);
    data->SetSize({32, 100, 32});
    data->SetAlphamapResolution(kSplat);
    std::vector<VornEngine::TerrainLayer*> layers;
    for (int k = 0; k < 3; ++k) layers.push_back(VornEngine::DataAsset::Create<VornEngine::TerrainLayer>());
    data->SetTerrainLayers(layers);
    data->SetDetailResolution(kSplat, 8);
    data->SetDetailPrototypes({std::make_shared<VornEngine::DetailPrototype>()});
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Terrain");
    terrain = object->AddComponent<VornEngine::Terrain>();
    terrain->SetTerrainData(data);
    collider = object->AddComponent<VornEngine::TerrainCollider>();
    collider->SetTerrainData(data);
    opaque = Shape(4, [](float, float) { return 1.0f; });
    // Alpha 1 at the centre falling to 0 at half the side.
    round =
        Shape(16, [](float u, float v) { return std::clamp(1 - std::hypot(u - 0.5f, v - 0.5f) / 0.5f, 0.0f, 1.0f); });
  }

  template <class Alpha>
  static VornEngine::Texture2D* Shape(int side, Alpha alpha) {
    VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float a = alpha((x + 0.5f) / side, (y + 0.5f) / side);
        texture->SetPixel(x, y, {1, 1, 1, a});
      }
    }
    texture->Apply();
    return texture;
  }

  float Height(int x, int z) const { return data->GetHeight(x, z); }
  void Fill(float height) { data->SetHeights(0, 0, kSide, std::vector<float>(kSide * kSide, height)); }
  std::vector<float> Heights() const { return data->GetHeights(0, 0, kSide, kSide); }
  // Cell (x, z)'s weights.
  std::vector<float> Weights(int x, int z) const { return data->GetAlphamaps(x, z, 1, 1); }
  int Density(int x, int z) const { return data->GetDetailLayer(x, z, 1, 1, 0)[0]; }
  QvCommon::IRuntimeUndo& Undo() const { return *editor->Undo(); }

  QvCommon::IQvE* editor = nullptr;
  VornEngine::TerrainData* data = nullptr;
  VornEngine::Terrain* terrain = nullptr;
  VornEngine::TerrainCollider* collider = nullptr;
  VornEngine::Texture2D* opaque = nullptr;
  VornEngine::Texture2D* round = nullptr;
};

}  // namespace Arbelt::QvTerrain::Tests
