// Print and the application commands: the operations of documents, panes,
// layouts, windows and the application.
#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"

namespace testhost {

int TestDocument::GetSaveKind()
{
    logCall(QStringLiteral("GetSaveKind"));
    return answerOr(QStringLiteral("GetSaveKind"), saveKind);
}

bool TestDocument::IsInteractionPending()
{
    logCall(QStringLiteral("IsInteractionPending"));
    return answerOr<bool>(QStringLiteral("IsInteractionPending"), interactionPending);
}

void TestDocument::FinishFreeTextInput(int a, int b)
{
    logCall(QStringLiteral("FinishFreeTextInput"), QStringLiteral("%1 %2").arg(a).arg(b));
}

bool TestThumbnailPane::RequiresSaveBeforePrint()
{
    logCall(QStringLiteral("RequiresSaveBeforePrint"));
    return answerOr<bool>(QStringLiteral("RequiresSaveBeforePrint"), requiresSaveBeforePrint);
}

void TestViewLayout::ShowPageGaps(int a, int b)
{
    logCall(QStringLiteral("ShowPageGaps"), QStringLiteral("%1 %2").arg(a).arg(b));
}

void TestViewLayout::HidePageGaps(int a, int b)
{
    logCall(QStringLiteral("HidePageGaps"), QStringLiteral("%1 %2").arg(a).arg(b));
}

int TestAnnotationManager::GetPendingEraseCount()
{
    logCall(QStringLiteral("GetPendingEraseCount"));
    return answerOr<int>(QStringLiteral("GetPendingEraseCount"), pendingEraseCount);
}

HRESULT TestMainWindow::GetDocumentWindows(IZWindowCollection** out)
{
    logCall(QStringLiteral("GetDocumentWindows"));
    if (!out)
        return E_POINTER;
    *out = documentWindows;
    if (!documentWindows)
        return E_FAIL;
    documentWindows->AddRef();
    return S_OK;
}

HRESULT TestMainWindow::ShowFeedback()
{
    logCall(QStringLiteral("ShowFeedback"));
    return S_OK;
}

HRESULT TestMainWindow::StartAddPageNumber()
{
    logCall(QStringLiteral("StartAddPageNumber"));
    return S_OK;
}

IZPortfolioPanel* TestWindow::GetPortfolioPanel()
{
    logCall(QStringLiteral("GetPortfolioPanel"));
    return portfolioPanel;
}

HRESULT TestWindow::Close()
{
    logCall(QStringLiteral("Close"));
    return S_OK;
}

IZPdfView* TestWindow::GetView()
{
    logCall(QStringLiteral("GetView"));
    return view;
}

HRESULT TestApplication::Quit()
{
    logCall(QStringLiteral("Quit"));
    return S_OK;
}

HRESULT TestPortfolioPanel::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPortfolioPanel*>(this) },
                               { IID_IZPortfolioPanel, static_cast<IZPortfolioPanel*>(this) } },
        iid, out);
}

HRESULT TestPortfolioPanel::Print()
{
    logCall(QStringLiteral("Print"));
    return S_OK;
}

int TestPortfolioPanel::CanPrint()
{
    logCall(QStringLiteral("CanPrint"));
    return answerOr(QStringLiteral("CanPrint"), canPrint);
}

HRESULT TestWindowCollection::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZWindowCollection*>(this) },
                               { IID_IZWindowCollection, static_cast<IZWindowCollection*>(this) } },
        iid, out);
}

int TestWindowCollection::GetCount()
{
    logCall(QStringLiteral("GetCount"));
    return answerOr<int>(QStringLiteral("GetCount"), items.size());
}

IUnknown* TestWindowCollection::GetItem(int index)
{
    logCall(QStringLiteral("GetItem"), QString::number(index));
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

} // namespace testhost
