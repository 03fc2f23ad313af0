// The cursor of the view, chosen from the tool, the pointer mode and what
// lies under the pointer, and set through the view's cursor service.
#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// updateCursor asks the view's panes for this one; when the pane answers and its OwnsCursor is not
// 0, the view leaves the cursor alone.
constexpr int32_t kActivePane = 15;
// "Leave the cursor as it is."
constexpr int32_t kKeep = INT32_MIN;

// Both ends belong to the range, so inRange(19, 12, 19) is true.
bool inRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// What the cursor rules read of the view, the document and the main window.
struct CursorContext {
    // The pointers are borrowed. updateCursor checks view, document and window before it builds a
    // context, so the rules use them unchecked; manager may be null and each rule that needs it
    // tests it first. The document is kept by a ComPtr in updateCursor, so a context must not
    // outlive that call.
    IZPdfView* view;
    IZPdfDocument* document;
    IZPdfAnnotationManager* manager;
    IZMainWindow* window;
    int32_t tool;
    // Stays 0 in the first context updateCursor builds and is filled in the copy it hands to the
    // rules below.
    int32_t pointerMode;

    // A document without a measure controller counts as not measuring.
    bool measureActive() const
    {
        IZPdfMeasureController* measure = document->GetMeasureController();
        return measure && measure->IsActive();
    }
    // Asks the manager whether its editing handle is valid instead of comparing the handle with a
    // fixed value; without a manager nothing is being edited.
    bool editingFreeText() const
    {
        return manager && manager->IsValid(manager->GetEditingAnnotation());
    }
    // Pen type 2 has a cursor of its own, and every other type shares 244.
    int32_t inkCursor() const { return window->GetInkPenType() == 2 ? 245 : 244; }
};

// The cursors of the markup tools, shared by the text rules and the default.
int32_t markupToolCursor(int32_t tool)
{
    // The ids do not run in step with the tools: 10 gives 218 but 11 gives 217. A tool missing
    // here yields kKeep, which lets callers use this table as their last step.
    switch (tool) {
    case 3:
        return 212;
    case 4:
        return 213;
    case 6:
    case 7:
        return 214;
    case 9:
        return 216;
    case 10:
        return 218;
    case 11:
        return 217;
    default:
        return kKeep;
    }
}

// Hit kind 1 (text), by tool.
int32_t textCursor(const CursorContext& c)
{
    switch (c.tool) {
    case 0:
        return c.pointerMode == PointerModeHand ? 206 : 208;
    case 1:
    case 2:
        return 230;
    case 24:
        return c.inkCursor();
    case 37:
        // On the page an unsigned document has already been given 231 by updateCursor, so kKeep is
        // reached here just for text hit off the page. With a signed document, tool 37 behaves
        // like tool 0.
        return c.document->IsSigned() ? (c.pointerMode == PointerModeHand ? 206 : 208) : kKeep;
    default:
        break;
    }
    if (inRange(c.tool, 12, 19) || c.tool == 21 || c.tool == 23)
        return 231;
    // Hit kind 1 lies outside the ranges for which updateCursor gives up during measuring, so the
    // measure tools need their own answer for text.
    if (inRange(c.tool, 27, 29))
        return c.measureActive() ? 231 : kKeep;
    return markupToolCursor(c.tool);
}

// Hit kind 52 (text of an annotation), by tool.
int32_t annotationTextCursor(const CursorContext& c)
{
    // Unlike textCursor, the pointer mode plays no part here: tool 0 gives 209 in hand mode too.
    if (c.tool == 0)
        return 209;
    if (c.tool == 1 || c.tool == 2)
        return 230;
    if (inRange(c.tool, 12, 19) || c.tool == 37)
        return 231;
    if (inRange(c.tool, 27, 29))
        return c.measureActive() ? 231 : kKeep;
    return markupToolCursor(c.tool);
}

