// Every pair of the answer table: a scripted answer changes what the
// operation answers through its interface, "clear" brings the object's own
// state back, and what the table does not list is refused.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/os/pointer.h"
#include "testhost/annotmanager.h"
#include "testhost/answers.h"
#include "testhost/application.h"
#include "testhost/automation.h"
#include "testhost/command_list.h"
#include "testhost/content_edit.h"
#include "testhost/docinfo.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/gesture.h"
#include "testhost/hostobject.h"
#include "testhost/layout_ops.h"
#include "testhost/mainwindow.h"
#include "testhost/menus.h"
#include "testhost/notify.h"
#include "testhost/page_ops.h"
#include "testhost/params.h"
#include "testhost/services.h"
#include "testhost/settings.h"
#include "testhost/siblings.h"
#include "testhost/strings.h"
#include "testhost/testhost.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace {

using testhost::HostObject;

// Gets from the common base HostObject to the interface a probe wants to call. Nothing in
// HostObject's type says which interfaces an object has, so the question is put to the live object
// at run time. The pointer that comes back is borrowed: no reference is added here, and the probes
// do not release it, unlike the interface pointers they receive through out parameters.
template <typename Interface> Interface* as(HostObject& o)
{
    // The pointer form of dynamic_cast answers null on a mismatch, where the reference form would
    // throw. A static_cast could not be used here, because an interface need not derive from
    // HostObject: the cast may have to go sideways, through the complete object that has both as
    // bases.
    auto* i = dynamic_cast<Interface*>(&o);
    // A mismatch means that a probe names the wrong interface for its object, or that the object
    // stopped implementing it. The object's name goes into the message because the template itself
    // is shared by the probes and says nothing of the caller.
    if (!i)
        ADD_FAILURE() << o.objectName().toStdString() << " lacks the interface";
    // The result points into the object itself, so it is good for as long as that object lives; a
    // probe uses it within a single call.
    return i;
}

