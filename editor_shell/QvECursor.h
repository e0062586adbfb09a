#pragma once
// One cursor of the theme: the kind of cursor it replaces and its picture.

#include <string>

#include "core/KnownCursor.h"

namespace VornEngine {
class Texture2D;
}

namespace Arbelt::DaRevadi {

struct QvECursor {
  std::string Name;
  QvCommon::KnownCursor Type = QvCommon::KnownCursor::VResize;
  VornEngine::Texture2D *Texture = nullptr;

  bool operator==(const QvECursor &) const = default;
};

}  // namespace Arbelt::DaRevadi
