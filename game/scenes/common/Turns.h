#pragma once

#include "game/core/GlobalVar.h"

namespace game {

/// Draws whose turn it is: a position in the list, counted from 1, that is not `last` unless there is no other.
template <class T>
int drawPosition(const std::vector<T>& list, int last) {
    const int count = static_cast<int>(list.size());
    if (count <= 1)
        return count;
    int position = last;
    while (position == last)
        position = GlobalVar::getRandom(1, count);
    return position;
}

} // namespace game
