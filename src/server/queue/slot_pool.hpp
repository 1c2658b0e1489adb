#pragma once

#include "server/queue/large_pages.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace quendari::server {

/// Slots of `T`, each named by an index and keeping its address, made in blocks of a large page, handed out in the
/// order they were made and then again as they come back, the last given back first. A structure whose items come
/// and go in order thus walks its memory in order too, which the processor fetches ahead of it. A slot given back
/// keeps its value until it is taken again, so that what it holds, a string's room for one, serves the next. The
/// first block is given a small page at a time, so that a pool that holds a few slots costs a few pages; the blocks
/// after it, made under load, ask for large pages. Not for several threads at once.
template <class T>
class SlotPool {
public:
    using Index = std::uint32_t;
    static constexpr std::size_t BlockSize = LargePage / sizeof(T);

    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool(SlotPool&&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;
    SlotPool& operator=(SlotPool&&) = delete;

    ~SlotPool() {
        for (std::size_t slot = 0; slot < _made; ++slot) std::destroy_at(At(static_cast<Index>(slot)));
    }

    Index Take() {
        if (!_free.empty()) {
            const Index slot = _free.back();
            _free.pop_back();
            return slot;
        }
        if (_made == _blocks.size() * BlockSize) {
            const bool large = !_blocks.empty();
            Block block(TakePages(LargePage, large), GiveBackBlock{large});
            _blocks.push_back(std::move(block));
        }
        const auto slot = static_cast<Index>(_made);
        // Made when first taken, so that room never taken is never touched.
        new (At(slot)) T();
        ++_made;
        return slot;
    }

    void GiveBack(Index slot) { _free.push_back(slot); }

    T& operator[](Index slot) const { return *std::launder(At(slot)); }

    /// Slots taken and not given back.
    std::size_t Taken() const { return _made - _free.size(); }

private:
    T* At(Index slot) const { return static_cast<T*>(_blocks[slot / BlockSize].get()) + slot % BlockSize; }

    struct GiveBackBlock {
        void operator()(void* pages) const noexcept { GiveBackPages(pages, LargePage, large); }

        bool large = false;
    };

    using Block = std::unique_ptr<void, GiveBackBlock>;

    std::vector<Block> _blocks;
    std::size_t _made = 0;
    std::vector<Index> _free;
};

} // namespace quendari::server
