#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/framework/command/Command.h"
#include "runtime/core/PropertyTarget.h"

namespace vesk::framework::command {

// Assigns properties by name and completes at once. Each assigned name is taken out of the
// property object, so a second execution assigns nothing.
class Prop : public Command {
 public:
  Prop(std::shared_ptr<runtime::core::PropertyTarget> target, std::map<std::string, double> params);

  void execute() override;
  const std::map<std::string, double>& params() const { return _params; }

 private:
  std::shared_ptr<runtime::core::PropertyTarget> _target;
  std::map<std::string, double> _params;
};

}  // namespace vesk::framework::command
