// New-document, capture and assorted launch commands.
#pragma once

#include "commands/viewing/plugin_ids.h"
#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_Scan2PDF, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_NewBlankPage, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_File2Pdf, ZCommandSystem);
MORANE_COMMAND(ZCommand_PdfElectronicInvoicePrint, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(invoicePrint));
MORANE_PENDING_COMMAND(ZCommand_NewHtml2PdfPage, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_NewClipboardFile, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_DocRepair, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CustomSetting, ZCommandSystem);
MORANE_COMMAND(ZCommand_PdfTestNewPage, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_PdfTestDelPage, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_PdfTestNewPageFile, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_RandomDraw, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(registeredDefaults));
MORANE_PENDING_COMMAND(ZCommand_AssistReplaceText, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AssistAutoAddLable, ZCommandDocument);
