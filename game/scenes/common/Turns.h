#pragma once

#include "game/core/GlobalVar.h"

namespace game {

/// From `low` to `high`, which must differ, but never `last`.
inline int randomOtherThan(int last, int low, int high) {
    int drawn = last;
    while (drawn == last)
        drawn = GlobalVar::getRandom(low, high);
    return drawn;
}

/// Draws whose turn it is: a position in the list, counted from 1, that is not `last` unless there is no other.
template <class T>
int drawPosition(const std::vector<T>& list, int last) {
    const int count = static_cast<int>(list.size());
    return count <= 1 ? count : randomOtherThan(last, 1, count);
}

} // namespace game
