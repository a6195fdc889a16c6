#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/gl/library/AssetLibrary.h"
#include "runtime/gl/scene/Object3D.h"

namespace runtime::gl::loaders {

// A container that loads one model file and becomes its 3D object: the file's top nodes
// become its children. Each parsed asset is added to the asset library (which announces it),
// then the library announces ResourceComplete and the loader calls its complete handler. A
// file that cannot be used announces nothing and calls the error handler with the reason.
// Loading runs to its end inside the call.
class Loader3D : public scene::Object3D {
 public:
  using CompleteHandler = std::function<void()>;
  using ErrorHandler = std::function<void(const std::string& message)>;

  explicit Loader3D(library::AssetLibrary& library = library::AssetLibrary::instance(), std::string name = "loader");
  ~Loader3D() override;

  void setOnResourceComplete(CompleteHandler handler) { onComplete_ = std::move(handler); }
  void setOnLoadError(ErrorHandler handler) { onError_ = std::move(handler); }

  // Parses a .glb held in memory. Returns false (after the error handler) when it is refused.
  bool loadData(const std::uint8_t* bytes, std::size_t size, const std::string& name = "data");
  bool loadData(const std::vector<std::uint8_t>& bytes, const std::string& name = "data") {
    return loadData(bytes.data(), bytes.size(), name);
  }
  // Reads a .glb file: a "file://" URL or a plain path. No other scheme is read.
  bool load(const std::string& url);

  const std::vector<std::shared_ptr<library::Asset>>& assets() const { return assets_; }
  const std::string& lastError() const { return lastError_; }

  // Takes the loaded objects out of the scene, removes the assets this loader made from the
  // library and disposes them.
  void dispose() override;

 private:
  bool refuse(const std::string& message);

  library::AssetLibrary& library_;
  CompleteHandler onComplete_;
  ErrorHandler onError_;
  std::vector<std::shared_ptr<library::Asset>> assets_;
  std::string lastError_;
};

}  // namespace runtime::gl::loaders
