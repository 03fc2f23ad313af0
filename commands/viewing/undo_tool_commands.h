// Undo, redo, tool and task-pane commands.
#pragma once

#include <QString>

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_Undo, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Redo, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TaskPane, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_HandTool, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SelectionTool, ZCommandDocument);
class ZCommand_TextQuery : public ZCommandDocument {
public:
    static ICommandHandle* Instance();
    MORANE_PENDING_EXECUTE
    MORANE_PENDING_UPDATESTATE

protected:
    QString m_text;
};
MORANE_COMMAND(ZCommand_ShortcutTextQuery, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_PENDING_COMMAND(ZCommand_StartTranslation, ZCommandDocument);
MORANE_COMMAND(ZCommand_ShortcutTextReplace, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(
    ZCommand_DRQEdocTvoCmd, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_COMMAND(ZCommand_DRQEAndEncryptdocTvoCmd, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
