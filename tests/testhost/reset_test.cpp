#include <gtest/gtest.h>

#include "framework/app_sink.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/reset.h"
#include "tests/support/hosttest.h"

namespace {

class ResetTest : public HostTest { };

TEST_F(ResetTest, DocumentBackToDefaultsAtItsAddressesWithTheLibrarysReferences)
{
    const testhost::TestHost::OpenDocument d = host.openDocument(QStringLiteral("Report"), 3);
    d.document->readOnly = 1;
    d.document->setResult(QStringLiteral("Save"), E_FAIL);
    d.document->setAnswer(QStringLiteral("IsModified"), 1);
    d.view->pageRects.append(QRectF(0, 0, 10, 10));
    d.editor->selectedPathTransform = nullptr;
    host.closeDocument();
    d.document->AddRef(); // as a sink that keeps the document would

    host.resetDocument(d, 2);

    EXPECT_EQ(d.document->objectName(), QStringLiteral("Report"));
    EXPECT_EQ(d.document->readOnly, testhost::TestDocument().readOnly);
    EXPECT_EQ(d.document->scriptedResult(QStringLiteral("Save")), S_OK);
    EXPECT_FALSE(d.document->hasAnswer(QStringLiteral("IsModified")));
    EXPECT_TRUE(d.view->pageRects.isEmpty());
    EXPECT_EQ(d.document->pageCount, 2);
    EXPECT_EQ(d.editor->selectedPathTransform, d.pathTransform);
    EXPECT_EQ(d.document->view, d.view);
    EXPECT_EQ(host.app()->activeDocument, d.document);
    EXPECT_EQ(host.app()->activeView, d.view);
    EXPECT_EQ(d.documents->items, QVector<IUnknown*>({ static_cast<IZDocument*>(d.document) }));
    EXPECT_EQ(d.document->refCount(), 2);
    d.document->Release();
}

TEST_F(ResetTest, RenewedObjectStaysRegisteredUnderItsFirstSerial)
{
    const QString name = QStringLiteral("Report");
    const testhost::TestHost::OpenDocument older = host.openDocument(name, 1);
    const testhost::TestHost::OpenDocument newer = host.openDocument(name, 1);
    ASSERT_EQ(testhost::HostObject::findByName(name), newer.document);

    testhost::renew(older.document);

    // The newer of the two still answers for the name, and the renewed one is
    // still audited: a reference left on it is reported.
    EXPECT_EQ(testhost::HostObject::findByName(name), newer.document);
    older.document->AddRef();
    EXPECT_FALSE(host.audit().isEmpty());
    older.document->Release();
    EXPECT_TRUE(host.audit().isEmpty());
}

TEST_F(ResetTest, HostObjectsARenewedObjectHoldsStayRegistered)
{
    // Two views, so the name "Frame" has an older and a newer object.
    const testhost::TestHost::OpenDocument older = host.openDocument(QStringLiteral("A"), 1);
    const testhost::TestHost::OpenDocument newer = host.openDocument(QStringLiteral("B"), 1);
    const QString frame = QStringLiteral("Frame");
    ASSERT_EQ(testhost::HostObject::findByName(frame), &newer.view->frame);

    testhost::renew(newer.view);
    testhost::renew(older.view);

    // Each frame keeps its serial, so the newer view's frame still answers for the
    // name; a reference left on the older one is still reported.
    EXPECT_EQ(testhost::HostObject::findByName(frame), &newer.view->frame);
    older.view->frame.AddRef();
    EXPECT_FALSE(host.audit().isEmpty());
    older.view->frame.Release();
    EXPECT_TRUE(host.audit().isEmpty());
}

TEST_F(ResetTest, MainWindowSinkKeepsWorkingOnTheRigPutBack)
{
    const testhost::MainWindowRig rig = testhost::setUpMainWindow(host);
    IActionTarget* sink = nullptr;
    ASSERT_EQ(morane::_PdCreateMainWindowEvent(rig.window, &sink), S_OK);
    const uint32_t unknown = 0xFFF0;
    rig.commandTarget->executeResult = S_OK;
    EXPECT_EQ(sink->ExecuteCommand(0, unknown, 0, nullptr), S_OK);

    host.rewind(host.mark());
    testhost::resetMainWindow(host, rig);

    // The host's chain answers as a new one does and passes the command on.
    EXPECT_EQ(rig.commandTarget->executeResult, S_CMD_NOTHANDLED);
    testhost::CallLog::take();
    EXPECT_NE(sink->ExecuteCommand(0, unknown, 0, nullptr), S_OK);
    EXPECT_TRUE(testhost::CallLog::take().contains(
        QStringLiteral("CommandTarget.Execute 0 %1 0 params=no").arg(unknown)));
    EXPECT_EQ(host.app()->mainWindow, static_cast<IZMainWindow*>(rig.window));
    sink->Release();
}

} // namespace
