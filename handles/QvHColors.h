#pragma once
// The colour table of every handle part, in 8-bit channels; drawing converts each channel to channel / 255.

#include "platform/engine/Color32.h"

namespace Arbelt::QvHandles {

class QvHColors {
 public:
  QvHColors() = default;
  QvHColors(const QvHColors& other) = default;
  QvHColors& operator=(const QvHColors& other) = default;

  // ---- Colours ----
  VornEngine::Color32 DisabledColor{128, 128, 128, 128};
  VornEngine::Color32 XColor{187, 70, 45, 255};
  VornEngine::Color32 YColor{139, 206, 74, 255};
  VornEngine::Color32 ZColor{55, 115, 244, 255};
  VornEngine::Color32 AltColor{192, 192, 192, 224};
  VornEngine::Color32 AltColor2{56, 56, 56, 224};
  VornEngine::Color32 SelectionColor{239, 238, 64, 255};
  VornEngine::Color32 SelectionAltColor{0, 0, 0, 26};
  VornEngine::Color32 BoundsColor{0, 255, 0, 255};
  VornEngine::Color32 GridColor{255, 255, 255, 26};
};

}  // namespace Arbelt::QvHandles
