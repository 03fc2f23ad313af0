// The host operations of the full screen and slide show commands: the view's
// playing state and tips, the play tool's jumps and toolbar, the document's
// outline, the window's and the document's full-screen refusals. Setters
// store what the getters answer.
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/layout_ops.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"

namespace testhost {

void TestView::SetPlayingSlides(bool on)
{
    logCall(QStringLiteral("SetPlayingSlides"), boolArg(on));
    playingSlides = on;
}

void TestView::EndSlideShow()
{
    logCall(QStringLiteral("EndSlideShow"));
    playingSlides = false;
}

void TestView::ShowTipUtf8(const char* text, int32_t milliseconds, int32_t flags)
{
    logCall(QStringLiteral("ShowTipUtf8"),
        QStringLiteral("\"%1\" %2 %3")
            .arg(text ? QString::fromUtf8(text) : QStringLiteral("(null)"))
            .arg(milliseconds)
            .arg(flags));
}

bool TestPlayTool::CanGoToLastViewed()
{
    logCall(QStringLiteral("CanGoToLastViewed"));
    return answerOr(QStringLiteral("CanGoToLastViewed"), canGoToLastViewed);
}

void TestPlayTool::GoToLastViewed() { logCall(QStringLiteral("GoToLastViewed")); }

bool TestPlayTool::CanPlayBack()
{
    logCall(QStringLiteral("CanPlayBack"));
    return answerOr(QStringLiteral("CanPlayBack"), canPlayBack);
}

void TestPlayTool::PlayBack() { logCall(QStringLiteral("PlayBack")); }

void TestPlayTool::ShowHelp() { logCall(QStringLiteral("ShowHelp")); }

void TestPlayTool::SetToolbarVisible(bool visible)
{
    logCall(QStringLiteral("SetToolbarVisible"), boolArg(visible));
    toolbarVisible = visible;
}

int TestAnnotationManager::IsPendingOperation()
{
    logCall(QStringLiteral("IsPendingOperation"));
    return answerOr(QStringLiteral("IsPendingOperation"), pendingOperation);
}

void TestAnnotationManager::EndPendingOperation()
{
    logCall(QStringLiteral("EndPendingOperation"));
    pendingOperation = 0;
}

bool TestAnnotationManager::IsPlayToolbarShown()
{
    logCall(QStringLiteral("IsPlayToolbarShown"));
    return answerOr<bool>(QStringLiteral("IsPlayToolbarShown"), playToolbarShown);
}

void TestAnnotationManager::SetPlayToolbarShown(bool shown)
{
    logCall(QStringLiteral("SetPlayToolbarShown"), boolArg(shown));
    playToolbarShown = shown;
}

int TestWindow::BlocksFullScreen()
{
    logCall(QStringLiteral("BlocksFullScreen"));
    return answerOr(QStringLiteral("BlocksFullScreen"), blocksFullScreen);
}

int TestDocument::IsFullScreenRefused()
{
    logCall(QStringLiteral("IsFullScreenRefused"));
    return answerOr(QStringLiteral("IsFullScreenRefused"), fullScreenRefused);
}

HRESULT TestDocument::GetOutline(IZPdfOutline** out)
{
    logCall(QStringLiteral("GetOutline"));
    if (!out)
        return E_POINTER;
    *out = outline;
    if (!outline)
        return E_FAIL;
    outline->AddRef();
    return S_OK;
}

HRESULT TestOutline::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfOutline*>(this) },
                               { IID_IZPdfOutline, static_cast<IZPdfOutline*>(this) } },
        iid, out);
}

int64_t TestOutline::GetRoot()
{
    logCall(QStringLiteral("GetRoot"));
    return answerOr<int64_t>(QStringLiteral("GetRoot"), 0);
}

int64_t TestOutline::GetChildNodes(int64_t node, int32_t flags)
{
    logCall(QStringLiteral("GetChildNodes"), QStringLiteral("%1 %2").arg(node).arg(flags));
    return answerOr<int64_t>(QStringLiteral("GetChildNodes"), node == 0 ? 1 : -1);
}

QVector<int64_t> TestOutline::CollectNodes(int64_t children)
{
    logCall(QStringLiteral("CollectNodes"), QString::number(children));
    QVector<int64_t> ids;
    if (children == 1) {
        for (int i = 0; i < nodes.size(); ++i)
            ids.append(i + 1);
    }
    return ids;
}

namespace {
const TestOutline::Node* nodeAt(const QVector<TestOutline::Node>& nodes, int64_t id)
{
    return id >= 1 && id <= nodes.size() ? &nodes[int(id - 1)] : nullptr;
}
} // namespace

int TestOutline::IsUsableNode(int64_t node)
{
    logCall(QStringLiteral("IsUsableNode"), QString::number(node));
    const Node* n = nodeAt(nodes, node);
    return n && n->usable ? 1 : 0;
}

QString TestOutline::GetTitle(int64_t node)
{
    logCall(QStringLiteral("GetTitle"), QString::number(node));
    const Node* n = nodeAt(nodes, node);
    return answerOr(QStringLiteral("GetTitle"), n ? n->title : QString());
}

int32_t TestOutline::GetPage(int64_t node)
{
    logCall(QStringLiteral("GetPage"), QString::number(node));
    const Node* n = nodeAt(nodes, node);
    return answerOr(QStringLiteral("GetPage"), n ? n->page : -1);
}

} // namespace testhost
