#include "engine/storage/Files.h"

#include "engine/base/Handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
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

FileContent readWholeFile(const std::string& path, std::size_t limit) {
    // Without waiting, so that a pipe in place of a file cannot hold the game up.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return failedToOpen(path, errno);
    const File file(fdopen(descriptor, "rb"));
    if (!file) {
        const int error = errno;
        close(descriptor);
        return unreadable(error);
    }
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

using Listing = Handle<DIR, closedir>;

/// A name that stays in its folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

/// Makes a draft of a name of its own in the folder, as mkostemp makes one beside a path, but only there: `draft` ends
/// in six letters that it fills in. Its descriptor, or -1.
int makeDraftIn(int folder, std::string& draft) {
    thread_local std::mt19937 chance{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kDraftLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t place = draft.size() - 6; place < draft.size(); ++place)
            draft[place] = kDraftLetters[letter(chance)];
        const int descriptor =
            openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kDraftMode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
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

/// Writes `bytes` to a draft of `name` in the folder and renames it over `name`, so that a kill at any moment leaves
/// the old file or the new one. The draft has `mode` before anything is written in it, whatever the umask, so that
/// `removeDraftsOf` knows it. The rename never follows a link in the folder: a link put in the file's place is
/// replaced.
bool writeThroughDraft(int folder, const std::string& name, std::string_view bytes, mode_t mode) {
    // A draft of a name of its own, so that nothing left under a fixed name, not even a folder, can stop every write.
    std::string draft = name;
    draft += kDraftMark;
    draft += "XXXXXX";
    const int descriptor = makeDraftIn(folder, draft);
    if (descriptor < 0)
        return false;
    const bool written = fchmod(descriptor, mode) == 0 && writeAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    if (close(descriptor) == 0 && written && renameat(folder, draft.c_str(), folder, name.c_str()) == 0) {
        // So that the rename outlasts a loss of power.
        fsync(folder);
        return true;
    }
    unlinkat(folder, draft.c_str(), 0);
    return false;
}

/// Removes from the folder the drafts of `name` that writes cut short left behind: regular files named as drafts are,
/// with the drafts' own mode or `fileMode`, the mode of the file that they were to replace.
void removeDraftsOf(int folder, std::string_view name, mode_t fileMode) {
    // The listing reads through a descriptor of its own, and every removal is made in the folder itself.
    const int listed = dup(folder);
    const Listing listing(listed < 0 ? nullptr : fdopendir(listed));
    if (!listing) {
        if (listed >= 0)
            close(listed);
        return;
    }
    rewinddir(listing.get());
    while (const dirent* entry = readdir(listing.get())) {
        struct stat facts {};
        if (isDraftOf(entry->d_name, name) && fstatat(folder, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(facts.st_mode) && ((facts.st_mode & 07777) == kDraftMode || (facts.st_mode & 07777) == fileMode))
            unlinkat(folder, entry->d_name, 0);
    }
}

/// The folder that holds `file`, open, or -1. A folder that may be written but not listed is open only as a path,
/// which is enough to make, rename and remove files in it.
int openFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int listable = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return listable >= 0 || errno != EACCES ? listable : open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool replaceFile(const std::string& path, std::string_view bytes) {
    const auto written = writtenFile(path);
    if (!written)
        return false;
    const fs::path file(*written);
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const int folder = openFolderOf(file);
    if (folder < 0)
        return false;
    const bool replaced =
        writeThroughDraft(folder, file.filename().string(), bytes, modeOf(*written).value_or(kDraftMode));
    close(folder);
    return replaced;
}

void removeDrafts(const std::string& path) {
    const fs::path file(writtenFile(path).value_or(path));
    const int folder = openFolderOf(file);
    if (folder < 0)
        return;
    removeDraftsOf(folder, file.filename().string(), modeOf(file).value_or(kDraftMode));
    close(folder);
}

bool replaceFileIn(int folder, std::string_view name, std::string_view bytes) {
    if (!isPlainName(name))
        return false;
    const std::string file(name);
    struct stat facts {};
    if (fstatat(folder, file.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 ? !S_ISREG(facts.st_mode) : errno != ENOENT)
        return false;
    return writeThroughDraft(folder, file, bytes, kDraftMode);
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