// Each answer written as set host reads it.
QString shown(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
// Takes the integer types of whatever width and sign the operations return. Without it an int32_t
// would be ambiguous, as it converts equally well to bool and to double. For a bool the plain
// overload above wins, because a non-template is preferred when both match exactly. The constraint
// keeps other types out: a float, for instance, promotes to double and takes that overload.
template <typename T> std::enable_if_t<std::is_integral_v<T>, QString> shown(T v)
{
    // Decimal, with the sign of the type: an int32_t of -1 becomes "-1", while a uint32_t with the
    // same bits becomes "4294967295". A change of signedness in an interface therefore changes the
    // text that is compared. Both of these texts still fit the 64-bit number that unlike() parses.
    return QString::number(v);
}
// Uses Qt's default of six significant digits with no padding zeros: 612 gives "612", 0.5 gives
// "0.5" and 1.23456789 gives "1.23457". Two doubles that agree in six digits compare equal in
// these tests, which also hides the tiny differences that arithmetic on doubles leaves.
QString shown(double v) { return QString::number(v); }
// Text passes through without quotes. The quotes belong to the way a text answer is written in a
// script, not to the answer, so unlike() returns the two spellings separately. Having this
// overload lets a probe wrap a text answer in the same way as a number.
QString shown(const QString& v) { return v; }
// The same "X,Y" in which a point is scripted, with no spaces, so that one string can serve both
// as the value set and as the answer expected. Whole coordinates show no decimals: QPointF(30, 40)
// gives "30,40".
QString shown(const QPointF& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
// Position and size, not two corners: a rectangle from (3,4) to (53,64) is shown as "3,4,50,60".
// The order has to stay that of the scripted form, X,Y,W,H, because the comparison is made on the
// text as a whole.
QString shown(const QRectF& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
// Goes through QRectF so that both rectangle types give the same text. The conversion carries over
// x, y, width and height; QRect's right() and bottom() are not involved, which for integer
// rectangles lie one less than x plus width and y plus height. The explicit QRectF also selects
// the overload above instead of calling this one again.
QString shown(const QRect& r) { return shown(QRectF(r)); }
// Integer points take the route of QPointF for the same reason, so an operation may return either
// type without its expected text changing.
QString shown(const QPoint& p) { return shown(QPointF(p)); }
// A handle is represented by its first word alone, in decimal, which lets unlike() treat it as a
// number. Other parts of the handle are not compared by these tests. An empty handle, made with
// braces as the probes make it, has a zero here and shows as "0".
QString shown(const PdfAnnotationHandle& h) { return QString::number(h.word1); }

using Probe = std::function<QString(HostObject&)>;
// A named point is needed because PageAtPoint takes the address of one, and a temporary has none
// to give; HitTestAt uses the same point by value or reference. At namespace scope it can be named
// in the probes without a capture, and it outlives their calls. It has to be declared before the
// table whose lambdas mention it.
const QPoint kPoint(10, 10);

// How the library calls each operation, and its answer as text.
const std::map<QString, Probe>& probes()
{
    // clang-format off
    static const std::map<QString, Probe> table {
        { "<doc>.AreAnnotationsHidden", [](HostObject& o) { return shown(as<IZDocument>(o)->AreAnnotationsHidden()); } },
        { "<doc>.CanModify", [](HostObject& o) { return shown(as<IZDocument>(o)->CanModify()); } },
        { "<doc>.CanSelectEbookText", [](HostObject& o) { return shown(as<IZDocument>(o)->CanSelectEbookText()); } },
        { "<doc>.DetectScannedFile", [](HostObject& o) { return shown(as<IZDocument>(o)->DetectScannedFile(0, 0, 0)); } },
        { "<doc>.GetDocumentState", [](HostObject& o) { return shown(as<IZDocument>(o)->GetDocumentState()); } },
        { "<doc>.GetDocumentType", [](HostObject& o) { return shown(as<IZDocument>(o)->GetDocumentType()); } },
        { "<doc>.GetEditKind", [](HostObject& o) { return shown(as<IZDocument>(o)->GetEditKind()); } },
        { "<doc>.GetEditState", [](HostObject& o) { return shown(as<IZDocument>(o)->GetEditState()); } },
        { "<doc>.GetFileInfo", [](HostObject& o) { BSTR path = nullptr; const HRESULT r = as<IZDocument>(o)->GetFileInfo(&path); SysFreeString(path); return shown(r); } },
        { "<doc>.GetFilePath", [](HostObject& o) { BSTR path = nullptr; const HRESULT r = as<IZDocument>(o)->GetFilePath(&path); SysFreeString(path); return shown(r); } },
        { "<doc>.GetPageCount", [](HostObject& o) { return shown(as<IZDocument>(o)->GetPageCount()); } },
        { "<doc>.GetPageOrientation", [](HostObject& o) { return shown(as<IZDocument>(o)->GetPageOrientation(0)); } },
        { "<doc>.GetPageRotation", [](HostObject& o) { return shown(as<IZDocument>(o)->GetPageRotation(0)); } },
        { "<doc>.GetPageRotationCount", [](HostObject& o) { return shown(as<IZDocument>(o)->GetPageRotationCount()); } },
        { "<doc>.GetPermissionValue", [](HostObject& o) { return shown(as<IZDocument>(o)->GetPermissionValue()); } },
        { "<doc>.GetPermissions", [](HostObject& o) { return shown(as<IZDocument>(o)->GetPermissions()); } },
        { "<doc>.GetResizableSelection", [](HostObject& o) { return shown(as<IZDocument>(o)->GetResizableSelection()); } },
        { "<doc>.GetSaveKind", [](HostObject& o) { return shown(as<IZDocument>(o)->GetSaveKind()); } },
        { "<doc>.GetSaveState", [](HostObject& o) { return shown(as<IZDocument>(o)->GetSaveState()); } },
        { "<doc>.GetSecurityType", [](HostObject& o) { return shown(as<IZDocument>(o)->GetSecurityType()); } },
        { "<doc>.HasNoFileLocation", [](HostObject& o) { return shown(as<IZDocument>(o)->HasNoFileLocation()); } },
        { "<doc>.HasProcessRecord", [](HostObject& o) { return shown(as<IZDocument>(o)->HasProcessRecord(QString())); } },
        { "<doc>.HasUnsavedEditorChanges", [](HostObject& o) { return shown(as<IZDocument>(o)->HasUnsavedEditorChanges()); } },
        { "<doc>.IsCollection", [](HostObject& o) { return shown(as<IZDocument>(o)->IsCollection()); } },
        { "<doc>.IsContentEditorOpen", [](HostObject& o) { return shown(as<IZDocument>(o)->IsContentEditorOpen()); } },
        { "<doc>.IsDoubleLayer", [](HostObject& o) { return shown(as<IZDocument>(o)->IsDoubleLayer(0)); } },
        { "<doc>.IsEditingRestricted", [](HostObject& o) { return shown(as<IZDocument>(o)->IsEditingRestricted()); } },
        { "<doc>.IsEncrypted", [](HostObject& o) { return shown(as<IZDocument>(o)->IsEncrypted()); } },
        { "<doc>.IsFormEditMode", [](HostObject& o) { return shown(as<IZDocument>(o)->IsFormEditMode()); } },
        { "<doc>.IsFormFillMode", [](HostObject& o) { return shown(as<IZDocument>(o)->IsFormFillMode()); } },
        { "<doc>.IsFormHighlightAvailable", [](HostObject& o) { return shown(as<IZDocument>(o)->IsFormHighlightAvailable(0)); } },
        { "<doc>.IsFullScreenRefused", [](HostObject& o) { return shown(as<IZDocument>(o)->IsFullScreenRefused()); } },
        { "<doc>.IsHandToolPreferred", [](HostObject& o) { return shown(as<IZDocument>(o)->IsHandToolPreferred()); } },
        { "<doc>.IsImageEditing", [](HostObject& o) { return shown(as<IZDocument>(o)->IsImageEditing()); } },
        { "<doc>.IsInteractionPending", [](HostObject& o) { return shown(as<IZDocument>(o)->IsInteractionPending()); } },
        { "<doc>.IsModified", [](HostObject& o) { return shown(as<IZDocument>(o)->IsModified()); } },
        { "<doc>.IsOtherEditing", [](HostObject& o) { return shown(as<IZDocument>(o)->IsOtherEditing()); } },
        { "<doc>.IsOutputRestricted", [](HostObject& o) { return shown(as<IZDocument>(o)->IsOutputRestricted()); } },
        { "<doc>.IsPathEditing", [](HostObject& o) { return shown(as<IZDocument>(o)->IsPathEditing()); } },
        { "<doc>.IsPermissionRestricted", [](HostObject& o) { return shown(as<IZDocument>(o)->IsPermissionRestricted()); } },
        { "<doc>.IsPlacementMode", [](HostObject& o) { return shown(as<IZDocument>(o)->IsPlacementMode()); } },
        { "<doc>.IsReadOnly", [](HostObject& o) { return shown(as<IZDocument>(o)->IsReadOnly()); } },
        { "<doc>.IsScanned", [](HostObject& o) { return shown(as<IZDocument>(o)->IsScanned(0)); } },
        { "<doc>.IsScannedByContent", [](HostObject& o) { return shown(as<IZDocument>(o)->IsScannedByContent(0, 0, 0, 0, false, 0, false)); } },
        { "<doc>.IsSignRemindEnabled", [](HostObject& o) { return shown(as<IZDocument>(o)->IsSignRemindEnabled()); } },
        { "<doc>.IsSignatureGuarded", [](HostObject& o) { return shown(as<IZDocument>(o)->IsSignatureGuarded()); } },
        { "<doc>.IsSigned", [](HostObject& o) { return shown(as<IZDocument>(o)->IsSigned()); } },
        { "<doc>.IsSuperNoteMode", [](HostObject& o) { return shown(as<IZDocument>(o)->IsSuperNoteMode()); } },
        { "<doc>.IsTextEditing", [](HostObject& o) { return shown(as<IZDocument>(o)->IsTextEditing()); } },
        { "<doc>.IsTypewriterFillEnabled", [](HostObject& o) { return shown(as<IZDocument>(o)->IsTypewriterFillEnabled()); } },
        { "<doc>.IsUntitled", [](HostObject& o) { return shown(as<IZDocument>(o)->IsUntitled()); } },
        { "<doc>.IsXfa", [](HostObject& o) { return shown(as<IZDocument>(o)->IsXfa()); } },
        { "<doc>.OpenAttachment", [](HostObject& o) { PdfAttachmentInfo p1 {}; return shown(as<IZDocument>(o)->OpenAttachment(u"x", &p1)); } },
        { "<doc>.PrepareSaveCopy", [](HostObject& o) { QString p0 {}; return shown(as<IZDocument>(o)->PrepareSaveCopy(&p0, false)); } },
        { "<doc>.PromptSave", [](HostObject& o) { QString p4 {}; return shown(as<IZDocument>(o)->PromptSave(u"x", false, false, false, &p4, 0)); } },
        { "<doc>.QueryBlockingObjects", [](HostObject& o) { PdfBlockingObjects p0 {}; return shown(as<IZDocument>(o)->QueryBlockingObjects(&p0)); } },
        { "<doc>.RequiresSaveBeforeErase", [](HostObject& o) { return shown(as<IZDocument>(o)->RequiresSaveBeforeErase()); } },
        { "<doc>.RotateViewPages", [](HostObject& o) { return shown(as<IZDocument>(o)->RotateViewPages(nullptr, 0, 0)); } },
        { "<doc>.Save", [](HostObject& o) { return shown(as<IZDocument>(o)->Save(false)); } },
        { "<doc>.SaveBackupDocument", [](HostObject& o) { return shown(as<IZDocument>(o)->SaveBackupDocument(0, false)); } },
        { "<doc>.SaveInPlace", [](HostObject& o) { return shown(as<IZDocument>(o)->SaveInPlace(false)); } },
        { "<doc>.SaveToPath", [](HostObject& o) { return shown(as<IZDocument>(o)->SaveToPath(QString())); } },
        { "<doc>.ShouldShowFormFillTip", [](HostObject& o) { return shown(as<IZDocument>(o)->ShouldShowFormFillTip()); } },
        { "<doc>.VerifyAllSignatures", [](HostObject& o) { return shown(as<IZDocument>(o)->VerifyAllSignatures(false)); } },
        { "AnnotationManager.AddFileAttachmentAt", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->AddFileAttachmentAt(0, 0, 0, u"x")); } },
        { "AnnotationManager.AddMeasurePoint", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->AddMeasurePoint(0, 0)); } },
        { "AnnotationManager.CanResizeType", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->CanResizeType(0)); } },
        { "AnnotationManager.CanShowEraserMenu", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->CanShowEraserMenu(QPoint())); } },
        { "AnnotationManager.CreateNoteAt", [](HostObject& o) { PdfAnnotationHandle p3 {}; return shown(as<IZPdfAnnotationManager>(o)->CreateNoteAt(0, 0, 0, &p3)); } },
        { "AnnotationManager.FinishPendingEdits", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->FinishPendingEdits(0, 0, 0)); } },
        { "AnnotationManager.GetActiveAnnotation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetActiveAnnotation()); } },
        { "AnnotationManager.GetActiveSignatureIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetActiveSignatureIndex()); } },
        { "AnnotationManager.GetActiveSignatureInfo", [](HostObject& o) { PdfSignatureInfo info {}; as<IZPdfAnnotationManager>(o)->GetActiveSignatureInfo(&info); return info.texts[2]; } },
        { "AnnotationManager.GetAnnotationBounds", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetAnnotationBounds(PdfAnnotationHandle {})); } },
        { "AnnotationManager.GetAnnotationTag", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetAnnotationTag(PdfAnnotationHandle {})); } },
        { "AnnotationManager.GetAnnotationText", [](HostObject& o) { return as<IZPdfAnnotationManager>(o)->GetAnnotationText(PdfAnnotationHandle {}); } },
        { "AnnotationManager.GetAnnotationType", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetAnnotationType(PdfAnnotationHandle {}, 0)); } },
        { "AnnotationManager.GetAttachmentInfo", [](HostObject& o) { PdfAttachmentInfo info; const PdfAnnotationHandle h {}; as<IZPdfAnnotationManager>(o)->GetAttachmentInfo(&info, &h); return info.name; } },
        { "AnnotationManager.GetCorrectionFluidCap", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetCorrectionFluidCap()); } },
        { "AnnotationManager.GetCorrectionFluidColorFlag", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetCorrectionFluidColorFlag()); } },
        { "AnnotationManager.GetCorrectionFluidStyle", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetCorrectionFluidStyle()); } },
        { "AnnotationManager.GetCorrectionFluidStyleForIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetCorrectionFluidStyleForIndex(0)); } },
        { "AnnotationManager.GetCorrectionFluidStyleIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetCorrectionFluidStyleIndex(0)); } },
        { "AnnotationManager.GetDefaultBorderStyle", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetDefaultBorderStyle(0)); } },
        { "AnnotationManager.GetDefaultLineEnding", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetDefaultLineEnding(0)); } },
        { "AnnotationManager.GetDefaultLineWidth", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetDefaultLineWidth(0)); } },
        { "AnnotationManager.GetDefaultOpacity", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetDefaultOpacity(0)); } },
        { "AnnotationManager.GetDefaultStyleString", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetDefaultStyleString(0)); } },
        { "AnnotationManager.GetEditingAnnotation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetEditingAnnotation()); } },
        { "AnnotationManager.GetEscapeLatch", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetEscapeLatch()); } },
        { "AnnotationManager.GetHitAnnotation", [](HostObject& o) { PdfAnnotationHandle h {}; as<IZPdfAnnotationManager>(o)->GetHitAnnotation(&h); return shown(h); } },
        { "AnnotationManager.GetInkColorIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkColorIndex(QColor())); } },
        { "AnnotationManager.GetInkOpacity", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkOpacity()); } },
        { "AnnotationManager.GetInkOpacityForIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkOpacityForIndex(0)); } },
        { "AnnotationManager.GetInkOpacityIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkOpacityIndex(0)); } },
        { "AnnotationManager.GetInkWidth", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkWidth(0)); } },
        { "AnnotationManager.GetInkWidthForIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkWidthForIndex(0)); } },
        { "AnnotationManager.GetInkWidthIndex", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetInkWidthIndex(0)); } },
        { "AnnotationManager.GetMenuAnnotation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetMenuAnnotation()); } },
        { "AnnotationManager.GetMovingAnnotation", [](HostObject& o) { PdfAnnotationHandle h {}; as<IZPdfAnnotationManager>(o)->GetMovingAnnotation(&h); return shown(h); } },
        { "AnnotationManager.GetParentAnnotation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetParentAnnotation(PdfAnnotationHandle {})); } },
        { "AnnotationManager.GetPendingEraseCount", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetPendingEraseCount()); } },
        { "AnnotationManager.GetPendingTextEdits", [](HostObject& o) { QStringList edits; as<IZPdfAnnotationManager>(o)->GetPendingTextEdits(&edits); return edits.join(QLatin1Char('|')); } },
        { "AnnotationManager.GetPlayInkColorName", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetPlayInkColorName(0)); } },
        { "AnnotationManager.GetPopupOf", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetPopupOf(PdfAnnotationHandle {})); } },
        { "AnnotationManager.GetResizingAnnotation", [](HostObject& o) { PdfAnnotationHandle h {}; as<IZPdfAnnotationManager>(o)->GetResizingAnnotation(&h); return shown(h); } },
        { "AnnotationManager.GetReviewState", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetReviewState(PdfAnnotationHandle {})); } },
        { "AnnotationManager.GetSignatureState", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetSignatureState(PdfAnnotationHandle {})); } },
        { "AnnotationManager.GetSnapPoint", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetSnapPoint(PdfAnnotationHandle {}, 10, 10, 5)); } },
        { "AnnotationManager.GetUnderlineKind", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->GetUnderlineKind()); } },
        { "AnnotationManager.HandleAtPoint", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HandleAtPoint(PdfAnnotationHandle {}, 10, 10)); } },
        { "AnnotationManager.HasContextMenu", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HasContextMenu(PdfAnnotationHandle {})); } },
        { "AnnotationManager.HasHoverAnnotation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HasHoverAnnotation()); } },
        { "AnnotationManager.HasPlayInk", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HasPlayInk()); } },
        { "AnnotationManager.HasVertexHandles", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HasVertexHandles(0)); } },
        { "AnnotationManager.HitTestAt", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HitTestAt(kPoint, 0)); } },
        { "AnnotationManager.HitsErasable", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HitsErasable(QPointF())); } },
        { "AnnotationManager.HitsTarget", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->HitsTarget(QPointF())); } },
        { "AnnotationManager.IsActivatableField", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsActivatableField(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsAnnotationEditing", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsAnnotationEditing()); } },
        { "AnnotationManager.IsBatchSignature", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsBatchSignature(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsCorrecting", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsCorrecting()); } },
        { "AnnotationManager.IsCreatingBusy", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsCreatingBusy()); } },
        { "AnnotationManager.IsEditingBusy", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsEditingBusy()); } },
        { "AnnotationManager.IsErasing", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsErasing()); } },
        { "AnnotationManager.IsFieldReadOnly", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsFieldReadOnly(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsFormFieldType", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsFormFieldType(0)); } },
        { "AnnotationManager.IsInking", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsInking()); } },
        { "AnnotationManager.IsMeasuring", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsMeasuring()); } },
        { "AnnotationManager.IsMediaAnnotation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsMediaAnnotation(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsMoveBlocked", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsMoveBlocked()); } },
        { "AnnotationManager.IsMoving", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsMoving()); } },
        { "AnnotationManager.IsPendingOperation", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsPendingOperation()); } },
        { "AnnotationManager.IsPlayToolbarShown", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsPlayToolbarShown()); } },
        { "AnnotationManager.IsPopupOpen", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsPopupOpen(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsResizing", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsResizing()); } },
        { "AnnotationManager.IsSecondaryDragging", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsSecondaryDragging()); } },
        { "AnnotationManager.IsSelectionEmpty", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsSelectionEmpty()); } },
        { "AnnotationManager.IsSignableSignatureField", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsSignableSignatureField(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsSignatureFieldLocked", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsSignatureFieldLocked(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsSignedSignatureField", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsSignedSignatureField(PdfAnnotationHandle {})); } },
        { "AnnotationManager.IsValid", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->IsValid(PdfAnnotationHandle {})); } },
        { "AnnotationManager.NeedsFormPlugin", [](HostObject& o) { return shown(as<IZPdfAnnotationManager>(o)->NeedsFormPlugin(PdfAnnotationHandle {})); } },
        { "Application.BeginOpenFileList", [](HostObject& o) { return shown(as<IZApplication>(o)->BeginOpenFileList(false)); } },
        { "Application.BrowseForFiles", [](HostObject& o) { BSTR path = nullptr; as<IZApplication>(o)->BrowseForFiles(&path, 0, u"*.pdf", 0, 0); const QString text = path ? QString::fromUtf16(reinterpret_cast<const char16_t*>(path)) : QString(); SysFreeString(path); return text; } },
        { "Application.CreateBlankFile", [](HostObject& o) { return shown(as<IZApplication>(o)->CreateBlankFile(u"x")); } },
        { "Application.FinishNewFile", [](HostObject& o) { return shown(as<IZApplication>(o)->FinishNewFile(0, 0)); } },
        { "Application.GetAutoTextEditKeyPress", [](HostObject& o) { return shown(as<IZApplication>(o)->GetAutoTextEditKeyPress()); } },
        { "Application.GetOpenFlags", [](HostObject& o) { return shown(as<IZApplication>(o)->GetOpenFlags()); } },
        { "Application.IsScanUnavailable", [](HostObject& o) { return shown(as<IZApplication>(o)->IsScanUnavailable()); } },
        { "Application.PrepareNewFile", [](HostObject& o) { return shown(as<IZApplication>(o)->PrepareNewFile()); } },
        { "AttachmentPanel.GetSelectedCount", [](HostObject& o) { return shown(as<IZPdfAttachmentPanel>(o)->GetSelectedCount()); } },
        { "AutoLabeler.IsRunning", [](HostObject& o) { return shown(as<IZPdfAutoLabeler>(o)->IsRunning()); } },
        { "AutoScrollTool.IsAvailable", [](HostObject& o) { return shown(as<IZPdfAutoScrollTool>(o)->IsAvailable()); } },
        { "AutoScrollTool.IsOn", [](HostObject& o) { return shown(as<IZPdfAutoScrollTool>(o)->IsOn()); } },
        { "AutoScrollTool.IsRunning", [](HostObject& o) { return shown(as<IZPdfAutoScrollTool>(o)->IsRunning()); } },
        { "AutoScrollTool.IsScrolling", [](HostObject& o) { return shown(as<IZPdfAutoScrollTool>(o)->IsScrolling()); } },
        { "BackgroundPanel.IsVisible", [](HostObject& o) { return shown(as<IZPdfBackgroundPanel>(o)->IsVisible()); } },
        { "Catalog.GetAreas", [](HostObject& o) { std::vector<PdfCatalogArea> areas; as<IZPdfCatalog>(o)->GetAreas(&areas); QStringList s; for (const PdfCatalogArea& a : areas) s << QStringLiteral("%1,%2,%3,%4,%5").arg(a.page).arg(a.x0).arg(a.x1).arg(a.y0).arg(a.y1); return s.join(QLatin1Char(',')); } },
        { "CommandBar.ShowPopup", [](HostObject& o) { return shown(as<IZCommandBar>(o)->ShowPopup(VARIANT {}, VARIANT {})); } },
        { "CommandBars.FindBar", [](HostObject& o) { VARIANT name {}; name.vt = VT_BSTR; name.bstrVal = SysAllocString(u"Bar"); IZCommandBar* bar = nullptr; const HRESULT r = as<IZCommandBars>(o)->FindBar(name, &bar); if (bar) bar->Release(); SysFreeString(name.bstrVal); return shown(r); } },
        { "ComponentService.IsFormComponentReady", [](HostObject& o) { return shown(as<IZComponentService>(o)->IsFormComponentReady()); } },
        { "CurrentItem.GetId", [](HostObject& o) { return shown(as<IZCurrentItem>(o)->GetId()); } },
        { "CursorService.GetCursor", [](HostObject& o) { return shown(as<IZCursorService>(o)->GetCursor()); } },
        { "CursorService.GetCursorPosX", [](HostObject& o) { return shown(as<IZCursorService>(o)->GetCursorPosX()); } },
        { "CursorService.GetCursorPosY", [](HostObject& o) { return shown(as<IZCursorService>(o)->GetCursorPosY()); } },
        { "CursorService.IsCursorEnabled", [](HostObject& o) { int32_t on = 0; as<IZCursorService>(o)->IsCursorEnabled(&on); return shown(on); } },
        { "Documents.GetCount", [](HostObject& o) { return shown(as<IZDocumentManager>(o)->GetCount()); } },
        { "Documents.Open", [](HostObject& o) { IZDocument* doc = nullptr; const HRESULT r = as<IZDocumentManager>(o)->Open(u"a.pdf", 0, 0, 0, 0, 0, &doc, 0, nullptr, 0); if (doc) doc->Release(); return shown(r); } },
        { "DragOut.CanStartAt", [](HostObject& o) { return shown(as<IZDragOut>(o)->CanStartAt(0, 0)); } },
        { "DragOut.GetObjectRect", [](HostObject& o) { return shown(as<IZDragOut>(o)->GetObjectRect()); } },
        { "DragOut.IsDragging", [](HostObject& o) { return shown(as<IZDragOut>(o)->IsDragging()); } },
        { "EbookSelection.IsBusy", [](HostObject& o) { return shown(as<IZEbookSelection>(o)->IsBusy()); } },
        { "EditLock.IsLocked", [](HostObject& o) { return shown(as<IZPdfEditLock>(o)->IsLocked(false)); } },
        { "Editor.CopySelectionAsImage", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->CopySelectionAsImage(0, false)); } },
        { "Editor.GetAlignReference", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetAlignReference()); } },
        { "Editor.GetCellAlignment", [](HostObject& o) { int code = 0; as<IZPdfEditor>(o)->GetCellAlignment(&code, 0); return shown(code); } },
        { "Editor.GetContentFrameState", [](HostObject& o) { int state = 0; as<IZPdfEditor>(o)->GetContentFrameState(&state); return shown(state); } },
        { "Editor.GetCurrentObjectId", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetCurrentObjectId()); } },
        { "Editor.GetEditMode", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetEditMode()); } },
        { "Editor.GetFontSize", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetFontSize()); } },
        { "Editor.GetPathShapeKind", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetPathShapeKind()); } },
        { "Editor.GetPathState", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetPathState(0)); } },
        { "Editor.GetSelectedObjectCount", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetSelectedObjectCount()); } },
        { "Editor.GetSelectionKind", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetSelectionKind(0)); } },
        { "Editor.GetTextBoxRectAt", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->GetTextBoxRectAt(0, 0)); } },
        { "Editor.GetTextProperty", [](HostObject& o) { PdfTextProperty p0 {}; return shown(as<IZPdfEditor>(o)->GetTextProperty(&p0)); } },
        { "Editor.HasEditableSelection", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->HasEditableSelection()); } },
        { "Editor.IsCalloutMode", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsCalloutMode()); } },
        { "Editor.IsClearFormatMode", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsClearFormatMode()); } },
        { "Editor.IsContentEditing", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsContentEditing()); } },
        { "Editor.IsDrawingShape", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsDrawingShape()); } },
        { "Editor.IsFormatBrushActive", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsFormatBrushActive()); } },
        { "Editor.IsFormatBrushSticky", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsFormatBrushSticky()); } },
        { "Editor.IsHandMode", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsHandMode()); } },
        { "Editor.IsPathStepPending", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsPathStepPending()); } },
        { "Editor.IsPreRecognitionAvailable", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsPreRecognitionAvailable()); } },
        { "Editor.IsPreRecognitionOn", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsPreRecognitionOn()); } },
        { "Editor.IsTableFeatureAvailable", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsTableFeatureAvailable()); } },
        { "Editor.IsTableRecognitionOn", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsTableRecognitionOn()); } },
        { "Editor.IsTextBoxMode", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsTextBoxMode()); } },
        { "Editor.IsTypewriterMode", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsTypewriterMode()); } },
        { "Editor.IsVertexEditing", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->IsVertexEditing()); } },
        { "Editor.StepFontSize", [](HostObject& o) { return shown(as<IZPdfEditor>(o)->StepFontSize(false)); } },
        { "FillSign.CanDrag", [](HostObject& o) { return shown(as<IZPdfFillSignManager>(o)->CanDrag()); } },
        { "FillSign.GetCurrentKind", [](HostObject& o) { return shown(as<IZPdfFillSignManager>(o)->GetCurrentKind()); } },
        { "FillSign.IsDragging", [](HostObject& o) { return shown(as<IZPdfFillSignManager>(o)->IsDragging()); } },
        { "FormEditTool.NeedsPaint", [](HostObject& o) { return shown(as<IZPdfFormEditTool>(o)->NeedsPaint()); } },
        { "FormEditTool.Paint", [](HostObject& o) { return shown(as<IZPdfFormEditTool>(o)->Paint(nullptr)); } },
        { "FormManager.GetActiveDateKind", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->GetActiveDateKind()); } },
        { "FormManager.GetActiveMark", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->GetActiveMark()); } },
        { "FormManager.GetLastDateKind", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->GetLastDateKind()); } },
        { "FormManager.GetLastMark", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->GetLastMark()); } },
        { "FormManager.IsActive", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->IsActive()); } },
        { "FormManager.IsEditPending", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->IsEditPending()); } },
        { "FormManager.IsFieldHighlightOn", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->IsFieldHighlightOn()); } },
        { "FormManager.IsInputPending", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->IsInputPending()); } },
        { "FormManager.IsMarkPending", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->IsMarkPending()); } },
        { "FormManager.OnPointerMove", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->OnPointerMove(0, 0, 0, 0, 0)); } },
        { "FormManager.OnPointerPress", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->OnPointerPress(0, 0, 0, 0, 0, nullptr)); } },
        { "FormManager.OnPointerRelease", [](HostObject& o) { return shown(as<IZPdfFormManager>(o)->OnPointerRelease(0, 0, 0, 0, 0)); } },
        { "GestureTarget.GetSnapOrigin", [](HostObject& o) { double values[8] {}; return shown(as<IZGestureTarget>(o)->GetSnapOrigin(values, false)); } },
        { "GestureTarget.GetSnapRange", [](HostObject& o) { double values[8] {}; return shown(as<IZGestureTarget>(o)->GetSnapRange(values, false)); } },
        { "GestureTarget.TestFlag", [](HostObject& o) { return shown(as<IZGestureTarget>(o)->TestFlag(0)); } },
        { "History.CanGoBack", [](HostObject& o) { return shown(as<IZPdfNavigationHistory>(o)->CanGoBack()); } },
        { "History.CanGoForward", [](HostObject& o) { return shown(as<IZPdfNavigationHistory>(o)->CanGoForward()); } },
        { "ImageTool.IsActive", [](HostObject& o) { return shown(as<IZPdfImageTool>(o)->IsActive()); } },
        { "ImageTool.IsBusy", [](HostObject& o) { return shown(as<IZPdfImageTool>(o)->IsBusy()); } },
        { "InteractionTool.IsActive", [](HostObject& o) { return shown(as<IZPdfInteractionTool>(o)->IsActive()); } },
        { "Layout.GetAdjacentPage", [](HostObject& o) { int32_t page = 0; as<IZPdfViewLayout>(o)->GetAdjacentPage(false, &page); return shown(page); } },
        { "Layout.GetFitMode", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->GetFitMode()); } },
        { "Layout.GetPageLayout", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->GetPageLayout()); } },
        { "Layout.GetPageMargins", [](HostObject& o) { double v = 0, other = 0; as<IZPdfViewLayout>(o)->GetPageMargins(&v, &other); return shown(v); } },
        { "Layout.GetReadingFontProperty", [](HostObject& o) { PdfReadingFontProperty p {}; as<IZPdfViewLayout>(o)->GetReadingFontProperty(&p); return shown(p.fontSize); } },
        { "Layout.GetRotation", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->GetRotation()); } },
        { "Layout.GetScrollOffsets", [](HostObject& o) { double a = 0, b = 0; as<IZPdfViewLayout>(o)->GetScrollOffsets(&a, &b); return shown(QPointF(a, b)); } },
        { "Layout.GetZoom", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->GetZoom()); } },
        { "Layout.IsContinuous", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->IsContinuous()); } },
        { "Layout.IsContinuousRead", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->IsContinuousRead()); } },
        { "Layout.IsSeparateCover", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->IsSeparateCover()); } },
        { "Layout.ScrollBy", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->ScrollBy(0, 0, false, false, false)); } },
        { "Layout.SetBackgroundStyle", [](HostObject& o) { return shown(as<IZPdfViewLayout>(o)->SetBackgroundStyle(0)); } },
        { "LinkTool.DeleteAllLinks", [](HostObject& o) { return shown(as<IZPdfLinkTool>(o)->DeleteAllLinks()); } },
        { "LinkTool.GetSelectedLink", [](HostObject& o) { return shown(as<IZPdfLinkTool>(o)->GetSelectedLink()); } },
        { "LinkTool.IsActive", [](HostObject& o) { return shown(as<IZPdfLinkTool>(o)->IsActive()); } },
        { "MainWindow.CanOpenRecentFiles", [](HostObject& o) { return shown(as<IZMainWindow>(o)->CanOpenRecentFiles()); } },
        { "MainWindow.GetContextualTab", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetContextualTab()); } },
        { "MainWindow.GetCorrectionFluidMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetCorrectionFluidMode()); } },
        { "MainWindow.GetEraserSize", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetEraserSize()); } },
        { "MainWindow.GetImagePlacement", [](HostObject& o) { int32_t p2 {}; QRectF p3 {}; QRectF p4 {}; return shown(as<IZMainWindow>(o)->GetImagePlacement(0, 0, &p2, &p3, &p4)); } },
        { "MainWindow.GetInkPenType", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetInkPenType()); } },
        { "MainWindow.GetPointerMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetPointerMode()); } },
        { "MainWindow.GetSelectedPenType", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetSelectedPenType()); } },
        { "MainWindow.GetSidePanelState", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetSidePanelState()); } },
        { "MainWindow.GetTool", [](HostObject& o) { return shown(as<IZMainWindow>(o)->GetTool()); } },
        { "MainWindow.IsAiPictureEraseAvailable", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsAiPictureEraseAvailable()); } },
        { "MainWindow.IsAiPictureEraseMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsAiPictureEraseMode()); } },
        { "MainWindow.IsEraserPartMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsEraserPartMode()); } },
        { "MainWindow.IsFloatToolBarVisible", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsFloatToolBarVisible()); } },
        { "MainWindow.IsFreeTextBoxMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsFreeTextBoxMode()); } },
        { "MainWindow.IsGraffitiMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsGraffitiMode()); } },
        { "MainWindow.IsInstructBoxMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsInstructBoxMode()); } },
        { "MainWindow.IsShown", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsShown()); } },
        { "MainWindow.IsSignatureStartBlocked", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsSignatureStartBlocked()); } },
        { "MainWindow.IsTextCommentBoxMode", [](HostObject& o) { return shown(as<IZMainWindow>(o)->IsTextCommentBoxMode()); } },
        { "MainWindow.SaveDocumentAs", [](HostObject& o) { return shown(as<IZMainWindow>(o)->SaveDocumentAs(false, 0, QMap<QString, QVariant>())); } },
        { "MainWindow.ShouldHideViewCommands", [](HostObject& o) { return shown(as<IZMainWindow>(o)->ShouldHideViewCommands()); } },
        { "MainWindow.ShouldShowScanEditTip", [](HostObject& o) { return shown(as<IZMainWindow>(o)->ShouldShowScanEditTip()); } },
        { "MainWindow.StartDigitalSignature", [](HostObject& o) { return shown(as<IZMainWindow>(o)->StartDigitalSignature(0, 0)); } },
        { "MeasureController.GetKind", [](HostObject& o) { return shown(as<IZPdfMeasureController>(o)->GetKind()); } },
        { "MeasureController.GetMode", [](HostObject& o) { return shown(as<IZPdfMeasureController>(o)->GetMode()); } },
        { "MeasureController.IsActive", [](HostObject& o) { return shown(as<IZPdfMeasureController>(o)->IsActive()); } },
        { "MeasureController.IsHoverTracking", [](HostObject& o) { return shown(as<IZPdfMeasureController>(o)->IsHoverTracking()); } },
        { "MeasureController.IsMeasuring", [](HostObject& o) { return shown(as<IZPdfMeasureController>(o)->IsMeasuring()); } },
        { "MeasureController.IsResultPanelShown", [](HostObject& o) { return shown(as<IZPdfMeasureController>(o)->IsResultPanelShown()); } },
        { "MediaManager.GetAutoPlayState", [](HostObject& o) { bool e = false, c = false; as<IZPdfMediaManager>(o)->GetAutoPlayState(PdfAnnotationHandle {}, &e, &c); return QStringLiteral("%1,%2").arg(shown(e), shown(c)); } },
        { "MediaManager.GetClickPlayState", [](HostObject& o) { bool e = false, c = false; as<IZPdfMediaManager>(o)->GetClickPlayState(PdfAnnotationHandle {}, &e, &c); return QStringLiteral("%1,%2").arg(shown(e), shown(c)); } },
        { "MediaManager.GetEditState", [](HostObject& o) { return shown(as<IZPdfMediaManager>(o)->GetEditState()); } },
        { "MediaManager.IsAudio", [](HostObject& o) { return shown(as<IZPdfMediaManager>(o)->IsAudio(PdfAnnotationHandle {})); } },
        { "MediaManager.PreparePagesChange", [](HostObject& o) { return shown(as<IZPdfMediaManager>(o)->PreparePagesChange(nullptr)); } },
        { "MediaManager.SetAutoPlay", [](HostObject& o) { return shown(as<IZPdfMediaManager>(o)->SetAutoPlay(PdfAnnotationHandle {})); } },
        { "MediaManager.SetClickPlay", [](HostObject& o) { return shown(as<IZPdfMediaManager>(o)->SetClickPlay(PdfAnnotationHandle {})); } },
        { "NavigationPanel.GetCurrentTab", [](HostObject& o) { return shown(as<IZPdfNavigationPanel>(o)->GetCurrentTab()); } },
        { "NavigationPanel.GetState", [](HostObject& o) { return shown(as<IZPdfNavigationPanel>(o)->GetState()); } },
        { "NewFileProvider.GetPath", [](HostObject& o) { BSTR path = nullptr; const HRESULT r = as<IZNewFileProvider>(o)->GetPath(&path); SysFreeString(path); return shown(r); } },
        { "ObjectEditor.AcceptsContextAt", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->AcceptsContextAt(0, 0)); } },
        { "ObjectEditor.CharIndexAt", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->CharIndexAt(0, 0)); } },
        { "ObjectEditor.ContainsPoint", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->ContainsPoint(0, 0)); } },
        { "ObjectEditor.ExecuteCommand", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->ExecuteCommand(0, 0)); } },
        { "ObjectEditor.GetObjectId", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->GetObjectId(0)); } },
        { "ObjectEditor.GetObjectKind", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->GetObjectKind()); } },
        { "ObjectEditor.GetPageIndex", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->GetPageIndex(0)); } },
        { "ObjectEditor.GetSelection", [](HostObject& o) { int32_t a = 0, b = 0; as<IZObjectEditor>(o)->GetSelection(&a, &b); return QStringLiteral("%1,%2").arg(a).arg(b); } },
        { "ObjectEditor.GetText", [](HostObject& o) { QString text; as<IZObjectEditor>(o)->GetText(&text, 0, 5); return text; } },
        { "ObjectEditor.GetTextRange", [](HostObject& o) { return as<IZObjectEditor>(o)->GetTextRange(0, 5); } },
        { "ObjectEditor.IsActive", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->IsActive()); } },
        { "ObjectEditor.IsModified", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->IsModified()); } },
        { "ObjectEditor.KeyDown", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->KeyDown(0, 0)); } },
        { "ObjectEditor.KeyUp", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->KeyUp(0, 0)); } },
        { "ObjectEditor.OnDoubleClick", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->OnDoubleClick(0, 0)); } },
        { "ObjectEditor.OnWheelAt", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->OnWheelAt(0, 0, 0)); } },
        { "ObjectEditor.PressAt", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->PressAt(0, 0, 0)); } },
        { "ObjectEditor.SelectCharRange", [](HostObject& o) { return shown(as<IZObjectEditor>(o)->SelectCharRange(0, 0)); } },
        { "ObjectEditor.SelectCharRangeEx", [](HostObject& o) { PdfCharRange p1 {}; return shown(as<IZObjectEditor>(o)->SelectCharRangeEx(false, &p1)); } },
        { "OperationGuard.IsRestricted", [](HostObject& o) { return shown(as<IZPdfOperationGuard>(o)->IsRestricted()); } },
        { "Outline.GetChildNodes", [](HostObject& o) { return shown(as<IZPdfOutline>(o)->GetChildNodes(0, 0)); } },
        { "Outline.GetPage", [](HostObject& o) { return shown(as<IZPdfOutline>(o)->GetPage(0)); } },
        { "Outline.GetRoot", [](HostObject& o) { return shown(as<IZPdfOutline>(o)->GetRoot()); } },
        { "Outline.GetTitle", [](HostObject& o) { return as<IZPdfOutline>(o)->GetTitle(0); } },
        { "PageClipTool.GetClipRect", [](HostObject& o) { return shown(as<IZPdfPageClipTool>(o)->GetClipRect()); } },
        { "PageClipTool.HasClipRect", [](HostObject& o) { return shown(as<IZPdfPageClipTool>(o)->HasClipRect()); } },
        { "PageDisplay.GetKind", [](HostObject& o) { return shown(as<IZPdfPageDisplay>(o)->GetKind()); } },
        { "PageDisplay.GetScrollInterval", [](HostObject& o) { return shown(as<IZPdfPageDisplay>(o)->GetScrollInterval(0)); } },
        { "PageDisplay.GetSpreadRect", [](HostObject& o) { return shown(as<IZPdfPageDisplay>(o)->GetSpreadRect(0)); } },
        { "PageDisplay.IsPageReady", [](HostObject& o) { return shown(as<IZPdfPageDisplay>(o)->IsPageReady(0, 0)); } },
        { "PageObjectN.GetState", [](HostObject& o) { return shown(as<IZPdfPageObject>(o)->GetState()); } },
        { "PageSelection.CanZoomInThumbnails", [](HostObject& o) { return shown(as<IZPdfPageSelection>(o)->CanZoomInThumbnails()); } },
        { "PageSelection.CanZoomOutThumbnails", [](HostObject& o) { return shown(as<IZPdfPageSelection>(o)->CanZoomOutThumbnails()); } },
        { "PageSplitTool.IsActive", [](HostObject& o) { return shown(as<IZPdfPageSplitTool>(o)->IsActive()); } },
        { "PageTransform.PageToView", [](HostObject& o) { return shown(as<IZPdfPageTransform>(o)->PageToView(0, 0, QRectF(), 0)); } },
        { "PageViewN.GetClipRect", [](HostObject& o) { return shown(as<IZPdfPageView>(o)->GetClipRect()); } },
        { "PageViewN.GetRect", [](HostObject& o) { return shown(as<IZPdfPageView>(o)->GetRect()); } },
        { "PageViewN.GetRotation", [](HostObject& o) { return shown(as<IZPdfPageView>(o)->GetRotation()); } },
        { "PaneN.GetId", [](HostObject& o) { return shown(as<IZPdfViewPane>(o)->GetId()); } },
        { "PaneN.IsDisabled", [](HostObject& o) { return shown(as<IZPdfViewPane>(o)->IsDisabled()); } },
        { "PaneN.OwnsCursor", [](HostObject& o) { return shown(as<IZPdfViewPane>(o)->OwnsCursor()); } },
        { "Panes.IsEndReached", [](HostObject& o) { return shown(as<IZPdfViewPanes>(o)->IsEndReached()); } },
        { "Panes.OnEvent", [](HostObject& o) { return shown(as<IZPdfViewPanes>(o)->OnEvent(0, 0, 0)); } },
        { "Panes.OnPaint", [](HostObject& o) { return shown(as<IZPdfViewPanes>(o)->OnPaint(nullptr)); } },
        { "PathMaskTool.GetKnobRect", [](HostObject& o) { return shown(as<IZPdfPathMaskTool>(o)->GetKnobRect()); } },
        { "PathMaskTool.GetMaskRect", [](HostObject& o) { return shown(as<IZPdfPathMaskTool>(o)->GetMaskRect()); } },
        { "PdfWindow.BlocksFullScreen", [](HostObject& o) { return shown(as<IZDocumentWindow>(o)->BlocksFullScreen()); } },
        { "PendingTask.IsReadingOrderShown", [](HostObject& o) { return shown(as<IZPdfPendingTask>(o)->IsReadingOrderShown()); } },
        { "PendingTask.IsReplaceTextMode", [](HostObject& o) { return shown(as<IZPdfPendingTask>(o)->IsReplaceTextMode()); } },
        { "PlayTool.CanGoToLastViewed", [](HostObject& o) { return shown(as<IZPdfPlayTool>(o)->CanGoToLastViewed()); } },
        { "PlayTool.CanPlayBack", [](HostObject& o) { return shown(as<IZPdfPlayTool>(o)->CanPlayBack()); } },
        { "PlayTool.GetPointerDisplay", [](HostObject& o) { return shown(as<IZPdfPlayTool>(o)->GetPointerDisplay()); } },
        { "Pointer.GetPos", [](HostObject& o) { return QStringLiteral("%1,%2").arg(zos::pointerPos().x()).arg(zos::pointerPos().y()); } },
        { "PortfolioPanel.CanPrint", [](HostObject& o) { return shown(as<IZPortfolioPanel>(o)->CanPrint()); } },
        { "ReadingOrder.IsPanelMode", [](HostObject& o) { return shown(as<IZPdfReadingOrder>(o)->IsPanelMode()); } },
        { "ReadingOrder.IsReplaceTextMode", [](HostObject& o) { return shown(as<IZPdfReadingOrder>(o)->IsReplaceTextMode()); } },
        { "RecentFile.Open", [](HostObject& o) { IUnknown* opened = nullptr; const HRESULT r = as<IZRecentFileItem>(o)->Open(&opened); if (opened) opened->Release(); return shown(r); } },
        { "RepairService.IsAvailable", [](HostObject& o) { return shown(as<IZPdfRepairService>(o)->IsAvailable()); } },
        { "RepairService.IsRepairing", [](HostObject& o) { return shown(as<IZPdfRepairService>(o)->IsRepairing()); } },
        { "RightsPolicy.CanAnnotate", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->CanAnnotate()); } },
        { "RightsPolicy.CanExport", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->CanExport()); } },
        { "RightsPolicy.CanModify", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->CanModify()); } },
        { "RightsPolicy.CanSaveAs", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->CanSaveAs()); } },
        { "RightsPolicy.IsActive", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->IsActive()); } },
        { "RightsPolicy.IsFormEditAllowed", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->IsFormEditAllowed()); } },
        { "RightsPolicy.IsUseAllowed", [](HostObject& o) { return shown(as<IZPdfRightsPolicy>(o)->IsUseAllowed()); } },
        { "ScrollArea.CanScroll", [](HostObject& o) { return shown(as<IZPdfScrollArea>(o)->CanScroll()); } },
        { "ScrollArea.GetLineStep", [](HostObject& o) { return shown(as<IZPdfScrollArea>(o)->GetLineStep()); } },
        { "Scroller.GetAxisMode", [](HostObject& o) { return shown(as<IZGestureScroller>(o)->GetAxisMode(0)); } },
        { "Scroller.GetSwipeAngleTolerance", [](HostObject& o) { return shown(as<IZGestureScroller>(o)->GetSwipeAngleTolerance()); } },
        { "Scroller.IsScrollEnabled", [](HostObject& o) { return shown(as<IZGestureScroller>(o)->IsScrollEnabled()); } },
        { "SearchPane.GetState", [](HostObject& o) { return shown(as<IZSearchPane>(o)->GetState()); } },
        { "SidePanelHost.IsFirstKindAvailable", [](HostObject& o) { return shown(as<IZSidePanelHost>(o)->IsFirstKindAvailable()); } },
        { "SplitTool.HitTest", [](HostObject& o) { return shown(as<IZPdfSplitTool>(o)->HitTest(0, 0)); } },
        { "SplitTool.IsEditing", [](HostObject& o) { return shown(as<IZPdfSplitTool>(o)->IsEditing()); } },
        { "SuperNoteLayer.Deselect", [](HostObject& o) { return shown(as<IZSuperNoteLayer>(o)->Deselect()); } },
        { "SuperNoteLayer.GetCurrentPage", [](HostObject& o) { return shown(as<IZSuperNoteLayer>(o)->GetCurrentPage()); } },
        { "SuperNoteLayer.HitTest", [](HostObject& o) { return shown(as<IZSuperNoteLayer>(o)->HitTest(0, 0, 0)); } },
        { "SuperNoteLayer.OnPointer", [](HostObject& o) { return shown(as<IZSuperNoteLayer>(o)->OnPointer(0, 0, 0, 0, 0, 0)); } },
        { "TextSelection.ContainsPoint", [](HostObject& o) { return shown(as<IZPdfTextSelection>(o)->ContainsPoint(0, 0)); } },
        { "TextSelection.GetCaret", [](HostObject& o) { int32_t value = 0; QRectF rect; return shown(as<IZPdfTextSelection>(o)->GetCaret(&value, &rect)); } },
        { "TextSelection.GetRect", [](HostObject& o) { return shown(as<IZPdfTextSelection>(o)->GetRect()); } },
        { "TextSelection.GetSegmentCount", [](HostObject& o) { return shown(as<IZPdfTextSelection>(o)->GetSegmentCount()); } },
        { "TextSelection.GetSegments", [](HostObject& o) { QStringList s; for (const PdfTextSegment& p : as<IZPdfTextSelection>(o)->GetSegments()) s << QStringLiteral("%1,%2,%3,%4,%5").arg(p.page).arg(p.x).arg(p.y).arg(p.width).arg(p.height); return s.join(QLatin1Char(',')); } },
        { "TextSelection.IsEmpty", [](HostObject& o) { return shown(as<IZPdfTextSelection>(o)->IsEmpty()); } },
        { "ThumbnailPane.GetFocusPage", [](HostObject& o) { return shown(as<IZPdfThumbnailPane>(o)->GetFocusPage()); } },
        { "ThumbnailPane.IsSelectionEmpty", [](HostObject& o) { return shown(as<IZPdfThumbnailPane>(o)->IsSelectionEmpty()); } },
        { "ThumbnailPane.RequiresSaveBeforePrint", [](HostObject& o) { return shown(as<IZPdfThumbnailPane>(o)->RequiresSaveBeforePrint()); } },
        { "ToolController.GetState", [](HostObject& o) { return shown(as<IZViewTool>(o)->GetState()); } },
        { "ToolController.HitTest", [](HostObject& o) { return shown(as<IZViewTool>(o)->HitTest(0, 0)); } },
        { "ToolController.IsActive", [](HostObject& o) { return shown(as<IZViewTool>(o)->IsActive()); } },
        { "ToolController.IsEngaged", [](HostObject& o) { return shown(as<IZViewTool>(o)->IsEngaged()); } },
        { "ToolController.IsSelecting", [](HostObject& o) { return shown(as<IZViewTool>(o)->IsSelecting()); } },
        { "ToolController.IsTracking", [](HostObject& o) { return shown(as<IZViewTool>(o)->IsTracking()); } },
        { "Tracker.GetKind", [](HostObject& o) { return shown(as<IZGestureTracker>(o)->GetKind()); } },
        { "Tracker.GetVelocity", [](HostObject& o) { return shown(as<IZGestureTracker>(o)->GetVelocity()); } },
        { "UiService.AllowNewFile", [](HostObject& o) { return shown(as<IZUiService>(o)->AllowNewFile(false)); } },
        { "UiService.CheckPlugin", [](HostObject& o) { return shown(as<IZUiService>(o)->CheckPlugin(QString())); } },
        { "UiService.CheckPluginEntry", [](HostObject& o) { return shown(as<IZUiService>(o)->CheckPluginEntry(QString())); } },
        { "UiService.GetDisplayState", [](HostObject& o) { return shown(as<IZUiService>(o)->GetDisplayState()); } },
        { "UiService.ShowFileDialog", [](HostObject& o) { IROStringsMap* result = nullptr; const int r = as<IZUiService>(o)->ShowFileDialog(0, nullptr, &result, 0, 0); if (result) result->Release(); return shown(r); } },
        { "UndoStack.CanRedo", [](HostObject& o) { return shown(as<IZPdfUndoStack>(o)->CanRedo()); } },
        { "UndoStack.CanUndo", [](HostObject& o) { return shown(as<IZPdfUndoStack>(o)->CanUndo()); } },
        { "UndoStack.ConsistsOf", [](HostObject& o) { return shown(as<IZPdfUndoStack>(o)->ConsistsOf(QSet<QString>())); } },
        { "View.CanPaintOverlay", [](HostObject& o) { return shown(as<IZPdfView>(o)->CanPaintOverlay(nullptr)); } },
        { "View.CharIndexAtPoint", [](HostObject& o) { int32_t p2 {}; return shown(as<IZPdfView>(o)->CharIndexAtPoint(0, QPoint(), &p2)); } },
        { "View.ClientToScreen", [](HostObject& o) { int32_t x = 0, y = 0; as<IZPdfView>(o)->ClientToScreen(&x, &y); return QStringLiteral("%1,%2").arg(x).arg(y); } },
        { "View.ConsumeSpaceKey", [](HostObject& o) { return shown(as<IZPdfView>(o)->ConsumeSpaceKey()); } },
        { "View.EbookHitKind", [](HostObject& o) { int32_t kind = 0; as<IZPdfView>(o)->EbookHitKind(0, 0, 0, &kind); return shown(kind); } },
        { "View.FindPageAtPoint", [](HostObject& o) { return shown(as<IZPdfView>(o)->FindPageAtPoint(QPoint(), 0)); } },
        { "View.GetBackgroundMode", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetBackgroundMode(0)); } },
        { "View.GetClickPoint", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetClickPoint()); } },
        { "View.GetClickValue", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetClickValue()); } },
        { "View.GetContextValue", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetContextValue(0)); } },
        { "View.GetCurrentPage", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetCurrentPage()); } },
        { "View.GetCurrentPageRect", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetCurrentPageRect(0)); } },
        { "View.GetDocumentRect", [](HostObject& o) { QRectF r; as<IZPdfView>(o)->GetDocumentRect(&r, 0); return shown(r); } },
        { "View.GetEbookPages", [](HostObject& o) { QList<int32_t> pages; as<IZPdfView>(o)->GetEbookPages(&pages); QStringList s; for (int32_t p : pages) s << QString::number(p); return s.join(QLatin1Char(',')); } },
        { "View.GetFillAreaKind", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetFillAreaKind(0, 0)); } },
        { "View.GetPageCount", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetPageCount()); } },
        { "View.GetPageRect", [](HostObject& o) { QRectF r; as<IZPdfView>(o)->GetPageRect(&r, 0, true); return shown(r); } },
        { "View.GetTargetPage", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetTargetPage()); } },
        { "View.GetTaskPaneState", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetTaskPaneState()); } },
        { "View.GetTooltipText", [](HostObject& o) { QString text; as<IZPdfView>(o)->GetTooltipText(0, 0, &text); return text; } },
        { "View.GetViewportRect", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetViewportRect()); } },
        { "View.GetViewportSize", [](HostObject& o) { int32_t w = 0, h = 0; as<IZPdfView>(o)->GetViewportSize(&w, &h); return QStringLiteral("%1,%2").arg(w).arg(h); } },
        { "View.GetVisiblePages", [](HostObject& o) { QStringList s; for (int32_t p : as<IZPdfView>(o)->GetVisiblePages()) s << QString::number(p); return s.join(QLatin1Char(',')); } },
        { "View.GetVisibleRect", [](HostObject& o) { return shown(as<IZPdfView>(o)->GetVisibleRect()); } },
        { "View.HasDisplayColorMapping", [](HostObject& o) { return shown(as<IZPdfView>(o)->HasDisplayColorMapping()); } },
        { "View.HitTestFillArea", [](HostObject& o) { QRect area; int32_t code = 0; const int32_t kind = as<IZPdfView>(o)->HitTestFillArea(0, 0, &area, &code); return QStringLiteral("%1,%2").arg(kind).arg(shown(area)); } },
        { "View.HitTestResizeHandle", [](HostObject& o) { return shown(as<IZPdfView>(o)->HitTestResizeHandle(0, 0)); } },
        { "View.IsContentEditing", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsContentEditing()); } },
        { "View.IsCursorHandleShown", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsCursorHandleShown()); } },
        { "View.IsEbookSelectionHeld", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsEbookSelectionHeld()); } },
        { "View.IsFullScreen", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsFullScreen()); } },
        { "View.IsInEbookSelection", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsInEbookSelection(0, 0)); } },
        { "View.IsInputEnabled", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsInputEnabled()); } },
        { "View.IsMixedEditView", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsMixedEditView()); } },
        { "View.IsPaneShown", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsPaneShown(0)); } },
        { "View.IsPlayingSlides", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsPlayingSlides()); } },
        { "View.IsReadingMode", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsReadingMode()); } },
        { "View.IsTextInputActive", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsTextInputActive()); } },
        { "View.IsTouchInputActive", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsTouchInputActive()); } },
        { "View.IsTouchSelectionEnabled", [](HostObject& o) { return shown(as<IZPdfView>(o)->IsTouchSelectionEnabled()); } },
        { "View.PageAtPoint", [](HostObject& o) { return shown(as<IZPdfView>(o)->PageAtPoint(&kPoint)); } },
        { "View.ShouldEndTextEdit", [](HostObject& o) { return shown(as<IZPdfView>(o)->ShouldEndTextEdit(0, 0)); } },
        { "Windows.GetCount", [](HostObject& o) { return shown(as<IZWindowCollection>(o)->GetCount()); } },
        { "WordBreaker.BreakWords", [](HostObject& o) { int32_t p3 {}; std::vector<int32_t> p4 {}; return shown(as<IZWordBreaker>(o)->BreakWords(u"x", 0, 0, &p3, &p4)); } },
    };
    // clang-format on
    return table;
}

