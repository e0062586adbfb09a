/*
 * Checks that the brush source lists its built-in shapes ahead of the user's images, and that a
 * saved record brings the user's images back in order. The fixture lends its asset database to the
 * IOC container, so that a record can turn textures into identifiers and back, and makes two
 * textures of different sizes. Both tests run once with 64-bit integer identifiers and once with
 * GUIDs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/TextureWrapMode.h"
#include "platform/reflection/Value.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/PersistentTerrainBrushSource.h"
#include "serializer/tests/RecordBytes.h"
#include "terrain/TerrainBrushSource.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using namespace VornEngine;

template <class TID>
class BrushSourceTest : public QvSL::TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    QvSL::TestIds::AssetDBFixture<TID>::SetUp();
    QvCommon::IOC::Register<QvSL::IAssetDB<TID>>(&this->db);
    source = SceneObject::Create("Brushes")->AddComponent<TerrainBrushSource>();
    for (int side : {8, 16}) textures.push_back(Texture2D::Create(side, side));
  }
  void TearDown() override {
    // The container holds a bare pointer to a member of this fixture, so it is withdrawn before
    // the base class tears down; left in place it would dangle once the test object is gone.
    QvCommon::IOC::Unregister<QvSL::IAssetDB<TID>>(&this->db);
    QvSL::TestIds::AssetDBFixture<TID>::TearDown();
  }

  TerrainBrushSource* source = nullptr;
  std::vector<Texture2D*> textures;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
TYPED_TEST_SUITE(BrushSourceTest, IdentifierTypes);

TYPED_TEST(BrushSourceTest, BuiltInShapesComeFirstThenTheUsersImages) {
  TerrainBrushSource& source = *this->source;
  const std::vector<Sprite*> builtIn = source.Brushes();
  ASSERT_GE(builtIn.size(), 3u) << "round, soft and square ship under assets/Textures/Brushes";
  EXPECT_TRUE(source.UserBrushes().empty());

  // The null between the two textures is dropped rather than given a sprite: the list grows by 2,
  // not 3, and UserTextures returns the two real ones in their order.
  source.SetUserTextures({this->textures[0], nullptr, this->textures[1]});
  std::vector<Sprite*> all = source.Brushes();
  ASSERT_EQ(all.size(), builtIn.size() + 2);
  EXPECT_EQ(std::vector<Sprite*>(all.begin(), all.begin() + builtIn.size()), builtIn);
  EXPECT_EQ(source.UserTextures(), this->textures);
  for (Sprite* brush : builtIn) EXPECT_TRUE(source.IsBuiltInBrush(brush));
  for (Sprite* user : source.UserBrushes()) {
    EXPECT_FALSE(source.IsBuiltInBrush(user));
    EXPECT_EQ(user->Texture()->WrapMode(), TextureWrapMode::Clamp);
    const float side = static_cast<float>(user->Texture()->Width());
    EXPECT_EQ(user->Rect().width, side);
    // The pivot is in pixels, not a 0 to 1 fraction: the 8-pixel image gives (4, 4) and the
    // 16-pixel one (8, 8).
    EXPECT_EQ(user->Pivot(), (Vector2{side / 2, side / 2})) << "in pixels, the middle";
  }

  // Setting again replaces the user images rather than adding to them.
  source.SetUserTextures({this->textures[1]});
  EXPECT_EQ(source.UserTextures(), std::vector<Texture2D*>{this->textures[1]});
  EXPECT_EQ(source.Brushes().size(), builtIn.size() + 1);
}

TYPED_TEST(BrushSourceTest, SavedAndLoadedKeepsTheUserShapes) {
  using TID = TypeParam;
  using Record = QvSL::PersistentTerrainBrushSource<TID>;
  this->db.RegisterDynamicResource(QvSL::TestIds::Id<TID>(3), this->textures[0]);
  this->db.RegisterDynamicResource(QvSL::TestIds::Id<TID>(4), this->textures[1]);
  // Set in the reverse of the order in which they were registered, so a load that sorted by
  // identifier would fail the comparison below.
  this->source->SetUserTextures({this->textures[1], this->textures[0]});

  Record record;
  record.ReadFrom(Reflection::Value(static_cast<Object*>(this->source)));
  const auto back = QvSL::Testing::ReadWith<QvSL::QvSLTypeModel>(
      QvSL::Testing::WriteWith<QvSL::QvSLTypeModel>(static_cast<QvSL::PersistentObject<TID>&>(record)),
      std::shared_ptr<QvSL::PersistentObject<TID>>());
  auto* fresh = SceneObject::Create("Loaded")->AddComponent<TerrainBrushSource>();
  back->WriteTo(Reflection::Value(static_cast<Object*>(fresh)));
  EXPECT_EQ(fresh->UserTextures(), (std::vector<Texture2D*>{this->textures[1], this->textures[0]}));

  // A record without the list leaves the images the source has.
  Record empty;
  empty.WriteTo(Reflection::Value(static_cast<Object*>(fresh)));
  EXPECT_EQ(fresh->UserTextures().size(), 2u);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
