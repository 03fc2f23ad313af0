// The bare std::map a dispatcher is measured against: per command one lookup
// that copies the defaults in, then one lookup and copy out per property.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>

#include "framework/command_table.h"

namespace bench {

class BareMap {
public:
    BareMap()
    {
        for (const morane::CommandRow& row : morane::commandTable()) {
            Entry e {};
            e.count = row.propertyCount;
            for (int i = 0; i < row.propertyCount && i < 4; ++i)
                e.defaults[i] = row.properties[i].defaultValue;
            m_table.emplace(row.id, e);
        }
    }
    void refresh(uint32_t id)
    {
        Entry& e = m_table.find(id)->second;
        std::memcpy(e.values, e.defaults, sizeof e.values);
    }
    void read(uint32_t id, int i)
    {
        Entry& e = m_table.find(id)->second;
        int64_t out = e.values[i];
        e.values[i] = 0;
        benchmark::DoNotOptimize(out);
    }

private:
    struct Entry {
        int count;
        int64_t values[4];
        int64_t defaults[4];
    };
    std::map<uint32_t, Entry> m_table;
};

} // namespace bench
