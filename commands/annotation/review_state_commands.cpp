/*
 * Carries out the commands for super-note mode, annotation visibility, review states, the
 * sign-field tool and highlight export. Most commands come in pairs: UpdateState sets up the menu
 * item, and Execute looks its host objects up again and ends early when one is missing. The five
 * review states share one body that finds its values by rowId() in a table, then works on the
 * selection or on the callout under the pointer. Export collects texts and fonts from the active
 * document and passes them to a word processor through automation calls. Nothing is kept here
 * between calls; state lives in the document, view and settings.
 */
#include "commands/annotation/review_state_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_SetStateNone)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateAccept)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateFinish)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateReject)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateCancel)
MORANE_COMMAND_INSTANCE(ZCommand_SuperNoteMode)
MORANE_COMMAND_INSTANCE(ZCommand_HideAnnotations)
MORANE_COMMAND_INSTANCE(ZCommand_AddSignFiled)
MORANE_COMMAND_INSTANCE(ZCommand_ExportHighlight)

#include "commands/annotation/annotation_tools.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/settings.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/settings_schema.h"
#include "services/usage_events.h"

using namespace moranehelper;

namespace {
// Nonzero while the tip is still due; ToggleSuperNoteMode writes 0 when it shows the tip.
constexpr uint32_t kShowSuperNoteTipSetting = 0xE0020099;
const QString kNoteModeEvent = QStringLiteral("pdf_basicfunc_comments_notemode");
constexpr int kReadingModeTabPosition = 38;
// This state and the tab below are tested together: only then is the annotation manager told of a
// mode change.
constexpr int kNavigationShown = 2;
constexpr int kAnnotationListTab = 3;

// Types 1 and 2 have no super-note mode: the toggle returns early for them and UpdateState greys
// the item.
bool isEbook(IZDocument* document)
{
    const int type = document->GetDocumentType();
    return type == 1 || type == 2;
}

// Switches off the view tools that would compete for the pointer.
void deactivateViewTools(IZPdfView* view)
{
    // Either tool may be absent, and an inactive one is left alone.
    if (IZPdfPageClipTool* clip = view->GetPageClipTool()) {
        if (clip->IsActive())
            clip->SetActive(false, true);
    }
    if (IZPdfInteractionTool* tool = view->GetInteractionTool()) {
        if (tool->IsActive())
            tool->Deactivate();
    }
}
} // namespace

namespace moranehelper {

// The mode is read from the document and inverted, so the same call enters and leaves. Usage
// events and the switching off of view tools come before the document test, so they also happen
// when the mode then stays as it is.
void ToggleSuperNoteMode(IZApplication* app, IZCommandParams* params)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return;
    QString source;
    SendUsageEventField(
        kNoteModeEvent, QStringLiteral("source"), GetShellEntryType(source, params));
    // Reading mode sends a second event with its own position, in addition to the one above.
    if (view->IsReadingMode())
        SendUsageEventEntrance(kNoteModeEvent, QStringLiteral("source"), kReadingModeTabPosition);
    deactivateViewTools(view);

    IZDocument* document = app->GetActiveDocument();
    if (!document || isEbook(document))
        return;
    ShowHiddenAnnotations(document);
    // Holds the new mode, not the old one. It is taken before SetSuperNoteMode, and every step
    // below branches on it.
    const bool on = !document->IsSuperNoteMode();
    // The fit mode is set only on entering; leaving does not put an earlier one back here.
    if (on) {
        if (IZPdfViewLayout* layout = view->GetViewLayout())
            layout->SetFitMode(1, true);
    }
    document->SetSuperNoteMode(on, true);
    if (IZPdfPageSelection* pages = document->GetPageSelection())
        pages->Update();
    view->SetSuperNoteLayout(on);
    view->Refresh(0);

    if (on) {
        // A failed read counts as 0, so the tip stays away rather than repeats.
        int32_t status = 0;
        const int64_t show = GetSettingValue(app, kShowSuperNoteTipSetting, &status);
        // The setting is cleared before the tip appears. With 1 stored, the first entry shows the
        // tip and writes 0; the next entry reads 0 and skips it.
        if (status == 0 && show != 0) {
            SetSettingValue(app, kShowSuperNoteTipSetting, 0);
            view->ShowSuperNoteTip();
        }
    }

