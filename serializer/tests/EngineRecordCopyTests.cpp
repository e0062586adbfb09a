// The copying of the engine records that have one now: the scene object, the UI events with their listener calls and
// the assets whose copying is generated, in both identifier families.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/Flare.h"
#include "platform/graphics/Font.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/ui/VornEvent.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/PersistentSceneObject.h"
#include "serializer/base/PersistentVornEvent.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using VornEngine::Object;
using VornEngine::SceneObject;
using VornEngine::UI::PersistentListenerMode;
using VornEngine::UI::VornEventCallState;
using Event = VornEngine::UI::VornEvent<>;

// Fixture for one identifier type. A record stores object references as identifiers, so the tests
// need a registered asset database in which both of its assets already have one.
template <class TID>
class EngineRecordCopyTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    // The base set-up runs first and the base tear-down last, so the registration below is made
    // and undone while the base fixture is set up.
    TestIds::AssetDBFixture<TID>::SetUp();
    IOC::Register<IAssetDB<TID>>(&this->db);
    // Throughout these tests identifier 1 stands for the text asset and identifier 2 for the
    // binary one.
    this->db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(2), this->binary);
  }
  void TearDown() override {
    // The registered address is that of a member of this test object, so it must be withdrawn
    // before the object goes away.
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
// Every typed test below runs twice, once with 64-bit identifiers and once with Guids.
TYPED_TEST_SUITE(EngineRecordCopyTest, IdentifierTypes);

TYPED_TEST(EngineRecordCopyTest, ASceneObjectRecordSetsLayerStaticFlagAndTagButLeavesTheActiveFlag) {
  using TID = TypeParam;
  SceneObject* saved = SceneObject::Create("crate");
  saved->SetLayer(5);
  saved->SetIsStatic(true);
  saved->SetTag("MainCamera");
  // The active flag is set to false because a new object is active: only a differing value can
  // show whether WriteTo copies it.
  saved->SetActive(false);
  PersistentSceneObject<TID> record;
  record.ReadFrom(Reflection::Value(saved));
  EXPECT_EQ(record.name, "crate");
  EXPECT_EQ(record.layer, 5);
  EXPECT_TRUE(record.isStatic);
  EXPECT_EQ(record.tag, "MainCamera");
  EXPECT_FALSE(record.ActiveSelf);

  SceneObject* restored = SceneObject::Create();
  // WriteTo hands back the very object it was given, not a copy of it.
  EXPECT_EQ(record.WriteTo(Reflection::Value(restored)).EngineObject(), restored);
  EXPECT_EQ(restored->Name(), "crate");
  EXPECT_EQ(restored->Layer(), 5);
  EXPECT_TRUE(restored->IsStatic());
  EXPECT_EQ(restored->Tag(), "MainCamera");
  EXPECT_TRUE(restored->ActiveSelf());  // the scene restore applies it

  // An unknown tag is logged; what came before it is set and the object returned.
  record.layer = 3;
  // The record now differs from the restored object in layer (3 against 5) and in tag, so the
  // checks show which of the two writes took effect.
  record.tag = "NoSuchTag";
  EXPECT_EQ(record.WriteTo(Reflection::Value(restored)).EngineObject(), restored);
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Exception, "NoSuchTag"));
  EXPECT_EQ(restored->Layer(), 3);
  EXPECT_EQ(restored->Tag(), "MainCamera");
  // A bad tag is only logged, but a target of the wrong kind throws.
  EXPECT_THROW(record.WriteTo(Reflection::Value(this->text)), VornEngine::InvalidCastException);
  // Create returns plain pointers that nothing here owns, so the test destroys both objects
  // itself.
  Object::DestroyImmediate(saved);
  Object::DestroyImmediate(restored);
}

