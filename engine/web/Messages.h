#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// What the web view and the page renderer tell each other. Places count from the page's top left, in design units.
namespace engine::web {

/// The renderer reads its order from standard input, answers on standard output and writes the page's pixels here, in
/// the form of an `Image`.
inline constexpr int kPixelsDescriptor = 3;
/// A longer page is cut off.
inline constexpr float kTallestPage = 16'000;
/// Style sheets and pictures of one page. Any more stay empty.
inline constexpr std::size_t kMostResources = 64;

struct Resource {
    std::string url;
    /// Empty when it could not be had.
    std::string bytes;

    bool fields(auto& visit) { return visit(url, bytes); }
};

struct Order {
    std::string url;
    std::string html;
    std::vector<Resource> resources;
    Size view;
    float pixelsPerUnit = 1;
    bool scalesToFit = false;
    /// Asks for the page as it is, whatever it still lacks.
    bool lastRound = false;

    bool fields(auto& visit) { return visit(url, html, resources, view, pixelsPerUnit, scalesToFit, lastRound); }
};

/// A piece of a link, or a place that an address can name after its "#".
struct Area {
    std::string name;
    Rect box;

    bool fields(auto& visit) { return visit(name, box); }
};

/// Either the addresses that the page still needs, or the finished page.
struct Answer {
    std::vector<std::string> wanted;
    std::string title;
    std::vector<Area> links;
    std::vector<Area> anchors;
    int pixelWidth = 0;
    int pixelHeight = 0;

    bool fields(auto& visit) { return visit(wanted, title, links, anchors, pixelWidth, pixelHeight); }
};

/// Turns a message into bytes. Both ends come from the same build, so numbers go as they lie in memory.
struct Packer {
    std::string bytes;

    bool operator()(auto&... values) { return (put(values), ..., true); }

    template <class T>
    void put(T& value) {
        if constexpr (requires { value.fields(*this); }) {
            value.fields(*this);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            std::size_t count = value.size();
            put(count);
            if constexpr (std::is_same_v<T, std::string>)
                bytes += value;
            else
                for (auto& item : value)
                    put(item);
        }
    }
};

/// The way back. False when the bytes run out.
struct Unpacker {
    std::string_view bytes;

    bool operator()(auto&... values) { return (take(values) && ...); }

    template <class T>
    bool take(T& value) {
        if constexpr (requires { value.fields(*this); }) {
            return value.fields(*this);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            return copyTo(&value, sizeof value);
        } else {
            std::size_t count = 0;
            if (!take(count) || count > bytes.size())
                return false;
            value.resize(count);
            if constexpr (std::is_same_v<T, std::string>)
                return copyTo(value.data(), count);
            else
                return std::ranges::all_of(value, [this](auto& item) { return this->take(item); });
        }
    }

    bool copyTo(void* target, std::size_t count) {
        if (count > bytes.size())
            return false;
        std::memcpy(target, bytes.data(), count);
        bytes.remove_prefix(count);
        return true;
    }
};

std::string pack(auto& message) {
    Packer packer;
    packer(message);
    return std::move(packer.bytes);
}

template <class Message>
std::optional<Message> unpack(std::string_view bytes) {
    Message message;
    return Unpacker{bytes}(message) ? std::optional(std::move(message)) : std::nullopt;
}

} // namespace engine::web
