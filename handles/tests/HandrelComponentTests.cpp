// The appearance component: settings, the shared instance, the materials and meshes it builds, and rebuilding
// after a change of the handle scale or the Z direction.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "handles/tests/HandlesTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Mesh;
using VornEngine::Vector3;

// Each test starts from the state HandlesTest::SetUp leaves: the types registered and handles
// filled by InitializeIfRequired. The two helpers reduce a mesh to its extent along one axis, so
// the tests can check where a shape lies without knowing its vertex order.
class HandrelComponentTest : public HandlesTest {
 protected:
  // The member pointer picks the axis, as in &Vector3::y. A mesh without vertices gives Infinity,
  // which fails the EXPECT_NEAR checks instead of passing as zero.
  static float MinOf(const Mesh& mesh, float Vector3::*axis) {
    float value = VornEngine::Mathf::Infinity;
    for (const Vector3& v : mesh.Vertices()) value = std::min(value, v.*axis);
    return value;
  }
  static float MaxOf(const Mesh& mesh, float Vector3::*axis) {
    float value = VornEngine::Mathf::NegativeInfinity;
    for (const Vector3& v : mesh.Vertices()) value = std::max(value, v.*axis);
    return value;
  }
};

TEST_F(HandrelComponentTest, SettingsDefaultsMarginAndForward) {
  EXPECT_EQ(handles->HandleScale(), 1);
  EXPECT_EQ(handles->SelectionMargin(), 1);
  EXPECT_EQ(handles->SelectionMarginPixels(), 10);
  EXPECT_FALSE(handles->InvertZAxis());
  EXPECT_FALSE(handles->PositionHandleArrowOnly());
  EXPECT_EQ(handles->SceneGizmoScale(), 1);
  EXPECT_EQ(handles->Colors()->SelectionColor, (VornEngine::Color32{239, 238, 64, 255}));

  // The getter gives the margin times the handle scale, not the value just set: 2 * 1.5 = 3. With
  // the defaults above it is 1 * 1 = 1.
  handles->SetSelectionMargin(2);
  handles->SetHandleScale(1.5f);
  EXPECT_EQ(handles->SelectionMargin(), 3);
  EXPECT_EQ(handles->Forward(), (Vector3{0, 0, 1}));
  // Forward() follows the setting at once, with no frame in between, whereas the meshes wait for
  // the next frame's rebuild.
  handles->SetInvertZAxis(true);
  EXPECT_EQ(handles->Forward(), (Vector3{0, 0, -1}));
  EXPECT_THROW(handles->SetColors(nullptr), VornEngine::ArgumentNullException);
}

TEST_F(HandrelComponentTest, MaterialsUseTheNamedShadersAndValues) {
  // The row keeps the address of the component's Ref field, so the material is fetched inside the
  // loop, where a missing one is reported under its shader name.
  struct Expected {
    const VornEngine::Ref<VornEngine::Material>* material;
    const char* shader;
    float alpha;
  };
  const HandrelComponent& h = *handles;
  const Expected table[] = {{&h.m_linesMaterial, "Arbelt/QvCommon/LineBillboard", 1},
                            {&h.m_linesClipMaterial, "Arbelt/QvHandles/LineBillboardClip", 1},
                            {&h.m_linesClipUsingClipPlaneMaterial, "Arbelt/QvHandles/VertexColorClipUsingClipPlane", 1},
                            {&h.m_linesBillboardMaterial, "Arbelt/QvHandles/LineBillboard", 1},
                            {&h.m_shapesMaterialZTest, "Arbelt/QvHandles/Shape", 1},
                            {&h.m_shapesMaterialZTestOffset, "Arbelt/QvHandles/Shape", 1},
                            {&h.m_shapesMaterialZTest2, "Arbelt/QvHandles/Shape", 0},
                            {&h.m_shapesMaterialZTest3, "Arbelt/QvHandles/Shape", 0},
                            {&h.m_shapesMaterialZTest4, "Arbelt/QvHandles/Shape", 0},
                            {&h.m_xMaterial, "Arbelt/QvCommon/Billboard", 1},
                            {&h.m_yMaterial, "Arbelt/QvCommon/Billboard", 1},
                            {&h.m_zMaterial, "Arbelt/QvCommon/Billboard", 1},
                            {&h.m_unlitColorMaterial, "Hidden/QvCommon/UnlitColor", 1}};
  for (const Expected& expected : table) {
    SCOPED_TRACE(expected.shader);
    const VornEngine::Material* material = expected.material->Get();
    // ASSERT ends the test here, since the lines below dereference the material and its shader.
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->Shader(), nullptr);
    EXPECT_EQ(material->Shader()->Name(), expected.shader);
    // The unlit material is left out of the colour check, so the alpha of 1 in its row is not
    // compared.
    if (material != h.m_unlitColorMaterial.Get()) {
      EXPECT_EQ(material->Color(), (VornEngine::Color{1, 1, 1, expected.alpha}));
    }
  }
  EXPECT_EQ(h.m_linesMaterial->GetFloat("_Scale"), 1);
  EXPECT_EQ(h.m_shapesMaterialZTest->GetFloat("_ZTest"), 4);
  EXPECT_EQ(h.m_shapesMaterialZTest2->GetFloat("_ZWrite"), 1);
  // The offset material has the same shader and colour as m_shapesMaterialZTest; these two
  // properties are what tell it apart here.
  EXPECT_EQ(h.m_shapesMaterialZTestOffset->GetFloat("_OFactors"), -1);
  EXPECT_EQ(h.m_shapesMaterialZTestOffset->GetFloat("_OUnits"), -1);
  // The letter images ship with the application.
  for (const auto* letter : {&h.m_xMaterial, &h.m_yMaterial, &h.m_zMaterial}) {
    // The cast gives null both for a missing texture and for one of another type, so the one
    // assertion below covers both.
    const auto* texture = dynamic_cast<const VornEngine::Texture2D*>((*letter)->MainTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->Width(), 0);
  }
}

