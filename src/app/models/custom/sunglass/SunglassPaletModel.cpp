/*
 * Stores the palette colour first and then dispatches, so listeners read the new value.
 */
#include "app/models/custom/sunglass/SunglassPaletModel.h"

namespace vesk::models::custom::sunglass {

void SunglassPaletModel::setColor(std::uint32_t color) {
  _color = color;
  dispatch(PALET_UPDATE_COLOR);
}

}  // namespace vesk::models::custom::sunglass
