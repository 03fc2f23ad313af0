// Form filling in the view: the form manager takes press and release under
// "NewFormFill"; otherwise a press on a fill line or box prepares typing at
// an anchor point (the typing itself starts with the press on page objects).
// Also the test that decides whether forms may be edited at all.
#include <QGuiApplication>
#include <QInputMethod>
#include <QtMath>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/command_bars.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
constexpr uint32_t kNotifyFieldActivated = 1138;
constexpr uint32_t kNotifyFieldNotActivated = 1139;
constexpr uint32_t kNotifyOutsideTextEdit = 1142;
constexpr uint32_t kFillFormsPermission = 256;
constexpr uint32_t kAnnotatePermission = 32;
constexpr int32_t kFillLine = 1;
constexpr int32_t kFillBox = 2;
constexpr int32_t kFillOther = 3;
constexpr int kTypewriterEditState = 3;
constexpr int32_t kObjectKindTypewriter = 8;
constexpr int32_t kObjectKindField = 5;
constexpr int32_t kTypeSignatureField = 34;
constexpr uint16_t kHitField = 40;
// A box this small takes no anchor.
constexpr int kMinBoxSide = 5;

// Both ends are included. The press handler uses this range to choose the right it asks for: kinds
// 75 to 80 need kFillFormsPermission, the others kAnnotatePermission.
bool isFieldWidgetKind(uint16_t kind) { return kind >= 75 && kind <= 80; }
bool refusesFormPress(uint16_t kind)
{
    return kind == 0 || kind == 3 || kind == 35 || kind == 50 || kind == 70;
}

void notifyMainWindow(IZMainWindow* window, uint32_t code)
{
    if (!window)
        return;
    tvoPdfMainWindowNotify record(code, window);
    window->Notify(&record);
}
} // namespace

// Read-only mode wins over everything else. After that a rights policy must grant both use and
// form editing; where there is no policy to ask, the answer is yes.
bool ZPdfViewEvent::canEditForms() const
{
    if (moranehelper::IsPdfReadOnlyModeSupported())
        return false;
    if (IZPdfRightsPolicy* policy = m_document ? m_document->GetRightsPolicy() : nullptr)
        return policy->IsUseAllowed() && policy->IsFormEditAllowed();
    return true;
}

// Reaches the window through the view's own frame rather than through m_application, and asks it
// for the PDF window interface. The result is empty when the view, the frame or the window is
// missing or the interface is refused, so callers must test it.
ComPtr<IZMainWindow> ZPdfViewEvent::frameMainWindow() const
{
    IZPdfViewFrame* frame = m_view ? m_view->GetFrame() : nullptr;
    IUnknown* window = frame ? frame->GetMainWindow() : nullptr;
    ComPtr<IZMainWindow> pdfWindow;
    if (window)
        window->QueryInterface(IID_IZPdfMainWindow, pdfWindow.putVoid());
    return pdfWindow;
}

// Common entrance for form-filling pointer messages: checks the document, resets the anchor, then
// hands over by message code. XFA documents and collections are turned away with S_FALSE before
// any state changes.
HRESULT ZPdfViewEvent::onFormFillPointer(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_FALSE;
    const ComPtr<IZMainWindow> window = frameMainWindow();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!window || !manager)
        return S_FALSE;
    if (m_document->IsXfa() || m_document->IsCollection())
        return S_FALSE;
    // The point (-1, -1) means "no anchor". It is restored for every message that gets this far,
    // so an anchor set by a press does not outlive the next such message.
    m_typewriterAnchor = QPoint(-1, -1);
    const bool formFillSwitch = zrt::zcmc::support(QStringLiteral("PDFFormFillMode"));
    if (!formFillSwitch) {
        // Without "PDFFormFillMode", a point that should end the text edit is reported as free
        // text for the active annotation, provided an object editor exists and the handle is
        // valid. Any other point just tells the main window that it lies outside the edit.
        if (m_view->ShouldEndTextEdit(x, y)) {
            const PdfAnnotationHandle active = manager->GetActiveAnnotation();
            if (m_view->GetObjectEditor() && manager->IsValid(active))
                notifyFreeTextAt(x, y, active);
        } else {
            notifyMainWindow(
                m_application ? m_application->GetMainWindow() : nullptr, kNotifyOutsideTextEdit);
        }
    }
    switch (pointerCode(message, button)) {
    case CodeLeftDown:
        return onFormFillPress(message, button, flags, x, y);
    case CodeLeftUp: {
        const HRESULT r = onFormFillRelease(message, button, flags, x, y);
        // The release handler has done its work by now in both cases; the switch decides only
        // whether its result reaches the caller or is replaced by S_FALSE.
        return zrt::zcmc::support(QStringLiteral("NewFormFill")) ? r : S_FALSE;
    }
    case CodeMove: {
        IZPdfFormManager* forms = m_document->GetFormManager();
        // Moves reach the form manager only with the switch on and the document in form-fill mode;
        // otherwise they are left to others.
        if (formFillSwitch && forms && m_document->IsFormFillMode()) {
            m_typewriterAnchor = QPoint(-1, -1);
            return forms->OnPointerMove(message, button, flags, x, y);
        }
        return S_FALSE;
    }
    default:
        return S_FALSE;
    }
}

