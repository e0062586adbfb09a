// The material editor panel: its labels, rows, preview reloads and the descriptor registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/test_support/RecordingProject.h"
#include "inspector/EditorsMap.h"
#include "inspector/ObjectEditor.h"
#include "inspector/RangeEditor.h"
#include "inspector/PropertyEditor.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/StandardMaterialDescriptor.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "project_store/AssetItem.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "testing/EngineTest.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Material;
using VornEngine::SceneObject;
using VornEngine::Shader;

// Claims the same shader name as the built-in standard descriptor and returns an empty converter
// and no rows, since only its place in the registry is tested.
class CustomStandardDescriptor : public IMaterialDescriptor {
 public:
  const char* ShaderName() const override { return "Standard"; }
  Reflection::Value CreateConverter(MaterialEditor*) override { return {}; }
  std::vector<MaterialPropertyDescriptor> GetProperties(MaterialEditor*, const Reflection::Value&) override {
    return {};
  }
};
// Inherits the shader name, so two application descriptors compete for "Standard".
class SecondStandardDescriptor : public CustomStandardDescriptor {};
// Has no shader name to be filed under, so the registry must pass it over with a warning.
class NamelessDescriptor : public CustomStandardDescriptor {
 public:
  const char* ShaderName() const override { return nullptr; }
};

// Runs the panel inside an editor shell, with a project and a preview utility that record what
// they are asked. `SetUp` registers these services before creating the shell and resolves the
// studio only afterwards; `TearDown` goes the other way round. Tests open a panel with `Open`,
// which drives it through the selection as the studio would, and then read its labels, rows and
// preview.
class MaterialEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MaterialEditor::MaterialDescriptors();  // built before any test type below is registered
    // The container gets the addresses of fixture members, so both registrations must be removed
    // in `TearDown` before the fixture is destroyed.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    shell = EditorShellTemplates::CreateEditor({});
    studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
  }
  void TearDown() override {
    // The shell goes at once, while the services are still registered, so that nothing in it is
    // torn down after they have left the container. The check covers a set-up that stopped before
    // creating it.
    if (shell) SceneObject::DestroyImmediate(shell);
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }
  // Ties an object to a project item, which is how a completed save, reported by item, can be
  // matched to the material on show.
  std::shared_ptr<QvSL::ProjectItem> Stored(VornEngine::Object* object) {
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.objectItems[object] = item;
    return item;
  }
  // Selects before instantiating, since the panel takes its materials from the selection. The
  // first object becomes the active one and the whole list goes with it. The template is the
  // standard shader's whatever is selected, so a selection without materials can be opened too.
  MaterialEditor* Open(const std::vector<VornEngine::Object*>& selected) {
    QvCommon::ObjectArray objects(selected.begin(), selected.end());
    studio->Selection()->Select(selected.empty() ? nullptr : selected.front(), objects);
    SceneObject* editorTemplate = map->GetMaterialEditor(Shader::Find("Standard"), false);
    // A fatal `ASSERT_NE` is no option here, because it returns without a value and this function
    // returns a pointer.
    EXPECT_NE(editorTemplate, nullptr);
    auto* opened = VornEngine::Object::Instantiate(editorTemplate)->GetComponent<MaterialEditor>();
    Tick();
    Tick();
    return opened;
  }
  // A child without a label yields "?" instead of being skipped, so positions in the result match
  // child positions in the panel.
  static std::vector<std::string> RowLabels(const MaterialEditor& editor) {
    std::vector<std::string> labels;
    VornEngine::Transform* panel = editor.EditorsPanel.Get();
    for (int i = 0; i < panel->ChildCount(); ++i) {
      auto* row = panel->GetChild(i)->SceneObject()->GetComponent<PropertyEditor>();
      labels.push_back(row && row->Label ? row->Label->GetText() : "?");
    }
    return labels;
  }
  static Material* Standard(const char* name) {
    Material* material = Material::Create(Shader::Find("Standard"));
    material->SetName(name);
    return material;
  }

  Tavrin::Testing::RecordingProject project;
  Tavrin::Testing::RecordingPreviews previews;
  SceneObject* shell = nullptr;
  QvCommon::IQvStudio* studio = nullptr;
  EditorsMap* map = nullptr;
};

