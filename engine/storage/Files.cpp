#include "engine/storage/Files.h"

#include "engine/base/Descriptor.h"
#include "engine/base/Handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

using File = Handle<std::FILE, std::fclose>;

constexpr std::string_view kDraftMark = ".new-";
/// What mkostemp puts in place of the six X.
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isDraftOf(std::string_view name, std::string_view file) {
    return name.size() == file.size() + kDraftMark.size() + 6 && name.starts_with(file) &&
           name.substr(file.size(), kDraftMark.size()) == kDraftMark &&
           name.find_first_not_of(kDraftLetters, file.size() + kDraftMark.size()) == std::string_view::npos;
}

std::string folderPath(const std::string& folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

FileContent unreadable(std::string why) {
    return {.status = FileContent::Status::Unreadable, .error = std::move(why)};
}

FileContent unreadable(int error) {
    return unreadable(std::generic_category().message(error));
}

FileContent failedToOpen(const std::string& path, int error) {
    std::error_code ignored;
    if (error != ENOENT)
        return unreadable(error);
    // A link to a file that is not there now, say on a disk that is not plugged in, is no missing file.
    return fs::is_symlink(fs::symlink_status(path, ignored)) ? unreadable("it links to nothing")
                                                             : FileContent{.status = FileContent::Status::Missing};
}

} // namespace

namespace {

/// Reads the regular file open as `opened`.
FileContent readOpened(Descriptor opened, std::size_t limit) {
    const File file(fdopen(opened.get(), "rb"));
    if (!file)
        return unreadable(errno);
    const int descriptor = opened.release();
    struct stat facts {};
    if (fstat(descriptor, &facts) != 0)
        return unreadable(errno);
    if (S_ISDIR(facts.st_mode))
        return unreadable(EISDIR);
    if (!S_ISREG(facts.st_mode))
        return unreadable("it is not a regular file");
    if (static_cast<std::uintmax_t>(facts.st_size) > limit)
        return {.status = FileContent::Status::TooLarge};
    // The size that it claims is only where to start, as a file may grow while it is read. One byte more than it
    // claims shows the end without a second call.
    std::string bytes(static_cast<std::size_t>(facts.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        filled += std::fread(bytes.data() + filled, 1, bytes.size() - filled, file.get());
        if (std::ferror(file.get()))
            return unreadable(errno);
        if (std::feof(file.get()))
            break;
        if (filled > limit)
            return {.status = FileContent::Status::TooLarge};
        bytes.resize(std::min(2 * bytes.size(), limit + 1));
    }
    bytes.resize(filled);
    return {.bytes = std::move(bytes)};
}

} // namespace

FileContent readWholeFile(const std::string& path, std::size_t limit) {
    // Without waiting, so that a pipe in place of a file cannot hold the game up.
    Descriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!descriptor)
        return failedToOpen(path, errno);
    return readOpened(std::move(descriptor), limit);
}

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    FileContent content = readWholeFile(path, limit);
    if (content.status != FileContent::Status::Read)
        return std::nullopt;
    return std::move(content.bytes);
}

namespace {

/// The file that a write to `path` replaces: the path itself, or the file at the end of the links that it is.
std::optional<std::string> writtenFile(const std::string& path) {
    std::error_code failed;
    if (!fs::is_symlink(fs::symlink_status(path, failed)))
        return path;
    auto target = fs::canonical(path, failed);
    if (failed)
        return std::nullopt;
    return target.string();
}

constexpr mode_t kDraftMode = S_IRUSR | S_IWUSR;

/// The mode of the file there, or nothing when there is none.
std::optional<mode_t> modeOf(const std::string& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    return facts.st_mode & 07777;
}

} // namespace

std::string_view draftOwner(std::string_view name) {
    constexpr std::size_t kTail = kDraftMark.size() + 6;
    if (name.size() <= kTail)
        return {};
    const auto owner = name.substr(0, name.size() - kTail);
    return isDraftOf(name, owner) ? owner : std::string_view{};
}

