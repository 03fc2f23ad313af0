// Host operations the content-edit, review-state and free-text commands call.
#include "testhost/content_edit.h"

#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

HRESULT TestAttachmentPanel::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, this }, { IID_IZPdfAttachmentPanel, this } }, iid, out);
}

void TestAttachmentPanel::ClearSelection() { logCall(QStringLiteral("ClearSelection")); }

HRESULT TestImageTool::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfImageTool, this } }, iid, out);
}

void TestImageTool::Deactivate()
{
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

void TestImageTool::GetSelectedObject(PdfObjectRef* out)
{
    logCall(QStringLiteral("GetSelectedObject"));
    if (out)
        *out = selected;
}

void TestImageTool::SetActive(bool on)
{
    logCall(QStringLiteral("SetActive"), boolArg(on));
    active = on;
}

IZPdfAttachmentPanel* TestDocument::GetAttachmentPanel()
{
    logCall(QStringLiteral("GetAttachmentPanel"));
    return attachmentPanel;
}

void TestDocument::SetInteractionPending(bool pending)
{
    logCall(QStringLiteral("SetInteractionPending"), boolArg(pending));
    interactionPending = pending;
}

void TestDocument::SetEditOption(int option)
{
    logCall(QStringLiteral("SetEditOption"), QString::number(option));
    editOption = option;
}

HRESULT TestDocument::GetFileInfo(BSTR* path)
{
    logCall(QStringLiteral("GetFileInfo"));
    if (!path)
        return E_POINTER;
    *path = filePath.isEmpty() ? nullptr : toBstr(filePath);
    return S_OK;
}

bool TestDocument::IsDoubleLayer(int flags)
{
    logCall(QStringLiteral("IsDoubleLayer"), QString::number(flags));
    return doubleLayer;
}

IZPdfImageTool* TestView::GetImageTool()
{
    logCall(QStringLiteral("GetImageTool"));
    return imageTool;
}

bool TestView::IsMixedEditView()
{
    logCall(QStringLiteral("IsMixedEditView"));
    return mixedEditView;
}

void TestPathMaskTool::Deactivate()
{
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

void TestEditor::ResetObjectSelection(int kind, bool refresh)
{
    logCall(QStringLiteral("ResetObjectSelection"),
        QStringLiteral("%1 %2").arg(kind).arg(boolArg(refresh)));
}

void TestEditor::SetHandMode(bool on)
{
    logCall(QStringLiteral("SetHandMode"), boolArg(on));
    handMode = on;
}

void TestEditor::BeginEdit(int code)
{
    logCall(QStringLiteral("BeginEdit"), QString::number(code));
}

void TestEditor::LeaveEditMode5()
{
    logCall(QStringLiteral("LeaveEditMode5"));
    editMode = 0;
}

void TestEditor::GetContentFrameState(int* out)
{
    logCall(QStringLiteral("GetContentFrameState"));
    if (out && contentFrameState)
        *out = contentFrameState;
}

void TestEditor::SetContentFrameState(int state)
{
    logCall(QStringLiteral("SetContentFrameState"), QString::number(state));
    contentFrameState = state;
}

void TestEditor::NotifyContentEditEnded() { logCall(QStringLiteral("NotifyContentEditEnded")); }

int TestEditor::CopySelectionAsImage(int kind, bool flag)
{
    logCall(QStringLiteral("CopySelectionAsImage"),
        QStringLiteral("%1 %2").arg(kind).arg(boolArg(flag)));
    return copyResult;
}

void TestMainWindow::SetFreeTextBoxMode(bool on)
{
    logCall(QStringLiteral("SetFreeTextBoxMode"), boolArg(on));
    freeTextBoxMode = on;
}

void TestMainWindow::SetTextCommentBoxMode(bool on)
{
    logCall(QStringLiteral("SetTextCommentBoxMode"), boolArg(on));
    textCommentBoxMode = on;
}

void TestMainWindow::SetInstructBoxMode(bool on)
{
    logCall(QStringLiteral("SetInstructBoxMode"), boolArg(on));
    instructBoxMode = on;
}

bool TestMainWindow::IsTextCommentBoxMode()
{
    logCall(QStringLiteral("IsTextCommentBoxMode"));
    return textCommentBoxMode;
}

bool TestMainWindow::IsInstructBoxMode()
{
    logCall(QStringLiteral("IsInstructBoxMode"));
    return instructBoxMode;
}

bool TestMainWindow::IsFreeTextBoxMode()
{
    logCall(QStringLiteral("IsFreeTextBoxMode"));
    return freeTextBoxMode;
}

void TestMainWindow::SetThumbnailViewMode(bool on)
{
    logCall(QStringLiteral("SetThumbnailViewMode"), boolArg(on));
    thumbnailViewMode = on;
}

void TestMainWindow::StartAiOcrToPdf(int a, int b, const QVariant& options)
{
    QStringList pairs;
    const QVariantMap map = options.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value().toString();
    logCall(QStringLiteral("StartAiOcrToPdf"),
        QStringLiteral("%1 %2 {%3}").arg(a).arg(b).arg(pairs.join(QLatin1Char(' '))));
}

int TestMainWindow::ShouldShowScanEditTip()
{
    logCall(QStringLiteral("ShouldShowScanEditTip"));
    return scanEditTip;
}

void TestMainWindow::ShowScanEditTip() { logCall(QStringLiteral("ShowScanEditTip")); }

void TestAnnotationManager::SetEditingAnnotation(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("SetEditingAnnotation"), handleText(handle));
    editing = handle;
}

HRESULT TestPendingTask::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfPendingTask, this } }, iid, out);
}

void TestPendingTask::Finish() { logCall(QStringLiteral("Finish")); }

HRESULT TestNavigationPanel::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, this }, { IID_IZPdfNavigationPanel, this } }, iid, out);
}

int TestNavigationPanel::GetState()
{
    logCall(QStringLiteral("GetState"));
    return state;
}

int TestNavigationPanel::GetCurrentTab()
{
    logCall(QStringLiteral("GetCurrentTab"));
    return currentTab;
}

HRESULT TestSidePanels::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfSidePanels, this } }, iid, out);
}

IZPdfNavigationPanel* TestSidePanels::GetNavigationPanel()
{
    logCall(QStringLiteral("GetNavigationPanel"));
    return navigation;
}

void TestDocument::SetSuperNoteMode(bool on, bool refresh)
{
    logCall(QStringLiteral("SetSuperNoteMode"),
        QStringLiteral("%1 %2").arg(boolArg(on), boolArg(refresh)));
    superNoteMode = on;
}

IZPdfPendingTask* TestDocument::GetPendingTask()
{
    logCall(QStringLiteral("GetPendingTask"));
    return pendingTask;
}

void TestView::SetSuperNoteLayout(bool on)
{
    logCall(QStringLiteral("SetSuperNoteLayout"), boolArg(on));
}

void TestView::ShowSuperNoteTip() { logCall(QStringLiteral("ShowSuperNoteTip")); }

IZPdfSidePanels* TestView::GetSidePanels()
{
    logCall(QStringLiteral("GetSidePanels"));
    return sidePanels;
}

void TestPageSelection::Update() { logCall(QStringLiteral("Update")); }

void TestMeasureController::Stop()
{
    logCall(QStringLiteral("Stop"));
    active = false;
    measuring = false;
}

void TestAnnotationManager::OnSuperNoteModeOn() { logCall(QStringLiteral("OnSuperNoteModeOn")); }

void TestAnnotationManager::OnSuperNoteModeOff() { logCall(QStringLiteral("OnSuperNoteModeOff")); }

} // namespace testhost