// Uses m_view and m_document without a test, so the caller must have checked them, as
// onFormFillPress does. It has no side effects on the members; it only answers whether some other
// mode already claims the pointer.
bool ZPdfViewEvent::mayStartFieldInput(int32_t x, int32_t y)
{
    IZPdfPageClipTool* clip = m_view->GetPageClipTool();
    // A missing clip tool refuses just as an active one does.
    if (!clip || clip->IsActive())
        return false;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (manager && manager->GetAnnotationType(manager->HitTestAt(QPoint(x, y), 3), 1) == 1)
        return false;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    // Tools 0 and 2 allow field input, any other tool refuses it. With no window, both this test
    // and the pointer mode test are skipped.
    if (window && window->GetTool() != 0 && window->GetTool() != 2)
        return false;
    if (m_document->IsTextEditing() || m_document->IsImageEditing())
        return false;
    if (window && window->GetPointerMode() != 0)
        return false;
    return !m_view->IsPlayingSlides() && !m_view->IsReadingMode();
}

// Under "NewFormFill" the form manager decides everything and fills m_hit. On the older path
// below, refusals return S_OK, while a press that reaches the hit test at the end returns S_FALSE
// so that it can go on to the page objects.
HRESULT ZPdfViewEvent::onFormFillPress(ZVIEW_POINTER_ARGS)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!m_document || !m_view || !window)
        return S_FALSE;
    IZPdfFormManager* forms = m_document->GetFormManager();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    // Without them nothing here can take the press; under "NewFormFill" a 0
    // would swallow every press of a document without forms.
    if (!forms || !manager)
        return S_FALSE;
    if (zrt::zcmc::support(QStringLiteral("NewFormFill")))
        return forms->OnPointerPress(message, button, flags, x, y, &m_hit);

    IZObjectEditor* editor = m_view->GetObjectEditor();
    if (m_document->IsTypewriterFillEnabled() && manager->GetSelectedAnnotation().empty()
        && editor) {
        // A typewriter box left empty goes away.
        const PdfAnnotationHandle active = manager->GetActiveAnnotation();
        // Both handle words must be nonzero before the text is asked for. This cleanup comes ahead
        // of the checks below, so an empty box disappears even when the press itself is then
        // refused.
        if (active.word0 && active.word1 && manager->GetAnnotationText(active).isEmpty()) {
            manager->DeleteAnnotation(active);
            m_view->Refresh(0);
        }
    }
    if (!mayStartFieldInput(x, y))
        return S_OK;
    if (isFieldWidgetKind(m_hit.kind)
        && !moranehelper::CheckDocumentPermission(m_document, kFillFormsPermission, true))
        return S_OK;
    if (!m_document->IsFormFillMode())
        return S_OK;
    // Taken once, before the edit state may be reset below, and used again in the last check
    // before the hit test.
    const int32_t editorKind = editor ? editor->GetObjectKind() : 0;
    const int32_t k = m_view->GetFillAreaKind(x, y);
    if (k != kFillLine && k != kFillBox) {
        IZPdfEditor* contentEditor = m_document->GetEditor();
        // A press outside lines and boxes ends the typewriter state, but not while a typewriter
        // object is being edited, a date field is active or the editor is in typewriter mode.
        // Afterwards only kFillOther continues; another kind stops here.
        if (contentEditor && editorKind != kObjectKindTypewriter && forms->GetActiveDateKind() == 0
            && !contentEditor->IsTypewriterMode()
            && m_document->GetEditState() == kTypewriterEditState) {
            m_document->SetEditState(0);
            m_document->SetEditKind(0);
            contentEditor->SetEditMode(0);
            window->SetTool(0);
        }
        if (k != kFillOther)
            return S_OK;
    }
    if (refusesFormPress(m_hit.kind))
        return S_OK;
    // Counterpart of the fill permission check above: a hit of kind 77 was checked there and is
    // let through here, while kind 10 is asked for the annotate right here instead.
    if (!isFieldWidgetKind(m_hit.kind)
        && !moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true))
        return S_OK;
    if (!m_document->IsTypewriterFillEnabled() || !manager->GetSelectedAnnotation().empty()
        || forms->GetActiveDateKind() != 0 || editorKind == kObjectKindTypewriter)
        return S_OK;
    // The flag carries the press result to onFormFillRelease. It stays 1 for a result such as
    // kFillOther and drops to 0 for a line, a box or -1.
    m_formPressPending = 1;
    QRect area;
    int32_t code = 0;
    const int32_t a = m_view->HitTestFillArea(x, y, &area, &code);
    if (a == -1 || a == kFillLine || a == kFillBox)
        m_formPressPending = 0;
    // The helper leaves the point untouched when it returns early or the box is too small, so the
    // "no anchor" value has to be in place before the call.
    m_typewriterAnchor = QPoint(-1, -1);
    typewriterAnchorAt(a, x, y, &area, &m_typewriterAnchor);
    return S_FALSE;
}

