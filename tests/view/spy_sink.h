// A view sink whose handler families write "Sink.<handler>" to the call log
// before they run, so a test sees the order in which a handler hands an
// event on. It is made and attached as _PdCreateViewEvent makes the real one.
#pragma once

#include "platform/com/zcomobject.h"
#include "tests/view/view_fixture.h"

class SpySink : public ZPdfViewEvent {
public:
#define MORANE_SPY(name)                                                                           \
    HRESULT name(ZVIEW_POINTER_ARGS) override                                                      \
    {                                                                                              \
        testhost::CallLog::add(QStringLiteral("Sink." #name));                                     \
        return ZPdfViewEvent::name(message, button, flags, x, y);                                  \
    }
    MORANE_SPY(onTextMarkupPointer)
    MORANE_SPY(onTextSelectTool)
    MORANE_SPY(onMeasureTool)
    MORANE_SPY(onEraserTool)
    MORANE_SPY(onInkTool)
    MORANE_SPY(onInkEraserTool)
    MORANE_SPY(onReadingOrderMove)
    MORANE_SPY(onSecondaryDrag)
    MORANE_SPY(onAnnotationMove)
    MORANE_SPY(onAnnotationResize)
    MORANE_SPY(onAnnotationHover)
    MORANE_SPY(onMoveOverPageObject)
    MORANE_SPY(onFillSignTool)
#undef MORANE_SPY
};

// ViewSinkTest with the spy in place of the library's own sink.
class SpySinkTest : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        events.reset();
        target->Release();
        auto* spy = zbase::ZComObject<SpySink>::CreateInstance();
        ASSERT_EQ(spy->attach(doc.view), S_OK);
        sink = spy;
        target = static_cast<IActionTarget*>(spy);
        ASSERT_EQ(target->QueryInterface(IID_IViewEvent, events.putVoid()), S_OK);
        testhost::CallLog::take();
    }

    SpySink* sink = nullptr;
};
