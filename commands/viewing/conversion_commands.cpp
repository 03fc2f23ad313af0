/*
 * Starts conversions, screenshots, translation and OCR by handing them to the host's main window
 * or a host dialog; no page content is converted here. Commands that can be started from several
 * places read an entrance value and look it up in a table, whose row supplies the route, the usage
 * fields and the entrance string to pass on. Most of the work is in the order of steps: refusals,
 * events, the save prompt, then the hand-off. Translation also keeps one process-wide flag between
 * state queries.
 */
#include "commands/viewing/conversion_commands.h"

#include <QRegularExpression>

#include "commands/viewing/save_confirm.h"
#include "framework/host/command_bars.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_SplitPDF)
MORANE_COMMAND_INSTANCE(ZCommand_MergePDF)
MORANE_COMMAND_INSTANCE(ZCommand_PDF2Word)
MORANE_COMMAND_INSTANCE(ZCommand_Photo2PDF)
MORANE_COMMAND_INSTANCE(ZCommand_PDF2Photo)
MORANE_COMMAND_INSTANCE(ZCommand_PDF2TXT)
MORANE_COMMAND_INSTANCE(ZCommand_PDF2PPT)
MORANE_COMMAND_INSTANCE(ZCommand_PDF2Excel)
MORANE_COMMAND_INSTANCE(ZCommand_TranslationAll)
MORANE_COMMAND_INSTANCE(ZCommand_AIOCR2PDF)
MORANE_COMMAND_INSTANCE(ZCommand_ReadingModeTranslationAll)
MORANE_COMMAND_INSTANCE(ZCommand_PDF2DoublePDF)
MORANE_COMMAND_INSTANCE(ZCommand_InterceptSelectedArea)
MORANE_COMMAND_INSTANCE(ZCommand_InterceptSelectedPage)
MORANE_COMMAND_INSTANCE(ZCommand_AiOcr)
MORANE_COMMAND_INSTANCE(ZCommand_tvoOcrExtractPage)

using namespace moranehelper;

namespace {
// The first three are command ids, used as the key under which CommandEntrance looks up a Value.
// kPdfToText is read twice, by the command itself and by the scanned-document prompt.
constexpr uint32_t kPdfToText = 1022;
constexpr uint32_t kPdfToWord = 1017;
constexpr uint32_t kOcrExtract = 42517;
constexpr uint32_t kDoubleLayerNotify = 1212;
constexpr int kPageScreenshotMode = 3;
// The same number as kCancel but a different scale: kBusy is compared with a document state,
// kCancel with a dialog or prompt answer.
constexpr int kBusy = 2;
constexpr int kCancel = 2;

void route(const char* text)
{
    // Table rows without a route hold null, so callers can pass the field on unchecked.
    if (text)
        SendTriggerRoutinesInfo(QString::fromLatin1(text));
}

// The hand-offs that only need the PDF main window, after an optional save.
template <typename Start> int32_t handOff(IZApplication* app, bool saveFirst, Start start)
{
    // The window is looked up before the save, so nobody is asked to save for a job that cannot
    // start. The result is 0 without a window, 1 for a refused save and 0 after the start.
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!mainWindow)
        return 0;
    if (saveFirst && !EnsureDocumentSaved(app, 1))
        return 1;
    // The callers' lambdas capture by reference. That holds because start runs here, before
    // handOff returns, while the ComPtr still keeps the window.
    start(mainWindow.get());
    return 0;
}

// Null item: 0; else Visible with the third-party plugin switch.
int32_t thirdPluginState(ICommandItem* item)
{
    if (item)
        item->SetVisible(zrt::zcmc::support(QStringLiteral("PdfThirdPlugin")));
    return 0;
}
} // namespace

// ---- the simple hand-offs

int32_t ZCommand_AIOCR2PDF::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // saveFirst is false for the OCR, area screenshot and picture hand-offs, so a modified
    // document goes on without a prompt.
    return handOff(app, false, [&](IZMainWindow* w) { w->StartAiOcrToPdf(params, 0, QVariant()); });
}

int32_t ZCommand_AIOCR2PDF::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (!item)
        return 1;
    item->SetEnabled(1);
    item->SetVisible(1);
    return 0;
}

int32_t ZCommand_AiOcr::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return handOff(app, false, [&](IZMainWindow* w) { w->StartAiOcr(params); });
}

int32_t ZCommand_InterceptSelectedArea::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return handOff(app, false, [&](IZMainWindow* w) { w->StartAreaScreenshot(params); });
}

