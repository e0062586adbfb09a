#pragma once
// The brush shapes the terrain panels offer: the built-in images under the program's "Textures/Brushes", then the
// user's own, made from textures and saved with the scene (the record keeps the textures; the images are remade).

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvTerrain {

class TerrainBrushSource : public VornEngine::ScriptBehaviour {
 public:
  // Built-in then user, each once.
  std::vector<VornEngine::Sprite*> Brushes() const;
  std::vector<VornEngine::Sprite*> UserBrushes() const;
  // The images become the source's own; one left out is no longer its own and is left to the caller.
  void SetUserBrushes(const std::vector<VornEngine::Sprite*>& brushes);
  // The user images' textures. Setting replaces the user images with one per texture: clamped, the whole texture,
  // pivot in the middle; null entries are skipped.
  std::vector<VornEngine::Texture2D*> UserTextures() const;
  void SetUserTextures(const std::vector<VornEngine::Texture2D*>& textures);
  bool IsBuiltInBrush(const VornEngine::Sprite* brush) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void DestroyUserImages();

  const char* m_builtInBrushesPath = "Textures/Brushes";
  std::vector<VornEngine::Ref<VornEngine::Sprite>> m_builtInBrushes;
  std::vector<VornEngine::Ref<VornEngine::Sprite>> m_userBrushes;
};

// Registers the record copier of both identifier families (RegisterTerrainEditorTypes does).
void RegisterTerrainBrushSourceRecordCopiers();

}  // namespace Arbelt::QvTerrain
