#pragma once

#include "engine/java/Java.h"

namespace host {

/// The desktop's answers to the calls that a phone's Java part would get. There is no ad network and no analytics
/// service here: no ad is ever ready, and screen names go only to the debug log.
class DesktopJava final : public engine::java::Side {
public:
    explicit DesktopJava(std::string country) : country_(std::move(country)) {}

    std::optional<engine::java::Value> answer(const engine::java::Call& call) override;

private:
    std::optional<engine::java::Value> answerForDevice(const engine::java::Call& call) const;

    std::string country_;
};

} // namespace host
