#pragma once

namespace runtime::ui {

// When a scroll container scrolls along an axis: Auto when its content is larger than its
// view, On always (a short list still stretches and springs back), Off never.
enum class ScrollPolicy { Auto, On, Off };

}  // namespace runtime::ui
