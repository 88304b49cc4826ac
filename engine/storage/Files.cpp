#include "engine/storage/Files.h"

#include "engine/base/Handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;
namespace {

using File = Handle<std::FILE, std::fclose>;

constexpr std::string_view kDraftMark = ".new-";

bool isDraft(std::string_view name) {
    const auto mark = name.rfind(kDraftMark);
    return mark != std::string_view::npos && mark + kDraftMark.size() + 6 == name.size();
}

std::string folderPath(const std::string& folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code failed;
    const auto size = fs::file_size(path, failed);
    const File file(failed ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // A draft of a name of its own, so that nothing left under a fixed name, not even a folder, can stop every save.
    std::string draft = path;
    draft += kDraftMark;
    draft += "XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    if (!file) {
        if (descriptor >= 0) {
            close(descriptor);
            fs::remove(draft, ignored);
        }
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0 &&
        fdatasync(fileno(file.get())) == 0 && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(draft, ignored);
    return false;
}

Files::Files(const std::string& assets, const std::string& writable)
    : assets_(folderPath(assets)), writable_(folderPath(writable)) {
    std::error_code ignored;
    fs::create_directories(writable_, ignored);
    // The drafts of writes that a kill cut short.
    for (fs::directory_iterator entry(writable_, ignored), end; entry != end; entry.increment(ignored))
        if (entry->is_regular_file(ignored) && isDraft(entry->path().filename().string()))
            fs::remove(entry->path(), ignored);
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
    std::error_code ignored;
    if (path.starts_with(writable_))
        fs::remove_all(path, ignored);
}

} // namespace engine
