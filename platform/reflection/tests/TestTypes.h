/*
 * Defines the small types that the reflection tests register, box and call. Circle joins a chain
 * of classes with two interfaces, which exercises casts, overrides and inherited attributes. The
 * remaining types cover abstract and throwing construction, plain and flags enums, nested values
 * and an engine component.
 */
#pragma once
// Small types for the registry tests, registered by RegisterTestTypes() into two test modules.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/reflection/Attribute.h"

namespace ReflectionTests {

// ---- Attributes ----
class LayoutAttribute : public Reflection::Attribute {
 public:
  int columns = 1;
};
// Adds nothing to its base; the separate type is what lets tests tell an exact attribute match
// from an assignable one.
class ItemLayoutAttribute : public LayoutAttribute {};
class MenuAttribute : public Reflection::Attribute {
 public:
  std::string path = "Menu";
};

// ---- Hierarchy under multiple inheritance ----
class IShape {
 public:
  virtual ~IShape() = default;
  virtual float Area() const = 0;
};
template <class T>
class IHolder {
 public:
  virtual ~IHolder() = default;
  virtual T Held() const = 0;
};

class Named {
 public:
  // The virtual destructor makes the hierarchy polymorphic, so the exact type can be recovered
  // from a Named pointer.
  virtual ~Named() = default;
  std::string label = "named";
};

class Shape : public Named {
 public:
  // This adds 1 and Circle's override adds 10, so the counter shows which body ran.
  virtual void Touch() { ++touches; }
  int touches = 0;
};

// IShape sits at a non-zero offset, so a cast that does not adjust the pointer would read garbage.
class Circle : public Shape, public IShape, public IHolder<float> {
 public:
  float Area() const override { return 3.0f * radius * radius; }
  float Held() const override { return radius; }
  void Touch() override { touches += 10; }
  // With radius 1, a factor of 2 and times of 3 give 6.
  float Scaled(float factor, int times) const { return radius * factor * static_cast<float>(times); }
  void Grow() { radius += 1.0f; }
  void Reset() { radius = 0.0f; }
  float Radius() const { return radius; }
  // The radius is stored before the event is raised, so a handler that reads Radius() sees the new
  // value. Setting an equal value raises it too.
  void SetRadius(float r) {
    radius = r;
    Changed.Raise(r);
  }
  VornEngine::Event<float> Changed;
  float radius = 1.0f;

 private:
  // Lets the registration function take a pointer to the private field below.
  friend void RegisterTestTypes();
  int m_secret = 7;
};

class AbstractPart {
 public:
  virtual ~AbstractPart() = default;
  virtual int Id() const = 0;
};
class Bolt : public AbstractPart {
 public:
  int Id() const override { return 1; }
};
class Exploding {
 public:
  // Throws on every construction, so a test can check that the exception passes through Create
  // unchanged.
  Exploding() { throw std::runtime_error("boom"); }
};

// ---- Values ----
enum class Colour { Red, Green = 5, Blue };
// Vertical is 2 | 4 = 6, a named combination that text conversion has to prefer over its parts.
enum class Pivot { None = 0, Center = 1, Top = 2, Bottom = 4, Vertical = Top | Bottom };

struct Inner {
  float a = 0;
  int b = 0;
  // Compares member by member, which gives boxed values of this type equality by content.
  friend bool operator==(const Inner&, const Inner&) = default;
};
struct Outer {
  Inner inner;
  std::vector<float> weights;
  friend bool operator==(const Outer&, const Outer&) = default;
};

class Holder {
 public:
  Outer outer;
};

// ---- Engine ----
class Spinner : public VornEngine::Behaviour {
 public:
  float speed = 2.0f;
  int spins = 0;
  void Spin() { ++spins; }
  void Hidden() { ++spins; }
};

// May be called repeatedly; the fixtures do so before each test.
void RegisterTestTypes();

}  // namespace ReflectionTests
