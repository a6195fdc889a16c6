#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"
#include "app/models/custom/ICollaborationCanvas.h"
#include "app/models/custom/ICustomExplorer.h"
#include "app/models/custom/ITextCanvas.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace vesk::datas::custom {
class CustomData;
}

namespace vesk::models::custom {

namespace normal {
class PaintModel;
class TextModel;
class IndexModel;
class PhotoModel;
class TextureModel;
class FilterModel;
class ColorModel;
class StampModel;
}  // namespace normal
namespace sunglass {
class SunglassPaintModel;
namespace pattern {
class SunglassPatternModel;
}  // namespace pattern
class SunglassStampModel;
class SunglassTextModel;
class SunglassUploadModel;
}  // namespace sunglass
namespace view3d {
class View3dModel;
}

// The design being edited: mode, part, tool, editor state and step, the zoom pan, the working
// and committed prints with their compose and commit, the tool models and the 3D preview of
// the design. One instance for the run.
class CustomModel : public core::models::VeskModel {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  static constexpr const char* STATE_STANDBY = "standby";
  static constexpr const char* STATE_ZOOM = "zoom";
  static constexpr const char* STATE_3D_VIEW = "3d_view";
  static constexpr const char* STATE_SHUFFLE = "shuffle";

  static constexpr int TEMPLE_WIDTH = 1573;
  static constexpr int TEMPLE_HEIGHT = 312;
  static constexpr int LENS_WIDTH = 1558;
  static constexpr int LENS_HEIGHT = 504;

  CustomModel();
  ~CustomModel() override;

  const std::string& mode() const { return _mode; }
  void setMode(const std::string& mode) { _mode = mode; }
  const std::string& editPart() const { return _editPart; }
  void setEditPart(const std::string& part);
  const std::optional<std::string>& editType() const { return _editType; }
  void setEditType(const std::optional<std::string>& type);
  const std::string& state() const { return _state; }
  void setState(const std::string& state);
  unsigned step() const { return _step; }
  void setStep(unsigned step);
  bool previewMode() const { return _previewMode; }
  void setPreviewMode(bool value);
  double x() const { return _x; }
  void setX(double value);
  double y() const { return _y; }
  void setY(double value);
  const std::optional<double>& sliderPosition() const { return _sliderPosition; }
  void setSliderPosition(double value);
  bool panelShowing() const { return _panelShowing; }
  void setPanelShowing(bool value) { _panelShowing = value; }
  const std::shared_ptr<datas::custom::CustomData>& customData() const { return _customData; }
  void setCustomData(std::shared_ptr<datas::custom::CustomData> data) { _customData = std::move(data); }

  bool saved = false;
  bool isSliding = false;

  const std::shared_ptr<normal::ColorModel>& color() const { return _color; }
  const std::shared_ptr<normal::PaintModel>& paint() const { return _paint; }
  const std::shared_ptr<normal::StampModel>& stamp() const { return _stamp; }
  const std::shared_ptr<normal::TextModel>& text() const { return _text; }
  const std::shared_ptr<normal::IndexModel>& index() const { return _index; }
  const std::shared_ptr<normal::FilterModel>& filter() const { return _filter; }
  const std::shared_ptr<normal::PhotoModel>& photo() const { return _photo; }
  const std::shared_ptr<normal::TextureModel>& texture() const { return _texture; }
  const std::shared_ptr<view3d::View3dModel>& view3d() const { return _view3d; }
  const std::shared_ptr<sunglass::SunglassPaintModel>& sunglassPaint() const { return _sunglassPaint; }
  const std::shared_ptr<sunglass::pattern::SunglassPatternModel>& sunglassPattern() const { return _sunglassPattern; }
  const std::shared_ptr<sunglass::SunglassStampModel>& sunglassStamp() const { return _sunglassStamp; }
  const std::shared_ptr<sunglass::SunglassTextModel>& sunglassText() const { return _sunglassText; }
  const std::shared_ptr<sunglass::SunglassUploadModel>& sunglassUpload() const { return _sunglassUpload; }

  bool isSunglass() const;
  int outputWidth() const;
  int outputHeight() const;
  double contentToOutputScale() const;
  double outputToContentScale() const;
  double displayPrintHeight() const { return outputHeight() * outputToContentScale(); }
  double scale() const;

  // Working prints (get/set) and committed prints (public).
  const Bitmap& outerLeftBitmapData() const { return _outerLeft; }
  void setOuterLeftBitmapData(Bitmap b) { _outerLeft = std::move(b); }
  const Bitmap& outerRightBitmapData() const { return _outerRight; }
  void setOuterRightBitmapData(Bitmap b) { _outerRight = std::move(b); }
  const Bitmap& innerLeftBitmapData() const { return _innerLeft; }
  void setInnerLeftBitmapData(Bitmap b) { _innerLeft = std::move(b); }
  const Bitmap& innerRightBitmapData() const { return _innerRight; }
  void setInnerRightBitmapData(Bitmap b) { _innerRight = std::move(b); }
  const Bitmap& sunglassBitmapData() const { return _sunglass; }
  Bitmap fixOuterLeftBitmapData;
  Bitmap fixOuterRightBitmapData;
  Bitmap fixInnerLeftBitmapData;
  Bitmap fixInnerRightBitmapData;
  Bitmap fixSunglassBitmapData;

