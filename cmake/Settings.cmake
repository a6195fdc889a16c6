# Settings given to the build. They become the defaults of the app's settings, which a
# settings file or VESK_* environment variables override at run time.
set(VESK_DEFAULT_APP_ID "DVESK0001" CACHE STRING "order service application id (R... = production)")
set(VESK_DEFAULT_APP_KEY "embedded-development" CACHE STRING "order service application key")
set(VESK_DEFAULT_IOS_STORE_LINK "https://store.vesk.example/ios/vesk-paint" CACHE STRING "iOS store page")
set(VESK_DEFAULT_ANDROID_STORE_LINK "https://store.vesk.example/android/vesk-paint" CACHE STRING "Android store page")
set(VESK_DEFAULT_OAUTH_DOMAIN "https://www.vesk.example/paint/" CACHE STRING "the maker's web folder")
set(VESK_DEFAULT_SITE_LINK "https://www.vesk.example/" CACHE STRING "the maker's web site (view-deck footer)")
set(VESK_DEFAULT_PRIVACY_LINK "https://www.vesk.example/privacy/" CACHE STRING "the maker's privacy-policy page (view-deck footer)")
set(VESK_DEFAULT_FACEBOOK_APP_ID "" CACHE STRING "Facebook application id")
set(VESK_DEFAULT_TWITTER_CONSUMER_KEY "" CACHE STRING "Twitter consumer key")
set(VESK_DEFAULT_TWITTER_CONSUMER_SECRET "" CACHE STRING "Twitter consumer secret")
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
