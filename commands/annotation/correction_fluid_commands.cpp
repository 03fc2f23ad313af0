/*
 * Runs the correction-fluid tool: switching it on and off, choosing cap, line style or rectangle,
 * erasing the selected text and the AI picture mode. The Execute bodies gather their host objects
 * through partsOf and return 1 when a needed one is missing or the change is refused. State is
 * kept by the host: the window holds tool and mode, the annotation manager holds cap, style and
 * active control name, and UpdateState reads these back. Cap and line style are also written to
 * the settings. Usage events generally go out before the permission checks, so refused attempts
 * can be reported too.
 */
#include "commands/annotation/correction_fluid_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluid)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidRoundCap)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidFlatCap)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidLineStyle)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidMarquee)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidPenChoice)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidAIErasePic)
MORANE_COMMAND_INSTANCE(ZCommand_CorrectionFluidMenu)

#include <QSet>

#include "commands/annotation/annotation_tools.h"
#include "commands/pages/page_edit_gate.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/settings.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/permissions.h"
#include "services/settings_schema.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

using namespace moranehelper;

namespace {

// 22 is the value GetTool() reports; 38 is the annotation type under which the manager keeps the
// open_position property. They are not interchangeable.
constexpr int kCorrectionFluidTool = 22;
constexpr int kCorrectionFluidType = 38;
constexpr int kPenMode = 1;
constexpr int kRectangleMode = 2;
constexpr int kFlatCap = 0;
// The manager gets 32 for a round cap, but the setting stores 1 for round and 0 for flat.
constexpr int kRoundCap = 32;
constexpr int kSaveQuestionMode = 6;
constexpr uint32_t kMessageDialog = 16388;
constexpr uint32_t kCapSetting = 0xE00200C9;
constexpr uint32_t kLineStyleSetting = 0xE00200CA;

// Holds plain pointers from the application and releases none of them, so it is meant to live only
// for one call. Bodies that can do without the view test the fields themselves instead of calling
// complete().
struct Parts {
    IZPdfDocument* document = nullptr;
    IZMainWindow* window = nullptr;
    IZPdfView* view = nullptr;
    IZPdfAnnotationManager* manager = nullptr;
    bool complete() const { return document && window && view && manager; }
};

// A null application gives four null pointers, and the manager stays null without a document, so
// callers need no null test before calling this.
Parts partsOf(IZApplication* app)
{
    Parts p;
    if (!app)
        return p;
    p.document = app->GetActiveDocument();
    p.window = app->GetMainWindow();
    p.view = app->GetActiveView();
    p.manager = p.document ? p.document->GetAnnotationManager() : nullptr;
    return p;
}

// Gives one of four texts: "scanned", "standard", "scanned,double" or "standard,double". The
// document must not be null.
QString pdfType(IZPdfDocument* document)
{
    QString type = document->IsScanned(0) ? QStringLiteral("scanned") : QStringLiteral("standard");
    if (document->IsDoubleLayer(5))
        type += QStringLiteral(",double");
    return type;
}

void sendSource(IZPdfDocument* document, const QString& source)
{
    SendUsageEventFields(QStringLiteral("pdf_addevalue_pdfwhite_source"), QStringLiteral("source"),
        source, QStringLiteral("pdf_type"), pdfType(document));
}

// The colour is reported as "1" when the manager's colour flag is set and as "2" otherwise.
void sendAction(IZPdfAnnotationManager* manager, const char* type)
{
    SendUsageEventFields(QStringLiteral("pdf_addevalue_pdfwhite_actioninfo"),
        QStringLiteral("type"), QString::fromLatin1(type), QStringLiteral("color"),
        manager->GetCorrectionFluidColorFlag() ? QStringLiteral("1") : QStringLiteral("2"));
}

// The document may be changed: not read-only and the modify right.
bool mayModify(IZPdfDocument* document)
{
    return !document->IsReadOnly() && CheckDocumentPermission(document, PermModify, true);
}

// What a command checks before it starts the tool; nothing while it is on.
bool mayStartTool(IZApplication* app, const Parts& p)
{
    // With the tool already on, changing the pen neither asks to save again nor repeats the
    // permission check.
    if (p.window->GetTool() == kCorrectionFluidTool)
        return true;
    // A read-only document is refused before the save question appears, and the permission check
    // runs only once that question has been passed.
    return !p.document->IsReadOnly() && ConfirmSaveBeforeOperation(app, kSaveQuestionMode)
        && CheckDocumentPermission(p.document, PermModify, true);
}

// When the settings service cannot be had, the value is silently not stored; the choice already
// made in the window or manager stays in force.
void writeSetting(IZApplication* app, uint32_t id, int64_t value)
{
    ComPtr<IZSettingsService> settings;
    if (FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())) || !settings)
        return;
    GetPdfSettingsSchema();
    settings->SetValue(id, value);
}