namespace {

Outcome failed(int error) {
    return {.why = std::generic_category().message(error)};
}

Outcome failed(std::string why) {
    return {.why = std::move(why)};
}

/// A name that stays in its folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

/// Makes a draft of `name` in the folder, named as `isDraftOf` knows it, as mkostemp makes one beside a path, but only
/// there. Its descriptor, and the name it took.
Descriptor makeDraftIn(int folder, std::string_view name, std::string& draft) {
    thread_local std::mt19937 chance{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kDraftLetters.size() - 1);
    draft = std::string(name) + std::string(kDraftMark) + "XXXXXX";
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t place = draft.size() - 6; place < draft.size(); ++place)
            draft[place] = kDraftLetters[letter(chance)];
        Descriptor descriptor(
            openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kDraftMode));
        if (descriptor || errno != EEXIST)
            return descriptor;
    }
    return Descriptor(-1);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Copies the bytes from `from` to `to` from `start` to `end`.
bool copyRange(int from, int to, off_t start, off_t end) {
    std::string buffer(std::size_t{1} << 16, '\0');
    while (start < end) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(end - start, static_cast<off_t>(buffer.size())));
        const ssize_t read = pread(from, buffer.data(), wanted, start);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        // A file that shrinks while it is copied ends there.
        if (read == 0)
            return true;
        for (ssize_t put = 0; put < read;) {
            const ssize_t written = pwrite(to, buffer.data() + put, static_cast<std::size_t>(read - put), start + put);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            put += written;
        }
        start += read;
    }
    return true;
}

/// Copies a regular file of `size` bytes, and only the parts of it that hold data, so that a file with holes, as
/// large as a disk, stays as small on the disk as it was.
bool copyContent(int from, int to, off_t size) {
    if (ftruncate(to, size) != 0)
        return false;
    off_t data = lseek(from, 0, SEEK_DATA);
    if (data < 0 && errno != ENXIO)
        return copyRange(from, to, 0, size);
    while (data >= 0 && data < size) {
        off_t hole = lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size)
            hole = size;
        if (!copyRange(from, to, data, hole))
            return false;
        data = lseek(from, hole, SEEK_DATA);
    }
    return data >= 0 || errno == ENXIO;
}

