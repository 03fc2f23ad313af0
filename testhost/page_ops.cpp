// Saving before an operation and page operations: the operations of the
// documents, windows, dialogs, views and managers, and the objects of page_ops.h.
#include "testhost/page_ops.h"

#include <QStringList>

#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/menus.h"
#include "testhost/ui.h"
#include "testhost/view.h"

namespace testhost {

QString describeSelection(const PdfPageSelection& selection)
{
    if (!selection.isList)
        return QStringLiteral("range=%1..%2").arg(selection.first).arg(selection.last);
    QStringList pages;
    for (int32_t page : selection.pages)
        pages << QString::number(page);
    return QStringLiteral("pages=[%1]").arg(pages.join(QLatin1Char(',')));
}

QString describeRequest(const PdfPageOperationRequest& request)
{
    const auto* source = dynamic_cast<const HostObject*>(request.source());
    return QStringLiteral("op=%1 path=%2 source=%3 %4 size=%5x%6")
        .arg(request.op)
        .arg(request.path.isEmpty() ? QStringLiteral("\"\"") : request.path)
        .arg(source ? source->objectName() : QStringLiteral("null"))
        .arg(describeSelection(request.pages))
        .arg(double(request.width))
        .arg(double(request.height));
}

// ---- document

bool TestDocument::IsModified()
{
    logCall(QStringLiteral("IsModified"));
    return answerOr(QStringLiteral("IsModified"), modified);
}

int TestDocument::PromptSave(
    const WCHAR* message, bool flag1, bool withMessage, bool flag2, QString* text, int reserved)
{
    logCall(QStringLiteral("PromptSave"),
        QStringLiteral("\"%1\" %2 %3 %4 %5")
            .arg(fromWide(message), boolArg(flag1), boolArg(withMessage), boolArg(flag2))
            .arg(reserved));
    Q_UNUSED(text);
    const int answer = answerOr(QStringLiteral("PromptSave"), promptAnswer);
    if (answer == 6 && promptSaves)
        modified = false;
    return answer;
}

bool TestDocument::IsOutputRestricted()
{
    logCall(QStringLiteral("IsOutputRestricted"));
    return answerOr<bool>(QStringLiteral("IsOutputRestricted"), outputRestricted);
}

IZPdfDocumentHost* TestDocument::GetHost()
{
    logCall(QStringLiteral("GetHost"));
    return documentHost;
}

void TestDocument::SetFormFillMode(bool on)
{
    logCall(QStringLiteral("SetFormFillMode"), boolArg(on));
    formFillMode = on;
}

bool TestDocument::RequiresSaveBeforeErase()
{
    logCall(QStringLiteral("RequiresSaveBeforeErase"));
    return answerOr<bool>(QStringLiteral("RequiresSaveBeforeErase"), requiresSaveBeforeErase);
}

bool TestDocument::IsContentEditorOpen()
{
    logCall(QStringLiteral("IsContentEditorOpen"));
    return answerOr<bool>(QStringLiteral("IsContentEditorOpen"), contentEditorOpen);
}

bool TestDocument::IsTextEditing()
{
    logCall(QStringLiteral("IsTextEditing"));
    return answerOr<bool>(QStringLiteral("IsTextEditing"), textEditing);
}

void TestDocument::CommitTextEditing()
{
    logCall(QStringLiteral("CommitTextEditing"));
    textEditing = false;
}

bool TestDocument::HasUnsavedEditorChanges()
{
    logCall(QStringLiteral("HasUnsavedEditorChanges"));
    return answerOr<bool>(QStringLiteral("HasUnsavedEditorChanges"), unsavedEditorChanges);
}

int TestDocument::ApplyPageOperation(const PdfPageOperationRequest* request, int reserved)
{
    logCall(QStringLiteral("ApplyPageOperation"),
        (request ? describeRequest(*request) : QStringLiteral("null"))
            + QStringLiteral(" %1").arg(reserved));
    if (request && request->op == PageOpDelete && applyResult == 0)
        pageCount = qMax(0, pageCount - request->pages.pageCount());
    return applyResult;
}

// ---- main window and document windows

HRESULT TestMainWindow::SaveActiveDocument(bool interactive)
{
    logCall(QStringLiteral("SaveActiveDocument"), boolArg(interactive));
    auto* document = owner ? dynamic_cast<TestDocument*>(owner->activeDocument) : nullptr;
    if (document && saveSucceeds)
        document->modified = false;
    return saveSucceeds ? S_OK : E_FAIL;
}

int TestMainWindow::SaveDocumentAs(
    bool interactive, int format, const QMap<QString, QVariant>& options)
{
    QString shown = QString::number(options.size());
    if (!options.isEmpty()) {
        QStringList pairs;
        for (auto it = options.constBegin(); it != options.constEnd(); ++it)
            pairs << it.key() + QLatin1Char('=') + it.value().toString();
        shown += QStringLiteral(" {%1}").arg(pairs.join(QStringLiteral(", ")));
    }
    logCall(QStringLiteral("SaveDocumentAs"),
        QStringLiteral("%1 %2 options=%3").arg(boolArg(interactive)).arg(format).arg(shown));
    return answerOr(QStringLiteral("SaveDocumentAs"), saveAsResult);
}

HRESULT TestMainWindow::StartCompress()
{
    logCall(QStringLiteral("StartCompress"));
    return S_OK;
}

IZDocument* TestWindow::GetDocument()
{
    logCall(QStringLiteral("GetDocument"));
    return document;
}

// ---- dialogs

HRESULT TestDialog::SetPageSelection(const PdfPageSelection* selection)
{
    logCall(QStringLiteral("SetPageSelection"),
        selection ? describeSelection(*selection) : QStringLiteral("null"));
    return pageSelectionResult;
}

HRESULT TestDialog::SetPageSelection(const PdfPageOperationRequest* request)
{
    logCall(QStringLiteral("SetPageSelection"),
        request ? describeRequest(*request) : QStringLiteral("null"));
    return pageSelectionResult;
}

// ---- view, managers, editor

IZPdfInteractionTool* TestView::GetInteractionTool()
{
    logCall(QStringLiteral("GetInteractionTool"));
    return interactionTool;
}

uint8_t TestAnnotationManager::FinishPendingEdits(int a, int b, int c)
{
    logCall(QStringLiteral("FinishPendingEdits"), QStringLiteral("%1 %2 %3").arg(a).arg(b).arg(c));
    return answerOr(QStringLiteral("FinishPendingEdits"), finishPendingEdits);
}

void TestAnnotationManager::ResetAfterFinish(bool flag)
{
    logCall(QStringLiteral("ResetAfterFinish"), boolArg(flag));
}

void TestAnnotationManager::ResetBeforeCompress(int flags)
{
    logCall(QStringLiteral("ResetBeforeCompress"), QString::number(flags));
}

void TestEditor::DiscardEdits() { logCall(QStringLiteral("DiscardEdits")); }

// ---- the objects of page_ops.h

bool TestRightsPolicy::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr(QStringLiteral("IsActive"), active);
}

bool TestRightsPolicy::CanSaveAs()
{
    logCall(QStringLiteral("CanSaveAs"));
    return answerOr(QStringLiteral("CanSaveAs"), canSaveAs);
}

HRESULT TestDocumentHost::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfDocumentHost*>(this) },
                               { IID_IZPdfDocumentHost, static_cast<IZPdfDocumentHost*>(this) } },
        iid, out);
}

IZMainWindow* TestDocumentHost::GetMainWindow()
{
    logCall(QStringLiteral("GetMainWindow"));
    return mainWindow ? mainWindow : (owner ? owner->mainWindow : nullptr);
}

HRESULT TestInteractionTool::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZPdfInteractionTool*>(this) },
            { IID_IZPdfInteractionTool, static_cast<IZPdfInteractionTool*>(this) } },
        iid, out);
}

bool TestInteractionTool::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr<bool>(QStringLiteral("IsActive"), active);
}

void TestInteractionTool::Deactivate()
{
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

} // namespace testhost
