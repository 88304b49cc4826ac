#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

/// Owns an open file descriptor, such as a folder's, a socket's or a lock's, and closes it at the end. -1 owns nothing.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            closeIt();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    ~Descriptor() { closeIt(); }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

    /// Hands the descriptor to a new owner, such as a stream opened on it.
    int release() { return std::exchange(descriptor_, -1); }

    /// Closes it now, and says whether all that was written through it went well, as only close may tell.
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    void closeIt() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int descriptor_;
};

} // namespace engine
