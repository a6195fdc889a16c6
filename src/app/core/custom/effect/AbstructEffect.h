#pragma once

#include <memory>
#include <string>

#include "app/framework/models/Model.h"
#include "app/impl/IDisposable.h"
#include "app/impl/IEffector.h"
#include "runtime/core/MainLoop.h"

namespace vesk::core::custom::effect {

// The base of every effect: a strength from 0 to 1 that announces each assignment, and a
// computation that runs at once or, with a delay, once after the last request.
class AbstructEffect : public framework::models::Model, public impl::IEffector, public impl::IDisposable {
 public:
  // Below this strength an effect copies its source unchanged.
  static constexpr double MIN_VALUE = 0.1;

  AbstructEffect();
  ~AbstructEffect() override;

  double value() const override { return _value; }
  // Clamped to 0..1; "filter_update" follows every assignment, even an unchanged one.
  void setValue(double value) override;
  double delay() const { return _delay; }
  void setDelay(double milliseconds) { _delay = milliseconds; }

  void dispose() override {}

  void add(const std::string& type, const framework::models::Handler& handler) override;
  void remove(const std::string& type, const framework::models::Handler& handler) override;

  // Not meant to be overridden: effects do their work in $update.
  void update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) final;
  std::shared_ptr<impl::IEffector> clone() const override { return nullptr; }

 protected:
  virtual void $update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result);
  // The rule below MIN_VALUE: the source's pixels replace the result's, alpha included.
  static void copySource(const runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result);

 private:
  double _value = 0;
  double _delay = 0;
  runtime::core::MainLoop::TimerId _pending = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vesk::core::custom::effect
