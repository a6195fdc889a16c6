#pragma once

#include <memory>
#include <string>

#include "app/display/custom/sunglass/stamp/webview/AbstractWebView.h"

namespace vesk::datas::custom::collaboration {
class PsGroupData;
}
namespace vesk::models {
class GlobalModel;
}

namespace vesk::display::custom::sunglass::stamp::webview {

// The stamp group picker over the lens tool menu: the list of sunglass groups, then the detail
// page of the one tapped; confirming makes it the group in work, loads its copyright image and
// opens the stamp tool. One picker at a time.
class StampListWebView : public AbstractWebView {
 public:
  static constexpr const char* LIST_PAGE = "collaboration_stamp.html";
  static constexpr const char* DETAIL_PAGE = "collaboration_detail_20150907.html";
  static constexpr const char* STAMP_TOOL_PATH = "sunglass_custom/stamp";

  StampListWebView();

  // Grows the picker out of the stamp button. Refused (false, a log line) while another picker
  // is open.
  bool show();

  int step() const { return _step; }
  bool accepting() const { return _accepting; }
  // The picker open now, or null.
  static std::shared_ptr<StampListWebView> current();

  // What the list and detail pages are handed on their ready.
  static Json listObject();
  static Json detailObject(const datas::custom::collaboration::PsGroupData& group);

  void destroy() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  using Group = std::shared_ptr<datas::custom::collaboration::PsGroupData>;

  void choose(const std::string& psGroupId);
  // The group in work, its copyright image loaded, then the stamp tool.
  void openStampTool(const Group& group);

  int _step = 0;
  bool _accepting = false;
  // The step-0 object went out: the list is the fresh one.
  bool _listed = false;
  // A copyright image is loading for a choice; cleared when it is there or an alert answers.
  bool _copyrightPending = false;
  framework::models::Handler _alertHandler;

  static std::weak_ptr<StampListWebView> _current;
  // The run it was opened in: a picker left open by an ended run never blocks a new one.
  std::weak_ptr<models::GlobalModel> _run;
};

}  // namespace vesk::display::custom::sunglass::stamp::webview
