#pragma once
// The fixture of the composite editors' tests (custom values, lists, events): the real editors map with its
// templates and the real undo service; rows are copies of the map's templates, their first frame run.

#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "inspector/EditorsMap.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi::Testing {

class CompositeEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
    Tick();
  }
  // A copy of the template the map gives for the type, as an E.
  template <class E, class V>
  E* Row() {
    VornEngine::SceneObject* prefab = map->GetPropertyEditor(Reflection::TypeOf<V>(), false);
    if (!prefab) return nullptr;
    return VornEngine::Object::Instantiate(prefab)->GetComponent<E>();
  }
  // The row editors under a panel, in order.
  template <class E = PropertyEditor>
  static E* Child(VornEngine::Transform& panel, int index) {
    return panel.GetChild(index)->SceneObject()->GetComponent<E>();
  }
  static std::string LabelOf(const PropertyEditor* row) { return row->Label ? row->Label->GetText() : ""; }
  // Typing into a row's text field, then ending the edit: one gesture.
  static void Enter(VornEngine::UI::InputField* field, const std::string& text) {
    field->SetText(text);
    field->OnEndEdit().Invoke(text);
  }

  // Engine-object references get no row editor from here on, for the cases of a member without one.
  void DisableObjectRows() {
    const Reflection::TypeInfo& object = Reflection::TypeOf<VornEngine::Object>();
    map->RemoveMapping(object);
    map->AddMapping(object, 2, false, true);
  }

  EditorsMap* map = nullptr;
  QvCommon::IRuntimeUndo* undo = nullptr;
};

}  // namespace Arbelt::DaRevadi::Testing