// A value of that form unlike `now`, as the step writes it, and how the
// operation then shows it.
QPair<QString, QString> unlike(testhost::AnswerForm form, const QString& now)
{
    using F = testhost::AnswerForm;
    // Chooses between two fixed candidates and yields the first unless the object already answers
    // with it. The two must differ from each other, which guarantees a result unlike `now`: with
    // candidates "1" and "0", an object showing "1" gets "0", and one showing "0" or anything else
    // gets "1". Scripting the value already shown would prove nothing, as the answer would look
    // right even if the script were ignored.
    auto pick = [&now](const QString& a, const QString& b) { return now == a ? b : a; };
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a form is added. Each case returns on its own and none falls through into
    // different work; Number and Handle share one deliberately.
    switch (form) {
    // A flag is scripted as 0 or 1, and both the bool overload and the integer template of shown()
    // print those digits. The one string is therefore right on both sides, whether the operation
    // returns bool or an integer.
    case F::Flag: {
        const QString v = pick(QStringLiteral("1"), QStringLiteral("0"));
        return { v, v };
    }
    // Two flags answered together. In both candidates the flags are unequal, so an answer that has
    // them in the wrong order shows up: "1,0" would come back as "0,1". Equal flags such as "1,1"
    // could not tell the two apart. An object that shows "0,0" gets "1,0".
    case F::Flags: {
        const QString v = pick(QStringLiteral("1,0"), QStringLiteral("0,1"));
        return { v, v };
    }
    // A handle shows as the decimal number of its first word, so the same arithmetic serves for
    // both forms. A text that is no number parses as 0 and leads to 7.
    case F::Number:
    case F::Handle: {
        // Down from a large default, so the value fits the operation's type.
        const qint64 n = now.toLongLong();
        // The result always differs from the current number by 7. Small and negative values go up:
        // -1 becomes 6, 3 becomes 10 and 1000 becomes 1007. Values above 1000 go down, since they
        // may be the largest their type can hold: 65535 becomes 65528, while 65542 would no longer
        // fit 16 bits and would come back as 6.
        const QString v = QString::number(n > 1000 ? n - 7 : n + 7);
        return { v, v };
    }
    // For answers that are shown through the double overload. The fraction matters as well as the
    // change: an implementation that passes the scripted value through an integer on its way would
    // lose the half and be noticed.
    case F::Decimal: {
        // A current "1" gives "3.5", and "100" gives "102.5". Formatting with the same
        // QString::number as shown() makes the scripted text and the expected text identical. With
        // six significant digits the step of 2.5 is sure to be visible for values below a million,
        // which is the range this form relies on.
        const QString v = QString::number(now.toDouble() + 2.5);
        return { v, v };
    }
    // Here the two halves of the pair differ. A text is scripted between double quotes and
    // answered without them, so the step writes "scripted" with its quotes and the probe is
    // expected to show the bare word. An unquoted text is refused, as the last test checks.
    case F::Text: {
        const QString v = pick(QStringLiteral("scripted"), QStringLiteral("other"));
        return { QLatin1Char('"') + v + QLatin1Char('"'), v };
    }
    // Several texts are scripted as one quoted string with a bar between them, and the probe for
    // GetPendingTextEdits joins its list with the same bar. "one|two" thus has to arrive as two
    // entries and be joined again; the other candidate is a list of a single entry. The quotes are
    // again missing from the expected half.
    case F::Texts: {
        const QString v = pick(QStringLiteral("one|two"), QStringLiteral("three"));
        return { QLatin1Char('"') + v + QLatin1Char('"'), v };
    }
    // The coordinates differ within each candidate, so an exchange of x and y is caught. The two
    // candidates also have no coordinate in common, so a change of only one of them cannot pass
    // either.
    case F::Point: {
        const QString v = pick(QStringLiteral("30,40"), QStringLiteral("50,60"));
        return { v, v };
    }
    // Four different numbers, so that any exchange of position and size is visible. Width and
    // height are much larger than x and y for a similar reason: if "3,4,50,60" were taken as two
    // corners, the size would come out as 47 by 56 and the text would not match.
    case F::Rect: {
        const QString v = pick(QStringLiteral("3,4,50,60"), QStringLiteral("5,6,70,80"));
        return { v, v };
    }
    // Five numbers fit the probes that print lists. Where five fields form one record, as in
    // GetSegments and GetAreas, they make exactly one complete record: "2,3,4,50,60" is page 2
    // followed by its four coordinates. Where single page numbers are joined, they make five
    // entries. A count that is no multiple of five would leave a record of the first kind
    // incomplete.
    case F::Numbers: {
        const QString v = pick(QStringLiteral("2,3,4,50,60"), QStringLiteral("1,5,6,70,80"));
        return { v, v };
    }
    // Result codes are scripted in hexadecimal but shown by the probes as signed decimals, so the
    // two halves of the pair are different spellings of one number. A failure is scripted by
    // default, because an operation left alone will mostly report some other code.
    case F::Result: {
        // The cast matters: as a signed 32-bit number 0x80004005 is -2147467259, which is how
        // shown() prints a signed result. Taken as unsigned it would read 2147500037, and an
        // object that already fails would not be recognised.
        const bool failing = now == QString::number(int32_t(E_FAIL));
        // Two cases, traced: an object showing "0" is given 0x80004005 and must then show
        // "-2147467259"; an object showing "-2147467259" is given 0x1 and must then show "1". In
        // the second case the code is still not zero, so it cannot be confused with a plain S_OK.
        return { failing ? QStringLiteral("0x1") : QStringLiteral("0x80004005"),
            failing ? QStringLiteral("1") : QString::number(int32_t(E_FAIL)) };
    }
    }
    // Reached only for a form that has no case above. Both halves are then empty strings, so a new
    // form needs its own case, with a value in the syntax the script accepts and the text its
    // probe prints.
    return {};
}

