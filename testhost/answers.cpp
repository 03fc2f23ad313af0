/*
 * Keeps the table of operations whose answer a scenario can script, and turns the scenario's text
 * into stored answers. scriptAnswer looks up the row for the object's kind and operation, parses
 * the text in that row's form and stores the value on the HostObject, where the operation finds it
 * when it is called. A second table tells which scenario step makes each object, and the help
 * listing and answerObjectStep join the two by object name. Both tables are constant, so the
 * functions share no changing state. Functions that can refuse input return the reason as text,
 * and an empty text means success.
 */
#include "testhost/answers.h"

#include <algorithm>

#include "testhost/hostobject.h"

namespace testhost {

namespace {

using F = AnswerForm;
// Short names that keep each table row on one line. A form fixes both what parseValue accepts and
// what type it stores, so changing a row's form also changes the type that the operation reads
// back. The compiler does not check that the two agree.
constexpr F Flag = F::Flag, Flags = F::Flags, Number = F::Number, Decimal = F::Decimal,
            Text = F::Text, Texts = F::Texts, Point = F::Point, Rect = F::Rect,
            Numbers = F::Numbers, Handle = F::Handle, Result = F::Result;

// Each operation reads its answer by this name (HostObject::answerOr) in place
// of its field; the answer table test calls every one of them.
// clang-format off
const AnswerPair kPairs[] = {
    { "AnnotationManager", "AddFileAttachmentAt", Number, "whether it adds" },
    { "AnnotationManager", "AddMeasurePoint", Flag, "" },
    { "AnnotationManager", "CanResizeType", Flag, "" },
    { "AnnotationManager", "CanShowEraserMenu", Flag, "" },
    { "AnnotationManager", "CreateNoteAt", Number, "whether it creates" },
    { "AnnotationManager", "FinishPendingEdits", Number, "a byte: the view's pointer goes on for 1 only, a command stops for 0 only" },
    { "AnnotationManager", "GetActiveAnnotation", Handle, "" },
    { "AnnotationManager", "GetActiveSignatureIndex", Number, "" },
    { "AnnotationManager", "GetActiveSignatureInfo", Text, "the failure text" },
    { "AnnotationManager", "GetAnnotationBounds", Rect, "" },
    { "AnnotationManager", "GetAnnotationTag", Number, "the tag of every annotation" },
    { "AnnotationManager", "GetAnnotationText", Text, "the text of every annotation" },
    { "AnnotationManager", "GetAnnotationType", Number, "the type of every annotation" },
    { "AnnotationManager", "GetAttachmentInfo", Text, "the attachment's name; any handle has one" },
    { "AnnotationManager", "GetCorrectionFluidCap", Number, "" },
    { "AnnotationManager", "GetCorrectionFluidColorFlag", Flag, "" },
    { "AnnotationManager", "GetCorrectionFluidStyle", Number, "" },
    { "AnnotationManager", "GetCorrectionFluidStyleForIndex", Number, "" },
    { "AnnotationManager", "GetCorrectionFluidStyleIndex", Number, "" },
    { "AnnotationManager", "GetDefaultBorderStyle", Number, "" },
    { "AnnotationManager", "GetDefaultLineEnding", Number, "" },
    { "AnnotationManager", "GetDefaultLineWidth", Number, "" },
    { "AnnotationManager", "GetDefaultOpacity", Number, "" },
    { "AnnotationManager", "GetDefaultStyleString", Text, "" },
    { "AnnotationManager", "GetEditingAnnotation", Handle, "" },
    { "AnnotationManager", "GetEscapeLatch", Flag, "" },
    { "AnnotationManager", "GetHitAnnotation", Handle, "" },
    { "AnnotationManager", "GetInkColorIndex", Number, "" },
    { "AnnotationManager", "GetInkOpacity", Number, "" },
    { "AnnotationManager", "GetInkOpacityForIndex", Number, "" },
    { "AnnotationManager", "GetInkOpacityIndex", Number, "" },
    { "AnnotationManager", "GetInkWidth", Decimal, "" },
    { "AnnotationManager", "GetInkWidthForIndex", Number, "" },
    { "AnnotationManager", "GetInkWidthIndex", Number, "" },
    { "AnnotationManager", "GetMenuAnnotation", Handle, "" },
    { "AnnotationManager", "GetMovingAnnotation", Handle, "" },
    { "AnnotationManager", "GetParentAnnotation", Handle, "" },
    { "AnnotationManager", "GetPendingEraseCount", Number, "" },
    { "AnnotationManager", "GetPendingTextEdits", Texts, "the text edits not yet applied" },
    { "AnnotationManager", "GetPlayInkColorName", Text, "" },
    { "AnnotationManager", "GetPopupOf", Handle, "" },
    { "AnnotationManager", "GetResizingAnnotation", Handle, "" },
    { "AnnotationManager", "GetReviewState", Number, "the review state of every annotation" },
    { "AnnotationManager", "GetSignatureState", Number, "" },
    { "AnnotationManager", "GetSnapPoint", Point, "the snap point near every point" },
    { "AnnotationManager", "GetUnderlineKind", Number, "" },
    { "AnnotationManager", "HandleAtPoint", Number, "the resize handle under every point, -1 none" },
    { "AnnotationManager", "HasContextMenu", Number, "" },
    { "AnnotationManager", "HasHoverAnnotation", Flag, "" },
    { "AnnotationManager", "HasPlayInk", Number, "" },
    { "AnnotationManager", "HasVertexHandles", Flag, "" },
    { "AnnotationManager", "HitTestAt", Handle, "the annotation under every point" },
    { "AnnotationManager", "HitsErasable", Flag, "" },
    { "AnnotationManager", "HitsTarget", Flag, "" },
    { "AnnotationManager", "IsActivatableField", Flag, "" },
    { "AnnotationManager", "IsAnnotationEditing", Flag, "" },
    { "AnnotationManager", "IsBatchSignature", Flag, "" },
    { "AnnotationManager", "IsCorrecting", Flag, "" },
    { "AnnotationManager", "IsCreatingBusy", Flag, "" },
    { "AnnotationManager", "IsEditingBusy", Flag, "" },
    { "AnnotationManager", "IsErasing", Flag, "" },
    { "AnnotationManager", "IsFieldReadOnly", Flag, "" },
    { "AnnotationManager", "IsFormFieldType", Flag, "" },
    { "AnnotationManager", "IsInking", Flag, "" },
    { "AnnotationManager", "IsMeasuring", Flag, "" },
    { "AnnotationManager", "IsMediaAnnotation", Flag, "" },
    { "AnnotationManager", "IsMoveBlocked", Flag, "" },
    { "AnnotationManager", "IsMoving", Flag, "" },
    { "AnnotationManager", "IsPendingOperation", Number, "" },
    { "AnnotationManager", "IsPlayToolbarShown", Flag, "" },
    { "AnnotationManager", "IsPopupOpen", Flag, "" },
    { "AnnotationManager", "IsResizing", Flag, "" },
    { "AnnotationManager", "IsSecondaryDragging", Flag, "" },
    { "AnnotationManager", "IsSelectionEmpty", Number, "" },
    { "AnnotationManager", "IsSignableSignatureField", Flag, "" },
    { "AnnotationManager", "IsSignatureFieldLocked", Number, "" },
    { "AnnotationManager", "IsSignedSignatureField", Flag, "" },
    { "AnnotationManager", "IsValid", Flag, "" },
    { "AnnotationManager", "NeedsFormPlugin", Flag, "" },
    { "Application", "BeginOpenFileList", Result, "" },
    { "Application", "BrowseForFiles", Text, "the picker's answer (see set picker)" },
    { "Application", "CreateBlankFile", Result, "" },
    { "Application", "FinishNewFile", Result, "" },
    { "Application", "GetAutoTextEditKeyPress", Flag, "" },
    { "Application", "GetOpenFlags", Number, "" },
    { "Application", "IsScanUnavailable", Flag, "" },
    { "Application", "PrepareNewFile", Result, "" },
    { "AttachmentPanel", "GetSelectedCount", Number, "" },
    { "AutoLabeler", "IsRunning", Flag, "" },
    { "AutoScrollTool", "IsAvailable", Flag, "" },
    { "AutoScrollTool", "IsOn", Flag, "" },
    { "AutoScrollTool", "IsRunning", Number, "" },
    { "AutoScrollTool", "IsScrolling", Flag, "" },
    { "BackgroundPanel", "IsVisible", Number, "" },
    { "Catalog", "GetAreas", Numbers, "the catalog's areas, in page units" },
    { "CommandBar", "ShowPopup", Result, "its result" },
    { "CommandBars", "FindBar", Result, "its result (a failure finds no bar)" },
    { "ComponentService", "IsFormComponentReady", Flag, "" },
    { "CurrentItem", "GetId", Number, "" },
    { "CursorService", "GetCursor", Number, "" },
    { "CursorService", "GetCursorPosX", Number, "" },
    { "CursorService", "GetCursorPosY", Number, "" },
    { "CursorService", "IsCursorEnabled", Flag, "" },
    { "<doc>", "AreAnnotationsHidden", Flag, "" },
    { "<doc>", "CanModify", Number, "" },
    { "<doc>", "CanSelectEbookText", Flag, "" },
    { "<doc>", "DetectScannedFile", Flag, "" },
    { "<doc>", "GetDocumentState", Number, "" },
    { "<doc>", "GetDocumentType", Number, "" },
    { "<doc>", "GetEditKind", Number, "" },
    { "<doc>", "GetEditState", Number, "" },
    { "<doc>", "GetFileInfo", Result, "" },
    { "<doc>", "GetFilePath", Result, "" },
    { "<doc>", "GetPageCount", Number, "" },
    { "<doc>", "GetPageOrientation", Number, "" },
    { "<doc>", "GetPageRotation", Number, "" },
    { "<doc>", "GetPageRotationCount", Number, "" },
    { "<doc>", "GetPermissionValue", Number, "the encryption's permission word" },
    { "<doc>", "GetPermissions", Number, "" },
    { "<doc>", "GetResizableSelection", Number, "" },
    { "<doc>", "GetSaveKind", Number, "" },
    { "<doc>", "GetSaveState", Number, "" },
    { "<doc>", "GetSecurityType", Number, "" },
    { "<doc>", "HasNoFileLocation", Flag, "" },
    { "<doc>", "HasProcessRecord", Flag, "" },
    { "<doc>", "HasUnsavedEditorChanges", Flag, "" },
    { "<doc>", "IsCollection", Flag, "" },
    { "<doc>", "IsContentEditorOpen", Flag, "" },
    { "<doc>", "IsDoubleLayer", Flag, "" },
    { "<doc>", "IsEditingRestricted", Flag, "" },
    { "<doc>", "IsEncrypted", Flag, "" },
    { "<doc>", "IsFormEditMode", Flag, "" },
    { "<doc>", "IsFormFillMode", Flag, "" },
    { "<doc>", "IsFormHighlightAvailable", Flag, "" },
    { "<doc>", "IsFullScreenRefused", Number, "" },
    { "<doc>", "IsHandToolPreferred", Number, "" },
    { "<doc>", "IsImageEditing", Flag, "the document's name)" },
    { "<doc>", "IsInteractionPending", Flag, "" },
    { "<doc>", "IsModified", Flag, "" },
    { "<doc>", "IsOtherEditing", Flag, "" },
    { "<doc>", "IsOutputRestricted", Flag, "" },
    { "<doc>", "IsPathEditing", Flag, "" },
    { "<doc>", "IsPermissionRestricted", Number, "" },
    { "<doc>", "IsPlacementMode", Flag, "" },
    { "<doc>", "IsReadOnly", Number, "" },
    { "<doc>", "IsScanned", Flag, "" },
    { "<doc>", "IsScannedByContent", Flag, "" },
    { "<doc>", "IsSignRemindEnabled", Flag, "" },
    { "<doc>", "IsSignatureGuarded", Flag, "" },
    { "<doc>", "IsSigned", Flag, "" },
    { "<doc>", "IsSuperNoteMode", Flag, "" },
    { "<doc>", "IsTextEditing", Flag, "" },
    { "<doc>", "IsTypewriterFillEnabled", Flag, "" },
    { "<doc>", "IsUntitled", Flag, "" },
    { "<doc>", "IsXfa", Number, "" },
    { "<doc>", "OpenAttachment", Result, "" },
    { "<doc>", "PrepareSaveCopy", Result, "" },
    { "<doc>", "PromptSave", Number, "the save prompt's answer (6 saves, 2 cancels)" },
    { "<doc>", "QueryBlockingObjects", Flag, "" },
    { "<doc>", "RequiresSaveBeforeErase", Flag, "" },
    { "<doc>", "RotateViewPages", Result, "" },
    { "<doc>", "Save", Result, "its result" },
    { "<doc>", "SaveBackupDocument", Result, "" },
    { "<doc>", "SaveInPlace", Result, "" },
    { "<doc>", "SaveToPath", Result, "" },
    { "<doc>", "ShouldShowFormFillTip", Flag, "" },
    { "<doc>", "VerifyAllSignatures", Number, "0 = no results to show" },
    { "Documents", "GetCount", Number, "" },
    { "Documents", "Open", Result, "" },
    { "DragOut", "CanStartAt", Flag, "" },
    { "DragOut", "GetObjectRect", Rect, "" },
    { "DragOut", "IsDragging", Flag, "" },
    { "EbookSelection", "IsBusy", Flag, "" },
    { "EditLock", "IsLocked", Number, "" },
    { "Editor", "CopySelectionAsImage", Number, "" },
    { "Editor", "GetAlignReference", Number, "" },
    { "Editor", "GetCellAlignment", Number, "the cell alignment code" },
    { "Editor", "GetContentFrameState", Number, "" },
    { "Editor", "GetCurrentObjectId", Number, "" },
    { "Editor", "GetEditMode", Number, "" },
    { "Editor", "GetFontSize", Decimal, "the size of typed text, page units" },
    { "Editor", "GetPathShapeKind", Number, "" },
    { "Editor", "GetPathState", Number, "3 every path command, 12 turns and flips" },
    { "Editor", "GetSelectedObjectCount", Number, "" },
    { "Editor", "GetSelectionKind", Number, "" },
    { "Editor", "GetTextBoxRectAt", Rect, "" },
    { "Editor", "GetTextProperty", Flag, "0, the selection's format cannot be read" },
    { "Editor", "HasEditableSelection", Flag, "" },
    { "Editor", "IsCalloutMode", Flag, "" },
    { "Editor", "IsClearFormatMode", Flag, "" },
    { "Editor", "IsContentEditing", Flag, "" },
    { "Editor", "IsDrawingShape", Flag, "" },
    { "Editor", "IsFormatBrushActive", Flag, "" },
    { "Editor", "IsFormatBrushSticky", Flag, "" },
    { "Editor", "IsHandMode", Flag, "" },
    { "Editor", "IsPathStepPending", Flag, "" },
    { "Editor", "IsPreRecognitionAvailable", Flag, "" },
    { "Editor", "IsPreRecognitionOn", Flag, "" },
    { "Editor", "IsTableFeatureAvailable", Number, "" },
    { "Editor", "IsTableRecognitionOn", Flag, "" },
    { "Editor", "IsTextBoxMode", Flag, "" },
    { "Editor", "IsTypewriterMode", Flag, "" },
    { "Editor", "IsVertexEditing", Flag, "" },
    { "Editor", "StepFontSize", Flag, "0, the font step fails" },
    { "FillSign", "CanDrag", Flag, "" },
    { "FillSign", "GetCurrentKind", Number, "" },
    { "FillSign", "IsDragging", Flag, "" },
    { "FormEditTool", "NeedsPaint", Flag, "" },
    { "FormEditTool", "Paint", Result, "" },
    { "FormManager", "GetActiveDateKind", Number, "" },
    { "FormManager", "GetActiveMark", Number, "" },
    { "FormManager", "GetLastDateKind", Number, "" },
    { "FormManager", "GetLastMark", Number, "" },
    { "FormManager", "IsActive", Flag, "" },
    { "FormManager", "IsEditPending", Flag, "" },
    { "FormManager", "IsFieldHighlightOn", Flag, "" },
    { "FormManager", "IsInputPending", Flag, "" },
    { "FormManager", "IsMarkPending", Flag, "" },
    { "FormManager", "OnPointerMove", Result, "" },
    { "FormManager", "OnPointerPress", Result, "its result (0 takes the press)" },
    { "FormManager", "OnPointerRelease", Result, "its result" },
    { "GestureTarget", "GetSnapOrigin", Flag, "whether it has a snap origin" },
    { "GestureTarget", "GetSnapRange", Flag, "whether it has a snap range" },
    { "GestureTarget", "TestFlag", Flag, "" },
    { "History", "CanGoBack", Flag, "" },
    { "History", "CanGoForward", Flag, "" },
    { "ImageTool", "IsActive", Flag, "" },
    { "ImageTool", "IsBusy", Flag, "" },
    { "InteractionTool", "IsActive", Flag, "" },
    { "Layout", "GetAdjacentPage", Number, "the page before or after the current one" },
    { "Layout", "GetFitMode", Number, "" },
    { "Layout", "GetPageLayout", Number, "" },
    { "Layout", "GetPageMargins", Decimal, "the margin between pages, view units" },
    { "Layout", "GetReadingFontProperty", Decimal, "the reading font size, points" },
    { "Layout", "GetRotation", Number, "" },
    { "Layout", "GetScrollOffsets", Point, "FIRST,SECOND" },
    { "Layout", "GetZoom", Decimal, "" },
    { "Layout", "IsContinuous", Flag, "" },
    { "Layout", "IsContinuousRead", Flag, "" },
    { "Layout", "IsSeparateCover", Flag, "" },
    { "Layout", "ScrollBy", Flag, "whether the view moves" },
    { "Layout", "SetBackgroundStyle", Flag, "" },
    { "LinkTool", "DeleteAllLinks", Flag, "" },
    { "LinkTool", "GetSelectedLink", Handle, "" },
    { "LinkTool", "IsActive", Flag, "" },
    { "MainWindow", "CanOpenRecentFiles", Number, "" },
    { "MainWindow", "GetContextualTab", Text, "the contextual tab shown" },
    { "MainWindow", "GetCorrectionFluidMode", Number, "" },
    { "MainWindow", "GetEraserSize", Number, "" },
    { "MainWindow", "GetImagePlacement", Flag, "" },
    { "MainWindow", "GetInkPenType", Number, "" },
    { "MainWindow", "GetPointerMode", Number, "" },
    { "MainWindow", "GetSelectedPenType", Number, "" },
    { "MainWindow", "GetSidePanelState", Number, "" },
    { "MainWindow", "GetTool", Number, "" },
    { "MainWindow", "IsAiPictureEraseAvailable", Flag, "" },
    { "MainWindow", "IsAiPictureEraseMode", Flag, "" },
    { "MainWindow", "IsEraserPartMode", Flag, "" },
    { "MainWindow", "IsFloatToolBarVisible", Flag, "" },
    { "MainWindow", "IsFreeTextBoxMode", Flag, "" },
    { "MainWindow", "IsGraffitiMode", Flag, "" },
    { "MainWindow", "IsInstructBoxMode", Flag, "" },
    { "MainWindow", "IsShown", Number, "" },
    { "MainWindow", "IsSignatureStartBlocked", Number, "" },
    { "MainWindow", "IsTextCommentBoxMode", Flag, "" },
    { "MainWindow", "SaveDocumentAs", Number, "non-zero = saved" },
    { "MainWindow", "ShouldHideViewCommands", Flag, "" },
    { "MainWindow", "ShouldShowScanEditTip", Number, "" },
    { "MainWindow", "StartDigitalSignature", Flag, "whether a signature starts" },
    { "MeasureController", "GetKind", Number, "" },
    { "MeasureController", "GetMode", Number, "" },
    { "MeasureController", "IsActive", Flag, "" },
    { "MeasureController", "IsHoverTracking", Flag, "" },
    { "MeasureController", "IsMeasuring", Flag, "" },
    { "MeasureController", "IsResultPanelShown", Flag, "" },
    { "MediaManager", "GetAutoPlayState", Flags, "ENABLED,CHECKED" },
    { "MediaManager", "GetClickPlayState", Flags, "ENABLED,CHECKED" },
    { "MediaManager", "GetEditState", Number, "" },
    { "MediaManager", "IsAudio", Flag, "" },
    { "MediaManager", "PreparePagesChange", Flag, "" },
    { "MediaManager", "SetAutoPlay", Number, "0 changes the play condition" },
    { "MediaManager", "SetClickPlay", Number, "0 changes the play condition" },
    { "NavigationPanel", "GetCurrentTab", Number, "" },
    { "NavigationPanel", "GetState", Number, "" },
    { "NewFileProvider", "GetPath", Result, "" },
    { "ObjectEditor", "AcceptsContextAt", Flag, "" },
    { "ObjectEditor", "CharIndexAt", Number, "" },
    { "ObjectEditor", "ContainsPoint", Flag, "" },
    { "ObjectEditor", "ExecuteCommand", Flag, "" },
    { "ObjectEditor", "GetObjectId", Number, "" },
    { "ObjectEditor", "GetObjectKind", Number, "" },
    { "ObjectEditor", "GetPageIndex", Number, "" },
    { "ObjectEditor", "GetSelection", Point, "START,END" },
    { "ObjectEditor", "GetText", Text, "the object's text for every range" },
    { "ObjectEditor", "GetTextRange", Text, "the object's text for every range" },
    { "ObjectEditor", "IsActive", Flag, "" },
    { "ObjectEditor", "IsModified", Flag, "" },
    { "ObjectEditor", "KeyDown", Flag, "" },
    { "ObjectEditor", "KeyUp", Flag, "" },
    { "ObjectEditor", "OnDoubleClick", Number, "" },
    { "ObjectEditor", "OnWheelAt", Flag, "the object takes the notch" },
    { "ObjectEditor", "PressAt", Flag, "the object takes the press" },
    { "ObjectEditor", "SelectCharRange", Flag, "" },
    { "ObjectEditor", "SelectCharRangeEx", Flag, "" },
    { "OperationGuard", "IsRestricted", Number, "" },
    { "Outline", "GetChildNodes", Number, "" },
    { "Outline", "GetPage", Number, "the page of every node" },
    { "Outline", "GetRoot", Number, "" },
    { "Outline", "GetTitle", Text, "the title of every node" },
    { "PageClipTool", "GetClipRect", Rect, "" },
    { "PageClipTool", "HasClipRect", Flag, "" },
    { "PageDisplay", "GetKind", Number, "zoom in steps)" },
    { "PageDisplay", "GetScrollInterval", Number, "" },
    { "PageDisplay", "GetSpreadRect", Rect, "" },
    { "PageDisplay", "IsPageReady", Flag, "" },
    { "PageObjectN", "GetState", Number, "" },
    { "PageSelection", "CanZoomInThumbnails", Number, "" },
    { "PageSelection", "CanZoomOutThumbnails", Number, "" },
    { "PageSplitTool", "IsActive", Flag, "" },
    { "PageTransform", "PageToView", Point, "" },
    { "PageViewN", "GetClipRect", Rect, "" },
    { "PageViewN", "GetRect", Rect, "" },
    { "PageViewN", "GetRotation", Number, "" },
    { "PaneN", "GetId", Number, "" },
    { "PaneN", "IsDisabled", Flag, "" },
    { "PaneN", "OwnsCursor", Number, "" },
    { "Panes", "IsEndReached", Flag, "" },
    { "Panes", "OnEvent", Result, "" },
    { "Panes", "OnPaint", Result, "" },
    { "PathMaskTool", "GetKnobRect", Rect, "" },
    { "PathMaskTool", "GetMaskRect", Rect, "" },
    { "PdfWindow", "BlocksFullScreen", Number, "the active document's window" },
    { "PendingTask", "IsReadingOrderShown", Flag, "" },
    { "PendingTask", "IsReplaceTextMode", Flag, "" },
    { "PlayTool", "CanGoToLastViewed", Flag, "" },
    { "PlayTool", "CanPlayBack", Flag, "" },
    { "PlayTool", "GetPointerDisplay", Number, "" },
    { "Pointer", "GetPos", Point, "the system pointer" },
    { "PortfolioPanel", "CanPrint", Number, "" },
    { "ReadingOrder", "IsPanelMode", Flag, "" },
    { "ReadingOrder", "IsReplaceTextMode", Flag, "" },
    { "RecentFile", "Open", Result, "" },
    { "RepairService", "IsAvailable", Flag, "" },
    { "RepairService", "IsRepairing", Flag, "" },
    { "RightsPolicy", "CanAnnotate", Flag, "" },
    { "RightsPolicy", "CanExport", Flag, "" },
    { "RightsPolicy", "CanModify", Flag, "" },
    { "RightsPolicy", "CanSaveAs", Flag, "" },
    { "RightsPolicy", "IsActive", Flag, "" },
    { "RightsPolicy", "IsFormEditAllowed", Flag, "" },
    { "RightsPolicy", "IsUseAllowed", Flag, "" },
    { "ScrollArea", "CanScroll", Flag, "" },
    { "ScrollArea", "GetLineStep", Number, "" },
    { "Scroller", "GetAxisMode", Number, "" },
    { "Scroller", "GetSwipeAngleTolerance", Decimal, "degrees" },
    { "Scroller", "IsScrollEnabled", Flag, "" },
    { "SearchPane", "GetState", Number, "" },
    { "SidePanelHost", "IsFirstKindAvailable", Number, "" },
    { "SplitTool", "HitTest", Flag, "" },
    { "SplitTool", "IsEditing", Flag, "" },
    { "SuperNoteLayer", "Deselect", Flag, "" },
    { "SuperNoteLayer", "GetCurrentPage", Number, "" },
    { "SuperNoteLayer", "HitTest", Flag, "" },
    { "SuperNoteLayer", "OnPointer", Number, "" },
    { "TextSelection", "ContainsPoint", Flag, "" },
    { "TextSelection", "GetCaret", Flag, "1: there is a caret" },
    { "TextSelection", "GetRect", Rect, "" },
    { "TextSelection", "GetSegmentCount", Number, "" },
    { "TextSelection", "GetSegments", Numbers, "PAGE,X,Y,W,H[,...]: the selected pieces, page units" },
    { "TextSelection", "IsEmpty", Flag, "" },
    { "ThumbnailPane", "GetFocusPage", Number, "" },
    { "ThumbnailPane", "IsSelectionEmpty", Flag, "" },
    { "ThumbnailPane", "RequiresSaveBeforePrint", Flag, "" },
    { "ToolController", "GetState", Number, "" },
    { "ToolController", "HitTest", Flag, "" },
    { "ToolController", "IsActive", Flag, "" },
    { "ToolController", "IsEngaged", Flag, "" },
    { "ToolController", "IsSelecting", Flag, "" },
    { "ToolController", "IsTracking", Flag, "" },
    { "Tracker", "GetKind", Number, "" },
    { "Tracker", "GetVelocity", Point, "" },
    { "UiService", "AllowNewFile", Flag, "" },
    { "UiService", "CheckPlugin", Flag, "" },
    { "UiService", "CheckPluginEntry", Flag, "" },
    { "UiService", "GetDisplayState", Number, "" },
    { "UiService", "ShowFileDialog", Number, "" },
    { "UndoStack", "CanRedo", Number, "" },
    { "UndoStack", "CanUndo", Number, "" },
    { "UndoStack", "ConsistsOf", Number, "" },
    { "View", "CanPaintOverlay", Flag, "" },
    { "View", "CharIndexAtPoint", Number, "the character under every point, -1 none" },
    { "View", "ClientToScreen", Point, "the view's screen origin" },
    { "View", "ConsumeSpaceKey", Flag, "the view uses the released space key" },
    { "View", "EbookHitKind", Number, "1 text, 3 link" },
    { "View", "FindPageAtPoint", Number, "" },
    { "View", "GetBackgroundMode", Number, "" },
    { "View", "GetClickPoint", Point, "" },
    { "View", "GetClickValue", Number, "" },
    { "View", "GetContextValue", Number, "" },
    { "View", "GetCurrentPage", Number, "" },
    { "View", "GetCurrentPageRect", Rect, "" },
    { "View", "GetDocumentRect", Rect, "the whole document, view units" },
    { "View", "GetEbookPages", Numbers, "the e-book pages laid out" },
    { "View", "GetFillAreaKind", Number, "-1 none, 1 line, 2 box, 3 other" },
    { "View", "GetPageCount", Number, "" },
    { "View", "GetPageRect", Rect, "the rectangle of every page" },
    { "View", "GetTargetPage", Number, "" },
    { "View", "GetTaskPaneState", Number, "" },
    { "View", "GetTooltipText", Text, "the tooltip text at every point" },
    { "View", "GetViewportRect", Rect, "" },
    { "View", "GetViewportSize", Point, "W,H" },
    { "View", "GetVisiblePages", Numbers, "the pages in sight" },
    { "View", "GetVisibleRect", Rect, "" },
    { "View", "HasDisplayColorMapping", Flag, "" },
    { "View", "HitTestFillArea", Numbers, "KIND[,X,Y,W,H]: the kind of fill area found, and its area" },
    { "View", "HitTestResizeHandle", Number, "" },
    { "View", "IsContentEditing", Flag, "" },
    { "View", "IsCursorHandleShown", Flag, "" },
    { "View", "IsEbookSelectionHeld", Flag, "" },
    { "View", "IsFullScreen", Flag, "" },
    { "View", "IsInEbookSelection", Flag, "" },
    { "View", "IsInputEnabled", Flag, "" },
    { "View", "IsMixedEditView", Flag, "" },
    { "View", "IsPaneShown", Flag, "" },
    { "View", "IsPlayingSlides", Flag, "" },
    { "View", "IsReadingMode", Number, "" },
    { "View", "IsTextInputActive", Flag, "" },
    { "View", "IsTouchInputActive", Flag, "" },
    { "View", "IsTouchSelectionEnabled", Flag, "" },
    { "View", "PageAtPoint", Number, "" },
    { "View", "ShouldEndTextEdit", Flag, "" },
    { "Windows", "GetCount", Number, "" },
    { "WordBreaker", "BreakWords", Result, "its result" },
};
// clang-format on

// The objects a scenario can reach, with the step that makes each exist
// (empty: every opened document has it). An object of the table missing here
// is one no step makes: its pairs are left out of --help.
struct Reach {
    // Must be spelled exactly as in the object column of kPairs, including case and the angle
    // brackets of <doc>, because the two tables are joined by comparing these names. A name that
    // differs would leave its pairs out of the help.
    const char* object;
    // Must not be null: the readers look at its first character to tell an empty step from a named
    // one. The text goes into messages as it stands, so it may carry an explanation after the step
    // itself.
    const char* step;
};
// The order of rows has no effect, since reachOf searches by name. A missing row hides an object
// from the help but does not stop scripting: BackgroundPanel has a pair and no row here, yet
// scriptAnswer would still find its IsVisible.
const Reach kReach[] = {
    { "<doc>", "doc open NAME: the document, by its name" },
    { "AnnotationManager", "" },
    { "Application", "" },
    { "AttachmentPanel", "doc set attachments=..." },
    { "AutoLabeler", "doc set labelling=..." },
    { "AutoScrollTool", "view" },
    { "Catalog", "view" },
    { "CommandBars", "mainwindow or view" },
    { "CursorService", "view" },
    { "Documents", "" },
    { "DragOut", "view" },
    { "EbookSelection", "doc set ebooksel=..." },
    { "EditLock", "" },
    { "Editor", "" },
    { "FillSign", "doc set fillsign=1" },
    { "FormManager", "view" },
    { "GestureTarget", "the first gesture step" },
    { "ImageTool", "select rects" },
    { "Layout", "" },
    { "LinkTool", "view" },
    { "MainWindow", "mainwindow or view" },
    { "MeasureController", "doc set measure=..." },
    { "MediaManager", "view" },
    { "NavigationPanel", "view set navstate=..." },
    { "NewFileProvider", "mainwindow or view" },
    { "ObjectEditor",
        "object on editor, or annot TYPE under: the view's object editor; ObjectAtPoint, the "
        "page object under the pointer that object on makes, takes the same operations" },
    { "OperationGuard", "" },
    { "Outline", "outline" },
    { "PageClipTool", "view" },
    { "PageDisplay", "view" },
    { "PageSelection", "" },
    { "PageViewN", "view: PageView0, PageView1, ... one for each page" },
    { "PaneN", "view: Pane15, the view's own pane" },
    { "Panes", "" },
    { "PathMaskTool", "view" },
    { "PdfWindow", "" },
    { "PendingTask", "doc set readingorder=..." },
    { "PlayTool", "view" },
    { "Pointer", "" },
    { "PortfolioPanel", "doc set portfolio=1" },
    { "RecentFile", "set recent PATH..." },
    { "RightsPolicy", "doc set rights=on, or the rights it refuses" },
    { "RepairService", "doc set repair=..." },
    { "ScrollArea",
        "view set scrollarea=1; hscrollarea=1 makes HScrollArea, which takes the same" },
    { "Scroller", "the first gesture step" },
    { "SearchPane", "set searchpane" },
    { "SidePanelHost", "set sidepanel" },
    { "SplitTool", "view" },
    { "TextSelection", "view" },
    { "ThumbnailPane", "" },
    { "ToolController", "" },
    { "Tracker", "the first gesture step" },
    { "UiService", "view" },
    { "UndoStack", "" },
    { "View", "" },
    { "Windows", "" },
};

// Reads a whole number, decimal or hexadecimal, with spaces around it allowed. "31" and "0x1F"
// both give 31, and "-0x10" gives -16. The return value must be checked before *out is used,
// because *out is written on failure too.
bool parseNumber(const QString& text, qint64* out)
{
    bool ok = false;
    // Trimming here lets a list be typed with spaces after its commas, as in "10, 20".
    const QString t = text.trimmed();
    // The prefix is cut off and the digits are read as unsigned 64-bit, so a full-width bit
    // pattern is accepted: 0xFFFFFFFFFFFFFFFF becomes -1. The negative prefix needs its own
    // branch, since the base 10 reading below would stop at the x. That reading also means a
    // leading zero is not octal: "010" is ten.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        *out = qint64(t.mid(2).toULongLong(&ok, 16));
    else if (t.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive))
        *out = -qint64(t.mid(3).toULongLong(&ok, 16));
    else
        *out = t.toLongLong(&ok);
    // False for empty text, for a bare "0x", for stray characters and for a number that does not
    // fit in 64 bits.
    return ok;
}

// VALUE read as `form`; an empty text when it is, else why not.
QString parseValue(AnswerForm form, const QString& text, QVariant* out)
{
    // The length test matters for a lone quote character, which both starts and ends with a quote
    // and would otherwise pass as an empty quoted text. The text is not trimmed here, so a space
    // outside the quotes makes it unquoted.
    const bool quoted
        = text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
    // Texts are dealt with before the split at commas below, so a comma inside the quotes stays
    // part of the text.
    if (form == F::Text || form == F::Texts) {
        if (!quoted)
            return QStringLiteral("expected a \"quoted text\", not '%1'").arg(text);
        // Just the outer pair of quotes is removed. There is no escape character, so quotes
        // further in are kept as typed: "a"b" gives a"b.
        const QString inner = text.mid(1, text.size() - 2);
        // For Texts the bar separates the entries and cannot be part of one. "a|b" gives two
        // entries and "a||b" three, the middle one empty. Splitting an empty text would give a
        // list with one empty entry, so "" is turned into an empty list explicitly; that is how a
        // scenario says there are no texts.
        if (form == F::Text)
            *out = inner;
        else
            *out = inner.isEmpty() ? QStringList() : inner.split(QLatin1Char('|'));
        return QString();
    }
    // The split yields at least one part even for empty text. An empty part then fails as a
    // number, so "", "1," and "1,,2" are all refused, and a numeric list can never be empty.
    const QStringList parts = text.split(QLatin1Char(','));
    QVariantList numbers;
    for (const QString& part : parts) {
        // Decimal values are kept as double, even when typed without a fraction: "2" is stored as
        // 2.0. This keeps them apart from the 64-bit whole numbers of the other numeric forms, a
        // difference scriptAnswer relies on when it decides whether to set a result as well.
        if (form == F::Decimal) {
            bool ok = false;
            const double d = part.trimmed().toDouble(&ok);
            if (!ok)
                return QStringLiteral("not a number: '%1'").arg(part.trimmed());
            numbers << d;
            continue;
        }
        // Every other numeric form takes whole numbers, Point and Rect included, so "1.5,2" is
        // refused here before its parts are counted.
        qint64 n = 0;
        if (!parseNumber(part, &n))
            return QStringLiteral("not a number: '%1'").arg(part.trimmed());
        // Appending a qint64 makes the variant's type LongLong, the type that scriptAnswer tests
        // for.
        numbers << n;
    }
    // The count is at least 1 here, so numbers[0] exists. It also decides the shape of the result
    // after the switch: one number is stored bare and several as a list. Numbers is the exception
    // and stays a list even for one entry, so "5" becomes a list holding 5 and its reader need not
    // handle two types.
    const int count = numbers.size();
    switch (form) {
    case F::Flag:
        // Values other than 0 and 1 are refused rather than taken as true, so a typing slip such
        // as "11" is reported and not stored.
        if (count != 1 || (numbers[0].toLongLong() != 0 && numbers[0].toLongLong() != 1))
            return QStringLiteral("expected 0 or 1, not '%1'").arg(text);
        break;
    case F::Number:
    case F::Decimal:
    case F::Handle:
    case F::Result:
        // These four forms are checked for their count alone. The range of a Number, the existence
        // of the annotation a Handle names and the meaning of a Result are left to whoever reads
        // the answer.
        if (count != 1)
            return QStringLiteral("expected one number, not '%1'").arg(text);
        break;
    case F::Point:
        // The form stands for any pair of whole numbers, not just positions: the table also uses
        // it for a size (W,H) and for a selection (START,END). The message says X,Y in all these
        // cases.
        if (count != 2)
            return QStringLiteral("expected X,Y, not '%1'").arg(text);
        break;
    case F::Flags:
        // Both numbers are tested at once: OR-ing them and masking off bit 0 leaves zero exactly
        // when each is 0 or 1. For "1,0" the OR is 1 and the mask leaves 0, which passes. For
        // "2,1" the OR is 3 and the mask leaves 2, which is refused. A negative number has high
        // bits set and is refused as well.
        if (count != 2 || (numbers[0].toLongLong() | numbers[1].toLongLong()) & ~qint64(1))
            return QStringLiteral("expected 0|1,0|1, not '%1'").arg(text);
        break;
    case F::Rect:
        // The last two numbers are width and height, not a second corner. Zero and negative sizes
        // pass through as typed.
        if (count != 4)
            return QStringLiteral("expected X,Y,W,H, not '%1'").arg(text);
        break;
    // Reached by Numbers, since both text forms returned earlier. Any count from one up passes, so
    // an answer made of groups, such as the PAGE,X,Y,W,H pieces of GetSegments, is stored as one
    // flat list.
    default:
        break;
    }
    *out = count == 1 && form != F::Numbers ? numbers[0] : QVariant(numbers);
    return QString();
}

// Finds the row that tells how an object comes to exist. The result points into the constant
// table, so it stays valid and must not be freed. Null means that no step makes the object, which
// the callers treat as a normal case.
const Reach* reachOf(const char* object)
{
    for (const Reach& r : kReach) {
        // Compares the characters and not the pointers, because the names come from string
        // literals in two different tables.
        if (qstrcmp(r.object, object) == 0)
            return &r;
    }
    return nullptr;
}

} // namespace

