/*
 * Keeps two bitmaps for each printable surface, a working one and a committed one, for the four
 * temple faces and the lens. The mode picks lens or temples, and the edit part then picks one face
 * or a mirrored pair. A compose call first resets the working print from the committed print and
 * then draws the tool's output over it, so nothing is kept until drawEditDataToFixData() copies
 * the working print back. drawFixDataToEditData() goes the other way and drops uncommitted
 * drawing. The setters for part, tool, state, step and position announce changes by event, while
 * saving and opening go to the explorer.
 */
#include "app/models/custom/CustomModel.h"

#include <stdexcept>

#include "app/Vesk.h"
#include "app/events/CustomEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/normal/ColorModel.h"
#include "app/models/custom/normal/FilterModel.h"
#include "app/models/custom/normal/IndexModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PhotoModel.h"
#include "app/models/custom/normal/StampModel.h"
#include "app/models/custom/normal/TextModel.h"
#include "app/models/custom/normal/TextureModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/models/custom/sunglass/pattern/SunglassPatternModel.h"
#include "app/models/custom/sunglass/SunglassStampModel.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/net/VeskExplorer.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace vesk::models::custom {

using runtime::bitmap::BitmapData;
using runtime::geom::Matrix;
using Event = events::CustomEvent;

// Both hooks are static and so shared by all instances. canvasProvider starts empty, which makes
// removeCanvas() do nothing until one is assigned.
std::function<double()> CustomModel::contentScaleProvider = [] { return Vesk::contentScale(); };
std::function<std::vector<std::shared_ptr<runtime::display::DisplayObject>>()> CustomModel::canvasProvider;

CustomModel::CustomModel()
    : _paint(std::make_shared<normal::PaintModel>()),
      _text(std::make_shared<normal::TextModel>()),
      _index(std::make_shared<normal::IndexModel>()),
      _photo(std::make_shared<normal::PhotoModel>()),
      _view3d(std::make_shared<view3d::View3dModel>()),
      _texture(std::make_shared<normal::TextureModel>()),
      _filter(std::make_shared<normal::FilterModel>()),
      _color(std::make_shared<normal::ColorModel>()),
      _stamp(std::make_shared<normal::StampModel>()),
      _sunglassPaint(std::make_shared<sunglass::SunglassPaintModel>()),
      _sunglassPattern(std::make_shared<sunglass::pattern::SunglassPatternModel>()),
      _sunglassStamp(std::make_shared<sunglass::SunglassStampModel>()),
      _sunglassText(std::make_shared<sunglass::SunglassTextModel>()),
      _sunglassUpload(std::make_shared<sunglass::SunglassUploadModel>()) {
  // The global model's wipe when this is the design model of the run.
  clearEditDataAll = [this] {
    // The identity test runs when the wipe is called, not during construction, so an instance that
    // is not the global design wipes only its own data.
    if (Vesk::model().custom().get() == this) Vesk::model().clearEditDataAll();
    else defaultClearEditDataAll();
  };
  // Built last because it receives *this, when the tool models already exist.
  _explorer = std::make_shared<net::VeskExplorer>(*this);
}

CustomModel::~CustomModel() = default;

void CustomModel::setEditPart(const std::string& part) {
  // An unchanged part sends nothing. A changed one sends the same event as setEditType(), so a
  // listener cannot tell from the event which of the two moved.
  if (part == _editPart) return;
  _editPart = part;
  dispatch(Event::UPDATE_EDIT_TYPE);
}

// Has no equality test, so choosing the same tool again still notifies listeners.
void CustomModel::setEditType(const std::optional<std::string>& type) {
  _editType = type;
  dispatch(Event::UPDATE_EDIT_TYPE);
}

void CustomModel::setState(const std::string& state) {
  if (state == _state) return;
  _state = state;
  dispatch(Event::UPDATE_STATE);
}

void CustomModel::setStep(unsigned step) {
  if (step == _step) return;
  _step = step;
  dispatch(Event::UPDATE_STEP);
}

