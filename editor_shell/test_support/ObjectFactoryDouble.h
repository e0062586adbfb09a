#pragma once
// An object factory that can make every registered type except the ones a test refuses; it makes nothing itself.

#include <memory>
#include <set>

#include "project_store/base/IVornObjectFactory.h"

namespace Tavrin::Testing {

class ObjectFactoryDouble : public Arbelt::QvSL::IVornObjectFactory {
 public:
  bool CanCreateInstance(const Reflection::TypeInfo* type) override { return !refused.count(type); }
  bool CanCreateInstance(const Reflection::TypeInfo* type,
                         const std::shared_ptr<Arbelt::QvSL::IPersistentSurrogate<>>&) override {
    return CanCreateInstance(type);
  }
  VornEngine::Object* CreateInstance(const Reflection::TypeInfo*) override { return nullptr; }
  VornEngine::Object* CreateInstance(const Reflection::TypeInfo*,
                                     const std::shared_ptr<Arbelt::QvSL::IPersistentSurrogate<>>&) override {
    return nullptr;
  }
  std::set<const Reflection::TypeInfo*> refused;
};

}  // namespace Tavrin::Testing