// Pairs a pen command's id with the type text sent in the actioninfo event.
struct PenRow {
    uint32_t id;
    const char* actionType;
};
const PenRow kPenRows[] = { { 42154, "1" }, { 42155, "2" }, { 42156, "3" }, { 42191, "4" } };

} // namespace

// Works as a switch: with the tool on it goes off, otherwise the checks run and it starts. The
// usage events and the finishing of a pending task happen before that decision, so they also take
// place when switching off or when the start is refused.
int32_t ZCommand_CorrectionFluid::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const Parts p = partsOf(app);
    if (!p.complete())
        return 1;
    IZPdfEditor* editor = p.document->GetEditor();
    if (!editor)
        return 1;
    const int entrance = params ? GetEntrance(params, 42152) : 0;
    QString shell;
    // Entrance 1 gives "trcp" whatever the shell entry is; otherwise a shell entry of "shortcut"
    // is kept, and anything else is reported as "tab_edit".
    const QString source = entrance == 1 ? QStringLiteral("trcp")
        : GetShellEntryType(shell, params) == QLatin1String("shortcut")
        ? QStringLiteral("shortcut")
        : QStringLiteral("tab_edit");
    sendSource(p.document, source);
    p.manager->SetTypeProperty(kCorrectionFluidType, QStringLiteral("open_position"), source);
    // The string belongs to this method and must be freed on every path. SysFreeString accepts
    // null, so the call below also covers a failed GetFileInfo.
    BSTR path = nullptr;
    if (SUCCEEDED(p.document->GetFileInfo(&path)) && path && SysStringLen(path)) {
        UsageFields fields { { QStringLiteral("app_name"), QStringLiteral("pdfwhite") },
            { QStringLiteral("app_action"), QStringLiteral("erase") } };
        SendDocumentInfoEvent(p.document, fields, true, fromBstr(path));
    }
    SysFreeString(path);
    // The pending task is finished before the tool changes, in either direction.
    if (IZPdfPendingTask* task = p.document->GetPendingTask())
        task->Finish();

    if (p.window->GetTool() == kCorrectionFluidTool) {
        p.window->SetTool(0);
    } else {
        if (!mayStartTool(app, p))
            return 1;
        // Only entrance 1 begins an edit here; the other entrances just enter the tool under the
        // name "tab".
        if (entrance == 1) {
            editor->BeginEdit(17);
            p.window->EnterCorrectionFluid(u"trcp");
        } else {
            p.window->EnterCorrectionFluid(u"tab");
        }
        p.window->SetPointerMode(0);
        if (IZPdfTextSelection* selection = p.document->GetTextSelection())
            selection->Clear();
        p.manager->SetActiveControlName(u"CorrectionFluid");
        // Reads the tool back, because entering it gives no result to test; hidden annotations are
        // shown only if the tool really is on.
        if (p.window->GetTool() == kCorrectionFluidTool)
            ShowHiddenAnnotations(p.document);
    }
    // Runs after switching off as well as on. Rectangle mode is set again as it is; any other mode
    // becomes pen mode and the current style is applied again.
    if (p.window->GetCorrectionFluidMode() == kRectangleMode) {
        p.window->SetCorrectionFluidMode(kRectangleMode);
    } else {
        p.window->SetCorrectionFluidMode(kPenMode);
        p.manager->SetCorrectionFluidStyle(p.manager->GetCorrectionFluidStyle());
    }
    p.manager->RefreshCorrectionFluid();
    return 0;
}

// Returns 1 without setting Checked or Enabled when there is no main window, so the item keeps the
// state it had.
int32_t ZCommand_CorrectionFluid::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    if (!zrt::zcmc::support(QStringLiteral("PdfThirdPlugin"))) {
        // Visible is not registered for this id, so Enabled says it too.
        item->SetVisible(0);
        item->SetEnabled(0);
        return 1;
    }
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!window)
        return 1;
    item->SetChecked(window->GetTool() == kCorrectionFluidTool);
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app)
        && HasDocumentPermission(app->GetActiveDocument(), PermModify));
    return 0;
}

