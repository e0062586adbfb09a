/*
 * Fills a list box with the scene's root objects on the first frame and answers its events from
 * then on. The handlers capture nothing and work from the event arguments alone, leaving object
 * lookup, deletion and moves to SceneHierarchy. The subscriptions live in m_subscriptions, which
 * OnDestroy clears to end them.
 */
#include "samples/ui_controls/ListBoxDemo.h"

#include "platform/engine/Debug.h"
#include "platform/ui/Text.h"
#include "samples/ui_controls/SceneHierarchy.h"

namespace Arbelt::UIControls {

using VornEngine::Object;

bool ListBoxDemo::IsPrefab(const VornEngine::Transform& transform) { return SceneHierarchy::IsPrefab(transform); }

void ListBoxDemo::OnFirstFrame() {
  UIControls::ListBox* box = ListBox.Get();
  if (box == nullptr) {
    VornEngine::Debug::LogError("Set ListBox field");
    return;
  }
  m_subscriptions.emplace_back(box->ItemDataBinding.Subscribe([](Object*, ItemDataBindingArgs& args) {
    VornEngine::SceneObject* object = SceneHierarchy::ObjectOf(args.Item);
    VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
    // An item that is no scene object, or a row without a presenter, leaves the label as it was.
    if (object == nullptr || presenter == nullptr) return;
    if (auto* label = presenter->GetComponentInChildren<VornEngine::UI::Text>(true)) label->SetText(object->Name());
  }));
  m_subscriptions.emplace_back(box->SelectionChanged.Subscribe([](Object*, SelectionChangedArgs&) {}));
  m_subscriptions.emplace_back(box->ItemsRemoved.Subscribe(
      [](Object*, ItemsRemovedArgs& args) { SceneHierarchy::DestroyObjects(args.Items); }));
  m_subscriptions.emplace_back(box->ItemBeginDrag.Subscribe([](Object*, ItemArgs&) {}));
  m_subscriptions.emplace_back(box->ItemDrop.Subscribe([](Object*, ItemDropArgs& args) {
    SceneHierarchy::ApplyDrop(args, SceneHierarchy::SiblingRule::TargetIndex);
  }));
  m_subscriptions.emplace_back(box->ItemEndDrag.Subscribe([](Object*, ItemArgs&) {}));
  // Comes last, so that the binding handler is already subscribed when the rows for these items
  // are bound.
  box->SetItems(SceneHierarchy::RootObjects());
}

}  // namespace Arbelt::UIControls