// The two functions give the table as a half-open range in row order, so code elsewhere can walk
// every pair without knowing the array's size. The pointers stay valid for the whole run.
const AnswerPair* answerPairsBegin() { return std::begin(kPairs); }
const AnswerPair* answerPairsEnd() { return std::end(kPairs); }

// Finds the table row for an operation, or null if that object has none. Here kind is the name
// used in the table's object column, which for numbered objects is the shared one: PageViewN, not
// PageView0. The match is exact and case-sensitive, and the first matching row wins, so a second
// row for the same pair would have no effect.
const AnswerPair* findAnswerPair(const QString& kind, const QString& operation)
{
    for (const AnswerPair& p : kPairs) {
        // Both parts must match, because many operation names occur under several objects.
        // IsActive, for example, belongs to LinkTool, ImageTool and ToolController among others.
        if (kind == QLatin1String(p.object) && operation == QLatin1String(p.operation))
            return &p;
    }
    return nullptr;
}

// Lists the operations a kind of object takes. An unknown kind gives an empty list and no error,
// and scriptAnswer uses that to choose between its two messages.
QStringList answerOperations(const QString& kind)
{
    QStringList ops;
    for (const AnswerPair& p : kPairs) {
        if (kind == QLatin1String(p.object))
            ops << QLatin1String(p.operation);
    }
    // Sorting makes the list in the error message independent of the order of the table's rows.
    ops.sort();
    return ops;
}

