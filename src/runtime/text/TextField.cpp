/*
 * A text box that lays out, edits and draws its text. The text is held as code points in chars_
 * for editing and as UTF-8 in text_ for layout; setChars() keeps the two in step, and edits end
 * there. Changes to text, format or box go through relayout(), which renews the version that the
 * render cache depends on. Key presses and mouse presses arrive through listeners made in the
 * constructor, and focus changes go through FocusManager so that the stage, the input routing and
 * the events agree.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Stamp.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/FocusManager.h"
#include "runtime/text/TextInputRouter.h"
#include "runtime/text/Utf8.h"

namespace runtime::text {

TextField::TextField() {
  // The stage's listener is taken off again when the field leaves the stage or dies.
  auto self = [this] { return this; };
  // The listeners are kept as members because taking one off again needs the same object that was
  // added.
  onPress_ = events::makeListener([self](events::Event&) {
    TextField* f = self();
    if (f->type_ == Type::Input || f->selectable_) f->setFocus(true);
  });
  onStagePress_ = events::makeListener([self](events::Event& e) {
    TextField* f = self();
    if (!f->hasFocus()) return;
    auto* target = dynamic_cast<display::DisplayObject*>(e.target());
    // A press on the field itself keeps the focus; any other target takes it away.
    if (target == f) return;
    f->setFocus(false);
  });
  onKey_ = events::makeListener([self](events::Event& e) {
    TextField* f = self();
    // Keys act on an input field when the event was aimed at it, not when it merely passes
    // through.
    if (f->type_ != Type::Input || e.target() != f) return;
    auto& k = e.as<events::KeyboardEvent>();
    switch (k.keyCode()) {
      case events::Keyboard::BACKSPACE: f->deleteBackward(); break;
      case 46: f->deleteForward(); break;
      case events::Keyboard::ENTER:
        if (f->multiline_) f->replaceSelectedText("\n", true);
        break;
      // Moves the caret without a range; setSelection clamps, so at index 0 it stays at 0.
      case events::Keyboard::LEFT: f->setSelection(f->caretIndex() - 1, f->caretIndex() - 1); break;
      case events::Keyboard::RIGHT: f->setSelection(f->caretIndex() + 1, f->caretIndex() + 1); break;
      default: break;
    }
  });
  onAdded_ = events::makeListener([self](events::Event& e) {
    if (e.target() == self()) self()->onAddedToStage();
  });
  onRemoved_ = events::makeListener([self](events::Event& e) {
    if (e.target() == self()) self()->onRemovedFromStage();
  });
  addEventListener(events::MouseEvent::MOUSE_DOWN, onPress_);
  addEventListener(events::KeyboardEvent::KEY_DOWN, onKey_);
  addEventListener(events::Event::ADDED_TO_STAGE, onAdded_);
  addEventListener(events::Event::REMOVED_FROM_STAGE, onRemoved_);
  relayout();
}

TextField::~TextField() {
  unlistenStage();
}

void TextField::dispose() {
  // Must come before the base class's dispose(), because giving up the focus needs the stage.
  if (hasFocus()) setFocus(false);
  unlistenStage();
  display::DisplayObject::dispose();
}

void TextField::onAddedToStage() {
  display::Stage* s = stage();
  if (!s) return;
  // Drops the listeners from an earlier stage first, so the field listens to one stage at a time.
  unlistenStage();
  // Capture sees presses on anything below the stage; the plain one sees presses on the
  // stage itself (capture listeners do not run at the target).
  s->addEventListener(events::MouseEvent::MOUSE_DOWN, onStagePress_, true);
  s->addEventListener(events::MouseEvent::MOUSE_DOWN, onStagePress_, false);
  // A weak reference: the field does not keep the stage alive, and unlistenStage() can tell when
  // it is gone.
  listeningStage_ = s->weak_from_this();
}

void TextField::unlistenStage() {
  if (auto s = listeningStage_.lock()) {
    s->removeEventListener(events::MouseEvent::MOUSE_DOWN, onStagePress_, true);
    s->removeEventListener(events::MouseEvent::MOUSE_DOWN, onStagePress_, false);
  }
  listeningStage_.reset();
}

void TextField::onRemovedFromStage() {
  // Still attached while this runs: an object leaving the stage gives up its focus.
  if (hasFocus()) setFocus(false);
  unlistenStage();
}

void TextField::setText(const std::string& utf8) { setChars(Utf8::decode(utf8)); }

void TextField::appendText(const std::string& utf8) {
  std::u32string c = chars_;
  c += Utf8::decode(utf8);
  setChars(std::move(c));
}

// The single place where the text is replaced. The format goes back to the default one, so a
// format set by setTextFormat lasts until the next text change, typing included. The selection is
// clamped because the new text may be shorter. No change event is sent here.
void TextField::setChars(std::u32string chars) {
  chars_ = std::move(chars);
  text_ = Utf8::encode(chars_);
  format_ = defaultFormat_;
  selBegin_ = std::min(selBegin_, length());
  selEnd_ = std::min(selEnd_, length());
  relayout();
}

// Leaves the present text as it is; the format takes effect with the next text change.
void TextField::setDefaultTextFormat(const TextFormat& format) { defaultFormat_ = format; }

void TextField::setTextFormat(const TextFormat& format) {
  format_ = format;
  relayout();
}

void TextField::setType(Type type) {
  type_ = type;
  // The field keeps the stage focus but stops receiving text input.
  if (type_ == Type::Dynamic && hasFocus()) TextInputRouter::focusChanged(*stage(), nullptr);
}

void TextField::setRestrict(const std::string& pattern) {
  restrictText_ = pattern;
  restrict_ = TextRestrict(pattern);
}

// 0, which negative values also become, means no limit.
void TextField::setMaxChars(int n) { maxChars_ = std::max(0, n); }

void TextField::setEmbedFonts(bool v) {
  embedFonts_ = v;
  relayout();
}

void TextField::setWordWrap(bool v) {
  wordWrap_ = v;
  relayout();
}

void TextField::setMultiline(bool v) {
  multiline_ = v;
  relayout();
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  relayout();
}

void TextField::setWidth(double w) {
  const double s = std::abs(scaleX());
  // The box is stored unscaled: a width of 200 at scale 2 stores 100. A scale of 0 would divide by
  // zero, so the width is then taken as given.
  boxWidth_ = std::max(0.0, s > 0 ? w / s : w);
  relayout();
}

void TextField::setHeight(double h) {
  const double s = std::abs(scaleY());
  boxHeight_ = std::max(0.0, s > 0 ? h / s : h);
  relayout();
}

// Lays the text out anew and, with auto size, fits the box to it. The version is renewed even if
// nothing visible changed, which costs a redraw but keeps the cache from showing old glyphs.
void TextField::relayout() {
  layoutVersion_ = core::Stamp::next();
  const double inner = boxWidth_ - 2 * kGutter;
  const double wrap = wordWrap_ ? inner : 0;
  layout_.update(text_, format_, embedFonts_, multiline_, wrap, autoSize_ == AutoSize::None ? inner : 0);
  if (autoSize_ == AutoSize::None) return;
  // With word wrap the width is what the lines break at, so only the height follows the text.
  const double w = wordWrap_ ? boxWidth_ : std::ceil(layout_.textWidth() + 2 * kGutter);
  const double h = std::ceil(layout_.textHeight() + 2 * kGutter);
  // Growth is measured in the parent's units. A box going from 100 to 140 at scale 1 grows by 40:
  // Center moves x left by 20, Right by 40, and otherwise the left edge stays.
  const double grow = (w - boxWidth_) * scaleX();
  if (autoSize_ == AutoSize::Center) setX(x() - grow / 2);
  if (autoSize_ == AutoSize::Right) setX(x() - grow);
  boxWidth_ = w;
  boxHeight_ = h;
}

void TextField::setSelection(int begin, int end) {
  // The ends are stored as given, so begin may lie after end; edits read them through
  // selectionBeginIndex() and selectionEndIndex().
  selBegin_ = std::clamp(begin, 0, length());
  selEnd_ = std::clamp(end, 0, length());
}

// Replaces the selection, or inserts at the caret when it is empty. The restrict pattern, the
// length limit and the change event apply to user input alone; program calls skip all three.
void TextField::replaceSelectedText(const std::string& utf8, bool userInput) {
  std::u32string add = Utf8::decode(utf8);
  if (userInput) {
    std::u32string kept;
    for (char32_t c : add)
      if (restrict_.admits(c) && (multiline_ || (c != U'\n' && c != U'\r'))) kept.push_back(c);
    add = std::move(kept);
  }
  const int b = selectionBeginIndex(), e = selectionEndIndex();
  if (userInput && maxChars_ > 0) {
    // The selected characters are about to go, so they count as free. With a limit of 10, a length
    // of 8 and 3 selected, 10 - (8 - 3) leaves room for 5.
    const int room = std::max(0, maxChars_ - (length() - (e - b)));
    if (static_cast<int>(add.size()) > room) add.resize(static_cast<std::size_t>(room));
  }
  // Nothing to insert and nothing to remove: no relayout and no event. Filtered input over a
  // selection still deletes the selection.
  if (add.empty() && b == e) return;
  std::u32string c = chars_;
  c.replace(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b), add);
  const int caret = b + static_cast<int>(add.size());
  setChars(std::move(c));
  // Set after setChars(), which merely clamps the old selection. Replacing "bc" in "abcd" by "X"
  // gives "aXd" with the caret at 2.
  selBegin_ = selEnd_ = caret;
  if (userInput) userChanged();
}

void TextField::deleteBackward() {
  int b = selectionBeginIndex(), e = selectionEndIndex();
  if (b == e) {
    if (b == 0) return;
    // With no selection, the character before the caret is taken: in "abc" with the caret at 2,
    // "b" goes and the caret ends at 1.
    --b;
  }
  std::u32string c = chars_;
  c.erase(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b));
  setChars(std::move(c));
  selBegin_ = selEnd_ = b;
  userChanged();
}

void TextField::deleteForward() {
  int b = selectionBeginIndex(), e = selectionEndIndex();
  if (b == e) {
    if (e >= length()) return;
    // Takes the character after the caret, so the caret itself stays where it is.
    ++e;
  }
  std::u32string c = chars_;
  c.erase(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b));
  setChars(std::move(c));
  selBegin_ = selEnd_ = b;
  userChanged();
}

// Sent after text and caret are both final, so a listener reads the finished state. The event
// bubbles.
void TextField::userChanged() {
  events::Event change(events::Event::CHANGE, true);
  dispatchEvent(change);
}

bool TextField::hasFocus() const {
  display::Stage* s = stage();
  return s && s->focus().get() == this;
}

void TextField::setFocus(bool focused) {
  display::Stage* s = stage();
  if (!s) return;
  if (focused) {
    FocusManager::setFocus(*s, sharedAs<display::DisplayObject>());
    // Checked again because a focus listener may have passed the focus on. An input field that
    // already had the focus also gets here, so a press on it moves the caret to the end.
    if (type_ == Type::Input && hasFocus()) {
      selBegin_ = selEnd_ = length();
      TextInputRouter::requestSoftKeyboard(true);
    }
  } else if (hasFocus()) {
    // A field without the focus must not clear that of another object.
    FocusManager::clearFocus(*s);
  }
}

geom::Rectangle TextField::localBoundsSelf() const { return {0, 0, boxWidth_, boxHeight_}; }

bool TextField::hitTestSelf(const geom::Point& p) const { return localBoundsSelf().containsPoint(p); }

std::uint64_t TextField::frameStamp() const {
  // Packs both colours and both flags into one number: a white background (0xFFFFFF), black border
  // and both flags on give 0x00FFFFFF00000003. 24-bit colours do not overlap.
  return (std::uint64_t(backgroundColor_) << 32) | (std::uint64_t(borderColor_) << 2) |
         (std::uint64_t(background_) << 1) | std::uint64_t(border_);
}

std::uint64_t TextField::contentStamp() const {
  std::uint64_t h = display::DamageTracker::mix(layoutVersion_, frameStamp());
  h = display::DamageTracker::mix(h, boxWidth_);
  return display::DamageTracker::mix(h, boxHeight_);
}

void TextField::render(display::RenderContext& ctx) const {
  // Glyphs are kept as an image while the field stays as it is; the box and its border bound it.
  cache_.paint(ctx, localBoundsSelf(), 2, layoutVersion_, frameStamp(),
               [this](cairo_t* cr, const display::RenderContext& c) { renderDirect(cr, c); });
}

void TextField::renderDirect(cairo_t* cr, const display::RenderContext& ctx) const {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
  if (background_) {
    const std::uint32_t c = backgroundColor_;
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, ctx.alpha);
    // Keeps the rectangle as the current path, since the clip below needs it.
    cairo_fill_preserve(cr);
  }
  // Text that overflows the box is cut off; the restore lifts the clip again before the border is
  // drawn.
  cairo_clip(cr);
  layout_.paint(cr, kGutter, kGutter, ctx.alpha);
  cairo_restore(cr);
  if (border_) {
    cairo_save(cr);
    const std::uint32_t c = borderColor_;
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, ctx.alpha);
    cairo_set_line_width(cr, 1);
    // Half a unit inwards puts the one-unit line within the box: at width 100 it covers 0 to 1 and
    // 99 to 100. The max keeps a box smaller than 1 from giving a negative size.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace runtime::text
