// New-document, capture and assorted launch commands: they start a new PDF,
// hand a capture or printing job to the main window, or switch a small
// document service.
#pragma once

#include "commands/viewing/plugin_ids.h"
#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_Scan2PDF, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_NewBlankPage, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_File2Pdf, ZCommandSystem, MORANE_BODIES);
// Its state flag, once true, stays true for the process.
MORANE_COMMAND(ZCommand_PdfElectronicInvoicePrint, ZCommand_PluginCommBase,
    MORANE_BODIES MORANE_PLUGIN_ID(invoicePrint));
MORANE_COMMAND(ZCommand_NewHtml2PdfPage, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_NewClipboardFile, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_DocRepair, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_CustomSetting, ZCommandSystem, MORANE_BODIES);
// Developer test commands; they keep the document base's state.
MORANE_COMMAND(ZCommand_PdfTestNewPage, ZCommandDocument, MORANE_EXECUTE_NOTHING(0));
MORANE_COMMAND(ZCommand_PdfTestDelPage, ZCommandDocument, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_PdfTestNewPageFile, ZCommandDocument, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_RandomDraw, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_AssistReplaceText, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_AssistAutoAddLable, ZCommandDocument, MORANE_BODIES);