    // The pending task and a running measurement are ended in both directions, on entering as well
    // as on leaving.
    if (IZPdfPendingTask* task = document->GetPendingTask())
        task->Finish();
    if (IZPdfMeasureController* measure = document->GetMeasureController()) {
        if (measure->IsActive())
            measure->Stop();
    }
    // The side panels may be missing, which leaves navigation null and skips the notification
    // below.
    IZPdfSidePanels* panels = view->GetSidePanels();
    IZPdfNavigationPanel* navigation = panels ? panels->GetNavigationPanel() : nullptr;
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (navigation && manager && navigation->GetState() == kNavigationShown
        && navigation->GetCurrentTab() == kAnnotationListTab) {
        if (on) {
            manager->OnSuperNoteModeOn();
        } else {
            // Leaving needs another refresh, because the manager is told only after the refresh
            // further up.
            manager->OnSuperNoteModeOff();
            view->Refresh(0);
        }
    }
}

} // namespace moranehelper

int32_t ZCommand_SuperNoteMode::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    ToggleSuperNoteMode(app, params);
    return 0;
}

int32_t ZCommand_SuperNoteMode::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    // Gives the general answer first; the e-book branch below overrides it. For a document of type
    // 2 the item ends disabled and unchecked, whatever was set here.
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    item->SetChecked(0);
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (document) {
        if (isEbook(document))
            item->SetEnabled(0);
        else
            item->SetChecked(document->IsSuperNoteMode() ? 1 : 0);
    }
    return 0;
}

int32_t ZCommand_HideAnnotations::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 0;
    // Read before the flip, since the event names the action and not the old state: true here
    // means the annotations get shown, so "Display_annotation" is sent.
    const bool hidden = document->AreAnnotationsHidden();
    SetAllAnnotationsHidden(!hidden, app);
    SendUsageEventField(QStringLiteral("pdf_basicfunc_comments_hidden_annotation"),
        QStringLiteral("click"),
        hidden ? QStringLiteral("Display_annotation") : QStringLiteral("Hidden_annotation"));
    return 0;
}

int32_t ZCommand_HideAnnotations::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document) {
        item->SetEnabled(0);
        return 0;
    }
    // Super-note mode blocks this command, as ToggleSuperNoteMode shows hidden annotations itself.
    // The hidden state is passed as the item's value, not as a check mark.
    item->SetEnabled(!document->IsSuperNoteMode() && IsCommandAllowedInThumbnailMode(cmdId, app));
    item->SetValue(document->AreAnnotationsHidden() ? 1 : 0);
    return 0;
}

#include <algorithm>
#include <iterator>

#include "framework/host/ui.h"
#include "platform/suite/zsuite.h"
#include "services/permissions.h"
#include "services/string_maps.h"

namespace {

// Ties a command id to the state number the annotation manager uses and to the action name for the
// usage event.
struct ReviewState {
    uint32_t id;
    int state;
    const char* action;
};
// State numbers do not follow the order of the ids: 3064 is state 4, while 3065 is state 0. Take
// them from here and never compute them from the id.
const ReviewState kReviewStates[] = {
    { 3064, 4, "setstatus_null" },
    { 3065, 0, "setstatus_Accept" },
    { 3066, 3, "setstatus_Complete" },
    { 3067, 1, "setstatus_Refuse" },
    { 3068, 2, "setstatus_Cancel" },
};

// The id must be in the table, because the search result is dereferenced without a test for the
// end. A new MORANE_REVIEW_STATE_COMMAND therefore needs a row above.
const ReviewState& reviewStateOf(uint32_t id)
{
    return *std::find_if(std::begin(kReviewStates), std::end(kReviewStates),
        [id](const ReviewState& r) { return r.id == id; });
}

constexpr int kCalloutType = 47;
// Stands in for the real type in the usage event when the annotation's intent is "Replace".
constexpr int kReplacementType = 9;
constexpr int kReadingMenuPosition = 37;
constexpr uint32_t kMessageDialog = 16388;
constexpr int kSignFieldType = 34;
constexpr int kSignFieldTool = 37;

// The annotation under the pointer when it is a callout the view holds.
bool hitCallout(IZPdfAnnotationManager* manager, IZPdfView* view, PdfAnnotationHandle* out)
{
    // Without an object editor in the view nothing counts as hit.
    if (!view->GetObjectEditor())
        return false;
    PdfAnnotationHandle hit;
    manager->GetHitAnnotation(&hit);
    // A handle must be valid and have both words nonzero before its type is asked; out stays
    // untouched on failure.
    if (!manager->IsValid(hit) || !hit.word0 || !hit.word1
        || manager->GetAnnotationType(hit, 0) != kCalloutType)
        return false;
    *out = hit;
    return true;
}

// What a review state works on: the menu annotation, the first selected one, the hit callout.
bool reviewTarget(IZPdfAnnotationManager* manager, IZPdfView* view, PdfAnnotationHandle* out)
{
    // The order decides: a valid menu annotation wins over a selection, and the callout is tried
    // last.
    const PdfAnnotationHandle menu = manager->GetMenuAnnotation();
    if (manager->IsValid(menu)) {
        *out = menu;
        return true;
    }
    const PdfAnnotationSet& selected = manager->GetSelectedAnnotation();
    if (!selected.empty()) {
        *out = *selected.begin();
        return true;
    }
    return hitCallout(manager, view, out);
}

// A review state changes annotations, so it needs the right to annotate.
bool mayChangeAnnotations(IZDocument* document)
{
    // The read-only test runs only once the permission check has passed.
    return CheckDocumentPermission(document, PermAnnotate, true) && !document->IsReadOnly();
}

} // namespace