// Gives the placeholder that the help shows for a form. It must be kept in step with parseValue,
// which does the real checking: a new form needs a case here and, unless a single check already
// fits it, one there.
QString answerFormText(AnswerForm form)
{
    switch (form) {
    case F::Flag:
        return QStringLiteral("0|1");
    case F::Flags:
        return QStringLiteral("0|1,0|1");
    case F::Number:
        return QStringLiteral("N");
    case F::Decimal:
        return QStringLiteral("D");
    case F::Text:
        return QStringLiteral("\"TEXT\"");
    case F::Texts:
        // The bar shown here is the separator at which parseValue splits the text.
        return QStringLiteral("\"TEXT|TEXT...\"");
    case F::Point:
        return QStringLiteral("X,Y");
    case F::Rect:
        return QStringLiteral("X,Y,W,H");
    case F::Numbers:
        return QStringLiteral("N,N...");
    case F::Handle:
        // What is typed and stored is the plain number. Nothing in these functions builds a handle
        // from it.
        return QStringLiteral("N (annotation N)");
    case F::Result:
        // Any whole number is accepted for this form, so 0 and 0x80004005 are both valid input.
        return QStringLiteral("HRESULT");
    }
    // Reached just for a value that has no case above. The switch has no default label, so a
    // compiler that warns about unhandled enumerators can point out a new form.
    return QString();
}

