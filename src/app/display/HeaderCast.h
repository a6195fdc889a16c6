#pragma once

#include <memory>
#include <string>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/display/CastButton.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Quad.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// The bar across the top of every screen: title, back, one of OK / finish / skip / save, the
// menu button that opens the view deck (on the overlay layer) and the editor's step
// indicator. It keeps no state: the buttons follow the global model's flags and a tap only
// dispatches an event name on the global model.
class HeaderCast : public framework::casts::CastSprite {
 public:
  static constexpr const char* TRIGERD_BACK = "trigerd_back";
  static constexpr const char* TRIGERD_OK = "trigerd_ok";
  static constexpr const char* TRIGERD_SKIP = "trigerd_skip";
  static constexpr const char* TRIGERD_SAVE = "trigerd_save";
  static constexpr const char* LOGO_TITLE = "[logo]";

  HeaderCast();
  ~HeaderCast() override;

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void destroy() override;

  const std::shared_ptr<runtime::display::Quad>& background() const { return _background; }
  const std::shared_ptr<runtime::text::TextField>& titleField() const { return _title; }
  const std::shared_ptr<framework::display::CastButton>& backButton() const { return _back; }
  const std::shared_ptr<framework::display::CastButton>& okButton() const { return _ok; }
  const std::shared_ptr<framework::display::CastButton>& finishButton() const { return _finish; }
  const std::shared_ptr<framework::display::CastButton>& skipButton() const { return _skip; }
  const std::shared_ptr<framework::display::CastButton>& saveButton() const { return _save; }
  const std::shared_ptr<runtime::artwork::ArtworkClip>& menuButton() const { return _menu; }
  const std::shared_ptr<runtime::display::DisplayObject>& stepIndicator() const { return _navigator; }

 private:
  std::shared_ptr<framework::display::CastButton> makeButton(const std::string& texture, double padding = 0);
  void tap(const char* event, void (*sound)());
  void updateHeader();
  void updateTitle();
  void onMenuClick();
  void onViewDeckUpdate();

  std::shared_ptr<runtime::display::Quad> _background;
  std::shared_ptr<runtime::text::TextField> _title;
  std::shared_ptr<framework::display::CastButton> _back, _ok, _finish, _skip, _save;
  std::shared_ptr<runtime::artwork::ArtworkClip> _menu;
  std::shared_ptr<runtime::display::DisplayObject> _navigator;
  framework::models::Handler _headerHandler, _titleHandler, _deckHandler;
  runtime::events::Listener _menuListener;
  runtime::tween::TweenPtr _navigatorTween;
  runtime::tween::TweenPtr _menuTween;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
  bool _created = false;
};

}  // namespace vesk::display