// With a selection, the valid menu annotation is changed, or else the first selected one; only one
// annotation gets the state per call. With an empty selection only the callout under the pointer
// is considered. The result is 1 when the document, view or manager is missing, and 0 otherwise,
// also when nothing was changed.
int32_t ZReviewStateCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ReviewState& r = reviewStateOf(rowId());
    IZDocument* active = app ? app->GetActiveDocument() : nullptr;
    // The active document must also answer to the PDF interface; the ComPtr holds that reference
    // until the return.
    ComPtr<IZPdfDocument> document;
    if (!active || FAILED(active->QueryInterface(IID_IZPdfDocument, document.putVoid()))
        || !document)
        return 1;
    IZPdfView* view = document->GetView();
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (!view || !manager)
        return 1;
    const QString action = QString::fromLatin1(r.action);
    PdfAnnotationHandle changed;
    const PdfAnnotationSet selected = manager->GetSelectedAnnotation();
    if (!selected.empty()) {
        // Sent before the permission check, so attempts that are then refused are counted too.
        if (view->IsReadingMode())
            SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_comments_action"),
                QStringLiteral("source"), kReadingMenuPosition);
        if (!mayChangeAnnotations(document.get()))
            return 0;
        const PdfAnnotationHandle menu = manager->GetMenuAnnotation();
        const bool fromMenu = manager->IsValid(menu);
        manager->SetReviewState(&changed, fromMenu ? menu : *selected.begin(), r.state, true);
        view->RefreshAnnotations(0);
        // The event reports a right-click menu as its source, so it is left out when the target
        // came from the selection alone.
        if (fromMenu)
            morane::sendAnnotRMenuEvent(manager, menu, action);
        return 0;
    }
    PdfAnnotationHandle callout;
    if (!hitCallout(manager, view, &callout) || !mayChangeAnnotations(document.get()))
        return 0;
    manager->SetReviewState(&changed, callout, r.state, true);
    view->RefreshAnnotations(0);
    morane::sendAnnotRMenuEvent(manager, callout, action);
    return 0;
}

// Shows the state of the annotation that reviewTarget picks, so one of the five items is checked
// when the number matches its row. For example, a state of 1 checks 3067 and unchecks the others.
int32_t ZReviewStateCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* active = app ? app->GetActiveDocument() : nullptr;
    ComPtr<IZPdfDocument> document;
    if (!active || FAILED(active->QueryInterface(IID_IZPdfDocument, document.putVoid()))
        || !document)
        return 1;
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    IZPdfView* view = document->GetView();
    if (!manager)
        return 1;
    PdfAnnotationHandle target;
    // With no target the item is left as it came: neither its check mark nor its enabled state is
    // set.
    if (!view || !reviewTarget(manager, view, &target))
        return 0;
    item->SetChecked(manager->GetReviewState(target) == reviewStateOf(rowId()).state ? 1 : 0);
    item->SetEnabled(1);
    return 0;
}

