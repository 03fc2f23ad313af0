#include "commands/pages/fill_sign_commands.h"

#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_FillSignCross)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignCheck)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignCircle)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignLine)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignDot)

ZFillSignCommand::ZFillSignCommand(int kind)
    : m_kind(kind)
{
}

ZFillSignCommand::~ZFillSignCommand() = default;

int32_t ZFillSignCommand::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    moranehelper::ToggleFillSignKind(app, m_kind);
    return 0;
}

int32_t ZFillSignCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!item || !document)
        return 0;
    item->SetEnabled(moranehelper::HasActiveDocument(app));
    IZPdfFillSignManager* marks = document->GetFillSignManager();
    item->SetChecked(marks && marks->GetCurrentKind() == m_kind ? 1 : 0);
    return 0;
}

namespace moranehelper {

void ToggleFillSignKind(IZApplication* app, int kind)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !CheckDocumentPermission(document, PermFillForms, true))
        return;
    const ComPtr<IZPdfMainWindow> window = PdfMainWindowOf(app);
    if (!window)
        return;
    IZPdfFillSignManager* marks = document->GetFillSignManager();
    if (!marks)
        return;
    if (marks->GetCurrentKind() == kind) {
        // The same mark chosen again switches the tool off.
        marks->SetCurrentKind(0);
        marks->Deactivate();
    } else {
        marks->SetCurrentKind(kind);
    }
    window->SetPointerMode(0);
    window->SetTool(0);
    SendFillSignEvent(kind);
}

void SendFillSignEvent(int kind)
{
    static const char* const names[] = { "cross", "check", "circle", "line", "dot" };
    const QString click
        = kind >= 1 && kind <= 5 ? QLatin1String(names[kind - 1]) : QString(QLatin1String(""));
    SendUsageEvent(QStringLiteral("feature_scenario_task"),
        { { QStringLiteral("click"), click },
            { QStringLiteral("category"), QStringLiteral("fill_sign") } });
}

} // namespace moranehelper
