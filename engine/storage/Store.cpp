#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A real save is about a kilobyte. What the store writes is never larger, so its next start never refuses it.
constexpr std::size_t kLargestSave = std::size_t{1} << 20;

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// A name beside `path` that nothing has yet: `path` and `suffix`, then with 2, 3 and so on.
std::string freeName(const std::string& path, const char* suffix) {
    std::string name = path + suffix;
    for (int number = 2; exists(name); ++number)
        name = fmt::format("{}{}{}", path, suffix, number);
    return name;
}

/// Without a space or a line break, so that a save written again from a file that the store read is no longer than
/// the file, but for what the game itself has added.
std::string toJson(const std::map<std::string, std::variant<int, bool>>& values) {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else
            writer.Bool(std::get<bool>(value));
    }
    writer.EndObject();
    json.Put('\n');
    return json.GetString();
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
    const std::string aside = freeName(path_, ".damaged");
    std::error_code failed;
    std::filesystem::rename(path_, aside, failed);
    mayReplace_ = !failed;
    log::error("{} is damaged; {}", path_, failed ? "it cannot be moved, so nothing is saved" : "kept as " + aside);
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
    asked_.insert(key);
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
    asked_.insert(key);
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (isNew || std::exchange(entry->second, value) != value)
        changed_ = true;
}

void Store::flush() {
    // A store that may not write has said why once, when it read the file.
    if (!std::exchange(changed_, false) || !mayReplace_)
        return;
    std::string text = toJson(values_);
    if (text.size() > kLargestSave)
        text = makeRoom(text.size());
    writer_.post([this, text = std::move(text)] {
        if (!replaceFile(path_, text))
            log::error("cannot save {}", path_);
    });
}

std::string Store::makeRoom(std::size_t size) {
    // Only a file made by hand comes near the limit, with keys that the game has never asked for. They are copied
    // aside once, whole, and the longest of them are left out until the save fits.
    std::vector<std::map<std::string, Value>::const_iterator> unasked;
    for (auto entry = values_.cbegin(); entry != values_.cend(); ++entry)
        if (!asked_.contains(entry->first))
            unasked.push_back(entry);
    std::ranges::stable_sort(unasked, std::greater{}, [](auto entry) { return entry->first.size(); });
    writer_.wait();
    const std::string aside = freeName(path_, ".large");
    std::error_code failed;
    std::filesystem::copy_file(path_, aside, failed);
    log::error("{} has grown past {} bytes; {}", path_, kLargestSave,
               failed ? "the keys that the game does not know are left out of it"
                      : "it is kept as " + aside + ", and the keys that the game does not know are left out of it");
    for (const auto entry : unasked) {
        if (size <= kLargestSave)
            break;
        // The entry and the comma before it.
        size -= toJson({*entry}).size() - 2;
        values_.erase(entry);
    }
    return toJson(values_);
}

} // namespace engine
