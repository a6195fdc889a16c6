#pragma once

#include <cstdint>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/scene/Camera.h"
#include "runtime/gl/scene/Scene3D.h"
#include "runtime/gl/view/RenderTarget.h"

namespace runtime::gl::view {

// Renders a scene through a camera on demand into an offscreen framebuffer and reads the
// pixels back into a bitmap, which the compositor and the snapshot code use. The shared
// context is current only inside render().
class View3D {
 public:
  View3D(int width = 800, int height = 600);
  ~View3D();
  View3D(const View3D&) = delete;
  View3D& operator=(const View3D&) = delete;

  const std::shared_ptr<scene::Scene3D>& scene() const { return scene_; }
  void setScene(std::shared_ptr<scene::Scene3D> scene);
  const std::shared_ptr<scene::Camera>& camera() const { return camera_; }
  void setCamera(std::shared_ptr<scene::Camera> camera);

  // The largest side setSize() takes.
  static constexpr int kMaxSide = 8192;

  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  // Scales the picture about its centre, as a wider or narrower lens would (1: the camera's
  // own field of view); for a view wider than the part of it that is on screen.
  double zoom() const { return zoom_; }
  void setZoom(double zoom);
  // Placement of the picture on the stage (the view's rectangle); the renderer ignores it.
  double x = 0.0;
  double y = 0.0;

  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFF; }
  double backgroundAlpha() const { return backgroundAlpha_; }
  void setBackgroundAlpha(double alpha);
  // Multisampling of the framebuffer (0 for none).
  int antiAlias() const { return antiAlias_; }
  void setAntiAlias(int samples) { antiAlias_ = samples < 0 ? 0 : samples; }

  // Flags the host and the app read: the view renders into the shared context without
  // clearing or presenting a screen of its own, and whether it takes pointer input.
  bool shareContext = false;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  bool fack = false;

  // Renders and reads back into bitmap() when the picture would differ from the last one: the
  // scene, the camera, a material, a light or a texture changed (a still view renders once).
  // Throws GlError when there is no GL context.
  void render();
  // Whether the last render() drew (false when it kept the picture).
  bool rendered() const { return rendered_; }
  // Renders and reads back into the given bitmap, which must have the view's size.
  void renderTo(bitmap::BitmapData& target);
  // The last rendered picture (opaque when the background alpha is 1), of the view's size.
  const std::shared_ptr<bitmap::BitmapData>& bitmap() const { return bitmap_; }

 private:
  std::shared_ptr<scene::Scene3D> scene_;
  std::shared_ptr<scene::Camera> camera_;
  int width_;
  int height_;
  std::uint32_t backgroundColor_ = 0x000000;
  double backgroundAlpha_ = 1.0;
  double zoom_ = 1.0;
  int antiAlias_ = 4;
  std::unique_ptr<RenderTarget> target_;
  std::shared_ptr<bitmap::BitmapData> bitmap_;
  // What bitmap_ shows (see stamp()); unknown after renderTo() into another bitmap.
  std::uint64_t stamp_ = 0;
  bool rendered_ = false;

  // A digest of everything the renderer reads; `uploads` turns true when a texture would be
  // uploaded again.
  std::uint64_t stamp(bool& uploads) const;
};

}  // namespace runtime::gl::view
