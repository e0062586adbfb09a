/*
 * Checks what a delegate is equal to, what it calls and what happens when its target dies.
 * Delegates are made from methods bound to an object, from function pointers and from functors,
 * and are then compared, hashed or invoked. Equality and hashing rest on target and method
 * together, so a listener can be found again by binding it a second time. Targets held by
 * shared_ptr and engine objects are watched but not kept alive.
 */
#include "platform/engine/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

using VornEngine::ArgumentNullException;
using VornEngine::Delegate;
using VornEngine::MissingReferenceException;

namespace {

// Add and Subtract share one signature, so delegates bound to them differ by method alone. Peek
// covers a const method with a result.
struct Counter {
  int total = 0;
  void Add(int n) { total += n; }
  void Subtract(int n) { total -= n; }
  int Peek(int n) const { return total + n; }
};

struct Base {
  virtual ~Base() = default;
  virtual int Id(int n) const { return n; }
};
struct Derived : Base {
  int Id(int n) const override { return n + 100; }
};

int Twice(int n) { return 2 * n; }
int Thrice(int n) { return 3 * n; }

using IntFn = Delegate<int(int)>;
using VoidFn = Delegate<void(int)>;

TEST(DelegateTests, IdentityFollowsTargetAndMethod) {
  Counter a, b;
  const auto lambda = VoidFn::FromLambda([](int) {});
  struct Case {
    const char* name;
    VoidFn left;
    VoidFn right;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"same object and method", VoidFn::Bind(&a, &Counter::Add), VoidFn::Bind(&a, &Counter::Add), true},
      {"other object", VoidFn::Bind(&a, &Counter::Add), VoidFn::Bind(&b, &Counter::Add), false},
      {"other method", VoidFn::Bind(&a, &Counter::Add), VoidFn::Bind(&a, &Counter::Subtract), false},
      {"copies of one lambda delegate", lambda, lambda, true},
      {"two FromLambda calls", VoidFn::FromLambda([](int) {}), VoidFn::FromLambda([](int) {}), false},
      {"lambda against bound method", lambda, VoidFn::Bind(&a, &Counter::Add), false},
      {"empty against empty", VoidFn(), VoidFn(), true},
      {"empty against bound", VoidFn(), VoidFn::Bind(&a, &Counter::Add), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.left == c.right, c.equal);
    // Equal delegates must hash alike for unordered containers to work. Unequal ones may collide,
    // so nothing is asked of them.
    if (c.equal) {
      EXPECT_EQ(std::hash<VoidFn>()(c.left), std::hash<VoidFn>()(c.right));
    }
  }

  EXPECT_TRUE(IntFn(&Twice) == IntFn(&Twice));
  EXPECT_FALSE(IntFn(&Twice) == IntFn(&Thrice));
}

TEST(DelegateTests, HashedSetsKeepOneEntryPerBinding) {
  Counter a;
  std::unordered_set<VoidFn> set;
  set.insert(VoidFn::Bind(&a, &Counter::Add));
  set.insert(VoidFn::Bind(&a, &Counter::Add));
  set.insert(VoidFn::Bind(&a, &Counter::Subtract));
  // The second insert equals the first and is refused, so three inserts leave two entries.
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(set.count(VoidFn::Bind(&a, &Counter::Subtract)), 1u);
}

TEST(DelegateTests, CallsWhatItIsBoundTo) {
  Counter counter;
  VoidFn::Bind(&counter, &Counter::Add)(5);
  EXPECT_EQ(counter.total, 5);
  // Add(5) left total at 5, and Peek(1) returns 5 + 1 without changing it.
  EXPECT_EQ(IntFn::Bind(&counter, &Counter::Peek)(1), 6);

  // A base's virtual method bound on a derived object dispatches as a direct call would.
  Derived derived;
  // The override returns 1 + 100. A call fixed to the base version would give 1.
  EXPECT_EQ(IntFn::Bind(&derived, &Base::Id)(1), 101);

  EXPECT_EQ(IntFn(&Twice)(4), 8);

  // A functor's state lives on between calls, and copies share the one bound functor.
  auto next = Delegate<int()>::FromLambda([n = 0]() mutable { return ++n; });
  // Taken before the first call. If the functor were copied with the delegate, copy() would return
  // 1; sharing one counter makes it 2.
  auto copy = next;
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(copy(), 2);
}

