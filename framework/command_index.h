// A dispatcher's items: held by value in blocks that never move, so a pointer
// to an item stays valid for the table's life, and found through an
// open-addressing index of (id, item number) cells that is kept at most half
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
            if (!c.itemPlusOne)
                return nullptr;
            if (c.id == id) {
                m_lastId = id;
                m_last = itemAt(c.itemPlusOne - 1);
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
        uint32_t itemPlusOne; // 0: empty
    };
    // Block b holds 16 << b items, so a table of any size needs few blocks.
    static constexpr int kBaseShift = 4;
    static constexpr int kMaxBlocks = 27;

    uint32_t slotOf(uint32_t id) const
    {
        // Neighbouring ids land in neighbouring cells; the high bits are folded in.
        return (id ^ (id >> m_bits)) & m_mask;
    }
    static int blockOf(uint32_t n) { return 31 - __builtin_clz((n >> kBaseShift) + 1); }
    static uint32_t blockStart(int b) { return ((1u << b) - 1) << kBaseShift; }
    ZCmdItem* itemAt(uint32_t n) const
    {
        const int b = blockOf(n);
        return &m_blocks[b][n - blockStart(b)];
    }
    bool growIndex();

    Cell* m_cells = nullptr;
    uint32_t m_mask = 0;
    uint32_t m_bits = 0;
    uint32_t m_count = 0;
    uint32_t m_lastId = 0;
    ZCmdItem* m_last = nullptr;
    ZCmdItem* m_blocks[kMaxBlocks] = {};
};
