// Conversion and plugin hand-off commands: they decide whether the document
// is saved first, work out where they were started from, and hand the work
// to the PDF main window.
#pragma once

#include "commands/viewing/plugin_ids.h"
#include "framework/command_decl.h"

namespace moranehelper {
// The prompt for a scanned document offered PDF to text: it offers PDF to Word
// instead. 1 when the Word conversion was started, 2 when cancelled or the
// document is busy, -1 when the prompt could not be shown or nothing could start.
int ShowScannedPdfToTextPrompt(IZApplication* app, IZCommandParams* params);
} // namespace moranehelper

// Word conversion, merging and splitting: one plugin and one state, visible
// with the third-party plugin switch.
class ZCommand_PDF2WordPlugin : public ZCommand_PluginCommBase {
public:
    MORANE_PLUGIN_ID(officeConversion)
    int32_t UpdateState(
        uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override;
};

// Merge and split: one body, the conversion type by row.
class ZMergeSplitCommand : public ZRowCommand<ZCommand_PDF2WordPlugin> {
public:
    struct Spec;
    MORANE_EXECUTE_BODY
};
MORANE_ROW_COMMAND(ZCommand_SplitPDF, ZMergeSplitCommand, 1015);
MORANE_ROW_COMMAND(ZCommand_MergePDF, ZMergeSplitCommand, 1016);
MORANE_COMMAND(ZCommand_PDF2Word, ZCommand_PDF2WordPlugin, MORANE_EXECUTE_BODY);
MORANE_COMMAND(
    ZCommand_Photo2PDF, ZCommand_PluginCommBase, MORANE_BODIES MORANE_PLUGIN_ID(pictureToPdf));
MORANE_COMMAND(
    ZCommand_PDF2Photo, ZCommand_PluginCommBase, MORANE_BODIES MORANE_PLUGIN_ID(pdfToPicture));
MORANE_COMMAND(ZCommand_PDF2TXT, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_PDF2PPT, ZCommand_PluginCommBase,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled) MORANE_PLUGIN_ID(officeConversion));
MORANE_COMMAND(ZCommand_PDF2Excel, ZCommand_PluginCommBase,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled) MORANE_PLUGIN_ID(officeConversion));
// Full-document translation; its state flag, once true, stays true for the process.
MORANE_COMMAND(
    ZCommand_TranslationAll, ZCommand_PluginCommBase, MORANE_BODIES MORANE_PLUGIN_ID(translation));
MORANE_COMMAND(ZCommand_AIOCR2PDF, ZCommand_PluginCommBase, MORANE_BODIES MORANE_PLUGIN_ID(aiOcr));
// Shares the Execute and UpdateState of ZCommand_TranslationAll.
MORANE_COMMAND(ZCommand_ReadingModeTranslationAll, ZCommand_TranslationAll, );
// Returns 1 also after handing the job on.
MORANE_COMMAND(ZCommand_PDF2DoublePDF, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
// Enabled while a document is open, also answering 0 for a null item.
MORANE_COMMAND(ZCommand_InterceptSelectedArea, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(documentOpen));
MORANE_COMMAND(ZCommand_InterceptSelectedPage, ZCommandDocument, MORANE_BODIES);
// Enabled while a document is open, also answering 0 for a null item.
MORANE_COMMAND(
    ZCommand_AiOcr, ZCommandDocument, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(documentOpen));
MORANE_COMMAND(ZCommand_tvoOcrExtractPage, ZCommandDocument, MORANE_BODIES);
