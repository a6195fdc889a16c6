#pragma once

#include <string>

#include "runtime/gl/library/AssetType.h"

namespace runtime::gl::library {

// Anything a model file can produce and the asset library can announce: it has a name and a
// type and can be disposed (its GPU resources freed; it stays usable as an empty object).
class Asset {
 public:
  explicit Asset(std::string name = {}) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  virtual AssetType assetType() const = 0;
  virtual void dispose() {}

 private:
  std::string name_;
};

}  // namespace runtime::gl::library
