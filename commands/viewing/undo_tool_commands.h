// Undo, redo, tool and task-pane commands.
#pragma once

#include <QString>

#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_Undo, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_Redo, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_TaskPane, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_HandTool, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_SelectionTool, ZCommandDocument, MORANE_BODIES);
class ZCommand_TextQuery : public ZCommandDocument {
public:
    static ICommandHandle* Instance();
    MORANE_BODIES

protected:
    QString m_text;
};
MORANE_COMMAND(ZCommand_ShortcutTextQuery, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_StartTranslation, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ShortcutTextReplace, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_DRQEdocTvoCmd, ZCommandDocument,
               MORANE_EXECUTE_NOTHING(0) int32_t UpdateState(uint16_t cmdId, int64_t hostArg,
                   IZApplication* app, ICommandItem* item) override;);
MORANE_COMMAND(ZCommand_DRQEAndEncryptdocTvoCmd, ZCommandDocument,
               MORANE_EXECUTE_NOTHING(0) int32_t UpdateState(uint16_t cmdId, int64_t hostArg,
                   IZApplication* app, ICommandItem* item) override;);

namespace moranehelper {
// Writes one setting through the application's settings service; nothing
// without the service.
void StoreSetting(IZApplication* app, uint32_t id, int64_t value);
// Leaves free-text input when the editor is in it (modes 2 and 3), then
// resets the tool, the cursor (201) and the pointer mode (0). Nothing without
// the main window or the view's cursor service.
void ResetToSelectionPointer(
    IZApplication* app, struct IZPdfView* view, struct IZDocument* document);
} // namespace moranehelper
