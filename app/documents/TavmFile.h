#pragma once
// One document listed on the start screen, shared by the screen's list and the document's tile.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class UIDocumentScript;

struct TavmFile {
  std::string Path;  // full path of the document
  std::string Name;  // file name without extension
  std::chrono::system_clock::time_point Created;
  std::chrono::system_clock::time_point Modified;
  VornEngine::Ref<VornEngine::Texture2D> Screenshot;  // none without a readable "<Path>.png"
  VornEngine::Ref<VornEngine::SceneObject> TileObject;
  VornEngine::Ref<VornEngine::UI::RectTransform> Rect;
  std::uint64_t FileSize = 0;
  VornEngine::Ref<UIDocumentScript> Script;
};

}  // namespace Tavrin
