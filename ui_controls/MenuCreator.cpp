/*
 * Turns reflected command declarations into ordered menu entries and, for a scene, into menu and
 * button objects. CollectDeclarations is the shared core: OnCreate passes it the entries of the
 * menus already placed, CreateMenuItems passes an empty list, and it edits that list in place.
 * Ordered then strips the priorities, and OnCreate assigns each result to its Menu after
 * MenuCreating handlers have seen it. Menus, objects and buttons are matched by name alone. The
 * templates are switched off while being copied, so whoever calls the copying methods must save
 * and restore their active state.
 */
#include "ui_controls/MenuCreator.h"

#include <algorithm>
#include <cctype>

#include "core/KnownAssemblies.h"
#include "core/Reflection.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"
#include "ui_controls/MenuPath.h"

namespace Arbelt::UIControls {

using ::Reflection::MethodInfo;
using ::Reflection::Value;

namespace {

std::string Lower(std::string text) {
  // Taking the character as unsigned matters: std::tolower is undefined for negative values, which
  // a plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Linear search that keeps the lists in first-seen order. The result points into the vector, so it
// goes stale as soon as the list grows; callers take a new pointer after emplace_back.
template <class List>
auto* FindMenu(List& menus, const std::string& name) {
  auto found = std::find_if(menus.begin(), menus.end(), [&](const auto& menu) { return menu.first == name; });
  return found == menus.end() ? nullptr : &*found;
}

// Why the method cannot be bound, or empty when it can.
std::string SignatureFault(const MethodInfo& method, bool validator) {
  if (method.ParameterCount() != 0) return "the method takes parameters";
  if (validator && method.Returns() != ::Reflection::ReturnKind::Bool) return "the method does not return bool";
  if (!validator && method.Returns() != ::Reflection::ReturnKind::Void) return "the method returns a value";
  return {};
}

// Replaces the entry's validator or action by the method bound to the target. False, with the warning logged, for
// a method of the wrong signature; the entry then keeps its events.
bool Bind(MenuItemInfo& entry, const MethodInfo& method, const Value& target, bool validator,
          const std::string& path) {
  if (const std::string fault = SignatureFault(method, validator); !fault.empty()) {
    VornEngine::Debug::LogWarning(std::string("Method signature is invalid. ") +
                                  (validator ? "bool Func()" : "void Action()") + " is expected. Path -> " + path +
                                  "; Type -> " + method.DeclaringType().FullName() + "; Method -> " + method.Name() +
                                  "; Exception -> " + fault);
    return false;
  }
  // The listeners keep the method by address and the target by value, so the MethodInfo has to
  // outlive the entry.
  const MethodInfo* bound = &method;
  if (validator) {
    // The old listeners are dropped, not joined: when two definitions declare the same path, only
    // the method bound last runs. The other event is left alone, so an action and a validator can
    // be bound to one entry by two separate methods.
    entry.Validate = {};
    entry.Validate.RemoveAllListeners();
    entry.Validate.AddListener(VornEngine::Delegate<void(MenuItemValidationArgs&)>::FromLambda(
        [bound, target](MenuItemValidationArgs& args) { args.IsValid = bound->Invoke(target).Get<bool>(); }));
  } else {
    entry.Action = {};
    entry.Action.RemoveAllListeners();
    entry.Action.AddListener(VornEngine::Delegate<void(std::string)>::FromLambda(
        [bound, target](const std::string&) { bound->Invoke(target); }));
  }
  return true;
}

}  // namespace

// Copies the holders and templates only; MenuCreating and its subscribers stay as they were on the
// assigned object.
MenuCreator& MenuCreator::operator=(const MenuCreator& other) {
  UIBehaviour::operator=(other);
  m_topMenu = other.m_topMenu;
  m_menuPanel = other.m_menuPanel;
  m_menuButtonTemplate = other.m_menuButtonTemplate;
  m_menuTemplate = other.m_menuTemplate;
  return *this;
}

void MenuCreator::SetMenuButtonTemplate(MainMenuButton* button) { m_menuButtonTemplate = button; }
void MenuCreator::SetMenuTemplate(Menu* menu) { m_menuTemplate = menu; }

// ---- Collecting the declarations ----

std::vector<std::string> MenuCreator::CollectDeclarations(PrioritisedMenus& menus) {
  const std::string sceneName = Lower(VornEngine::SceneManager::GetActiveScene().Name());
  std::vector<std::pair<const ::Reflection::TypeInfo*, const MenuDefinitionAttribute*>> definitions;
  for (const std::string& module : QvCommon::KnownAssemblies::Names()) {
    if (::Reflection::Registry::TypesOf(module).empty()) {
      VornEngine::Debug::LogWarning("Could not load module " + module + ": it has no registered types");
      continue;
    }
    for (const auto& found : QvCommon::Reflection::GetTypesWithAttribute<MenuDefinitionAttribute>(module)) {
      definitions.push_back(found);
    }
  }
  // Definitions are applied in ascending Order and later ones override earlier ones. If Order 1
  // and Order 5 both declare an action at File/Open, the one from Order 5 remains. Equal orders
  // keep the sequence in which the modules were read.
  std::stable_sort(definitions.begin(), definitions.end(),
                   [](const auto& a, const auto& b) { return a.second->Order < b.second->Order; });

  std::vector<std::string> names;
  using ::Reflection::MemberFilter;
  constexpr MemberFilter kDeclared =
      MemberFilter::Public | MemberFilter::Instance | MemberFilter::Static | MemberFilter::DeclaredOnly;
  for (const auto& [type, definition] : definitions) {
    // A definition without a scene name applies in every scene; otherwise the names are compared
    // without regard to case.
    if (!definition->SceneName.empty() && Lower(definition->SceneName) != sceneName) continue;
    // The scene is searched at most once per type, and only when an instance method needs it. The
    // flag is separate from the instance so that a failed search is not repeated for each further
    // method.
    bool searched = false;
    Value instance;
    for (const MethodInfo* method : type->Methods(kDeclared)) {
      const auto* command = method->IsSpecialName() ? nullptr : method->GetAttribute<MenuCommandAttribute>();
      if (!command || command->Path.empty()) continue;
      // An instance method needs a live object to be called on, so it is skipped unless its type
      // is a component with one found in the scene. Static methods are bound to an empty target
      // instead.
      if (!method->IsStatic()) {
        if (!type->IsComponent() || !type->EngineType()) continue;
        if (!searched) {
          searched = true;
          instance = Value(VornEngine::FindFirstOfType(*type->EngineType()));
        }
        if (instance.IsEmpty()) continue;
      }

      const std::vector<std::string> segments = MenuPath::Split(command->Path);
      const std::string& menuName = segments.front();
      auto* menu = FindMenu(menus, menuName);
      if (!menu) {
        menus.emplace_back(menuName, std::vector<MenuItemWithPriority>{});
        menu = &menus.back();
      }
      if (std::find(names.begin(), names.end(), menuName) == names.end()) names.push_back(menuName);
      // A one-segment path addresses the menu itself. With Hide it empties the optional, dropping
      // the entries gathered so far; without Hide it merely makes sure that the menu exists.
      if (segments.size() == 1) {
        if (command->Hide) menu->second.reset();
        continue;
      }
      // Hiding a menu is final for this run: commands read later cannot bring it back.
      if (!menu->second) continue;

      std::vector<MenuItemWithPriority>& entries = *menu->second;
      // Entry paths leave out the menu name and its slash. For File/Export/PNG, substr starts at 4
      // + 1 = 5 and gives Export/PNG, while the text below becomes PNG.
      const std::string path = command->Path.substr(menuName.size() + 1);
      // An existing entry with this path, placed or declared, is updated in place, so its icon,
      // text and priority come from the last command read for it. Placed entries are shared with
      // their Menu, which therefore sees these edits too.
      auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Info->Path == path; });
      if (entry == entries.end()) entry = entries.insert(entries.end(), MenuItemWithPriority{});
      MenuItemInfo& info = *entry->Info;
      info.Path = path;
      info.Icon = command->IconPath.empty() ? nullptr : VornEngine::Resources::Load<VornEngine::Sprite>(command->IconPath);
      info.Text = segments.back();
      Bind(info, *method, method->IsStatic() ? Value() : instance, command->Validate, command->Path);
      entry->Priority = command->Priority;
      // Erased last, so a hiding command also removes an entry that was placed in the scene or
      // declared earlier. Unlike a hidden menu, the path can be added again by a later command.
      if (command->Hide) entries.erase(entry);
    }
  }

