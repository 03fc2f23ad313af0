#include "commands/pages/form_fill_commands.h"

#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_FormFilling)
MORANE_COMMAND_INSTANCE(ZCommand_FormCheck)
MORANE_COMMAND_INSTANCE(ZCommand_FormTick)
MORANE_COMMAND_INSTANCE(ZCommand_FormCross)
MORANE_COMMAND_INSTANCE(ZCommand_FormCircle)
MORANE_COMMAND_INSTANCE(ZCommand_FormRectangle)
MORANE_COMMAND_INSTANCE(ZCommand_FormRhombus)
MORANE_COMMAND_INSTANCE(ZCommand_FormStar)
MORANE_COMMAND_INSTANCE(ZCommand_FormDate)
MORANE_COMMAND_INSTANCE(ZCommand_FormDateCh)
MORANE_COMMAND_INSTANCE(ZCommand_FormDateTransverse)
MORANE_COMMAND_INSTANCE(ZCommand_FormDatePoint)
MORANE_COMMAND_INSTANCE(ZCommand_FormDateBackslash)
MORANE_COMMAND_INSTANCE(ZCommand_FormExit)
MORANE_COMMAND_INSTANCE(ZCommand_FormDateBackslashMMDD)

namespace {
const QString kFillEvent = QStringLiteral("pdf_basicfunc_form_fill");
constexpr uint32_t kMarkChosenNotify = 1140;
constexpr int kCommonDate = 5;
constexpr int kTypewriter = 3;
constexpr int kTypewriterTool = 2;

bool commonDateSwitch() { return zrt::zcmc::support(QStringLiteral("PdfFormFillCommonDate")); }

void sendFillClick(const char* click)
{
    SendUsageEventField(kFillEvent, QStringLiteral("click"), QLatin1String(click));
}
} // namespace

// ---- the marks

struct ZFormMarkCommand::Spec {
    uint32_t id;
    // 0: the remembered kind, switched on or off.
    int kind;
    const char* click;
};

namespace {
const ZFormMarkCommand::Spec kMarks[] = {
    { 3096, 0, "1" },
    { 3097, 1, "1-1" },
    { 3098, 2, "1-2" },
    { 3099, 3, "1-3" },
    { 3100, 4, "1-4" },
    { 3101, 5, "1-5" },
    { 3102, 6, "1-6" },
};
} // namespace

int32_t ZFormMarkCommand::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const Spec& s = specRow(kMarks, rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfMainWindow> window = PdfMainWindowOf(app);
    IZPdfFormManager* forms = document ? document->GetFormManager() : nullptr;
    if (!view || !window || !forms)
        return 0;
    // A mark is filled into the form: the fill-forms right.
    if (!CheckDocumentPermission(document, PermFillForms, true))
        return 0;
    sendFillClick(s.click);
    const int active = forms->GetActiveMark();
    if (s.kind == 0)
        forms->SetActiveMark(active == 0 ? forms->GetLastMark() : 0);
    else
        forms->SetActiveMark(active == s.kind ? 0 : s.kind);
    if (window->GetPointerMode() != 0)
        window->SetPointerMode(0);
    window->SetTool(0);
    if (s.kind != 0)
        forms->SetLastMark(s.kind);
    tvoPdfMainWindowNotify notify(kMarkChosenNotify, window.get());
    window->Notify(&notify);
    return 0;
}

int32_t ZFormMarkCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specRow(kMarks, rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!item || !document)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    IZPdfFormManager* forms = document->GetFormManager();
    const int active = forms ? forms->GetActiveMark() : 0;
    item->SetChecked(forms && (s.kind == 0 ? active != 0 : active == s.kind) ? 1 : 0);
    return 0;
}

// ---- the dates

struct ZFormDateCommand::Spec {
    uint32_t id;
    // 0: the common date.
    int kind;
    // Null: no usage event.
    const char* click;
};

namespace {
const ZFormDateCommand::Spec kDates[] = {
    { 3103, 0, "2" },
    { 3104, 1, "2-1" },
    { 3105, 2, "2-2" },
    { 3106, 3, "2-3" },
    { 3107, 4, "2-4" },
    { 3165, 6, nullptr },
};
} // namespace

