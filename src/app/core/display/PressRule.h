#pragma once

namespace runtime::display {
class Stage;
}

namespace vesk::core::display {

// Which touches the editor tools may take. A touch whose finger came down while a modal alert,
// a modal overlay (loading, saving, sending, share) or a spotlight tutorial was up belongs to
// that overlay: no tool takes its press, its moves or its release, even when the overlay
// has gone before the finger lifts. The rule is taken as the finger comes down, before any
// object hears the touch, so a tap that closes an alert never reaches a tool beneath.
class PressRule {
 public:
  // Watches the pointer changes of the classic stage, where the tools listen.
  static void observe(runtime::display::Stage& stage);
  static void reset();

  // Whether an overlay that keeps touches from the tools is up now.
  static bool overlayUp();
  // Whether the touch of this finger is the overlay's. A finger the rule has not seen come
  // down is judged by the overlays up now.
  static bool ignores(int touchId);
  // The same for the primary pointer, which the mouse events follow.
  static bool ignoresPrimary();
};

}  // namespace vesk::core::display
