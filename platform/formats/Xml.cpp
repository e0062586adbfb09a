/*
 * Converts reflected values to XML text and back by walking type descriptions. Both directions
 * sort types the same way, into scalars, containers and records, and take a record's members from
 * a cached plan shared by all threads. ToXml builds a pugixml document through WriteValue and
 * WriteItems, which call each other for nested content, then serialises it. FromXml parses the
 * text, checks the root and descends through ReadValue, extending a member path that failures
 * report.
 */
#include "platform/formats/Xml.h"

#include <pugixml.hpp>

#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TextConversion.h"

namespace Formats {

using Reflection::DataMemberInfo;
using Reflection::TypeInfo;
using Reflection::TypeKind;
using Reflection::Value;

namespace {

// ---- Plans ----

struct MemberPlan {
  // Both pointers are borrowed from reflection data and cached for the life of the process, so
  // that data must outlive the cache.
  const DataMemberInfo* member;
  const TypeInfo* type;
};

bool IsContainer(const TypeInfo& type) { return type.Container().count != nullptr; }

bool IsScalar(const TypeInfo& type) {
  return type.Kind() == TypeKind::Primitive || type.Kind() == TypeKind::Enum || type.Kind() == TypeKind::String;
}

// The members a record stores, in declaration order; computed once per type for the whole process.
const std::vector<MemberPlan>& PlanOf(const TypeInfo& type) {
  static std::mutex mutex;
  static std::unordered_map<const TypeInfo*, std::vector<MemberPlan>> plans;
  // The lock covers lookup and building only; callers go on using the returned reference without
  // it. That works because unordered_map keeps references to its elements valid when it grows, and
  // no plan is changed or erased once stored.
  std::lock_guard lock(mutex);
  auto found = plans.find(&type);
  if (found != plans.end()) return found->second;
  std::vector<MemberPlan> plan;
  for (const auto* member : type.Members(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance)) {
    const auto* data = dynamic_cast<const DataMemberInfo*>(member);
    // A member must be both readable and writable, since the same plan serves GetValue when
    // writing and SetValue when reading.
    if (!data || !data->CanRead() || !data->CanWrite()) continue;
    const TypeInfo* memberType = data->MemberType();
    if (!memberType || memberType->IsDelegate() || memberType->IsEngineObject()) continue;
    plan.push_back({data, memberType});
  }
  return plans.emplace(&type, std::move(plan)).first->second;
}

// ---- Writing ----

void WriteValue(pugi::xml_node element, const Value& value, const TypeInfo& declared);

void WriteItems(pugi::xml_node element, const Value& list) {
  Value copy = list;
  Reflection::ListView view(copy);
  for (int i = 0; i < view.Count(); ++i) {
    Value item = view.Get(i);
    // Empty items leave no element: a list of A, empty, B is stored as two children.
    if (item.IsEmpty()) continue;
    const TypeInfo& itemType = *item.Type();
    // The element is named after the item's runtime type, which is how ReadList recognises a
    // derived item.
    WriteValue(element.append_child(itemType.Name().c_str()), item, itemType);
  }
}

void WriteValue(pugi::xml_node element, const Value& value, const TypeInfo& declared) {
  if (IsScalar(declared)) {
    const std::string text = value.ToText();
    if (!text.empty()) element.text().set(text.c_str());  // an empty string is an empty element
  } else if (IsContainer(declared)) {
    WriteItems(element, value);
  } else {
    // The declared type chose this branch, but the members come from the value's own type, so a
    // derived record is written by its own plan.
    for (const MemberPlan& entry : PlanOf(*value.Type())) {
      Value memberValue = entry.member->GetValue(value);
      if (memberValue.IsEmpty()) continue;  // an empty reference is left out
      WriteValue(element.append_child(entry.member->Name().c_str()), memberValue, *entry.type);
    }
  }
}

// ---- Reading ----

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw VornEngine::InvalidDataException("XML: " + why + (path.empty() ? "" : " at '" + path + "'") + ".");
}

Value ReadValue(pugi::xml_node element, const TypeInfo& type, const std::string& path);

Value ReadScalar(pugi::xml_node element, const TypeInfo& type, const std::string& path) {
  // child_value gives an empty string when the element has no text, so an empty element reads back
  // as an empty string.
  const char* text = element.child_value();
  if (type.Kind() == TypeKind::String) return Value(std::string(text));
  try {
    if (type.Kind() == TypeKind::Enum) return Reflection::ParseEnum(text, type);
    const auto& converter = type.TextConverter();
    if (!converter) Fail(path, "'" + type.FullName() + "' cannot be read from text");
    return converter(text);
  } catch (const VornEngine::InvalidDataException&) {
    // Fail above throws inside this try; passing its exception on here keeps the broader handler
    // from wrapping the message a second time.
    throw;
  } catch (const std::exception& e) {
    Fail(path, "the value '" + std::string(text) + "' is not a " + type.Name() + " (" + e.what() + ")");
  }
}

Value ReadList(pugi::xml_node element, const TypeInfo& type, const std::string& path) {
  const TypeInfo* itemType = type.ElementType();
  std::vector<Value> items;
  int index = 0;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string itemPath = path + "[" + std::to_string(index++) + "]";
    const TypeInfo* exact = itemType;
    if (itemType && child.name() != itemType->Name()) {
      // A derived item carries its own type's name; only registered types are built.
      exact = nullptr;
      for (const TypeInfo* candidate : Reflection::Registry::AllTypesAssignableTo(*itemType)) {
        if (candidate->Name() == child.name()) exact = candidate;
      }
    }
    if (!exact) Fail(itemPath, "'" + std::string(child.name()) + "' is not a known item type");
    items.push_back(ReadValue(child, *exact, itemPath));
  }
  Value list;
  if (type.IsArray()) {
    // An array needs its length when it is created, which is why the items are collected first; a
    // list simply grows through Add.
    list = Reflection::ListView::CreateArray(*itemType, static_cast<int>(items.size()));
    Reflection::ListView view(list);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) view.Set(i, items[i]);
  } else {
    list = Reflection::ListView::CreateList(type);
    Reflection::ListView view(list);
    for (const Value& item : items) view.Add(item);
  }
  return list;
}

