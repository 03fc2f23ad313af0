// Undo, tools, search, the task pane and reading mode: the operations of the
// application, main window, view, panels, editor, layout and undo stack.
#include "testhost/application.h"
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"

namespace testhost {

void TestApplication::SetHandToolActive(bool on)
{
    logCall(QStringLiteral("SetHandToolActive"), boolArg(on));
    handToolActive = on;
}

// ---- main window, search pane, side-panel host
void TestMainWindow::ExitThumbnailMode() { logCall(QStringLiteral("ExitThumbnailMode")); }

void TestMainWindow::PrepareSearchPane() { logCall(QStringLiteral("PrepareSearchPane")); }

IZSearchPane* TestMainWindow::GetSearchPane()
{
    logCall(QStringLiteral("GetSearchPane"));
    return searchPane;
}

IZSidePanelHost* TestMainWindow::GetSidePanelHost()
{
    logCall(QStringLiteral("GetSidePanelHost"));
    return sidePanelHost;
}

int TestMainWindow::GetSidePanelState()
{
    logCall(QStringLiteral("GetSidePanelState"));
    return answerOr(QStringLiteral("GetSidePanelState"), sidePanelState);
}

void TestMainWindow::SetSidePanelState(int state)
{
    logCall(QStringLiteral("SetSidePanelState"), QString::number(state));
    sidePanelState = state;
}

bool TestMainWindow::IsFloatToolBarVisible()
{
    logCall(QStringLiteral("IsFloatToolBarVisible"));
    return answerOr<bool>(QStringLiteral("IsFloatToolBarVisible"), floatToolBarVisible);
}

void TestMainWindow::SetFloatToolBarVisible(bool visible)
{
    logCall(QStringLiteral("SetFloatToolBarVisible"), boolArg(visible));
    floatToolBarVisible = visible;
}

HRESULT TestSearchPane::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

int TestSearchPane::GetState()
{
    logCall(QStringLiteral("GetState"));
    return answerOr(QStringLiteral("GetState"), state);
}

void TestSearchPane::Close()
{
    logCall(QStringLiteral("Close"));
    state = 0;
}

void TestSearchPane::Reactivate() { logCall(QStringLiteral("Reactivate")); }

void TestSearchPane::SetReplaceMode(bool replace)
{
    logCall(QStringLiteral("SetReplaceMode"), boolArg(replace));
    replaceMode = replace;
}

void TestSearchPane::SetKeyword(const QString& text)
{
    logCall(QStringLiteral("SetKeyword"), text);
    keyword = text;
}

HRESULT TestSidePanelHost::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

int TestSidePanelHost::IsFirstKindAvailable()
{
    logCall(QStringLiteral("IsFirstKindAvailable"));
    return answerOr(QStringLiteral("IsFirstKindAvailable"), firstKind);
}

// ---- view and its tools
void TestView::SetActiveObject(int64_t a, int64_t b)
{
    logCall(QStringLiteral("SetActiveObject"), QStringLiteral("%1 %2").arg(a).arg(b));
}

IZPdfPageSplitTool* TestView::GetPageSplitTool()
{
    logCall(QStringLiteral("GetPageSplitTool"));
    return pageSplitTool;
}

void TestView::OpenTaskPage(int32_t pageId)
{
    logCall(QStringLiteral("OpenTaskPage"), QString::number(pageId));
}

int TestView::GetTaskPaneState()
{
    logCall(QStringLiteral("GetTaskPaneState"));
    return answerOr(QStringLiteral("GetTaskPaneState"), taskPaneState);
}

void TestView::SetTaskPaneState(int state)
{
    logCall(QStringLiteral("SetTaskPaneState"), QString::number(state));
    taskPaneState = state;
}

void TestView::SetReadingMode(bool on)
{
    logCall(QStringLiteral("SetReadingMode"), boolArg(on));
    readingMode = on ? 1 : 0;
}

IZPdfBackgroundPanel* TestView::GetBackgroundPanel()
{
    logCall(QStringLiteral("GetBackgroundPanel"));
    return backgroundPanel;
}

HRESULT TestPageSplitTool::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

bool TestPageSplitTool::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr<bool>(QStringLiteral("IsActive"), active);
}

void TestPageSplitTool::Deactivate()
{
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

HRESULT TestBackgroundPanel::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

int TestBackgroundPanel::IsVisible()
{
    logCall(QStringLiteral("IsVisible"));
    return answerOr<int>(QStringLiteral("IsVisible"), visible ? 1 : 0);
}

void TestBackgroundPanel::Hide()
{
    logCall(QStringLiteral("Hide"));
    visible = false;
}

// TestNavigationPanel::SetState and SelectTab: testhost/reading_order_ops.cpp

bool TestEditor::IsHandMode()
{
    logCall(QStringLiteral("IsHandMode"));
    return answerOr<bool>(QStringLiteral("IsHandMode"), handMode);
}

bool TestViewLayout::SetBackgroundStyle(int32_t style)
{
    logCall(QStringLiteral("SetBackgroundStyle"), QString::number(style));
    backgroundStyle = style;
    if (view)
        view->backgroundMode = style;
    return answerOr(QStringLiteral("SetBackgroundStyle"), backgroundChanges);
}

// ---- document and its undo stack
int TestDocument::IsHandToolPreferred()
{
    logCall(QStringLiteral("IsHandToolPreferred"));
    return answerOr(QStringLiteral("IsHandToolPreferred"), handToolPreferred);
}

bool TestDocument::IsScannedByContent(int a, int b, int c, int d, bool e, int f, bool g)
{
    logCall(QStringLiteral("IsScannedByContent"),
        QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(a)
            .arg(b)
            .arg(c)
            .arg(d)
            .arg(boolArg(e))
            .arg(f)
            .arg(boolArg(g)));
    return answerOr(QStringLiteral("IsScannedByContent"), scannedByContent);
}

HRESULT TestUndoStack::Undo()
{
    logCall(QStringLiteral("Undo"));
    if (!steps.isEmpty())
        undone.append(steps.takeLast());
    return S_OK;
}

HRESULT TestUndoStack::Redo()
{
    logCall(QStringLiteral("Redo"));
    if (!undone.isEmpty())
        steps.append(undone.takeLast());
    return S_OK;
}

int TestUndoStack::CanUndo()
{
    logCall(QStringLiteral("CanUndo"));
    return answerOr(QStringLiteral("CanUndo"), steps.isEmpty() ? 0 : 1);
}

int TestUndoStack::CanRedo()
{
    logCall(QStringLiteral("CanRedo"));
    return answerOr(QStringLiteral("CanRedo"), undone.isEmpty() ? 0 : 1);
}

} // namespace testhost
