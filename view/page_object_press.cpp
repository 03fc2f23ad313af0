// The left press on page objects, form fields and free text: guards for
// signed, read-only and locked content, the page object's own press, the
// typing start, the date into an empty typewriter box and the editing UI of
// the kind of object pressed.
#include <QImage>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/usage_events.h"
#include "view/int_range.h"
#include "view/view_event.h"

namespace {
constexpr int32_t kToolTextBox = 1;
constexpr int32_t kToolTypewriter = 2;
constexpr int32_t kToolCallout = 33;
constexpr int32_t kToolImagePlacement = 34;
constexpr int32_t kEditKindTypewriter = 3;
// The same number as the image placement tool above, but an annotation type; tool ids and
// annotation types are separate sets and must not be compared.
constexpr int32_t kTypeSignatureField = 34;
constexpr int32_t kTypeFormField29 = 29;
constexpr uint32_t kFillFormsPermission = 256;
constexpr uint32_t kAnnotatePermission = 32;
constexpr uint32_t kNotifyEditorKind = 561;
constexpr uint32_t kNotifyWriteDate = 574;
constexpr uint16_t kHitSelection = 57;
constexpr int kEditorModeTextBox = 2;

bool typesIntoText(int32_t type) { return type == 0 || type == 1 || type == 3 || type == 47; }
bool isFormComponentType(int32_t type) { return type == 29 || (type >= 49 && type <= 54); }
} // namespace

// Turns the press into the object's coordinates, starting from the typewriter anchor, the shifted
// date cursor or the plain point, in that order. Gives (-1, -1) without an object. The view and
// document must exist; pressOnPageObject checks them first.
QPointF ZPdfViewEvent::pressPointOnPage(IZObjectEditor* object, int32_t x, int32_t y)
{
    if (!object)
        return QPointF(-1.0, -1.0);
    QRectF pageRect;
    m_view->GetPageRect(&pageRect, object->GetPageIndex(1), false);
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    const int rotation = layout ? layout->GetRotation() : 0;
    const bool typewriterFill = m_document->IsTypewriterFillEnabled()
        || (zrt::zcmc::support(QStringLiteral("PDFFormFillMode")) && m_document->IsFormFillMode());
    // (-1, -1) marks an unset anchor. A set one replaces the press point entirely, so x and y are
    // then ignored.
    if (typewriterFill && m_typewriterAnchor != QPoint(-1, -1)) {
        const QPointF p = object->ViewToObject(
            m_typewriterAnchor.x(), m_typewriterAnchor.y(), pageRect, rotation, false);
        moranehelper::SendUsageEventField(QStringLiteral("pdf_basicfunc_form_typewriter"),
            QStringLiteral("click"), QStringLiteral("text"));
        return p;
    }
    int32_t pressX = x;
    IZPdfFormManager* forms = m_document->GetFormManager();
    if (forms && forms->GetActiveDateKind() != 0) {
        // The date tool's cursor points at its middle.
        IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
        // With a cursor image 40 wide, a press at x 300 becomes 280. The subtraction is done in
        // double so that it cannot overflow before the clamp, and y is not shifted.
        if (window)
            pressX = zview::clampToInt(double(x) - window->GetFormFillCursorImage().width() / 2);
    }
    return object->ViewToObject(pressX, y, pageRect, rotation, false);
}

// Brings the editor's mode and the window's annotation type in line with the kind of object
// pressed. The order of the tests matters, since the current mode can outweigh the kind.
void ZPdfViewEvent::applyObjectKindToEditor(int32_t kind, IZMainWindow* window)
{
    IZPdfEditor* editor = m_document->GetEditor();
    if (!editor || !window)
        return;
    const int mode = editor->GetEditMode();
    // Mode 6 holds once set: even kind 8 leaves it at 6 here and never reaches its own branch.
    if (kind == 7 || mode == 6) {
        editor->SetEditMode(6);
        window->SetActiveAnnotationType(47);
    } else if (kind == 6 || (mode == kEditorModeTextBox && kind == 0)) {
        editor->SetEditMode(kEditorModeTextBox);
        window->SetActiveAnnotationType(1);
    } else if (kind == 8) {
        editor->SetEditMode(3);
        window->SetActiveAnnotationType(3);
    } else if (mode != 0) {
        // Only the mode is reset; the window keeps its annotation type.
        editor->SetEditMode(0);
    }
}

