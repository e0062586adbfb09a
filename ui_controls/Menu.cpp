#include "ui_controls/Menu.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/Tapwell.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui_controls/MenuItem.h"
#include "ui_controls/MenuPath.h"
#include "ui_controls/MenuTouch.h"

namespace Arbelt::UIControls {

using QvCommon::Tapwell;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

namespace {

RectTransform* RectOf(const VornEngine::Component& component) {
  return component.SceneObject()->GetComponent<RectTransform>();
}

// A point of the rectangle's corner `index` (0 lower-left, 1 upper-left) in the root's space.
Vector3 CornerIn(const RectTransform& rect, int index, const RectTransform& root) {
  std::array<Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  return root.InverseTransformPoint(corners[static_cast<std::size_t>(index)]);
}

}  // namespace

Menu& Menu::operator=(const Menu& other) {
  UIBehaviour::operator=(other);
  m_items = other.m_items;
  m_menuItemTemplate = other.m_menuItemTemplate;
  m_menuItemTemplates = other.m_menuItemTemplates;
  m_anchor = other.m_anchor;
  m_anchorOffset = other.m_anchorOffset;
  m_panel = other.m_panel;
  m_root = other.m_root;
  m_fadingGroup = other.m_fadingGroup;
  m_depth = other.m_depth;
  FadeInSpeed = other.FadeInSpeed;
  return *this;
}

void Menu::SetMenuItemTemplate(MenuItem* row) { m_menuItemTemplate = row; }
void Menu::SetParent(MenuItem* row) { m_parent = row; }

// ---- Lifecycle ----

void Menu::OnCreate() {
  if (!m_panel) m_panel = RectOf(*this);
  if (m_fadingGroup) m_fadingGroup->SetAlpha(0.0f);
  CheckTemplates();
}

void Menu::OnDestroy() { Closed.Raise(this); }

bool Menu::CheckTemplates() {
  if (m_menuItemTemplates.empty() && m_menuItemTemplate) m_menuItemTemplates.push_back(m_menuItemTemplate);
  for (const auto& row : m_menuItemTemplates)
    if (row) return true;
  VornEngine::Debug::LogError("The menu row template m_menuItemTemplate is not set: " + Name());
  return false;
}

RectTransform* Menu::Root() const {
  if (m_root) return m_root.Get();
  VornEngine::Transform* parent = Transform()->Parent();
  return parent ? parent->SceneObject()->GetComponent<RectTransform>() : nullptr;
}

// ---- Entries ----

void Menu::SetMenuItems(MenuItemList items, bool databind) {
  m_items = std::move(items);
  if (databind) DataBind();
}

std::vector<MenuItem*> Menu::Rows() const {
  std::vector<MenuItem*> rows;
  for (const auto& row : m_rows)
    if (row) rows.push_back(row.Get());
  return rows;
}

void Menu::DestroyRows() {
  // Deactivated at once so that the panel's layout and the row count no longer see them; the objects go at the end
  // of the frame, since a row's own handler may be what closes the menu.
  for (const auto& row : m_rows) {
    if (!row) continue;
    row->SceneObject()->SetActive(false);
    VornEngine::Object::Destroy(row->SceneObject());
  }
  m_rows.clear();
  m_child = nullptr;
}

MenuItem* Menu::RowTemplate(const MenuItemInfo& entry) const {
  const int index = entry.TemplateIndex;
  if (index >= 0 && index < static_cast<int>(m_menuItemTemplates.size()) && m_menuItemTemplates[index]) {
    return m_menuItemTemplates[static_cast<std::size_t>(index)].Get();
  }
  if (index != 0 || m_menuItemTemplates.empty()) {
    VornEngine::Debug::LogWarning("Menu item template index " + std::to_string(index) + " is out of range: " +
                                  entry.Path);
  }
  for (const auto& row : m_menuItemTemplates)
    if (row) return row.Get();
  return nullptr;
}

// Rows of level d: entries with d + 1 segments, and one row per segment d of the deeper entries, which become that
// row's children (a placeholder row when no entry of this level names the segment).
void Menu::DataBind() {
  DestroyRows();
  if (!CheckTemplates()) return;
  if (!m_panel) m_panel = RectOf(*this);

  const std::size_t d = static_cast<std::size_t>(m_depth);
  std::vector<std::string> order;  // segment d, in registration order
  std::map<std::string, std::shared_ptr<MenuItemInfo>> registered;
  std::map<std::string, MenuItemList> children;  // by the first d + 1 segments
  for (const auto& entry : m_items) {
    if (!entry || entry->Path.empty() || entry->IsHidden) continue;
    entry->Path = MenuPath::Normalize(entry->Path);
    const std::vector<std::string> segments = MenuPath::Split(entry->Path);
    if (segments.size() < d + 1) continue;
    const std::string& segment = segments[d];
    if (!registered.contains(segment)) order.push_back(segment);
    if (segments.size() == d + 1) {
      if (segments.size() > 1 || entry->Text.empty()) entry->Text = segment;
      registered[segment] = entry;
      continue;
    }
    children[MenuPath::Join(segments, d + 1)].push_back(entry);
    if (!registered.contains(segment)) {
      auto placeholder = std::make_shared<MenuItemInfo>();
      placeholder->Text = segment;
      placeholder->Path = MenuPath::Join(segments, d + 1);
      registered[segment] = placeholder;
    }
    entry->Text = segments[d + 1];
  }

  for (const std::string& segment : order) {
    const std::shared_ptr<MenuItemInfo>& entry = registered[segment];
    MenuItem* rowTemplate = RowTemplate(*entry);
    if (!rowTemplate) continue;
    MenuItem* row = VornEngine::Object::Instantiate(rowTemplate, m_panel.Get());
    row->SceneObject()->SetName("MenuItem");
    row->SetDepth(m_depth + 1);
    row->SetRoot(Root());
    if (auto found = children.find(entry->Path); found != children.end()) row->SetChildren(found->second);
    row->SetItem(entry);
    m_rows.emplace_back(row);
  }
  SizeToRows();
}

// The rows are not laid out yet, so each row measures its caption itself. A width only from the templates cut a
// caption longer than the template's row ("My Context Me...") however much room the screen had.
void Menu::SizeToRows() {
  float width = 0.0f;
  for (const auto& row : m_menuItemTemplates)
    if (row) width = std::max(width, RectOf(*row)->Rect().width);
  for (const auto& row : m_rows)
    if (row && row->SceneObject()->ActiveSelf()) width = std::max(width, row->PreferredWidth());
  if (RectTransform* root = Root(); root && root->Rect().width > 0.0f) width = std::min(width, root->Rect().width);
  RectOf(*this)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

// ---- Selection ----

void Menu::SetChild(MenuItem* row) {
  // Cleared first: unselecting the previous row clears the child again, which must find nothing to unselect.
  MenuItem* previous = m_child.Get();
  m_child = nullptr;
  if (previous && previous != row && previous->Submenu()) previous->Unselect();
  m_child = row;
  if (row) row->Select(true);
}

// ---- Opening ----

bool Menu::IsOpened() const { return SceneObject()->ActiveSelf(); }

void Menu::Open() {
  m_skipLateUpdate = true;
  SceneObject()->SetActive(true);
  if (RectTransform* anchor = m_anchor.Get()) {
    std::array<Vector3, 4> corners;
    anchor->GetWorldCorners(corners);
    Transform()->SetPosition(corners[0]);
    const Vector3 local = Transform()->LocalPosition();
    Transform()->SetLocalPosition({local.x + m_anchorOffset.x, local.y + m_anchorOffset.y, 0.0f});
  }
  DataBind();
  Fit();
  Opened.Raise(this);
}

void Menu::Close() {
  DestroyRows();
  SceneObject()->SetActive(false);
  Closed.Raise(this);
}

// The height comes from the templates (the rows are not laid out yet): one template height per distinct first
// segment of the entries.
void Menu::Fit() {
  RectTransform* root = Root();
  if (!root || m_menuItemTemplates.empty()) return;
  const float width = RectOf(*this)->Rect().width;
  float height = 0.0f;
  std::set<std::string> firstSegments;
  for (const auto& entry : m_items) {
    if (!entry || !firstSegments.insert(MenuPath::Split(entry->Path).front()).second) continue;
    if (MenuItem* row = RowTemplate(*entry)) height += RectOf(*row)->Rect().height;
  }

  const float gap = m_anchor ? 0.0f : 3.0f;
  const VornEngine::Rect bounds = root->Rect();
  const Vector3 position = root->InverseTransformPoint(Transform()->Position());
  const float x = position.x + width - gap > bounds.XMax() ? position.x - width - gap : position.x + gap;
  float y = position.y;
  if (position.y - height < bounds.YMin()) {
    y = m_anchor ? height + CornerIn(*m_anchor, 1, *root).y : height + bounds.YMin();
  }
  Transform()->SetPosition(root->TransformPoint({x, y, 0.0f}));
}

// ---- Late step ----

bool Menu::IsPressed() const {
  for (int button = 0; button < 3; ++button)
    if (Tapwell::GetMouseButtonDown(button)) return true;
  return MenuTouch::FirstTouchJustEnded();
}

void Menu::OnLateUpdate() {
  if (m_skipLateUpdate) {
    m_skipLateUpdate = false;
    return;
  }
  if (m_fadingGroup && m_fadingGroup->Alpha() < 1.0f) {
    m_fadingGroup->SetAlpha(m_fadingGroup->Alpha() + VornEngine::Time::FrameDuration() * FadeInSpeed);
  }
  if (IsPressed() && !m_child) CloseOnOutsidePress();
}

// Only the deepest open menu acts: it closes or destroys the menus of its chain up to the row under the pointer.
void Menu::CloseOnOutsidePress() {
  for (MenuItem* row = m_parent.Get(); row && !row->IsPointerOver();) {
    Menu* menu = row->SceneObject()->GetComponentInParent<Menu>(true);
    if (!menu) break;
    row = menu->Parent();
    if (menu->Parent()) {
      VornEngine::Object::Destroy(menu->SceneObject());
    } else {
      menu->Close();
    }
  }
  if (!m_parent) {
    Close();
  } else if (!m_parent->IsPointerOver()) {
    VornEngine::Object::Destroy(SceneObject());
  }
}

}  // namespace Arbelt::UIControls
