#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesk::framework::models {

// A handler of a model event: no argument. Identity is the pointer, so keep the one
// made and pass it to add, has and remove alike.
using Handler = std::shared_ptr<const std::function<void()>>;

inline Handler makeHandler(std::function<void()> f) {
  return std::make_shared<const std::function<void()>>(std::move(f));
}

// The bus of every model, keyed by plain strings. The base refuses every call.
class AbstractModel {
 public:
  virtual ~AbstractModel() = default;

  virtual void dispatch(const std::string& type);
  virtual void add(const std::string& type, const Handler& handler);
  virtual bool has(const std::string& type, const Handler& handler) const;
  virtual void remove(const std::string& type, const Handler& handler);
  virtual void removeAll(const std::optional<std::string>& type = std::nullopt);

 protected:
  // Type -> handlers in registration order; a type with no handler is not kept.
  std::map<std::string, std::vector<Handler>> _handlers;
};

}  // namespace vesk::framework::models
