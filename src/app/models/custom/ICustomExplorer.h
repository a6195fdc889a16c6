#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vesk::datas::custom {
class CustomData;
}

namespace vesk::models::custom {

// The design-folder store as the design model hands over to it: save ("save" or "send") and
// open of a saved design.
class ICustomExplorer {
 public:
  virtual ~ICustomExplorer() = default;
  virtual void save(std::function<void()> callback, const std::string& type) = 0;
  virtual void open(const std::shared_ptr<datas::custom::CustomData>& data, std::function<void()> cancelHandler) = 0;
};

}  // namespace vesk::models::custom
