#pragma once

namespace runtime::events {

// A finger's phase within one touch event. Stationary: down and not moved in this event.
enum class TouchPhase { Began, Moved, Stationary, Ended };

const char* toString(TouchPhase phase);

}  // namespace runtime::events
