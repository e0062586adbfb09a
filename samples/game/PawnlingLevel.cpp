/*
 * Builds the playable level from primitives, animator controllers assembled in code and UI
 * elements. BuildPawnlingScene lays out camera, light, grounds and goal, then calls the helpers
 * for the ferry, the characters and the game controller. Movement is data in the controllers:
 * named parameters choose the state, and a state's speed moves the object as root motion. The
 * grounds and the ferry's deck share a top at height zero, and their x figures depend on one
 * another, so a change to one needs the gap, the triggers and the ferry's travel worked out again.
 */
#include "samples/game/PawnlingLevel.h"

#include <string>

#include "core/ExposeToEditor.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Tags.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "samples/game/GameCameraFollow.h"
#include "samples/game/GameCharacter.h"
#include "samples/game/GameFerry.h"
#include "samples/game/PawnlingCharacter.h"
#include "samples/game/PawnlingUserControl.h"
#include "samples/game/PawnlingsGame.h"
#include "samples/ui_controls/SamplePrimitives.h"

namespace Arbelt::Pawnling {

using VornEngine::AnimatorCondition;
using VornEngine::AnimatorState;
using VornEngine::AnimatorTransition;
using VornEngine::Color;
using VornEngine::RuntimeAnimatorController;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
using Tavrin::Samples::CreatePrimitive;
using Tavrin::Samples::PrimitiveShape;

namespace {

using Mode = AnimatorCondition::Mode;

// Each call makes a new material, so recolouring one object later leaves the others as they are.
VornEngine::Material* Coloured(const Color& colour) {
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  material->SetColor("_Color", colour);
  return material;
}

// A box primitive of the size centred at the position, its collider scaled with it.
SceneObject* Box(const char* name, const Vector3& centre, const Vector3& size, const Color& colour) {
  SceneObject* box = CreatePrimitive(PrimitiveShape::Cube);
  box->SetName(name);
  box->Transform()->SetPosition(centre);
  box->Transform()->SetLocalScale(size);
  box->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(Coloured(colour));
  return box;
}

// A primitive's mesh alone, for renderers that are not the primitive's own.
VornEngine::Mesh* PrimitiveMesh(PrimitiveShape shape) {
  // The primitive exists just long enough to give up its mesh. The mesh is used after the object
  // is gone, so it has to be the shared one.
  SceneObject* primitive = CreatePrimitive(shape);
  VornEngine::Mesh* mesh = primitive->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  VornEngine::Object::DestroyImmediate(primitive);
  return mesh;
}

// A transition taken as soon as its condition holds; -1 stands where AtEnd gives a point in the
// state's run.
AnimatorTransition When(const char* destination, AnimatorCondition condition) {
  return {destination, {std::move(condition)}, -1};
}

// No condition, just the end of the state: 1.0 is its full length, so a state of two seconds is
// left after two seconds.
AnimatorTransition AtEnd(const char* destination) { return {destination, {}, 1.0f}; }

VornEngine::UI::RectTransform* RectOf(VornEngine::Component* part) {
  return part->GetComponent<VornEngine::UI::RectTransform>();
}

// A text anchored at the anchor point of its parent, offset by the position.
VornEngine::UI::Text* Label(VornEngine::UI::RectTransform* parent, const char* name, const std::string& text,
                            Vector2 anchor, Vector2 position, Vector2 size, int fontSize) {
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(parent, text);
  label->SetName(name);
  label->SetFontSize(fontSize);
  label->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  VornEngine::UI::RectTransform* rect = RectOf(label);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  // Both anchors and the pivot are one point, so the size is fixed and the offset runs between
  // matching corners. The score line, with anchor (0, 1) and offset (24, -24), has its top left
  // corner 24 right of and 24 below the canvas's.
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return label;
}

// The controller "Pawnlings Game" with its UI canvas "GameUI": the score line, the end text, the hint and Replay.
void BuildGame() {
  SceneObject* controller = SceneObject::Create("Pawnlings Game");
  controller->AddComponent<QvCommon::ExposeToEditor>();
  auto* game = controller->AddComponent<PawnlingsGame>();
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas("GameUI");
  // The canvas must sit under the controller, since InitializeGame searches the controller's
  // children for it.
  canvas->Transform()->SetParent(controller->Transform(), false);
  canvas->GetComponent<VornEngine::UI::CanvasScaler>()->SetUiScaleMode(
      VornEngine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  VornEngine::UI::RectTransform* root = RectOf(canvas);
  game->GameUI = canvas->SceneObject();
  // The three texts are set here, before the first frame: without any one of them the game stays
  // idle. Their wording is a placeholder until InitializeGame runs.
  game->TxtScore = Label(root, "Score", "Saved : 0 / 0", {0, 1}, {24, -24}, {360, 60}, 32);
  game->TxtCompleted = Label(root, "Completed", PawnlingsGame::kGameOverText, {0.5f, 0.5f}, {0, 0}, {760, 160}, 40);
  game->TxtTip = Label(root, "Tip",
                       "Arrows or WASD move, Space jumps, Shift walks\nReturn and Backspace switch, K gives up",
                       {0.5f, 0}, {0, 16}, {760, 70}, 22);
  VornEngine::UI::Button* replay = VornEngine::UI::UIFactory::CreateButton(root, "Replay");
  replay->SetName("Replay");
  VornEngine::UI::RectTransform* rect = RectOf(replay);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-24, -24});
  rect->SetSizeDelta({200, 80});
  if (auto* caption = replay->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>()) caption->SetFontSize(32);
  game->BtnReplay = replay;
}

// The ferry across the gap: a kinematic deck its animator moves, a trigger over the deck for the passenger, and a
// button on the deck. The triggers stay clear of the grounds at both ends, or the grounds would press the button.
void BuildFerry() {
  // Centre -0.25 with height 0.5 puts the deck's top at 0, level with the grounds. At the start it
  // spans x 4.05 to 7.05, leaving 0.1 to the start ground's edge at 3.95.
  SceneObject* ferry = Box("Ferry", {kFerryStartX, -0.25f, 0}, {3, 0.5f, 3}, Color(0.55f, 0.35f, 0.2f, 1));
  ferry->AddComponent<VornEngine::Rigidbody>()->SetIsKinematic(true);
  // A second collider, added beside the primitive's own, which stays solid and carries the
  // passenger.
  auto* passenger = ferry->AddComponent<VornEngine::BoxCollider>();
  passenger->SetIsTrigger(true);
  // In the deck's scaled space: from just above its top up 1.4 units, a little inside its edges.
  passenger->SetCenter({0, 0.5f + 0.02f / 0.5f + 0.7f / 0.5f, 0});
  // In world units this is 2.8 by 1.4 by 2.8. The centre is 1.94 * 0.5 = 0.97 above the deck's
  // centre, at height 0.72, so the trigger spans 0.02 to 1.42 and clears the grounds' tops.
  passenger->SetSize({2.8f / 3, 1.4f / 0.5f, 2.8f / 3});
  auto* animator = ferry->AddComponent<VornEngine::Animator>();
  animator->SetRuntimeAnimatorController(BuildFerryController());
  // The deck travels by the speeds in its controller's states, so root motion has to be applied.
  animator->SetApplyRootMotion(true);
  ferry->AddComponent<GameFerry>();
  ferry->AddComponent<GameFerryBehavior>();

  SceneObject* button = CreatePrimitive(PrimitiveShape::Cube);
  button->SetName("Ferry Button");
  button->Transform()->SetParent(ferry->Transform(), false);
  // The world position is set after parenting, so the deck's scale does not distort it: x is 5.55
  // + 1.05 = 6.6, and the button spans heights 0.03 to 0.13.
  button->Transform()->SetPosition({kFerryStartX + kFerryButtonOffset, 0.08f, 0});
  // Divided by the deck's scale, which the child inherits, to come out as 0.8 by 0.1 by 0.8 in the
  // world.
  button->Transform()->SetLocalScale({0.8f / 3, 0.1f / 0.5f, 0.8f / 3});
  button->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(Coloured(Color(0.85f, 0.15f, 0.1f, 1)));
  auto* trigger = button->GetComponent<VornEngine::BoxCollider>();
  // Here the primitive's own collider becomes the trigger, so the button does not block a
  // character walking over it.
  trigger->SetIsTrigger(true);
  // From the button's base (local -0.5) up one unit: ten of its 0.1-unit heights.
  trigger->SetCenter({0, 4.5f, 0});
  // Ten heights of 0.1 make a trigger one unit tall, from 0.03 to 1.03, so a character standing on
  // the deck reaches into it.
  trigger->SetSize({1, 10, 1});
  auto* press = button->AddComponent<VornEngine::Animator>();
  press->SetRuntimeAnimatorController(BuildButtonController());
  button->AddComponent<GameFerryButton>();
}

}  // namespace

