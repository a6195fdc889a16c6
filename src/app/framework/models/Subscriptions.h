#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/framework/models/AbstractModel.h"

namespace vesk::framework::models {

// The handlers one owner has added to models, removed together from the models they were
// added to (a model already gone is skipped). Cleared on destruction.
class Subscriptions {
 public:
  Subscriptions() = default;
  ~Subscriptions() { clear(); }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  void add(const std::shared_ptr<AbstractModel>& model, const std::string& type, const Handler& handler);
  void clear();
  bool empty() const { return _entries.empty(); }

 private:
  struct Entry {
    std::weak_ptr<AbstractModel> model;
    std::string type;
    Handler handler;
  };
  std::vector<Entry> _entries;
};

}  // namespace vesk::framework::models