// Carries out one scripting request: sets the answer of an operation, or removes it when the text
// is the bare word clear. Returns an empty text on success, else a message for the scenario's
// author. Every check comes before the first change, so a refused request leaves the object's
// earlier answer in place.
QString scriptAnswer(HostObject& object, const QString& operation, const QString& text)
{
    // The kind selects the table rows, while the messages use the object's own name, so that the
    // author sees the name of the object addressed.
    const QString kind = object.answerKind();
    const AnswerPair* pair = findAnswerPair(kind, operation);
    if (!pair) {
        // An empty list means the whole object cannot be scripted. Otherwise the operation alone
        // is wrong or misspelt, and the message lists the ones that would work.
        const QStringList ops = answerOperations(kind);
        if (ops.isEmpty())
            return QStringLiteral("%1 takes no scripted answer").arg(object.objectName());
        // The three texts go in with a single call to arg, which replaces all the markers in one
        // pass. With chained calls, a "%2" typed as part of the operation's name would itself be
        // taken for a marker.
        return QStringLiteral("%1 has no scripted answer for %2; it takes %3")
            .arg(object.objectName(), operation, ops.join(QStringLiteral(", ")));
    }
    // Tested before parsing, since an unquoted word is not valid in any form. A text answer that
    // reads clear can still be given: with its quotes it does not equal this word and is parsed as
    // usual. Both stores are emptied because a whole number is written to both below. An unknown
    // operation was refused above, even for clear.
    if (text == QLatin1String("clear")) {
        object.clearAnswer(operation);
        object.clearResult(operation);
        return QString();
    }
    QVariant value;
    // The row's form decides how the text is read, so the same "1" becomes a whole number for a
    // Flag, a double for a Decimal and a list for Numbers.
    const QString why = parseValue(pair->form, text, &value);
    if (!why.isEmpty())
        return why;
    // An operation has one form, so each accepted answer for it has the same type, and the result
    // set next to it cannot be left over from an answer of another type. Flag, Number, Handle and
    // Result set both; the other forms set just the answer. The result is narrowed to 32 bits:
    // 0x80004005 is parsed as 2147500037 and becomes the failure code -2147467259.
    object.setAnswer(operation, value);
    // A whole number also answers for an operation that reports it as its result.
    if (value.type() == QVariant::LongLong)
        object.setResult(operation, HRESULT(value.toLongLong()));
    return QString();
}