int32_t ZCommand_Photo2PDF::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return handOff(app, false, [&](IZMainWindow* w) { w->StartPictureToPdf(params, 0, 0); });
}

int32_t ZCommand_Photo2PDF::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    return thirdPluginState(item);
}

int32_t ZCommand_PDF2Photo::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // With saveFirst true, a refused save ends with 1 and the picture conversion is not started.
    return handOff(app, true, [&](IZMainWindow* w) { w->StartPdfToPicture(params, 0, "tab"); });
}

int32_t ZCommand_PDF2Photo::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    item->SetVisible(!IsReadingMode(app));
    return 0;
}

int32_t ZCommand_PDF2PPT::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return handOff(app, true, [&](IZMainWindow* w) {
        // The first argument picks the conversion. This file passes 0 for Word, 1 for merge, 2 for
        // split, 3 here, 4 for Excel and 5 from the scanned-document prompt.
        w->StartConversion(3, params, 0, "pdf_co_tab_special", QVariant());
    });
}

int32_t ZCommand_PDF2Excel::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return handOff(app, true, [&](IZMainWindow* w) {
        w->StartConversion(4, params, 0, "pdf_co_tab_special", QVariant());
    });
}

// ---- screenshots

int32_t ZCommand_InterceptSelectedPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    // The view is required although it is not used below: without one neither the pointer mode
    // changes nor the screenshot starts.
    if (!mainWindow || !app->GetActiveView())
        return 0;
    // UpdateState reads this mode back, so the item shows as checked for as long as the pointer
    // stays in it.
    mainWindow->SetPointerMode(kPageScreenshotMode);
    mainWindow->StartPageScreenshot(params);
    return 0;
}

int32_t ZCommand_InterceptSelectedPage::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    // Without a main window Checked keeps the value it had; Enabled has been set by then.
    if (IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr)
        item->SetChecked(mainWindow->GetPointerMode() == kPageScreenshotMode);
    return 0;
}

// ---- Word conversion, merging and splitting

int32_t ZCommand_PDF2WordPlugin::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    // Word conversion, merge and split all inherit this state, so a change here shows on three
    // items.
    return thirdPluginState(item);
}

// One row per command. The id is both the row's key and the command id under which the entrance
// Value is read.
struct ZMergeSplitCommand::Spec {
    uint32_t id;
    int type;
    const char* pageTabRoute;
};

namespace {
// Ids and types run in opposite directions: split is 1015 with type 2, merge is 1016 with type 1.
const ZMergeSplitCommand::Spec kMergeSplitSpecs[] = {
    { 1015, 2, "Page|Split" },
    { 1016, 1, "Page|Merge" },
};

// Where the pop-up function list was opened, as its trigger property says.
// Only a plain short name joins the entrance; anything else leaves it empty.
QByteArray popupEntrance(IZApplication* app, IZCommandParams* params)
{
    // Static, so the pattern is built on the first call and reused afterwards. It asks for at
    // least one character, so an empty property does not match.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    QString source;
    if (!GetTriggerProperty(app, params, QStringLiteral("zpopupfunc_source"), &source)
        || !plainName.match(source).hasMatch())
        return QByteArray();
    const bool ownName = zrt::zcmc::support(QStringLiteral("PDFCustomProductName"));
    // A source of "home" gives "pdf_co_home", or "pdf_home" where the custom product name switch
    // is on.
    return (ownName ? QStringLiteral("pdf_") : QStringLiteral("pdf_co_")).toUtf8()
        + source.toUtf8();
}
} // namespace

int32_t ZMergeSplitCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const Spec& s = specRow(kMergeSplitSpecs, rowId());
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 0;
    QString text;
    // Only the cancel answer stops the command. Any other answer goes on to the conversion, so a
    // document can be handed on with its changes unsaved.
    if (document->PromptSave(wstr(QString()), true, true, true, &text, 0) == kCancel)
        return 0;
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!mainWindow)
        return 0;
    // Values 2 and 3 have their own entrance strings; all others count as the edit tab.
    switch (CommandEntrance(params, s.id)) {
    case 2: // the page tab
        route(s.pageTabRoute);
        mainWindow->StartConversion(s.type, params, 0, "pdf_co_pagetab", QVariant());
        break;
    case 3: { // the pop-up function list
        // Kept in a local so that constData stays valid during the call. For a rejected source the
        // array is empty, and constData then yields an empty string, not null.
        const QByteArray entrance = popupEntrance(app, params);
        mainWindow->StartConversion(s.type, params, 0, entrance.constData(), QVariant());
        break;
    }
    default:
        mainWindow->StartConversion(s.type, params, 0, "pdf_co_tab_edit", QVariant());
        break;
    }
    return 0;
}

