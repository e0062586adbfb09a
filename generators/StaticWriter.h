#pragma once
// Turns a string into one parent object with one 3D glyph per character, copied from a Font3D, scaled and laid out
// from left to right along world X. The Text shape of the editing screen is its caller.

#include <string>
#include <vector>

#include "generators/Font3D.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Material;
}

namespace Tavrin {

class StaticWriter : public VornEngine::ScriptBehaviour {
 public:
  enum class FontType : int { Arial = 0, Bodoni = 1, Impact = 2 };

  // The writer, set on its first frame; none before that and after its destruction.
  static VornEngine::Ref<StaticWriter> Instance;

  // Indexed by FontType; filled with the sets made from the Debian fonts on the first frame unless set before.
  std::vector<VornEngine::Ref<Font3D>> Font3Ds;

  // The new text object named text + " 3D Text", or none without an Instance. text is UTF-8, walked as UTF-16
  // units; a unit without a glyph creates nothing and advances like a space. A font type outside Font3Ds throws
  // ArgumentOutOfRangeException before anything is made.
  static VornEngine::SceneObject* CreateWord(const std::string& text, VornEngine::Material* material, int fontType,
                                             float thickness, float spacingBetween, float rotation, float shear,
                                             float scale);
  // A copy of the character's template under parent at the world pose, drawn with material; none for a character
  // without a slot or with an empty one.
  static VornEngine::SceneObject* FontMaker(const Font3D& font, VornEngine::SceneObject& parent, char16_t character,
                                            const VornEngine::Vector3& position,
                                            const VornEngine::Quaternion& rotation, VornEngine::Material* material);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
};

}  // namespace Tavrin