// One of every object the table names, made as the host program makes them.
struct Rig {
    // Fills the host so that find() can supply an object for each name in the answer table. The
    // host member is already constructed when this body runs. The first calls let the host make
    // its objects itself; the rest are created here and handed over one by one. When a new object
    // name enters the table, something here has to create it, or the first test lists that name as
    // having no object.
    Rig()
    {
        // The title "a" is more than a label: find() translates the table's "<doc>" to exactly
        // this name, so the two have to be changed together. The result is kept because the view
        // and the document are needed again a few lines below.
        auto d = host.openDocument(QStringLiteral("a"), 2);
        // The results of this call and the next two are not used; they are made so that the
        // objects behind them exist when find() looks them up by name.
        host.mainWindow();
        host.uiService();
        // The probe for Pointer.GetPos differs from the others in that it ignores the object it is
        // given and reads zos::pointerPos(). An answer scripted on the pointer object is therefore
        // checked through the platform call that the library itself would use, not through an
        // interface of the object.
        host.pointer();
        // Has to follow openDocument, whose view and document it takes. No line below creates a
        // pane, a layout or an annotation manager, though the table names them, so those have to
        // come from the host's own calls up to this point.
        host.equipView(d.view, d.document);
        // What steps or the library's calls make.
        host.adopt(new testhost::TestAttachmentPanel);
        // From here on each object is created with new and passed straight to the host. The rig
        // keeps no pointer and deletes nothing; later access goes by name, through find(). An
        // object added here must carry the object name that the table uses, which is not always
        // the name of its class.
        host.adopt(new testhost::TestAutoLabeler);
        host.adopt(new testhost::TestBackgroundPanel);
        // "Bar" is the name that the probe for CommandBars.FindBar asks for. With another name
        // here that probe would look for a bar that this rig does not supply.
        host.adopt(new testhost::TestCommandBar(QStringLiteral("Bar")));
        host.adopt(new testhost::TestComponentService);
        host.adopt(new testhost::TestCurrentItem);
        host.adopt(new testhost::TestEbookSelection);
        // The table calls this object FillSign, and the probes under that name cast to
        // IZPdfFillSignManager. The short name is what find() has to be given, as the last test
        // does.
        host.adopt(new testhost::TestFillSignManager);
        host.adopt(new testhost::TestFormEditTool);
        // Another case of a shorter table name: the probes for gesture scrolling are listed under
        // Scroller, and those of the tracker two lines below under Tracker, while GestureTarget
        // keeps its full name.
        host.adopt(new testhost::TestGestureScroller);
        host.adopt(new testhost::TestGestureTarget);
        host.adopt(new testhost::TestGestureTracker);
        // Looked up as History; its probes ask whether it can go back or forward through
        // IZPdfNavigationHistory.
        host.adopt(new testhost::TestNavigationHistory);
        host.adopt(new testhost::TestImageTool);
        host.adopt(new testhost::TestInteractionTool);
        host.adopt(new testhost::TestMeasureController);
        host.adopt(new testhost::TestNavigationPanel);
        host.adopt(new testhost::TestObjectEditor);
        host.adopt(new testhost::TestOutline);
        host.adopt(new testhost::TestPageClipTool);
        host.adopt(new testhost::TestPathMaskTool);
        host.adopt(new testhost::TestLinkTool);
        host.adopt(new testhost::TestSplitTool);
        host.adopt(new testhost::TestDragOut);
        host.adopt(new testhost::TestPageSplitTool);
        host.adopt(new testhost::TestPageTransform);
        host.adopt(new testhost::TestPendingTask);
        host.adopt(new testhost::TestPortfolioPanel);
        host.adopt(new testhost::TestReadingOrder);
        // The path is the item's content, not its key: find() passes on the table's word
        // RecentFile unchanged. The probe opens the item, shows the result code and releases
        // whatever object was handed out.
        host.adopt(new testhost::TestRecentFileItem(QStringLiteral("/r.pdf")));
        host.adopt(new testhost::TestRepairService);
        host.adopt(new testhost::TestRightsPolicy);
        // Takes its name as an argument, and the name has to be spelt as in the table, because
        // find() has no translation for it.
        host.adopt(new testhost::TestScrollArea(QStringLiteral("ScrollArea")));
        host.adopt(new testhost::TestSearchPane);
        host.adopt(new testhost::TestSidePanelHost);
        host.adopt(new testhost::TestSuperNoteLayer);
        host.adopt(new testhost::TestWordBreaker);
        // The index becomes part of the name under which the object is found: the table writes
        // PageObjectN for any page, and find() turns that into PageObject0. Another index here
        // would need the same number there.
        host.adopt(new testhost::TestPageObject(0));
        // Tied to find() in the same way, through PageView0. The rectangle differs from both of
        // those that unlike() can script, so a scripted rectangle cannot be mistaken for the one
        // the view was made with.
        host.adopt(new testhost::TestPageView(0, QRectF(0, 0, 612, 792)));
        host.adopt(new testhost::TestCatalog);
        host.adopt(new testhost::TestNewFileProvider);
    }
    // The live object the table knows as `kind`.
    HostObject* find(const QString& kind)
    {
        // The table describes kinds of objects, and a few of its names are patterns: "<doc>"
        // stands for a document whatever its title, and a trailing N for a number. This map picks
        // the one instance that the rig contains, so "PaneN" becomes "Pane15". It is built on the
        // first call and then shared by all rigs, which works because it never changes and depends
        // on nothing in a rig.
        static const std::map<QString, QString> names {
            { QStringLiteral("<doc>"), QStringLiteral("a") },
            { QStringLiteral("PaneN"), QStringLiteral("Pane15") },
            { QStringLiteral("PageViewN"), QStringLiteral("PageView0") },
            { QStringLiteral("PageObjectN"), QStringLiteral("PageObject0") },
        };
        // Most names are absent from the map, and that is no error: the table's name is then the
        // object's own, as with "Layout" or "View".
        const auto it = names.find(kind);
        // The lookup is a static function and receives no host, so it goes by name alone. The rig
        // must therefore be alive while its objects are used, and the pointer returned is not
        // owned by the caller. Callers check it for null, which stands for a name that no live
        // object has.
        return HostObject::findByName(it == names.end() ? kind : it->second);
    }
    // Declared without arguments and constructed before the constructor's body, which fills it. It
    // goes away with the rig at the end of a test, so a pointer from find() must not be kept
    // beyond that.
    testhost::TestHost host;
};

