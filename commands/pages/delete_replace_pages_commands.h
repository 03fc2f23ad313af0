// Delete and replace pages commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_DeletePages, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_DeleteCurPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PdfReplacePages, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PdfReplacePagesNoIcon, ZCommand_PdfReplacePages);
MORANE_PENDING_COMMAND(ZCommand_PdfReplacePages_page, ZCommand_PdfReplacePages);
