#pragma once

#include "engine/base/Worker.h"

#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// The saved progress: ints and bools by key, in one flat JSON object. The engine flushes it after every frame and
/// every piece of input, so what is written together reaches the disk together.
class Store {
public:
    /// Clears away the drafts of the file and reads it. A damaged one, or one far larger than any save, is logged and
    /// set aside under another name, and the store starts empty. One that cannot be read is left as it is, and the
    /// store starts empty and writes nothing, so that the save is there again once the file can be read.
    explicit Store(std::string path);

    /// `fallback` when the key is absent or holds another type.
    int getInt(const std::string& key, int fallback) const;
    bool getBool(const std::string& key, bool fallback) const;
    void setInt(const std::string& key, int value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value); }

    /// Starts writing the file if anything has changed, without waiting for the disk. A failure is logged, and the next
    /// change tries again with everything. A save that would be larger than the store reads is first copied aside,
    /// and then leaves out keys that the game has never asked for until it fits.
    void flush();
    /// Until all that was flushed is written. A store that goes waits too.
    void waitForDisk() { writer_.wait(); }

private:
    using Value = std::variant<int, bool>;

    bool parse(const std::string& text);
    void setAside();
    /// Leaves out of a save of `size` bytes what the game has never asked for, until it fits. Returns the save.
    std::string makeRoom(std::size_t size);
    void set(const std::string& key, Value value);
    template <class T>
    T get(const std::string& key, T fallback) const;

    std::string path_;
    std::map<std::string, Value> values_;
    /// The keys that the game has asked for or set since the start, which are never left out of the save.
    mutable std::set<std::string> asked_;
    bool changed_ = false;
    /// Cleared when the file must stay as it is: it cannot be read, or it is damaged and could not be moved away.
    bool mayReplace_ = true;
    Worker writer_;
};

} // namespace engine