void CustomModel::setPreviewMode(bool value) {
  if (value == _previewMode) return;
  _previewMode = value;
  dispatch(Event::UPDATE_PREVIEW_MODE);
}

// Setting x and then y sends two events, and the first is seen with the old y.
void CustomModel::setX(double value) {
  _x = value;
  dispatch(Event::UPDATE_POSITION);
}

void CustomModel::setY(double value) {
  _y = value;
  dispatch(Event::UPDATE_POSITION);
}

// Turns a slider position into a pan offset. The input is clamped to 0..1, so 1.3 is stored as 1.
// In temple mode with a content scale of 1, position 0.5 gives x = -4 * 0.5 * 820 = -1640; in
// sunglass mode it gives -2.4 * 0.5 * 534 = -640.8.
void CustomModel::setSliderPosition(double value) {
  const double p = value > 1 ? 1 : (value < 0 ? 0 : value);
  _sliderPosition = p;
  const double cs = contentScaleProvider ? contentScaleProvider() : 1.0;
  if (isSunglass()) {
    _x = -scale() * p * 534 * cs;
    _y = 0;
  } else {
    _x = -scale() * p * 820 * cs;
    if (_editPart == EditPart::INNER_RIGHT || _editPart == EditPart::OUTER_LEFT) {
      // The vertical shift is confined to the last quarter of the travel and starts from 0, so the
      // pan does not jump: 0.75 gives 0, 0.875 gives -175 and 1 gives -350, before the content
      // scale.
      _y = p > 0.75 ? -350 * (p - 0.75) / 0.25 * cs : 0;
    } else if (_editPart == EditPart::INNER_BOTH || _editPart == EditPart::INNER_LEFT ||
               _editPart == EditPart::OUTER_BOTH || _editPart == EditPart::OUTER_RIGHT) {
      // The same ramp at the opposite end: 0 gives -350, 0.125 gives -175, and from 0.25 on it
      // stays 0. A part matched by neither branch keeps its previous y.
      _y = p < 0.25 ? -350 * (1 - p / 0.25) * cs : 0;
    }
  }
  // The fields are written directly above so that x and y reach listeners together in one event.
  dispatch(Event::UPDATE_POSITION);
}

bool CustomModel::isSunglass() const { return _mode == EditMode::SUNGLASS; }
int CustomModel::outputWidth() const { return isSunglass() ? LENS_WIDTH : TEMPLE_WIDTH; }
int CustomModel::outputHeight() const { return isSunglass() ? LENS_HEIGHT : TEMPLE_HEIGHT; }
// The numerators repeat LENS_WIDTH and TEMPLE_WIDTH, so a change to either constant must be made
// here and in the inverse below. In temple mode 1080 content units span 1573 print pixels, about
// 1.456 pixels per unit.
double CustomModel::contentToOutputScale() const { return isSunglass() ? 1558.0 / 972.0 : 1573.0 / 1080.0; }
double CustomModel::outputToContentScale() const { return isSunglass() ? 972.0 / 1558.0 : 1080.0 / 1573.0; }
double CustomModel::scale() const { return isSunglass() ? 2.4 : 4; }

// Returns a reference to the pointer itself, so callers such as prepare() can store a newly made
// bitmap in the slot.
CustomModel::Bitmap& CustomModel::working(Face face) {
  switch (face) {
    case Face::OuterLeft: return _outerLeft;
    case Face::OuterRight: return _outerRight;
    case Face::InnerLeft: return _innerLeft;
    case Face::InnerRight: break;
  }
  return _innerRight;
}

CustomModel::Bitmap& CustomModel::committed(Face face) {
  switch (face) {
    case Face::OuterLeft: return fixOuterLeftBitmapData;
    case Face::OuterRight: return fixOuterRightBitmapData;
    case Face::InnerLeft: return fixInnerLeftBitmapData;
    case Face::InnerRight: break;
  }
  return fixInnerRightBitmapData;
}

