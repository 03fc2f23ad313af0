// The view's cursor: one table over hit kinds, tools, pointer modes and
// document states, each row on a fresh view; then the resize cursors of the
// selected annotations.
#include <functional>

#include "platform/suite/zsuite_config.h"
#include "testhost/view_services.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// One case of the cursor table. The first five fields are given in each row; the others have
// defaults that mean a pointer move on the page with no further setup.
struct CursorRow {
    const char* name;
    uint16_t hitKind;
    int tool;
    int pointerMode;
    // The cursor set last by the event; 0: none is set.
    int expected;
    // Writing "class" here declares CursorChoice ahead of its definition. That is needed because
    // the fixture takes this struct as its parameter type, so neither could otherwise come first.
    std::function<void(class CursorChoice&)> setup = nullptr;
    // Moves the pointer to x 5 instead of 100, which lies outside the page.
    bool offPage = false;
    uint32_t message = 0x103;
};

// The fixture's parts are opened through public functions because the setup lambdas in the rows
// are not members of the class and get only a reference to it.
class CursorChoice : public ViewSinkTest, public ::testing::WithParamInterface<CursorRow> {
public:
    testhost::TestAnnotationManager* manager() { return doc.annotations; }
    testhost::TestDocument* document() { return doc.document; }
    testhost::TestView* view() { return doc.view; }
    testhost::TestMainWindow* mainWindow() { return window; }
    testhost::TestHost::ViewRig& viewRig() { return rig; }
    testhost::TestHost& testHost() { return host; }
    // The handle is number 7, so a row that also marks the annotation as media has to insert 7.
    void annotationUnderPointer(int type, bool selected)
    {
        const PdfAnnotationHandle h = handle(7);
        doc.annotations->types[h] = type;
        doc.annotations->atPoint = h;
        if (selected)
            doc.annotations->selected.insert(h);
    }
    // The edited annotation is number 9, a different one from number 7 that annotationUnderPointer
    // places, so these rows depend on editing being under way and not on where.
    void editSomething() { doc.annotations->editing = handle(9); }
    void measuring(bool active)
    {
        auto* measure = host.adopt(new testhost::TestMeasureController);
        measure->active = active;
        doc.document->measureController = measure;
    }
};

TEST_P(CursorChoice, SetsTheCursorOfItsRow)
{
    const CursorRow& row = GetParam();
    doc.view->hit.kind = row.hitKind;
    window->tool = row.tool;
    window->pointerMode = row.pointerMode;
    // The row's setup runs after the plain fields are applied and before the event, so it may
    // change them and the event sees the result.
    if (row.setup)
        row.setup(*this);
    const int x = row.offPage ? 5 : 100;
    // A move carries 0xFFFF as its button value, while other messages, such as the press 0x101 of
    // hand_press, carry 0.
    pointer(row.message, row.message == 0x103 ? 0xFFFF : 0, 0, x, 100);
    // The complete list of SetCursor calls is compared, so setting the right cursor twice, or
    // another one before it, also fails the row.
    const QStringList set = callsOf({ "CursorService.SetCursor" });
    if (row.expected)
        EXPECT_EQ(
            set, QStringList { QStringLiteral("CursorService.SetCursor %1").arg(row.expected) });
    else
        EXPECT_EQ(set, QStringList());
}

