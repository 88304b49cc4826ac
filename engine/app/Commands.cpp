#include "engine/app/Commands.h"

#include "engine/app/Engine.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <sstream>

namespace engine {
namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

void write(Json& json, const char* key, const std::string& value) {
    json.Key(key);
    json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeSight(Json& json, const Sight& sight) {
    json.StartObject();
    if (sight.picture.empty())
        write(json, "text", sight.text);
    else
        write(json, "picture", sight.picture);
    json.Key("box");
    json.StartArray();
    for (const float number : {sight.box.x, sight.box.y, sight.box.width, sight.box.height})
        json.Double(std::isfinite(number) ? std::round(number * 100.0) / 100 : 0);
    json.EndArray();
    json.Key("opacity");
    json.Int(sight.opacity);
    json.EndObject();
}

void writeTree(Json& json, const Stage& stage) {
    write(json, "scene", stage.runningScene() ? stage.runningScene()->name() : "");
    json.Key("nodes");
    json.StartArray();
    for (const Sight& sight : stage.look())
        writeSight(json, sight);
    json.EndArray();
}

void writeSounds(Json& json, Audio& audio) {
    json.Key("started");
    json.StartArray();
    for (const std::string& name : audio.takeStarted())
        json.String(name.c_str());
    json.EndArray();
}

/// The data folder may be a family's own, where the name could be a link to one of its photos: the picture is written
/// as a name of the folder itself, and a link or a folder there is left as it is.
void writeShot(Json& json, Engine& engine) {
    constexpr std::string_view kName = "screenshot.png";
    // Appended, not added: GCC 12 warns of an overlap that is not there in the sum of two strings.
    std::string path = engine.files().writablePath();
    path += kName;
    if (engine.screenshotIn(kName))
        write(json, "path", path);
    else
        write(json, "error", "cannot write " + path);
}

/// False when the line is no command.
bool carryOut(Engine& engine, const std::string& line, Json& json) {
    static const std::map<std::string, Touch::Phase> kPhases{
        {"down", Touch::Phase::Began}, {"move", Touch::Phase::Moved}, {"up", Touch::Phase::Ended}};
    constexpr float kLongestStep = 24 * 60 * 60;

    std::istringstream words(line);
    std::string command;
    words >> command;
    std::vector<float> numbers;
    for (float number = 0; !(words >> std::ws).eof(); numbers.push_back(number))
        if (!(words >> number))
            return false;

    if (kPhases.contains(command) && numbers.size() == 2)
        engine.touch({kPhases.at(command), {numbers[0], numbers[1]}});
    else if (command == "step" && numbers.size() == 1 && numbers[0] >= 0 && numbers[0] <= kLongestStep)
        engine.step(numbers[0]);
    else if (command == "back" && numbers.empty())
        engine.key(Key::Back);
    else if (command == "tree" && numbers.empty())
        writeTree(json, engine.stage());
    else if (command == "sounds" && numbers.empty())
        writeSounds(json, engine.audio());
    else if (command == "shot" && numbers.empty())
        writeShot(json, engine);
    else
        return false;
    return true;
}

} // namespace

std::string runCommand(Engine& engine, const std::string& line) {
    rapidjson::StringBuffer answer;
    Json json(answer);
    json.StartObject();
    if (!carryOut(engine, line, json))
        write(json, "error", "the commands are: tree, down X Y, move X Y, up X Y, back, step SECONDS, shot, sounds");
    json.EndObject();
    return answer.GetString();
}

} // namespace engine
