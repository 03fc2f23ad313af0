// The host operations of the security and signature commands: the
// document's permission word and signature verification, the main window's
// signature start and certificate tips, the view's check mode, the window's
// panels. Setters store what the getters answer.
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"

namespace testhost {

uint32_t TestDocument::GetPermissionValue()
{
    logCall(QStringLiteral("GetPermissionValue"));
    return uint32_t(answerOr(QStringLiteral("GetPermissionValue"), qint64(permissionValue)));
}

int TestDocument::VerifyAllSignatures(bool interactive)
{
    logCall(QStringLiteral("VerifyAllSignatures"), boolArg(interactive));
    return answerOr(QStringLiteral("VerifyAllSignatures"), verifyResult);
}

void TestDocument::SetSignatureStatusShown(bool shown)
{
    logCall(QStringLiteral("SetSignatureStatusShown"), boolArg(shown));
    signatureStatusShown = shown;
}

int TestMainWindow::IsSignatureStartBlocked()
{
    logCall(QStringLiteral("IsSignatureStartBlocked"));
    return answerOr(QStringLiteral("IsSignatureStartBlocked"), signatureStartBlocked);
}

bool TestMainWindow::StartDigitalSignature(int a, int b)
{
    logCall(QStringLiteral("StartDigitalSignature"), QStringLiteral("%1 %2").arg(a).arg(b));
    return answerOr(QStringLiteral("StartDigitalSignature"), signatureStarts);
}

void TestMainWindow::ShowCaTip(const WCHAR* kind)
{
    logCall(
        QStringLiteral("ShowCaTip"), kind ? QString::fromUtf16(kind) : QStringLiteral("(null)"));
}

void TestView::SetSignatureCheckMode(bool on)
{
    logCall(QStringLiteral("SetSignatureCheckMode"), boolArg(on));
    signatureCheckMode = on;
}

void TestWindow::ShowPanel(int panel, bool show)
{
    logCall(QStringLiteral("ShowPanel"), QStringLiteral("%1 %2").arg(panel).arg(boolArg(show)));
    shownPanels.removeAll(panel);
    if (show)
        shownPanels.append(panel);
}

} // namespace testhost