// A *_both part answers with its primary face, which must stay the same face that bothFaces()
// calls primary; otherwise the active print would be the mirrored copy. On false, face is left
// unset and must not be read.
bool CustomModel::singleFace(Face& face) const {
  if (_editPart == EditPart::OUTER_BOTH || _editPart == EditPart::OUTER_RIGHT) face = Face::OuterRight;
  else if (_editPart == EditPart::OUTER_LEFT) face = Face::OuterLeft;
  else if (_editPart == EditPart::INNER_BOTH || _editPart == EditPart::INNER_LEFT) face = Face::InnerLeft;
  else if (_editPart == EditPart::INNER_RIGHT) face = Face::InnerRight;
  else return false;
  return true;
}

bool CustomModel::bothFaces(Face& primary, Face& twin) const {
  if (_editPart == EditPart::OUTER_BOTH) {
    primary = Face::OuterRight, twin = Face::OuterLeft;
    return true;
  }
  if (_editPart == EditPart::INNER_BOTH) {
    primary = Face::InnerLeft, twin = Face::InnerRight;
    return true;
  }
  return false;
}

CustomModel::Bitmap CustomModel::getActiveEditData() {
  if (isSunglass()) {
    // A lens made here starts blank. Only prepareLens() lays the committed print into it.
    if (!_sunglass) _sunglass = createEmptySunglassPrintData();
    return _sunglass;
  }
  Face face;
  return singleFace(face) ? working(face) : nullptr;
}

CustomModel::Bitmap CustomModel::getActiveFixData() {
  if (isSunglass()) {
    if (!fixSunglassBitmapData) fixSunglassBitmapData = createEmptySunglassPrintData();
    return fixSunglassBitmapData;
  }
  Face face;
  return singleFace(face) ? committed(face) : nullptr;
}

void CustomModel::clear() {
  VeskModel::clear();
  // Restores only the surfaces of the current mode: the lens in sunglass mode, otherwise the four
  // temple faces.
  drawFixDataToEditData();
  _color->clear();
  _stamp->clear();
  _paint->clear();
  _texture->clear();
  _photo->clear();
  _filter->clear();
  _text->clear();
  // Written to the fields rather than through setX() and setY(), which would send position events
  // halfway through the reset. Part, tool, step and slider position are not reset here.
  _x = 0;
  _y = 0;
  _sunglassText->clear();
  _sunglassPaint->clear();
  _sunglassPattern->clear();
  _sunglassStamp->clear();
  _sunglassUpload->clear();
  _state = STATE_STANDBY;
  dispatch("clear");
}

void CustomModel::save(std::function<void()> callback, const std::string& type) {
  // The constructor sets a store, so this fires only after setExplorer() was given null.
  if (!_explorer) throw std::logic_error("CustomModel.save: no design-folder store is set");
  _explorer->save(std::move(callback), type);
}

void CustomModel::loadProject(std::shared_ptr<datas::custom::CustomData> data, std::function<void()> cancelHandler) {
  if (!_explorer) throw std::logic_error("CustomModel.loadProject: no design-folder store is set");
  // The wipe must come before the assignment, because defaultClearEditDataAll() sets _customData
  // to null and would discard the design about to be opened.
  if (clearEditDataAll) clearEditDataAll();
  _customData = std::move(data);
  _explorer->open(_customData, std::move(cancelHandler));
}

void CustomModel::defaultClearEditDataAll() {
  // Committed prints are blanked before clear(), which copies them into the working prints; in the
  // other order the old artwork would come back. The pixels are wiped in place, so other holders
  // of these bitmaps see them emptied too.
  for (auto* print : {&fixInnerRightBitmapData, &fixInnerLeftBitmapData, &fixOuterRightBitmapData,
                      &fixOuterLeftBitmapData, &fixSunglassBitmapData}) {
    if (*print) (*print)->fillRect((*print)->rect(), 0x00000000);
  }
  clear();
  _customData = nullptr;
}