// On the page with a tool set, outside pointer mode 4.
int32_t toolCursor(const CursorContext& c)
{
    const int32_t tool = c.tool;
    // The tool alone is not enough: the editor must also be in edit mode 2, and without an editor
    // the cursor stays.
    if (tool == 2) {
        IZPdfEditor* editor = c.document->GetEditor();
        return editor && editor->GetEditMode() == 2 ? 230 : kKeep;
    }
    // Tools 6, 7 and 9 are tested before the shared table at the end, which would give them their
    // markup cursor on every page. Here they get it when IsScanned(0) is true and 231 otherwise,
    // so tool 9 shows 216 or 231.
    if (tool == 6 || tool == 7)
        return c.document->IsScanned(0) ? 214 : 231;
    if (tool == 9)
        return c.document->IsScanned(0) ? 216 : 231;
    // updateCursor returns early for tools 21 and 23 on the page, so 22 is the tool of the middle
    // range that arrives here.
    if (inRange(tool, 12, 19) || inRange(tool, 21, 23) || inRange(tool, 38, 43))
        return 231;
    if (tool == 24)
        return c.inkCursor();
    if (inRange(tool, 27, 29)) {
        // While measuring, hit kinds 2 to 56 and 58 to 66 have been turned away earlier; this
        // serves what is left, such as kind 0.
        if (c.measureActive())
            return 231;
        return c.pointerMode == PointerModeSelect ? 201 : kKeep;
    }
    if (tool == 30)
        return 256;
    if (tool == 36)
        return 201;
    if (tool == 37)
        return c.document->IsSigned() ? 201 : kKeep;
    return markupToolCursor(tool);
}

// Without a tool (or off the page, or in mode 4): by pointer mode.
int32_t modeCursor(const CursorContext& c, uint32_t code, bool dragPending, bool onPage)
{
    // Also reached with a tool set when the pointer is off the page or the mode is 4, so no case
    // may assume tool 0.
    switch (c.pointerMode) {
    case PointerModeHand:
        // The conditional binds more loosely than ||, so all three tests together choose 207. A
        // pressed button changes the cursor at once, before a drag is pending.
        return dragPending || code == CodeLeftDown || code == CodeLeftClick ? 207 : 206;
    case 2:
        return dragPending ? 207 : 241;
    case 3:
        return 21;
    case 4:
        return 211;
    case PointerModeSelect: {
        IZPdfFillSignManager* fillSign = c.document->GetFillSignManager();
        // A missing manager counts as kind 0 and gives the plain 201. On the page kinds 1 to 5 map
        // to 258 to 262, so kind 3 gives 260; larger kinds leave the cursor unchanged.
        const int32_t kind = fillSign ? fillSign->GetCurrentKind() : 0;
        if (kind != 0 && onPage)
            return kind <= 5 ? 257 + kind : kKeep;
        return 201;
    }
    default:
        return kKeep;
    }
}

// Annotation types whose selected annotation shows the move cursor.
bool movesWhenSelected(int32_t type)
{
    // Type 23 is left out on purpose of this list's caller: annotationAreaCursor must also look at
    // the slide show and the tool before it shows the move cursor for it.
    switch (type) {
    case 6:
    case 10:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 36:
    case 41:
    case 42:
    case 43:
        return true;
    default:
        return false;
    }
}