  // The working and committed print of the current part (the lens print in sunglass mode,
  // made on demand); null for a part without a face or a print not made yet.
  Bitmap getActiveEditData();
  Bitmap getActiveFixData();

  // Resets for a new editing pass: working prints restored, tool models cleared, pan and state
  // reset without events, then "clear".
  void clear() override;
  void save(std::function<void()> callback, const std::string& type);
  void loadProject(std::shared_ptr<datas::custom::CustomData> data, std::function<void()> cancelHandler = nullptr);

  Bitmap createEmptyPrintData() const;
  static Bitmap createEmptySunglassPrintData();

  // Compose a tool drawing into the working print of the current part (with the mirrored copy
  // on the twin face for the *_both parts), rebuilt from the committed print each time.
  void drawBitmapData(const runtime::bitmap::IBitmapDrawable& source, double scale = 1);
  void drawBitmapDataForText(ITextCanvas& textCanvas, double scale = 1);
  void drawBitmapDataForEffectText(const runtime::bitmap::BitmapData& textCanvas,
                                   const runtime::bitmap::BitmapData& textCanvas2);
  void drawBitmapDataForCollaboration(ICollaborationCanvas& canvas, double scale = 1);
  // Commit: the working prints of the current part become the committed ones.
  void drawEditDataToFixData();
  // Every working print restored from its committed print.
  void drawFixDataToEditData();
  void drawSubglassBitmapDataFromMyPage();
  bool isPainted() const;
  // Takes the eyeglass tool canvases off wherever they are shown.
  void removeCanvas();

  // Seams until the app's globals hold these: the store that saves and opens designs, the
  // wipe of the design being edited, device pixels per content unit, and where the tool
  // canvases are (in the order removeCanvas() detaches them).
  void setExplorer(std::shared_ptr<ICustomExplorer> explorer) { _explorer = std::move(explorer); }
  std::function<void()> clearEditDataAll;
  static std::function<double()> contentScaleProvider;
  static std::function<std::vector<std::shared_ptr<runtime::display::DisplayObject>>()> canvasProvider;

 private:
  enum class Face { OuterLeft, OuterRight, InnerLeft, InnerRight };
  Bitmap& working(Face face);
  Bitmap& committed(Face face);
  // Working print of a face emptied and laid over with its committed print.
  runtime::bitmap::BitmapData& prepare(Face face);
  runtime::bitmap::BitmapData& prepareLens();
  // The primary and twin faces of a *_both part.
  bool bothFaces(Face& primary, Face& twin) const;
  bool singleFace(Face& face) const;
  runtime::geom::Matrix mirrored(const runtime::geom::Matrix& m) const;
  void commitFace(Face face);
  static bool isEmptyPrint(const Bitmap& print);
  void defaultClearEditDataAll();

  std::string _mode = "temple";
  std::string _editPart = "inner_right";
  std::optional<std::string> _editType;
  std::string _state = STATE_STANDBY;
  unsigned _step = 0;
  bool _previewMode = false;
  double _x = 0;
  double _y = 0;
  std::optional<double> _sliderPosition;
  bool _panelShowing = false;
  std::shared_ptr<datas::custom::CustomData> _customData;

  std::shared_ptr<normal::PaintModel> _paint;
  std::shared_ptr<normal::TextModel> _text;
  std::shared_ptr<normal::IndexModel> _index;
  std::shared_ptr<normal::PhotoModel> _photo;
  std::shared_ptr<view3d::View3dModel> _view3d;
  std::shared_ptr<normal::TextureModel> _texture;
  std::shared_ptr<normal::FilterModel> _filter;
  std::shared_ptr<normal::ColorModel> _color;
  std::shared_ptr<normal::StampModel> _stamp;
  std::shared_ptr<ICustomExplorer> _explorer;
  std::shared_ptr<sunglass::SunglassPaintModel> _sunglassPaint;
  std::shared_ptr<sunglass::pattern::SunglassPatternModel> _sunglassPattern;
  std::shared_ptr<sunglass::SunglassStampModel> _sunglassStamp;
  std::shared_ptr<sunglass::SunglassTextModel> _sunglassText;
  std::shared_ptr<sunglass::SunglassUploadModel> _sunglassUpload;

  Bitmap _outerLeft;
  Bitmap _outerRight;
  Bitmap _innerLeft;
  Bitmap _innerRight;
  Bitmap _sunglass;
};

}  // namespace vesk::models::custom
