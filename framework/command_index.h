// A dispatcher's items: held by value in blocks that never move, so a pointer
// to an item stays valid for the table's life, and found through an
// open-addressing index of (id, item address) cells that is kept at most half
// full. The last item found is remembered, because a host reads a command's
// properties right after it refreshes it.
#pragma once

#include <cstdint>

#include "framework/cmditem.h"

class ZCommandIndex {
public:
    ZCommandIndex() = default;
    ZCommandIndex(const ZCommandIndex&) = delete;
    ZCommandIndex& operator=(const ZCommandIndex&) = delete;
    ~ZCommandIndex();

    ZCmdItem* find(uint32_t id)
    {
        if (m_last && m_lastId == id)
            return m_last;
        if (!m_cells)
            return nullptr;
        for (uint32_t i = slotOf(id);; i = (i + 1) & m_mask) {
            const Cell& c = m_cells[i];
            if (!c.item)
                return nullptr;
            if (c.id == id) {
                m_lastId = id;
                m_last = c.item;
                return m_last;
            }
        }
    }

    // The item of id, made (with every field zero) when there is none.
    // Null only when memory runs out; the table is then as it was.
    ZCmdItem* findOrAdd(uint32_t id, bool* added);

    uint32_t count() const { return m_count; }

private:
    struct Cell {
        uint32_t id;
        ZCmdItem* item; // null: empty
    };
    // 128 items a block: the library's own table fits in three.
    static constexpr uint32_t kBlockShift = 7;
    static constexpr uint32_t kBlockSize = 1u << kBlockShift;

    uint32_t slotOf(uint32_t id) const { return hashOf(id, m_bits); }
    // Runs of four neighbouring ids share four neighbouring cells, and the runs
    // are spread by Fibonacci hashing: the table's ids come in runs, and a
    // host walks them in order.
    static uint32_t hashOf(uint32_t id, uint32_t bits)
    {
        return ((id >> 2) * 2654435769u) >> (34 - bits) << 2 | (id & 3);
    }
    ZCmdItem* itemAt(uint32_t n) const { return &m_blocks[n >> kBlockShift][n & (kBlockSize - 1)]; }
    bool growIndex();
    bool growBlockList();

    Cell* m_cells = nullptr;
    uint32_t m_mask = 0;
    uint32_t m_bits = 0;
    uint32_t m_count = 0;
    uint32_t m_lastId = 0;
    ZCmdItem* m_last = nullptr;
    ZCmdItem** m_blocks = nullptr;
    uint32_t m_blockCapacity = 0;
};
