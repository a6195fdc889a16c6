#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Vesk.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/order/OrderModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::testing {

// The order as the cart leaves it: a saved eyeglass design sent for ordering, the lens list,
// the order reset, then the order start. With `copyPreviews` the design's previews are put in
// the web-content copy as well, for a run that goes on to the order's completion.
inline void cartOfAFinishedDesign(bool copyPreviews) {
  using Json = nlohmann::ordered_json;
  auto custom = Vesk::model().custom();
  custom->setMode("temple");
  custom->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("normal", "PVA-21B-847", "84"));
  custom->fixOuterLeftBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1573, 312, true, 0xFF00FF00);
  custom->drawFixDataToEditData();
  Vesk::model().order()->clear();
  custom->save(
      [custom, copyPreviews] {
        Vesk::sdk()->saveDesignsForOrders(custom->customData(), [custom, copyPreviews](const std::string& designId) {
          auto order = Vesk::model().order();
          order->designId = designId;
          if (copyPreviews) {
            namespace fs = std::filesystem;
            auto copy = *order->currentCopyPath();
            const fs::path design = Vesk::projectDir() / custom->customData()->directory;
            for (const char* png : {"preview_01.png", "preview_02.png"})
              fs::copy_file(design / png, copy / png, fs::copy_options::overwrite_existing);
          }
          Vesk::sdk()->getLensOptions([](const Json& reply) {
            auto order = Vesk::model().order();
            Json list = reply.value("lensList", Json::array());
            std::sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
              return a["displayOrder"].get<int>() < b["displayOrder"].get<int>();
            });
            order->lensList = list;
            order->defaultLensOption = reply.value("defaultId", "");
            Vesk::manager()->gotoScene("shopping/index");
          });
        });
      },
      "send");
}

}  // namespace vesk::testing
