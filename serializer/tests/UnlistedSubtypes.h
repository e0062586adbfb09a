#pragma once
// The refusal of a record subclass that the model lists nowhere: its write fails naming the unexpected sub-type
// instead of writing a record that no read could tell apart from its base.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL::Testing {

template <class Root>
void ExpectUnlistedSubtypesRefused(const std::vector<std::shared_ptr<Root>>& unlisted) {
  for (const std::shared_ptr<Root>& record : unlisted) {
    SCOPED_TRACE(typeid(*record).name());
    try {
      WriteWith<QvSLTypeModel>(*record);
      ADD_FAILURE() << "an unlisted subclass was written";
    } catch (const VornEngine::InvalidOperationException& error) {
      EXPECT_NE(std::string(error.what()).find("Unexpected sub-type: "), std::string::npos) << error.what();
    }
  }
}

}  // namespace Arbelt::QvSL::Testing
