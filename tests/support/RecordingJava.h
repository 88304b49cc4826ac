#pragma once

#include "engine/java/Java.h"

#include <map>
#include <mutex>

namespace support {

/// A Java part that has every method and notes each call. It answers the default unless it was told otherwise.
class RecordingJava : public engine::java::Side {
public:
    /// Makes one and sends the game's calls to it.
    static std::shared_ptr<RecordingJava> install();

    /// Sets the result of a method, named like "VantoriaWrapper.getCountry".
    void setAnswer(const std::string& method, engine::java::Value result);

    /// The calls since the last asking, each like "FirebaseWrapper.logEvent(name, detail)".
    std::vector<std::string> takeCalls();

    std::optional<engine::java::Value> answer(const engine::java::Call& call) override;

private:
    std::mutex mutex_;
    std::map<std::string, engine::java::Value> answers_;
    std::vector<std::string> calls_;
};

} // namespace support
