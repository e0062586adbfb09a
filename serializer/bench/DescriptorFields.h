#pragma once
// The fields of the descriptors the benchmarks' DynamicMessage anchors are built over (proto2: optional or
// repeated, never packed).

#include <google/protobuf/descriptor.pb.h>

namespace BenchAnchors {

inline void AddField(google::protobuf::DescriptorProto& message, const char* name, int number,
                     google::protobuf::FieldDescriptorProto::Type type, const char* typeName = nullptr,
                     bool repeated = false) {
  using google::protobuf::FieldDescriptorProto;
  FieldDescriptorProto& field = *message.add_field();
  field.set_name(name);
  field.set_number(number);
  field.set_type(type);
  field.set_label(repeated ? FieldDescriptorProto::LABEL_REPEATED : FieldDescriptorProto::LABEL_OPTIONAL);
  if (typeName) field.set_type_name(typeName);
}

}  // namespace BenchAnchors