  // The names must be filtered before the menus: the lookup is dereferenced unchecked and relies
  // on hidden menus still being in the list.
  std::erase_if(names, [&](const std::string& name) { return !FindMenu(menus, name)->second; });
  std::erase_if(menus, [](const auto& menu) { return !menu.second; });
  return names;
}

// Lower priorities come first, and entries without a declared priority hold INT_MAX and go last.
// The stable sort keeps equal priorities in the order they were collected.
MenuItemList MenuCreator::Ordered(std::vector<MenuItemWithPriority> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
  MenuItemList ordered;
  for (auto& entry : entries) ordered.push_back(std::move(entry.Info));
  return ordered;
}

MenuCreator::MenuMap MenuCreator::CreateMenuItems() {
  PrioritisedMenus menus;
  CollectDeclarations(menus);
  MenuMap result;
  // Dereferencing the optional is valid here because CollectDeclarations has already removed the
  // menus without a list.
  for (auto& [name, entries] : menus) result.emplace_back(name, Ordered(std::move(*entries)));
  return result;
}

// ---- Indexes ----

std::map<std::string, std::shared_ptr<MenuItemInfo>> MenuCreator::GetPathToMenuItem(const MenuItemList& items) {
  std::map<std::string, std::shared_ptr<MenuItemInfo>> byPath;
  for (const auto& item : items) {
    if (!byPath.emplace(item->Path, item).second) {
      throw VornEngine::ArgumentException("An item with the same key has already been added. Key: " + item->Path);
    }
  }
  // Parents are filled in by a second pass, once every real entry is indexed, so a parent listed
  // after its child is not displaced by a placeholder. For A/B/C the counts 1 and 2 check A and
  // A/B; the full path is already present.
  for (const auto& item : items) {
    const std::vector<std::string> segments = MenuPath::Split(item->Path);
    for (std::size_t count = 1; count < segments.size(); ++count) {
      const std::string parent = MenuPath::Join(segments, count);
      if (byPath.contains(parent)) continue;
      auto placeholder = std::make_shared<MenuItemInfo>();
      placeholder->Path = parent;
      byPath.emplace(parent, std::move(placeholder));
    }
  }
  return byPath;
}

