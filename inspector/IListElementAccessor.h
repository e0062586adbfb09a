#pragma once
// What a list editor passes to an element's editor in place of a target: item `Index` of the list of one target of
// the list editor. Reading takes the item from that target's list; writing stores it there and writes the list back
// whole through the list editor.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/reflection/Value.h"

namespace Reflection {
class TypeInfo;
}

namespace Arbelt::DaRevadi {

class IListEditor;

class IListElementAccessor {
 public:
  IListElementAccessor(IListEditor* editor, int listIndex, int index, std::string name);
  // On the first target's list.
  IListElementAccessor(IListEditor* editor, int index, std::string name);
  virtual ~IListElementAccessor() = default;

  // The element editor's label.
  virtual std::string Name() const { return m_name; }
  int Index() const { return m_index; }
  IListEditor* Editor() const;
  // The list editor's element type.
  const Reflection::TypeInfo* Type() const;

  // Nothing for a missing list or an index outside it.
  Reflection::Value Value() const;
  void SetValue(const Reflection::Value& value);

 protected:
  int m_listIndex;
  int m_index;
  VornEngine::Ref<IListEditor> m_editor;

 private:
  std::string m_name;
};

}  // namespace Arbelt::DaRevadi
