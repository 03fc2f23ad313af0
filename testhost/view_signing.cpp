// What the test host answers about signature fields and e-book documents,
// and its stand-in for the system pointer.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/os/pointer.h"
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/testhost.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
QString pointArg(int32_t x, int32_t y) { return QStringLiteral("%1 %2").arg(x).arg(y); }
} // namespace

// ---- document
bool TestDocument::IsSignRemindEnabled()
{
    logCall(QStringLiteral("IsSignRemindEnabled"));
    return answerOr<bool>(QStringLiteral("IsSignRemindEnabled"), signRemind);
}

void TestDocument::SetSignRemindEnabled(bool on)
{
    logCall(QStringLiteral("SetSignRemindEnabled"), boolArg(on));
    signRemind = on;
}

HRESULT TestDocument::GetSignatureInfos(QList<PdfSignatureInfo>* out)
{
    logCall(QStringLiteral("GetSignatureInfos"), QString::number(signatureInfos.size()));
    if (!out)
        return E_POINTER;
    *out = signatureInfos;
    return S_OK;
}

void TestDocument::UpdateSignatureInfo(PdfSignatureInfo info, int32_t index)
{
    logCall(QStringLiteral("UpdateSignatureInfo"),
        QStringLiteral("%1 \"%2\"").arg(index).arg(info.failureText()));
    if (index >= 0 && index < signatureInfos.size())
        signatureInfos[index] = info;
}

IZDocument* TestDocument::GetCurrentMember()
{
    logCall(QStringLiteral("GetCurrentMember"));
    return currentMember;
}

bool TestDocument::CanSelectEbookText()
{
    logCall(QStringLiteral("CanSelectEbookText"));
    return answerOr(QStringLiteral("CanSelectEbookText"), canSelectEbookText);
}

IZEbookSelection* TestDocument::GetEbookSelection()
{
    logCall(QStringLiteral("GetEbookSelection"));
    return ebookSelection;
}

// ---- annotation manager and main window
void TestAnnotationManager::FocusSignature(bool focus, int32_t page)
{
    logCall(QStringLiteral("FocusSignature"),
        boolArg(focus) + QLatin1Char(' ') + QString::number(page));
}

int32_t TestAnnotationManager::GetActiveSignatureIndex()
{
    logCall(QStringLiteral("GetActiveSignatureIndex"));
    return answerOr(QStringLiteral("GetActiveSignatureIndex"), activeSignatureIndex);
}

void TestAnnotationManager::GetActiveSignatureInfo(PdfSignatureInfo* out)
{
    logCall(QStringLiteral("GetActiveSignatureInfo"));
    if (out)
        out->texts[2] = answerOr(QStringLiteral("GetActiveSignatureInfo"), signatureFailure);
}

void TestMainWindow::StartFieldSignature(const PdfAnnotationHandle* field)
{
    logCall(
        QStringLiteral("StartFieldSignature"), field ? handleText(*field) : QStringLiteral("null"));
}

HRESULT TestDialog::SetData(const void* value)
{
    logCall(QStringLiteral("SetData"), value ? QStringLiteral("callable") : QStringLiteral("null"));
    data = value;
    return S_OK;
}

// ---- view
void TestView::GetEbookPages(QList<int32_t>* out)
{
    logCall(QStringLiteral("GetEbookPages"));
    if (!out)
        return;
    *out = ebookPages;
    const QVariantList scripted = answerList(QStringLiteral("GetEbookPages"));
    if (!scripted.isEmpty()) {
        out->clear();
        for (const QVariant& page : scripted)
            out->append(page.toInt());
    }
}

bool TestView::EbookPageAt(
    int32_t count, const QPoint* viewPoint, int32_t* index, QPoint* pagePoint, bool)
{
    logCall(QStringLiteral("EbookPageAt"),
        QStringLiteral("%1 %2").arg(count).arg(
            viewPoint ? pointArg(viewPoint->x(), viewPoint->y()) : QString()));
    if (!viewPoint)
        return false;
    const int32_t page = pageIndexAt(*viewPoint);
    if (page < 0 || page >= count)
        return false;
    if (index)
        *index = page;
    if (pagePoint) {
        // Held in the int range: a page far off the view puts the point beyond it.
        const QPointF p = QPointF(*viewPoint) - pageRects[page].topLeft();
        auto held = [](double v) {
            if (std::isnan(v))
                return 0;
            return int32_t(qRound64(std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                double(std::numeric_limits<int32_t>::max()))));
        };
        *pagePoint = QPoint(held(p.x()), held(p.y()));
    }
    return true;
}