// Hit kinds 4 to 9, 18, 22, 24, 48, 53 to 55, 67 to 69.
int32_t annotationAreaCursor(const CursorContext& c, uint16_t hitKind, const QPoint& point)
{
    if (c.manager) {
        // Editing goes first, so the text cursor 208 wins over the move cursor of a selected
        // annotation.
        if (c.editingFreeText())
            return 208;
        const PdfAnnotationSet selected = c.manager->GetSelectedAnnotation();
        const PdfAnnotationHandle under = c.manager->HitTestAt(point, 3);
        // Looks for the annotation under the pointer among the selected ones; both handle words
        // must match. A match whose type has no move cursor does not end the search with a result,
        // and the rule falls through to the general answer below.
        for (const PdfAnnotationHandle& e : selected) {
            if (e.word0 != under.word0 || e.word1 != under.word1)
                continue;
            const int32_t type = c.manager->GetAnnotationType(e, 0);
            if (movesWhenSelected(type))
                return -22;
            if (type == 23) {
                if (c.view->IsPlayingSlides() || c.tool == 24)
                    return kKeep;
                return -22;
            }
        }
    }
    // Hit kind 48 keeps the cursor in hand mode but gives 211 in the other modes. Tool 24 keeps it
    // for every hit kind of this rule, though a selected annotation of a moving type has already
    // returned -22 above.
    if ((hitKind == 48 && c.pointerMode == PointerModeHand) || c.tool == 24)
        return kKeep;
    return 211;
}

// Hit kinds 25, 32, 33, 34.
int32_t mediaCursor(const CursorContext& c, const QPoint& point)
{
    // Tests the feature and the manager before any hit test, since everything below goes through
    // the manager.
    if (!zrt::zcmc::support(QStringLiteral("PDFMedia")) || !c.manager)
        return kKeep;
    const PdfAnnotationSet selected = c.manager->GetSelectedAnnotation();
    const PdfAnnotationHandle under = c.manager->HitTest(point, 0, 3);
    IZPdfMediaManager* media = c.document->GetMediaManager();
    if (!media || !c.manager->IsMediaAnnotation(under))
        return kKeep;
    switch (media->GetEditState()) {
    case 0:
    case 2:
        return 69;
    // In state 3 the selection decides: media under the pointer that is selected shows the move
    // cursor -22, other media 201. States 0 and 2 ignore the selection.
    case 3: {
        const bool isSelected = std::any_of(selected.begin(), selected.end(),
            [&](const PdfAnnotationHandle& h) { return h.word1 == under.word1; });
        return isSelected ? -22 : 201;
    }
    default:
        return kKeep;
    }
}

// Hit kind 40. Answers when no tool is set, the form is not being filled in and the clip tool
// exists but is idle; a missing clip tool counts as a reason to keep the cursor. Placement mode
// then chooses between -22 and -21.
int32_t fieldCursor(const CursorContext& c)
{
    IZPdfPageClipTool* clip = c.view->GetPageClipTool();
    if (c.tool == 0 && !c.document->IsFormFillMode() && clip && !clip->IsActive())
        return c.document->IsPlacementMode() ? -22 : -21;
    return kKeep;
}
} // namespace