// The two states test the same parameter in opposite ways, so a character leaves one exactly when
// the other applies. Each call returns a controller of its own.
RuntimeAnimatorController* BuildCharacterController() {
  auto* controller = VornEngine::DataAsset::Create<RuntimeAnimatorController>();
  controller->SetName("Pawnling");
  // The speed lies along local z and is scaled by "Forward": a value of 0.5 gives 1.25 units a
  // second.
  AnimatorState grounded{"Grounded", 1.0f, {0, 0, 2.5f}, "Forward", {When("Airborne", {"OnGround", Mode::IsFalse})}};
  controller->AddState(std::move(grounded));
  controller->AddState({"Airborne", 1.0f, {}, "", {When("Grounded", {"OnGround", Mode::IsTrue})}});
  return controller;
}

RuntimeAnimatorController* BuildFerryController() {
  auto* controller = VornEngine::DataAsset::Create<RuntimeAnimatorController>();
  controller->SetName("Ferry");
  // The speed is derived from distance and time, 5 / 2 = 2.5 units a second, so that a full run of
  // a moving state covers the whole travel.
  const Vector3 speed{kFerryTravel / kFerryCrossingSeconds, 0, 0};
  controller->AddState({"IdleBackward", 1.0f, {}, "", {When("MoveForward", {"Forward", Mode::IsTrue})}});
  // The sole way out is the end of the run, so a change of "Forward" in mid-crossing does not turn
  // the ferry. It is looked at again in the idle state at the far end, which sends the ferry back
  // if the parameter is off by then.
  controller->AddState({"MoveForward", kFerryCrossingSeconds, speed, "", {AtEnd("IdleForward")}});
  controller->AddState({"IdleForward", 1.0f, {}, "", {When("MoveBackward", {"Forward", Mode::IsFalse})}});
  // Same length and opposite speed, which brings the deck back to where it started; unequal values
  // would make it drift with each round trip.
  controller->AddState({"MoveBackward", kFerryCrossingSeconds, speed * -1.0f, "", {AtEnd("IdleBackward")}});
  return controller;
}

