#include "testhost/annotmanager.h"
#include "testhost/content_edit.h"
#include "testhost/editing.h"
#include "testhost/page_ops.h"
#include "testhost/testhost.h"

namespace testhost {

TestHost::OpenDocument TestHost::openDocument(const QString& name, int pages)
{
    OpenDocument d;
    d.document = adopt(new TestDocument(name));
    d.view = adopt(new TestView);
    d.editor = adopt(new TestEditor);
    d.pathTransform = adopt(new TestPathTransform);
    d.guard = adopt(new TestOperationGuard);
    d.lock = adopt(new TestEditLock);
    d.pageSelection = adopt(new TestPageSelection);
    d.layout = adopt(new TestViewLayout);
    d.panes = adopt(new TestViewPanes);
    d.thumbnails = adopt(new TestThumbnailPane);
    d.toolController = adopt(new TestViewTool);
    d.annotations = adopt(new TestAnnotationManager);
    d.window = adopt(new TestWindow(QStringLiteral("PdfWindow")));
    d.documentHost = adopt(new TestDocumentHost);
    d.sidePanels = adopt(new TestSidePanels);
    d.undoStack = adopt(new TestUndoStack);
    if (!m_app->documents)
        m_app->documents = static_cast<IZDocumentManager*>(adopt(new TestDocumentManager));
    d.documents = dynamic_cast<TestDocumentManager*>(m_app->documents);
    if (!m_app->windows)
        m_app->windows = static_cast<IZWindowCollection*>(adopt(new TestWindowCollection));
    d.windows = dynamic_cast<TestWindowCollection*>(m_app->windows);
    wireDocument(d, pages);
    return d;
}

void TestHost::wireDocument(const OpenDocument& d, int pages)
{
    d.editor->selectedPathTransform = d.pathTransform;
    d.document->pageCount = pages;
    d.document->view = d.view;
    d.document->editor = d.editor;
    d.document->operationGuard = d.guard;
    d.document->editLock = d.lock;
    d.document->pageSelection = d.pageSelection;
    d.document->annotationManager = d.annotations;
    d.document->documentHost = d.documentHost;
    d.document->undoStack = d.undoStack;
    d.documentHost->owner = m_app;
    d.window->pdf = true;
    d.window->document = d.document;
    d.view->application = m_app;
    d.view->layout = d.layout;
    d.view->panes = d.panes;
    d.view->toolController = d.toolController;
    d.view->sidePanels = d.sidePanels;
    d.panes->panes.insert(7, static_cast<IZPdfThumbnailPane*>(d.thumbnails));

    if (d.documents)
        d.documents->items.append(static_cast<IZDocument*>(d.document));
    if (d.windows)
        d.windows->items.append(static_cast<IZWindow*>(d.window));
    m_app->activeDocument = d.document;
    m_app->activeView = d.view;
    m_app->activeWindow = d.window;
}

void TestHost::closeDocument()
{
    m_app->activeDocument = nullptr;
    m_app->activeView = nullptr;
    m_app->activeWindow = nullptr;
}

TestMainWindow* TestHost::mainWindow()
{
    if (auto* existing = dynamic_cast<TestMainWindow*>(m_app->mainWindow))
        return existing;
    auto* window = adopt(new TestMainWindow);
    window->owner = m_app;
    m_app->mainWindow = window;
    return window;
}

TestUiService* TestHost::uiService()
{
    if (auto* existing = dynamic_cast<TestUiService*>(m_app->uiService))
        return existing;
    auto* service = adopt(new TestUiService);
    m_app->uiService = service;
    return service;
}

} // namespace testhost