// A row reads name, hit kind, tool, pointer mode, expected cursor. { "link", 2, 0, 0, 203 } means
// that a move over hit kind 2, with tool 0 and mode 0, sets cursor 203. Neighbouring rows often
// differ in one value to show which state takes precedence: tool 4 over hit kind 1 turns 208 into
// 213.
const CursorRow kRows[] = {
    { "select_mode", 0, 0, 0, 201 },
    { "hand", 0, 0, 1, 206 },
    { "hand_press", 0, 0, 1, 207, nullptr, false, 0x101 },
    { "mode2", 0, 0, 2, 241 },
    { "page_screenshot", 0, 0, 3, 21 },
    { "mode4", 0, 3, 4, 211 },
    { "eraser_part", 0, 31, 0, 201 },
    { "eraser_whole", 5, 32, 0, 257 },
    { "sign_field_tool", 2, 37, 0, 231 },
    { "sign_field_tool_signed", 0, 37, 0, 201,
        [](CursorChoice& t) { t.document()->isSigned = true; } },
    { "point_tool_on_page", 2, 21, 0, 0 },
    { "note_tool", 0, 3, 0, 212 },
    { "note_tool_off_page", 0, 3, 0, 201, nullptr, true },
    { "underline", 0, 7, 0, 231 },
    { "underline_scanned", 0, 7, 0, 214, [](CursorChoice& t) { t.document()->scanned = true; } },
    { "strikeout_scanned", 0, 9, 0, 216, [](CursorChoice& t) { t.document()->scanned = true; } },
    { "ink", 0, 24, 0, 244 },
    { "ink_line", 0, 24, 0, 245, [](CursorChoice& t) { t.mainWindow()->inkPenType = 2; } },
    { "attachment", 0, 30, 0, 256 },
    { "media_tool", 0, 36, 0, 201 },
    { "measure_idle", 0, 27, 0, 201 },
    { "measure_idle_hand", 0, 27, 1, 0 },
    { "measure_active", 0, 28, 1, 231, [](CursorChoice& t) { t.measuring(true); } },
    { "measure_keeps_kind_10", 10, 0, 0, 0, [](CursorChoice& t) { t.measuring(true); } },
    { "measure_keeps_kind_66", 66, 0, 0, 0, [](CursorChoice& t) { t.measuring(true); } },
    { "measure_leaves_kind_57", 57, 0, 0, 201, [](CursorChoice& t) { t.measuring(true); } },
    { "text", 1, 0, 0, 208 },
    { "text_hand", 1, 0, 1, 206 },
    { "text_highlight", 1, 4, 0, 213 },
    { "text_shape", 1, 15, 0, 231 },
    { "text_sign_field_signed", 1, 37, 0, 208,
        [](CursorChoice& t) { t.document()->isSigned = true; } },
    { "text_measure_idle", 1, 29, 0, 0 },
    { "link", 2, 0, 0, 203 },
    { "kind_50", 50, 0, 0, 203 },
    { "kind_3", 3, 0, 0, 205 },
    { "free_text_content", 51, 0, 0, 210 },
    { "annotation_text", 52, 0, 0, 209 },
    { "annotation_text_replace", 52, 10, 0, 218 },
    { "edit_box_editing", 16, 0, 0, 208, [](CursorChoice& t) { t.editSomething(); } },
    { "edit_box", 64, 0, 0, 211 },
    { "area_empty", 5, 0, 0, 211 },
    { "area_selected_square", 5, 0, 0, -22,
        [](CursorChoice& t) { t.annotationUnderPointer(13, true); } },
    { "area_unselected_square", 6, 0, 0, 211,
        [](CursorChoice& t) { t.annotationUnderPointer(13, false); } },
    { "area_selected_ink", 22, 0, 0, -22,
        [](CursorChoice& t) { t.annotationUnderPointer(23, true); } },
    { "area_selected_ink_ink_tool", 22, 24, 0, 0,
        [](CursorChoice& t) { t.annotationUnderPointer(23, true); } },
    { "area_selected_ink_slides", 22, 0, 0, 0,
        [](CursorChoice& t) {
            // The selected annotation is the one that gives -22 in area_selected_ink; playing
            // slides leaves the cursor untouched.
            t.annotationUnderPointer(23, true);
            t.view()->playingSlides = true;
        } },
    { "area_free_text_editing", 67, 0, 0, 208, [](CursorChoice& t) { t.editSomething(); } },
    { "area_48_hand", 48, 0, 1, 0 },
    { "reading_48", 48, 0, 0, 0, [](CursorChoice& t) { t.view()->readingMode = 1; } },
    { "media_switch_off", 25, 0, 0, 0 },
    { "media_playing", 32, 0, 0, 69,
        [](CursorChoice& t) {
            // Kind 25 in media_switch_off sets no cursor without this switch. The 7 marks the
            // annotation placed one line earlier as media.
            zsuite::config::setSwitch(QStringLiteral("PDFMedia"), true);
            t.annotationUnderPointer(30, false);
            t.manager()->media.insert(7);
        } },
    { "media_editing_selected", 33, 0, 0, -22,
        [](CursorChoice& t) {
            zsuite::config::setSwitch(QStringLiteral("PDFMedia"), true);
            t.annotationUnderPointer(30, true);
            t.manager()->media.insert(7);
            t.viewRig().media->editState = 3;
        } },
    { "media_editing_unselected", 34, 0, 0, 201,
        [](CursorChoice& t) {
            // This differs from media_editing_selected in its hit kind and in the annotation not
            // being selected, and gives the plain 201 instead of -22.
            zsuite::config::setSwitch(QStringLiteral("PDFMedia"), true);
            t.annotationUnderPointer(30, false);
            t.manager()->media.insert(7);
            t.viewRig().media->editState = 3;
        } },
    { "field_form_filling", 40, 0, 0, 0 },
    { "field", 40, 0, 0, -21,
        [](CursorChoice& t) {
            // In field_form_filling the same hit kind sets no cursor. Here form filling is off and
            // a clip tool is present, which gives -21; placement mode in the next row turns that
            // into -22.
            t.document()->formFillMode = false;
            t.view()->pageClipTool = t.testHost().adopt(new testhost::TestPageClipTool);
        } },
    { "field_placement", 40, 0, 0, -22,
        [](CursorChoice& t) {
            t.document()->formFillMode = false;
            t.document()->placementMode = true;
            t.view()->pageClipTool = t.testHost().adopt(new testhost::TestPageClipTool);
        } },
    { "kind_70", 70, 0, 0, 69 },
    { "kind_71_without_switch", 71, 0, 0, 0 },
    { "kind_71", 71, 0, 0, 206,
        [](CursorChoice&) {
            // Without the switch the same kind sets no cursor, as the row before shows.
            zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
        } },
    { "kind_72", 72, 0, 0, 57,
        [](CursorChoice&) {
            zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
        } },
    { "kind_73", 73, 0, 0, -21 },
    { "kind_80", 80, 0, 0, -4 },
    { "kind_80_form_editing", 80, 0, 0, -22,
        [](CursorChoice& t) { t.document()->formEditMode = true; } },
    { "above_80", 81, 0, 1, 206 },
    { "fill_sign_check", 0, 0, 0, 260,
        [](CursorChoice& t) {
            // Hit kind, tool and mode are those of select_mode, which gives 201, so the 260 comes
            // from the fill-sign manager's current kind 3.
            auto* fillSign = t.testHost().adopt(new testhost::TestFillSignManager);
            fillSign->currentKind = 3;
            t.document()->fillSignManager = fillSign;
        } },
    { "fill_sign_check_off_page", 0, 0, 0, 201,
        [](CursorChoice& t) {
            // The same manager has no say off the page, and the cursor falls back to 201.
            auto* fillSign = t.testHost().adopt(new testhost::TestFillSignManager);
            fillSign->currentKind = 3;
            t.document()->fillSignManager = fillSign;
        },
        true },
    { "fill_sign_unknown_kind", 0, 0, 0, 0,
        [](CursorChoice& t) {
            // A current kind without a cursor of its own leaves the cursor as it is; it does not
            // fall back to 201.
            auto* fillSign = t.testHost().adopt(new testhost::TestFillSignManager);
            fillSign->currentKind = 6;
            t.document()->fillSignManager = fillSign;
        } },
    { "cursor_disabled", 2, 0, 0, 0, [](CursorChoice& t) { t.viewRig().cursor->enabled = 0; } },
    { "resizing", 2, 0, 0, 0, [](CursorChoice& t) { t.manager()->resizing = true; } },
    { "tool_controller_state", 2, 0, 0, 1,
        [](CursorChoice& t) {
            // Hit kind 2 alone would give 203. A tool controller in state 1 comes before the hit
            // and sets cursor 1.
            t.view()->toolController = nullptr;
            auto* tool = t.testHost().adopt(new testhost::TestViewTool);
            tool->state = 1;
            t.view()->toolController = tool;
        } },
    { "pane_owns_cursor", 2, 0, 0, 0,
        [](CursorChoice& t) { t.viewRig().activePane->ownsCursor = 1; } },
};

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CursorChoice, ::testing::ValuesIn(kRows),
    [](const ::testing::TestParamInfo<CursorRow>& info) { return std::string(info.param.name); });

