/*
 * Remembers models by weak reference, so a subscription does not keep a model alive.
 */
#include "app/framework/models/Subscriptions.h"

namespace vesk::framework::models {

void Subscriptions::add(const std::shared_ptr<AbstractModel>& model, const std::string& type, const Handler& handler) {
  if (!model) return;
  model->add(type, handler);
  _entries.push_back({model, type, handler});
}

void Subscriptions::clear() {
  // Moved out first, so a nested clear finds nothing left to remove.
  auto entries = std::move(_entries);
  _entries.clear();
  for (const auto& e : entries)
    if (auto m = e.model.lock()) m->remove(e.type, e.handler);
}

}  // namespace vesk::framework::models
