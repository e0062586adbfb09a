/*
 * Answers the menu: OnValidateCmd can turn an entry off, and OnCmd carries out a chosen command.
 * OnCmd tries the string as a colour, then as a shape, then as Exit, so at most one of these
 * branches acts. The strings must match kCommands in the header, case included.
 */
#include "samples/ui_controls/MenuDemo.h"

#include <map>

#include "core/TapwellCamera.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/ui_controls/SamplePrimitives.h"

namespace Arbelt::UIControls::MenuControl {

namespace {

using Tavrin::Samples::PrimitiveShape;

// Three units in front of the editor's camera, with the default rotation and scale.
void CreateInFrontOfCamera(PrimitiveShape shape) {
  VornEngine::SceneObject* object = Tavrin::Samples::CreatePrimitive(shape);
  // Without a main camera the object stays where CreatePrimitive put it. An eye at (0, 1, -10)
  // facing (0, 0, 1) places it at (0, 1, -7).
  if (VornEngine::Camera* camera = QvCommon::TapwellCamera::main.Get()) {
    const VornEngine::Transform& eye = *camera->Transform();
    object->Transform()->SetPosition(eye.Position() + eye.Forward() * 3.0f);
  }
}

}  // namespace

void MenuDemo::OnValidateCmd(MenuItemValidationArgs& args) {
  VornEngine::Debug::Log("Validate Command: " + args.Command);
  // IsValid is only ever cleared here; other commands keep the value they arrived with.
  if (args.Command == kDisabledCommand) args.IsValid = false;
}

void MenuDemo::OnCmd(std::string command) {
  VornEngine::Debug::Log("Run Cmd: " + command);
  static const std::map<std::string, VornEngine::Color> kColors = {
      {"White", {1, 1, 1, 1}}, {"Red", {1, 0, 0, 1}}, {"Green", {0, 1, 0, 1}}, {"Blue", {0, 0, 1, 1}}};
  static const std::map<std::string, PrimitiveShape> kShapes = {{"CreateSphere", PrimitiveShape::Sphere},
                                                                {"CreateCapsule", PrimitiveShape::Capsule},
                                                                {"CreateCube", PrimitiveShape::Cube}};
  if (const auto color = kColors.find(command); color != kColors.end()) {
    if (m_output) m_output->SetColor(color->second);
  } else if (const auto shape = kShapes.find(command); shape != kShapes.end()) {
    CreateInFrontOfCamera(shape->second);
  } else if (command == "Exit") {
    VornEngine::Application::Quit();
  }
  // Reached for unknown commands too, and after Exit has asked to quit.
  if (m_output) m_output->SetText("Last Cmd: " + command);
}

}  // namespace Arbelt::UIControls::MenuControl
