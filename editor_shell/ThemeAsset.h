#pragma once
// A theme: a colour table, cursors and named icons, authored as a data asset.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor_shell/QvEColors.h"
#include "editor_shell/QvECursor.h"
#include "platform/engine/DataAsset.h"

namespace VornEngine {
class Sprite;
}

namespace Arbelt::DaRevadi {

class ThemeAsset : public VornEngine::DataAsset {
 public:
  std::shared_ptr<QvCommon::QvEColors> Colors = std::make_shared<QvCommon::QvEColors>();
  std::vector<QvECursor> Cursors;
  std::vector<VornEngine::Sprite*> Icons;

  // ---- Icons by name (the map is built from Icons on first use; the first sprite of a name wins) ----
  VornEngine::Sprite* GetIcon(const std::string& name);
  // Replaces an icon of the same name.
  void AddIcon(const std::string& name, VornEngine::Sprite* icon);
  // Before the map is built this changes nothing: the icon is found again once it is built from Icons.
  void RemoveIcon(const std::string& name);

  // An authoring command: every colour of the table gets 255 minus its red, green and blue (alpha kept).
  void InvertColors();

 private:
  std::map<std::string, VornEngine::Sprite*>& NameToIcon();

  std::optional<std::map<std::string, VornEngine::Sprite*>> m_nameToIcon;
};

}  // namespace Arbelt::DaRevadi
