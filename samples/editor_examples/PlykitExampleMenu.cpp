/*
 * Runs modelling commands from code, each on a new cube. Apart from plain creation, a command goes
 * through NewCubeWithSelection, which finds the tool, makes the cube, sets the mode and then the
 * selection. Moving, turning and scaling continue with the element editor of that mode, while
 * extruding and the material go to the tool itself. A step that cannot go on logs a message and
 * ends the command.
 */
#include "samples/editor_examples/PlykitExampleMenu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "mesh/model/PKEdge.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/IMeshEditor.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Tavrin::Samples {

using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::PlykitIntegration::IMeshEditor;
using Arbelt::PlykitIntegration::MeshSelection;
using Arbelt::PlykitIntegration::PKMesh;

namespace {

constexpr float kDistance = 3;
// Counted from zero, so a mesh needs at least two faces for this index to exist.
constexpr int kFace = 1;
constexpr int kVertex = 5;

// The tool, or null with an error naming it.
IPlykitTool* MenuModellingTool(const char* command) {
  auto* tool = Arbelt::QvCommon::IOC::Resolve<IPlykitTool>();
  if (tool == nullptr) VornEngine::Debug::LogError(std::string(command) + ": the modelling tool is not registered");
  return tool;
}

// A cube at a random point kDistance from the origin, its collider taken away (the tool picks its faces itself),
// made editable.
PKMesh* NewEditableCube() {
  VornEngine::SceneObject* cube = CreateCube("Cube");
  // Destroyed at once rather than at the end of the frame, so the collider is already gone when
  // the cube is made editable below.
  VornEngine::Object::DestroyImmediate(cube->GetComponent<VornEngine::BoxCollider>());
  // The random point has length 1, so the product lies exactly kDistance from the origin, in
  // whatever direction.
  cube->Transform()->SetPosition(VornEngine::Random::OnUnitSphere() * kDistance);
  return cube->AddComponent<PKMesh>();
}

// A new cube with the selection made on it in the mode; null (with an error or a warning) when the tool is missing
// or the cube has no face kFace.
PKMesh* NewCubeWithSelection(const char* command, PlykitToolMode mode,
                             const std::function<std::shared_ptr<MeshSelection>(PKMesh&)>& select) {
  // Looked up before the cube is made, so that a missing tool leaves no cube behind in the scene.
  IPlykitTool* tool = MenuModellingTool(command);
  if (tool == nullptr) return nullptr;
  PKMesh* mesh = NewEditableCube();
  // Checked for edge and vertex selections as well, since they share this path. With kFace at 1, a
  // mesh of no face or one face is turned down.
  if (static_cast<int>(mesh->Faces().size()) <= kFace) {
    VornEngine::Debug::LogWarning(std::string(command) + ": the cube has no face " + std::to_string(kFace));
    return nullptr;
  }
  // The mode comes first, so that the selection reaches a tool already working on that kind of
  // element.
  tool->SetMode(mode);
  tool->SetSelection(select(*mesh));
  return mesh;
}

std::shared_ptr<MeshSelection> FaceSelection(PKMesh& mesh) {
  auto selection = std::make_shared<MeshSelection>();
  selection->SetFaces(mesh, std::vector<int>{kFace});
  return selection;
}

// A null result has already been logged, so callers simply stop. A non-null one also tells them
// that the tool is registered.
PKMesh* NewCubeWithFace(const char* command) {
  return NewCubeWithSelection(command, PlykitToolMode::Face, &FaceSelection);
}

// The element editor of the tool's mode, or null with a warning.
IMeshEditor* ElementEditor(const char* command) {
  // A missing tool and a mode without an editor end in the same warning.
  auto* tool = Arbelt::QvCommon::IOC::Resolve<IPlykitTool>();
  IMeshEditor* editor = tool ? tool->GetEditor() : nullptr;
  if (editor == nullptr) VornEngine::Debug::LogWarning(std::string(command) + ": no element editor for the mode");
  return editor;
}

// Runs the body on face 1 of a new cube through the element editor.
void OnNewFace(const char* command, const std::function<void(IMeshEditor&)>& body) {
  // The body runs only when both the cube and the editor are there; whichever is missing has
  // logged its own message.
  if (NewCubeWithFace(command) == nullptr) return;
  if (IMeshEditor* editor = ElementEditor(command)) body(*editor);
}

}  // namespace

