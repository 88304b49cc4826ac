#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// Calls to static methods of the application that hosts the game. On a phone that is Java, reached through JNI; the
/// desktop program answers the same calls itself. Any thread may call.
namespace engine::java {

/// An argument or a result. The first alternative stands for `void`.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

struct Call {
    std::string classPath; ///< Such as "java/lang/Math".
    std::string method;
    std::vector<Value> arguments;
    Value fallback; ///< The default of the result's kind: nothing, false, 0 or empty text.

    /// In JNI's notation, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

/// Whoever answers the calls.
class Side {
public:
    virtual ~Side() = default;

    /// A result of the same kind as `call.fallback`, or none when there is no such method.
    virtual std::optional<Value> answer(const Call& call) = 0;
};

/// Sends all further calls to `side`. With none, every method is missing.
void setSide(std::shared_ptr<Side> side);

/// Makes the call. A missing method is logged, and the fallback is answered.
Value dispatch(const Call& call);

/// A null text is passed as an empty one.
inline Value toValue(const char* text) {
    return std::string(text ? text : "");
}

inline Value toValue(Value value) {
    return value;
}

/// Calls the static method whose signature follows from the types given here.
template <class Result = void, class... Arguments>
Result callStatic(std::string_view classPath, std::string_view method, const Arguments&... arguments) {
    using Kind = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    const Call call{std::string(classPath), std::string(method), {toValue(arguments)...}, Kind{}};
    return static_cast<Result>(std::get<Kind>(dispatch(call)));
}

} // namespace engine::java
