#pragma once
// The drop target of a texture picker: highlights while the pointer is over it, sets the drag cursor by whether the
// dragged item loads as a 2D texture, and raises Drop when such an item is dropped onto it.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "inspector/IObjectEditorLoader.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventInterfaces.h"

namespace Arbelt::DaRevadi {

class TexturePickerDropArea : public VornEngine::ScriptBehaviour,
                              public VornEngine::UI::IPointerEnterHandler,
                              public VornEngine::UI::IPointerExitHandler {
 public:
  VornEngine::Event<TexturePickerDropArea*> Drop;

  // A drag is in progress with a first item that loads exactly as a 2D texture.
  bool CanDrop() const;
  bool IsPointerOver() const { return m_isPointerOver; }
  void SetIsPointerOver(bool value);
  QvCommon::IQvE* Editor() const { return m_editor.Get(); }

  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

  // ---- Template field ----
  VornEngine::Ref<VornEngine::SceneObject> m_highlight;

  // A copy takes the template field over; it finds its editor and listens when it is created.
  TexturePickerDropArea& operator=(const TexturePickerDropArea& other);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  QvCommon::IDragDrop* DragDrop() const;
  void OnEditorDrop();

  QvCommon::InterfaceRef<IObjectEditorLoader> m_loader;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  bool m_isPointerOver = false;
  VornEngine::ScopedConnection m_dropConnection;
};

}  // namespace Arbelt::DaRevadi