// Works as a chain in which the first rule that applies ends the call: the pane, tools that decide
// by themselves, states that freeze the cursor, the tool controller, the hit kind, the tool, and
// last the pointer mode. Moving a step changes which rule wins. A hit kind with its own case ends
// the chain even when its rule answers kKeep.
void ZPdfViewEvent::updateCursor(
    uint32_t message, uint32_t button, uint32_t, uint16_t hitKind, bool onPage, uint64_t point)
{
    if (!m_view || !m_document)
        return;
    ComPtr<IZPdfDocument> document;
    m_document->QueryInterface(IID_IZPdfDocument, document.putVoid());
    if (!document)
        return;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    IZCursorService* cursor = m_view->GetCursorService();
    if (!window || !cursor)
        return;
    IZPdfViewPanes* panes = m_view->GetPanes();
    if (!panes)
        return;
    {
        // The braces end the life of the pane reference before the cursor rules run.
        ComPtr<IZPdfViewPane> pane;
        IUnknown* candidate = panes->GetPane(kActivePane);
        if (candidate && SUCCEEDED(candidate->QueryInterface(IID_IZPdfViewPane, pane.putVoid()))
            && pane->OwnsCursor() != 0)
            return;
    }
    // The early rules below do not read the pointer mode, so it is left at 0 until they have all
    // let the call through.
    const CursorContext c { m_view, document.get(), document->GetAnnotationManager(), window,
        window->GetTool(), 0 };
    auto set = [cursor](int32_t id) {
        // Compares with kKeep instead of testing the sign, because negative ids such as -22, -21
        // and -4 are real cursors here.
        if (id != kKeep)
            cursor->SetCursor(id);
    };

    // These tools decide whatever lies under the pointer. They come before the IsCursorEnabled
    // test, so 201, 257 and 231 are set even when the service reports the cursor as disabled. Off
    // the page the same tools go on to the later rules.
    if (onPage) {
        switch (c.tool) {
        case 21:
        case 23:
        case 34:
            return;
        case 31:
            return set(201);
        case 32:
            return set(257);
        case 37:
            if (!document->IsSigned())
                return set(231);
            break;
        default:
            break;
        }
    }
    if (m_view->IsReadingMode() && hitKind == 48)
        return;
    // Kinds 0, 1, 57 and those from 67 up pass even while measuring; that is why textCursor and
    // toolCursor ask measureActive themselves.
    if ((inRange(hitKind, 2, 56) || inRange(hitKind, 58, 66)) && c.measureActive())
        return;
    // Starts at 1 so that a service which does not write the value counts as enabled.
    int32_t enabled = 1;
    cursor->IsCursorEnabled(&enabled);
    if (enabled == 0)
        return;
    if (c.manager && c.manager->IsResizing())
        return;
    if (IZViewTool* controller = m_view->GetToolController()) {
        if (controller->GetState() == 1)
            return set(1);
    }

    CursorContext ctx = c;
    ctx.pointerMode = window->GetPointerMode();
    // The low half holds x and the high half y. Going through uint32_t and then int32_t brings
    // back negative coordinates: 0xFFFFFFFB0000000A becomes x 10, y -5.
    const QPoint at(int32_t(uint32_t(point)), int32_t(uint32_t(point >> 32)));
    const uint32_t code = pointerCode(message, button);
    switch (hitKind) {
    case 1:
        return set(textCursor(ctx));
    case 2:
    case 50:
        return set(203);
    case 3:
        return set(205);
    case 51:
        return set(210);
    case 52:
        return set(annotationTextCursor(ctx));
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 18:
    case 22:
    case 24:
    case 48:
    case 53:
    case 54:
    case 55:
    case 67:
    case 68:
    case 69:
        return set(annotationAreaCursor(ctx, hitKind, at));
    case 16:
    case 17:
    case 19:
    case 20:
    case 64:
        return set(ctx.editingFreeText() ? 208 : 211);
    case 25:
    case 32:
    case 33:
    case 34:
        return set(mediaCursor(ctx, at));
    case 40:
        return set(fieldCursor(ctx));
    case 70:
        return set(69);
    case 71:
        // Without the feature the cursor stays as it is; the call does not go on to the tool or
        // mode rules.
        return set(zrt::zcmc::support(QStringLiteral("PdfFormFillShape")) ? 206 : kKeep);
    case 72:
        return set(zrt::zcmc::support(QStringLiteral("PdfFormFillShape")) ? 57 : kKeep);
    case 73:
    case 75:
    case 76:
    case 77:
    case 78:
    case 79:
        return set(-21);
    case 80:
        return set(document->IsFormEditMode() ? -22 : -4);
    default:
        break;
    }
    // Mode 4 is kept away from the tool rules so that modeCursor can answer 211 for it whatever
    // tool is set.
    if (onPage && ctx.tool != 0 && ctx.pointerMode != 4)
        return set(toolCursor(ctx));
    set(modeCursor(ctx, code, m_dragPending != 0, onPage));
}