// The size follows the mode at the time of the call, 1573 x 312 for temples, so a face print has
// to be created while the temple mode is set.
CustomModel::Bitmap CustomModel::createEmptyPrintData() const {
  return std::make_shared<BitmapData>(outputWidth(), outputHeight(), true, 0x00000000);
}

CustomModel::Bitmap CustomModel::createEmptySunglassPrintData() {
  return std::make_shared<BitmapData>(LENS_WIDTH, LENS_HEIGHT, true, 0x00000000);
}

namespace {

// target := source where both exist (the same as emptying target and drawing source over it).
void restore(BitmapData& target, const CustomModel::Bitmap& source) {
  // With equal sizes the copy overwrites every target pixel, so no fill is needed first.
  if (source && source->width() == target.width() && source->height() == target.height()) {
    target.copyPixels(*source, source->rect(), {0, 0});
    return;
  }
  // A source of another size may not cover the target, so old pixels are cleared beforehand. A
  // null source leaves the target blank.
  target.fillRect(target.rect(), 0x00000000);
  if (source) target.copyPixels(*source, source->rect(), {0, 0});
}

}  // namespace

// Reuses the existing bitmap, so a pointer obtained earlier from getActiveEditData() shows the new
// composition.
BitmapData& CustomModel::prepare(Face face) {
  auto& print = working(face);
  if (!print) print = createEmptyPrintData();
  restore(*print, committed(face));
  return *print;
}

BitmapData& CustomModel::prepareLens() {
  if (!_sunglass) _sunglass = createEmptySunglassPrintData();
  restore(*_sunglass, fixSunglassBitmapData);
  return *_sunglass;
}

// The flip is appended after m, so scaling happens first and the flip then works in print pixels.
// On a temple print with scale 2, x = 100 becomes 200 and then 1573 - 200 = 1373. Flipping first
// would give (1573 - 100) * 2 = 2946, outside the print.
Matrix CustomModel::mirrored(const Matrix& m) const {
  Matrix r = m;
  r.concat(Matrix(-1, 0, 0, 1, outputWidth(), 0));
  return r;
}

// Can be called repeatedly while a tool moves, since earlier previews do not pile up. A part
// without a face draws nothing.
void CustomModel::drawBitmapData(const runtime::bitmap::IBitmapDrawable& source, double scale) {
  const Matrix m(scale, 0, 0, scale, 0, 0);
  if (isSunglass()) {
    prepareLens().draw(source, m, true);
    return;
  }
  Face primary, twin;
  if (bothFaces(primary, twin)) {
    auto& first = prepare(primary);
    auto& second = prepare(twin);
    first.draw(source, m, true);
    second.draw(source, mirrored(m), true);
    return;
  }
  Face face;
  if (singleFace(face)) prepare(face).draw(source, m, true);
}

void CustomModel::drawBitmapDataForText(ITextCanvas& textCanvas, double scale) {
  if (isSunglass()) throw std::logic_error("サングラスモードでは反転はサポートしていません。");
  Face primary, twin;
  // Only a mirrored pair needs the reflected layout, so a single face takes the ordinary path.
  if (!bothFaces(primary, twin)) {
    drawBitmapData(textCanvas, scale);
    return;
  }
  const Matrix m(scale, 0, 0, scale, 0, 0);
  auto& first = prepare(primary);
  auto& second = prepare(twin);
  textCanvas.hidePadding();
  // The primary face must be drawn before updateReflect(true), or it would receive the layout
  // meant for the twin. The closing calls return the canvas to its normal layout with the padding
  // shown.
  first.draw(textCanvas, m, true);
  textCanvas.showPadding();
  textCanvas.hidePadding();
  textCanvas.updateReflect(true);
  second.draw(textCanvas, mirrored(m), true);
  textCanvas.updateReflect(false);
  textCanvas.showPadding();
}