namespace {
struct WordEntrance {
    int value;
    const char* entrance;
    // 0 is a real source, used by the "pdf_co_tab_start" row, which is why -1 marks the empty one.
    int source; // -1: empty
    const char* route; // null: none
};
// Value 1 sends the FuncBox route and passes "pdf_co_float2" with source 4. Value 3 sends no route
// and passes "pdf_co_quickstart" with an empty QVariant.
const WordEntrance kWordEntrances[] = {
    { 0, "filemenu", -1, nullptr },
    { 1, "pdf_co_float2", 4, "FuncBox_PDFZZ_PToWord" },
    { 2, "pdf_co_tab_special", 1, nullptr },
    { 3, "pdf_co_quickstart", -1, nullptr },
    { 4, "pdf_co_tab_start", 0, nullptr },
    { 5, "pdf_co_tab_start_2office", -1, nullptr },
    { 6, "pdf_co_tab_start_2office_menu", -1, nullptr },
};
// The entrance here is an empty string, not null, so StartConversion gets a valid pointer for
// unknown values too.
const WordEntrance kOtherWordEntrance = { -1, "", -1, nullptr };

// Returns the first row whose value matches, otherwise the fallback. The result is a reference
// into the caller's table or to other, so both must outlive its use; passing a temporary as other
// would leave it dangling.
template <typename Row, size_t N>
const Row& rowFor(const Row (&rows)[N], int value, const Row& other)
{
    for (const Row& row : rows)
        if (row.value == value)
            return row;
    return other;
}
} // namespace

int32_t ZCommand_PDF2Word::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // The save comes before the route, so a refused save sends nothing.
    if (!EnsureDocumentSaved(app, 1))
        return 1;
    const WordEntrance& e
        = rowFor(kWordEntrances, CommandEntrance(params, kPdfToWord), kOtherWordEntrance);
    route(e.route);
    // A missing main window is not reported: the route has gone out by then and the result is
    // still 0.
    if (const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app))
        mainWindow->StartConversion(
            0, params, 0, e.entrance, e.source < 0 ? QVariant() : QVariant(e.source));
    return 0;
}

// ---- PDF to text

namespace {
struct TextEntrance {
    int value;
    const char* route; // null: none
    const char* position;
    int usageEntrance;
};
// Value 6 sends the tab route, opens the dialog at "tab_convert" and reports 6. Value 15 sends no
// route and reports 15.
const TextEntrance kTextEntrances[] = {
    { 6, "CT_Spac|PDFZZ_PDF2TXT", "tab_convert", 6 },
    { 15, nullptr, "trcp", 15 },
};
// A Value without a row is counted as the start menu, with usage id 11.
const TextEntrance kOtherTextEntrance = { -1, "RbFileMenuPdf2TXT_PDFZZ", "startmenu", 11 };

// The prompt reads the same Value with its own table.
struct PromptEntrance {
    int value;
    const char* route; // null: none
    const char* entrance;
};
// The numbering is separate from kTextEntrances: Value 6 has a row there and none here, so in the
// prompt it takes the start menu fallback.
const PromptEntrance kPromptEntrances[] = {
    { 1, "Menu_PDFZZ_PDF2txt", "pc_co_pdf2txt_rightmenu" },
    { 2, "CT_Spac|PDFZZ_PDF2TXT", "pc_co_pdf2txt_tab" },
    { 3, nullptr, "pc_co_trcp" },
};
const PromptEntrance kOtherPromptEntrance
    = { -1, "RbFileMenuPdf2TXT_PDFZZ", "pc_co_pdf2txt_startmenu" };

QString ostrelText(const char* text) { return zCachedTr("pdf_ostrel", text, nullptr, -1); }
} // namespace

