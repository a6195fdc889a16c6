#pragma once

#include <any>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/framework/command/Command.h"

namespace vesk::framework::command {

// Calls a function and completes at once; an exception of the function passes out of
// execute() and the command does not complete. `result` keeps the return value.
class Func : public Command {
 public:
  explicit Func(std::function<void()> func);
  explicit Func(std::function<std::any()> func, int /*withResult*/);

  // Any callable, with its arguments given once at construction.
  template <typename F, typename... Args>
    requires std::invocable<F&, Args&...>
  static std::shared_ptr<Func> create(F func, Args... args) {
    using R = std::invoke_result_t<F&, Args&...>;
    if constexpr (std::is_void_v<R>) {
      return std::make_shared<Func>(std::function<void()>(
          [func = std::move(func), tuple = std::make_tuple(std::move(args)...)]() mutable { std::apply(func, tuple); }));
    } else {
      return std::make_shared<Func>(
          std::function<std::any()>([func = std::move(func), tuple = std::make_tuple(std::move(args)...)]() mutable {
            return std::any(std::apply(func, tuple));
          }),
          0);
    }
  }

  void execute() override;

  const std::any& result() const { return _result; }

 private:
  std::function<std::any()> _func;
  std::any _result;
};

}  // namespace vesk::framework::command