// Explains where an object comes from. There are four outcomes: DragOut gives "made by view",
// Layout with its empty step gives "made by doc open", BackgroundPanel with no row in kReach gives
// "no step makes one", and a name that kPairs does not have gives an empty text.
QString answerObjectStep(const QString& name)
{
    for (const AnswerPair& p : kPairs) {
        if (name != QLatin1String(p.object))
            continue;
        // The first row with the name settles the answer, since how an object is made does not
        // depend on the operation.
        const Reach* reach = reachOf(p.object);
        if (!reach)
            return QStringLiteral("no step makes one");
        // Tests the first character of the step, which is the terminating zero when the step is
        // empty.
        return *reach->step ? QStringLiteral("made by %1").arg(QLatin1String(reach->step))
                            : QStringLiteral("made by doc open");
    }
    // Empty here means that the name is unknown, not that all is well, unlike the empty text
    // returned by scriptAnswer.
    return QString();
}

// Builds the lines of the help listing in the order of the table. An object that needs a step gets
// a heading, such as "DragOut (view):", followed by one line for each operation, such as
// "DragOut.CanStartAt 0|1".
QStringList answerablePairs()
{
    QStringList lines;
    // The object whose rows are being listed. It starts empty and so differs from every name in
    // the table, which makes the first listed row count as a new object.
    QString current;
    for (const AnswerPair& p : kPairs) {
        const Reach* reach = reachOf(p.object);
        // Skipping before the heading is written keeps an object that no step makes from leaving a
        // heading with nothing under it.
        if (!reach)
            continue;
        // A change of name marks a new object, so the rows of one object must stay together in
        // kPairs. If they were split up, its heading would be printed again for each group.
        if (current != QLatin1String(p.object)) {
            current = QLatin1String(p.object);
            // Objects that every opened document has get no heading. Their lines still name them,
            // because each line begins with the object's name.
            if (*reach->step)
                lines << QStringLiteral("%1 (%2):").arg(current, QLatin1String(reach->step));
        }
        QString line = QStringLiteral("%1.%2 %3")
                           .arg(current, QLatin1String(p.operation), answerFormText(p.form));
        // The note is optional, and without one the line ends after the form. With one it reads,
        // for example, "View.EbookHitKind N: 1 text, 3 link". A row without a note must hold an
        // empty string and not null, because the first character is read here.
        if (*p.help)
            line += QStringLiteral(": ") + QLatin1String(p.help);
        lines << line;
    }
    return lines;
}

} // namespace testhost
