// Form field design commands: the six field-drawing tools, form edit mode
// and the field highlight.
#pragma once

#include "framework/command_decl.h"

// The six field tools share one body; each class names its row of tool and
// reported "result" word.
MORANE_ROW_FAMILY(ZFormFieldToolCommand, ZCommandDocument);
MORANE_ROW_COMMAND(ZCommand_FormCheckBox, ZFormFieldToolCommand, 3160);
MORANE_ROW_COMMAND(ZCommand_FormRadioButton, ZFormFieldToolCommand, 3161);
MORANE_ROW_COMMAND(ZCommand_FormComboBox, ZFormFieldToolCommand, 3162);
MORANE_ROW_COMMAND(ZCommand_FormListBox, ZFormFieldToolCommand, 3163);
MORANE_ROW_COMMAND(ZCommand_FormButton, ZFormFieldToolCommand, 3164);
MORANE_ROW_COMMAND(ZCommand_FormTextBox, ZFormFieldToolCommand, 3169);

MORANE_COMMAND(ZCommand_FormEditEnter, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_FormHighlight, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_FormEditExit, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormFontColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_FormBoxBkColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