/// Says to the disk that a name of the folder has changed, so that the change outlasts a loss of power. A folder that
/// may be written but not listed is open only as a path, which cannot be synced; then the whole file system is, through
/// the file that was named.
void syncNames(int folder, const std::string& named) {
    if (fsync(folder) == 0 || errno != EBADF)
        return;
    const Descriptor file(openat(folder, named.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file)
        syncfs(file.get());
}

/// Renames the draft of the folder to `name`, so that it outlasts a loss of power.
bool place(int folder, const std::string& draft, const std::string& name) {
    if (renameat(folder, draft.c_str(), folder, name.c_str()) != 0)
        return false;
    syncNames(folder, name);
    return true;
}

/// Renames `from` of the folder to the first of `base` and `suffix`, then 2, 3 and so on, that no file or link of the
/// folder has, and never over one, even one made in the meantime.
Outcome placeUnderFreeName(int folder, const std::string& from, const std::string& base, std::string_view suffix) {
    constexpr int kNames = 1000;
    for (int number = 1; number <= kNames; ++number) {
        const std::string name = number == 1 ? base + std::string(suffix) : fmt::format("{}{}{}", base, suffix, number);
        if (renameat2(folder, from.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) {
            syncNames(folder, name);
            return {.done = true, .path = name};
        }
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return failed(errno);
        // A file system that cannot be asked not to replace: the name is looked at first.
        struct stat facts {};
        if (fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (errno != ENOENT)
            return failed(errno);
        return place(folder, from, name) ? Outcome{.done = true, .path = name} : failed(errno);
    }
    return failed(EEXIST);
}

/// Gives the draft its mode, fills it, syncs it and closes it. The mode comes before anything is written, whatever the
/// umask, so that `removeDraftsOf` knows the draft.
Outcome fillDraft(Descriptor descriptor, mode_t mode, const std::function<bool(int)>& fill) {
    const int open = descriptor.get();
    const bool filled = fchmod(open, mode) == 0 && fill(open) && fdatasync(open) == 0;
    const int error = errno;
    const bool closed = descriptor.close();
    if (!filled)
        return failed(error);
    return closed ? Outcome{.done = true} : failed(errno);
}

/// Lets `check` read the draft as the disk gives it back, through a descriptor of its own.
Outcome readBack(int folder, const std::string& draft, const ReadBack& check) {
    Descriptor descriptor(openat(folder, draft.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const FileContent content = descriptor ? readOpened(std::move(descriptor), kLargestFile) : unreadable(errno);
    if (content.status != FileContent::Status::Read)
        return failed("what was written cannot be read back");
    return check(content.bytes) ? Outcome{.done = true} : failed("what was written reads back otherwise");
}

/// Writes a draft of `name` in the folder with `fill`, lets `check` read it back, if given, and hands it to `put`,
/// which gives it its name. What fails leaves no draft.
Outcome throughDraft(int folder, std::string_view name, mode_t mode, const std::function<bool(int)>& fill,
                     const ReadBack& check, const std::function<Outcome(const std::string& draft)>& put) {
    // A draft of a name of its own, so that nothing left under a fixed name, not even a folder, can stop every write.
    std::string draft;
    Descriptor descriptor = makeDraftIn(folder, name, draft);
    if (!descriptor)
        return failed(errno);
    Outcome outcome = fillDraft(std::move(descriptor), mode, fill);
    if (outcome && check)
        outcome = readBack(folder, draft, check);
    if (outcome)
        outcome = put(draft);
    if (!outcome)
        unlinkat(folder, draft.c_str(), 0);
    return outcome;
}

/// Writes `bytes` to a draft of `name` in the folder and renames it over `name`, so that a kill at any moment leaves
/// the old file or the new one. The rename never follows a link in the folder: a link put in the file's place is
/// replaced.
Outcome writeThroughDraft(int folder, const std::string& name, std::string_view bytes, mode_t mode,
                          const ReadBack& check) {
    return throughDraft(
        folder, name, mode, [bytes](int descriptor) { return writeAll(descriptor, bytes); }, check,
        [folder, &name](const std::string& draft) {
            return place(folder, draft, name) ? Outcome{.done = true, .path = name} : failed(errno);
        });
}

/// Removes from the folder the drafts of `name` that writes cut short left behind: regular files named as drafts are,
/// with the drafts' own mode or `fileMode`, the mode of the file that they were to replace.
void removeDraftsOf(int folder, std::string_view name, mode_t fileMode) {
    // Every removal is made in the folder itself.
    const Listing listing = listingOf(folder);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        struct stat facts {};
        if (isDraftOf(entry->d_name, name) && fstatat(folder, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(facts.st_mode) && ((facts.st_mode & 07777) == kDraftMode || (facts.st_mode & 07777) == fileMode))
            unlinkat(folder, entry->d_name, 0);
    }
}

/// The folder that holds `file`, open.
Descriptor openFolderOf(const fs::path& file) {
    return openFolder(file.has_parent_path() ? file.parent_path().string() : std::string("."));
}

void removeDraftsBeside(const fs::path& file) {
    const Descriptor folder = openFolderOf(file);
    if (folder)
        removeDraftsOf(folder.get(), file.filename().string(), modeOf(file).value_or(kDraftMode));
}

} // namespace

Listing listingOf(int folder) {
    Descriptor listed(dup(folder));
    Listing listing(listed ? fdopendir(listed.get()) : nullptr);
    if (!listing)
        return listing;
    listed.release();
    // A descriptor made by dup shares its place in the listing with the folder's own, which may have been read before.
    rewinddir(listing.get());
    return listing;
}

Descriptor openFolder(const std::string& path) {
    const int listable = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listable >= 0 || errno != EACCES)
        return Descriptor(listable);
    return Descriptor(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Outcome replaceFile(const std::string& path, std::string_view bytes, const ReadBack& check) {
    const auto written = writtenFile(path);
    if (!written)
        return failed("it links to nothing");
    const fs::path file(*written);
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const Descriptor folder = openFolderOf(file);
    if (!folder)
        return failed(errno);
    return writeThroughDraft(folder.get(), file.filename().string(), bytes, modeOf(*written).value_or(kDraftMode),
                             check);
}

Outcome copyAside(const std::string& path, std::string_view suffix) {
    // The file itself is read through the link that the save may be; the copy is made beside the link.
    const Descriptor source(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat facts {};
    if (!source || fstat(source.get(), &facts) != 0)
        return failed(errno);
    if (!S_ISREG(facts.st_mode))
        return failed("it is not a regular file");
    const fs::path file(path);
    const Descriptor folder = openFolderOf(file);
    if (!folder)
        return failed(errno);
    const std::string name = file.filename().string();
    Outcome outcome = throughDraft(
        folder.get(), name, kDraftMode,
        [&](int descriptor) { return copyContent(source.get(), descriptor, facts.st_size); }, {},
        [&](const std::string& draft) { return placeUnderFreeName(folder.get(), draft, name, suffix); });
    if (outcome)
        outcome.path = (file.parent_path() / outcome.path).string();
    return outcome;
}

Outcome moveAside(const std::string& path, std::string_view suffix) {
    std::error_code failure;
    const auto kind = fs::symlink_status(path, failure).type();
    if (kind == fs::file_type::symlink)
        return copyAside(path, suffix);
    if (kind != fs::file_type::regular)
        return failed(failure ? failure.value() : EINVAL);
    const fs::path file(path);
    const Descriptor folder = openFolderOf(file);
    if (!folder)
        return failed(errno);
    const std::string name = file.filename().string();
    Outcome outcome = placeUnderFreeName(folder.get(), name, name, suffix);
    if (outcome)
        outcome.path = (file.parent_path() / outcome.path).string();
    return outcome;
}

void removeDrafts(const std::string& path) {
    // The drafts of a copy aside stand beside the link; those of the save, beside the file that it links to.
    removeDraftsBeside(path);
    if (const auto written = writtenFile(path); written && *written != path)
        removeDraftsBeside(*written);
}

bool replaceFileIn(int folder, std::string_view name, std::string_view bytes) {
    if (!isPlainName(name))
        return false;
    const std::string file(name);
    struct stat facts {};
    if (fstatat(folder, file.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 ? !S_ISREG(facts.st_mode) : errno != ENOENT)
        return false;
    return writeThroughDraft(folder, file, bytes, kDraftMode, {}).done;
}

void removeDraftsIn(int folder, std::string_view name) {
    removeDraftsOf(folder, name, kDraftMode);
}

Files::Files(const std::string& assets, const std::string& writable)
    : assets_(folderPath(assets)), writable_(folderPath(writable)) {
    std::error_code ignored;
    fs::create_directories(writable_, ignored);
}

std::string Files::resolve(const std::string& name) const {
    return name.starts_with('/') ? name : assets_ + name;
}

bool Files::exists(const std::string& name) const {
    std::error_code ignored;
    return fs::is_regular_file(resolve(name), ignored);
}

std::uintmax_t Files::size(const std::string& name) const {
    std::error_code failed;
    const auto bytes = fs::file_size(resolve(name), failed);
    return failed ? 0 : bytes;
}

std::string Files::readText(const std::string& name) const {
    return readFile(resolve(name)).value_or("");
}

void Files::remove(const std::string& path) const {
    if (!path.starts_with(writable_))
        return;
    // Each folder on the way must be a folder, not a link to one, which could lead out of the writable folder.
    fs::path below = writable_;
    const fs::path inside = fs::path(path.substr(writable_.size())).lexically_normal();
    std::error_code ignored;
    for (auto step = inside.begin(); step != inside.end(); ++step) {
        if (step->empty())
            break;
        if (*step == "..")
            return;
        below /= *step;
        if (std::next(step) != inside.end() && !fs::is_directory(fs::symlink_status(below, ignored)))
            return;
    }
    if (below != fs::path(writable_))
        fs::remove_all(below, ignored);
}

} // namespace engine
