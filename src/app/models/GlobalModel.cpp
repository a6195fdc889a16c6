/*
 * Holds the application's shared state and tells listeners about changes by event. Setters store
 * the value first and dispatch afterwards, so a handler reads the new state. Both alert methods
 * log, pass through refuseSecondAlert() and then hand over to the single VeskAlert instance.
 * clearEditDataAll() reaches across several sub-models and the stamp canvas to empty the current
 * design.
 */
#include "app/models/GlobalModel.h"

#include "app/VeskStr.h"
#include "app/display/VeskAlert.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/events/VeskEvent.h"
#include "app/framework/models/Model.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationBindings.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/models/mypage/MypageModel.h"
#include "app/models/order/OrderModel.h"
#include "app/models/social/SocialModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/Log.h"


namespace vesk::models {

namespace {

// The string table's texts hold nothing personal; any other message (a page's, a reply's) may
// be worded with what the customer typed, so the log gets its length only.
std::string loggableMessage(const std::string& message) {
  // Walks the ids "1", "2" and so on until the table throws, which is the loop's only end without
  // a match. Texts beyond the first missing id therefore count as unknown.
  if (message.empty()) return message;
  for (int id = 1;; ++id) {
    std::string text;
    try {
      text = VeskStr::getStringById(std::to_string(id));
    } catch (const std::exception&) {
      break;
    }
    if (text == message) return message;
  }
  // The size is in bytes, not characters: ten kana in UTF-8 are logged as "(30 bytes)".
  return "(" + std::to_string(message.size()) + " bytes)";
}
constexpr const char* kTwoAlerts = "アラートは２つ同時に使用できません";
}

GlobalModel::GlobalModel() {
  _order = std::make_shared<order::OrderModel>();
  _custom = std::make_shared<custom::CustomModel>();
  _social = std::make_shared<social::SocialModel>();
  _viewDeck = std::make_shared<common::ViewDeckModel>();
  _galleryModel = std::make_shared<gallery::GalleryModel>();
  _mypageModel = std::make_shared<mypage::MypageModel>();
  _tutorial = std::make_shared<framework::models::Model>();
  _collaboration = std::make_shared<custom::normal::CollaborationModel>();
  // Comes last because it links two sub-models, which must both exist by now.
  custom::normal::CollaborationBindings::bind(_collaboration, _custom);
}

GlobalModel::~GlobalModel() = default;

// Has no check for an equal value, unlike setTitle() and setTouchEnabled(), so a repeated
// assignment still makes listeners refresh the header.
void GlobalModel::setBackButtonEnabled(bool value) {
  _backButtonEnabled = value;
  dispatch(events::VeskEvent::UPDATE_HEADER);
}
void GlobalModel::setOkButtonEnabled(bool value) {
  _okButtonEnabled = value;
  dispatch(events::VeskEvent::UPDATE_HEADER);
}
void GlobalModel::setSkipButtonEnabled(bool value) {
  _skipButtonEnabled = value;
  dispatch(events::VeskEvent::UPDATE_HEADER);
}
void GlobalModel::setMenuButtonEnabled(bool value) {
  _menuButtonEnabled = value;
  dispatch(events::VeskEvent::UPDATE_HEADER);
}
void GlobalModel::setSaveButtonEnabled(bool value) {
  _saveButtonEnabled = value;
  dispatch(events::VeskEvent::UPDATE_HEADER);
}
void GlobalModel::setFinishButtonEnabled(bool value) {
  _finishButtonEnabled = value;
  dispatch(events::VeskEvent::UPDATE_HEADER);
}

void GlobalModel::setTouchEnabled(bool value) {
  // An equal value sends nothing, so a handler that sets the same value again does not start a
  // loop of events.
  if (_touchEnabled == value) return;
  _touchEnabled = value;
  dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
}

void GlobalModel::setTitle(const std::string& value) {
  if (_title == value) return;
  _title = value;
  dispatch(events::VeskEvent::UPDATE_TITLE);
}

// The set keeps each source once, so showing the same overlay twice needs one removal. If A and B
// show and A closes, B keeps the state true. Removing a source that is not in the set does
// nothing. No event is sent from here.
void GlobalModel::setIsModalShowing(bool value, const void* source) {
  if (value)
    _modalSources.insert(source);
  else
    _modalSources.erase(source);
}

// Reads isAlertShowing without setting it. Returns true when the caller must give up, and must be
// asked before the alert display is touched.
bool GlobalModel::refuseSecondAlert(const std::string& title) {
  if (!isAlertShowing) return false;
  // Dropped, not queued: the title tells which flow waits for a callback that never comes.
  runtime::core::Log::warn(std::string(kTwoAlerts) + ": " + loggableMessage(title));
  return true;
}

bool GlobalModel::alert(const std::string& title, const std::string& message, Callback callback,
                        const std::string& label) {
  // Logged before the check, so a refused alert leaves this line as well as the warning.
  runtime::core::Log::info("alert: " + loggableMessage(title) + " / " + loggableMessage(message));
  if (refuseSecondAlert(title)) return false;
  // The default label is looked up at each call, and just when the caller gave none.
  display::VeskAlert::getInstance()->showAlert(title, message, label.empty() ? VeskStr::getStringById("078") : label,
                                               std::move(callback));
  return true;
}

bool GlobalModel::yesNoAlert(const std::string& title, const std::string& message, const std::string& positiveLabel,
                             const std::string& negativeLabel, Callback positiveCallback, Callback negativeCallback) {
  runtime::core::Log::info("alert: " + loggableMessage(title) + " / " + loggableMessage(message));
  if (refuseSecondAlert(title)) return false;
  // Each label falls back on its own, so a caller may replace one and keep the default for the
  // other.
  display::VeskAlert::getInstance()->showYesNoAlert(
      title, message, positiveLabel.empty() ? VeskStr::getStringById("012") : positiveLabel,
      negativeLabel.empty() ? VeskStr::getStringById("013") : negativeLabel, std::move(positiveCallback),
      std::move(negativeCallback));
  return true;
}

// The prints are emptied in place rather than replaced, so whoever shares one of these bitmaps
// sees it go blank too. They are fetched before the custom model is cleared.
void GlobalModel::clearEditDataAll() {
  for (const auto& print : {_custom->fixInnerRightBitmapData, _custom->fixInnerLeftBitmapData,
                            _custom->fixOuterRightBitmapData, _custom->fixOuterLeftBitmapData,
                            _custom->fixSunglassBitmapData}) {
    // A print may be null, and is then skipped. Zero in all four channels is fully transparent
    // where the bitmap has alpha.
    if (print) print->fillRect(print->rect(), 0x00000000);
  }
  _collaboration->clear();
  display::custom::sunglass::stamp::StampCanvasSprite::getInstance()->clearUsePatterns();
  _custom->clear();
  _custom->setCustomData(nullptr);
}

}  // namespace vesk::models
