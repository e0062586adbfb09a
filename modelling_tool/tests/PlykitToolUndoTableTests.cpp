// Every whole-object command of the tool undoes back to the byte-equal mesh state and drawn mesh of every operand
// (the element commands' table checks the same of theirs).

#include <functional>
#include <string>
#include <vector>

#include "core/Toast.h"
#include "modelling_tool/tests/MeshSnapshot.h"
#include "modelling_tool/tests/PlykitToolTest.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Quaternion;

struct ObjectCommandRow {
  const char* name;
  int operands;  // cubes selected: A, or A then B
  std::function<void(IPlykitTool&)> run;
  // Makes the command change A where a plain cube would leave it as it is; not part of the step.
  std::function<void(IPlykitTool&, PKMesh&)> prepare = {};
};

std::ostream& operator<<(std::ostream& out, const ObjectCommandRow& row) { return out << row.name; }

// Face 0 of the mesh run through an element command, back in object mode.
void OnFace0(IPlykitTool& tool, PKMesh& mesh, const std::function<void(IPlykitTool&)>& command) {
  tool.SetMode(PlykitToolMode::Face);
  auto face = std::make_shared<MeshSelection>();
  face->SetFaces(mesh, std::vector<int>{0});
  tool.SetSelection(face);
  command(tool);
  tool.SetMode(PlykitToolMode::Object);
}

// Left out: the lightmap layout keeps no undo (the export lays out the meshes just before writing them), and the typed
// object transforms change transforms only (their own tests cover them).
const std::vector<ObjectCommandRow>& ObjectCommands() {
  using B = BooleanOperation;
  static const std::vector<ObjectCommandRow> rows = {
      {"Union", 2, [](IPlykitTool& t) { t.BooleanOperatorNew(B::Union); }},
      {"Subtract", 2, [](IPlykitTool& t) { t.BooleanOperatorNew(B::Subtract); }},
      {"Intersect", 2, [](IPlykitTool& t) { t.BooleanOperatorNew(B::Intersection); }},
      {"OlderUnion", 2, [](IPlykitTool& t) { t.BooleanOperator(B::Union); }},
      {"OlderSubtract", 2, [](IPlykitTool& t) { t.BooleanOperator(B::Subtract); }},
      {"OlderIntersect", 2, [](IPlykitTool& t) { t.BooleanOperator(B::Intersection); }},
      {"Merge", 2, [](IPlykitTool& t) { t.MergeObjects(); }},
      {"ConformNormals", 1, [](IPlykitTool& t) { t.ConformNormals(); },
       [](IPlykitTool& t, PKMesh& m) { OnFace0(t, m, [](IPlykitTool& f) { f.FlipNormalsFaces(); }); }},
      {"FlipNormals", 1, [](IPlykitTool& t) { t.FlipNormals(); }},
      {"FreezeTransform", 1, [](IPlykitTool& t) { t.FreezeTransform(); }},
      {"Triangulate", 1, [](IPlykitTool& t) { t.Triangulate(); }},
      {"Subdivide", 1, [](IPlykitTool& t) { t.Subdivide(); }},
      {"CenterPivot", 1, [](IPlykitTool& t) { t.CenterPivot(); },
       [](IPlykitTool& t, PKMesh& m) { OnFace0(t, m, [](IPlykitTool& f) { f.Extrude(0.5f); }); }},
      {"Mirror", 1, [](IPlykitTool& t) { t.MirrorObject(true, false, true); }},
      {"Smooth", 1, [](IPlykitTool& t) { t.SmoothOperationObject(true, 100); }},
      {"UVNormal", 1, [](IPlykitTool& t) { t.GenerateUvsObject_Normal(); }},
      {"UVBox", 1, [](IPlykitTool& t) { t.GenerateUvsObject_Box(); }},
      {"UVSphere", 1, [](IPlykitTool& t) { t.GenerateUvsObject_Sphere(); }},
      {"UVReset", 1, [](IPlykitTool& t) { t.ResetUVsObject(); },
       [](IPlykitTool& t, PKMesh&) { t.GenerateUvsObject_Box(); }},
      {"UVSmart", 1, [](IPlykitTool& t) { t.GenerateUVsObject_Smart(66, 0.01f); }},
      {"SubdivideSmooth", 1, [](IPlykitTool& t) { t.CatmullClark(1); }},
      {"ConvertToQuads", 1, [](IPlykitTool& t) { t.ConvertToQuads(); },
       [](IPlykitTool& t, PKMesh&) { t.Triangulate(); }},
  };
  return rows;
}

class ObjectUndoTableTest : public PlykitToolTest, public ::testing::WithParamInterface<ObjectCommandRow> {};

TEST_P(ObjectUndoTableTest, UndoRestoresEveryOperandByteForByte) {
  const ObjectCommandRow& row = GetParam();
  std::vector<PKMesh*> operands{Cube({}, "A")};
  operands.front()->Transform()->SetEulerAngles({0, 30, 0});
  if (row.operands == 2) operands.push_back(Cube({0.5f, 0.25f, 0}, "B"));
  const auto select = [&] {
    QvCommon::ObjectArray selected;
    for (auto it = operands.rbegin(); it != operands.rend(); ++it) selected.emplace_back((*it)->SceneObject());
    editor->Selection()->Select(operands.back()->SceneObject(), selected);
  };
  select();
  if (row.prepare) {
    row.prepare(*tool, *operands.front());
    select();
  }
  Undo()->Purge();
  std::vector<MeshSnapshot> before;
  for (PKMesh* mesh : operands) before.push_back(TakeSnapshot(*mesh));

  row.run(*tool);
  ASSERT_TRUE(TickUntil([] { return !QvCommon::Toast::LongRunningTaskRunning(); }));
  ASSERT_TRUE(Undo()->CanUndo());
  bool changed = false;
  for (std::size_t i = 0; i < operands.size(); ++i)
    changed = changed || TakeSnapshot(*operands[i]) != before[i] || !operands[i]->SceneObject()->ActiveInHierarchy();
  EXPECT_TRUE(changed) << "the command changed nothing";
  Undo()->Undo();
  for (std::size_t i = 0; i < operands.size(); ++i)
    EXPECT_EQ(TakeSnapshot(*operands[i]), before[i]) << operands[i]->SceneObject()->Name();
}

INSTANTIATE_TEST_SUITE_P(Commands, ObjectUndoTableTest, ::testing::ValuesIn(ObjectCommands()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