// Maps two points of the current page and subtracts them, so the page's position in the view
// cancels out and the scale remains. At twofold scale a length of 12 has a magnitude of 24. The
// sign follows the direction in which PageToView maps y.
int ZPdfViewEvent::pageLengthToView(double length) const
{
    const int32_t page = m_view->GetCurrentPage();
    const QPointF far(0, length);
    const QPointF origin(0, 0);
    QPointF a;
    QPointF b;
    m_view->PageToView(&a, page, &far);
    m_view->PageToView(&b, page, &origin);
    return qRound(a.y() - b.y());
}

// Switches the document to typewriter editing and computes where the text should start. A kind
// other than line or box, or a null pointer, changes nothing at all.
void ZPdfViewEvent::typewriterAnchorAt(
    int32_t a, int32_t x, int32_t y, const QRect* area, QPoint* anchor)
{
    Q_UNUSED(x);
    if (!m_document || (a != kFillLine && a != kFillBox) || !area || !anchor)
        return;
    // Skipped when the state is already set, so a second press in a row does not set the modes
    // again.
    if (m_document->GetEditState() != kTypewriterEditState) {
        m_document->SetEditState(kTypewriterEditState);
        m_document->SetEditKind(kTypewriterEditState);
        if (IZPdfEditor* editor = m_document->GetEditor())
            editor->SetEditMode(kTypewriterEditState);
    }
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (manager && selection) {
        manager->ClearSelection();
        selection->Clear();
    }
    // Integer edges as the host's rectangle has them: bottom() is top + height - 1.
    QRect box = *area;
    // A rectangle dragged or stored backwards is turned round first, because width, height and
    // thirds below assume ordered edges. Left 50 and right 10 become left 10 and right 50.
    if (box.left() > box.right()) {
        const int left = box.left();
        box.setLeft(box.right());
        box.setRight(left);
    }
    if (box.top() > box.bottom()) {
        const int top = box.top();
        box.setTop(box.bottom());
        box.setBottom(top);
    }
    IZPdfEditor* editor = m_document->GetEditor();
    if (!editor)
        return;
    const int line = pageLengthToView(editor->GetFontSize());
    const int pad = pageLengthToView(3.0);
    const int half = line / 2;
    if (a == kFillLine) {
        *anchor = QPoint(box.left() + pad, box.top() - half - pad);
    } else if (box.width() >= kMinBoxSide && box.height() >= kMinBoxSide) {
        // The third of the box that was pressed selects top, middle or bottom placement. For top
        // 100 and height 30, with half 6 and pad 3, a y below 110 gives 109, a y above 119 gives
        // 121, and anything between gives 115.
        const int third = box.height() / 3;
        if (y < box.top() + third)
            *anchor = QPoint(box.left() + pad, box.top() + pad + half);
        else if (y > box.bottom() - third)
            *anchor = QPoint(box.left() + pad, box.top() + box.height() - half - pad);
        else
            *anchor = QPoint(box.left() + pad, box.top() + box.height() / 2);
    }
}