namespace morane {

void sendAnnotRMenuEvent(
    IZPdfAnnotationManager* manager, const PdfAnnotationHandle& annotation, const QString& action)
{
    if (!manager || !manager->IsValid(annotation))
        return;
    // An annotation with a valid parent is reported under the parent's type; one without is
    // reported under its own.
    PdfAnnotationHandle subject = manager->GetParentAnnotation(annotation);
    if (!manager->IsValid(subject))
        subject = annotation;
    int type = manager->GetAnnotationType(subject, 0);
    std::string intent;
    manager->GetIntent(&intent, subject);
    // The intent outranks the numeric type, so the name is looked up for type 9 here.
    if (StringEquals(QByteArray::fromStdString(intent), QByteArrayLiteral("Replace"), true))
        type = kReplacementType;
    SendUsageEvent(QStringLiteral("pdf_basicfunc_comments_action"),
        { { QStringLiteral("source"), QStringLiteral("rightmenu") },
            { QStringLiteral("type"), GetAnnotationTypeName(manager, type) },
            { QStringLiteral("action"), action } });
}

// Kind 1 and kind 2 each add one tip key; any other kind opens the same dialog with an empty map.
// The result is 0 on every path, so callers cannot tell whether the dialog appeared.
HRESULT CheckEditeAuthorityAction(IZApplication* app, int kind)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return 0;
    ZROStringsMapImpl params;
    if (kind == 1)
        params.add(u"SignDocEditedTip", u"SignDocEditedTip");
    else if (kind == 2)
        params.add(u"DocEditedTip", u"DocEditedTip");
    ComPtr<IZDialog> dialog;
    if (SUCCEEDED(ui->CreateDialog(kMessageDialog, &params, 0, 0, nullptr, dialog.put()))
        && dialog) {
        dialog->Exec();
        // Runs after the dialog closes, whatever it answered, and drops the current tool. If the
        // dialog could not be made, the tool stays.
        if (IZMainWindow* mainWindow = app->GetMainWindow())
            mainWindow->SetTool(0);
    }
    return 0;
}

} // namespace morane

namespace moranehelper {

namespace {
// One call by name; the object a call answers, or null.
ComPtr<IZAutomationObject> invoke(IZAutomationObject* object, const WCHAR* name, int kind,
    const VARIANT* args = nullptr, int count = 0, bool* ok = nullptr)
{
    // Initialised first, so that VariantClear below is valid even when the call fails and writes
    // nothing.
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = object->Invoke(name, kind, args, count, &result);
    // A property put or a method may succeed without returning an object, so success is reported
    // apart from the answer.
    if (ok)
        *ok = SUCCEEDED(hr);
    ComPtr<IZAutomationObject> answer;
    // Only a VT_UNKNOWN result is turned into an object. QueryInterface takes a reference of its
    // own, so the answer outlives the VariantClear that releases the result.
    if (SUCCEEDED(hr) && result.vt == VT_UNKNOWN && result.punkVal
        && FAILED(result.punkVal->QueryInterface(IID_IZAutomationObject, answer.putVoid())))
        answer.reset();
    VariantClear(&result);
    return answer;
}

VARIANT intArg(int32_t value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}
} // namespace

// Each step needs the object from the one before, hence the chain of early returns. These returns
// neither close the document nor quit the application, so texts written before a failure are not
// taken back.
void ExportHighlightsToWordProcessor(const QStringList& texts, const QStringList& fontNames)
{
    using namespace zrt::automation;
    ComPtr<IZAutomationObject> app;
    if (FAILED(createObject(QStringLiteral("ZTarvo.Application"), app.put())) || !app)
        return;
    ComPtr<IZAutomationObject> documents = invoke(app.get(), u"Documents", PropertyGet);
    if (!documents)
        return;
    VARIANT visible = intArg(1);
    bool ok = false;
    invoke(app.get(), u"Visible", PropertyPut, &visible, 1, &ok);
    if (!ok)
        return;
    ComPtr<IZAutomationObject> document = invoke(documents.get(), u"Add", Method);
    if (!document)
        return;
    // Each text goes to the start, so walking backwards leaves them in list order.
    for (int i = texts.size() - 1; i >= 0; --i) {
        // Both offsets are 0, an empty range at the start of the document. With the texts A, B, C
        // the loop inserts C, then B before it, then A, which reads A, B, C.
        const VARIANT origin[2] = { intArg(0), intArg(0) };
        ComPtr<IZAutomationObject> range = invoke(document.get(), u"Range", Method, origin, 2);
        if (!range)
            return;
        VARIANT text;
        VariantInit(&text);
        text.vt = VT_BSTR;
        // The variant owns the string, and VariantClear frees it. That is why the clear comes
        // before the test of ok: an early return would otherwise leak it.
        text.bstrVal = toBstr(texts[i]);
        invoke(range.get(), u"InsertAfter", Method, &text, 1, &ok);
        VariantClear(&text);
        if (!ok)
            return;
        invoke(range.get(), u"InsertParagraphAfter", Method, nullptr, 0, &ok);
        if (!ok)
            return;
        // The lists are parallel only by the host's word: no font, no name.
        if (i >= fontNames.size())
            continue;
        // The font is taken from the range that received this text. With three texts and two
        // names, the pass for index 2 skips this part, while 1 and 0 set their fonts.
        ComPtr<IZAutomationObject> font = invoke(range.get(), u"Font", PropertyGet);
        if (!font)
            return;
        VARIANT name;
        VariantInit(&name);
        name.vt = VT_BSTR;
        name.bstrVal = toBstr(fontNames[i]);
        invoke(font.get(), u"Name", PropertyPut, &name, 1, &ok);
        VariantClear(&name);
        if (!ok)
            return;
    }
}

void SendSignFieldSourceEvent()
{
    SendUsageEvent(QStringLiteral("pdf_func_source"),
        { { QStringLiteral("funcname"), QStringLiteral("signArea") },
            { QStringLiteral("source"), QStringLiteral("tab_protect") },
            { QStringLiteral("type"), QStringLiteral("basic") } });
}

} // namespace moranehelper

