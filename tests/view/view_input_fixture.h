// A view sink whose usage events can be read, with the document scrollable
// and the sink at hand for its own steps.
#pragma once

#include "testhost/siblings.h"
#include "testhost/ui.h"
#include "tests/support/siblings_fixture.h"
#include "tests/view/view_fixture.h"
#include "view/view_module_state.h"

class ViewInputTest : public ViewSinkTest, protected SiblingFolders {
protected:
    void SetUp() override
    {
        zview::resetViewModuleState();
        ViewSinkTest::SetUp();
        install("tessel", frameworks.path());
        provideEngine();
        IZUilGlobal* global = nullptr;
        ASSERT_EQ(morane::_PdInitUIL(host.app(), &global), S_OK);
        global->Release();
        sink = dynamic_cast<ZPdfViewEvent*>(target);
        ASSERT_TRUE(sink);
        // The document is taller than the view, so vertical steps scroll.
        doc.view->documentRect = QRectF(0, 0, 800, 2400);
        testhost::CallLog::take();
        testhost::siblings::takeTesselLines();
    }

    HRESULT key(uint32_t message, uint32_t code, uint32_t modifiers = 0)
    {
        return events->OnKey(message, code, modifiers);
    }
    HRESULT press(uint32_t code, uint32_t modifiers = 0) { return key(0x201, code, modifiers); }
    HRESULT release(uint32_t code, uint32_t modifiers = 0) { return key(0x202, code, modifiers); }

    static QStringList sent() { return testhost::siblings::takeTesselLines(); }

    // The dialogs asked for since the last take: "ID KEY=VALUE|...", the id in decimal.
    static QStringList takeDialogs(testhost::TestUiService* ui)
    {
        QStringList out;
        for (const auto& request : ui->dialogRequests) {
            QStringList pairs;
            for (const auto& pair : request.params)
                pairs << pair.first + QLatin1Char('=') + pair.second;
            out << QStringLiteral("%1 %2").arg(request.id).arg(pairs.join(QLatin1Char('|')));
        }
        ui->dialogRequests.clear();
        return out;
    }

    // A host event with its two words.
    HRESULT hostEvent(uint32_t id, int32_t param = 0, int32_t extra = 0)
    {
        return events->OnEvent(id, reinterpret_cast<IROStringsMap*>(intptr_t(param)),
            reinterpret_cast<IROStringsMap*>(intptr_t(extra)));
    }
    // The pointer rests on an annotation with a tooltip: the hover timer runs.
    // Returns its id.
    int32_t armTooltip()
    {
        doc.view->hit.kind = 2;
        doc.view->hit.flag = 1;
        move(120, 140);
        testhost::CallLog::take();
        return rig.timers->running.isEmpty() ? -1 : *rig.timers->running.begin();
    }
    // The hover timer expired and the tooltip shows.
    int32_t showTooltip(const QString& text = QStringLiteral("Note"))
    {
        const int32_t id = armTooltip();
        doc.view->tooltipText = text;
        doc.view->notify.setResult(771, 1);
        rig.cursor->position = QPoint(120, 140);
        hostEvent(791, id);
        testhost::CallLog::take();
        return id;
    }

    // A page object is being edited in the view.
    testhost::TestObjectEditor* editObject(int kind, bool active = true)
    {
        auto* object = host.adopt(new testhost::TestObjectEditor);
        object->objectKind = kind;
        object->active = active;
        doc.view->objectEditor = object;
        return object;
    }

    ZPdfViewEvent* sink = nullptr;
};
