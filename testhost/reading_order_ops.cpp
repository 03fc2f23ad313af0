// ---- reading order, labelling and replace text
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/editing.h"

namespace testhost {

void TestPendingTask::SetReadingOrderMode(int mode)
{
    logCall(QStringLiteral("SetReadingOrderMode"), QString::number(mode));
    readingOrderMode = mode;
}

bool TestPendingTask::IsReadingOrderShown()
{
    logCall(QStringLiteral("IsReadingOrderShown"));
    return answerOr<bool>(QStringLiteral("IsReadingOrderShown"), readingOrderShown);
}

void TestPendingTask::SetReadingOrderShown(bool shown)
{
    logCall(QStringLiteral("SetReadingOrderShown"), boolArg(shown));
    readingOrderShown = shown;
}

bool TestPendingTask::IsReplaceTextMode()
{
    logCall(QStringLiteral("IsReplaceTextMode"));
    return answerOr<bool>(QStringLiteral("IsReplaceTextMode"), replaceTextMode);
}

void TestPendingTask::SetReplaceTextMode(bool on)
{
    logCall(QStringLiteral("SetReplaceTextMode"), boolArg(on));
    replaceTextMode = on;
}

void TestNavigationPanel::SetState(int newState, int flags)
{
    logCall(QStringLiteral("SetState"), QStringLiteral("%1 %2").arg(newState).arg(flags));
    state = newState;
}

void TestNavigationPanel::SelectTab(int tab)
{
    logCall(QStringLiteral("SelectTab"), QString::number(tab));
    currentTab = tab;
}

HRESULT TestAutoLabeler::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfAutoLabeler, this } }, iid, out);
}

bool TestAutoLabeler::IsRunning()
{
    logCall(QStringLiteral("IsRunning"));
    return answerOr<bool>(QStringLiteral("IsRunning"), running);
}

void TestAutoLabeler::Start(bool interactive)
{
    logCall(QStringLiteral("Start"), boolArg(interactive));
    running = true;
}

IZPdfAutoLabeler* TestDocument::GetAutoLabeler()
{
    logCall(QStringLiteral("GetAutoLabeler"));
    return autoLabeler;
}

} // namespace testhost