TYPED_TEST(EngineRecordCopyTest, AnEventRecordCarriesTheListenerCallsWithTargetsAsIdentifiers) {
  using TID = TypeParam;
  auto saved = std::make_shared<Event>();
  // This is a reference into the list. It is filled in completely before the next emplace_back,
  // since growing the list can leave it dangling.
  VornEngine::UI::PersistentCall& plain = saved->m_PersistentCalls.m_Calls.emplace_back();
  plain.m_Target = this->text;
  plain.m_MethodName = "Refresh";
  plain.m_Mode = PersistentListenerMode::Void;
  VornEngine::UI::PersistentCall& withObject = saved->m_PersistentCalls.m_Calls.emplace_back();
  withObject.m_Target = this->binary;
  withObject.m_MethodName = "Show";
  withObject.m_Mode = PersistentListenerMode::Object;
  withObject.m_CallState = VornEventCallState::EditorAndRuntime;
  // The text asset is now used twice, as the first call's target and as this call's argument. The
  // dependency checks below rely on that.
  withObject.m_Arguments.m_ObjectArgument = this->text;
  withObject.m_Arguments.m_ObjectArgumentAssemblyTypeName = "Arbelt.QvSL.RuntimeTextAsset, Arbelt.QvSL";
  // The mode is Object, so this float is not the argument the call passes, yet it belongs to the
  // call that is saved.
  withObject.m_Arguments.m_FloatArgument = 1.5f;

  PersistentVornEvent<TID> record;
  record.ReadFrom(Reflection::Value(saved));
  ASSERT_TRUE(record.m_calls);
  ASSERT_EQ(record.m_calls->size(), 2u);
  EXPECT_EQ((*record.m_calls)[0]->m_Target, TestIds::Id<TID>(1));
  EXPECT_EQ((*record.m_calls)[0]->m_MethodName, "Refresh");
  // Enums are held in the record as plain integers: Void is 1 here, and EditorAndRuntime is 1
  // below.
  EXPECT_EQ((*record.m_calls)[0]->m_Mode, 1);
  EXPECT_EQ((*record.m_calls)[1]->m_Target, TestIds::Id<TID>(2));
  EXPECT_EQ((*record.m_calls)[1]->m_CallState, 1);
  EXPECT_EQ((*record.m_calls)[1]->m_Arguments->m_ObjectArgument, TestIds::Id<TID>(1));
  // GetDeps lists the identifiers held by the record. Identifier 1 occurs twice in it but is
  // listed once, giving 1, 2.
  GetDepsContext<TID> ids;
  record.GetDeps(ids);
  EXPECT_EQ(ids.Dependencies.Items(), (std::vector<TID>{TestIds::Id<TID>(1), TestIds::Id<TID>(2)}));
  // GetDepsFrom looks at the live event instead and collects objects, again without the duplicate
  // and in the same order.
  GetDepsFromContext objects;
  record.GetDepsFrom(Reflection::Value(saved), objects);
  ASSERT_EQ(objects.Dependencies.Count(), 2u);
  EXPECT_EQ(objects.Dependencies.Items()[0].Get(), this->text);
  EXPECT_EQ(objects.Dependencies.Items()[1].Get(), this->binary);

  // Written into a new event, the target is set before the method, so neither clears the other.
  auto restored = std::make_shared<Event>();
  record.WriteTo(Reflection::Value(restored));
  // The targets and the argument went through identifiers, so equal lists also mean that each
  // identifier was resolved back to its asset.
  EXPECT_EQ(restored->m_PersistentCalls.m_Calls, saved->m_PersistentCalls.m_Calls);
}

TYPED_TEST(EngineRecordCopyTest, ACallNamingAMemberThatIsNotInvocableBindsNothing) {
  using TID = TypeParam;
  // As a file could hold it: a real target and a method that is no invocable member of it.
  auto call = std::make_shared<PersistentPersistentCall<TID>>();
  call->m_Target = TestIds::Id<TID>(1);
  call->m_MethodName = "DestroyImmediate";
  call->m_Mode = static_cast<std::int32_t>(PersistentListenerMode::Void);
  call->m_CallState = static_cast<std::int32_t>(VornEventCallState::RuntimeOnly);
  PersistentVornEvent<TID> record;
  // The list can be absent as well as empty, so emplace first makes it present, here with one
  // call.
  record.m_calls.emplace({call});
  auto restored = std::make_shared<Event>();
  record.WriteTo(Reflection::Value(restored));
  // The write does not drop the odd call: it arrives with its target resolved.
  ASSERT_EQ(restored->m_PersistentCalls.m_Calls.size(), 1u);
  EXPECT_EQ(restored->m_PersistentCalls.m_Calls[0].m_Target.Get(), this->text);

  restored->Invoke();
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Error, "no invocable member"));
  // Had the named method run on its target, the text asset would be destroyed by now.
  EXPECT_TRUE(this->text->IsAlive());
}