RuntimeAnimatorController* BuildButtonController() {
  auto* controller = VornEngine::DataAsset::Create<RuntimeAnimatorController>();
  controller->SetName("Ferry Button");
  controller->AddState({"Up", 1.0f, {}, "", {When("Down", {"Push", Mode::IsTrue})}});
  controller->AddState({"Down", 1.0f, {}, "", {When("Up", {"Push", Mode::IsFalse})}});
  return controller;
}

SceneObject* BuildPawnling(const char* name, const Vector3& position) {
  SceneObject* pawnling = SceneObject::Create(name);
  // Assembled inactive, so that the character's creation step reads the settings below.
  pawnling->SetActive(false);
  pawnling->SetLayer(kPawnlingLayer);
  pawnling->Transform()->SetPosition(position);
  // A quarter turn about the vertical axis makes local z point along world x, towards the ferry
  // and the goal.
  pawnling->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 90, 0));
  auto* capsule = pawnling->AddComponent<VornEngine::CapsuleCollider>();
  // With height 2 and centre 1 the capsule's lowest point is the object's origin, so a position at
  // height 0 stands on the ground.
  capsule->SetCenter({0, 1, 0});
  capsule->SetHeight(2);
  capsule->SetRadius(0.5f);
  pawnling->AddComponent<VornEngine::Rigidbody>();
  pawnling->AddComponent<VornEngine::Animator>()->SetRuntimeAnimatorController(BuildCharacterController());
  // The ray starts 0.1 above the feet; a little more than that finds the ground under a capsule resting on it.
  pawnling->AddComponent<PawnlingCharacter>()->m_GroundCheckDistance = 0.3f;
  pawnling->AddComponent<PawnlingUserControl>();
  pawnling->AddComponent<GameCharacter>();
  // The game takes in only characters that carry this marker; see the search in StartGame.
  pawnling->AddComponent<QvCommon::ExposeToEditor>();

  SceneObject* body = SceneObject::Create("Body");
  body->Transform()->SetParent(pawnling->Transform(), false);
  // Matches the collider's centre, so the visible capsule covers the physical one.
  body->Transform()->SetLocalPosition({0, 1, 0});
  auto* skin = body->AddComponent<VornEngine::SkinnedMeshRenderer>();
  skin->SetSharedMesh(PrimitiveMesh(PrimitiveShape::Capsule));
  skin->SetSharedMaterial(Coloured(Color(0.95f, 0.75f, 0.2f, 1)));

  SceneObject* soul = SceneObject::Create("Soul");
  soul->Transform()->SetParent(pawnling->Transform(), false);
  soul->Transform()->SetLocalPosition({0, 2.5f, 0});
  soul->Transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
  soul->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveShape::Sphere));
  soul->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(Coloured(Color(0.7f, 0.9f, 1, 1)));
  soul->SetActive(false);
  // Switched on last, with components, settings and children all in place.
  pawnling->SetActive(true);
  return pawnling;
}

