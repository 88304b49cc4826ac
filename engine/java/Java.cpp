#include "engine/java/Java.h"

#include "engine/base/Log.h"

#include <array>
#include <mutex>

namespace engine::java {
namespace {

/// By the alternatives of `Value`.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kTypeCodes{"V", "Z", "I", "F", "Ljava/lang/String;"};

std::mutex sideMutex;
std::shared_ptr<Side> currentSide;

/// A copy, so that no lock is held while the side works: it may well call back into the game.
std::shared_ptr<Side> side() {
    const std::scoped_lock lock(sideMutex);
    return currentSide;
}

} // namespace

std::string Call::signature() const {
    std::string text = "(";
    for (const Value& argument : arguments)
        text += kTypeCodes[argument.index()];
    return text.append(")").append(kTypeCodes[fallback.index()]);
}

void setSide(std::shared_ptr<Side> side) {
    const std::scoped_lock lock(sideMutex);
    currentSide.swap(side);
}

Value dispatch(const Call& call) {
    if (const auto answerer = side())
        if (auto result = answerer->answer(call); result && result->index() == call.fallback.index())
            return *std::move(result);
    log::error("No static Java method {}.{}{}", call.classPath, call.method, call.signature());
    return call.fallback;
}

} // namespace engine::java
