/*
 * Runs the GTK host with small fake applications and checks what the run did: its exit code, the
 * number of ticks and the number of frames presented. SolidApp paints one bitmap in start and
 * returns that same bitmap for each frame request, so its changing flag alone tells the host
 * whether there is new content. RefusedApp throws from start instead, which sends run down its
 * error dialog path.
 */
#include <gtest/gtest.h>

#include "runtime/host/GtkHost.h"
#include "runtime/host/StartError.h"

using namespace runtime;

namespace {
class SolidApp : public host::Application {
 public:
  void start(host::HostContext& h) override {
    frame_ = std::make_unique<bitmap::BitmapData>(h.width(), h.height(), false, 0xFF336699);
    sawOverlay = h.overlay() != nullptr;
  }
  void tick() override { ++ticks; }
  const bitmap::BitmapData* frame() const override { return frame_.get(); }
  bool frameChanged() const override { return changing; }
  void pointer(const host::PointerInput&) override {}
  void key(const host::KeyInput&) override {}
  void text(const std::string&) override {}
  int ticks = 0;
  bool sawOverlay = false;
  bool changing = true;

 private:
  std::unique_ptr<bitmap::BitmapData> frame_;
};
}  // namespace

TEST(GtkHost, OpensTheWindowAndPresentsFrames) {
  host::LaunchOptions o;
  o.width = 270;
  o.height = 480;
  o.frames = 3;  // quit after three ticks
  host::GtkHost h(o);
  SolidApp app;
  ASSERT_EQ(h.run(app), 0);
  EXPECT_GE(h.framesPresented(), 1);
  EXPECT_GE(app.ticks, 3);
  EXPECT_TRUE(app.sawOverlay);
}

namespace {
class RefusedApp : public SolidApp {
 public:
  void start(host::HostContext&) override { throw host::StartError("起動できません", "保存先を利用できません", "detail"); }
};
}  // namespace

TEST(GtkHost, AStartThatCannotGoOnIsExplainedInADialogThenTheRunEnds) {
  host::LaunchOptions o;
  o.width = 270;
  o.height = 480;
  host::GtkHost h(o);
  RefusedApp app;
  struct Seen {
    host::GtkHost* host;
    std::string title, message;
  } seen{&h, "", ""};
  // Queued before run, because run blocks; GLib then calls this every 200 ms until the dialog
  // exists. The lambda captures nothing so that it converts to a plain function pointer, and its
  // state travels through the data pointer.
  g_timeout_add(
      200,
      +[](gpointer data) -> gboolean {
        auto* s = static_cast<Seen*>(data);
        GtkWidget* dialog = s->host->startErrorDialog();
        if (!dialog) return G_SOURCE_CONTINUE;
        gchar* title = nullptr;
        gchar* message = nullptr;
        // g_object_get hands back newly allocated strings, so both are freed below, after being
        // copied. Null is mapped to "" because a std::string cannot be assigned from null.
        g_object_get(dialog, "text", &title, "secondary-text", &message, nullptr);
        s->title = title ? title : "";
        s->message = message ? message : "";
        g_free(title);
        g_free(message);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
        return G_SOURCE_REMOVE;
      },
      &seen);
  EXPECT_EQ(h.run(app), 1);
  EXPECT_EQ(seen.title, "起動できません");
  EXPECT_EQ(seen.message, "保存先を利用できません");
  EXPECT_EQ(h.framesPresented(), 0);
}

TEST(GtkHost, AStillFrameIsNotDrawnAgain) {
  host::LaunchOptions o;
  o.width = 270;
  o.height = 480;
  o.frames = 40;
  host::GtkHost h(o);
  SolidApp app;
  // A host that ignored this flag would present about once per tick, 40 times here. The bound of
  // 10 leaves room for a few redraws.
  app.changing = false;
  ASSERT_EQ(h.run(app), 0);
  EXPECT_GE(app.ticks, 40);
  EXPECT_GE(h.framesPresented(), 1);
  // Shown when the window opened; never again for a frame that did not change.
  EXPECT_LT(h.framesPresented(), 10);
}