TEST_F(MaterialEditorTest, NamesOfTheMaterialsAndTheirShader) {
  Material* brick = Standard("Brick");
  Material* stone = Standard("Stone");
  Material* unlit = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
  unlit->SetName("Brick");
  Material* bare = Material::Create(nullptr);
  // The null entry is ignored, and the names agree even though the shaders differ.
  EXPECT_EQ(MaterialEditor::GetMaterialName({brick, nullptr, unlit}), "Brick");
  EXPECT_EQ(MaterialEditor::GetMaterialName({brick, stone}), "-");
  EXPECT_EQ(MaterialEditor::GetShaderName({brick, stone}), "Standard");
  EXPECT_EQ(MaterialEditor::GetShaderName({brick, unlit}), "-");
  // A material without a shader gets a text of its own, distinct from the "-" for differing
  // values.
  EXPECT_EQ(MaterialEditor::GetShaderName({bare}), "Shader missing");
}

TEST_F(MaterialEditorTest, TheSelectedMaterialsGetTheirLabelsAndOneRowPerEditableProperty) {
  Material* brick = Standard("Brick");
  Material* stone = Standard("Stone");
  // The plain object sits between the two materials, so the filter has to go on past it to reach
  // the second.
  MaterialEditor* editor = Open({brick, SceneObject::Create("Not a material"), stone});
  EXPECT_EQ(editor->MaterialList(), (std::vector<Material*>{brick, stone})) << "other objects are passed over";
  // "Brick" and "Stone" differ, which gives the dash, while the shared shader still shows by name.
  EXPECT_EQ(editor->TxtMaterialName->GetText(), "-");
  EXPECT_EQ(editor->TxtShaderName->GetText(), "Standard");
  const std::vector<std::string> opaque = {"Rendering Mode", "Albedo", "Albedo Color", "Metallic", "Metallic",
                                           "Smoothness", "Normal Map", "Height Map", "Occlusion Map", "Emission Map",
                                           "Emission Color", "Detail Mask", "Detail Albedo Map", "Detail Normal Map",
                                           "Detail Scale", "Tiling", "Offset"};
  EXPECT_EQ(RowLabels(*editor), opaque);
  VornEngine::Transform* panel = editor->EditorsPanel.Get();
  EXPECT_NE(panel->GetChild(1)->SceneObject()->GetComponent<ObjectEditor>(), nullptr) << "textures by reference";
  EXPECT_NE(panel->GetChild(4)->SceneObject()->GetComponent<RangeEditor>(), nullptr) << "ranges by slider";

  // A rebuild replaces the rows: cutout adds its cutoff slider with the row's limits.
  brick->SetFloat("_Mode", 1);
  stone->SetFloat("_Mode", 1);
  // The mode was written straight to the materials, not through the "Rendering Mode" row, so the
  // rebuild is requested by hand.
  editor->BuildEditor();
  Tick();
  const std::vector<std::string> labels = RowLabels(*editor);
  // 17 + 1 = 18 labels; rows added to the old ones instead of replacing them would give 35.
  ASSERT_EQ(labels.size(), opaque.size() + 1);
  EXPECT_EQ(labels[3], "Alpha Cutoff");

  // A rename elsewhere shows within as many frames as there are materials.
  stone->SetName("Brick");
  Tick(2, 1.0f / 30);
  // Both materials are now called "Brick", so the dash gives way to the common name after two
  // frames for two materials.
  EXPECT_EQ(editor->TxtMaterialName->GetText(), "Brick");
}

// The selection is not empty, it just holds no material; that case must leave the panel without
// rows and without a preview.
TEST_F(MaterialEditorTest, NoMaterialSelectedLogsTheErrorAndBuildsNothing) {
  MaterialEditor* editor = Open({SceneObject::Create("Cube")});
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Select material"));
  EXPECT_EQ(editor->EditorsPanel->ChildCount(), 0);
  EXPECT_EQ(editor->PreviewTexture(), nullptr);
}

TEST_F(MaterialEditorTest, ThePreviewIsRenewedAfterUndoRedoPreviewEventsAndSavesOfItsItem) {
  Material* brick = Standard("Brick");
  const auto item = Stored(brick);
  MaterialEditor* editor = Open({brick});
  // The first preview takes a varying number of frames to arrive, so the test waits for the sprite
  // instead of counting ticks.
  ASSERT_TRUE(TickUntil([&] { return editor->PreviewSprite() != nullptr; }));
  EXPECT_EQ(previews.made.back().first, brick);
  EXPECT_EQ(editor->m_image->Sprite(), editor->PreviewSprite());

  // Tells a renewal by the sprite pointer: it is noted before the cause and compared two frames
  // later. A false result means the same sprite is still shown after those frames.
  auto renewedBy = [&](const std::function<void()>& cause) {
    VornEngine::Sprite* before = editor->PreviewSprite();
    cause();
    Tick();
    Tick();
    return editor->PreviewSprite() != before;
  };
  EXPECT_TRUE(renewedBy([&] { studio->Undo()->UndoCompleted().Raise(); }));
  EXPECT_TRUE(renewedBy([&] { studio->Undo()->RedoCompleted().Raise(); }));
  auto* model = QvCommon::IOC::Resolve<Models::IInspectorModel>();
  ASSERT_NE(model, nullptr);
  // No particular object is named in this event, and the preview is renewed all the same.
  EXPECT_TRUE(renewedBy([&] { model->NotifyPreviewsChanged(std::nullopt); }));

  using SaveArgs = QvSL::ProjectEventArgs<std::pair<QvSL::ProjectItems, bool>>;
  const auto other = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  // The panel's item comes second in the list, so checking only the first saved item would miss
  // it. The next call leaves it out and must change nothing.
  EXPECT_TRUE(renewedBy([&] { project.SaveCompleted().Raise(&project, SaveArgs({{other, item}, true})); }));
  EXPECT_FALSE(renewedBy([&] { project.SaveCompleted().Raise(&project, SaveArgs({{other}, true})); }));
  EXPECT_FALSE(renewedBy([&] { project.SaveCompleted().Raise(&project, SaveArgs({{item}, true}, true)); }))
      << "a save with an error";

  // Closing the panel lets go of its texture and sprite.
  VornEngine::Ref<VornEngine::Texture2D> texture(editor->PreviewTexture());
  // The references are taken while the panel still exists and turn false once their objects are
  // destroyed.
  VornEngine::Ref<VornEngine::Sprite> sprite(editor->PreviewSprite());
  SceneObject::Destroy(editor->SceneObject());
  Tick();
  EXPECT_FALSE(texture);
  EXPECT_FALSE(sprite);
  // The event outlives the panel, so the closed panel must no longer be reached through it.
  EXPECT_NO_THROW(studio->Undo()->UndoCompleted().Raise());
}

TEST_F(MaterialEditorTest, AnApplicationsDescriptorReplacesTheBuiltInOneOfItsShader) {
  // The shared map was built in `SetUp`, before the types below were registered, so it still holds
  // the built-in descriptor.
  EXPECT_NE(dynamic_cast<StandardMaterialDescriptor*>(MaterialEditor::MaterialDescriptors().at("Standard").get()),
            nullptr);
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Materials");
  module.Class<CustomStandardDescriptor>("Tests.Materials", "CustomStandardDescriptor")
      .Implements<IMaterialDescriptor>();
  module.Class<SecondStandardDescriptor>("Tests.Materials", "SecondStandardDescriptor")
      .Implements<IMaterialDescriptor>();
  module.Class<NamelessDescriptor>("Tests.Materials", "NamelessDescriptor").Implements<IMaterialDescriptor>();

  // Builds a new map, which takes in the types registered just above.
  const MaterialEditor::DescriptorMap descriptors = MaterialEditor::CreateMaterialDescriptors();
  const IMaterialDescriptor* standard = descriptors.at("Standard").get();
  EXPECT_EQ(dynamic_cast<const StandardMaterialDescriptor*>(standard), nullptr);
  // The cast also succeeds for `SecondStandardDescriptor`, which derives from this class, so the
  // test leaves open which of the two is kept.
  EXPECT_NE(dynamic_cast<const CustomStandardDescriptor*>(standard), nullptr);
  // Replacing one shader's descriptor leaves the built-in entry of another shader in place.
  EXPECT_TRUE(descriptors.contains("Arbelt.DaRevadi.MaterialPropertySelector"));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "ComponentType is null. ShaderName is null "
                                                    "Tests.Materials.NamelessDescriptor"));
  // The nameless descriptor's warning has been taken already, so the one left is for the duplicate
  // shader name. Replacing the built-in descriptor adds none.
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 1) << "one of the two application descriptors is kept, warned";
}

}  // namespace
}  // namespace Arbelt::DaRevadi
