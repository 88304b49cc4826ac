/*
 * Stands in for the Java part: each call is noted as a line of text and answered from a table that
 * the test fills. A mutex guards both the notes and the table, so calls may come from any thread.
 */
#include "tests/support/RecordingJava.h"

#include <fmt/format.h>

#include <utility>

namespace support {
namespace {

using engine::java::Value;

struct Show {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

} // namespace

std::shared_ptr<RecordingJava> RecordingJava::install() {
    auto side = std::make_shared<RecordingJava>();
    engine::java::setSide(side);
    return side;
}

void RecordingJava::setAnswer(const std::string& method, Value result) {
    const std::scoped_lock lock(mutex_);
    answers_[method] = std::move(result);
}

std::vector<std::string> RecordingJava::takeCalls() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(calls_, {});
}

std::optional<Value> RecordingJava::answer(const engine::java::Call& call) {
    // Keeps what follows the last slash: "a/b/VantoriaWrapper" and "getCountry" give
    // "VantoriaWrapper.getCountry". Without a slash, `rfind` gives npos, and adding 1 wraps to 0,
    // which keeps the whole path.
    const std::string method = call.classPath.substr(call.classPath.rfind('/') + 1) + "." + call.method;
    std::vector<std::string> arguments;
    for (const Value& argument : call.arguments)
        arguments.push_back(std::visit(Show{}, argument));

    const std::scoped_lock lock(mutex_);
    calls_.push_back(fmt::format("{}({})", method, fmt::join(arguments, ", ")));
    // Looked up without the arguments, so one answer serves every call of the method.
    const auto found = answers_.find(method);
    return found == answers_.end() ? call.fallback : found->second;
}

} // namespace support
