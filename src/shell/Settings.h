#pragma once

#include <string_view>

/// What the maker fills in before a release. `example.com` is reserved for examples, so until
/// then no link leads to a stranger.
namespace vorda::setting {

inline constexpr std::string_view kFacebookPage = "https://example.com/vorda/facebook";
inline constexpr std::string_view kInstagramProfile = "https://example.com/vorda/instagram";
/// The list of the maker's applications in the store.
inline constexpr std::string_view kDeveloperPage = "https://example.com/store/developer";
inline constexpr std::string_view kPrivacyPolicy = "https://example.com/vorda/privacy";
/// Opens Vorda's page in the device's store application.
inline constexpr std::string_view kStoreRatingLink = "https://example.com/store/vorda/rate";
/// The same page on the web, for those who are told about Vorda.
inline constexpr std::string_view kStoreWebAddress = "https://example.com/store/vorda";
inline constexpr std::string_view kContactAddress = "vorda@example.com";

inline constexpr std::string_view kAdApplicationId = "vorda-application";
inline constexpr std::string_view kAdUnitId = "vorda-interstitial";

}  // namespace vorda::setting
