// Conversion and plugin hand-off commands.
#pragma once

#include "commands/viewing/plugin_ids.h"
#include "framework/command_decl.h"

class ZCommand_PDF2WordPlugin : public ZCommand_PluginCommBase {
public:
    MORANE_PLUGIN_ID(officeConversion)
};

MORANE_PENDING_COMMAND(ZCommand_SplitPDF, ZCommand_PDF2WordPlugin);
MORANE_PENDING_COMMAND(ZCommand_MergePDF, ZCommand_PDF2WordPlugin);
MORANE_PENDING_COMMAND(ZCommand_PDF2Word, ZCommand_PDF2WordPlugin);
MORANE_COMMAND(ZCommand_Photo2PDF, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(pictureToPdf));
MORANE_COMMAND(ZCommand_PDF2Photo, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(pdfToPicture));
MORANE_PENDING_COMMAND(ZCommand_PDF2TXT, ZCommandDocument);
MORANE_COMMAND(ZCommand_PDF2PPT, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(officeConversion));
MORANE_COMMAND(ZCommand_PDF2Excel, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(officeConversion));
MORANE_COMMAND(ZCommand_TranslationAll, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(translation));
MORANE_COMMAND(ZCommand_AIOCR2PDF, ZCommand_PluginCommBase,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE MORANE_PLUGIN_ID(aiOcr));
// Shares the Execute of ZCommand_TranslationAll.
MORANE_COMMAND(
    ZCommand_ReadingModeTranslationAll, ZCommand_TranslationAll, MORANE_PENDING_UPDATESTATE);
MORANE_COMMAND(ZCommand_PDF2DoublePDF, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
// Enabled while a document is open, also answering 0 for a null item.
MORANE_COMMAND(ZCommand_InterceptSelectedArea, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(documentOpen));
MORANE_PENDING_COMMAND(ZCommand_InterceptSelectedPage, ZCommandDocument);
// Enabled while a document is open, also answering 0 for a null item.
MORANE_COMMAND(ZCommand_AiOcr, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(documentOpen));
MORANE_PENDING_COMMAND(ZCommand_tvoOcrExtractPage, ZCommandDocument);
