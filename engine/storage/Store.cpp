#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonObject.h"

#include <fmt/format.h>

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

using Values = Store::Values;

/// Without a space or a line break, so that a save written again from a file that the store read is no longer than
/// the file, but for what the game itself has added.
std::string toJson(const Values& values) {
    std::string json = "{";
    for (const auto& [key, entry] : values) {
        if (json.size() > 1)
            json += ',';
        json += entry.nameJson;
        json += ':';
        if (const int* number = std::get_if<int>(&entry.value))
            json += fmt::format("{}", *number);
        else if (const bool* truth = std::get_if<bool>(&entry.value))
            json += *truth ? "true" : "false";
        else
            json += std::get<Store::AsWritten>(entry.value).json;
    }
    return json + "}\n";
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
Store::Value valueOf(json::Member& member) {
    if (member.kind == json::Member::Kind::Bool)
        return member.valueText == "true";
    const auto whole = member.kind == json::Member::Kind::Number ? wholeNumber(member.valueText) : std::nullopt;
    if (whole && member.valueText == fmt::format("{}", *whole))
        return *whole;
    return Store::AsWritten{std::move(member.valueText), whole};
}

/// The values of a save, or nothing for a text that is no save. Of two members of one name, the last counts, as for
/// most readers.
std::optional<Values> read(std::string_view text) {
    auto members = json::membersOf(text);
    if (!members)
        return std::nullopt;
    Values values;
    for (auto& member : *members)
        values.insert_or_assign(member.name, Store::Entry{std::move(member.nameText), valueOf(member)});
    return values;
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

Store::Store(std::string path, Replace replace) : path_(std::move(path)), replace_(std::move(replace)) {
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
        if (auto values = read(file.bytes))
            values_ = std::move(*values);
        else
            setAside(".damaged", "is damaged");
        break;
    }
}

void Store::setAside(const char* suffix, const std::string& what) {
    const Outcome aside = moveAside(path_, suffix);
    if (!aside) {
        leftAsItIs_ = what + " and cannot be set aside";
        log::error(
            "{} {}, and it cannot be set aside ({}), so nothing earned or bought until the game ends will be kept",
            path_, what, aside.why);
    } else {
        log::error("{} {}; it is kept as {}", path_, what, aside.path);
    }
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
    asked_.insert(key);
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : readAs<T>(found->second.value).value_or(fallback);
}

int Store::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

void Store::set(const std::string& key, Value value) {
    asked_.insert(key);
    const auto [entry, isNew] = values_.try_emplace(key, Entry{json::quoted(key), value});
    if (!isNew) {
        Value& held = entry->second.value;
        if (held == value)
            return;
        const bool readable =
            std::holds_alternative<int>(value) ? readAs<int>(held).has_value() : readAs<bool>(held).has_value();
        if (!readable)
            replacedUnread_.push_back(key);
        held = std::move(value);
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
    writer_.post([this, text = std::move(text), values = values_, unread = std::exchange(replacedUnread_, {})] {
        unreadToKeep_.insert(unreadToKeep_.end(), unread.begin(), unread.end());
        // What the disk gives back must read as what the store holds, or one byte turned would replace a child's save.
        const auto holdsAll = [&values](std::string_view drafted) { return read(drafted) == values; };
        Outcome saved = keepBeforeReplacing();
        if (saved)
            saved = replace_(path_, text, holdsAll);
        if (!saved && !failing_.exchange(true))
            log::error("cannot save {} ({}); the game tries again at the next change and when it ends", path_,
                       saved.why);
        else if (saved && failing_.exchange(false))
            log::info("{} is saved again", path_);
    });
}

Outcome Store::keepBeforeReplacing() {
    if (unreadToKeep_.empty())
        return {.done = true};
    std::error_code ignored;
    if (!keptCopy_ && std::filesystem::exists(path_, ignored)) {
        Outcome copy = copyAside(path_, ".old");
        if (!copy)
            return copy;
        keptCopy_ = std::move(copy.path);
    }
    if (keptCopy_)
        log::error("{} held what the game cannot read for {}; the file as it was is kept as {}", path_,
                   fmt::format("\"{}\"", fmt::join(unreadToKeep_, "\", \"")), *keptCopy_);
    unreadToKeep_.clear();
    return {.done = true};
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
        const Outcome aside = copyAside(path_, ".large");
        log::error("{} has grown past {} bytes; {}", path_, kLargestSave,
                   aside
                       ? "it is kept as " + aside.path + ", and the keys that the game does not know are left out of it"
                       : "the keys that the game does not know are left out of it");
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
