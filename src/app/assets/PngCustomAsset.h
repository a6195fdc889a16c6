/*
 * Gives the regions of one picture sheet an accessor each, so a misspelt picture name fails at
 * compile time instead of giving a null texture at run time. The macro makes a static function
 * that hands its own name as text to getTextureByName() of StaticAtlas. The first look-up builds
 * the atlas, and the later ones share it until destroy().
 */
#pragma once

#include "app/assets/StaticAtlas.h"

namespace vesk::assets {

// The atlas of the interface pictures of the 2D screens: header and footer buttons, part-index and side symbols, preview, gallery and my-page icons.
class PngCustomAsset : public StaticAtlas<PngCustomAsset> {
 public:
  // StaticAtlas reads this when it makes the atlas. It is the base of the file names:
  // "PngCustomAsset.png" by default, "PngCustomAsset_quart.png" at the quarter setting.
  static constexpr const char* NAME = "PngCustomAsset";

  // The name must match the region list letter for letter: common_arrow_left() looks up
  // "common_arrow_left" and returns null if the list has no such entry.
  VESK_ATLAS_REGION(common_arrow_left)
  VESK_ATLAS_REGION(common_arrow_right)
  VESK_ATLAS_REGION(header_ok)
  VESK_ATLAS_REGION(finish_button)
  VESK_ATLAS_REGION(header_skip)
  VESK_ATLAS_REGION(save_button)
  VESK_ATLAS_REGION(footer_btn_fix)
  VESK_ATLAS_REGION(terms_btn_next)
  VESK_ATLAS_REGION(common_btn_cart)
  VESK_ATLAS_REGION(front_color_rotate_01)
  VESK_ATLAS_REGION(front_color_rotate_02)
  VESK_ATLAS_REGION(front_color_rotate_03)
  VESK_ATLAS_REGION(front_color_rotate_04)
  VESK_ATLAS_REGION(sungless_color)
  VESK_ATLAS_REGION(custom_index_symbol_outer)
  VESK_ATLAS_REGION(custom_index_symbol_inner)
  VESK_ATLAS_REGION(custom_index_label_outer)
  VESK_ATLAS_REGION(custom_index_label_inner)
  VESK_ATLAS_REGION(outer_both)
  VESK_ATLAS_REGION(outer_left)
  VESK_ATLAS_REGION(outer_right)
  VESK_ATLAS_REGION(inner_both)
  VESK_ATLAS_REGION(inner_left)
  VESK_ATLAS_REGION(inner_right)
  VESK_ATLAS_REGION(custom_index_symbol_outer_both)
  VESK_ATLAS_REGION(custom_index_symbol_outer_left)
  VESK_ATLAS_REGION(custom_index_symbol_outer_right)
  VESK_ATLAS_REGION(custom_index_symbol_inner_both)
  VESK_ATLAS_REGION(custom_index_symbol_inner_left)
  VESK_ATLAS_REGION(custom_index_symbol_inner_right)
  VESK_ATLAS_REGION(custom_index_label_both)
  VESK_ATLAS_REGION(custom_index_label_left)
  VESK_ATLAS_REGION(custom_index_label_right)
  VESK_ATLAS_REGION(custom_preview_btn_reset)
  VESK_ATLAS_REGION(custom_preview_btn_save)
  VESK_ATLAS_REGION(custom_preview_btn_share)
  VESK_ATLAS_REGION(custom_preview_btn_edit)
  VESK_ATLAS_REGION(gallery_heart)
  VESK_ATLAS_REGION(gallery_heart_empty)
  VESK_ATLAS_REGION(gallery_share)
  VESK_ATLAS_REGION(gallery_menu_like)
  VESK_ATLAS_REGION(gallery_menu_like_active)
  VESK_ATLAS_REGION(gallery_menu_share)
  VESK_ATLAS_REGION(mypage_edit_trash)
  VESK_ATLAS_REGION(mypage_edit_icon)
  VESK_ATLAS_REGION(custom_index_symbol_front)
  VESK_ATLAS_REGION(custom_index_label_front)
};

}  // namespace vesk::assets
