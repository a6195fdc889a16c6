/*
 * Builds two print images in memory and saves them as PNG under fixed names in the source's
 * folder, so a second run for the same folder replaces the earlier result. The returned path is
 * what the caller uploads; the source file keeps its content.
 */
#include "app/external/sdk/CopyrightComposer.h"

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"

namespace vesk::external::sdk {

namespace {
// Centres of the 2 x 2 marks the print shop aligns the lens sheet by.
constexpr int kMarks[8][2] = {{47, 206}, {314, 27}, {314, 534}, {662, 163},
                              {993, 163}, {1341, 27}, {1341, 534}, {1609, 206}};
}  // namespace

std::filesystem::path CopyrightComposer::composeLens(const std::filesystem::path& lensFile,
                                                     const std::optional<VeskSdkBindings::Copyright>& copyright) {
  auto lens = runtime::bitmap::PngCodec::readFile(lensFile);
  runtime::bitmap::BitmapData sheet(LENS_WIDTH, LENS_HEIGHT, true, 0xFFFFFFFF);
  runtime::geom::Matrix at;
  at.translate(49, 28);
  sheet.draw(*lens, at, false);
  if (copyright && copyright->image) sheet.draw(*copyright->image, at, false);
  // The centre minus 1 gives the top left corner: (47, 206) fills x 46 to 47 and y 205 to 206.
  for (const auto& m : kMarks) sheet.fillRect({static_cast<double>(m[0] - 1), static_cast<double>(m[1] - 1), 2, 2}, 0xFFFF0000);
  const auto out = lensFile.parent_path() / LENS_FILE;
  runtime::bitmap::PngCodec::writeFile(sheet, out);
  return out;
}

std::filesystem::path CopyrightComposer::composeInnerRight(const std::filesystem::path& imageFile,
                                                           const VeskSdkBindings::Copyright& copyright) {
  auto image = runtime::bitmap::PngCodec::readFile(imageFile);
  runtime::geom::Matrix m = copyright.placement;
  m.scale(-1, 1);
  // The flip sends x to -x, outside the image, and the shift brings it back: at width 100, x 10
  // becomes -10, then 90.
  m.translate(image->width(), 0);
  if (copyright.image) image->draw(*copyright.image, m, true);
  const auto out = imageFile.parent_path() / INNER_RIGHT_FILE;
  runtime::bitmap::PngCodec::writeFile(*image, out);
  return out;
}

}  // namespace vesk::external::sdk
