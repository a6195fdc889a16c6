#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/display/custom/normal/panel/BottomPanel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom::sunglass {

// The bottom panel that makes one lens of a lens-sized layer like the other: copy or mirror
// left onto right, copy or mirror right onto left. Changes the layer in place, never commits.
class SunglassCopyPanel : public normal::panel::BottomPanel {
 public:
  enum Operation { COPY_TO_RIGHT = 0, REFLECT_TO_RIGHT = 1, COPY_TO_LEFT = 2, REFLECT_TO_LEFT = 3 };
  static constexpr const char* BUTTONS[4] = {"_copy_to_right", "_reflect_to_right", "_copy_to_left", "_reflect_to_left"};

  SunglassCopyPanel(std::function<void()> onSelect, std::function<void()> onComplete,
                    std::shared_ptr<runtime::bitmap::BitmapData> bitmapData, double containerY,
                    bool kakuninSuruZE = false);

  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  // The operation on a lens print: the destination lens cleared, then given the source lens
  // read from a copy (a surface is never drawn into itself). The bridge is left alone.
  static void apply(runtime::bitmap::BitmapData& layer, Operation operation);

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void onItem(int index) override;

 private:
  void run(int index);

  std::function<void()> _onSelect;
  std::function<void()> _onComplete;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
  bool _kakuninSuruZE;
};

}  // namespace vesk::display::custom::sunglass
