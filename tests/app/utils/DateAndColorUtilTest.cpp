/*
 * Checks the text form of dates and the packing of colour channels in both directions, so that a
 * value written by one function is read back unchanged by its counterpart.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "app/framework/utils/ArgumentError.h"
#include "app/utils/ColorUtil.h"
#include "app/utils/DateUtil.h"

using vesk::utils::ColorUtil;
using vesk::utils::DateUtil;

namespace {

TEST(DateUtilTest, LocalTextFormAndBack) {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  // Months count from 0, so 2 is March.
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 7;
  local.tm_min = 8;
  local.tm_sec = 9;
  // A negative value lets mktime work out whether daylight saving time applies on that day.
  local.tm_isdst = -1;
  const auto date = std::chrono::system_clock::from_time_t(std::mktime(&local));
  EXPECT_EQ(DateUtil::dateToSqliteFormat(date), "2024-03-05 07:08:09");
  EXPECT_EQ(DateUtil::sqliteFormatToDate("2024-03-05 07:08:09"), date);
  EXPECT_EQ(DateUtil::dateClone(date), date);
  // Sorting the text sorts by time.
  EXPECT_LT(DateUtil::dateToSqliteFormat(date), DateUtil::dateToSqliteFormat(date + std::chrono::hours(24 * 40)));
  // A date without its time part is rejected, not read as midnight.
  EXPECT_THROW(DateUtil::sqliteFormatToDate("2024-03-05"), vesk::framework::utils::ArgumentError);
}

TEST(ColorUtilTest, Packing) {
  // 0xFF123456 in decimal; full alpha sets the top bit, so the value needs an unsigned type.
  EXPECT_EQ(ColorUtil::argbToHex(255, 18, 52, 86), 4279383126u);
  EXPECT_EQ(ColorUtil::hexToArgb(4279383126u), (std::array<std::uint32_t, 4>{255, 18, 52, 86}));
  EXPECT_EQ(ColorUtil::hexToRgb(0xDA0024), (std::array<std::uint32_t, 3>{218, 0, 36}));
  EXPECT_EQ(ColorUtil::rgbToHex(218, 0, 36), 0xDA0024u);
}

}  // namespace
