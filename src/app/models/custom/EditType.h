/*
 * Names the editing tools as string constants suited to CustomModel::setEditType(), which keeps
 * the choice in an optional std::string, so == there compares characters and an empty optional
 * means that no tool is set.
 */
#pragma once

namespace vesk::models::custom {

// The tool in use; compared as plain strings everywhere.
struct EditType {
  static constexpr const char* TYPE_PAINT = "paint";
  static constexpr const char* TYPE_STAMP = "stamp";
  static constexpr const char* TYPE_PHOTO = "photo";
  static constexpr const char* TYPE_TEXT = "text";
  static constexpr const char* TYPE_PATTERN = "pattern";
  static constexpr const char* TYPE_COLLABORATION_PATTERN = "collaboration_pattern";
  static constexpr const char* TYPE_FILTER = "filter";
  static constexpr const char* TYPE_COLOR = "color";
  static constexpr const char* TYPE_TAGMIX = "tagmix";
};

}  // namespace vesk::models::custom
