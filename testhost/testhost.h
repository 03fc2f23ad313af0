// The in-memory host: one application with what the library calls on it.
#pragma once

#include <memory>
#include <vector>

#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/hostobject.h"
#include "testhost/mainwindow.h"
#include "testhost/params.h"
#include "testhost/settings.h"
#include "testhost/ui.h"
#include "testhost/view.h"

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
    template <typename T> T* adopt(T* object)
    {
        m_objects.emplace_back(object);
        return object;
    }

    // Leaked or over-released references of every live host object.
    QStringList audit() const { return HostObject::auditAll(); }

    // For a host that lives through many runs (the fuzz targets): how many
    // objects it holds now, and going back to that point. Objects adopted
    // since are destroyed, the application is built anew at the same address
    // (so the library's dispatcher for it stays the one it knows), and the
    // suite's configuration and the call log start over.
    size_t mark() const { return m_objects.size(); }
    void rewind(size_t mark);

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers
    // A document and its view with their sub-objects, all owned by the host.
    struct OpenDocument {
        TestDocument* document = nullptr;
        TestView* view = nullptr;
        class TestEditor* editor = nullptr;
        class TestOperationGuard* guard = nullptr;
        class TestEditLock* lock = nullptr;
        class TestPageSelection* pageSelection = nullptr;
        class TestViewLayout* layout = nullptr;
        class TestViewPanes* panes = nullptr;
        class TestThumbnailPane* thumbnails = nullptr;
        class TestViewTool* toolController = nullptr;
        class TestAnnotationManager* annotations = nullptr;
        // The PDF window that shows the document, made the application's active window.
        TestWindow* window = nullptr;
        class TestDocumentHost* documentHost = nullptr;
        // The view's side panels.
        class TestSidePanels* sidePanels = nullptr;
        // Empty.
        class TestUndoStack* undoStack = nullptr;
        // The editor's selected path's transform.
        class TestPathTransform* pathTransform = nullptr;
        // The application's document manager and window collection, which list it.
        class TestDocumentManager* documents = nullptr;
        class TestWindowCollection* windows = nullptr;
    };
    // Opens a document of `pages` pages with its view and makes them the
    // application's active document and view; the application gets a document
    // manager if it has none. The guard does not restrict, the lock does not lock.
    OpenDocument openDocument(const QString& name = QStringLiteral("Document"), int pages = 1);
    // Leaves the application without an active document and view; the objects stay.
    void closeDocument();
    // Every object of an opened document back to its defaults (reset.h), wired
    // and made active again as openDocument does, with `pages` pages; the
    // application's document manager and window collection start over with
    // this document alone.
    void resetDocument(const OpenDocument& d, int pages = 1);
    // The settings store (installed with the library's schema) back to the
    // schema's defaults, answering the application again.
    void resetSettings();
    // The system pointer's stand-in back to its defaults, when there is one.
    void resetPointer();
    // The application's main window, made on first use.
    TestMainWindow* mainWindow();
    // The application's UI service, made on first use.
    TestUiService* uiService();

    // ---- settings
    // Installs the settings store once, answering the application's QueryService;
    // its defaults come from the library's schema unless another source is given.
    TestSettingsService* installSettings(
        TestSettingsService::SchemaSource schema = librarySettingsSchema);
    TestSettingsService* settings = nullptr;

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
        // The layout's page display.
        class TestPageDisplay* pageDisplay = nullptr;
        // The slide-show play tool, pane 1.
        class TestPlayTool* playTool = nullptr;
        // The auto-scroll tool, answered by pane 15.
        class TestAutoScrollTool* autoScroll = nullptr;
    };
    // Sets a view up as a host does before it creates the view's sink: the
    // view's document and its pages (letter size, one under the other, unless
    // the view has pages already), pane 15 among its panes (also its auto-scroll tool), its timer
    // and cursor services and measure object, the application's tooltip window and the document's
    // text selection, form and media managers, and the layout's page display.
    // What is there already stays.
    ViewRig equipView(TestView* view, TestDocument* document);
    // The stand-in for the system pointer, installed on first use for the
    // life of the host.
    class TestPointer* pointer();

    // Global the next _tvo_CreateUilGlobal hands out; result it answers with.
    HRESULT createGlobalResult = S_OK;

private:
    void answerUilGlobal();
    void wireDocument(const OpenDocument& d, int pages);

    TestApplication* m_app;
    TestUilGlobal* m_global;
    std::vector<std::unique_ptr<HostObject>> m_objects;
    std::unique_ptr<class TestPointer> m_pointer;
};

} // namespace testhost
