/*
 * Applies numeric properties to a target in the map's key order, "alpha" before "x", emptying the
 * map on the way.
 */
#include "app/framework/command/Prop.h"

#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::command {

Prop::Prop(std::shared_ptr<runtime::core::PropertyTarget> target, std::map<std::string, double> params)
    : _target(std::move(target)), _params(std::move(params)) {
  if (!_target) throw utils::ArgumentError("パラメータ target が無効です。");
}

void Prop::execute() {
  Command::execute();
  while (!_params.empty()) {
    auto it = _params.begin();
    const std::string name = it->first;
    const double value = it->second;
    // Erasing invalidates the iterator, so name and value are copied out beforehand.
    _params.erase(it);
    _target->setProperty(name, value);
  }
  complete();
}

}  // namespace vesk::framework::command
