/*
 * Builds a ToolScene around TextCast and moves its content down by the header's height.
 */
#include "app/scenes/custom/normal/text/TextScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/normal/text/TextCast.h"

namespace vesk::scenes::custom::normal::text {

TextScene::TextScene()
    : ToolScene("text", "text", [] { return std::make_shared<casts::custom::normal::text::TextCast>(); }) {}

void TextScene::create() {
  ToolScene::create();
  // The content is there only after the base create, and is skipped if null.
  if (auto c = content()) c->setY(Vesk::headerHeight());
}

}  // namespace vesk::scenes::custom::normal::text