// Tests the second source of cursors, the handles of selected annotations, apart from the table
// above. Each test selects annotations, says which handle lies under the pointer and reads what a
// move sets.
class ResizeCursor : public ViewSinkTest {
protected:
    PdfAnnotationHandle selected(quint64 n, int type, int handleIndex)
    {
        const PdfAnnotationHandle h = handle(n);
        doc.annotations->types[h] = type;
        doc.annotations->selected.insert(h);
        // Handles are looked up by the annotation's number, not by its handle value. An index of
        // -1 stands for no handle at the point.
        doc.annotations->handlesAtPoint[n] = handleIndex;
        return h;
    }
    // The resize cursor a move shows (the view's own cursor stays out of it).
    QStringList cursorsOnMove()
    {
        // This stops the choice made from the hit kind, as the cursor_disabled row shows, while
        // resize cursors are still set. Without it the list would mix both sources.
        rig.cursor->enabled = 0;
        CallLog::take();
        move();
        return callsOf({ "CursorService.SetCursor" });
    }
};

TEST_F(ResizeCursor, LaterSelectedAnnotationWins)
{
    selected(1, 11, 0);
    selected(2, 16, 1);
    // Both annotations have a handle at the point and both set their cursor, in the order 1, 2.
    // The second call is the one that stays in effect.
    EXPECT_EQ(cursorsOnMove(),
        QStringList({ "CursorService.SetCursor 16", "CursorService.SetCursor 13" }));
}

