#pragma once
// The base of editor extensions: OnEditorExist runs once an editor exists, at once when it does already.
// A subclass runs the creation step before its own set-up and the destruction step before its own clean-up.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Arbelt::QvCommon {

class IQvE;

class EditorExtension : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnEditorExist() {}

 private:
  VornEngine::ScopedConnection m_created;
};

}  // namespace Arbelt::QvCommon
