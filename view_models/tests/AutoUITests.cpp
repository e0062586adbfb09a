/*
 * Builds panels from reflected view models and checks what lands on them, how they stay bound and
 * which declarations are refused. The fixture registers small models together with their
 * attributes, then makes a canvas, a map of label and button prefabs and a map of editors. Tests
 * hand an AutoUI a model or a type, then look at the child objects, or change one side and read
 * the other. Registration and prefabs have to be in place before a build, since the builder
 * receives neither from the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/IOC.h"
#include "inspector/EditorsMap.h"
#include "inspector/PropertyEditor.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/EngineTest.h"
#include "ui_controls/HierarchicalDataCollection.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"
#include "view_models/AutoUI.h"
#include "view_models/AutoUIControlsExtensions.h"
#include "view_models/ControlsMap.h"
#include "view_models/EventHandlerAttribute.h"
#include "view_models/InjectAttribute.h"
#include "view_models/LayoutAttribute.h"
#include "view_models/LayoutGroupAttribute.h"
#include "view_models/MemberAttribute.h"
#include "view_models/ProceduralAttribute.h"
#include "view_models/Space.h"

namespace Arbelt::DaRevadi::UI {
namespace {

using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::UI::RectTransform;

// A panel with one member of each kind.
class FormModel : public ::Binding::PropertyChangeNotifier {
 public:
  // Counts calls, so a test can prove that a click reached this object exactly once.
  void OnApply() { ++applied; }
  const std::string& Status() const { return m_status; }
  // The text is stored before the notice goes out, so a listener that reads Status back gets the
  // new value. The notice is raised even for an equal text, and its name has to match the
  // registered property.
  void SetStatusText(std::string value) {
    m_status = std::move(value);
    RaisePropertyChanged("Status");
  }
  const std::string& Name() const { return m_name; }
  // Stores without a notice, unlike the two setters that raise one, so a listener does not learn
  // of a new name.
  void SetName(std::string value) { m_name = std::move(value); }
  // The value carries nothing; the property's type is what matters, and the layout test expects a
  // child called "Space" for it.
  UI::Space Gap() const { return {}; }
  // An int without a setter: neither a label nor an editor is expected, although the property
  // carries the same attribute as its neighbours.
  int Count() const { return 3; }
  bool IsShown() const { return m_shown; }
  // Status names this property as its visibility flag, so the notice is what lets the label appear
  // or vanish later.
  void SetShown(bool value) {
    m_shown = value;
    RaisePropertyChanged("IsShown");
  }

  int applied = 0;

 private:
  std::string m_status = "ready";
  std::string m_name = "first";
  // Starts true on purpose: with the inverted flag on Status, the label has to be hidden first and
  // shown only after SetShown(false).
  bool m_shown = true;
};

// The form is left null at construction, so a build has to create one and store it through SetForm
// before there is anything to lay out.
class RootModel {
 public:
  const std::shared_ptr<FormModel>& Form() const { return m_form; }
  void SetForm(std::shared_ptr<FormModel> form) { m_form = std::move(form); }

 private:
  std::shared_ptr<FormModel> m_form;
};

// The graph: a listener injected with the form and subscribed to it.
class ListenerModel {
 public:
  const std::shared_ptr<FormModel>& Source() const { return m_source; }
  void SetSource(std::shared_ptr<FormModel> value) { m_source = std::move(value); }
  // The sender is compared by pointer, so the check demands the very form that was injected, not
  // an equal one. Source therefore has to be set before the first notice arrives.
  void OnFormChanged(const std::shared_ptr<FormModel>& sender, const std::string& property) {
    heard.push_back(property);
    EXPECT_EQ(sender, m_source);
  }
  std::vector<std::string> heard;

 private:
  std::shared_ptr<FormModel> m_source;
};

// A list of rows, each showing its name as a label.
struct RowModel {
  std::string name;
  const std::string& Name() const { return name; }
};
using Row = std::shared_ptr<RowModel>;
// A class of its own rather than an alias, so it can be registered under a name and tied to the
// row interface. The inherited constructors take the rows and their flags.
class RowData : public UIControls::HierarchicalDataCollection<Row> {
 public:
  using UIControls::HierarchicalDataCollection<Row>::HierarchicalDataCollection;
};
class ListModel : public ::Binding::PropertyChangeNotifier {
 public:
  std::shared_ptr<RowData> Items() const { return m_items; }
  void SetItems(std::shared_ptr<RowData> items) { m_items = std::move(items); }
  int Selected() const { return m_selected; }
  // The collection attribute on Items refers to this property by the string "Selected", so the
  // notice, the registration and the attribute all have to agree on the spelling.
  void SetSelected(int value) { SetProperty(m_selected, value, "Selected"); }

 private:
  std::shared_ptr<RowData> m_items;
  // Lies outside the row indexes, so selecting either of the two rows is a real change.
  int m_selected = -1;
};

// A part built by code on the panel, and the method told of the panel when it is bound.
class CodeBuiltModel {
 public:
  // Static, so it gets the panel but no model. Whatever the instance needs to know about the panel
  // has to arrive through Bound.
  static void AddPart(RectTransform* panel) {
    SceneObject::Create("Part")->AddComponent<RectTransform>()->SetParent(panel, false);
  }
  void Bound(RectTransform* panel) { boundPanels.push_back(panel); }
  std::vector<RectTransform*> boundPanels;
};

// This type and the three after it each carry one declaration that cannot be built. They are
// separate types because each is registered and looked up by its own type, and the int is only
// something to hang an attribute on.
struct NoSelection {
  int value = 0;
};
struct NoTreeTemplate {
  int value = 0;
};
struct ProceduralField {
  int value = 0;
};
struct TwoAttributes {
  int value = 0;
};

class AutoUITest : public Tavrin::Testing::EngineTest {
 protected:
  // The base set-up runs first because everything after it registers types or creates scene
  // objects. Models come next and prefabs after them, so each test body starts with both ready.
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.AutoUI");
    using Reflection::MemberOptions;
    // The layout test counts on this order: OnApply gives child 0, Status child 1, Name child 2
    // and Gap child 3, while Count gives none. IsShown has no attribute and so no child, but it
    // must be registered for Status to find it by name. Moving an entry shifts the expected
    // indexes.
    module.Class<FormModel>("Tests.AutoUI", "FormModel")
        .Implements<::Binding::INotifyPropertyChanged>()
        .Method("OnApply", &FormModel::OnApply,
                MemberOptions{.invocable = true, .attributes = {std::make_shared<ActionAttribute>()}})
        .Property("Status", &FormModel::Status,
                  MemberOptions{.attributes = {std::make_shared<PropertyAttribute>(
                                    std::nullopt, std::nullopt, false, std::string("IsShown"), true)}})
        .Property("Name", &FormModel::Name, &FormModel::SetName,
                  MemberOptions{.attributes = {std::make_shared<PropertyAttribute>(std::string("Name")),
                                               std::make_shared<LayoutAttribute>(false, 0, -1, 0, -1, 22)}})
        .Property("Gap", &FormModel::Gap, MemberOptions{.attributes = {std::make_shared<PropertyAttribute>()}})
        .Property("Count", &FormModel::Count, MemberOptions{.attributes = {std::make_shared<PropertyAttribute>()}})
        .Property("IsShown", &FormModel::IsShown, &FormModel::SetShown);
    // The first number is the spacing, which the layout test reads back as 5 from the group on the
    // root.
    module.Class<RootModel>("Tests.AutoUI", "RootModel")
        .Property("Form", &RootModel::Form, &RootModel::SetForm,
                  MemberOptions{.attributes = {std::make_shared<VerticalLayoutGroupAttribute>(5, 2)}});
    // Two separate steps meet here: the attribute on Source asks for a form from the graph, and
    // the one on OnFormChanged subscribes the method to notices from that same type.
    module.Class<ListenerModel>("Tests.AutoUI", "ListenerModel")
        .Property("Source", &ListenerModel::Source, &ListenerModel::SetSource,
                  MemberOptions{.attributes = {std::make_shared<InjectAttribute>()}})
        .Method("OnFormChanged", &ListenerModel::OnFormChanged,
                MemberOptions{.attributes = {std::make_shared<PropertyChangedEventHandlerAttribute>(typeid(FormModel))}});

    // Rows are labelled from this registration: Name has no setter, so it becomes a label, as
    // Status does on the form.
    module.Class<RowModel>("Tests.AutoUI", "RowModel")
        .Property("Name", &RowModel::Name, MemberOptions{.attributes = {std::make_shared<PropertyAttribute>()}});
    // Describes the hierarchical interface for this row type, which the entry for RowData then
    // names as implemented.
    UIControls::RegisterHierarchicalData<Row>(module);
    module.Class<RowData>("Tests.AutoUI", "RowData").Implements<UIControls::IHierarchicalData<Row>>();
    module.Class<ListModel>("Tests.AutoUI", "ListModel")
        .Implements<::Binding::INotifyPropertyChanged>()
        .Property("Items", &ListModel::Items, &ListModel::SetItems,
                  MemberOptions{.attributes = {std::make_shared<CollectionPropertyAttribute>(
                                    std::nullopt, std::string("Selected"))}})
        .Property("Selected", &ListModel::Selected, &ListModel::SetSelected);

    // The attribute holds the follow-up method's name as text, so Bound has to be registered under
    // exactly that name.
    module.Class<CodeBuiltModel>("Tests.AutoUI", "CodeBuiltModel")
        .StaticMethod("AddPart", &CodeBuiltModel::AddPart,
                      MemberOptions{.attributes = {std::make_shared<ProceduralAttribute>(std::string("Bound"))}})
        .Method("Bound", &CodeBuiltModel::Bound);

    canvas = VornEngine::UI::UIFactory::CreateCanvas();
    // Templates hang under a rect of their own, beside the roots the tests build on, so they do
    // not disturb child counts or searches there.
    templates = NewRect("Templates", canvas->GetComponent<RectTransform>());
    controls = SceneObject::Create("Controls")->AddComponent<ControlsMap>();
    controls->m_labelPrefab = VornEngine::UI::UIFactory::CreatePackageText(templates, "Label");
    controls->m_buttonPrefab = VornEngine::UI::UIFactory::CreateButton(templates);
    // The button gets a text child because the click test reads a caption from the built copy and
    // expects the method's name in it.
    VornEngine::UI::UIFactory::CreatePackageText(controls->m_buttonPrefab->SceneObject()->GetComponent<RectTransform>(),
                                                 "Caption");
    SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    // Gives the components just created one frame before a test body starts building.
    Tick();
  }

  // A null parent is allowed and leaves the new rect at the top of the scene.
  static RectTransform* NewRect(const std::string& name, RectTransform* parent) {
    auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
  }
  // Walks down one path part at a time, looking only at direct children, and returns null as soon
  // as a part has no match. For "a/b" the first round reads "a" and moves start to 2, the second
  // reads "b" and moves start to 4, which is past the size of 3 and ends the walk.
  static Transform* Find(Transform* root, const std::string& path) {
    Transform* at = root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
      // Without the cap, a last part with no slash would leave end at npos, and end + 1 would wrap
      // to 0 and start the path over.
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      Transform* next = nullptr;
      // Stops at the first match, so among siblings with the same name the lowest index wins.
      for (int i = 0; i < at->ChildCount() && !next; ++i)
        if (at->GetChild(i)->SceneObject()->Name() == name) next = at->GetChild(i);
      at = next;
      start = end + 1;
    }
    return at;
  }

  VornEngine::UI::Canvas* canvas = nullptr;
  RectTransform* templates = nullptr;
  ControlsMap* controls = nullptr;
};

// Covers the whole form in one build: first the structure and sizes, then the bindings, then the
// editor's target. The later parts use holders found by the earlier ones, which is why those are
// asserted and not merely expected.
TEST_F(AutoUITest, BuildLaysOutEveryMemberKindUnderNamedHoldersAndSubPanels) {
  RectTransform* root = NewRect("Root", canvas->GetComponent<RectTransform>());
  auto model = std::make_shared<RootModel>();
  AutoUI builder;
  builder.Build(root, Reflection::Value(model));

  ASSERT_NE(model->Form(), nullptr) << "the null layout-group property got an instance";
  // The root carries no group of its own, so the first panel property is laid out on the root itself.
  auto* group = root->SceneObject()->GetComponent<VornEngine::UI::VerticalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Spacing(), 5);
  // The root takes the property's name, so from here on it is reached through the pointer and not
  // by looking for "Root".
  EXPECT_EQ(root->SceneObject()->Name(), "Form");

  // A holder is named after the prefab it wraps plus " Layout". Reading the names from the prefabs
  // keeps the test independent of how the factory names them.
  const std::string button = controls->m_buttonPrefab->SceneObject()->Name();
  const std::string label = controls->m_labelPrefab->SceneObject()->Name();
  Transform* buttonHolder = Find(root, button + " Layout");
  Transform* labelHolder = Find(root, label + " Layout");
  ASSERT_NE(buttonHolder, nullptr);
  ASSERT_NE(labelHolder, nullptr);
  EXPECT_EQ(buttonHolder->GetSiblingIndex(), 0);
  EXPECT_EQ(labelHolder->GetSiblingIndex(), 1);
  EXPECT_EQ(buttonHolder->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>(), nullptr)
      << "no LayoutAttribute, no layout element";
  Transform* space = Find(root, "Space");
  ASSERT_NE(space, nullptr);
  // Index 3 and not 2, because the editor for Name sits between the label and the space.
  EXPECT_EQ(space->GetSiblingIndex(), 3);
  EXPECT_EQ(root->ChildCount(), 4) << "the read-only int makes nothing";
  // The editor's holder always has a layout element, sized by the attribute.
  auto* editorElement = root->GetChild(2)->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>();
  ASSERT_NE(editorElement, nullptr);
  // The value 22 is the last argument of the attribute on Name.
  EXPECT_EQ(editorElement->PreferredHeight(), 22);
  EXPECT_EQ(editorElement->FlexibleHeight(), 0);
  EXPECT_EQ(editorElement->MinWidth(), -1);

  // Bound: the click runs the method, the label follows its property and hides while IsShown is true (inverted).
  FormModel& form = *model->Form();
  auto* clicked = buttonHolder->SceneObject()->GetComponentInChildren<VornEngine::UI::Button>(true);
  EXPECT_EQ(AutoUIControlsExtensions::GetText(clicked), "OnApply") << "no caption: the method's name";
  clicked->OnClick().Invoke();
  EXPECT_EQ(form.applied, 1);
  auto* text = labelHolder->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true);
  EXPECT_EQ(text->Text(), "ready");
  form.SetStatusText("done");
  EXPECT_EQ(text->Text(), "done");
  // The text was expected to follow at once, whereas visibility is read only after a frame has
  // passed. Dropping this tick would test a stricter promise.
  Tick();
  EXPECT_FALSE(labelHolder->SceneObject()->ActiveSelf());
  form.SetShown(false);
  Tick();
  EXPECT_TRUE(labelHolder->SceneObject()->ActiveSelf());

  // The settable property's editor targets the view model.
  auto* editor = root->GetChild(2)->SceneObject()->GetComponentInChildren<DaRevadi::PropertyEditor>(true);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->Targets().size(), 1u);
  // Compared with the form the build created, so an editor bound to the root model would fail
  // here.
  EXPECT_EQ(editor->Targets().front(), Reflection::Value(model->Form()));
}

// Needs more set-up than the form: tree and row prefabs are added to the map, a list is given
// rows, and only then is the panel built. The fixture leaves both prefabs unset, which the error
// test depends on.
TEST_F(AutoUITest, ACollectionBecomesATreeWhoseRowsAreBuiltFromTheItemTypeAndWhoseSelectionIsBoundBack) {
  UIControls::ItemControlTemplates::Options options;
  // The template stays inactive, so the copy on the panel has to be switched on by the build while
  // the template itself remains off.
  options.activate = false;
  auto* treeTemplate = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(templates, options);
  controls->m_virtualizingTreeViewPrefab = treeTemplate;
  // The row template is taken out of the tree template instead of being made separately, so both
  // map entries belong together.
  controls->m_virtualizingTreeViewItemPrefab = treeTemplate->SceneObject()
                                                   ->GetComponent<UIControls::VirtualizingScrollRect>()
                                                   ->ContainerTemplate()
                                                   ->SceneObject()
                                                   ->GetComponent<UIControls::VirtualizingTreeViewItem>();

  auto model = std::make_shared<ListModel>();
  // CanSelect is given to the rows because the end of the test selects them by index.
  model->SetItems(std::make_shared<RowData>(std::vector<Row>{std::make_shared<RowModel>(RowModel{"alpha"}),
                                                             std::make_shared<RowModel>(RowModel{"beta"})},
                                            UIControls::HierarchicalDataFlags::None,
                                            UIControls::HierarchicalDataItemFlags::CanSelect));
  RectTransform* root = NewRect("Root", canvas->GetComponent<RectTransform>());
  // A virtualizing list makes containers for the rows in view, so the panel needs a real height
  // before rows can be looked up.
  root->SetSizeDelta({300, 200});
  AutoUI builder;
  builder.Build(root, Reflection::Value(model));
  Tick();
  Tick();

  // Bound while hidden, the tree used to wake afterwards with no items.
  auto* tree = root->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>();
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(treeTemplate->SceneObject()->ActiveSelf()) << "the template keeps its own active flag";
  ASSERT_NE(tree->Items(), nullptr);
  ASSERT_EQ(tree->Items()->size(), 2u);
  for (const char* name : {"alpha", "beta"}) {
    SCOPED_TRACE(name);
    // Maps "alpha" to index 0 and "beta" to index 1. The container is then looked up by the item's
    // value, not by its position.
    const Reflection::Value item = (*tree->Items())[name[0] == 'a' ? 0 : 1];
    UIControls::VirtualizingItemContainer* row = tree->GetItemContainer(item);
    ASSERT_NE(row, nullptr);
    // The presenter of these templates is a text itself; the built label sits in its holder below it.
    Transform* presenter = row->ItemPresenterObject()->Transform();
    ASSERT_GT(presenter->ChildCount(), 0) << "the row's label was built from the item type";
    auto* label = presenter->GetChild(0)->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), name);
  }
  // Tests both directions in turn. The model goes from -1 to 1 through the tree, then the tree
  // from 1 to 0 through the model, so each step is a change that an unbound side would miss.
  tree->SetSelectedIndex(1);
  EXPECT_EQ(model->Selected(), 1);
  model->SetSelected(0);
  EXPECT_EQ(tree->SelectedIndex(), 0);
}

TEST_F(AutoUITest, AProceduralMethodBuildsOnThePanelAndItsBindingMethodIsToldOfIt) {
  RectTransform* root = NewRect("Root", canvas->GetComponent<RectTransform>());
  auto model = std::make_shared<CodeBuiltModel>();
  AutoUI builder;
  builder.Build(root, Reflection::Value(model));
  EXPECT_NE(Find(root, "Part"), nullptr);
  // Comparing the whole vector proves one call with the root itself; a second call or another
  // panel would fail.
  EXPECT_EQ(model->boundPanels, std::vector<RectTransform*>{root});
}

TEST_F(AutoUITest, TheGraphIsInjectedByExactTypeAndSubscribedOnce) {
  auto form = std::make_shared<FormModel>();
  auto listener = std::make_shared<ListenerModel>();
  AutoUI builder;
  // The empty value ahead of the form checks that a hole in the graph is passed over and the
  // search goes on to the next entry.
  builder.BuildViewModel(Reflection::Value(listener), {Reflection::Value(), Reflection::Value(form)});
  EXPECT_EQ(listener->Source(), form);
  form->SetStatusText("changed");
  // Exactly one entry for one change: a double subscription would give two.
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Status"});

  // An injected value already set stays.
  auto other = std::make_shared<FormModel>();
  builder.BuildViewModel(Reflection::Value(listener), {Reflection::Value(other)});
  EXPECT_EQ(listener->Source(), form);
  builder.Dispose();
  // Emptied after Dispose, because the earlier change left "Status" in it and would hide whether
  // the last one was heard.
  listener->heard.clear();
  form->SetStatusText("after");
  EXPECT_TRUE(listener->heard.empty()) << "the subscriptions end with the builder";
}

// Each case registers one faulty declaration, builds from it and compares both the kind of
// exception and a telling part of its message.
TEST_F(AutoUITest, BuildStopsWithAClearErrorForWhatItCannotMake) {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.AutoUI");
  module.Class<NoSelection>("Tests.AutoUI", "NoSelection")
      .Field("list", &NoSelection::value, {.attributes = {std::make_shared<CollectionPropertyAttribute>()}});
  // Names a selection property, so it gets past the complaint of the case above and fails on the
  // tree prefab that the fixture leaves out.
  module.Class<NoTreeTemplate>("Tests.AutoUI", "NoTreeTemplate")
      .Field("list", &NoTreeTemplate::value,
             {.attributes = {std::make_shared<CollectionPropertyAttribute>(std::nullopt, std::string("Selected"))}});
  // The attribute is meant for a method, and here it sits on an int field.
  module.Class<ProceduralField>("Tests.AutoUI", "ProceduralField")
      .Field("builds", &ProceduralField::value, {.attributes = {std::make_shared<ProceduralAttribute>()}});
  module.Class<TwoAttributes>("Tests.AutoUI", "TwoAttributes")
      .Field("twice", &TwoAttributes::value,
             {.attributes = {std::make_shared<PropertyAttribute>(), std::make_shared<ActionAttribute>()}});

  struct Case {
    std::type_index type;
    // The kind is kept as a name, so one catch of the base class can serve all four cases.
    std::string error;
    std::string message;
  };
  const std::vector<Case> cases = {
      {typeid(NoSelection), "NotImplementedException", "CollectionPropertyAttribute.SelectionIndexProperty is null"},
      {typeid(NoTreeTemplate), "InvalidOperationException", "No control template for VirtualizingTreeView"},
      {typeid(ProceduralField), "InvalidCastException", "Tests.AutoUI.ProceduralField.builds"},
      {typeid(TwoAttributes), "InvalidOperationException", "Tests.AutoUI.TwoAttributes.twice"},
  };
  for (const Case& c : cases) {
    // A fresh root and builder for each case keep the remains of a stopped build out of the next
    // one.
    RectTransform* root = NewRect("Root", canvas->GetComponent<RectTransform>());
    AutoUI builder;
    try {
      // Builds from the type alone, with no model. The lookup is dereferenced directly, so every
      // type in the table has to be registered above.
      builder.BuildUI(root, *Reflection::Registry::Find(c.type));
      ADD_FAILURE() << c.message;
    } catch (const VornEngine::Exception& error) {
      EXPECT_EQ(error.TypeName(), c.error) << c.message;
      // Only a part of the message has to match, so wording around it may change. The last two
      // cases insist on the full member name, which tells a reader of the error where to look.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi::UI
