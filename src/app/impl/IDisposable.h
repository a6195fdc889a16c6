/*
 * Abstract interface for objects whose resources are released by an explicit dispose() call.
 */
#pragma once

namespace vesk::impl {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void dispose() = 0;
};

}  // namespace vesk::impl
