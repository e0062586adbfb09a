/*
 * Saves assets through a ProjectGuids component, opens the project again and loads them back,
 * checking that identifiers, embedded parts and dependencies all travel as Guids. A second test
 * registers a generator with one known Guid, so the identifier of the saved item can be predicted.
 * Both tests open project "P" before they save, and hand each operation to Done before they read
 * its error or result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "project_store/ProjectGuids.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Formats::Guid;
using VornEngine::SceneObject;

// Hands out the Guids it was given, in order.
class GivenGuids final : public IGuidGenerator {
 public:
  explicit GivenGuids(std::vector<Guid> guids) : m_guids(std::move(guids)) {}
  void Generate(int count, std::function<void(const Error&, std::vector<Guid>)> callback) override {
    // count must not exceed the number of Guids still held, or the range would run past the end of
    // the list. The callback runs before Generate returns.
    std::vector<Guid> taken(m_guids.begin(), m_guids.begin() + count);
    m_guids.erase(m_guids.begin(), m_guids.begin() + count);
    callback(Error::NoError(), std::move(taken));
  }

 private:
  std::vector<Guid> m_guids;
};

class ProjectGuidsTest : public WithComponent<StoreRoadsTest<Guid>, ProjectGuids, Guid> {
 protected:
  void OpenP(ProjectGuids& component) { OpenThrough(component, "P"); }
};

TEST_F(ProjectGuidsTest, AssetsSaveAndLoadBackUnderGuidIdentifiers) {
  OpenP(*project);
  auto* wood = Made(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")), "Wood");
  auto* crate = CrateWithLid(wood);
  // Results come back in the order of the assets passed in, so item 0 is the material and item 1
  // the crate.
  auto saved = project->Save({project->Root()}, {}, {wood, crate}, std::nullopt, {});
  Done(saved);
  ASSERT_FALSE(saved->HasError()) << saved->Error().ToString();
  ASSERT_EQ(saved->Result().size(), 2u);
  const auto woodItem = std::dynamic_pointer_cast<AssetItem<Guid>>(saved->Result()[0]);
  const auto crateItem = std::dynamic_pointer_cast<AssetItem<Guid>>(saved->Result()[1]);
  ASSERT_TRUE(woodItem && crateItem);
  EXPECT_NE(woodItem->ID, Guid());
  EXPECT_NE(woodItem->ID, crateItem->ID);
  EXPECT_EQ(project->GetID(*woodItem), woodItem->ItemGUID());
  // The template's parts and its dependency on the material travel as Guids.
  EXPECT_EQ(crateItem->EmbeddedIDs.value_or(std::vector<Guid>()).size(), 4u);
  EXPECT_EQ(crateItem->DependencyIDs.value_or(std::vector<Guid>()), std::vector<Guid>{woodItem->ID});
  EXPECT_EQ(project->GetDependantAssetItems({woodItem}), ProjectItems{crateItem});

  // Reopened from disk, the template loads with its material.
  OpenP(*project);
  const ProjectItem::Ptr reread = project->Root()->Get("/Assets/Crate.qvprefab");
  ASSERT_NE(reread, nullptr);
  auto loaded = project->Load({reread}, {});
  Done(loaded);
  ASSERT_FALSE(loaded->HasError()) << loaded->Error().ToString();
  auto* copy = dynamic_cast<SceneObject*>(loaded->Result().at(0).Get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Transform()->ChildCount(), 1);
  auto* material =
      copy->Transform()->GetChild(0)->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Name(), "Wood");
  // The loaded material carries the identifier given at save time, so the lid's reference resolved
  // to the saved asset and not to a copy with a new identity.
  EXPECT_EQ(this->db.ToID(material), woodItem->ID);
}

TEST_F(ProjectGuidsTest, IdentifiersComeFromTheRegisteredGeneratorElseFreshOnes) {
  ProjectGuids::DefaultGuidGenerator fresh;
  std::vector<Guid> two;
  // The list is checked right after this call, so the default generator has to call back before
  // Generate returns.
  fresh.Generate(2, [&](const Error& e, std::vector<Guid> guids) {
    EXPECT_FALSE(e.HasError());
    two = std::move(guids);
  });
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);

  const Guid given = Guid::Parse("00000000-0000-0000-0000-000000000042");
  // One Guid is enough for the single material saved below, and the save may ask for no more than
  // that.
  GivenGuids generator({given});
  QvCommon::IOC::Register<IGuidGenerator>(&generator);
  auto* other = SceneObject::Create("Other project");
  other->AddComponent<QvSLIgnore>();
  auto* withGenerator = other->AddComponent<ProjectGuids>();
  // The generator is unregistered before the project is opened, so the component must have picked
  // it up during AddComponent. It is still used in the save below, and therefore has to outlive
  // it.
  QvCommon::IOC::Unregister<IGuidGenerator>(&generator);
  OpenP(*withGenerator);
  auto saved = withGenerator->Save({withGenerator->Root()}, {},
                                   {Made(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")), "Red")},
                                   std::nullopt, {});
  Done(saved);
  ASSERT_FALSE(saved->HasError()) << saved->Error().ToString();
  EXPECT_EQ(withGenerator->GetID(*saved->Result().at(0)), given);
  VornEngine::Object::DestroyImmediate(other);
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting
