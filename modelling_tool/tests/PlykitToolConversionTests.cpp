#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/ShadowCastingMode.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::Toast;

class ConversionTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    m_settings = PKMesh::m_defaultImportSettings;
    PKMesh::m_defaultImportSettings = Plykit::ImportSettings{true, false, 30};
  }
  void TearDown() override {
    PKMesh::m_defaultImportSettings = m_settings;
    PlykitToolTest::TearDown();
  }

  // A plain mesh object, not yet editable.
  static SceneObject* PlainCube(const char* name, SceneObject* parent, Vector3 position) {
    SceneObject* object = PlykitIntegration::PKShapeGenerator::CreateShape(PlykitIntegration::PKShapeType::Cube);
    object->SetName(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    object->Transform()->SetLocalPosition(position);
    return object;
  }
  // "Word" with the letters a, b, c; b holds a grandchild.
  static SceneObject* Word() {
    SceneObject* word = SceneObject::Create("Word");
    word->Transform()->SetPosition({0, 1, 0});
    PlainCube("a", word, {0, 0, 0});
    SceneObject* b = PlainCube("b", word, {2, 0, 0});
    PlainCube("serif", b, {0, 1, 0});
    PlainCube("c", word, {4, 0, 0});
    return word;
  }
  // A plain object drawing one square as two triangles.
  static SceneObject* PlainSquare(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({VornEngine::Material::GetDefaultMaterial()});
    return object;
  }
  static std::vector<PKMesh*> Editables() {
    std::vector<PKMesh*> meshes;
    for (PKMesh* mesh : VornEngine::FindAll<PKMesh>())
      if (mesh->SceneObject()->GetComponent<QvCommon::ExposeToEditor>()) meshes.push_back(mesh);
    return meshes;
  }
  static std::vector<std::string> EditableNames() {
    std::vector<std::string> names;
    for (PKMesh* mesh : Editables()) names.push_back(mesh->SceneObject()->Name());
    return names;
  }
  static bool IsRegisteredEditable(SceneObject* object) {
    auto* renderer = object->GetComponent<VornEngine::Renderer>();
    return object->GetComponent<PKMesh>() && object->GetComponent<QvCommon::ExposeToEditor>() && renderer &&
           renderer->ShadowCastingMode() == VornEngine::ShadowCastingMode::TwoSided &&
           object->Transform()->Parent() == nullptr;
  }

 private:
  Plykit::ImportSettings m_settings;
};

// Merged, the letters become one object named like the word; unmerged, each letter keeps its name. Only the direct
// children convert, the parent is gone, and the whole conversion is one step.
TEST_F(ConversionTest, ChildrenBecomeEditableMergedOrEachOnItsOwn) {
  struct Case {
    bool merge;
    std::vector<std::string> names;
  };
  for (const Case& c : std::vector<Case>{{true, {"Word"}}, {false, {"a", "b", "c"}}}) {
    SCOPED_TRACE(c.merge);
    const VornEngine::Ref<SceneObject> word(Word());
    SceneObject* first = tool->ConvertObjectWithChildrenToPlykit(word.Get(), true, c.merge);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), c.names.front());
    EXPECT_EQ(EditableNames(), c.names);
    for (PKMesh* mesh : Editables()) EXPECT_TRUE(IsRegisteredEditable(mesh->SceneObject()));
    EXPECT_FALSE(word);
    if (!c.merge) {
      SceneObject* serif = SceneObject::Find("serif");
      ASSERT_NE(serif, nullptr);
      EXPECT_EQ(serif->Transform()->Parent(), SceneObject::Find("b")->Transform());
      EXPECT_EQ(serif->GetComponent<PKMesh>(), nullptr);
    } else {
      EXPECT_EQ(FaceCount(*first->GetComponent<PKMesh>()), 18);
    }
    Undo()->Undo();
    EXPECT_TRUE(EditableNames().empty() || !first->ActiveInHierarchy());
    Undo()->Redo();
    EXPECT_TRUE(first->ActiveInHierarchy());
    for (PKMesh* mesh : Editables()) VornEngine::Object::DestroyImmediate(mesh->SceneObject());
    Undo()->Purge();
  }
}

// An import without quads and smoothing keeps the triangles; the defaults it switched off are back afterwards, so the
// next object imports with them as they were.
TEST_F(ConversionTest, TheImportSettingsComeBackAfterAConversionWithoutQuads) {
  SceneObject* lone = PlainSquare("Lone");
  EXPECT_EQ(tool->ConvertObjectWithChildrenToPlykit(lone, false, false), lone);
  EXPECT_EQ(FaceCount(*lone->GetComponent<PKMesh>()), 2);
  EXPECT_TRUE(IsRegisteredEditable(lone));
  EXPECT_TRUE(PKMesh::m_defaultImportSettings.quads);
  EXPECT_FALSE(PKMesh::m_defaultImportSettings.smoothing);
  EXPECT_EQ(FaceCount(*PlainSquare("Later")->AddComponent<PKMesh>()), 1);

  PKMesh::m_defaultImportSettings.smoothing = true;
  tool->ConvertObjectWithChildrenToPlykit(PlainSquare("Smooth"), false, false);
  EXPECT_TRUE(PKMesh::m_defaultImportSettings.quads);
  EXPECT_TRUE(PKMesh::m_defaultImportSettings.smoothing);
}

// A triangulated cube gets its six quads back in one step, and a panel closed before the quads are made leaves the
// cube and the history as they were.
TEST_F(ConversionTest, ConvertToQuadsMergesTrianglePairsAsOneStep) {
  PKMesh* cube = Cube();
  editor->Selection()->Select(cube->SceneObject(), {VornEngine::Ref<VornEngine::Object>(cube->SceneObject())});
  tool->Triangulate();
  ASSERT_EQ(FaceCount(*cube), 12);

  tool->ConvertToQuads();
  Toast::EndLongRunningTask();
  Tick(10, 1.0f / 30.0f);
  EXPECT_EQ(FaceCount(*cube), 12);
  EXPECT_FALSE(Undo()->IsRecording());
  toasts.clear();

  tool->ConvertToQuads();
  ASSERT_TRUE(TickUntil([] { return !Toast::LongRunningTaskRunning(); }));
  EXPECT_EQ(TakeToasts().front(), "Convert to Quads");
  EXPECT_EQ(FaceCount(*cube), 6);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Convert to Quads");
  EXPECT_EQ(FaceCount(*cube), 12);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Triangulate");
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
