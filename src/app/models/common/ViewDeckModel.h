#pragma once

#include "app/core/models/VeskModel.h"

namespace vesk::models::common {

// The open state of the slide-in main menu.
class ViewDeckModel : public core::models::VeskModel {
 public:
  bool isShowing() const { return _isShowing; }
  // A change dispatches "viewdeck_update".
  void setIsShowing(bool value);

  int selectedIndex() const { return _selectedIndex; }
  void setSelectedIndex(int value) { _selectedIndex = value; }

  // The deck is sliding.
  bool isTransition = false;

 private:
  bool _isShowing = false;
  int _selectedIndex = 0;
};

}  // namespace vesk::models::common
