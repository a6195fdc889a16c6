#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/IsoTime.h"
#include "runtime/geom/Matrix.h"

namespace vesk::framework::command {
class Command;
}

namespace vesk::datas::custom::collaboration {

class PatternData;
class StampData;

// One collaboration set as the service sent it, read through getters: its publication window
// (judged once, when the record is made), price, restriction codes, its patterns and stamps
// once loaded, and its copyright image.
class PsGroupData : public std::enable_shared_from_this<PsGroupData> {
 public:
  using Json = nlohmann::ordered_json;
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;
  using TimePoint = runtime::core::IsoTime::TimePoint;

  static constexpr const char* VESK_ORIGINAL_GROUP_ID = "00000000";

  explicit PsGroupData(Json object);
  PsGroupData(Json object, TimePoint now);
  ~PsGroupData();

  const Json& object() const { return _object; }
  std::string psGroupId() const;
  std::string name() const;
  std::string contentBy() const;
  std::string thumbnailUrl() const;
  std::string copyrightUrl() const;
  // Whole units; a negative, missing or non-numeric price reads 0.
  std::uint32_t price() const { return _price; }
  Json patternIds() const;
  Json stampIds() const;
  Json patternRestrictions() const;
  Json stampRestrictions() const;
  bool hasPattern() const;
  bool royaltyFlag() const;

  // Inside the window when the record was made; a missing or unreadable date: outside.
  bool enabled() const { return _enabled; }
  // Enabled and published less than 5 days before.
  bool isNew() const { return _isNew; }

  // Flags of the restriction codes: false while the code is present.
  bool patternToolEnabled() const;
  bool stampToolEnabled() const;
  bool patternEffectEnabled() const;
  bool stampEffectEnabled() const;
  bool shareEnabled() const;
  bool stampRefrectEnabled() const;
  bool stampLayerEnabled() const;

  // The chosen pattern or stamp, -1 for none; a change dispatches
  // "collaboration_pattern_selected_index" on the collaboration model.
  int index() const { return _index; }
  void setIndex(int value);

  // The record at the index (the first for -1), none when there is no such record.
  std::shared_ptr<PatternData> getPatternAt(int index) const;
  std::shared_ptr<StampData> getStampAt(int index) const;
  int getPatternLnegth() const { return static_cast<int>(_patterns.size()); }
  int getStampLnegth() const { return static_cast<int>(_stamps.size()); }

  // Fetch the records and their thumbnails; completion is the thumbnail event on the model.
  // Cancel on the missing-thumbnail alert sends that event with the set unchanged, then calls
  // `cancel`.
  void loadPatterns(std::function<void()> cancel = nullptr);
  void loadStamps(std::function<void()> cancel = nullptr);
  void unloadPatterns();
  void unloadStamps();

  // Loads the copyright image and then calls back (the built-in set at once). Without an image
  // the overlay is hidden, an alert shows and there is no callback.
  void loadCopyright(std::function<void()> callback);
  const Bitmap& copyrightBitmapData() const { return _copyrightBitmapData; }
  // Places the copyright image on the right inner print of the print area; none without an image.
  std::optional<runtime::geom::Matrix> getCopyrightMatrix(const std::string& printArea) const;

  Json toObject() const;
  Json toSdkObject() const;
  static Json createVeskOriginalObject();

 private:
  std::string text(const char* key) const;
  Json list(const char* key) const;
  bool patternHas(const char* code) const;
  bool stampHas(const char* code) const;
  // Builds the records of one reply: one image load per thumbnail, then the records.
  void loadItems(bool patterns);
  void itemsArrived(bool patterns, const Json& reply);
  void thumbnailsLoaded(bool patterns, const Json& records, const std::vector<Bitmap>& thumbnails);

  Json _object;
  std::uint32_t _price = 0;
  bool _enabled = false;
  bool _isNew = false;
  int _index = -1;
  Bitmap _copyrightBitmapData;
  std::vector<std::shared_ptr<PatternData>> _patterns;
  std::vector<std::shared_ptr<StampData>> _stamps;
  std::shared_ptr<framework::command::Command> _loading;
  std::function<void()> _cancel;
  std::shared_ptr<framework::command::Command> _copyrightLoad;
};

}  // namespace vesk::datas::custom::collaboration
