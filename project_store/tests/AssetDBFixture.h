#pragma once
// The identifier-map fixture of the store's typed tests: an AssetDB<TID> whose new ids are Id(99), two text assets
// and a binary asset, destroyed after each test. Id(n) is n, or the Guid whose last two bytes are n.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/formats/Guid.h"
#include "project_store/AssetDB.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL::TestIds {

template <class TID>
TID Id(int n) {
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    return n;
  } else {
    std::array<std::uint8_t, 16> bytes{};
    bytes[14] = static_cast<std::uint8_t>(n >> 8);
    bytes[15] = static_cast<std::uint8_t>(n);
    return Formats::Guid::FromBytes(bytes);
  }
}

template <class TID>
class AssetDBFixture : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterProjectStoreTypes();
    text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
    other = VornEngine::DataAsset::Create<RuntimeTextAsset>();
    binary = VornEngine::DataAsset::Create<RuntimeBinaryAsset>();
  }
  void TearDown() override {
    for (VornEngine::Object* object : std::initializer_list<VornEngine::Object*>{text, other, binary})
      VornEngine::Object::DestroyImmediate(object);
    EngineTest::TearDown();
  }

  AssetDB<TID> db{[](VornEngine::Object*) { return Id<TID>(99); }};
  RuntimeTextAsset* text = nullptr;
  RuntimeTextAsset* other = nullptr;
  RuntimeBinaryAsset* binary = nullptr;
};

}  // namespace Arbelt::QvSL::TestIds