Value ReadRecord(pugi::xml_node element, const TypeInfo& type, const std::string& path) {
  if (type.IsAbstract() || !type.HasParameterlessConstructor()) {
    Fail(path, "'" + type.FullName() + "' cannot be built");
  }
  Value record = type.Create();
  const std::vector<MemberPlan>& plan = PlanOf(type);
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    // Elements are matched by name, so their order in the text does not matter, and a repeated
    // element overwrites the earlier value. A nested record is built afresh and replaces the one
    // the factory made; it is not merged into it.
    for (const MemberPlan& entry : plan) {
      if (entry.member->Name() != child.name()) continue;
      const std::string memberPath = path + "." + entry.member->Name();
      entry.member->SetValue(record, ReadValue(child, *entry.type, memberPath));
      break;
    }
  }
  return record;
}

Value ReadValue(pugi::xml_node element, const TypeInfo& type, const std::string& path) {
  // The scalar test comes first, as in WriteValue; the two must agree, or a value would be read in
  // another form than it was written.
  if (IsScalar(type)) return ReadScalar(element, type, path);
  if (IsContainer(type)) return ReadList(element, type, path);
  return ReadRecord(element, type, path);
}

}  // namespace

const TypeInfo& Xml::RegisteredType(std::type_index type) {
  const TypeInfo* info = Reflection::Registry::Find(type);
  if (!info) throw VornEngine::InvalidOperationException("XML reads only registered types.");
  return *info;
}

std::string Xml::ToXml(const Value& value, bool indented) {
  if (value.IsEmpty()) throw VornEngine::ArgumentNullException("There is no value to write.", "value");
  const TypeInfo& type = *value.Type();
  pugi::xml_document document;
  // The declaration has to be the first node. Without one in the document, pugixml would add its
  // own when saving.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  WriteValue(document.append_child(type.Name().c_str()), value, type);
  std::ostringstream out;
  const unsigned flags = indented ? pugi::format_indent : pugi::format_raw;
  document.save(out, "  ", flags, pugi::encoding_utf8);
  std::string text = out.str();
  if (!indented) {
    // The raw form still ends the declaration with a line break; the stored form has nothing between elements.
    if (auto end = text.find("?>"); end != std::string::npos && text.compare(end + 2, 1, "\n") == 0) {
      // Turns "?>", line break, "<" into "?><". The match is two characters long, so end + 2 is at
      // most the text's size and compare stays in range.
      text.erase(end + 2, 1);
    }
  } else if (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  return text;
}

Value Xml::FromXml(std::string_view text, const TypeInfo& type) {
  pugi::xml_document document;
  // parse_doctype makes pugixml keep a DOCTYPE as a node; by default it is skipped silently, and
  // the refusal below would never see it.
  const unsigned options = (pugi::parse_default | pugi::parse_doctype | pugi::parse_declaration) & ~pugi::parse_wconv_attribute;
  pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) {
    Fail("", std::string(result.description()) + " at offset " + std::to_string(result.offset));
  }
  pugi::xml_node root;
  // The loop does not stop at the root, so a declaration standing after it is refused too. The
  // first element found becomes the root.
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype) Fail("", "a document type declaration is not accepted");
    if (node.type() == pugi::node_element && !root) root = node;
  }
  if (!root) Fail("", "the document is empty");
  if (root.name() != type.Name()) {
    Fail("", "the root element is '" + std::string(root.name()) + "', not '" + type.Name() + "'");
  }
  // The path starts with the type's name and grows on the way down: for a type named Layout, the
  // third item of its member Items fails at 'Layout.Items[2]'.
  return ReadValue(root, type, type.Name());
}

}  // namespace Formats
