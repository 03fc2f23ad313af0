// The in-memory host: one application with what the library calls on it.
#pragma once

#include <memory>
#include <vector>

#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/mainwindow.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/hostobject.h"
#include "testhost/params.h"

namespace testhost {

class TestHost {
public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    TestApplication* app() const { return m_app; }
    TestUilGlobal* global() const { return m_global; }

    // A parameter object owned by the host.
    TestCommandParams* newParams();

    // Takes ownership of a host object made by a test or a later part of the host.
    template <typename T>
    T* adopt(T* object)
    {
        m_objects.emplace_back(object);
        return object;
    }

    // Leaked or over-released references of every live host object.
    QStringList audit() const { return HostObject::auditAll(); }

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
    // What a view sink works with besides the view and its document.
    struct ViewRig {
        TestView* view = nullptr;
        TestDocument* document = nullptr;
        class TestViewPane* activePane = nullptr;
        class TestTimerService* timers = nullptr;
        class TestCursorService* cursor = nullptr;
        class TestTooltipWindow* tooltips = nullptr;
        class TestMeasureObject* measure = nullptr;
        class TestTextSelection* textSelection = nullptr;
        class TestFormManager* forms = nullptr;
        class TestMediaManager* media = nullptr;
    };
    // Sets a view up as a host does before it creates the view's sink: the
    // view's document, pane 15 among its panes, its timer and cursor services
    // and measure object, the application's tooltip window and the document's
    // text selection, form and media managers. What is there already stays.
    ViewRig equipView(TestView* view, TestDocument* document);

    // Global the next _tvo_CreateUilGlobal hands out; result it answers with.
    HRESULT createGlobalResult = S_OK;

private:
    TestApplication* m_app;
    TestUilGlobal* m_global;
    std::vector<std::unique_ptr<HostObject>> m_objects;
};

} // namespace testhost
