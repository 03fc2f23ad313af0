// A view sink fed gesture records as the host's recogniser sends them, with
// the test host's gesture context, and the synthesized pointer events read
// back from the panes, which are offered every event first.
#pragma once

#include <cstring>

#include "framework/host/gesture.h"
#include "platform/os/clock.h"
#include "testhost/gesture.h"
#include "tests/view/view_fixture.h"

class TouchTest : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        if (auto* layout = dynamic_cast<testhost::TestViewLayout*>(doc.view->layout))
            layout->view = doc.view;
        zos::setTestClock([this] { return now; });
        scroller = host.adopt(new testhost::TestGestureScroller);
        gestureTarget = host.adopt(new testhost::TestGestureTarget);
        third = host.adopt(new testhost::TestGestureThird);
        tracker = host.adopt(new testhost::TestGestureTracker);
        context = { scroller, gestureTarget, third, tracker };
        testhost::CallLog::take();
    }
    void TearDown() override
    {
        zos::setTestClock(nullptr);
        ViewSinkTest::TearDown();
    }

    static PdfGestureEvent record(uint32_t kind, uint32_t phase)
    {
        PdfGestureEvent r;
        std::memset(&r, 0, sizeof r);
        r.kind = kind;
        r.phase = phase;
        r.scale = 1.0;
        return r;
    }
    // A pan, a kind-3 drag: the current point and the movement.
    static PdfGestureEvent drag(uint32_t kind, uint32_t phase, QPoint at, QPoint d = QPoint())
    {
        PdfGestureEvent r = record(kind, phase);
        r.word10 = at.x();
        r.word14 = at.y();
        r.word18 = d.x();
        r.word1C = d.y();
        r.hotX = at.x();
        r.hotY = at.y();
        return r;
    }
    static PdfGestureEvent tap(uint32_t phase, uint32_t tapClass, QPoint at)
    {
        PdfGestureEvent r = record(1, phase);
        r.word10 = int32_t(tapClass);
        r.word14 = at.x();
        r.word18 = at.y();
        r.hotX = at.x();
        r.hotY = at.y();
        return r;
    }
    static PdfGestureEvent hold(uint32_t phase, QPoint at)
    {
        PdfGestureEvent r = record(2, phase);
        r.hotX = at.x();
        r.hotY = at.y();
        return r;
    }

    HRESULT gesture(PdfGestureEvent r)
    {
        handled = 0;
        return events->OnGesture(&r, &handled);
    }
    HRESULT withContext(PdfGestureEvent r)
    {
        r.context = &context;
        return gesture(r);
    }

    // The pointer events the last calls sent, as "message button flags x y".
    static QStringList pointers()
    {
        QStringList out;
        for (const QString& line : testhost::CallLog::take()) {
            if (line.startsWith(QLatin1String("Panes.OnPointer ")))
                out << line.mid(16);
        }
        return out;
    }

    qint64 now = 1000;
    uint8_t handled = 0;
    testhost::TestGestureScroller* scroller = nullptr;
    testhost::TestGestureTarget* gestureTarget = nullptr;
    testhost::TestGestureThird* third = nullptr;
    testhost::TestGestureTracker* tracker = nullptr;
    PdfGestureContext context {};
};
