// Declaring command classes. Each class has one object, reached through its
// static Instance() and built on first use; the registry binds it to its id.
#pragma once

#include <algorithm>
#include <cstddef>

#include "framework/command_base.h"

// A command class deriving from Base, with the members given after it.
#define MORANE_COMMAND(Name, Base, ...)                                                            \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        __VA_ARGS__                                                                                \
    }

// The same with a repeat guard as its second base.
#define MORANE_GUARDED_COMMAND(Name, Base, ...)                                                    \
    class Name : public Base, public ZPreventMultiExec {                                           \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        __VA_ARGS__                                                                                \
    }

// Instance(): a function-local static, so the objects are built on first use
// and destroyed at unload in the reverse order of building.
#define MORANE_COMMAND_INSTANCE(Name)                                                              \
    ICommandHandle* Name::Instance()                                                               \
    {                                                                                              \
        static Name object;                                                                        \
        return &object;                                                                            \
    }

// Execute and UpdateState, defined in the class's source file.
#define MORANE_BODIES                                                                              \
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,      \
        IZApplication* app) override;                                                              \
    int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item)   \
        override;
// Execute alone, for a class that keeps its base's UpdateState.
#define MORANE_EXECUTE_BODY                                                                        \
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,      \
        IZApplication* app) override;

// Commands that are registered but do nothing when executed.
#define MORANE_EXECUTE_NOTHING(result)                                                             \
    int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override        \
    {                                                                                              \
        return result;                                                                             \
    }

// One of the shared UpdateState bodies of sharedstate::.
#define MORANE_SHARED_STATE(body)                                                                  \
    int32_t UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item) override        \
    {                                                                                              \
        return sharedstate::body(app, item);                                                       \
    }

// A command with its own Execute and UpdateState, defined in its family's file.
#define MORANE_COMMAND_OWN_BODIES(Name, Base)                                                      \
    MORANE_COMMAND(Name, Base,                                                                     \
                   int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,                \
                       IZCommandParams* params, IZApplication* app) override;                      \
                   int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication * app,       \
                       ICommandItem * item) override;)

// A family of commands with one body and a table: each class names its row.
template <typename Base> class ZRowCommand : public Base {
protected:
    virtual uint32_t rowId() const = 0;
};
// The row of a family's table for a command id; every id of the family has one.
template <typename Spec, size_t N> const Spec& specRow(const Spec (&table)[N], uint32_t id)
{
    return *std::find_if(table, table + N, [id](const Spec& s) { return s.id == id; });
}

// A family of row commands with one Execute and UpdateState and a table of Spec rows.
#define MORANE_ROW_FAMILY(Name, Base)                                                              \
    class Name : public ZRowCommand<Base> {                                                        \
    public:                                                                                        \
        struct Spec;                                                                               \
        MORANE_BODIES                                                                              \
    }
#define MORANE_ROW_COMMAND(Name, Family, id)                                                       \
    MORANE_COMMAND(                                                                                \
        Name, Family, protected                                                                    \
        : uint32_t rowId() const override { return id; })

