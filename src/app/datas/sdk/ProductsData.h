#pragma once

#include <string>

namespace vesk::datas::sdk {

// A product of the product list.
class ProductsData {
 public:
  std::string sku;
};

}  // namespace vesk::datas::sdk