// The app must not be null, since it is dereferenced once the user accepts. The params serve to
// find the entrance and are not passed to the conversion.
int moranehelper::ShowScannedPdfToTextPrompt(IZApplication* app, IZCommandParams* params)
{
    ZROStringsMapImpl map;
    map.add(u"Tips",
        wstr(ostrelText("The current PDF document is a picture or scanning part. Please use "
                        "the PDF to Word function.")));
    map.add(u"OkButtonTips", wstr(ostrelText("ConvertWord")));
    map.add(u"PDFNOErrorPictures", wstr(ostrelText("PDFNOErrorPictures")));
    const int answer = ExecHostDialog(app, 16388, &map);
    // Cancel is told apart from the rest: 2 is handed back as 2, while an answer other than 1 or 2
    // becomes -1.
    if (answer == kCancel)
        return 2;
    if (answer != 1)
        return -1;
    // The state is read after the dialog has closed, so it describes the document at the moment
    // the conversion would start. A missing document does not stop it.
    IZDocument* document = app->GetActiveDocument();
    if (document && document->GetDocumentState() == kBusy)
        return 2;
    // Without the main window nothing starts, and the caller must not say it did.
    IZMainWindow* mainWindow = app->GetMainWindow();
    if (!mainWindow)
        return -1;
    const PromptEntrance& e
        = rowFor(kPromptEntrances, CommandEntrance(params, kPdfToText), kOtherPromptEntrance);
    route(e.route);
    // Type 5 is started from here alone, with null in place of the command's params.
    mainWindow->StartConversion(5, nullptr, 0, e.entrance, QVariant());
    return 1;
}

int32_t ZCommand_PDF2TXT::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 1;
    // Both checks come before the route and the usage event, so a document refused here is not
    // counted. One refused by the modify permission further down is.
    if (FireForbidSecdocSaveAsNormalDoc(document, true)
        || !ZQnUtils::FireDocOperationEnable(document, 5, true))
        return 1;
    const TextEntrance& e
        = rowFor(kTextEntrances, CommandEntrance(params, kPdfToText), kOtherTextEntrance);
    route(e.route);
    SendUsageEventEntrance(
        QStringLiteral("pdf_convert_pdf2txt"), QStringLiteral("source"), e.usageEntrance);
    if (!CheckDocumentPermission(document, PermModify, true))
        return 1;
    // Placed after the permission check, so a refusal leaves the current tool as it was.
    if (IZMainWindow* mainWindow = app->GetMainWindow())
        mainWindow->SetTool(0);
    // An unmodified document skips the save step altogether.
    if (document->IsModified() && !EnsureDocumentSaved(app, 2))
        return 1;
    // A scanned document never reaches the text dialog. Prompt results 1 and 2 both end with 0,
    // and 1 also sends a second route; -1 ends with 1.
    if (document->IsScanned(0)) {
        const int answer = ShowScannedPdfToTextPrompt(app, params);
        if (answer == 1)
            route("PDFZZ_PDF2TXT|AIOCR");
        return answer == -1 ? 1 : 0;
    }
    ZROStringsMapImpl map;
    map.add(u"Position", wstr(QString::fromLatin1(e.position)));
    // Only -1 counts as a failure; any other dialog answer, cancel included, gives 0.
    return ExecHostDialog(app, 16448, &map) == -1 ? 1 : 0;
}

int32_t ZCommand_PDF2TXT::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // One test covers three pointers: a null app or item leaves document null, so the item is
    // valid below the return.
    IZDocument* document = app && item ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 0;
    bool enabled = HasActiveDocument(app);
    IZPdfRightsPolicy* policy = document->GetRightsPolicy();
    // An active policy must allow both modifying and exporting. Without one these two rights are
    // not asked, and the remaining conditions decide.
    if (policy && policy->IsActive())
        enabled = enabled && policy->CanModify() && policy->CanExport();
    item->SetEnabled(enabled && HasDocumentPermission(document, PermModify)
        && !document->IsCollection() && !document->IsOutputRestricted());
    item->SetVisible(1);
    return 0;
}

// ---- translation

namespace {
// Once a state query found translation available it stays so for the process.
bool g_translationAvailable = false;

QString translationPlugin() { return QString::fromLatin1(pluginid::translation); }
} // namespace

int32_t ZCommand_TranslationAll::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Asks the plugin afresh instead of reading the sticky flag, so an item that is still shown
    // can end with 1 once the plugin is disabled.
    if (!app || !IsPluginEnabled(app, translationPlugin()))
        return 1;
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!mainWindow)
        return 1;
    QString source;
    // Fills source from the params; the usage event and the translation then carry the same text.
    GetShellEntryType(source, params);
    SendUsageEventField(
        QStringLiteral("pdf_addevalue_doctranslator"), QStringLiteral("source"), source);
    mainWindow->StartTranslation(source, params);
    return 0;
}

