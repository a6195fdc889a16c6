#pragma once

#include <string>
#include <vector>

#include "GlbWriter.h"

namespace vesk::tools::models {

// Where the four temple prints sit in the 1024 x 1024 print texture (texture pixels): left
// edge, scale of the 1573 x 312 print, and the top of the outer right, inner right, outer
// left and inner left rows.
struct PrintLayout {
  double x;
  double scale;
  double rows[4];
};

// Lens outline (superellipse half width a, half height b, exponent n) and frame proportions,
// in millimetres. The id names the shape wherever it is drawn: the model file's root extras
// ("frameShape"), the title artwork and the gallery pictures.
struct EyeglassShape {
  std::string id;
  float a;
  float b;
  float n;
  float bridge;
  float rim;
};

struct ModelFile {
  std::string code;
  std::vector<std::uint8_t> bytes;
};

// One model of the frame catalogue and the shape its model file has.
struct CatalogueModel {
  std::string code;
  bool sunglass;
  EyeglassShape shape;
};

class FrameModels {
 public:
  static PrintLayout layout001();
  static PrintLayout layout002();
  static std::vector<std::uint8_t> eyeglasses(const EyeglassShape& shape, const PrintLayout& layout);
  static std::vector<std::uint8_t> sunglasses();
  static const EyeglassShape& sunglassShape();
  static std::vector<CatalogueModel> catalogue();
  // Every model file that the catalogue embeds or the order service downloads.
  static std::vector<ModelFile> all();
};

}  // namespace vesk::tools::models