namespace {
// Kept as written: this box mapping reads the annotation manager's handles,
// whose numbering differs from the view's resize handles of the pointer
// chain, so the two maps swap 15 and 16.
int32_t boxCursor(int32_t handle)
{
    // Handles four apart share a cursor, so 2 and 6 both give 15. Any other number, -1 included,
    // gives kKeep.
    switch (handle) {
    case 0:
    case 4:
        return 16;
    case 2:
    case 6:
        return 15;
    case 1:
    case 5:
        return 13;
    case 3:
    case 7:
        return 14;
    default:
        return kKeep;
    }
}

// Types with point handles in any case; the caller also asks HasVertexHandles for the rest.
bool hasPointHandles(int32_t type)
{
    return type == 13 || type == 18 || type == 19 || type == 20 || type == 21 || type == 38;
}
} // namespace

// Goes through the whole selection and sets the cursor for each annotation with a usable handle at
// the point, so with overlapping handles the last one in the selection wins. With no handle hit
// the cursor stays as it was.
void ZPdfViewEvent::updateResizeCursor(int32_t x, int32_t y)
{
    if (!m_view || !m_document)
        return;
    IZCursorService* cursor = m_view->GetCursorService();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!cursor || !manager)
        return;
    int32_t chosen = kKeep;
    auto choose = [&chosen](int32_t id) {
        if (id != kKeep)
            chosen = id;
    };
    const PdfAnnotationSet selected = manager->GetSelectedAnnotation();
    for (const PdfAnnotationHandle& e : selected) {
        const int32_t i = manager->HandleAtPoint(e, x, y);
        const int32_t type = manager->GetAnnotationType(e, 0);
        if (type == 3) {
            // The box handles of type 3 count just while no annotation is being edited.
            if (!manager->IsValid(manager->GetEditingAnnotation()))
                choose(boxCursor(i));
        } else if (hasPointHandles(type) || manager->HasVertexHandles(type)) {
            // One cursor serves all point handles, so it is enough to know that some handle was
            // hit; -1 means none.
            if (i != -1)
                choose(10);
        } else if (type == 11 || type == 16 || type == 34
            || (manager->IsFormFieldType(type) && m_document->IsFormEditMode())) {
            choose(boxCursor(i));
        } else if (type == 36) {
            // Type 36 uses the even handles: 0 and 4 give 16, 2 and 6 give 15. The odd ones, which
            // boxCursor would also accept, are ignored.
            if (i == 0 || i == 4 || i == 2 || i == 6)
                choose(boxCursor(i));
        } else if (type == 17) {
            // Type 17 has its own numbering of 0 to 3, so boxCursor cannot serve it: handle 0
            // gives 13 here but 16 there.
            if (i == 0 || i == 2)
                choose(13);
            else if (i == 1 || i == 3)
                choose(14);
        } else if (manager->IsMediaAnnotation(e)) {
            choose(boxCursor(i));
        }
        if (chosen != kKeep)
            cursor->SetCursor(chosen);
        // Cleared for the next annotation; otherwise one without a handle at the point would set
        // the previous annotation's cursor again.
        chosen = kKeep;
    }
    // Comes after the loop so that the format brush overrides a handle cursor; it applies with an
    // empty selection too.
    IZPdfEditor* editor = m_document->GetEditor();
    if (editor && editor->IsFormatBrushActive())
        cursor->SetCursor(21);
}

void ZPdfViewEvent::setHitCursor(uint32_t, uint32_t, uint32_t, int32_t kind, bool)
{
    IZCursorService* cursor = m_view ? m_view->GetCursorService() : nullptr;
    if (!cursor)
        return;
    // onEbookPointer calls this with its e-book hit kinds, which are not the hit kinds of
    // updateCursor: 3 is a link in both answers' cursor 205, and a kind not listed leaves the
    // cursor alone.
    switch (kind) {
    case 0:
        return cursor->SetCursor(201);
    case 1:
        return cursor->SetCursor(208);
    case 3:
        return cursor->SetCursor(205);
    default:
        return;
    }
}
