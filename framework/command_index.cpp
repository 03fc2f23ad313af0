#include "framework/command_index.h"

#include <new>

namespace {
// Room for the library's own table before the index first grows.
constexpr uint32_t kFirstBits = 10;
} // namespace

ZCommandIndex::~ZCommandIndex()
{
    for (uint32_t n = 0; n < m_count; ++n)
        itemAt(n)->~ZCmdItem();
    for (uint32_t b = 0; b < m_blockCapacity; ++b)
        ::operator delete(m_blocks[b]);
    ::operator delete(m_blocks);
    m_blocks = nullptr;
    m_blockCapacity = 0;
    ::operator delete(m_cells);
    m_cells = nullptr;
    m_last = nullptr;
    m_count = 0;
}

bool ZCommandIndex::growIndex()
{
    const uint32_t bits = m_cells ? m_bits + 1 : kFirstBits;
    const uint32_t size = 1u << bits;
    auto* cells = static_cast<Cell*>(::operator new(sizeof(Cell) * size, std::nothrow));
    if (!cells)
        return false;
    for (uint32_t i = 0; i < size; ++i)
        cells[i] = Cell { 0, nullptr };
    const uint32_t mask = size - 1;
    if (m_cells) {
        for (uint32_t i = 0; i <= m_mask; ++i) {
            const Cell& c = m_cells[i];
            if (!c.item)
                continue;
            uint32_t j = hashOf(c.id, bits);
            while (cells[j].item)
                j = (j + 1) & mask;
            cells[j] = c;
        }
        ::operator delete(m_cells);
    }
    m_cells = cells;
    m_mask = mask;
    m_bits = bits;
    return true;
}

bool ZCommandIndex::growBlockList()
{
    const uint32_t capacity = m_blockCapacity ? m_blockCapacity * 2 : 8;
    auto* blocks
        = static_cast<ZCmdItem**>(::operator new(sizeof(ZCmdItem*) * capacity, std::nothrow));
    if (!blocks)
        return false;
    for (uint32_t b = 0; b < capacity; ++b)
        blocks[b] = b < m_blockCapacity ? m_blocks[b] : nullptr;
    ::operator delete(m_blocks);
    m_blocks = blocks;
    m_blockCapacity = capacity;
    return true;
}

ZCmdItem* ZCommandIndex::findOrAdd(uint32_t id, bool* added)
{
    *added = false;
    if (m_last && m_lastId == id)
        return m_last;
    // One probe finds the item or the empty cell it goes in.
    uint32_t i = 0;
    if (m_cells) {
        for (i = slotOf(id); m_cells[i].item; i = (i + 1) & m_mask) {
            if (m_cells[i].id == id) {
                m_lastId = id;
                m_last = m_cells[i].item;
                return m_last;
            }
        }
    }
    // At most half full; a grown index has the empty cell elsewhere.
    if (!m_cells || (m_count + 1) * 2 > m_mask + 1) {
        if (!growIndex())
            return nullptr;
        for (i = slotOf(id); m_cells[i].item; i = (i + 1) & m_mask) { }
    }
    const uint32_t n = m_count;
    if (n == UINT32_MAX - 1)
        return nullptr;
    const uint32_t b = n >> kBlockShift;
    if (b == m_blockCapacity && !growBlockList())
        return nullptr;
    if (!m_blocks[b]) {
        m_blocks[b]
            = static_cast<ZCmdItem*>(::operator new(sizeof(ZCmdItem) * kBlockSize, std::nothrow));
        if (!m_blocks[b])
            return nullptr;
    }
    ZCmdItem* item = new (itemAt(n)) ZCmdItem();
    m_cells[i] = Cell { id, item };
    ++m_count;
    m_lastId = id;
    m_last = item;
    *added = true;
    return item;
}
