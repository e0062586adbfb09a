#pragma once
// The save-asset dialog as the code that opened it sees it: the in-memory asset to store, the icon its rows show, and
// whether the saved copy is selected in the project windows (the save counts as the user's). SaveCompleted fires once
// per dialog: with the stored copy after a save, with null after a failed save or any close that saved nothing
// (Cancel, Escape, the frame closed from code). It may fire after the dialog itself has gone (a save ends later),
// and then passes a null dialog.

#include "platform/engine/Event.h"

namespace VornEngine {
class Object;
class Sprite;
}  // namespace VornEngine

namespace Arbelt::DaRevadi {

class ISaveAssetDialog {
 public:
  using SaveCompletedEvent = VornEngine::Event<ISaveAssetDialog*, VornEngine::Object*>;

  virtual ~ISaveAssetDialog();

  virtual VornEngine::Object* Asset() const = 0;
  virtual void SetAsset(VornEngine::Object* asset) = 0;
  virtual VornEngine::Sprite* AssetIcon() const = 0;
  virtual void SetAssetIcon(VornEngine::Sprite* icon) = 0;
  virtual bool SelectSavedAssets() const = 0;
  virtual void SetSelectSavedAssets(bool value) = 0;
  virtual SaveCompletedEvent& SaveCompleted() = 0;
};

}  // namespace Arbelt::DaRevadi
