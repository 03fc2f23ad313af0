#include "testhost/answers.h"

namespace testhost {

QStringList answerablePairs()
{
    // One pair a line; the operations read these answers in place of their fields.
    QStringList pairs {
        QStringLiteral("CommandBar.ShowPopup N: its result"),
        QStringLiteral("CommandBars.FindBar N: its result (a failure finds no bar)"),
        QStringLiteral("RightsPolicy.CanAnnotate 0|1"),
        QStringLiteral("RightsPolicy.CanSaveAs 0|1"),
        QStringLiteral("PortfolioPanel.CanPrint 0|1"),
        QStringLiteral("PageSelection.CanZoomInThumbnails 0|1"),
        QStringLiteral("PageSelection.CanZoomOutThumbnails 0|1"),
        QStringLiteral("RightsPolicy.IsActive 0|1"),
        QStringLiteral("RightsPolicy.IsFormEditAllowed 0|1"),
        QStringLiteral("RightsPolicy.IsUseAllowed 0|1"),
        QStringLiteral("View.ClientToScreen X,Y: the view's screen origin"),
        QStringLiteral("AnnotationManager.FinishPendingEdits 0|1"),
        QStringLiteral("CursorService.IsCursorEnabled 0|1"),
        QStringLiteral("Document.IsImageEditing 0|1 (Document: the document's name)"),
        QStringLiteral("Document.IsModified 0|1"),
        QStringLiteral("Document.IsScanned 0|1"),
        QStringLiteral("Document.IsSigned 0|1"),
        QStringLiteral("DragOut.IsDragging 0|1"),
        QStringLiteral("Editor.IsFormatBrushActive 0|1"),
        QStringLiteral("FormManager.IsEditPending 0|1"),
        QStringLiteral("FormManager.IsInputPending 0|1"),
        QStringLiteral("ObjectEditor.AcceptsContextAt 0|1"),
        QStringLiteral("ObjectEditor.CharIndexAt N"),
        QStringLiteral("ObjectEditor.OnWheelAt 0|1: the object takes the notch"),
        QStringLiteral("ObjectEditor.SelectCharRange 0|1"),
        QStringLiteral("ObjectEditor.SelectCharRangeEx 0|1"),
        QStringLiteral("Pane15.OwnsCursor 0|1"),
        QStringLiteral("ScrollArea.CanScroll 0|1"),
        QStringLiteral("ScrollArea.GetLineStep N"),
        QStringLiteral("ToolController.GetState N"),
        QStringLiteral("ToolController.HitTest 0|1"),
        QStringLiteral("ToolController.IsTracking 0|1"),
        QStringLiteral("View.IsContentEditing 0|1"),
        QStringLiteral("View.IsTextInputActive 0|1"),
        QStringLiteral("WordBreaker.BreakWords N: its result"),
        QStringLiteral(
            "Catalog.GetAreas PAGE,X0,X1,Y0,Y1[,...]: the catalog's areas, in page units"),
        QStringLiteral("View.GetTooltipText \"TEXT\": the tooltip text at every point"),
        QStringLiteral("View.GetViewportSize W,H"),
        QStringLiteral("View.ConsumeSpaceKey 0|1: the view uses the released space key"),
        QStringLiteral("View.IsFullScreen 0|1"),
        QStringLiteral("Layout.ScrollBy 0|1: whether the view moves"),
        QStringLiteral("Layout.IsContinuous 0|1"),
        QStringLiteral("AnnotationManager.IsMeasuring 0|1"),
        QStringLiteral("Document.IsFormFillMode 0|1"),
        QStringLiteral("UiService.GetDisplayState N"),
        QStringLiteral("GestureTarget.GetSnapOrigin 0|1: whether it has a snap origin"),
        QStringLiteral("GestureTarget.GetSnapRange 0|1: whether it has a snap range"),
        QStringLiteral("GestureTarget.TestFlag 0|1"),
        QStringLiteral("Layout.GetAdjacentPage N: the page before or after the current one"),
        QStringLiteral("PageDisplay.GetKind N (4: zoom in steps)"),
        QStringLiteral("Scroller.GetAxisMode N"),
        QStringLiteral("Scroller.GetSwipeAngleTolerance N: degrees"),
        QStringLiteral("Scroller.IsScrollEnabled 0|1"),
        QStringLiteral("ScrollArea.GetLineStep N"),
        QStringLiteral("Tracker.GetKind N"),
        QStringLiteral("View.CharIndexAtPoint N: the character under every point, -1 none"),
        QStringLiteral("View.IsContentEditing 0|1"),
        QStringLiteral("View.IsPlayingSlides 0|1"),
        QStringLiteral("View.IsCursorHandleShown 0|1"),
        QStringLiteral("View.IsTextInputActive 0|1"),
        QStringLiteral("View.IsTouchInputActive 0|1"),
        QStringLiteral("View.IsTouchSelectionEnabled 0|1"),
    };
    pairs.sort();
    return pairs;
}

} // namespace testhost
