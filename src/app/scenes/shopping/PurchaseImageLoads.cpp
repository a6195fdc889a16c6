/*
 * Builds one serial command list from purchase rows: each row adds its image load, if it has an
 * address, and then a progress step. A final step caches the pictures and passes on the file
 * names. The loads lie in a shared vector with one slot for each row, so load i still belongs to
 * row i when some rows have none. build() only assembles the list; the caller executes it.
 */
#include "app/scenes/shopping/PurchaseImageLoads.h"

#include "app/framework/command/Func.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/net/VeskStorage.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"

namespace vesk::scenes::shopping {

using framework::command::Func;
using framework::command::list::SerialList;
using framework::command::net::LoadImage;

std::shared_ptr<SerialList> PurchaseImageLoads::build(const std::vector<Row>& rows, Step progress, Done done,
                                                      std::function<bool()> alive) {
  auto list = std::make_shared<SerialList>();
  auto loads = std::make_shared<std::vector<std::shared_ptr<LoadImage>>>();
  const std::size_t n = rows.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<LoadImage> load;
    if (!rows[i].url.empty()) load = std::make_shared<LoadImage>(rows[i].url);
    // Pushed even when null, which keeps the indexes of loads and rows equal.
    loads->push_back(load);
    if (load) list->addCommands(load);
    // With 5 rows the steps report 0.1, 0.28, 0.46, 0.64 and 0.82.
    const double p = static_cast<double>(i) / static_cast<double>(n) * 0.9 + 0.1;
    list->addCommands(std::make_shared<Func>([progress, alive, p] {
      if (alive()) progress(p);
    }));
  }
  list->addCommands(std::make_shared<Func>([rows, loads, done, alive] {
    if (!alive()) return;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto* load = (*loads)[i].get();
      // The row goes on without its picture; the log says which one is missing.
      if (load && !load->content())
        runtime::core::Log::warn("[PurchaseImageLoads] the picture of purchase row " + std::to_string(i + 1) +
                                 " cannot be read");
      names.push_back(cache(load, rows[i].orderNo));
      // Unloaded only after cache() has read the bitmap from it.
      if ((*loads)[i]) (*loads)[i]->unload();
    }
    done(names);
  }));
  return list;
}

std::string PurchaseImageLoads::cache(const LoadImage* load, const std::string& orderNo) {
  const runtime::bitmap::BitmapData* bitmap = nullptr;
  if (load && load->content()) bitmap = load->content()->bitmapData().get();
  return net::VeskStorage::saveImageForWebview(bitmap, orderNo);
}

}  // namespace vesk::scenes::shopping