int32_t ZFormDateCommand::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const Spec& s = specRow(kDates, rowId());
    const bool common = s.kind == 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfMainWindow> window = PdfMainWindowOf(app);
    if (!document || !view || !window)
        return 0;
    IZPdfFormManager* forms = document->GetFormManager();
    // The common date asks for the right before it looks for the form manager.
    if ((!common && !forms) || !CheckDocumentPermission(document, PermAnnotate, true))
        return 0;
    if (s.click)
        sendFillClick(s.click);
    if (!forms)
        return 0;
    const bool commonSwitch = common && commonDateSwitch();
    int kind = s.kind;
    if (common) {
        kind = commonSwitch ? kCommonDate : forms->GetLastDateKind();
        // No date chosen yet: the common one, so the tool can be switched off again.
        if (kind == 0)
            kind = kCommonDate;
    }
    const int active = forms->GetActiveDateKind();
    const bool on = common ? active == 0 : active != kind;
    // A date is typed as typewriter text while its tool is on.
    const int mode = on ? kTypewriter : 0;
    forms->SetActiveDateKind(on ? kind : 0);
    document->SetEditState(mode);
    document->SetEditKind(mode);
    if (IZPdfEditor* editor = document->GetEditor())
        editor->SetEditMode(mode);
    window->SetTool(on ? kTypewriterTool : 0);
    if (IZCursorService* cursor = view->GetCursorService()) {
        if (window->GetPointerMode() != 0)
            window->SetPointerMode(0);
        cursor->SetCursor(200);
        cursor->SetCursor(201);
    }
    if (!common)
        forms->SetLastDateKind(kind);
    else if (commonSwitch)
        forms->SetLastDateKind(kCommonDate);
    return 0;
}

int32_t ZFormDateCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specRow(kDates, rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!item || !document)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    IZPdfFormManager* forms = document->GetFormManager();
    const int kind = s.kind == 0 ? kCommonDate : s.kind;
    bool checked = false;
    if (forms && commonDateSwitch())
        checked = forms->GetLastDateKind() == kind;
    else if (forms)
        checked
            = s.kind == 0 ? forms->GetActiveDateKind() != 0 : forms->GetActiveDateKind() == kind;
    item->SetChecked(checked ? 1 : 0);
    return 0;
}

// ---- form filling mode

int32_t ZCommand_FormFilling::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfFormManager* forms = document ? document->GetFormManager() : nullptr;
    if (!window || !view || !forms)
        return 0;
    const bool leaving = document->IsFormFillMode();
    // Filling in is what the fill-forms right grants; leaving needs none.
    if (!leaving && !CheckDocumentPermission(document, PermFillForms, true))
        return 0;
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    SendUsageEventField(QStringLiteral("pdf_basicfunc_form_enter"), QStringLiteral("source"),
        QStringLiteral("Edittab"));
    if (leaving) {
        LeaveAllEditModes(window, document, false);
        document->SetFormFillMode(false);
        return 0;
    }
    if (!zrt::zcmc::support(QStringLiteral("PDFFormFillMode"))
        && document->ShouldShowFormFillTip()) {
        const QByteArray tip = zCachedTr("pdf_morane",
            "Entered the form filling mode, click the document line, box and other positions to "
            "start filling.")
                                   .toUtf8();
        view->ShowTipUtf8(tip.constData(), 3000, 0);
        document->SetShowFormFillTip(false);
    }
    ExitEditMode(app, params);
    // The form manager switches the document into form filling.
    forms->BeginFormFilling();
    EndFreeTextEditing(window, document, view, true);
    return 0;
}

int32_t ZCommand_FormFilling::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // Without the form plugin the command stays at its registered defaults.
    if (!zrt::zcmc::support(QStringLiteral("PdfThirdPlugin")))
        return 1;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!item || !document)
        return 0;
    item->SetChecked(document->IsFormFillMode() ? 1 : 0);
    item->SetEnabled(HasDocumentPermission(document, PermFillForms));
    return 0;
}

int32_t ZCommand_FormExit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfMainWindow> window = PdfMainWindowOf(app);
    if (!document || !view || !window)
        return 0;
    LeaveAllEditModes(window.get(), document, false);
    document->SetFormFillMode(false);
    if (zrt::zcmc::support(QStringLiteral("PDFFormFillMode"))) {
        if (IZPdfFormManager* forms = document->GetFormManager())
            forms->EndFormFilling();
    }
    if (zrt::zcmc::support(QStringLiteral("PDFFillAndSign")))
        window->LeaveContextualTab(QStringLiteral("CT_NewFillSign"));
    else
        window->SetThumbnailViewMode(false);
    return 0;
}

int32_t ZCommand_FormExit::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!item || !document)
        return 0;
    item->SetEnabled(document->IsFormFillMode() ? 1 : 0);
    return 0;
}
