/*
 * Turns Textbox into one glyph per UTF-16 unit under the writer's own object, then reshapes or
 * equips those glyphs by walking that object's children. No list of letters is kept: child order
 * stands for letter order, so spacing and delays depend on it. CreateWord must therefore run
 * before the shaping, physics and module calls, which touch only the children present at that
 * moment. The running advance in fontwidth comes from CreateWord alone and is what Align and
 * addCollider measure the word by.
 */
#include "generators/Writer.h"

#include <vector>

#include "generators/StaticWriter.h"
#include "generators/Utf16Units.h"
#include "generators/bobbingSpinning.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Tavrin {

using VornEngine::Vector3;

namespace {

// Copies the child pointers before the caller acts on them, so ClearWord can destroy children
// without shifting the indices of a walk in progress.
std::vector<VornEngine::Transform*> ChildrenOf(VornEngine::SceneObject& object) {
  std::vector<VornEngine::Transform*> children;
  const VornEngine::Transform& transform = *object.Transform();
  for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(transform.GetChild(i));
  return children;
}

void MakeConvex(VornEngine::SceneObject& object) {
  if (auto* collider = object.GetComponent<VornEngine::MeshCollider>()) collider->SetConvex(true);
}

// Modes add up, as no case clears another's flag: mode 0 followed by mode 1 leaves both x and y
// set. An unknown mode changes nothing.
void SetMode(bobbingSpinning& module, int mode) {
  switch (mode) {
    case 0:
      module.x = true;
      break;
    case 1:
      module.y = true;
      break;
    case 2:
      module.z = true;
      break;
    case 3:
      module.canRotate = true;
      module.rotationSpeed = {0, 25, 0};
      break;
    default:
      break;
  }
}

bobbingSpinning& ModuleOf(VornEngine::SceneObject& object) {
  auto* module = object.GetComponent<bobbingSpinning>();
  return module ? *module : *object.AddComponent<bobbingSpinning>();
}

}  // namespace

void Writer::OnFirstFrame() { empty = SceneObject(); }

// A word made before the first frame goes where the first frame would put it.
VornEngine::SceneObject& Writer::Empty() {
  if (!empty) empty = SceneObject();
  return *empty;
}

// Adds to whatever glyphs are already there, so a rebuild needs ClearWord first, as Align does.
// With _width 0.5, three units land at 0, 0.5 and 1 from the origin and fontwidth ends at 1.5. A
// character beyond the BMP counts as two units and takes two advances.
void Writer::CreateWord() {
  VornEngine::SceneObject& target = Empty();
  target.SetName("");
  fontwidth = 0.0f;
  charcterCount = 0;
  int i = 0;
  for (const Utf16Unit& unit : Utf16Units(Textbox)) {
    const Vector3 origin = target.Transform()->Position();
    LetterPos = {fontwidth + origin.x, origin.y, origin.z};
    FontMaker(unit.unit);
    target.SetName(target.Name() + unit.text);
    ++charcterCount;
    fontwidth = _width * static_cast<float>(++i);
  }
}

VornEngine::SceneObject* Writer::FontMaker(char16_t character) {
  VornEngine::SceneObject& target = Empty();
  // Without a font no glyph is made, yet CreateWord still names, counts and advances.
  if (font3D) {
    StaticWriter::FontMaker(*font3D, target, character, LetterPos, target.Transform()->Rotation(), material.Get());
  }
  return &target;
}

void Writer::ClearWord() {
  for (VornEngine::Transform* child : ChildrenOf(Empty())) VornEngine::Object::DestroyImmediate(child->SceneObject());
  charcterCount = 0;
}

// Leaves fontwidth as CreateWord set it; only the next CreateWord measures the word with the new
// advance.
void Writer::width(float w) {
  _width = w;
  int i = 0;
  for (VornEngine::Transform* child : ChildrenOf(Empty())) {
    child->SetLocalPosition({alignment - static_cast<float>(i++) * w, 0, 0});
  }
}

void Writer::Scale(float shear, float scale, float thickness) {
  _shear = shear;
  _scale = scale;
  _thickness = thickness;
  for (VornEngine::Transform* child : ChildrenOf(Empty())) child->SetLocalScale({scale * shear, scale, scale * thickness});
}

void Writer::Rotation(float r) {
  _rotation = r;
  for (VornEngine::Transform* child : ChildrenOf(Empty())) child->SetLocalRotation(VornEngine::Quaternion::Euler(0, r, 0));
}

void Writer::Align() {
  if (AlignLeft) alignment = 0.0f;
  // The last letter starts one advance before fontwidth, hence the subtraction: three letters at
  // 0.5 give 1.5 - 0.5 = 1, so 0.5 for centre and 1 for right. With no flag set, alignment keeps
  // its value.
  if (AlignCenter) alignment = (fontwidth - _width) * 0.5f;
  if (AlignRight) alignment = fontwidth - _width;
  for (VornEngine::Transform* child : ChildrenOf(Empty())) child->SetLocalPosition({alignment, 0, 0});
  ClearWord();
  CreateWord();
}

void Writer::addRigidbodyToWord() {
  if (SceneObject()->GetComponent<VornEngine::Rigidbody>()) return;
  for (VornEngine::Transform* child : ChildrenOf(Empty())) MakeConvex(*child->SceneObject());
  SceneObject()->AddComponent<VornEngine::Rigidbody>();
}

void Writer::addRigidbodyToLetters() {
  for (VornEngine::Transform* child : ChildrenOf(Empty())) {
    VornEngine::SceneObject& letter = *child->SceneObject();
    // Letters that already have a body are skipped, so a repeated call equips only new ones.
    if (letter.GetComponent<VornEngine::Rigidbody>()) continue;
    MakeConvex(letter);
    letter.AddComponent<VornEngine::Rigidbody>();
  }
}

void Writer::addCollider() {
  SceneObject()->AddComponent<VornEngine::BoxCollider>()->SetSize({fontwidth / 9.0f, _scale, _thickness});
}

void Writer::AddModuleToWord(int mode) { SetMode(ModuleOf(*SceneObject()), mode); }

void Writer::AddModuleToLetters(int mode) {
  int i = 0;
  for (VornEngine::Transform* child : ChildrenOf(Empty())) {
    bobbingSpinning& module = ModuleOf(*child->SceneObject());
    // Staggers the letters in child order: 0, 0.1, 0.2 and so on.
    module.delay = 0.1f * static_cast<float>(i++);
    SetMode(module, mode);
  }
}

void Writer::RemoveModules() {
  if (auto* module = SceneObject()->GetComponent<bobbingSpinning>()) VornEngine::Object::Destroy(module);
  for (VornEngine::Transform* child : ChildrenOf(Empty())) {
    if (auto* module = child->SceneObject()->GetComponent<bobbingSpinning>()) VornEngine::Object::Destroy(module);
  }
}

void Writer::RemoveRigidbodys() {
  if (auto* body = SceneObject()->GetComponent<VornEngine::Rigidbody>()) VornEngine::Object::Destroy(body);
  for (VornEngine::Transform* child : ChildrenOf(Empty())) {
    if (auto* body = child->SceneObject()->GetComponent<VornEngine::Rigidbody>()) VornEngine::Object::Destroy(body);
  }
}

// The writer is gone when this returns, so it has to be the caller's last use of it.
void Writer::complete() { VornEngine::Object::DestroyImmediate(this); }

}  // namespace Tavrin