void BuildPawnlingScene() {
  VornEngine::Tags::Register(GameGoal::kFinishTag);
  SceneObject* camera = SceneObject::Create("Main Camera");
  // The user control and the game's camera fallback ask for the main camera, so this one is tagged
  // as such.
  camera->SetTag("MainCamera");
  camera->AddComponent<VornEngine::Camera>();
  camera->AddComponent<GameCameraFollow>();
  camera->Transform()->SetPosition({-11, 5, 0});
  // Five units ahead and five down: the view starts tilted 45 degrees along the direction of play.
  camera->Transform()->LookAt({-6, 0, 0});

  SceneObject* light = SceneObject::Create("Light");
  light->AddComponent<VornEngine::Light>()->SetType(VornEngine::LightType::Directional);
  light->Transform()->SetRotation(VornEngine::Quaternion::Euler(50, -30, 0));

  const Color grass(0.3f, 0.6f, 0.3f, 1);
  // The start ground ends short of the ferry's deck; the gap under the ferry is open down to the fall line.
  Box("Start Ground", {-3.025f, -0.5f, 0}, {13.95f, 1, 8}, grass);
  // Spans x 12 to 24. After its 5 units of travel the deck spans 9.05 to 12.05 and so reaches this
  // edge without a gap.
  Box("Far Ground", {18, -0.5f, 0}, {12, 1, 8}, grass);
  SceneObject* goal = Box("Goal", {20, 1, 0}, {2, 2, 2}, Color(1, 0.85f, 0.1f, 1));
  // A trigger, so that characters can walk into the goal instead of stopping at its side.
  goal->GetComponent<VornEngine::BoxCollider>()->SetIsTrigger(true);
  goal->AddComponent<GameGoal>();
  BuildFerry();

  // The creation order does not set the playing order: StartGame sorts by name, so A has index 0,
  // B 1 and C 2.
  BuildPawnling("B", {-6, 0, 0});
  BuildPawnling("A", {-6, 0, -2.5f});
  BuildPawnling("C", {-6, 0, 2.5f});
  BuildGame();
}

}  // namespace Arbelt::Pawnling