void PlykitExampleMenu::CreateAndPlykitizeObject() {
  if (MenuModellingTool("Create And Plykitize Object")) NewEditableCube();
}

void PlykitExampleMenu::SelectFace() { NewCubeWithFace("Select Face"); }

void PlykitExampleMenu::SelectEdge() {
  NewCubeWithSelection("Select Edge", PlykitToolMode::Edge, [](PKMesh& mesh) {
    auto selection = std::make_shared<MeshSelection>();
    const Arbelt::PlykitIntegration::PKEdge edge(0, 1, -1);
    // The span views the single local edge without copying it, which holds because the edge lives
    // until the lambda returns.
    selection->SetEdges(mesh, std::span<const Arbelt::PlykitIntegration::PKEdge>(&edge, 1));
    return selection;
  });
}

void PlykitExampleMenu::SelectVertex() {
  NewCubeWithSelection("Select Vertex", PlykitToolMode::Vertex, [](PKMesh& mesh) {
    auto selection = std::make_shared<MeshSelection>();
    // Vertices are written straight into the selection's map, from the object to its list of
    // indices, whereas faces and edges go through a setter that takes the mesh.
    selection->SelectedIndices.Set(MeshSelection::Object(mesh.SceneObject()),
                                   std::make_shared<std::vector<int>>(std::vector<int>{kVertex}));
    return selection;
  });
}

void PlykitExampleMenu::ExtrudeFace() {
  // The second lookup is not checked for null: the cube is only returned after the same lookup
  // succeeded.
  if (NewCubeWithFace("Extrude Face") != nullptr) MenuModellingTool("Extrude Face")->Extrude(5);
}

void PlykitExampleMenu::MoveFace() {
  OnNewFace("Move Face", [](IMeshEditor& editor) {
    editor.BeginMove();
    // The position set is absolute, so the offset is added to the current one: a face at (0, 0, 2)
    // goes to (1, 1, 3).
    editor.SetPosition(editor.Position() + VornEngine::Vector3::one);
    editor.EndMove();
  });
}

void PlykitExampleMenu::RotateFace() {
  OnNewFace("Rotate Face", [](IMeshEditor& editor) {
    // The starting rotation is kept because Rotate is given the full target rotation, not a step.
    // Multiplying the turn on the left applies it about the fixed up axis instead of the face's
    // own.
    const VornEngine::Quaternion start = editor.Rotation();
    editor.BeginRotate(start);
    editor.Rotate(VornEngine::Quaternion::AngleAxis(45, VornEngine::Vector3::up) * start);
    editor.EndRotate();
  });
}

void PlykitExampleMenu::ScaleFace() {
  OnNewFace("Scale Face", [](IMeshEditor& editor) {
    editor.BeginScale();
    // The factor is (2, 2, 2), equal on the three axes, so the face grows without being skewed.
    editor.Scale(VornEngine::Vector3::one * 2, editor.Rotation());
    editor.EndScale();
  });
}

void PlykitExampleMenu::ApplyMaterial() {
  if (NewCubeWithFace("Apply Material") == nullptr) return;
  const std::optional<std::string>& shaderName = Arbelt::QvCommon::RenderPipelineInfo::DefaultShaderName();
  // A pipeline without a default name and a name that finds no shader both end in the warning
  // below. The cube and its selected face stay in the scene, without the red material.
  VornEngine::Shader* shader = shaderName ? VornEngine::Shader::Find(*shaderName) : nullptr;
  if (shader == nullptr) {
    VornEngine::Debug::LogWarning("Apply Material: the render pipeline names no default shader");
    return;
  }
  VornEngine::Material* material = VornEngine::Material::Create(shader);
  material->SetColor(VornEngine::Color::red);
  // The tool is known to be there, as in ExtrudeFace; the callback is left empty because nothing
  // follows the change.
  MenuModellingTool("Apply Material")->ApplyMaterial(material, IPlykitTool::Callback());
}

}  // namespace Tavrin::Samples
