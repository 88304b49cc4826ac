# The settings of the build. Each fills the member of game::Settings (platform/Settings.h) that is named beside it.
# Servers and pages are empty by default, so a default build contacts nobody.

# setting(NAME member default description)
function(setting name member default description)
    set(ZELVORIN_${name} "${default}" CACHE STRING "${description}")
    set(initializers "${initializers}.${member} = R\"setting(${ZELVORIN_${name}})setting\",\n" PARENT_SCOPE)
endfunction()

setting(PACKAGE_NAME packageName "com.kirwanembo.zelvorin" "The package name that the desktop program answers")

setting(REPORT_SERVER reportServer "" "The server of the install and open reports, as https://host")
setting(REPORT_KEY reportKey "" "The key of those reports: 32 hexadecimal digits")
setting(HOUSE_ADS_SERVER houseAdsServer "" "The server of the maker's own ads")
setting(NATIVE_ADS_SERVER nativeAdsServer "" "The server of the native-ad network")
setting(AD_SPOT_ID adSpotId "ZkR5dWpvbGE" "The game's ad spot in that network")
setting(LOCATION_SERVER locationServer "" "The server that tells the country from the IP address")

setting(OFFLINE_AD_TITLE offlineAdTitle "Tobrik & Friends" "The name of the app in the built-in ad")
setting(OFFLINE_AD_TEXT offlineAdText "Ayo main dan belajar bersama!" "The built-in ad's one sentence")
setting(OFFLINE_AD_PACKAGE offlineAdPackage "com.kirwanembo.tobrik" "The package name of that app")

setting(APP_STORE_SERVER appStoreServer "" "The app store's web server")
setting(BRAND_SERVER brandServer "" "The server of the brand page")
setting(WEB_STORE_SERVER webStoreServer "" "The server of the maker's web store")
setting(MAKER_DOMAIN makerDomain "" "The domain whose pages stay inside the web store's view")
setting(STICKER_SERVER stickerServer "" "The server of the sticker page")
setting(STICKER_PACK stickerPack "" "The number of the sticker pack")

setting(WEB_SITE webSite "" "The address of the maker's web site")
setting(FACEBOOK_PAGE facebookPage "" "The address of the maker's Facebook page")
setting(INSTAGRAM_PAGE instagramPage "" "The address of the maker's Instagram page")
setting(TWITTER_PAGE twitterPage "" "The address of the maker's Twitter page")
setting(GOOGLE_PLUS_PAGE googlePlusPage "" "The address of the maker's Google Plus page")
setting(MORE_APPS_PAGE moreAppsPage "" "The address of the page that lists the maker's apps")
setting(MAIL_ADDRESS mailAddress "" "The maker's e-mail address")

set(ZELVORIN_OTHER_APPS "" CACHE STRING "The package names of up to nine other apps of the maker, as a list")
list(TRANSFORM ZELVORIN_OTHER_APPS REPLACE ".+" "\"\\0\"" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " quoted)
string(APPEND initializers ".otherApps = {${quoted}},\n")

file(CONFIGURE OUTPUT BuildSettings.inc CONTENT "@initializers@" @ONLY)
