// Form field design commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_FormEditEnter, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormHighlight, ZCommandDocument);
MORANE_COMMAND(ZCommand_FormEditExit, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormCheckBox, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormRadioButton, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormComboBox, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormListBox, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormButton, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormTextBox, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_FormFontColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_FormBoxBkColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
