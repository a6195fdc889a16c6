// The 3D context and GTK's GL renderer on one thread: the 3D view renders between GTK's frames
// (from a tick callback, as the app's frame loop does), and both keep drawing what they should,
// also across a loss of the 3D engine's display half-way (made again on the next render).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/materials/ColorMaterial.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/scene/PointLight.h"
#include "runtime/gl/view/View3D.h"

using namespace runtime::gl;

namespace {

struct FrameRun {
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
  GMainLoop* loop = nullptr;
  view::View3D* view = nullptr;
  int frames = 0;
  int framesWanted = 20;
  // The tick before whose render the engine's display is terminated.
  int lossAt = 10;
  scene::Object3D* nudged = nullptr;  // moved a little then, so that the view renders again
  bool renderedAfterLoss = false;
  bool gtkContextKept = true;
  bool gtkHadContext = false;
  std::vector<std::uint32_t> centres;
  std::string error;
};

void paintRed(GtkDrawingArea*, cairo_t* cr, int, int, gpointer) {
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
}

gboolean onTick(GtkWidget*, GdkFrameClock*, gpointer data) {
  auto* run = static_cast<FrameRun*>(data);
  GdkGLContext* before = gdk_gl_context_get_current();
  if (before != nullptr) run->gtkHadContext = true;
  try {
    if (run->frames == run->lossAt) {
      context::GlContext::shared().terminateDisplayForTesting();
      run->nudged->setPosition(glm::vec3(0, 0, 1));
    }
    run->view->render();
    if (run->frames == run->lossAt) run->renderedAfterLoss = run->view->rendered();
    run->centres.push_back(run->view->bitmap()->getPixel32(run->view->width() / 2, run->view->height() / 2));
  } catch (const std::exception& e) {
    run->error = e.what();
    g_main_loop_quit(run->loop);
    return G_SOURCE_REMOVE;
  }
  if (gdk_gl_context_get_current() != before) run->gtkContextKept = false;
  gtk_widget_queue_draw(run->area);
  if (++run->frames >= run->framesWanted) g_main_loop_quit(run->loop);
  return G_SOURCE_CONTINUE;
}

// The area drawn by the window's own renderer into a texture; returns its top-left pixel (ARGB).
std::uint32_t renderAreaWithGtk(FrameRun& run) {
  GskRenderer* renderer = gtk_native_get_renderer(GTK_NATIVE(run.window));
  GdkPaintable* paintable = gtk_widget_paintable_new(run.area);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gdk_paintable_snapshot(paintable, snapshot, 32, 32);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  GdkTexture* texture = gsk_renderer_render_texture(renderer, node, nullptr);
  std::vector<guchar> pixels(32 * 32 * 4);
  gdk_texture_download(texture, pixels.data(), 32 * 4);
  std::uint32_t argb = 0;
  std::memcpy(&argb, pixels.data(), 4);  // memory order B G R A on little-endian machines
  g_object_unref(texture);
  gsk_render_node_unref(node);
  g_object_unref(paintable);
  return argb;
}

}  // namespace

TEST(GtkGl, ThreeDRendersBetweenFramesOfGtksGlRendererAndBothKeepDrawing) {
  // GTK's GL renderer is the case that matters (the cairo one holds no GL context).
  setenv("GSK_RENDERER", "gl", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  ASSERT_TRUE(gtk_init_check()) << "no display";

  FrameRun run;
  view::View3D view(64, 48);
  const auto generation = context::GlContext::shared().generation();
  view.setBackgroundColor(0x00FF00);
  view.setAntiAlias(0);
  // A blue square in the middle, lit so that material colours show as they are.
  auto light = std::make_shared<scene::PointLight>();
  light->ambient = 1.0;
  light->diffuse = 0.0;
  light->specular = 0.0;
  view.scene()->addChild(light);
  const glm::vec3 n(0, 0, -1);
  auto square = std::make_shared<scene::Geometry>(
      std::vector<scene::Geometry::Vertex>{{{-10, 10, 0}, n, {0, 0}}, {{10, 10, 0}, n, {1, 0}},
                                           {{10, -10, 0}, n, {1, 1}}, {{-10, -10, 0}, n, {0, 1}}},
      std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
  auto quad = std::make_shared<scene::Mesh>(square, std::make_shared<materials::ColorMaterial>(0x0000FF));
  view.scene()->addChild(quad);
  view.camera()->setPosition(glm::vec3(0, 0, -100));
  run.view = &view;
  run.nudged = quad.get();

  run.window = gtk_window_new();
  gtk_window_set_default_size(GTK_WINDOW(run.window), 120, 120);
  run.area = gtk_drawing_area_new();
  gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(run.area), paintRed, nullptr, nullptr);
  gtk_window_set_child(GTK_WINDOW(run.window), run.area);
  gtk_widget_add_tick_callback(run.area, onTick, &run, nullptr);
  run.loop = g_main_loop_new(nullptr, FALSE);
  guint timeout = g_timeout_add_seconds(
      30, [](gpointer data) -> gboolean {
        auto* r = static_cast<FrameRun*>(data);
        r->error = "GTK stopped drawing frames";
        g_main_loop_quit(r->loop);
        return G_SOURCE_REMOVE;
      },
      &run);
  gtk_window_present(GTK_WINDOW(run.window));
  g_main_loop_run(run.loop);
  if (run.error != "GTK stopped drawing frames") g_source_remove(timeout);

  const char* rendererType = G_OBJECT_TYPE_NAME(gtk_native_get_renderer(GTK_NATIVE(run.window)));
  ASSERT_TRUE(run.error.empty()) << run.error << " (GTK renderer " << rendererType << ")";
  if (std::strcmp(rendererType, "GskGLRenderer") != 0) {
    gtk_window_destroy(GTK_WINDOW(run.window));
    GTEST_SKIP() << "GTK runs " << rendererType << " here, not its GL renderer";
  }

  EXPECT_EQ(run.frames, run.framesWanted);
  EXPECT_TRUE(run.renderedAfterLoss);
  EXPECT_EQ(context::GlContext::shared().generation(), generation + 1) << "made again once, after the loss";
  EXPECT_TRUE(run.gtkHadContext) << "GTK's context was expected current inside its tick";
  EXPECT_TRUE(run.gtkContextKept) << "GTK's current context must be current again after a 3D render";
  for (std::uint32_t c : run.centres) EXPECT_EQ(c, 0xFF0000FFu) << std::hex << c;
  EXPECT_EQ(view.bitmap()->getPixel32(1, 1), 0xFF00FF00u);

  // GTK's renderer still works after the 3D renders, and the 3D view still renders after it.
  EXPECT_EQ(renderAreaWithGtk(run), 0xFFFF0000u);
  view.setBackgroundColor(0xFFFF00);
  view.render();
  EXPECT_EQ(view.bitmap()->getPixel32(1, 1), 0xFFFFFF00u);
  EXPECT_EQ(renderAreaWithGtk(run), 0xFFFF0000u);

  gtk_window_destroy(GTK_WINDOW(run.window));
  g_main_loop_unref(run.loop);
}
