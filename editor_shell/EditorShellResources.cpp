/*
 * Registers callables under resource names; each one builds its object in code, and nothing here
 * reads a file. Scroll-bar sprites and cursor textures share one helper that makes a single-colour
 * square, while the theme callable loads sprites by name and files them in its icon table.
 */
#include "editor_shell/EditorShellResources.h"

#include <string>
#include <vector>

#include "editor_shell/EditorShellIcons.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr int kSize = 16;

// The pixel vector holds kSize * kSize entries, 16 * 16 = 256, one per texel, so texture and
// buffer stay the same size if kSize changes.
VornEngine::Texture2D* Square(const std::string& name, const VornEngine::Color& color) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(kSize, kSize);
  texture->SetName(name);
  texture->SetPixels(std::vector<VornEngine::Color>(kSize * kSize, color));
  texture->Apply();
  return texture;
}

}  // namespace

void EditorShellResources::Register() {
  EditorShellIcons::Register();
  // The scroll bars' backgrounds are plain: the image's colour is all they show.
  const VornEngine::Color grey{0.6f, 0.6f, 0.6f, 1};
  for (const char* name : {"DarkBackV", "DarkBackH"}) {
    // The callable outlives this loop pass, so it captures its own string and a copy of the
    // colour.
    VornEngine::Resources::Register<VornEngine::Sprite>(name, [name = std::string(name), grey] {
      VornEngine::Sprite* sprite =
          VornEngine::Sprite::Create(Square(name, grey), {0, 0, kSize, kSize}, {0.5f, 0.5f});
      sprite->SetName(name);
      return sprite;
    });
  }
  for (const char* name :
       {"QvE_DropAllowed_Cursor", "QvE_DropNotAllowed_Cursor", "QvE_HResize_Cursor", "QvE_VResize_Cursor"}) {
    VornEngine::Resources::Register<VornEngine::Texture2D>(name, [name = std::string(name)] {
      return Square(name, VornEngine::Color{1, 1, 1, 1});
    });
  }
  // The icons are looked up when this callable runs, so their names must be registered by then.
  VornEngine::Resources::Register<ThemeAsset>("Themes/Dark", [] {
    auto* theme = VornEngine::DataAsset::Create<ThemeAsset>();
    theme->SetName("Dark");
    // The project windows' item icons.
    for (const char* icon :
         {"QvEAsset_FolderLarge", "QvEAsset_FolderSmall", "QvEAsset_SceneLarge", "QvEAsset_Object", "None"})
      theme->AddIcon(icon, VornEngine::Resources::Load<VornEngine::Sprite>(icon));
    // The animation window hands the save dialog the clip's icon under its asset name.
    theme->AddIcon("QvEAsset_RuntimeAnimationClip",
                   VornEngine::Resources::Load<VornEngine::Sprite>("QvE_AnimationClip"));
    return theme;
  });
}

}  // namespace Arbelt::DaRevadi
