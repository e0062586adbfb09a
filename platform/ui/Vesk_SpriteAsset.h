#pragma once
// The text package's sprite asset (the pictures a text can inline). Data only: texts draw no sprites yet.

#include "platform/ui/Vesk_Asset.h"

namespace VornEngine::UI {

class Vesk_SpriteAsset : public Vesk_Asset {};

}  // namespace VornEngine::UI