// Walks the answer table and puts each pair through the same cycle: read the object's own answer,
// script a different one, read again, clear, and read a third time. A flag that shows "0" is set
// to "1", must show "1", and after the clear must show "0" again. The table drives the loop, so a
// pair added there is tested without a change here, provided that a probe and an object for it
// exist.
TEST(AnswerTable, EveryPairAnswersWhatIsScriptedAndClearGoesBack)
{
    // One rig serves the whole table, which is much longer than the list of objects. Pairs of the
    // same object therefore run on the same instance, one after another, and depend on each pair
    // clearing its script before the next one starts.
    Rig rig;
    // Gathers the names that find() could not resolve, so that a gap in the rig is reported once
    // at the end and not in the middle of the other results.
    QStringList missing;
    for (auto p = testhost::answerPairsBegin(); p != testhost::answerPairsEnd(); ++p) {
        // Joins the two names with a dot, the form in which the probes are keyed, for instance
        // "Layout.GetZoom". The table's own spelling is used, with "<doc>" or "PaneN" left as they
        // are; translation to a live name happens separately, in find().
        const QString pair
            = QStringLiteral("%1.%2").arg(QLatin1String(p->object), QLatin1String(p->operation));
        // Adds the pair to each failure message raised until the end of this pass, also to one
        // raised inside a probe or in as(). Without it the failures of a loop all point to the
        // same few lines and do not say which pair they belong to. The trace ends by itself on
        // `continue` as well.
        SCOPED_TRACE(pair.toStdString());
        const auto probe = probes().find(pair);
        // The table has a pair that no probe covers. It is caught before the lookup result is
        // used, since the end iterator refers to no probe.
        if (probe == probes().end()) {
            // Counts as a failure but does not end the test, so a single run reports all the pairs
            // that lack a probe. This makes it impossible to extend the table without also stating
            // how the operation is called.
            ADD_FAILURE() << "no call for " << pair.toStdString();
            continue;
        }
        HostObject* o = rig.find(QLatin1String(p->object));
        // Checked after the probe, so a pair without a probe is not counted among the missing
        // objects. The pair is skipped here because both the probe and scriptAnswer take the
        // object by reference and need a real one.
        if (!o) {
            // The name is recorded as the table spells it, so a missing pane appears as "PaneN"
            // and not as "Pane15".
            missing << QLatin1String(p->object);
            continue;
        }
        // Taken afresh for each pair, as calls made for earlier pairs on the shared rig may have
        // changed the object's state. A probe really performs the operation, and it runs three
        // times per pair, so it frees the strings and releases the interfaces that it receives on
        // each call.
        const QString before = probe->second(*o);
        // The first half is what a script would write, the second what the probe must then show.
        // They are the same for numbers and flags, but a text loses its quotes and a result code
        // turns from hexadecimal to decimal, so the two must not be exchanged.
        const auto [value, answered] = unlike(p->form, before);
        // An empty answer from scriptAnswer means accepted; otherwise it is the reason for the
        // refusal. Comparing with "" instead of asking whether it is empty puts that reason into
        // the failure message. As an ASSERT it leaves the test at once, and pairs further down the
        // table are then not tried: the comparisons that follow have no meaning if the value was
        // not taken.
        ASSERT_EQ(testhost::scriptAnswer(*o, QLatin1String(p->operation), value).toStdString(), "");
        // Reads through the interface again and not from the stored script, which is what shows
        // that the operation consults it. A mismatch does not stop the pass, so the script is
        // still cleared below and does not reach later pairs.
        EXPECT_EQ(probe->second(*o).toStdString(), answered.toStdString())
            << "set to " << value.toStdString();
        // The bare word takes the script away instead of setting a value. It cannot be confused
        // with a text answer, since those have to be in quotes. This one is an ASSERT too: a
        // script that stays behind would influence later pairs that use the same object.
        ASSERT_EQ(testhost::scriptAnswer(*o, QLatin1String(p->operation), QStringLiteral("clear"))
                      .toStdString(),
            "");
        // Shows that the script lay over the object's own state and did not replace it. The check
        // relies on an operation that gives the same answer when it is simply called again; one
        // that counted its calls, for example, would differ from `before` here although the clear
        // had worked.
        EXPECT_EQ(probe->second(*o).toStdString(), before.toStdString()) << "after clear";
    }
    // An object is added once for each of its pairs, so a missing view would otherwise fill the
    // message with the same name many times.
    missing.removeDuplicates();
    // Skipped pairs would look like passed ones without this check: it is what turns an object
    // absent from the rig into a failure. The names are given in one line, separated by spaces.
    EXPECT_TRUE(missing.isEmpty()) << "no object: " << missing.join(QLatin1Char(' ')).toStdString();
}

