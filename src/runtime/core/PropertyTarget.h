#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace runtime::core {

// Asking for a property that an object does not have: a programming error.
class UnknownPropertyError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Numeric properties reached by name: what tweens and the framework's Prop command set, and
// what display objects, models, points and the 3D camera implement. Flags travel as 0 or 1.
// A subclass handles its own names and passes any other name to its base; the base throws
// UnknownPropertyError naming the property and the object's class.
class PropertyTarget {
 public:
  virtual ~PropertyTarget() = default;
  virtual void setProperty(std::string_view name, double value);
  virtual double getProperty(std::string_view name) const;
  bool hasProperty(std::string_view name) const;

 protected:
  [[noreturn]] void unknownProperty(std::string_view name) const;
};

// The readable class name of any object (for messages).
std::string className(const void* object, const std::type_info& type);

}  // namespace runtime::core