bool TestView::EbookHitKind(int32_t page, int32_t x, int32_t y, int32_t* kind)
{
    logCall(QStringLiteral("EbookHitKind"), QStringLiteral("%1 %2").arg(page).arg(pointArg(x, y)));
    if (kind)
        *kind = answerOr(QStringLiteral("EbookHitKind"), ebookHitKind);
    return true;
}

bool TestView::EbookActivateLink(int32_t page, int32_t x, int32_t y)
{
    logCall(
        QStringLiteral("EbookActivateLink"), QStringLiteral("%1 %2").arg(page).arg(pointArg(x, y)));
    return followsLinks;
}

void TestView::EbookPageToView(
    int32_t count, const QPoint* pagePoint, uint8_t flag, QPoint* viewPoint)
{
    logCall(QStringLiteral("EbookPageToView"),
        QStringLiteral("%1 %2 %3")
            .arg(count)
            .arg(pagePoint ? pointArg(pagePoint->x(), pagePoint->y()) : QString())
            .arg(flag));
    // Page coordinates of the first page laid out.
    if (pagePoint && viewPoint)
        *viewPoint = *pagePoint + pageRects.value(0).topLeft().toPoint();
}

void TestView::BeginEbookSelection(int32_t x, int32_t y, int32_t page)
{
    logCall(QStringLiteral("BeginEbookSelection"),
        QStringLiteral("%1 %2").arg(pointArg(x, y)).arg(page));
}

void TestView::ExtendEbookSelection(int32_t x, int32_t y, bool final)
{
    logCall(
        QStringLiteral("ExtendEbookSelection"), pointArg(x, y) + QLatin1Char(' ') + boolArg(final));
}

void TestView::SetEbookSelectionMode(bool click)
{
    logCall(QStringLiteral("SetEbookSelectionMode"), boolArg(click));
}

bool TestView::IsEbookSelectionHeld()
{
    logCall(QStringLiteral("IsEbookSelectionHeld"));
    return answerOr(QStringLiteral("IsEbookSelectionHeld"), ebookSelectionHeld);
}

bool TestView::IsInEbookSelection(int32_t x, int32_t y)
{
    logCall(QStringLiteral("IsInEbookSelection"), pointArg(x, y));
    return answerOr<bool>(
        QStringLiteral("IsInEbookSelection"), ebookSelectedArea.contains(QPoint(x, y)));
}

// ---- e-book selection and pointer
TestEbookSelection::TestEbookSelection()
    : HostObject(QStringLiteral("EbookSelection"))
{
}

HRESULT TestEbookSelection::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZEbookSelection*>(this) },
                               { IID_IZEbookSelection, static_cast<IZEbookSelection*>(this) } },
        iid, out);
}

void TestEbookSelection::Clear() { logCall(QStringLiteral("Clear")); }

bool TestEbookSelection::IsBusy()
{
    logCall(QStringLiteral("IsBusy"));
    return answerOr(QStringLiteral("IsBusy"), busy);
}

PdfEbookAnchor TestEbookSelection::GetAnchor()
{
    logCall(QStringLiteral("GetAnchor"));
    return anchor;
}

HRESULT TestEbookSelection::Notify(tvoNotify* record)
{
    if (!record)
        return E_POINTER;
    logCall(QStringLiteral("Notify"),
        QStringLiteral("code=%1 value=0x%2").arg(record->code).arg(record->result, 0, 16));
    return S_OK;
}

TestPointer::TestPointer()
    : HostObject(QStringLiteral("Pointer"))
{
    zos::setTestPointer(
        [this] {
            logCall(QStringLiteral("GetPos"));
            return answerPair(QStringLiteral("GetPos"), position);
        },
        [this](const QPoint& pos) {
            logCall(QStringLiteral("SetPos"), pointArg(pos.x(), pos.y()));
            position = pos;
            clearResult(QStringLiteral("GetPos"));
            setAnswer(QStringLiteral("GetPos"), QVariantList { pos.x(), pos.y() });
        });
}

TestPointer::~TestPointer() { zos::setTestPointer(nullptr, nullptr); }

TestPointer* TestHost::pointer()
{
    if (!m_pointer)
        m_pointer = std::make_unique<TestPointer>();
    return m_pointer.get();
}

} // namespace testhost
