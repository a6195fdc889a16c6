/*
 * Brings both kinds of function into one callable returning std::any, which execute() runs between
 * the start and the completion.
 */
#include "app/framework/command/Func.h"

#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::command {

namespace {
constexpr const char* kBadFunc = "パラメータ func が無効です。";
}

Func::Func(std::function<void()> func) {
  if (!func) throw utils::ArgumentError(kBadFunc);
  _func = [f = std::move(func)]() {
    f();
    return std::any();
  };
}

Func::Func(std::function<std::any()> func, int) {
  if (!func) throw utils::ArgumentError(kBadFunc);
  _func = std::move(func);
}

void Func::execute() {
  Command::execute();
  // Stored before complete(), so completion listeners can already read result().
  _result = _func();
  complete();
}

}  // namespace vesk::framework::command
