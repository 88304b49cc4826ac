#pragma once

#include "engine/base/Worker.h"
#include "engine/storage/Files.h"

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The saved progress: ints and bools by key, in one flat JSON object. The engine flushes it after every frame and
/// every piece of input, so what is written together reaches the disk together. What the file holds that the game does
/// not read, another version's keys or a parent's, is written back as it stood.
///
/// The save is a child's, so what it cannot keep it says on standard error, once and plainly: a file that cannot be
/// read, a value that it cannot take and is about to replace, a save that fails, and at the end what is lost.
class Store {
public:
    /// A value as the file wrote it, kept for writing back unchanged, which the game has not set. `whole` is what it
    /// reads as an int, if it can.
    struct AsWritten {
        std::string json;
        std::optional<int> whole;
        bool operator==(const AsWritten&) const = default;
    };
    using Value = std::variant<int, bool, AsWritten>;
    /// A key's name as the file or the game wrote it, escapes and all, and its value.
    struct Entry {
        std::string nameJson;
        Value value;
        bool operator==(const Entry&) const = default;
    };
    using Values = std::map<std::string, Entry>;
    /// How the file is replaced: `replaceFile`, or in a test one whose writing fails in a way that a disk may fail.
    using Replace = std::function<Outcome(const std::string& path, std::string_view bytes, const ReadBack& check)>;

    /// Clears away the drafts of the file and reads it. A damaged one, or one far larger than any save, is set aside
    /// under another name, and the store starts empty. One that cannot be read is left as it is, and the store starts
    /// empty and writes nothing, so that the save is there again once the file can be read.
    explicit Store(std::string path, Replace replace = replaceFile);

    /// `fallback` when the key is absent or holds what is not of that type. A number with nothing after its point, such
    /// as 1000.0 or 1e3, is an int.
    int getInt(const std::string& key, int fallback) const;
    bool getBool(const std::string& key, bool fallback) const;
    void setInt(const std::string& key, int value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value); }

    /// Starts writing the file if anything has changed, without waiting for the disk. What is written is read back from
    /// the disk before it replaces the file, and replaces nothing unless it holds every value of the store. A save that
    /// fails is said once, with its cause, while saves keep failing, and the next change, or `finish`, writes
    /// everything again. A save that would be larger than the store reads is first copied aside, and then leaves out
    /// keys that the game has never asked for until it fits.
    void flush();
    /// Until all that was flushed is written. A store that goes waits too.
    void waitForDisk() { writer_.wait(); }
    /// The keys that the game keeps in some run, if not in this one, which are never left out of a save to make room.
    void neverLeaveOut(std::function<bool(std::string_view key)> isKept) { isKept_ = std::move(isKept); }
    /// For the end of the game: writes what the disk does not hold yet and waits for it. False, after a line that says
    /// so, when a change of this run is not on the disk.
    bool finish();

private:
    void setAside(const char* suffix, const std::string& what);
    /// Leaves out of a save of `size` bytes what the game has never asked for, until it fits. Returns the save.
    std::string makeRoom(std::size_t size);
    void set(const std::string& key, Value value);
    template <class T>
    T get(const std::string& key, T fallback) const;
    void write();
    /// Copies the file aside before a save replaces values that the game could not read. On the writer's thread. Not
    /// done when no copy could be made, and the file must then stay as it is.
    Outcome keepBeforeReplacing();

    std::string path_;
    Replace replace_;
    Values values_;
    /// The keys that the game has asked for or set since the start, which are never left out of the save.
    mutable std::set<std::string> asked_;
    std::function<bool(std::string_view key)> isKept_;
    bool changed_ = false;
    /// Something was set in this run.
    bool setSinceStart_ = false;
    /// Why the file must stay as it is, in words that follow its name: it cannot be read, or it is damaged and could
    /// not be moved away. Nothing is then written.
    std::optional<std::string> leftAsItIs_;
    /// The file was copied aside before keys were first left out of it.
    bool largeCopied_ = false;
    /// Keys whose values as written the game could not read, and which the next save replaces.
    std::vector<std::string> replacedUnread_;
    /// The writer's alone: those keys once they are to be written, and the copy of the file as it was before a save
    /// first replaced one of them.
    std::vector<std::string> unreadToKeep_;
    std::optional<std::string> keptCopy_;
    /// The last write failed. Written by the writer's thread.
    std::atomic<bool> failing_ = false;
    Worker writer_;
};

} // namespace engine
