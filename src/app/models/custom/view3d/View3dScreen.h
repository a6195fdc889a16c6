#pragma once

#include <string>

namespace vesk::models::custom::view3d {

class View3dModel;

// What the 3D preview reads of the app at the moment it shows, hides or composes: the scene
// paths, the design model's preview mode, part and print size, and the stage metrics.
struct View3dScreen {
  std::string destinationPath;
  std::string departurePath;
  std::string path;
  bool fromHistoryBack = false;
  bool previewMode = false;
  std::string editPart = "inner_right";
  double stageHeight = 1920;  // device pixels
  double headerHeight = 167;  // content units
  double contentScale = 1;    // device pixels per content unit
  int outputWidth = 1573;
  int outputHeight = 312;
  // The design's preview model, on which the frame loop dispatches "view3d_snapshot"; null
  // means the model asking.
  View3dModel* designModel = nullptr;
};

}  // namespace vesk::models::custom::view3d