// Takes two ready bitmaps, one for each face, at print scale, so the primary uses the identity
// matrix and the twin only the flip. With a single face the second bitmap is ignored.
void CustomModel::drawBitmapDataForEffectText(const BitmapData& textCanvas, const BitmapData& textCanvas2) {
  if (isSunglass()) throw std::logic_error("");
  Face primary, twin;
  if (!bothFaces(primary, twin)) {
    drawBitmapData(textCanvas, 1);
    return;
  }
  auto& first = prepare(primary);
  auto& second = prepare(twin);
  first.draw(textCanvas, Matrix(), true);
  second.draw(textCanvas2, mirrored(Matrix()), true);
}

void CustomModel::drawBitmapDataForCollaboration(ICollaborationCanvas& canvas, double scale) {
  // Must precede the container reads below, so that the settled contents are what gets drawn.
  canvas.fix();
  const Matrix m(scale, 0, 0, scale, 0, 0);
  if (isSunglass()) {
    prepareLens().draw(canvas.getContainer(), m, true);
    return;
  }
  Face primary, twin;
  if (bothFaces(primary, twin)) {
    auto& first = prepare(primary);
    auto& second = prepare(twin);
    first.draw(canvas.getContainer(), m, true);
    second.draw(canvas.getMirrorContainer(), mirrored(m), true);
    return;
  }
  Face face;
  if (singleFace(face)) prepare(face).draw(canvas.getContainer(), m, true);
}

// Copies pixels instead of sharing the pointer, so later drawing on the working print cannot alter
// the committed one. A face with no working print commits as blank.
void CustomModel::commitFace(Face face) {
  auto& fix = committed(face);
  if (!fix) fix = createEmptyPrintData();
  restore(*fix, working(face));
}

// Faces are chosen by the edit part at the time of the call, so commit before switching parts. The
// other faces keep their committed prints.
void CustomModel::drawEditDataToFixData() {
  if (isSunglass()) {
    if (!fixSunglassBitmapData) fixSunglassBitmapData = createEmptySunglassPrintData();
    restore(*fixSunglassBitmapData, _sunglass);
    return;
  }
  Face primary, twin;
  if (bothFaces(primary, twin)) {
    commitFace(primary);
    commitFace(twin);
    return;
  }
  Face face;
  if (singleFace(face)) commitFace(face);
}

void CustomModel::drawFixDataToEditData() {
  if (isSunglass()) {
    prepareLens();
    return;
  }
  for (Face face : {Face::InnerLeft, Face::InnerRight, Face::OuterLeft, Face::OuterRight}) prepare(face);
}

void CustomModel::drawSubglassBitmapDataFromMyPage() { prepareLens(); }

// Counts pixels by channel value. A temple print has 1573 * 312 = 490776 pixels and is empty if
// all of them have alpha 0, or if red, green and blue are all 255 throughout. So a completely
// white print counts as empty, while one black pixel on it makes it painted.
bool CustomModel::isEmptyPrint(const Bitmap& print) {
  if (!print) return true;
  const auto h = print->histogram();
  const std::uint32_t all = static_cast<std::uint32_t>(print->width()) * static_cast<std::uint32_t>(print->height());
  if (h[3][0] == all) return true;
  return h[0][255] == all && h[1][255] == all && h[2][255] == all;
}

// Looks at committed prints of the current mode only; drawing that is not committed yet does not
// count.
bool CustomModel::isPainted() const {
  if (isSunglass()) return !isEmptyPrint(fixSunglassBitmapData);
  return !(isEmptyPrint(fixInnerLeftBitmapData) && isEmptyPrint(fixInnerRightBitmapData) &&
           isEmptyPrint(fixOuterLeftBitmapData) && isEmptyPrint(fixOuterRightBitmapData));
}

void CustomModel::removeCanvas() {
  if (!canvasProvider) return;
  // The returned list holds shared pointers, which keep each canvas alive while its parent lets go
  // of it.
  for (const auto& canvas : canvasProvider()) {
    if (canvas && canvas->parent()) canvas->parent()->removeChild(canvas.get());
  }
}

}  // namespace vesk::models::custom
