/*
 * Makes each bus call of the base model throw utils::Error, so a concrete model has to override
 * the calls it uses.
 */
#include "app/framework/models/AbstractModel.h"

#include "app/framework/utils/Error.h"

namespace vesk::framework::models {

namespace {
// [[noreturn]] lets has() end here without returning a value.
[[noreturn]] void abstractCall() {
  throw utils::Error("Abstract インスタンスのメソッドが呼び出されました。");
}
}  // namespace

void AbstractModel::dispatch(const std::string&) { abstractCall(); }
void AbstractModel::add(const std::string&, const Handler&) { abstractCall(); }
bool AbstractModel::has(const std::string&, const Handler&) const { abstractCall(); }
void AbstractModel::remove(const std::string&, const Handler&) { abstractCall(); }
void AbstractModel::removeAll(const std::optional<std::string>&) { abstractCall(); }

}  // namespace vesk::framework::models
