// Fixture of tests that run command handlers as the dispatcher does: an open
// document with its view and PDF window, a main window and a UI service, the
// transaction library loaded so routes and usage events can be read.
#pragma once

#include <QStringList>

#include "entry/entry.h"
#include "framework/host/command.h"
#include "testhost/editing.h"
#include "testhost/page_ops.h"
#include "tests/support/recording_item.h"
#include "tests/support/siblings_fixture.h"
#include "view/view_event.h"

class CommandRunTest : public SiblingTest {
protected:
    void SetUp() override
    {
        install("tessel", frameworks.path());
        initLibrary();
        d = host.openDocument(QStringLiteral("Document"), 5);
        mw = host.mainWindow();
        ui = host.uiService();
        host.app()->interfaces.append(
            { IID_IZPdfApplication, static_cast<IZApplication*>(host.app()) });
        testhost::CallLog::take();
        testhost::siblings::takeTesselLines();
    }

    void TearDown() override
    {
        if (viewSink) {
            d.view->viewEvent = nullptr;
            viewSink->Release();
            viewSink = nullptr;
        }
        SiblingTest::TearDown();
    }

    // Lays the view's pages out and gives it its sink, as a host does.
    void attachViewSink()
    {
        host.equipView(d.view, d.document);
        d.layout->view = d.view;
        ASSERT_EQ(morane::_PdCreateViewEvent(d.view, &viewSink), S_OK);
        d.view->viewEvent = viewSink;
        testhost::CallLog::take();
    }

    int32_t run(ICommandHandle* handler, uint32_t cmdId, IZCommandParams* params = nullptr)
    {
        return handler->Execute(0, cmdId, 0, params, host.app());
    }
    // Params carrying the Value (the entrance) of cmdId.
    testhost::TestCommandParams* entrance(uint32_t cmdId, int value)
    {
        testhost::TestCommandParams* params = host.newParams();
        params->properties.insert(PropValue, value);
        Q_UNUSED(cmdId);
        return params;
    }
    // The document's permissions refuse modifying, and are enforced.
    void refuseModify()
    {
        d.document->permissions = 0xF3C & ~8u;
        d.document->permissionRestricted = 1;
    }
    RecordingItem state(ICommandHandle* handler, uint32_t cmdId, int32_t* result = nullptr)
    {
        RecordingItem item;
        const int32_t r = handler->UpdateState(uint16_t(cmdId), 0, host.app(), &item);
        if (result)
            *result = r;
        return item;
    }
    testhost::TestDocumentManager* documents() const
    {
        return dynamic_cast<testhost::TestDocumentManager*>(host.app()->documents);
    }
    // Routes and usage events since the last call.
    static QStringList sent() { return testhost::siblings::takeTesselLines(); }
    // The host calls since the last call whose operation is one of `ops`
    // ("Document.PromptSave"...), in order.
    static QStringList calls(const QStringList& ops)
    {
        QStringList out;
        for (const QString& line : testhost::CallLog::take())
            for (const QString& op : ops)
                if (line == op || line.startsWith(op + QLatin1Char(' ')))
                    out << line;
        return out;
    }

    testhost::TestHost::OpenDocument d;
    testhost::TestMainWindow* mw = nullptr;
    testhost::TestUiService* ui = nullptr;
    IActionTarget* viewSink = nullptr;
};
