/*
 * Tests ModelValue, which holds nothing, a shared reference or a boxed copy. References can be
 * recovered through the base classes of the object, while lists and boxes answer only to their
 * exact type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "serializer/base/ModelValue.h"
#include "serializer/base/PersistentSurrogate.h"

namespace {

using Arbelt::QvSL::ModelValue;
using Arbelt::QvSL::PersistentSurrogate;
using Arbelt::QvSL::PersistentSurrogateBase;

// Listed and Sibling share a base but are unrelated to each other, and Unlisted adds a level below
// Listed.
struct Listed : PersistentSurrogate<std::int64_t> {};
struct Unlisted : Listed {};
struct Sibling : PersistentSurrogate<std::int64_t> {};

TEST(ModelValueTest, ReferencesAreHeldUnderTheirDispatchRoot) {
  const auto unlisted = std::make_shared<Unlisted>();
  // The pointer is widened to Listed first, so Type() below has to find Unlisted from the object
  // itself.
  const ModelValue value = ModelValue::Of(std::shared_ptr<Listed>(unlisted));
  EXPECT_TRUE(value.IsReference());
  EXPECT_EQ(value.Type(), std::type_index(typeid(Unlisted)));  // exact and dynamic
  EXPECT_EQ(value.As<Listed>(), unlisted);
  EXPECT_EQ(value.As<PersistentSurrogateBase>(), unlisted);
  EXPECT_EQ(value.As<Sibling>(), nullptr);
  EXPECT_TRUE(value.HoldsReferenceOf<Listed>());
  EXPECT_FALSE(value.HoldsReferenceOf<Sibling>());

  const ModelValue empty = ModelValue::Of(std::shared_ptr<Listed>());
  EXPECT_TRUE(empty.IsReference());
  // With no object there is no dynamic type to compare, so even an unrelated type is accepted.
  EXPECT_TRUE(empty.HoldsReferenceOf<Sibling>());  // an empty reference reaches the routine, which refuses it
  EXPECT_EQ(empty.As<Listed>(), nullptr);
}

TEST(ModelValueTest, ListsAreReferencesOfTheirExactType) {
  const auto list = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2});
  const ModelValue value = ModelValue::Of(list);
  EXPECT_EQ(value.Type(), std::type_index(typeid(std::vector<std::int32_t>)));
  EXPECT_EQ(value.As<std::vector<std::int32_t>>(), list);
  EXPECT_EQ(value.As<std::vector<std::int64_t>>(), nullptr);
  // Unbox answers for boxes only, even when the type matches.
  EXPECT_EQ(value.Unbox<std::vector<std::int32_t>>(), nullptr);
}

TEST(ModelValueTest, BoxesHoldACopyOfExactlyTheirType) {
  std::int32_t original = 5;
  const ModelValue box = ModelValue::Box(original);
  // Changing the source after boxing shows that the box has its own copy.
  original = 6;
  ASSERT_NE(box.Unbox<std::int32_t>(), nullptr);
  EXPECT_EQ(*box.Unbox<std::int32_t>(), 5);
  EXPECT_EQ(box.Unbox<std::int64_t>(), nullptr);
  EXPECT_EQ(box.As<std::int32_t>(), nullptr);
  EXPECT_TRUE(box.IsBox());
  EXPECT_EQ(box.Type(), std::type_index(typeid(std::int32_t)));

  const ModelValue nothing;
  EXPECT_TRUE(nothing.IsNothing());
  EXPECT_FALSE(nothing.IsReference());
  // An empty value reports void as its type.
  EXPECT_EQ(nothing.Type(), std::type_index(typeid(void)));
}

}  // namespace