int32_t ZCommand_CorrectionFluidMenu::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const Parts p = partsOf(app);
    if (!p.complete())
        return 1;
    QString source;
    // The returned text is ignored here; source is used as filled in through the first argument.
    GetShellEntryType(source, params);
    sendSource(p.document, source);
    p.manager->SetTypeProperty(kCorrectionFluidType, QStringLiteral("open_position"), source);
    // With the tool on only the save question is skipped: the text is still the document's.
    if (p.window->GetTool() != kCorrectionFluidTool
        && !(!p.document->IsReadOnly() && ConfirmSaveBeforeOperation(app, kSaveQuestionMode)))
        return 1;
    // Repeats the read-only test on purpose for the case where the tool is on, since the condition
    // above is then skipped entirely.
    if (!mayModify(p.document))
        return 1;
    IZPdfTextSelection* selection = p.document->GetTextSelection();
    if (!selection)
        return 1;
    const PdfTextSegments segments = selection->GetSegments();
    if (segments.empty())
        return 1;
    // Counts distinct pages, not segments: segments on pages 3, 3 and 3 give one page and go
    // ahead, while 3, 3 and 4 give two and are refused.
    QSet<int> pages;
    for (const PdfTextSegment& segment : segments)
        pages.insert(segment.page);
    if (pages.size() > 1) {
        IZUiService* ui = app->GetUiService();
        ZROStringsMapImpl tip;
        tip.add(u"Tips",
            wstr(zCachedTr("pdf_ostrel",
                "You have selected too many erase pages(>1). Please batches operations",
                "_Pdf_Waring_Too_Many_Erase_Pages", -1)));
        ComPtr<IZDialog> dialog;
        // Exec sits between the two events, so "click" is sent once it has returned. Without a
        // dialog no event is sent, but the erase is still refused.
        if (ui && SUCCEEDED(ui->CreateDialog(kMessageDialog, &tip, 0, 0, nullptr, dialog.put()))
            && dialog) {
            const QString event = QStringLiteral("pdf_addevalue_pdfwhite_selecttextall");
            SendUsageEventField(event, QStringLiteral("operation"), QStringLiteral("show"));
            dialog->Exec();
            SendUsageEventField(event, QStringLiteral("operation"), QStringLiteral("click"));
        }
        return 1;
    }
    // "selecttext" is tested first and wins if the source contains both words. With another
    // source, or without an editor, no edit is begun but the text is still erased.
    if (IZPdfEditor* editor = p.document->GetEditor()) {
        if (source.contains(QLatin1String("selecttext")))
            editor->BeginEdit(18);
        else if (source.contains(QLatin1String("rightmenu")))
            editor->BeginEdit(19);
    }
    // The segments were taken into a local before this point; the selection is cleared only after
    // the erase has used them.
    p.manager->EraseTextSelection(segments);
    selection->Clear();
    return 0;
}

// Needs all four host objects and returns 1 with the item untouched if one is missing. The modify
// right is tested in Execute, not here.
int32_t ZCommand_CorrectionFluidMenu::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !partsOf(app).complete())
        return 1;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    return 0;
}

// Shared by the four commands in kPenRows and told apart by rowId(). The action event precedes
// mayStartTool, so a refused click is reported as well.
int32_t ZCorrectionFluidPenCommand::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const uint32_t id = rowId();
    const Parts p = partsOf(app);
    if (!p.complete())
        return 1;
    if (id == 42191)
        SendTriggerRoutinesInfo(QStringLiteral("CT_Edit|Eraser|RectangureSelection"));
    for (const PenRow& row : kPenRows)
        if (row.id == id)
            sendAction(p.manager, row.actionType);
    if (!mayStartTool(app, p))
        return 1;
    switch (id) {
    // Flat cap: 0 goes to the manager and 0 to the setting. Pen mode is set explicitly because the
    // window may have been in rectangle mode.
    case 42155:
        p.window->EnterCorrectionFluid(u"tab");
        p.window->SetPointerMode(1);
        p.manager->SetCorrectionFluidCap(kFlatCap);
        p.manager->SetActiveControlName(u"CorrectionFluidFlatCap");
        p.window->SetCorrectionFluidMode(kPenMode);
        writeSetting(app, kCapSetting, 0);
        return 0;
    case 42154:
        p.window->EnterCorrectionFluid(u"tab");
        p.window->SetPointerMode(1);
        // The general control name is set before the cap and replaced by the round cap's own name
        // below, so the latter is the one that remains.
        p.manager->SetActiveControlName(u"CorrectionFluid");
        p.manager->SetCorrectionFluidCap(kRoundCap);
        writeSetting(app, kCapSetting, 1);
        p.manager->SetActiveControlName(u"CorrectionFluidRoundCap");
        p.window->SetCorrectionFluidMode(kPenMode);
        return 0;
    case 42156: {
        // Without parameters the index is 0, which selects the first entry by index.
        const int index = params ? QueryCommandInt(params, PropValue, id, hostArg) : 0;
        const int style = p.manager->GetCorrectionFluidStyleForIndex(index);
        // An index with no style ends the command before window, manager or setting is changed.
        if (style == -1)
            return 1;
        // Changing the line style while the tool is on does not enter it again, unlike the cap and
        // rectangle commands, which enter it every time.
        if (p.window->GetTool() != kCorrectionFluidTool) {
            p.window->EnterCorrectionFluid(u"tab");
            p.window->SetPointerMode(1);
            p.manager->SetActiveControlName(u"CorrectionFluid");
        }
        p.manager->SetCorrectionFluidStyle(style);
        p.manager->SetActiveControlName(u"CorrectionFluidLineStyle");
        // Stores the style itself, not the index the item sent.
        writeSetting(app, kLineStyleSetting, style);
        p.window->SetCorrectionFluidMode(kPenMode);
        return 0;
    }
    default: // 42191, the rectangle
        p.window->EnterCorrectionFluid(u"tab");
        p.window->SetPointerMode(1);
        p.window->SetCorrectionFluidMode(kRectangleMode);
        return 0;
    }
}

