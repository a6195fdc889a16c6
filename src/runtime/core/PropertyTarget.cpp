/*
 * Supplies the end of the property lookup chain: a name that reaches the base throws, with the
 * object's class in the message.
 */
#include "runtime/core/PropertyTarget.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace runtime::core {

std::string className(const void*, const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence std::free; if it fails, the raw type name is
  // returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void PropertyTarget::setProperty(std::string_view name, double) { unknownProperty(name); }

double PropertyTarget::getProperty(std::string_view name) const { unknownProperty(name); }

// Probes by reading, so it follows the subclass's getProperty; exceptions other than
// UnknownPropertyError pass through.
bool PropertyTarget::hasProperty(std::string_view name) const {
  try {
    getProperty(name);
    return true;
  } catch (const UnknownPropertyError&) {
    return false;
  }
}

void PropertyTarget::unknownProperty(std::string_view name) const {
  throw UnknownPropertyError("unknown property \"" + std::string(name) + "\" of class " +
                             className(this, typeid(*this)));
}

}  // namespace runtime::core
