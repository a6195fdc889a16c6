#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/RenderCache.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextRestrict.h"

namespace runtime::text {

// A box of text laid out with Pango in one format. Dynamic fields show text that code sets;
// input fields also take typed text while they hold the stage focus: a press on the field
// gives it the focus and asks for the soft keyboard, a press elsewhere on the stage takes
// the focus away. Typed text passes the restriction and the character limit, lands at the
// caret and sends "change". Text set by code is taken as it is and sends nothing.
// Indices and lengths count characters (code points). The text sits 2 pixels inside the box.
class TextField : public display::DisplayObject {
 public:
  enum class Type { Dynamic, Input };
  enum class AutoSize { None, Left, Center, Right };
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(const std::string& utf8);
  void appendText(const std::string& utf8);
  int length() const { return static_cast<int>(chars_.size()); }

  // The format of text set from now on; setTextFormat applies to the present text, which
  // here is all of it, so both leave the field in one format.
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& format);
  const TextFormat& getTextFormat() const { return format_; }
  void setTextFormat(const TextFormat& format);

  Type type() const { return type_; }
  void setType(Type type);
  const std::string& restrict() const { return restrictText_; }
  void setRestrict(const std::string& pattern);
  int maxChars() const { return maxChars_; }  // 0: no limit
  void setMaxChars(int n);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool v);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
  void setNeedsSoftKeyboard(bool v) { needsSoftKeyboard_ = v; }
  bool background() const { return background_; }
  void setBackground(bool v) {
    background_ = v;
    markChanged();
  }
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t rgb) {
    backgroundColor_ = rgb;
    markChanged();
  }
  bool border() const { return border_; }
  void setBorder(bool v) {
    border_ = v;
    markChanged();
  }
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t rgb) {
    borderColor_ = rgb;
    markChanged();
  }

  // The laid-out text's size (margins included, gutter excluded) and line count.
  double textWidth() const { return layout_.textWidth(); }
  double textHeight() const { return layout_.textHeight(); }
  int numLines() const { return layout_.lineCount(); }

  // The box in local units (what autoSize adjusts); width()/height() are these times the scale.
  double fieldWidth() const { return boxWidth_; }
  double fieldHeight() const { return boxHeight_; }
  void setWidth(double w) override;
  void setHeight(double h) override;

  // Caret and selection.
  int caretIndex() const { return selEnd_; }
  int selectionBeginIndex() const { return std::min(selBegin_, selEnd_); }
  int selectionEndIndex() const { return std::max(selBegin_, selEnd_); }
  void setSelection(int begin, int end);
  // Replaces the selection (or inserts at the caret). As typing (userInput), the text is
  // filtered by the restriction, cut to the character limit and announced with "change".
  void replaceSelectedText(const std::string& utf8, bool userInput = false);
  void deleteBackward();
  void deleteForward();

  // Whether this field holds its stage's focus.
  bool hasFocus() const;
  // Takes (or gives up) the stage focus; an input field taking it asks for the soft keyboard.
  void setFocus(bool focused);

  geom::Rectangle localBoundsSelf() const override;
  bool hitTestSelf(const geom::Point& local) const override;
  void render(display::RenderContext& context) const override;
  std::uint64_t contentStamp() const override;
  void dispose() override;

 private:
  void relayout();
  void renderDirect(cairo_t* cr, const display::RenderContext& context) const;
  void setChars(std::u32string chars);
  void userChanged();
  void onAddedToStage();
  void onRemovedFromStage();
  void unlistenStage();

  std::string text_;
  std::u32string chars_;
  TextFormat defaultFormat_;
  TextFormat format_;
  TextLayout layout_;
  Type type_ = Type::Dynamic;
  std::string restrictText_;
  TextRestrict restrict_;
  int maxChars_ = 0;
  bool selectable_ = true;
  bool embedFonts_ = false;
  bool wordWrap_ = false;
  bool multiline_ = false;
  AutoSize autoSize_ = AutoSize::None;
  bool needsSoftKeyboard_ = false;
  bool background_ = false;
  std::uint32_t backgroundColor_ = 0xFFFFFF;
  bool border_ = false;
  std::uint32_t borderColor_ = 0x000000;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  int selBegin_ = 0;
  int selEnd_ = 0;

  events::Listener onPress_;
  events::Listener onStagePress_;
  events::Listener onKey_;
  events::Listener onAdded_;
  events::Listener onRemoved_;
  std::weak_ptr<events::EventDispatcher> listeningStage_;
  std::uint64_t layoutVersion_ = 0;
  // The box's background and border, as one number.
  std::uint64_t frameStamp() const;
  mutable display::RenderCache cache_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace runtime::text
