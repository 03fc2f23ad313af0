// The command table: every command id the library registers, with the class
// that handles it and the properties it registers, in registration order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/host/command.h"

namespace morane {

struct CommandRegistration {
    uint32_t propId;
    int32_t defaultValue;
};

struct CommandRow {
    uint32_t id;
    const char* className;
    ICommandHandle* (*instance)();
    int propertyCount;
    CommandRegistration properties[4];
};

struct CommandTable {
    const CommandRow* rows;
    size_t count;
    const CommandRow* begin() const { return rows; }
    const CommandRow* end() const { return rows + count; }
};

// The rows, ordered by id. Not exported: hosts get the same list as the
// installed entry/commands.h, written from it at build time.
CommandTable commandTable();

} // namespace morane