TEST_F(HandrelComponentTest, MeshesAreBuiltAsTheHandlesDrawThem) {
  const HandrelComponent& h = *handles;
  const Mesh& axes = *h.Axes;
  ASSERT_EQ(axes.SubMeshCount(), 3);
  // Submesh k is the line from vertex 2k to 2k + 1, so vertex 5 is the far end of the Z line. At
  // 0.95 it ends inside the arrow head, which spans 0.8 to 1.01.
  EXPECT_EQ(axes.Vertices()[5], (Vector3{0, 0, 0.95f}));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(axes.GetTopology(k), VornEngine::MeshTopology::Lines);
    EXPECT_EQ(axes.GetIndices(k), (std::vector<int>{2 * k, 2 * k + 1}));
  }
  const Mesh& quads = *h.Quads;
  ASSERT_EQ(quads.SubMeshCount(), 3);
  // Three squares with four corners of their own would need 12 vertices; 7 means that they share
  // corners.
  EXPECT_EQ(quads.VertexCount(), 7);
  EXPECT_EQ(quads.GetTopology(1), VornEngine::MeshTopology::Quads);
  EXPECT_EQ(quads.GetIndices(1), (std::vector<int>{0, 1, 5, 3}));
  // The outline is four separate segments given as index pairs, 0-3, 3-6, 6-2 and 2-0, the last
  // one closing the loop.
  EXPECT_EQ(h.WireQuads->GetIndices(2), (std::vector<int>{0, 3, 3, 6, 6, 2, 2, 0}));

  // Heads at one handle unit along their axes, pointing outwards, one submesh each.
  EXPECT_NEAR(MaxOf(*h.ArrowY, &Vector3::y), 1.01f, 1e-5f);
  EXPECT_NEAR(MinOf(*h.ArrowY, &Vector3::y), 0.8f, 1e-5f);
  EXPECT_NEAR(MaxOf(*h.SelectionArrowX, &Vector3::x), 1.01f, 1e-5f);
  EXPECT_NEAR(MaxOf(*h.DisabledArrowZ, &Vector3::z), 1.01f, 1e-5f);
  EXPECT_EQ(h.Arrows->SubMeshCount(), 1);
  // The three heads are merged into a single mesh of 37 vertices each, 111 in all, and the merge
  // must keep one normal for each vertex.
  EXPECT_EQ(h.Arrows->VertexCount(), 3 * 37);
  EXPECT_EQ(h.Arrows->NormalData().size(), h.Arrows->VertexData().size());
  EXPECT_NEAR(h.CubeX->Bounds().Size().x, 0.1f, 1e-6f);
  // The scene gizmo's axis cone lies on the positive side, its base 0.3 out.
  EXPECT_NEAR(MaxOf(*h.SceneGizmoZAxis, &Vector3::z), 0.3f, 1e-5f);
  EXPECT_NEAR(MaxOf(*h.SceneGizmoSelectedAxis, &Vector3::z), 0.3f, 1e-5f);
}

TEST_F(HandrelComponentTest, InvertedZRebuildsAtTheNextFrame) {
  handles->SetInvertZAxis(true);
  // The setter alone leaves the meshes as they were; the Tick below does the rebuild.
  EXPECT_EQ(handles->Axes->Vertices()[5], (Vector3{0, 0, 0.95f}));
  Tick();
  const HandrelComponent& h = *handles;
  EXPECT_EQ(h.Axes->Vertices()[5], (Vector3{0, 0, -0.95f}));
  // Mirroring swaps the ends: the head that spanned 0.8 to 1.01 now spans -1.01 to -0.8, so the
  // tip is the minimum.
  EXPECT_NEAR(MinOf(*h.ArrowZ, &Vector3::z), -1.01f, 1e-5f);
  EXPECT_NEAR(MaxOf(*h.ArrowZ, &Vector3::z), -0.8f, 1e-5f);
  EXPECT_NEAR(MinOf(*h.SceneGizmoZAxis, &Vector3::z), -0.3f, 1e-5f);
  // The squares stay on +Z: the side is chosen when drawing.
  EXPECT_EQ(h.Quads->Vertices()[3], (Vector3{0, 0, 1}));
}

