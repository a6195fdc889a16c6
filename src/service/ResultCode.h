#pragma once

namespace service {

// Result codes the app tells apart.
namespace ResultCode {
inline constexpr int Success = 0;
inline constexpr int SystemError = 1;  // also "offline" when the message says so
inline constexpr int BadRequest = 2;
inline constexpr int Communication = 3;
inline constexpr int Maintenance = 4;
inline constexpr int NotFound = 5;
inline constexpr int OutOfStock = 8;
inline constexpr int OutOfPublication = 9;
}  // namespace ResultCode

// Messages of the replies the app looks into; "オフラインです" is what marks an offline answer.
namespace ResultMessage {
inline constexpr const char* Offline = "オフラインです。";
inline constexpr const char* Maintenance = "ただいまメンテナンス中です。";
inline constexpr const char* OutOfStock = "この商品は現在品切れです。";
inline constexpr const char* OutOfPublication = "この商品は現在公開期間外です。";
}  // namespace ResultMessage

}  // namespace service
