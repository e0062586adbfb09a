#include "inspector/IListElementAccessor.h"

#include "inspector/IListEditor.h"
#include "platform/reflection/ListView.h"

namespace Arbelt::DaRevadi {

IListElementAccessor::IListElementAccessor(IListEditor* editor, int listIndex, int index, std::string name)
    : m_listIndex(listIndex), m_index(index), m_editor(editor), m_name(std::move(name)) {}

IListElementAccessor::IListElementAccessor(IListEditor* editor, int index, std::string name)
    : IListElementAccessor(editor, 0, index, std::move(name)) {}

IListEditor* IListElementAccessor::Editor() const { return m_editor.Get(); }

const Reflection::TypeInfo* IListElementAccessor::Type() const {
  const IListEditor* editor = m_editor.Get();
  return editor ? editor->ElementType() : nullptr;
}

Reflection::Value IListElementAccessor::Value() const {
  const IListEditor* editor = m_editor.Get();
  if (!editor) return {};
  Reflection::Value read;
  const Reflection::Value* list = editor->ListWhileBuilding(m_listIndex);
  if (!list) list = &(read = editor->GetValue(m_listIndex));
  if (list->IsEmpty()) return {};
  // Only read: the view needs the box, not a change of it.
  const Reflection::ListView items(const_cast<Reflection::Value&>(*list));
  return m_index >= 0 && m_index < items.Count() ? items.Get(m_index) : Reflection::Value();
}

// Only this accessor's own list: the element editor writes every accessor, so each target's list gets the item,
// while an element that is itself composite (a struct, written back whole per target) keeps each list's own other
// members.
void IListElementAccessor::SetValue(const Reflection::Value& value) {
  IListEditor* editor = m_editor.Get();
  if (!editor) return;
  Reflection::Value list = editor->GetValue(m_listIndex);
  if (list.IsEmpty()) return;
  Reflection::ListView items(list);
  if (m_index < 0 || m_index >= items.Count()) return;
  items.Set(m_index, value);
  editor->SetList(list, m_listIndex);
}

}  // namespace Arbelt::DaRevadi
