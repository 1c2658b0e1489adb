#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quendari::server {

/// Slots of `T`, each named by an index and keeping its address, made in blocks, handed out in the order they were
/// made and then again as they come back, the last given back first. A structure whose items come and go in order
/// thus walks its memory in order too, which the processor fetches ahead of it. A slot given back keeps its value
/// until it is taken again, so that what it holds, a string's room for one, serves the next. Not for several threads
/// at once.
template <class T, std::size_t BlockSize = 1024>
class SlotPool {
public:
    using Index = std::uint32_t;

    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool(SlotPool&&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;
    SlotPool& operator=(SlotPool&&) = delete;
    ~SlotPool() = default;

    Index Take() {
        if (!_free.empty()) {
            const Index slot = _free.back();
            _free.pop_back();
            return slot;
        }
        if (_made == _blocks.size() * BlockSize) _blocks.push_back(std::make_unique<T[]>(BlockSize));
        return static_cast<Index>(_made++);
    }

    void GiveBack(Index slot) { _free.push_back(slot); }

    T& operator[](Index slot) const { return _blocks[slot / BlockSize][slot % BlockSize]; }

    /// Slots taken and not given back.
    std::size_t Taken() const { return _made - _free.size(); }

private:
    std::vector<std::unique_ptr<T[]>> _blocks;
    std::size_t _made = 0;
    std::vector<Index> _free;
};

} // namespace quendari::server