// Runs the guards, gives the press to the page object, then sets up the editing UI to suit. It
// returns S_OK on every path, so the result does not tell a caller whether the press was used.
HRESULT ZPdfViewEvent::pressOnPageObject(int32_t x, int32_t y, PdfHitRecord* hit, uint32_t flags)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    IZPdfEditor* editor = m_document->GetEditor();
    if (!manager || !editor || !m_view->GetFrame())
        return S_OK;
    const ComPtr<IZMainWindow> window = frameMainWindow();
    if (!window)
        return S_OK;
    IZPdfPageClipTool* clip = m_view->GetPageClipTool();
    if (clip && clip->IsActive())
        return S_OK;
    if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")) && fillSignPress(x, y, hit))
        return S_OK;
    // Set before the guards below, so the click point is recorded even for a press that they then
    // stop.
    m_view->SetClickPoint(QPoint(x, y));

    const int32_t tool = currentToolType();
    // The image-placement tool never types into page objects.
    if (tool == kToolImagePlacement)
        return S_OK;
    if ((tool == kToolTextBox || m_document->GetEditKind() == kEditKindTypewriter)
        && m_document->IsSigned())
        return S_OK;

    const PdfAnnotationHandle handle = manager->HitTestAt(QPoint(x, y), 3);
    const int32_t type = manager->GetAnnotationType(handle, 0);
    // In a read-only document form fields take no press, except signature fields that are already
    // signed.
    if ((type == kTypeFormField29 || manager->IsFormFieldType(type))
        && !manager->IsSignedSignatureField(handle) && m_document->IsReadOnly())
        return S_OK;
    if (m_document->GetEditKind() == 0) {
        const bool canFill
            = moranehelper::CheckDocumentPermission(m_document, kFillFormsPermission, false);
        if (m_document->IsSigned() && manager->IsValid(handle))
            return S_OK;
        // The permission is asked again with true only for a signature field that passes the state
        // and lock tests. The press stops only if that second call refuses as well.
        if (!canFill && type == kTypeSignatureField && manager->GetSignatureState(handle) != 1
            && manager->IsSignatureFieldLocked(handle) == 0
            && !moranehelper::CheckDocumentPermission(m_document, kFillFormsPermission, true))
            return S_OK;
    }

    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    auto* object = static_cast<IZObjectEditor*>(under.object());
    // A point inside a valid text box rectangle ends the press here, before the page object hears
    // of it.
    if (!object || editor->GetTextBoxRectAt(x, y).isValid())
        return S_OK;
    const QPointF p = pressPointOnPage(object, x, y);
    // Must be read before the press is passed on, which may activate the object. The comparison
    // further down uses it to tell a newly active object from one that already was.
    const bool wasActive = object->IsActive();

    IZViewTool* controller = m_view->GetToolController();
    const bool areaPress
        = ((hit && hit->kind == kHitSelection) || (controller && controller->IsSelecting()))
        && type == 0;
    IZPdfFormManager* forms = m_document->GetFormManager();
    // A press on a selection, or during selecting, with annotation type 0 goes to the view unless
    // a form mark is pending. Editing in the object ends first, and the block after PressAt is
    // skipped, so the press is not forwarded twice.
    const bool handOn = areaPress && !(forms && forms->IsMarkPending());
    if (handOn) {
        object->EndEditing();
        m_view->ForwardPress(object, int32_t(flags));
    }
    // PressAt comes last so that the object is not pressed at all where forms may not be edited or
    // are being designed.
    const bool taken = canEditForms() && !m_document->IsFormEditMode()
        && object->PressAt(float(p.x()), float(p.y()), flags);

    if (!handOn && mayAnnotate(type) && taken && !m_document->IsSigned()) {
        if (typesIntoText(type)) {
            // The right needed depends on how the text comes in: with the text box tool it is 32,
            // with no tool and another edit kind it is 256.
            const uint32_t mask
                = (tool == kToolTextBox || tool == kToolTypewriter || tool == kToolCallout
                      || m_document->GetEditKind() == kEditKindTypewriter)
                ? kAnnotatePermission
                : kFillFormsPermission;
            // PressAt has already run by now, so a refusal must also end the editing it may have
            // started.
            if (!moranehelper::CheckDocumentPermission(m_document, mask, false)) {
                moranehelper::CheckDocumentPermission(m_document, mask, true);
                object->EndEditing();
                return S_OK;
            }
        }
        if (isFormComponentType(type)) {
            ComPtr<IZComponentService> components;
            if (m_application)
                m_application->GetComponentService(components.put());
            // Offering the plug-in does not stop the press; it is still forwarded below.
            if (components && !components->IsFormComponentReady()
                && manager->NeedsFormPlugin(handle)) {
                moranehelper::SendUsageEventField(
                    QStringLiteral("pdf_basicfunc_form_plugindownload"), QStringLiteral("source"),
                    QStringLiteral("click_formfill"));
                window->ShowFormPluginDownload();
            }
        }
        // Pressing an annotation of type 3 leaves text box mode, and the edit kind is reset before
        // the view receives the press.
        if (editor->IsTextBoxMode() && type == 3) {
            editor->SetTextBoxMode(false);
            m_document->SetEditKind(0);
        }
        m_view->ForwardPress(object, int32_t(flags));
    }

    // Asks for the active annotation rather than the handle found earlier, since the press may
    // have made another one active. Only an empty box of type 3 gets the date, so existing text is
    // not overwritten.
    if (m_document->IsFormFillMode() && forms && forms->GetActiveDateKind() != 0
        && m_view->GetObjectEditor()) {
        const PdfAnnotationHandle active = manager->GetActiveAnnotation();
        if (manager->IsValid(active) && manager->GetAnnotationType(active, 0) == 3
            && manager->GetAnnotationText(active).isEmpty()) {
            tvoPdfWriteStringInFreeTextEditNotify record(kNotifyWriteDate, m_view);
            m_view->Notify(&record);
        }
    }

    // The pressed object's kind and the view's current editor are both read after the press,
    // because it may have changed which object is being edited.
    const int32_t k = object->GetObjectKind();
    IZObjectEditor* edited = m_view->GetObjectEditor();
    auto clearSelection = [controller] {
        if (controller)
            controller->Clear();
    };
    auto notifyKind = [this] {
        tvoNotify record(kNotifyEditorKind, m_view);
        m_view->Notify(&record);
    };
    // The first matching branch wins. During text editing the kind comes from the view's editor,
    // not from the pressed object, and nothing below is tried even if no editor is active.
    if (m_document->IsTextEditing()) {
        if (edited && object->IsActive()) {
            const int32_t editedKind = edited->GetObjectKind();
            if (editedKind == 6 || editedKind == 7 || editedKind == 8) {
                clearSelection();
                if (editor->GetEditMode() != kEditorModeTextBox) {
                    editor->SetEditMode(kEditorModeTextBox);
                    window->SetActiveAnnotationType(3);
                }
                window->SetTextEditMode(true);
            } else if (editedKind == 1) {
                window->SetTextEditMode(true);
            }
        }
    } else if (m_document->IsPathEditing() && k == 3) {
        window->SetPathEditMode(true);
    } else if (m_document->IsOtherEditing() && k == 15) {
        window->SetOtherEditMode(true);
    } else if (k == 16) {
        // Nothing to switch for it.
    } else if (!wasActive && object->IsActive() && manager->IsValid(handle)) {
        applyObjectKindToEditor(k, window.get());
        notifyKind();
        clearSelection();
    } else if (currentPointerMode() == 1) {
        applyObjectKindToEditor(k, window.get());
        // The mode is read after the call above may have changed it. Kind 0 in mode 3, for
        // example, has just been reset to 0 and sends no notice, while kind 7 ends in mode 6 and
        // does.
        if (k == 6 || k == 8 || editor->GetEditMode() != 0)
            notifyKind();
    }
    return S_OK;
}
