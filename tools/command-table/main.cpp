// Writes the installed command list (entry/commands.h) from the library's
// own table, so what a host reads cannot drift from what is registered.
//   morane-command-table OUTPUT
#include <cstdio>
#include <string>

#include "framework/command_table.h"

namespace {

// The result is pasted into the generated header as source text, so each name must be a constant
// that framework/host/command.h declares. An id without a name becomes a hexadecimal literal,
// which compiles as well: 26 gives 0x1A.
std::string propertyName(uint32_t propId)
{
    switch (propId) {
    case PropText:
        return "PropText";
    case PropVisible:
        return "PropVisible";
    case PropEnabled:
        return "PropEnabled";
    case PropChecked:
        return "PropChecked";
    case PropListIndex:
        return "PropListIndex";
    case PropValue:
        return "PropValue";
    case PropListItems:
        return "PropListItems";
    default:
        return "0x" + [propId] {
            // Eight hexadecimal digits and the terminator are the most a 32-bit id needs, so 16
            // characters cannot overflow.
            char text[16];
            std::snprintf(text, sizeof text, "%X", unsigned(propId));
            return std::string(text);
        }();
    }
}

const char kPrefix[] = "ZCommand_";

// Turns ZCommand_SendMail into SendMail and leaves a name without the prefix as it is. The
// constants in cmd and the list entries both take their names from here, so an entry's cmd::
// reference matches its constant.
std::string nameOf(const morane::CommandRow& row)
{
    std::string name = row.className;
    // Searching backwards from position 0 can match only at the start. The size of kPrefix
    // includes its terminator, hence the 1 taken off: 10 - 1 = 9 characters.
    if (name.rfind(kPrefix, 0) == 0)
        name.erase(0, sizeof kPrefix - 1);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: morane-command-table OUTPUT\n");
        return 2;
    }
    const morane::CommandTable table = morane::commandTable();
    // The array's capacity is read from the type, without needing a row. The generated struct gets
    // the same capacity, so any row that fits the library's table fits the header.
    constexpr size_t slots
        = sizeof(morane::CommandRow::properties) / sizeof(morane::CommandRow::properties[0]);
    std::string text
        = R"(// Every command the library registers, in id order: its id, named after the
// class that handles it, and the properties it registers with their defaults,
// in registration order. Written at build time from the library's table.
//
// A command's state is read as framework/host/command.h says: a refresh,
// then each property once; a property reads its default after a refresh
// when the command set no value of its own.
#pragma once

#include <cstdint>

#include "framework/host/command.h"

namespace morane {

// The command ids.
namespace cmd {
)";
    for (const morane::CommandRow& row : table)
        text += "constexpr uint32_t " + nameOf(row) + " = " + std::to_string(row.id) + ";\n";
    text += R"(} // namespace cmd

struct CommandDefault {
    uint32_t propId;
    int32_t defaultValue;
};

struct CommandEntry {
    uint32_t id;
    // The id's name in cmd.
    const char* name;
    int propertyCount;
    CommandDefault properties[)"
        + std::to_string(slots) + R"(];
};

constexpr int kCommandCount = )"
        + std::to_string(table.count) + R"(;

constexpr CommandEntry kCommandList[kCommandCount] = {
)";
    for (const morane::CommandRow& row : table) {
        text += "    { cmd::" + nameOf(row) + ", \"" + nameOf(row) + "\", "
            + std::to_string(row.propertyCount) + ", {";
        // Writes only the used slots. The compiler zeroes the rest in the generated entry, so a
        // reader has to stop at propertyCount. A comma goes before each property but the first,
        // and a row without properties leaves empty braces.
        for (int i = 0; i < row.propertyCount; ++i)
            text += std::string(i ? ", " : " ") + "{ " + propertyName(row.properties[i].propId)
                + ", " + std::to_string(row.properties[i].defaultValue) + " }";
        text += " } },\n";
    }
    text += "};\n\n} // namespace morane\n";

    // Written only when it changed, so what includes it is not rebuilt for nothing.
    if (FILE* old = std::fopen(argv[1], "rb")) {
        std::string before;
        char buffer[65536];
        // Reads raw bytes until fread returns 0, so a file of any size is compared whole. A
        // missing file skips this block and is simply created below.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, old)) > 0;)
            before.append(buffer, n);
        // Closed before the comparison, because the same path may be opened for writing next.
        std::fclose(old);
        if (before == text)
            return 0;
    }
    // Binary mode for both reading and writing keeps line ends untranslated; otherwise the
    // comparison could differ on every run on Windows.
    FILE* out = std::fopen(argv[1], "wb");
    // The result of fclose counts too, since buffered data may reach the disk only then and a full
    // disk would show up here.
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size()
        || std::fclose(out) != 0) {
        std::fprintf(stderr, "morane-command-table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