TEST(DelegateTests, EmptyAndNullBindings) {
  EXPECT_FALSE(VoidFn());
  // The cast gives the null pointer a function type. A null function and an empty std::function
  // yield an empty delegate, which only throws when called.
  EXPECT_FALSE(IntFn(static_cast<int (*)(int)>(nullptr)));
  EXPECT_FALSE(VoidFn::FromLambda(std::function<void(int)>()));
  EXPECT_THROW(VoidFn()(1), std::bad_function_call);

  Counter counter;
  // Bind is stricter: a null target or a null method throws at once, when the binding is made.
  EXPECT_THROW(VoidFn::Bind(static_cast<Counter*>(nullptr), &Counter::Add), ArgumentNullException);
  EXPECT_THROW(VoidFn::Bind(&counter, static_cast<void (Counter::*)(int)>(nullptr)), ArgumentNullException);
  EXPECT_THROW(VoidFn::Bind(std::shared_ptr<Counter>(), &Counter::Add), ArgumentNullException);
}

TEST(DelegateTests, SharedTargetIsHeldWeaklyAndDiesWithIt) {
  auto counter = std::make_shared<Counter>();
  const VoidFn add = VoidFn::Bind(counter, &Counter::Add);
  // The count stays at 1, so the delegate does not extend the life of its target.
  EXPECT_EQ(counter.use_count(), 1);
  EXPECT_TRUE(add.IsAlive());
  add(3);
  EXPECT_EQ(counter->total, 3);

  counter.reset();
  EXPECT_FALSE(add.IsAlive());
  EXPECT_TRUE(add);  // still bound, just dead
  // A dead target has its own exception, apart from the bad_function_call of an empty delegate.
  EXPECT_THROW(add(1), MissingReferenceException);
}

TEST(DelegateTests, SharedTargetAtAReusedAddressIsAnotherTarget) {
  // Aliasing shared_ptrs put two owners at one address, as a new object allocated where an expired one was.
  Counter storage;
  auto first = std::shared_ptr<Counter>(std::make_shared<int>(), &storage);
  auto second = std::shared_ptr<Counter>(std::make_shared<int>(), &storage);
  const VoidFn stale = VoidFn::Bind(first, &Counter::Add);
  first.reset();

  // Both pointers hold the address of storage, so comparing addresses would call these equal. The
  // owners differ, and that must count, or a stale listener could be taken for a new object's.
  EXPECT_FALSE(stale == VoidFn::Bind(second, &Counter::Add));
  EXPECT_TRUE(VoidFn::Bind(second, &Counter::Add) == VoidFn::Bind(second, &Counter::Add));
}

// Engine objects need a running engine.
class DelegateEngineTests : public Tavrin::Testing::EngineTest {};

TEST_F(DelegateEngineTests, EngineObjectTargetDiesWithItsObject) {
  using SetActiveFn = Delegate<void(bool)>;
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("target");
  // A raw pointer is bound here, yet the delegate still notices when the engine object is
  // destroyed.
  const SetActiveFn setActive = SetActiveFn::Bind(object, &VornEngine::SceneObject::SetActive);
  EXPECT_TRUE(setActive == SetActiveFn::Bind(object, &VornEngine::SceneObject::SetActive));
  EXPECT_FALSE(setActive == SetActiveFn::Bind(VornEngine::SceneObject::Create("other"),
                                               &VornEngine::SceneObject::SetActive));
  setActive(false);
  EXPECT_FALSE(object->ActiveSelf());

  // Bound while the object lives, so the final comparison is between two delegates whose shared
  // target has died.
  const SetActiveFn sameBeforeDeath = SetActiveFn::Bind(object, &VornEngine::SceneObject::SetActive);
  VornEngine::Object::DestroyImmediate(object);
  EXPECT_FALSE(setActive.IsAlive());
  EXPECT_THROW(setActive(true), MissingReferenceException);
  // Identity outlives the object, so a dead listener can still be found and removed.
  EXPECT_TRUE(setActive == sameBeforeDeath);
}

}  // namespace