HRESULT ZPdfViewEvent::onFormFillRelease(ZVIEW_POINTER_ARGS)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_document || !m_view || !window || !manager)
        return S_FALSE;
    const QPoint press = m_view->GetClickPoint();
    // A release away from the press point is dropped when the press was on a signature field. When
    // both points are equal the hit test is not made.
    if (press != QPoint(x, y)
        && manager->GetAnnotationType(manager->HitTest(press, 0, 3), 0) == kTypeSignatureField)
        return S_FALSE;
    IZPdfFormManager* forms = m_document->GetFormManager();
    IZObjectEditor* editor = m_view->GetObjectEditor();
    // Outside form-fill mode, a field still open in the object editor is closed when the recorded
    // hit is not a field: selection first, then field input.
    if (!m_document->IsFormFillMode() && m_hit.kind != kHitField && editor
        && editor->GetObjectKind() == kObjectKindField) {
        manager->ClearSelection();
        if (forms)
            forms->EndFieldInput();
        showSoftKeyboardAt(x, y);
        return S_FALSE;
    }
    HRESULT result = S_FALSE;
    // Tells whether the typewriter steps below still apply. Under "NewFormFill", S_OK from the
    // form manager means the release was taken and they are skipped; on the older path they are
    // open to every release.
    bool bookkeeping = true;
    if (zrt::zcmc::support(QStringLiteral("NewFormFill"))) {
        if (!m_document->IsFormFillMode())
            return S_FALSE;
        if (forms) {
            result = forms->OnPointerRelease(message, button, flags, x, y);
            bookkeeping = result != S_OK;
        }
        if (bookkeeping)
            showSoftKeyboardAt(x, y);
    }
    if (bookkeeping && m_document->IsTypewriterFillEnabled()
        && manager->GetSelectedAnnotation().empty()) {
        // If press and release both fall on kFillOther, typing is refused for the next mayAnnotate
        // call. If the press cleared the flag, for example on a box, the release just sets it back
        // to 1 without a hit test.
        if (m_formPressPending) {
            QRect area;
            int32_t code = 0;
            if (m_view->HitTestFillArea(x, y, &area, &code) == kFillOther)
                m_typewriterAllowed = 0;
        } else {
            m_formPressPending = 1;
        }
        showSoftKeyboardAt(x, y);
    }
    // Runs even when the form manager took the release, so the window learns the field state from
    // every release that passed the early returns above.
    const PdfAnnotationHandle h = manager->HitTestAt(QPoint(x, y), 3);
    const bool activates = manager->IsActivatableField(h) && m_document->IsTypewriterFillEnabled()
        && !manager->IsFieldReadOnly(h);
    notifyMainWindow(window, activates ? kNotifyFieldActivated : kNotifyFieldNotActivated);
    return result;
}

void ZPdfViewEvent::showSoftKeyboardAt(int32_t x, int32_t y)
{
    if (!m_view)
        return;
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    auto* object = static_cast<IZObjectEditor*>(under.object());
    QStringList states;
    // The input panel appears only for an object that reports exactly two input states; empty page
    // area or any other count leaves it alone.
    if (object && object->GetInputState(&states) && states.size() == 2)
        zrt::showInputPanel();
}
