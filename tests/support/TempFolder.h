#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace support {

/// An empty folder of its own, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zelvorin-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Empty when there is no such file.
inline std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Every name below a folder, with what each file holds and where each link points, without following a link. Empty
/// when there is nothing there; just the link's target when it is a link.
inline std::map<std::string, std::string> listing(const std::filesystem::path& top) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> found;
    std::error_code ignored;
    const auto describe = [&](const fs::path& path) {
        const auto status = fs::symlink_status(path, ignored);
        if (fs::is_symlink(status))
            return "-> " + fs::read_symlink(path, ignored).string();
        return fs::is_regular_file(status) ? contentOf(path) : std::string("folder");
    };
    if (!fs::exists(fs::symlink_status(top, ignored)))
        return found;
    found[""] = describe(top);
    if (fs::is_directory(fs::symlink_status(top, ignored)))
        for (fs::recursive_directory_iterator entry(top, ignored), end; entry != end; entry.increment(ignored))
            found[entry->path().lexically_relative(top).string()] = describe(entry->path());
    return found;
}

} // namespace support
