#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/framework/models/AbstractModel.h"

namespace vesk::framework::models {

// The working event bus. Removals asked for while a dispatch runs wait until the outermost
// dispatch of this model has ended, so no running dispatch sees its list shrink.
class Model : public AbstractModel {
 public:
  void dispatch(const std::string& type) override;
  void add(const std::string& type, const Handler& handler) override;
  bool has(const std::string& type, const Handler& handler) const override;
  void remove(const std::string& type, const Handler& handler) override;
  void removeAll(const std::optional<std::string>& type = std::nullopt) override;

  bool isDispatching() const { return _dispatchDepth > 0; }

 private:
  struct Removal {
    bool all = false;               // removeAll
    std::optional<std::string> type;  // removeAll without a type when empty
    Handler handler;                // remove when not all
  };

  void removeNow(const std::string& type, const Handler& handler);
  void removeAllNow(const std::optional<std::string>& type);
  void runQueuedRemovals();

  int _dispatchDepth = 0;
  std::vector<Removal> _queuedRemovals;
};

}  // namespace vesk::framework::models
