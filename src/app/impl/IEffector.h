#pragma once

#include <memory>
#include <string>

#include "app/framework/models/AbstractModel.h"

namespace runtime::bitmap {
class BitmapData;
}

namespace vesk::impl {

// An image effect with a strength; its events are subscribed to as on a model.
class IEffector {
 public:
  virtual ~IEffector() = default;
  virtual double value() const = 0;
  virtual void setValue(double value) = 0;
  virtual void add(const std::string& type, const framework::models::Handler& handler) = 0;
  virtual void remove(const std::string& type, const framework::models::Handler& handler) = 0;
  // Renders the effect of source into destination.
  virtual void update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& destination) = 0;
  virtual std::shared_ptr<IEffector> clone() const = 0;
};

}  // namespace vesk::impl
