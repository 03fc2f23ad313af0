// Object alignment and distribution: the three reference commands and the
// alignment panel shared by alignment and distribution.
#pragma once

#include "framework/command_decl.h"
#include "framework/host/application.h"

// The three references: one body; each row names its reference.
class ZAlignReferenceCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_ObjectAlignToGroup, ZAlignReferenceCommand, 42589);
MORANE_ROW_COMMAND(ZCommand_ObjectAlignToPage, ZAlignReferenceCommand, 42590);
MORANE_ROW_COMMAND(ZCommand_ObjectAlignToLastObject, ZAlignReferenceCommand, 42591);

// Alignment and distribution run the same panel; they differ in how many
// selected objects they need.
class ZAlignPanelCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_ObjectAlignment, ZAlignPanelCommand, 42588);
MORANE_ROW_COMMAND(ZCommand_ObjectDistribute, ZAlignPanelCommand, 42592);

namespace moranehelper {
// Aligns or distributes the selected objects by the panel index held on the
// Value of 42588; 1 when there is nothing to do or it may not be done.
int RunAlignmentPanel(IZCommandParams* params, IZApplication* app);
} // namespace moranehelper
