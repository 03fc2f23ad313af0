#include "framework/command_index.h"

#include <new>

namespace {
// Room for 128 commands before the index first grows.
constexpr uint32_t kFirstBits = 8;
} // namespace

ZCommandIndex::~ZCommandIndex()
{
    for (uint32_t n = 0; n < m_count; ++n)
        itemAt(n)->~ZCmdItem();
    for (ZCmdItem*& block : m_blocks) {
        ::operator delete(block);
        block = nullptr;
    }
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
        cells[i] = Cell { 0, 0 };
    const uint32_t mask = size - 1;
    if (m_cells) {
        for (uint32_t i = 0; i <= m_mask; ++i) {
            const Cell& c = m_cells[i];
            if (!c.itemPlusOne)
                continue;
            uint32_t j = (c.id ^ (c.id >> bits)) & mask;
            while (cells[j].itemPlusOne)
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

ZCmdItem* ZCommandIndex::findOrAdd(uint32_t id, bool* added)
{
    *added = false;
    if (ZCmdItem* item = find(id))
        return item;
    // At most half full.
    if ((!m_cells || (m_count + 1) * 2 > m_mask + 1) && !growIndex())
        return nullptr;
    const uint32_t n = m_count;
    const int b = blockOf(n);
    if (b >= kMaxBlocks)
        return nullptr;
    if (!m_blocks[b]) {
        const size_t size = size_t(1) << (b + kBaseShift);
        m_blocks[b] = static_cast<ZCmdItem*>(::operator new(sizeof(ZCmdItem) * size, std::nothrow));
        if (!m_blocks[b])
            return nullptr;
    }
    ZCmdItem* item = new (&m_blocks[b][n - blockStart(b)]) ZCmdItem();
    uint32_t i = slotOf(id);
    while (m_cells[i].itemPlusOne)
        i = (i + 1) & m_mask;
    m_cells[i] = Cell { id, n + 1 };
    ++m_count;
    m_lastId = id;
    m_last = item;
    *added = true;
    return item;
}
