#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <fmt/format.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <type_traits>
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

using Values = std::map<std::string, Store::Value>;

/// Without a space or a line break, so that a save written again from a file that the store read is no longer than
/// the file, but for what the game itself has added.
std::string toJson(const Values& values) {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else if (const bool* truth = std::get_if<bool>(&value))
            writer.Bool(*truth);
        else if (const auto* written = std::get_if<Store::AsWritten>(&value))
            writer.RawValue(written->json.data(), written->json.size(), rapidjson::kNullType);
    }
    writer.EndObject();
    json.Put('\n');
    return json.GetString();
}

/// The int that a number such as 1000.0 or 1e3 is, or nothing for a fraction, a number past an int's range, or what
/// is no number.
std::optional<int> wholeNumber(std::string_view json) {
    double number = 0;
    const auto [end, error] = std::from_chars(json.data(), json.data() + json.size(), number);
    if (error != std::errc() || end != json.data() + json.size() || !(number >= std::numeric_limits<int>::min()) ||
        !(number <= std::numeric_limits<int>::max()) || number != std::trunc(number))
        return std::nullopt;
    return static_cast<int>(number);
}

/// What the store holds for a value that the file wrote as `json`. An int or a bool that is written back as it stood
/// is held as one; anything else keeps its text.
Store::Value valueOf(std::string json) {
    if (json == "true" || json == "false")
        return json == "true";
    const auto whole = wholeNumber(json);
    if (whole && json == fmt::format("{}", *whole))
        return *whole;
    return Store::AsWritten{std::move(json), whole};
}

template <class T>
std::optional<T> readAs(const Store::Value& value) {
    if (const T* exact = std::get_if<T>(&value))
        return *exact;
    if constexpr (std::is_same_v<T, int>)
        if (const auto* written = std::get_if<Store::AsWritten>(&value))
            return written->whole;
    return std::nullopt;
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
        leftAsItIs_ = "cannot be read";
        log::error("{} cannot be read ({}), so nothing earned or bought until the game ends will be kept", path_,
                   file.error);
        break;
    case FileContent::Status::TooLarge:
        setAside(".large", fmt::format("is larger than the {} bytes that a save may have", kLargestSave));
        break;
    case FileContent::Status::Read:
        if (!parse(file.bytes))
            setAside(".damaged", "is damaged");
        break;
    }
}

bool Store::parse(const std::string& text) {
    auto members = json::membersAsWritten(text);
    if (!members)
        return false;
    for (auto& [key, json] : *members)
        values_[key] = valueOf(std::move(json));
    return true;
}

void Store::setAside(const char* suffix, const std::string& what) {
    const std::string aside = freeName(path_, suffix);
    std::error_code failed;
    std::filesystem::rename(path_, aside, failed);
    if (failed) {
        leftAsItIs_ = what + " and cannot be moved aside";
        log::error("{} {}, and it cannot be moved aside, so nothing earned or bought until the game ends will be kept",
                   path_, what);
    } else {
        log::error("{} {}; it is kept as {}", path_, what, aside);
    }
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
    asked_.insert(key);
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : readAs<T>(found->second).value_or(fallback);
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
    if (!isNew) {
        if (entry->second == value)
            return;
        const bool readable = std::holds_alternative<int>(value) ? readAs<int>(entry->second).has_value()
                                                                 : readAs<bool>(entry->second).has_value();
        if (!readable)
            replacedUnread_.push_back(key);
        entry->second = std::move(value);
    }
    changed_ = true;
    setSinceStart_ = true;
}

void Store::flush() {
    // A store that may not write has said why once, when it read the file.
    if (std::exchange(changed_, false) && !leftAsItIs_)
        write();
}

void Store::write() {
    std::string text = toJson(values_);
    if (text.size() > kLargestSave)
        text = makeRoom(text.size());
    writer_.post([this, text = std::move(text), unread = std::exchange(replacedUnread_, {})] {
        unreadToKeep_.insert(unreadToKeep_.end(), unread.begin(), unread.end());
        const bool saved = keepBeforeReplacing() && replaceFile(path_, text);
        if (!saved && !failing_.exchange(true))
            log::error("cannot save {}; the game tries again at the next change and when it ends", path_);
        else if (saved && failing_.exchange(false))
            log::info("{} is saved again", path_);
    });
}

bool Store::keepBeforeReplacing() {
    if (unreadToKeep_.empty())
        return true;
    std::error_code failed;
    if (!keptCopy_ && std::filesystem::exists(path_, failed)) {
        const std::string copy = freeName(path_, ".old");
        if (!std::filesystem::copy_file(path_, copy, failed))
            return false;
        keptCopy_ = copy;
    }
    if (keptCopy_)
        log::error("{} held what the game cannot read for {}; the file as it was is kept as {}", path_,
                   fmt::format("\"{}\"", fmt::join(unreadToKeep_, "\", \"")), *keptCopy_);
    unreadToKeep_.clear();
    return true;
}

bool Store::finish() {
    flush();
    writer_.wait();
    if (leftAsItIs_) {
        log::error("nothing of this game was saved, as {} {}", path_, *leftAsItIs_);
        return !setSinceStart_;
    }
    if (failing_) {
        write();
        writer_.wait();
    }
    if (failing_)
        log::error("the last changes of this game are not saved, as {} cannot be written", path_);
    return !failing_;
}

std::string Store::makeRoom(std::size_t size) {
    // Only a file made by hand comes near the limit, with keys that the game has never asked for. They are copied
    // aside once, whole, and the longest of them are left out until the save fits.
    std::vector<Values::const_iterator> unasked;
    for (auto entry = values_.cbegin(); entry != values_.cend(); ++entry)
        if (!asked_.contains(entry->first) && !(isKept_ && isKept_(entry->first)))
            unasked.push_back(entry);
    std::ranges::stable_sort(unasked, std::greater{}, [](auto entry) { return entry->first.size(); });
    // What is left out later in the same run was in the file then, as the game's own keys never go.
    if (!std::exchange(largeCopied_, true)) {
        writer_.wait();
        const std::string aside = freeName(path_, ".large");
        std::error_code failed;
        std::filesystem::copy_file(path_, aside, failed);
        log::error("{} has grown past {} bytes; {}", path_, kLargestSave,
                   failed ? "the keys that the game does not know are left out of it"
                          : "it is kept as " + aside + ", and the keys that the game does not know are left out of it");
    }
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
