#pragma once
// The interactive 3D text writer: builds its text as glyph copies under `empty` (its own object), one fixed advance
// per character, and reshapes them afterwards (advance, scale, rotation, alignment), with physics and motion
// add-ons. A sample of the text package; the editing screens use StaticWriter.

#include <string>

#include "generators/Font3D.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"

namespace Tavrin {

class Writer : public VornEngine::ScriptBehaviour {
 public:
  std::string Textbox;
  VornEngine::Ref<Font3D> font3D;
  VornEngine::Ref<VornEngine::Material> material;
  VornEngine::Ref<VornEngine::SceneObject> empty;  // receives the glyphs: the writer's own object
  float fontwidth = 0.0f;                          // the running advance
  float spaceWidth = 1.0f;
  VornEngine::Vector3 LetterPos;
  int charcterCount = 0;
  float _thickness = 2.0f;
  float _scale = 30.0f;
  float _width = 0.5f;  // the advance per character, spaces included
  float _rotation = 0.0f;
  float _shear = 1.0f;
  bool AlignLeft = false;
  bool AlignCenter = false;
  bool AlignRight = false;
  float alignment = 0.0f;

  // Names `empty` after the text and copies one glyph per UTF-16 unit; spaces copy the `space` template.
  void CreateWord();
  // The character's glyph under `empty` at LetterPos; `empty` in every case.
  VornEngine::SceneObject* FontMaker(char16_t character);
  // Destroys the glyphs at once, so a rebuild in the same frame sees none of them.
  void ClearWord();
  void TextBoxChange(const std::string& text) { Textbox = text; }
  // Lays the children out towards -X from `alignment`, w apart.
  void width(float w);
  void Scale(float shear, float scale, float thickness);
  void Rotation(float r);
  // The last set flag wins; then the word is rebuilt.
  void Align();
  void addRigidbodyToWord();
  void addRigidbodyToLetters();
  void addCollider();
  // Modes: 0 bob along x, 1 along y, 2 along z, 3 spin about y.
  void AddModuleToWord(int mode);
  void AddModuleToLetters(int mode);
  void RemoveModules();
  void RemoveRigidbodys();
  // Removes this writer at once and leaves the glyphs.
  void complete();

 protected:
  void OnFirstFrame() override;

 private:
  VornEngine::SceneObject& Empty();
};

}  // namespace Tavrin
