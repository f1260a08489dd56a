/*
 * Tracks which object slots are in use, one flag per slot. The flags are never shortened, so
 * indices stay valid after deletions.
 */
#include "wmf/wmf_object_table.h"

#include <algorithm>

namespace nexorin::wmf {

int ObjectTable::Create() {
    // After creating 0, 1 and 2 and deleting 1, the next object gets 1 again.
    const auto hole = std::find(live_.begin(), live_.end(), false);
    const int index = static_cast<int>(hole - live_.begin());
    if (hole == live_.end())
        live_.push_back(true);
    else
        *hole = true;
    ++liveCount_;
    peakSize_ = std::max(peakSize_, index + 1);
    return index;
}

bool ObjectTable::Delete(int index) {
    if (!IsLive(index)) return false;
    live_[static_cast<std::size_t>(index)] = false;
    --liveCount_;
    return true;
}

bool ObjectTable::IsLive(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < live_.size() && live_[static_cast<std::size_t>(index)];
}

}  // namespace nexorin::wmf
