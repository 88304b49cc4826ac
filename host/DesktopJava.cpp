/*
 * Stands in for a phone's Java side by sorting each call by its class path and then by its method
 * name. Device calls get real values, such as the package name, the country or the state of the
 * network, or open a link. Calls to other classes end with the fallback that the call itself
 * carries.
 */
#include "host/DesktopJava.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/OpenOutside.h"
#include "game/core/GlobalVar.h"
#include "game/platform/JavaClasses.h"
#include "game/platform/Settings.h"
#include "host/Device.h"

namespace host {
namespace {

using namespace game;
using java::Call;
using java::Value;

/// The game stands still for as long as a fetch takes.
constexpr std::chrono::seconds kFetchLimit(2);

/// The call's text arguments, with a space between them.
std::string textOf(const Call& call) {
    std::string all;
    // Arguments of other types are skipped, so "a", 5, "b" gives "a b".
    for (const Value& argument : call.arguments)
        if (const auto* text = std::get_if<std::string>(&argument))
            all += (all.empty() ? "" : " ") + *text;
    return all;
}

/// False when `call` asks for no link.
bool openLink(const Call& call) {
    const Settings& build = settings();
    if (call.method == "showRate")
        GlobalVar::jniShowUrl(build.appStorePage(build.packageName));
    else if (call.method == "openOtherApp")
        GlobalVar::jniShowUrl(build.appStorePage(textOf(call)));
    else if (call.method == "showMore")
        GlobalVar::jniShowUrl(build.moreAppsPage);
    else if (call.method != "showMail")
        return false;
    else if (build.mailAddress.empty())
        GlobalVar::sayLinkIsNotSet();
    else
        composeMail(build.mailAddress);
    // A missing mail address also counts as handled, since the player has been told.
    return true;
}

} // namespace

std::optional<Value> DesktopJava::answer(const Call& call) {
    if (call.classPath == javaClass::kDevice)
        return answerForDevice(call);
    if (call.classPath == javaClass::kFirebase || call.classPath == javaClass::kAnalytics)
        log::debug("{}: {}", call.method, textOf(call));
    return call.fallback;
}

std::optional<Value> DesktopJava::answerForDevice(const Call& call) const {
    if (call.method == "getPackageName")
        return settings().packageName;
    if (call.method == "getCountry")
        return country_;
    if (call.method == "hasInternetAccess")
        return isNetworkUp();
    if (call.method == "getStringFromURL")
        return Engine::get().http().fetch(textOf(call), kFetchLimit).body;
    // The order matters, because openLink acts as well as tests: it opens the page, and the call
    // still gets its fallback.
    if (call.method == "isTablet" || openLink(call))
        return call.fallback;
    // A device method that is not known here gets no answer at all, not even the fallback.
    return std::nullopt;
}

} // namespace host