TEST_F(ResizeCursor, EachTypeMapsItsHandles)
{
    // The same index means different cursors by type: index 2 gives 15 for type 3 but 13 for type
    // 17. Indices that a type does not offer give none, such as 1 for type 36 or 4 for type 17.
    const struct {
        int type;
        int handle;
        int cursor; // 0: none
    } rows[] = { { 3, 2, 15 }, { 34, 4, 16 }, { 36, 0, 16 }, { 36, 6, 15 }, { 36, 1, 0 },
        { 17, 2, 13 }, { 17, 3, 14 }, { 17, 4, 0 }, { 13, 5, 10 }, { 13, -1, 0 }, { 5, 1, 0 } };
    for (const auto& row : rows) {
        // The annotation of the previous row has to go, or the move would meet two selected
        // handles of which one is stale.
        doc.annotations->selected.clear();
        selected(1, row.type, row.handle);
        const QStringList expected = row.cursor
            ? QStringList { QStringLiteral("CursorService.SetCursor %1").arg(row.cursor) }
            : QStringList();
        EXPECT_EQ(cursorsOnMove(), expected) << row.type << " " << row.handle;
    }
}

TEST_F(ResizeCursor, EditedFreeTextMediaFieldsAndTheFormatBrush)
{
    selected(1, 3, 1);
    // The edited annotation is number 9, not the selected number 1, yet the free text's resize
    // cursor is held back. Editing stays set for the rest of the test and does not stop the media
    // and field cursors below.
    doc.annotations->editing = handle(9);
    EXPECT_EQ(cursorsOnMove(), QStringList()) << "a free text in text editing";
    doc.annotations->selected.clear();
    selected(2, 30, 3);
    EXPECT_EQ(cursorsOnMove(), QStringList());
    // Type 30 alone shows no resize cursor; it appears once the annotation counts as media.
    doc.annotations->media.insert(2);
    EXPECT_EQ(cursorsOnMove(), QStringList { "CursorService.SetCursor 14" });
    doc.annotations->selected.clear();
    doc.annotations->formFieldTypes = { 40 };
    selected(3, 40, 7);
    EXPECT_EQ(cursorsOnMove(), QStringList());
    // A form field's handles show a resize cursor only while forms are edited, so the same
    // selection gives none before this line and 14 after it.
    doc.document->formEditMode = true;
    EXPECT_EQ(cursorsOnMove(), QStringList { "CursorService.SetCursor 14" });
    // The brush does not replace the resize cursor but is set after it, so 21 is the one that
    // remains.
    doc.editor->formatBrush = true;
    EXPECT_EQ(cursorsOnMove(),
        QStringList({ "CursorService.SetCursor 14", "CursorService.SetCursor 21" }));
}

} // namespace