std::map<std::string, std::vector<std::string>> MenuCreator::GetParentPathToMenuItems(const MenuItemList& items) {
  std::map<std::string, std::vector<std::string>> byParent;
  for (const auto& item : items) {
    const std::vector<std::string> segments = MenuPath::Split(MenuPath::Normalize(item->Path));
    if (segments.size() < 2) continue;
    // Only the key is built from the normalized path; the grouped value is the path exactly as the
    // item stores it.
    byParent[MenuPath::Join(segments, segments.size() - 1)].push_back(item->Path);
  }
  return byParent;
}

// ---- Building ----

void MenuCreator::OnCreate() {
  auto* own = GetComponent<VornEngine::UI::RectTransform>();
  if (!m_menuPanel) m_menuPanel = own;
  if (!m_topMenu) m_topMenu = own;
  if (!m_menuButtonTemplate) {
    VornEngine::Debug::LogError("m_menuButtonTemplate is not set: no menus are built");
    return;
  }
  if (!m_menuTemplate) {
    VornEngine::Debug::LogError("m_menuTemplate is not set: no menus are built");
    return;
  }
  const bool buttonTemplateActive = m_menuButtonTemplate->SceneObject()->ActiveSelf();
  const bool menuTemplateActive = m_menuTemplate->SceneObject()->ActiveSelf();

  PrioritisedMenus menus;
  std::vector<std::pair<std::string, VornEngine::Ref<Menu>>> menuObjects;
  // Inactive menus are included. When several share a name the first one is used, and the others
  // receive no entries here.
  for (Menu* menu : m_menuPanel->SceneObject()->GetComponentsInChildren<Menu>(true)) {
    const std::string& name = menu->SceneObject()->Name();
    if (FindMenu(menuObjects, name)) continue;
    menuObjects.emplace_back(name, menu);
    std::vector<MenuItemWithPriority> entries;
    // Placed entries take their position as priority, which lets declared commands slot in
    // between. With three placed entries at 0, 1 and 2, a new command of priority 1 lands after
    // the second: it ties with that entry but was collected later.
    for (const auto& item : menu->Items()) entries.push_back({item, static_cast<int>(entries.size())});
    menus.emplace_back(name, std::move(entries));
  }
  std::vector<std::pair<std::string, VornEngine::Ref<MainMenuButton>>> buttons;
  for (MainMenuButton* button : m_topMenu->SceneObject()->GetComponentsInChildren<MainMenuButton>(true)) {
    if (!FindMenu(buttons, button->SceneObject()->Name())) buttons.emplace_back(button->SceneObject()->Name(), button);
  }

  // Objects are made just for menus touched by a declaration, so a placed menu without any
  // declared command gets no button from this loop.
  for (const std::string& name : CollectDeclarations(menus)) {
    auto* menu = FindMenu(menuObjects, name);
    if (!menu) {
      menuObjects.emplace_back(name, CopyMenu(name));
      menu = &menuObjects.back();
    }
    if (!FindMenu(buttons, name)) buttons.emplace_back(name, CreateMenuButton(name, menu->second.Get()));
  }
  m_menuButtonTemplate->SceneObject()->SetActive(buttonTemplateActive);
  m_menuTemplate->SceneObject()->SetActive(menuTemplateActive);

  for (auto& [name, entries] : menus) {
    // The lookup cannot fail: each remaining menu was either placed, and registered above, or
    // declared, and given an object by the previous loop.
    Menu* menu = FindMenu(menuObjects, name)->second.Get();
    MenuItemList ordered = Ordered(std::move(*entries));
    if (MenuCreating.HasSubscribers()) {
      MenuCreatingEventArgs args{name, std::move(ordered)};
      MenuCreating.Raise(this, args);
      ordered = std::move(args.MenuItems);
    }
    menu->SetItems(std::move(ordered));
  }
}

