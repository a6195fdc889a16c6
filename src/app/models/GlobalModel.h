#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/core/models/VeskModel.h"

namespace vesk::framework::models {
class Model;
}
namespace vesk::models::order {
class OrderModel;
}
namespace vesk::models::custom {
class CustomModel;
}
namespace vesk::models::custom::view3d {
class View3dModel;
}
namespace vesk::models::custom::normal {
class CollaborationModel;
}
namespace vesk::models::social {
class SocialModel;
}
namespace vesk::models::gallery {
class GalleryModel;
}
namespace vesk::models::mypage {
class MypageModel;
}
namespace vesk::models::common {
class ViewDeckModel;
}

namespace vesk::models {

// The app-wide model (Vesk::model()): owns the sub-models for the run, holds the header
// flags, the title, the touch switch and what overlay shows, names the active 3D preview and
// offers the one-at-a-time alerts and the wipe of the design being edited.
//
// Sub-models are made by the constructor in this order and never replaced: order, custom,
// social, viewDeck, galleryModel, mypageModel, tutorial, collaboration. One whose class is not
// part of the build yet reads null.
class GlobalModel : public core::models::VeskModel {
 public:
  using Callback = std::function<void()>;

  GlobalModel();
  ~GlobalModel() override;

  const std::shared_ptr<order::OrderModel>& order() const { return _order; }
  const std::shared_ptr<custom::CustomModel>& custom() const { return _custom; }
  const std::shared_ptr<social::SocialModel>& social() const { return _social; }
  const std::shared_ptr<common::ViewDeckModel>& viewDeck() const { return _viewDeck; }
  const std::shared_ptr<gallery::GalleryModel>& galleryModel() const { return _galleryModel; }
  const std::shared_ptr<mypage::MypageModel>& mypageModel() const { return _mypageModel; }
  const std::shared_ptr<framework::models::Model>& tutorial() const { return _tutorial; }
  const std::shared_ptr<custom::normal::CollaborationModel>& collaboration() const {
    return _collaboration;
  }

  // Header buttons: every assignment dispatches "update_header", also of the same value.
  bool backButtonEnabled() const { return _backButtonEnabled; }
  void setBackButtonEnabled(bool value);
  bool okButtonEnabled() const { return _okButtonEnabled; }
  void setOkButtonEnabled(bool value);
  bool skipButtonEnabled() const { return _skipButtonEnabled; }
  void setSkipButtonEnabled(bool value);
  bool menuButtonEnabled() const { return _menuButtonEnabled; }
  void setMenuButtonEnabled(bool value);
  bool saveButtonEnabled() const { return _saveButtonEnabled; }
  void setSaveButtonEnabled(bool value);
  bool finishButtonEnabled() const { return _finishButtonEnabled; }
  void setFinishButtonEnabled(bool value);

  // A change dispatches "update_touch_enabled".
  bool touchEnabled() const { return _touchEnabled; }
  void setTouchEnabled(bool value);
  // A change dispatches "update_title".
  const std::string& title() const { return _title; }
  void setTitle(const std::string& value);

  // Set by the alert while one is open. Whoever changes it, isTutorialShowing or the modal
  // state dispatches "update_touch_enabled" afterwards.
  bool isAlertShowing = false;
  bool isTutorialShowing = false;

  // Modal overlays showing. Each overlay passes itself, so one overlay closing leaves the
  // state set while another still shows; a caller without an identity shares one slot.
  bool isModalShowing() const { return !_modalSources.empty(); }
  void setIsModalShowing(bool value, const void* source = nullptr);

  // The preview that the frame loop renders and the preview touch turns (or null).
  const std::shared_ptr<custom::view3d::View3dModel>& active3dModel() const { return _active3dModel; }
  void setActive3dModel(std::shared_ptr<custom::view3d::View3dModel> model) { _active3dModel = std::move(model); }

  // Set while the part list scrolls; a one-tap latch of the title carousels.
  bool scrolling = false;
  bool titleClicked = false;

  // One-button alert; an empty label is string 078. Refused (with a log line naming the
  // title, the callback never runs) while an alert shows. The callback runs after it closed.
  // Returns whether the alert was shown.
  bool alert(const std::string& title, const std::string& message, Callback callback = nullptr,
             const std::string& label = "");
  // Two-button alert; empty labels are strings 012 and 013. Refused like alert().
  bool yesNoAlert(const std::string& title, const std::string& message, const std::string& positiveLabel = "",
                  const std::string& negativeLabel = "", Callback positiveCallback = nullptr,
                  Callback negativeCallback = nullptr);

  // Wipes the design being edited: empties the committed prints, clears the collaboration
  // and design models, drops the saved-design record and the lens stamps' placed ids.
  void clearEditDataAll();

 private:
  bool refuseSecondAlert(const std::string& title);

  std::shared_ptr<order::OrderModel> _order;
  std::shared_ptr<custom::CustomModel> _custom;
  std::shared_ptr<social::SocialModel> _social;
  std::shared_ptr<common::ViewDeckModel> _viewDeck;
  std::shared_ptr<gallery::GalleryModel> _galleryModel;
  std::shared_ptr<mypage::MypageModel> _mypageModel;
  std::shared_ptr<framework::models::Model> _tutorial;
  std::shared_ptr<custom::normal::CollaborationModel> _collaboration;

  bool _backButtonEnabled = false;
  bool _okButtonEnabled = false;
  bool _skipButtonEnabled = false;
  bool _menuButtonEnabled = true;
  bool _saveButtonEnabled = false;
  bool _finishButtonEnabled = false;
  bool _touchEnabled = true;
  std::string _title;
  std::set<const void*> _modalSources;
  std::shared_ptr<custom::view3d::View3dModel> _active3dModel;
};

}  // namespace vesk::models
