// A document with a fully set-up view, its sink made by _PdCreateViewEvent,
// and helpers to send pointer events and read the host calls they caused.
#pragma once

#include <gtest/gtest.h>

#include "framework/host/view_event.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/view_services.h"
#include "tests/support/hosttest.h"
#include "view/view_event.h"

class ViewSinkTest : public HostTest {
protected:
    void SetUp() override
    {
        doc = host.openDocument(QStringLiteral("Document"), 3);
        rig = host.equipView(doc.view, doc.document);
        window = host.mainWindow();
        doc.view->pageRects
            = { QRectF(10, 10, 600, 800), QRectF(10, 820, 600, 800), QRectF(10, 1630, 600, 800) };
        ASSERT_EQ(morane::_PdCreateViewEvent(doc.view, &target), S_OK);
        ASSERT_EQ(target->QueryInterface(IID_IViewEvent, events.putVoid()), S_OK);
        // The host keeps the sink it was handed with the view.
        doc.view->viewEvent = target;
        testhost::CallLog::take();
    }

    void TearDown() override
    {
        doc.view->viewEvent = nullptr;
        events.reset();
        if (target)
            target->Release();
        target = nullptr;
        HostTest::TearDown();
    }

    HRESULT pointer(
        uint32_t message, uint32_t button, uint32_t flags = 0, int32_t x = 100, int32_t y = 100)
    {
        return events->OnPointer(message, button, flags, x, y);
    }
    HRESULT leftPress(int32_t x = 100, int32_t y = 100, uint32_t flags = 0)
    {
        return pointer(0x101, 0, flags, x, y);
    }
    HRESULT leftRelease(int32_t x = 100, int32_t y = 100, uint32_t flags = 0)
    {
        return pointer(0x102, 0, flags, x, y);
    }
    HRESULT leftClick(int32_t x = 100, int32_t y = 100, uint32_t flags = 0)
    {
        return pointer(0x104, 0, flags, x, y);
    }
    HRESULT move(int32_t x = 100, int32_t y = 100, uint32_t flags = 0)
    {
        return pointer(0x103, 0xFFFF, flags, x, y);
    }

    // The calls since the last take whose "Object.Operation" is in `wanted`
    // (an entry without a dot matches every operation of that object).
    static QStringList callsOf(const QStringList& wanted)
    {
        QStringList out;
        for (const QString& line : testhost::CallLog::take()) {
            const QString op = line.section(QLatin1Char(' '), 0, 0);
            const QString object = op.section(QLatin1Char('.'), 0, 0);
            if (wanted.contains(op) || wanted.contains(object))
                out << line;
        }
        return out;
    }
    static bool called(const QStringList& calls, const QString& what)
    {
        for (const QString& line : calls) {
            if (line == what || line.startsWith(what + QLatin1Char(' ')))
                return true;
        }
        return false;
    }

    // A page object under every point; the host owns it.
    testhost::TestObjectEditor* objectUnderPointer()
    {
        auto* object = host.adopt(new testhost::TestObjectEditor);
        doc.view->objectAtPoint = static_cast<IZObjectEditor*>(object);
        return object;
    }

    // An annotation the manager knows, numbered by its second word.
    static PdfAnnotationHandle handle(quint64 n)
    {
        PdfAnnotationHandle h;
        h.word0 = 1;
        h.word1 = n;
        return h;
    }

    testhost::TestHost::OpenDocument doc;
    testhost::TestHost::ViewRig rig;
    testhost::TestMainWindow* window = nullptr;
    IActionTarget* target = nullptr;
    ComPtr<IViewEvent> events;
};