// A live asset copied into a record of its own level, the record written through the object root and read back from
// none, then copied into a new asset of the type.
template <class TID, class Asset, class Record>
Asset* RoundTrip(Asset& saved) {
  // The caller names the record type, because it cannot be deduced from the asset.
  Record record;
  record.ReadFrom(Reflection::Value(&saved));
  std::vector<std::uint8_t> bytes;
  Formats::WireWriter writer(bytes);
  // Writing through a reference to the base makes the bytes carry which derived record this is.
  QvSLTypeModel::Write(static_cast<const PersistentObject<TID>&>(record), writer);
  Formats::WireReader reader(bytes);
  // With a null pointer to start from, the reader has to choose the record type from the bytes
  // alone. The typeid check confirms its choice.
  const auto back = QvSLTypeModel::Read(std::shared_ptr<PersistentObject<TID>>(), reader);
  EXPECT_EQ(typeid(*back), typeid(Record));
  auto* restored = VornEngine::DataAsset::Create<Asset>();
  EXPECT_EQ(back->WriteTo(Reflection::Value(restored)).EngineObject(), restored);
  // The new asset is passed to the caller, who has to destroy it.
  return restored;
}

TYPED_TEST(EngineRecordCopyTest, APhysicMaterialAndANamedFontRoundTripIntoNewAssets) {
  using TID = TypeParam;
  using VornEngine::PhysicMaterialCombine;
  auto* material = VornEngine::DataAsset::Create<VornEngine::PhysicMaterial>();
  material->SetName("Ice");
  material->SetHideFlags(VornEngine::HideFlags::NotEditable);
  // The three numbers differ from each other, as do the two combine modes, so two swapped members
  // would be noticed.
  material->SetBounciness(0.25f);
  material->SetDynamicFriction(0.05f);
  material->SetStaticFriction(0.1f);
  material->SetFrictionCombine(PhysicMaterialCombine::Minimum);
  material->SetBounceCombine(PhysicMaterialCombine::Maximum);
  auto* ice = RoundTrip<TID, VornEngine::PhysicMaterial, PersistentPhysicMaterial<TID>>(*material);
  EXPECT_EQ(ice->Name(), "Ice");
  EXPECT_EQ(ice->HideFlags(), VornEngine::HideFlags::NotEditable);
  // Exact float comparison is right here: the value is stored and read back, never recalculated.
  EXPECT_EQ(ice->Bounciness(), 0.25f);
  EXPECT_EQ(ice->DynamicFriction(), 0.05f);
  EXPECT_EQ(ice->StaticFriction(), 0.1f);
  EXPECT_EQ(ice->FrictionCombine(), PhysicMaterialCombine::Minimum);
  EXPECT_EQ(ice->BounceCombine(), PhysicMaterialCombine::Maximum);

  auto* font = VornEngine::DataAsset::Create<VornEngine::Font>();
  font->SetName("Headline");
  auto* headline = RoundTrip<TID, VornEngine::Font, PersistentFont<TID>>(*font);
  EXPECT_EQ(headline->Name(), "Headline");

  // A record of another asset kind refuses the font.
  PersistentFlare<TID> flare;
  // Flare and font are both assets, but the record checks for its own kind and throws.
  EXPECT_THROW(flare.WriteTo(Reflection::Value(headline)), VornEngine::InvalidCastException);
  // The explicit list type turns the different asset pointers into Object pointers, so one loop
  // can destroy them all.
  for (Object* asset : std::initializer_list<Object*>{material, ice, font, headline}) Object::DestroyImmediate(asset);
}

}  // namespace
}  // namespace Arbelt::QvSL
