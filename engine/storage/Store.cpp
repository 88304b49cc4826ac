#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <rapidjson/prettywriter.h>

#include <filesystem>
#include <utility>

namespace engine {
namespace {

/// A real save is about a kilobyte.
constexpr std::size_t kLargestSave = std::size_t{1} << 20;

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

} // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    removeDrafts(path_);
    const FileContent file = readWholeFile(path_, kLargestSave);
    switch (file.status) {
    case FileContent::Status::Missing:
        break;
    case FileContent::Status::Unreadable:
        // It may hold the whole of a child's progress, which comes back once it can be read again.
        mayReplace_ = false;
        log::debug("{} cannot be read ({}); it is left as it is, and nothing is saved", path_, file.error);
        break;
    case FileContent::Status::TooLarge:
        setAside();
        break;
    case FileContent::Status::Read:
        if (!parse(file.bytes))
            setAside();
        break;
    }
}

bool Store::parse(const std::string& text) {
    const auto document = json::parse(text);
    if (!document.IsObject())
        return false;
    for (const auto& [key, value] : document.GetObject()) {
        // A key may hold a NUL, which must not cut it short: "jumlahKoin\u0000x" is not the balance.
        std::string name(key.GetString(), key.GetStringLength());
        if (value.IsInt())
            values_[std::move(name)] = value.GetInt();
        else if (value.IsBool())
            values_[std::move(name)] = value.GetBool();
    }
    return true;
}

void Store::setAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path_, number);
    std::error_code failed;
    std::filesystem::rename(path_, aside, failed);
    mayReplace_ = !failed;
    log::error("{} is damaged; {}", path_, failed ? "it cannot be moved, so nothing is saved" : "kept as " + aside);
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Store::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

void Store::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (isNew || std::exchange(entry->second, value) != value)
        changed_ = true;
}

void Store::flush() {
    // A store that may not write has said why once, when it read the file.
    if (!std::exchange(changed_, false) || !mayReplace_)
        return;
    rapidjson::StringBuffer json;
    rapidjson::PrettyWriter writer(json);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else
            writer.Bool(std::get<bool>(value));
    }
    writer.EndObject();
    json.Put('\n');
    writer_.post([this, text = std::string(json.GetString())] {
        if (!replaceFile(path_, text))
            log::error("cannot save {}", path_);
    });
}

} // namespace engine
