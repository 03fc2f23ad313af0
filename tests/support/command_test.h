// Commands driven as the host drives them: a document with its view and the
// view's sink, the main window's sink that registers every command, and
// helpers to execute a command and read its state through that sink.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "entry/entry.h"
#include "framework/app_sink.h"
#include "framework/command_table.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/services.h"
#include "testhost/siblings.h"
#include "testhost/view_services.h"
#include "tests/support/siblings_fixture.h"
#include "view/view_event.h"

// Usage events reach the stand-in transaction library, read with events().
class CommandTest : public SiblingTest {
protected:
    void SetUp() override
    {
        install("tessel", frameworks.path());
        initLibrary();
        host.app()->interfaces.append(
            { IID_IZPdfApplication, static_cast<IZApplication*>(host.app()) });
        doc = host.openDocument(QStringLiteral("Document"), 3);
        rig = host.equipView(doc.view, doc.document);
        window = testhost::setUpMainWindow(host).window;
        ASSERT_EQ(morane::_PdCreateMainWindowEvent(window, &mainSink), S_OK);
        ASSERT_EQ(morane::_PdCreateViewEvent(doc.view, &viewSink), S_OK);
        // The host keeps the sink it was handed with the view.
        doc.view->viewEvent = viewSink;
        testhost::CallLog::take();
        testhost::siblings::takeTesselLines();
    }

    void TearDown() override
    {
        doc.view->viewEvent = nullptr;
        if (viewSink)
            viewSink->Release();
        if (mainSink)
            mainSink->Release();
        viewSink = mainSink = nullptr;
        SiblingTest::TearDown();
    }

    HRESULT exec(uint32_t id, IZCommandParams* params = nullptr, uint32_t flags = 0)
    {
        return mainSink->ExecuteCommand(0, id, flags, params);
    }

    // A parameter object whose Value (the entrance) is `entrance`.
    testhost::TestCommandParams* entrance(int value)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->properties.insert(PropValue, value);
        return p;
    }

    // Refreshes the command, then reads every integer property it registered:
    // "E=1 C=0" in registration order.
    QString state(uint32_t id)
    {
        mainSink->QueryCommandState(0, commandKey(PropRefresh, id), 0, nullptr);
        QStringList parts;
        for (const morane::CommandRow& row : morane::commandTable()) {
            if (row.id != id)
                continue;
            for (int i = 0; i < row.propertyCount; ++i) {
                const uint32_t prop = row.properties[i].propId;
                if (propertyType(prop) != 2)
                    continue;
                int64_t raw = 0;
                mainSink->QueryCommandState(0, commandKey(prop, id), 0, &raw);
                parts << QStringLiteral("%1=%2").arg(code(prop)).arg(int32_t(raw));
            }
        }
        return parts.join(QLatin1Char(' '));
    }

    // The calls since the last take whose "Object.Operation" (or "Object") is wanted.
    static QStringList callsOf(const QStringList& wanted)
    {
        QStringList out;
        for (const QString& line : testhost::CallLog::take()) {
            const QString op = line.section(QLatin1Char(' '), 0, 0);
            if (wanted.contains(op) || wanted.contains(op.section(QLatin1Char('.'), 0, 0)))
                out << line;
        }
        return out;
    }

    // One piece of selected text.
    static PdfTextSegment segment(int page, float x, float y, float width, float height)
    {
        PdfTextSegment s;
        s.page = page;
        s.x = x;
        s.y = y;
        s.width = width;
        s.height = height;
        return s;
    }

    // The usage events and routes sent since the last take.
    static QStringList events() { return testhost::siblings::takeTesselLines(); }

    ZPdfViewEvent* sink() const { return ZPdfViewEvent::fromHost(viewSink); }

    testhost::TestHost::OpenDocument doc;
    testhost::TestHost::ViewRig rig;
    testhost::TestMainWindow* window = nullptr;
    IActionTarget* mainSink = nullptr;
    IActionTarget* viewSink = nullptr;

private:
    static QString code(uint32_t prop)
    {
        switch (prop) {
        case PropEnabled:
            return QStringLiteral("E");
        case PropVisible:
            return QStringLiteral("V");
        case PropChecked:
            return QStringLiteral("C");
        case PropValue:
            return QStringLiteral("Val");
        case PropListIndex:
            return QStringLiteral("Idx");
        default:
            return QString::number(prop);
        }
    }
};