// The counterpart of the test above, which finds table entries without a probe. This one finds
// probes without a table entry, such as those left over after an operation was renamed or removed.
// Together they keep both lists equal. No rig is needed, as the keys are examined and no probe is
// called.
TEST(AnswerTable, EveryCallIsOfAListedPair)
{
    // The binding gives names to both parts of a map entry, though the loop has a use for the key
    // alone.
    for (const auto& [pair, probe] : probes()) {
        // Undoes the joining of the two names. In "<doc>.Save" the dot is at 5, so left(5) gives
        // "<doc>" and mid(6) gives "Save". Taking the last dot means that a dot within an object
        // name would stay with the object. For a key with no dot the index is -1, and both halves
        // become the whole key, which then fails the lookup.
        const int dot = pair.lastIndexOf(QLatin1Char('.'));
        // An EXPECT, so that one run names all the keys that have no entry. The key is printed
        // whole, ready to be searched for in the probe table.
        EXPECT_TRUE(testhost::findAnswerPair(pair.left(dot), pair.mid(dot + 1)))
            << pair.toStdString();
    }
}

// Covers the three ways in which a script can be wrong: an operation that exists nowhere, one that
// exists but on other objects, and a value that does not have the operation's form. Each has to
// satisfy two conditions: the caller gets a message, and the object is left without an answer, so
// a mistake in a script cannot silently alter what the library sees.
TEST(AnswerTable, WhatTheTableDoesNotListIsRefusedAndChangesNothing)
{
    // A rig of its own, so nothing that the first test scripted can account for an answer found
    // here.
    Rig rig;
    HostObject* manager = rig.find(QStringLiteral("AnnotationManager"));
    // Stops the test if the object is missing, since the pointer is dereferenced right below. The
    // same guard stands before the other objects used in this test.
    ASSERT_TRUE(manager);
    // The message is kept in a variable because two separate properties of it are checked. The
    // value "1" would be valid for many operations, so the refusal has to come from the name.
    const QString refused
        = testhost::scriptAnswer(*manager, QStringLiteral("Bogus"), QStringLiteral("1"));
    // Compares the beginning only, because the list that follows grows with the table. The
    // beginning must name both the object and the word that was refused, which is what the writer
    // of a script needs in order to find the mistake.
    EXPECT_TRUE(refused.startsWith(
        QStringLiteral("AnnotationManager has no scripted answer for Bogus; it takes ")))
        << refused.toStdString();
    // The commas on both sides make this a search for a complete entry of the list: a longer name
    // that merely starts or ends with IsMoving would not match. It also requires that IsMoving is
    // neither the first nor the last entry, as either would lack one of the commas.
    EXPECT_TRUE(refused.contains(QStringLiteral(", IsMoving, "))) << refused.toStdString();
    // A refusal that is reported but still stores the value would pass the checks on the message,
    // so the object is asked directly.
    EXPECT_FALSE(manager->hasAnswer(QStringLiteral("Bogus")));
    // Asks in the way an operation does: it passes the name and its own result, and gets that
    // result back when nothing is scripted. The fallback 42 differs from the refused "1", so a
    // value that had been stored after all would come back as 1 and fail here.
    EXPECT_EQ(manager->scriptedResult(QStringLiteral("Bogus"), 42), 42);

    // A misspelt operation is refused too.
    HostObject* fillSign = rig.find(QStringLiteral("FillSign"));
    ASSERT_TRUE(fillSign);
    // GetKind is a real operation of other objects, among them MeasureController and Tracker;
    // FillSign has GetCurrentKind. The refusal shows that the lookup takes object and operation
    // together, and does not accept a name merely because it occurs somewhere in the table. The
    // wording is not compared this time, just that there is a message.
    EXPECT_FALSE(testhost::scriptAnswer(*fillSign, QStringLiteral("GetKind"), QStringLiteral("2"))
                     .isEmpty());
    // The misspelt name has to leave no trace on this object either, even though it would be
    // accepted on another one.
    EXPECT_FALSE(fillSign->hasAnswer(QStringLiteral("GetKind")));

    // A value of the wrong form changes nothing either.
    auto* layout = rig.find(QStringLiteral("Layout"));
    ASSERT_TRUE(layout);
    // IsContinuous is listed for Layout, so this time the name is right and the value is at fault.
    // A flag takes 0 or 1 and nothing else; "2" is not read as true. The message states the
    // expected form and repeats the value that was given.
    EXPECT_EQ(testhost::scriptAnswer(*layout, QStringLiteral("IsContinuous"), QStringLiteral("2"))
                  .toStdString(),
        "expected 0 or 1, not '2'");
    // The value has to be checked before it is stored, otherwise the flag would now have an answer
    // that no valid script could have given it.
    EXPECT_FALSE(layout->hasAnswer(QStringLiteral("IsContinuous")));
    auto* view = rig.find(QStringLiteral("View"));
    ASSERT_TRUE(view);
    // Two numbers would be complete for a point, but a rectangle needs all four. The form comes
    // from the table's entry for the operation and not from the look of the value, and the missing
    // numbers are not filled in with zeros.
    EXPECT_EQ(testhost::scriptAnswer(*view, QStringLiteral("GetVisibleRect"), QStringLiteral("1,2"))
                  .toStdString(),
        "expected X,Y,W,H, not '1,2'");
    // A text has to come in double quotes, which is also what keeps the word "clear" free for its
    // special meaning. The message shows the value in single quotes, so the quotes that were
    // expected and those around the value can be told apart.
    EXPECT_EQ(
        testhost::scriptAnswer(*view, QStringLiteral("GetTooltipText"), QStringLiteral("plain"))
            .toStdString(),
        "expected a \"quoted text\", not 'plain'");
    // Asked after both refusals on the view, so it also shows that the second attempt did not
    // store anything under the name used in the first.
    EXPECT_FALSE(view->hasAnswer(QStringLiteral("GetVisibleRect")));
    // The unquoted text must not have been kept as it stood; the view goes on giving its own
    // tooltip text.
    EXPECT_FALSE(view->hasAnswer(QStringLiteral("GetTooltipText")));
}

} // namespace
