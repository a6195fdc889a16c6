#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/core/AppBindings.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/framework/utils/Error.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/ScriptedHttpClient.h"
#include "support/TempDir.h"

using runtime::bitmap::BitmapData;
using runtime::bitmap::PngCodec;
using runtime::services::HttpRequest;
using runtime::services::HttpResponse;
using runtime::services::ScriptedHttpClient;
using vesk::framework::command::net::LoadImage;

namespace {

class LoadImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BitmapData picture(3, 2, true, 0xFF336699);
    picture.setPixel32(2, 1, 0x80FF0000);
    png = PngCodec::encode(picture);
    http = std::make_shared<ScriptedHttpClient>(loop);
    vesk::core::AppBindings::setHttpClient(http);
  }
  void TearDown() override { vesk::core::AppBindings::setHttpClient({}); }

  std::string pngText() const { return std::string(png.begin(), png.end()); }

  // Executes and lets the loop deliver every answer; returns whether it completed.
  bool run(LoadImage& load) {
    bool done = false;
    load.onComplete = [&] { done = true; };
    load.execute();
    loop.runPending();
    return done;
  }

  void expectPicture(const LoadImage& load) {
    ASSERT_TRUE(load.content());
    const auto& bitmap = load.content()->bitmapData();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 3);
    EXPECT_EQ(bitmap->height(), 2);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFF336699u);
  }

  runtime::core::VirtualMainLoop loop;
  std::shared_ptr<ScriptedHttpClient> http;
  std::vector<std::uint8_t> png;
  vesk::testing::TempDir dir;
};

// Three attempts in all: failures below three load the same source again at once, and the
// command completes in every case.
TEST_F(LoadImageTest, ThreeAttemptsOverTheNetwork) {
  struct Case {
    int failures;
    bool loaded;
  };
  for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
    int answered = 0;
    http->setResponder([&](const HttpRequest& r) -> std::optional<HttpResponse> {
      EXPECT_EQ(r.url, "https://img.example/a.png");
      if (answered++ < c.failures) {
        return answered % 2 ? ScriptedHttpClient::errorResponse("refused") : ScriptedHttpClient::okResponse("", 404);
      }
      return ScriptedHttpClient::okResponse(pngText());
    });
    auto load = std::make_shared<LoadImage>("https://img.example/a.png");
    EXPECT_TRUE(run(*load)) << c.failures;
    EXPECT_EQ(answered, std::min(c.failures + 1, 3)) << c.failures;
    if (c.loaded) {
      expectPicture(*load);
    } else {
      EXPECT_FALSE(load->content());
    }
  }
}

// A response that is not an image counts as a load error like a network failure.
TEST_F(LoadImageTest, UndecodableAnswersAreLoadErrors) {
  int asked = 0;
  http->setResponder([&](const HttpRequest&) -> std::optional<HttpResponse> {
    ++asked;
    return ScriptedHttpClient::okResponse("<html>not an image</html>");
  });
  HttpRequest request = HttpRequest::get("http://img.example/b");
  auto shared = std::make_shared<LoadImage>(request);
  EXPECT_TRUE(run(*shared));
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(shared->content());
  EXPECT_EQ(shared->errorCount(), 3);
}

TEST_F(LoadImageTest, BytesFilesAndRefusedSources) {
  auto fromBytes = std::make_shared<LoadImage>(png);
  EXPECT_TRUE(run(*fromBytes));
  expectPicture(*fromBytes);
  EXPECT_THROW(LoadImage(LoadImage::Bytes{}), vesk::framework::utils::Error);

  const auto file = dir.path() / "preview_01.png";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
  for (const std::string& link : std::vector<std::string>{file.string(), "file://" + file.string()}) {
    auto local = std::make_shared<LoadImage>(link);
    EXPECT_TRUE(run(*local)) << link;
    expectPicture(*local);
  }

  // A missing file and a source that is neither the web nor a file end without content
  // after their three attempts, and nothing goes out on the network.
  for (const std::string& link : std::vector<std::string>{(dir.path() / "missing.png").string(), "javascript:alert(1)"}) {
    auto bad = std::make_shared<LoadImage>(link);
    EXPECT_TRUE(run(*bad)) << link;
    EXPECT_FALSE(bad->content()) << link;
    EXPECT_EQ(bad->errorCount(), 3) << link;
  }
  EXPECT_TRUE(http->sent().empty());
}

TEST_F(LoadImageTest, UnloadDropsTheContentAndStopsALoad) {
  auto loaded = std::make_shared<LoadImage>(png);
  run(*loaded);
  ASSERT_TRUE(loaded->content());
  loaded->unload();
  EXPECT_FALSE(loaded->content());

  auto pending = std::make_shared<LoadImage>("https://img.example/slow.png");
  EXPECT_FALSE(run(*pending));
  ASSERT_EQ(http->pending().size(), 1u);
  pending->unload();
  EXPECT_TRUE(http->pending().empty());
  EXPECT_TRUE(http->sent().back().cancelled);
}

}  // namespace
