/*
 * Hands its own flag file, artwork and four page titles to TutorialSprite's protected constructor,
 * which does the paging, closing and remembering.
 */
#include "app/display/tutorial/SunglassTutorialSprite.h"

#include "app/VeskStr.h"

namespace vesk::display::tutorial {

SunglassTutorialSprite::SunglassTutorialSprite(std::function<void()> callback)
    : TutorialSprite(std::move(callback), FILE_NAME, ASSET,
                     {VeskStr::getStringById("055"), VeskStr::getStringById("054"), VeskStr::getStringById("030"),
                      VeskStr::getStringById("035")}) {}

}  // namespace vesk::display::tutorial