// The rectangle command is answered before the view is tested, so it works without one; the pen
// commands return 1 in that case.
int32_t ZCorrectionFluidPenCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const uint32_t id = rowId();
    const Parts p = partsOf(app);
    if (!item || !p.document || !p.manager || !p.window)
        return 1;
    if (id == 42191) {
        item->SetEnabled(!p.document->IsSigned());
        item->SetChecked(p.window->GetCorrectionFluidMode() == kRectangleMode);
        return 0;
    }
    if (!p.view)
        return 1;
    item->SetEnabled(HasActiveDocument(app));
    if (id == 42156) {
        // Converts the style back to an index, the reverse of what Execute does with the item's
        // value.
        item->SetValue(p.manager->GetCorrectionFluidStyleIndex(p.manager->GetCorrectionFluidStyle()));
        return 0;
    }
    // A cap is checked only in pen mode: with cap 32 and mode 1 the round item is checked, and in
    // rectangle mode neither is.
    const int cap = id == 42154 ? kRoundCap : kFlatCap;
    item->SetChecked(p.manager->GetCorrectionFluidCap() == cap
        && p.window->GetCorrectionFluidMode() == kPenMode);
    return 0;
}

// Shows the index of the current line style. Enabled is set from the open document first and then
// forced to 0 for a signed one, so the order of the two calls matters.
int32_t ZCommand_CorrectionFluidPenChoice::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Parts p = partsOf(app);
    if (!item || !p.document || !p.manager || !p.window)
        return 1;
    item->SetEnabled(HasActiveDocument(app));
    item->SetValue(p.manager->GetCorrectionFluidStyleIndex(p.manager->GetCorrectionFluidStyle()));
    if (p.document->IsSigned())
        item->SetEnabled(0);
    return 0;
}

int32_t ZCommand_CorrectionFluidAIErasePic::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 1;
    const Parts p = partsOf(app);
    // The AI mode calls need the IZPdfMainWindow interface. If the window is missing or does not
    // offer it, the pointer stays null and the command returns 1.
    ComPtr<IZPdfMainWindow> window;
    if (p.window)
        p.window->QueryInterface(IID_IZPdfMainWindow, window.putVoid());
    if (!p.document || !p.manager || !window)
        return 1;
    bool on = false;
    // Only switching on is checked; switching off works even if the document has since become
    // read-only.
    if (!window->IsAiPictureEraseMode()) {
        // Switching on changes the document: the same two tests as the other commands.
        if (!mayModify(p.document))
            return 1;
    }
    window->EnterCorrectionFluid(u"tab");
    window->SetPointerMode(1);
    // Asked only when the mode is off, and only the answer 6 turns it on. When the mode was on,
    // the flag keeps its initial false and the mode is switched off.
    if (!window->IsAiPictureEraseMode()) {
        QString text;
        on = p.document->PromptSave(u"", true, false, false, &text, 0) == 6;
    }
    window->SetAiPictureEraseMode(on);
    // Reads the mode back from the window, so a declined prompt that leaves it off is reported as
    // "cancel", just like switching off.
    SendUsageEventFields(QStringLiteral("pdf_addevalue_pdfwhite_aipic"), QStringLiteral("click"),
        window->IsAiPictureEraseMode() ? QStringLiteral("chosen") : QStringLiteral("cancel"),
        QStringLiteral("pdf_type"), pdfType(p.document));
    return 0;
}

// When the feature is unavailable only Visible is set; Enabled and Checked are left as they were.
// When available, a signed document keeps the item visible but disabled.
int32_t ZCommand_CorrectionFluidAIErasePic::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    const Parts p = partsOf(app);
    ComPtr<IZPdfMainWindow> window;
    if (p.window)
        p.window->QueryInterface(IID_IZPdfMainWindow, window.putVoid());
    if (!p.document || !p.manager || !window)
        return 1;
    if (window->IsAiPictureEraseAvailable()) {
        item->SetVisible(1);
        item->SetEnabled(!p.document->IsSigned());
        item->SetChecked(window->IsAiPictureEraseMode());
    } else {
        item->SetVisible(0);
    }
    return 0;
}