// Any missing link on the way to the exporter leaves both lists empty, and the word processor is
// still started, with a new document and no text.
int32_t ZCommand_ExportHighlight::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    QStringList texts;
    QStringList fontNames;
    ComPtr<IZApplication> pdfApp;
    if (app && SUCCEEDED(app->QueryInterface(IID_IZPdfApplication, pdfApp.putVoid())) && pdfApp) {
        IZDocument* document = pdfApp->GetActiveDocument();
        IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
        if (IZPdfHighlightExporter* exporter = manager ? manager->GetHighlightExporter() : nullptr)
            exporter->GetHighlightTexts(&texts, &fontNames);
    }
    // Releases the PDF interface before the automation calls, which work on the two lists alone.
    pdfApp.reset();
    ExportHighlightsToWordProcessor(texts, fontNames);
    return 0;
}

int32_t ZCommand_ExportHighlight::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (item)
        item->SetEnabled(HasActiveDocument(app));
    return 0;
}

// Works as a switch: the first call picks the sign-field tool, and a call while it is current
// returns to tool 0. The usage event is sent only when switching on.
int32_t ZCommand_AddSignFiled::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!mainWindow || !document || document->IsReadOnly())
        return 0;
    if (mainWindow->GetTool() != kSignFieldTool) {
        SendSignFieldSourceEvent();
        // Other editing modes are left before the tool is set, so that they do not stay active
        // beside it.
        LeaveAllEditModes(mainWindow, document, false);
        LeaveFreeTextMode(mainWindow, document);
        // Annotation types and tools are numbered separately: type 34 is requested here, while
        // GetTool is compared with 37.
        SetAnnotationTool(app, kSignFieldType, false);
        mainWindow->SetActiveAnnotationType(kSignFieldType);
    } else {
        mainWindow->SetTool(0);
        mainWindow->SetActiveAnnotationType(0);
    }
    return 0;
}

int32_t ZCommand_AddSignFiled::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!mainWindow || !document) {
        item->SetEnabled(0);
        return 0;
    }
    // All three conditions must hold; an encrypted document disables the item even if it can be
    // modified.
    item->SetEnabled(
        !document->IsEncrypted() && document->CanModify() && IsDocumentEnable(document));
    item->SetChecked(mainWindow->GetTool() == kSignFieldTool ? 1 : 0);
    return 0;
}