TEST_F(HandrelComponentTest, HandleScaleRebuildsAtTheNextFrameWithoutAccumulating) {
  Tick();  // the frame's own resources exist from now on
  // This Ref keeps pointing at the first mesh and tests false once that mesh is destroyed, which
  // shows below that the rebuild freed it.
  const VornEngine::Ref<Mesh> oldAxes = handles->Axes;
  const std::size_t meshes = VornEngine::FindAllIncludingTemplates<Mesh>().size();
  const std::size_t materials = VornEngine::FindAllIncludingTemplates<VornEngine::Material>().size();
  handles->SetHandleScale(2);
  EXPECT_EQ(handles->Axes, oldAxes);
  Tick();
  const HandrelComponent& h = *handles;
  EXPECT_FALSE(oldAxes);
  // The tip is at the scale plus a fixed 0.01, so 2.01 and not 2.02, while the base scales fully:
  // 0.8 * 2 = 1.6.
  EXPECT_NEAR(MaxOf(*h.ArrowY, &Vector3::y), 2.01f, 1e-5f);
  EXPECT_NEAR(MinOf(*h.ArrowY, &Vector3::y), 1.6f, 1e-5f);
  EXPECT_NEAR(h.CubeY->Bounds().Size().y, 0.2f, 1e-6f);
  EXPECT_EQ(h.m_linesMaterial->GetFloat("_Scale"), 2);
  EXPECT_EQ(h.m_linesClipMaterial->GetFloat("_Scale"), 2);
  EXPECT_EQ(h.m_linesBillboardMaterial->GetFloat("_Scale"), 2);

  // The repeated 4 sets a value already in force; the object counts must hold for that step too.
  for (float scale : {3.0f, 4.0f, 4.0f, 5.0f}) {
    handles->SetHandleScale(scale);
    Tick();
  }
  // No Tick follows, so this rebuild must have removed the meshes and materials it replaced by the
  // time they are counted.
  handles->ApplySettings();
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<Mesh>().size(), meshes);
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<VornEngine::Material>().size(), materials);
}

TEST_F(HandrelComponentTest, ApplySettingsRebuildsAtOnceAndTheFrameStepStillFollows) {
  handles->SetHandleScale(2);
  handles->ApplySettings();
  EXPECT_NEAR(MaxOf(*handles->ArrowY, &Vector3::y), 2.01f, 1e-5f);
  const VornEngine::Ref<Mesh> built = handles->ArrowY;
  // The compared values were not updated, so the next frame builds once more.
  Tick();
  EXPECT_FALSE(built);
  const VornEngine::Ref<Mesh> rebuilt = handles->ArrowY;
  // The frame before brought the compared values up to date, so this one finds no change and must
  // keep the mesh. Otherwise the component would rebuild on every frame.
  Tick();
  EXPECT_TRUE(rebuilt);
}

TEST_F(HandrelComponentTest, OneSharedInstance) {
  VornEngine::Ref<HandrelComponent> again;
  HandrelComponent::InitializeIfRequired(again);
  EXPECT_EQ(again, handles);
  EXPECT_EQ(VornEngine::FindAll<HandrelComponent>().size(), 1u);

  // Destroying the scene object takes the component with it, and doing so immediately keeps the
  // lookup below from finding the old instance. From here on handles no longer refers to a live
  // component.
  VornEngine::Object::DestroyImmediate(handles->SceneObject());
  // One placed in the scene is taken rather than making another.
  VornEngine::SceneObject* placed = VornEngine::SceneObject::Create("Placed");
  HandrelComponent* own = placed->AddComponent<HandrelComponent>();
  VornEngine::Ref<HandrelComponent> found;
  HandrelComponent::InitializeIfRequired(found);
  EXPECT_EQ(found.Get(), own);
  EXPECT_EQ(VornEngine::FindAll<HandrelComponent>().size(), 1u);
}

TEST_F(HandrelComponentTest, MadeUnderTheEditorRoot) {
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->Root(), nullptr);
  // The fixture's instance has to go first, or InitializeIfRequired would return it and create
  // nothing.
  VornEngine::Object::DestroyImmediate(handles->SceneObject());
  // With the root away from the origin, local and world positions differ. A component left at the
  // world origin would have the local position (-5, 0, 0) and fail the last check.
  editor->Root()->SetPosition({5, 0, 0});
  VornEngine::Ref<HandrelComponent> made;
  HandrelComponent::InitializeIfRequired(made);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Name(), "HandrelComponent");
  EXPECT_EQ(made->Transform()->Parent(), editor->Root());
  EXPECT_EQ(made->Transform()->LocalPosition(), Vector3::zero);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
