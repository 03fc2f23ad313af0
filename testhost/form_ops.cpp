// The host operations of form design and form filling: the form manager's
// remembered marks and dates, its field highlight and form filling, the
// document's highlight refresh and form-filling tip, the main window's
// contextual tab and the annotation manager's empty selection. Setters store
// what the getters answer; `set host` overrides any getter.
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
template <typename T> T answered(const HostObject& o, const char* op, T value)
{
    logCallOf(o, QLatin1String(op));
    return o.answerOr(op, value);
}
} // namespace

// ---- the form manager
int32_t TestFormManager::GetLastMark() { return answered(*this, "GetLastMark", lastMark); }
void TestFormManager::SetLastMark(int32_t kind)
{
    logCall(QStringLiteral("SetLastMark"), QString::number(kind));
    lastMark = kind;
}

int32_t TestFormManager::GetLastDateKind()
{
    return answered(*this, "GetLastDateKind", lastDateKind);
}
void TestFormManager::SetLastDateKind(int32_t kind)
{
    logCall(QStringLiteral("SetLastDateKind"), QString::number(kind));
    lastDateKind = kind;
}

bool TestFormManager::IsFieldHighlightOn()
{
    return answered(*this, "IsFieldHighlightOn", fieldHighlight);
}
void TestFormManager::SetFieldHighlight(bool on)
{
    logCall(QStringLiteral("SetFieldHighlight"), boolArg(on));
    fieldHighlight = on;
}

void TestFormManager::BeginFormFilling()
{
    logCall(QStringLiteral("BeginFormFilling"));
    if (document)
        document->formFillMode = true;
}
void TestFormManager::EndFormFilling()
{
    logCall(QStringLiteral("EndFormFilling"));
    if (document)
        document->formFillMode = false;
}

// ---- the document
HRESULT TestDocument::RefreshFormHighlight()
{
    logCall(QStringLiteral("RefreshFormHighlight"));
    return S_OK;
}
bool TestDocument::IsFormHighlightAvailable(int flags)
{
    logCall(QStringLiteral("IsFormHighlightAvailable"), QString::number(flags));
    return answerOr(QStringLiteral("IsFormHighlightAvailable"), formHighlightAvailable);
}
bool TestDocument::ShouldShowFormFillTip()
{
    return answered(*this, "ShouldShowFormFillTip", showFormFillTip);
}
void TestDocument::SetShowFormFillTip(bool show)
{
    logCall(QStringLiteral("SetShowFormFillTip"), boolArg(show));
    showFormFillTip = show;
}

// ---- the main window and the annotation manager
void TestMainWindow::LeaveContextualTab(const QString& tab)
{
    logCall(QStringLiteral("LeaveContextualTab"), QStringLiteral("\"%1\"").arg(tab));
}

int32_t TestAnnotationManager::IsSelectionEmpty()
{
    return answered(*this, "IsSelectionEmpty", int32_t(selected.empty() ? 1 : 0));
}

} // namespace testhost
