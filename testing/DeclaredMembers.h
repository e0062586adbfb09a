#pragma once
// A check of the members a type registers for reflection by name: each one found on the type that declares it (not
// only inherited) and read as the type named. A member whose own type was never registered throws here.

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"

namespace Tavrin::Testing {

struct DeclaredMember {
  const char* type;
  const char* member;
  const char* memberType;
};

inline void ExpectDeclaredMembers(std::initializer_list<DeclaredMember> members) {
  for (const DeclaredMember& m : members) {
    const ::Reflection::TypeInfo* type = ::Reflection::Registry::FindTypeByFullName(m.type);
    ASSERT_NE(type, nullptr) << m.type;
    const ::Reflection::DataMemberInfo* member = type->GetProperty(m.member);
    ASSERT_NE(member, nullptr) << m.type << "." << m.member;
    EXPECT_EQ(&member->DeclaringType(), type) << m.member;
    EXPECT_EQ(member->MemberType()->FullName(), m.memberType) << m.member;
  }
}

}  // namespace Tavrin::Testing
