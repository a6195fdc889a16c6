#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/artwork/ArtworkClip.h"

namespace vesk::datas::custom {

// The 42 textures of the texture tool in panel order, each with the artwork symbol that draws
// it and the rule by which its tile fills a print.
class TexturePattern {
 public:
  // Single: one tile over one print, not repeated; OneHigh / TwoHigh: the tile repeated over a
  // rectangle one or two prints high.
  enum class Fill { Single, OneHigh, TwoHigh };

  static constexpr const char* VESK_01 = "vsk_01";
  static constexpr const char* VESK_02 = "vsk_02";
  static constexpr const char* VESK_03 = "vsk_03";
  static constexpr const char* VESK_04 = "vsk_04";
  static constexpr const char* VESK_05 = "vsk_05";
  static constexpr const char* VESK_06 = "vsk_06";
  static constexpr const char* VESK_07 = "vsk_07";
  static constexpr const char* VESK_08 = "vsk_08";
  static constexpr const char* VESK_09 = "vsk_09";
  static constexpr const char* VESK_10 = "vsk_10";
  static constexpr const char* VESK_11 = "vsk_11";
  static constexpr const char* VESK_12 = "vsk_12";
  static constexpr const char* VESK_13 = "vsk_13";
  static constexpr const char* VESK_14 = "vsk_14";
  static constexpr const char* VESK_15 = "vsk_15";
  static constexpr const char* VESK_16 = "vsk_16";
  static constexpr const char* VESK_17 = "vsk_17";
  static constexpr const char* VESK_18 = "vsk_18";
  static constexpr const char* ALOHA = "aloha";
  static constexpr const char* AMERICA = "america";
  static constexpr const char* ANIMAL = "animal";
  static constexpr const char* ARGYLE = "argyle";
  static constexpr const char* BLOCK = "block";
  static constexpr const char* CAMOUFLAGE = "camouflage";
  static constexpr const char* CYBAR = "cyber";
  static constexpr const char* DOT = "dot";
  static constexpr const char* FENCE = "fence";
  static constexpr const char* FLOWER = "flower";
  static constexpr const char* FRUIT = "fruit";
  static constexpr const char* HONEY = "honey";
  static constexpr const char* HOUNDSTOOTH = "houndstooth";
  static constexpr const char* JAPAN = "japan";
  static constexpr const char* NATIVE = "native";
  static constexpr const char* NODIC = "nordic";
  static constexpr const char* PAISLEY = "paisley";
  static constexpr const char* REGIMENTAL = "regimental";
  static constexpr const char* SKULL = "skull";
  static constexpr const char* SPLASH = "splash";
  static constexpr const char* STAR = "star";
  static constexpr const char* STRIPE = "stripe";
  static constexpr const char* TARTAN = "tartan";
  static constexpr const char* TRUMP = "trump";

  TexturePattern() = delete;

  // The same shared list on every read.
  static const std::vector<std::string>& patternNameList();
  // -1 for a name not in the table (a name with the prefix "original_" included).
  static int getIndexByName(const std::string& name);
  // ArgumentError naming the index when it lies outside 0 to 41.
  static std::string getNameByIndex(int index);
  // The artwork symbol of a texture; ArgumentError whose message is the name for an unknown one.
  static std::string getClassByName(const std::string& name);
  static Fill getFillByName(const std::string& name);
  // A new clip of the texture's artwork; ArgumentError whose message is the name.
  static runtime::artwork::ArtworkClipPtr getAssetByName(const std::string& name);
  static runtime::artwork::ArtworkClipPtr getAssetByIndex(int index);
};

}  // namespace vesk::datas::custom