int32_t ZCommand_TranslationAll::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    // Either switch is enough. With both off the item is hidden and the plugin is not queried.
    if (!zrt::zcmc::support(QStringLiteral("PdfTranslationAll"))
        && !zrt::zcmc::support(QStringLiteral("PDFTranslation"))) {
        item->SetVisible(0);
        return 1;
    }
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // Only an XFA document changes Enabled in this method.
    if (document && document->IsXfa())
        item->SetEnabled(0);
    // Queried until the first yes, then no more. Where the entry optimization switch is on, the
    // plugin is not asked and the item shows even if it is disabled.
    if (!g_translationAvailable) {
        g_translationAvailable = zrt::zcmc::support(QStringLiteral("PDFPluginMgrEntryOptimization"))
            || IsPluginEnabled(app, translationPlugin());
    }
    item->SetVisible(g_translationAvailable);
    return g_translationAvailable ? 0 : 1;
}

// ---- double-layer PDF

int32_t ZCommand_PDF2DoublePDF::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return 0;
    IZDocument* document = app->GetActiveDocument();
    // The checks run in order and stop at the first refusal, so the second one is not reached for
    // a document the first forbids.
    if (document && !FireForbidSecdocSaveAsNormalDoc(document, true)
        && ZQnUtils::FireDocOperationEnable(document, 0, true)) {
        // The record lives on the stack and is valid for the length of the Notify call.
        tvoPdfMainWindowNotify notify(kDoubleLayerNotify, mainWindow);
        mainWindow->Notify(&notify);
    }
    return 1;
}

// ---- OCR text extraction

namespace {
struct OcrEntrance {
    int value;
    const char* enterSource; // null: no enter event
    const char* route; // null: none
    const char* editpicSource; // null: no editpic event
    int kind;
    bool routeLast; // the route after the editpic event
};
// The kind equals the value except in the first two rows, which are swapped: value 1 gives kind 2
// and value 2 gives kind 1. Values 7 and 8 start the extraction without sending anything.
const OcrEntrance kOcrEntrances[] = {
    { 1, "rightmenu", nullptr, nullptr, 2, false },
    { 2, "rightmenu", "Rmenu_OcrExtractText_FromCurrentPage", nullptr, 1, false },
    { 3, "tab_convert", "Tab_OcrExtractText", nullptr, 3, false },
    { 4, "picture_rightmenu", "Rmenu_OcrExtractText_ExtractTextFromImage", "picture_rightmenu", 4,
        false },
    { 5, "rightmenu", "PicEdit_Rmenu_OcrExtractText_ExtractTextFromImage", "editpicture_rightmenu",
        5, false },
    { 6, "picture_adsorptionmenu", "Float_ExtractTextFromImage", "floattool", 6, true },
    { 7, nullptr, nullptr, nullptr, 7, false },
    { 8, nullptr, nullptr, nullptr, 8, false },
};
// Like row 3 except for the enter event, which says "rightmenu" where row 3 says "tab_convert".
const OcrEntrance kOtherOcrEntrance = { -1, "rightmenu", "Tab_OcrExtractText", nullptr, 3, false };
} // namespace

int32_t ZCommand_tvoOcrExtractPage::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const int value = CommandEntrance(params, kOcrExtract, hostArg);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return 0;
    const OcrEntrance& e = rowFor(kOcrEntrances, value, kOtherOcrEntrance);
    if (e.enterSource)
        SendOcrExtractTextEnterEvent(QString::fromLatin1(e.enterSource));
    // The two routeLast tests exclude each other, so a route goes out once. Value 5 sends enter,
    // route, editpic; value 6 sends enter, editpic, route and then starts kind 6.
    if (!e.routeLast)
        route(e.route);
    if (e.editpicSource)
        SendUsageEventFields(QStringLiteral("pdf_addevalue_editpic_action"),
            QStringLiteral("click"), QStringLiteral("extracttext"), QStringLiteral("source"),
            QString::fromLatin1(e.editpicSource));
    if (e.routeLast)
        route(e.route);
    mainWindow->StartOcrTextExtraction(e.kind, params);
    return 0;
}

int32_t ZCommand_tvoOcrExtractPage::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow) {
        item->SetEnabled(1);
    } else {
        IZDocument* document = app->GetActiveDocument();
        // Off while text is being edited, unless the pointer mode is 1. In the other cases with a
        // main window Enabled is left alone.
        if (document && document->IsTextEditing() && mainWindow->GetPointerMode() != 1)
            item->SetEnabled(0);
    }
    item->SetVisible(!IsReadingMode(app));
    return 0;
}