// Copied from the deactivated template, so the copy starts inactive; the caller restores the template.
Menu* MenuCreator::CopyMenu(const std::string& menuName) {
  m_menuTemplate->SceneObject()->SetActive(false);
  Menu* menu = VornEngine::Object::Instantiate(m_menuTemplate.Get(), m_menuPanel.Get());
  menu->SceneObject()->SetName(menuName);
  // Clears whatever entries came with the template, without building rows; OnCreate's SetItems
  // call does that once the real entries are known.
  menu->SetMenuItems({}, false);
  return menu;
}

// The copy starts inactive so that the button wires its menu when it is activated.
MainMenuButton* MenuCreator::CreateMenuButton(const std::string& menuName, Menu* menu) {
  m_menuButtonTemplate->SceneObject()->SetActive(false);
  MainMenuButton* button = VornEngine::Object::Instantiate(m_menuButtonTemplate.Get(), m_topMenu.Get());
  button->SceneObject()->SetName(menuName);
  button->SetText(menuName);
  // The caption is also written into the first text found below the button, counting inactive ones
  // because the copy is not active yet.
  if (auto texts = button->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>(true); !texts.empty()) {
    texts.front()->SetText(menuName);
  }
  button->SetMenu(menu);
  button->SceneObject()->SetActive(true);
  return button;
}

// Does not look for an existing menu of that name, so a second call makes another pair, and
// MenuCreating is not raised. The holders get their defaults in OnCreate; before that they are
// null unless set explicitly.
MainMenuButton* MenuCreator::CreateMenu(const std::string& menuName) {
  if (!m_menuButtonTemplate || !m_menuTemplate) {
    VornEngine::Debug::LogError("The menu templates are not set: no menu is made for " + menuName);
    return nullptr;
  }
  const bool buttonTemplateActive = m_menuButtonTemplate->SceneObject()->ActiveSelf();
  const bool menuTemplateActive = m_menuTemplate->SceneObject()->ActiveSelf();
  MainMenuButton* button = CreateMenuButton(menuName, CopyMenu(menuName));
  m_menuButtonTemplate->SceneObject()->SetActive(buttonTemplateActive);
  m_menuTemplate->SceneObject()->SetActive(menuTemplateActive);
  return button;
}

}  // namespace Arbelt::UIControls
