#pragma once

#include "server/queue/fetch_ahead.hpp"
#include "server/queue/large_pages.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendari::server {

/// Indices of items found by a 32-bit hash of each, whatever the items are: one array of slots of hash and index,
/// probed in a row, so that a look-up mostly reads one cache line and touches no item but those whose hash matches.
/// The caller tells which of those is the one sought. Taking an index out moves the slots after it back, so that
/// nothing decays with use and the array is rebuilt only to grow. From a large page up, the array is in large pages.
/// Not for several threads at once.
class HashedIndices {
public:
    using Index = std::uint32_t;
    static constexpr Index None = UINT32_MAX;

    /// The index whose hash is `hash` and that `same` holds to be the one; `None` when there is none.
    template <class Same>
    Index Find(std::uint32_t hash, Same same) const {
        if (_slots.empty()) return None;
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const Slot& slot = _slots[at];
            if (slot.index == None) return None;
            if (slot.hash == hash && same(slot.index)) return slot.index;
        }
    }

    /// Starts reading where an index of `hash` would be found, for a look-up, an insertion or an erasure soon after.
    void FetchAhead(std::uint32_t hash) const {
        if (!_slots.empty()) server::FetchAhead(&_slots[hash & Mask()]);
    }

    /// `index` is not held yet.
    void Insert(std::uint32_t hash, Index index) {
        if ((_size + 1) * 2 > _slots.size()) Grow();
        Put({hash, index});
        ++_size;
    }

    /// `index` is held, under `hash`.
    void Erase(std::uint32_t hash, Index index) {
        std::size_t hole = hash & Mask();
        while (_slots[hole].index != index) hole = (hole + 1) & Mask();
        for (std::size_t next = (hole + 1) & Mask(); _slots[next].index != None; next = (next + 1) & Mask()) {
            // A slot moves back into the hole unless its home lies after the hole, up to where it stands.
            const std::size_t home = _slots[next].hash & Mask();
            if (((next - home) & Mask()) >= ((next - hole) & Mask())) {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole].index = None;
        --_size;
    }

    std::size_t Size() const { return _size; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        Index index = None;
    };

    std::size_t Mask() const { return _slots.size() - 1; }

    void Put(Slot put) {
        std::size_t at = put.hash & Mask();
        while (_slots[at].index != None) at = (at + 1) & Mask();
        _slots[at] = put;
    }

    void Grow() {
        std::vector<Slot, LargePageAllocator<Slot>> old(std::max<std::size_t>(64, _slots.size() * 2));
        old.swap(_slots);
        for (const Slot& slot : old)
            if (slot.index != None) Put(slot);
    }

    std::vector<Slot, LargePageAllocator<Slot>> _slots;
    std::size_t _size = 0;
};

} // namespace quendari::server
