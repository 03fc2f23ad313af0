// The slide-show pointer and pen commands as the host runs them: the check
// marks by pointer mode, the erasers, the ink palette and the pointer display.
#include "platform/suite/zsuite_config.h"
#include "testhost/layout_ops.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t Arrow = 1063, Laser = 1064, Ballpoint = 1065, Watercolor = 1066,
                   Highlighter = 1067, InkColor = 1068, EraserOne = 1069, EraserAll = 1070,
                   ArrowType = 1071;

class SlidePenTest : public CommandTest { };

TEST_F(SlidePenTest, PointerToolsSwitchAndReport)
{
    // The events list is empty for a tool that switches without reporting.
    struct Row {
        uint32_t id;
        const char* call;
        QStringList events;
    };
    const QString pen
        = R"(event pdf_basicfunc_playslide_pen color="" source="playslide_rightmenu" style="%1")";
    const QString eraser
        = R"(event pdf_basicfunc_playslide_eraser source="playslide_rightmenu" style="%1")";
    // The style number is not the id's offset: the laser pen reports nothing and takes no number,
    // so Highlighter is style 3 although its id is 4 above Arrow. The erasers count from 0 on
    // their own.
    const Row rows[] = {
        { Arrow, "AnnotationManager.UsePlayArrow true", { pen.arg(0) } },
        { Laser, "AnnotationManager.UsePlayLaserPen true", {} },
        { Ballpoint, "AnnotationManager.UsePlayBallpointPen true", { pen.arg(1) } },
        { Watercolor, "AnnotationManager.UsePlayWatercolorPen true", { pen.arg(2) } },
        { Highlighter, "AnnotationManager.UsePlayHighlighter true", { pen.arg(3) } },
        { EraserOne, "AnnotationManager.UsePlayEraserOne true", { eraser.arg(0) } },
        { EraserAll, "AnnotationManager.ErasePlayInkAll true", { eraser.arg(1) } },
    };
    for (const Row& r : rows) {
        events();
        EXPECT_EQ(exec(r.id), 0) << r.id;
        // The filter names the whole class, so an extra call to any other of its methods would
        // fail the comparison too.
        EXPECT_EQ(callsOf({ "AnnotationManager" }), QStringList({ r.call })) << r.id;
        EXPECT_EQ(events(), r.events) << r.id;
    }
    doc.document->annotationManager = nullptr;
    EXPECT_EQ(exec(Arrow), 1);
    // Without an annotation manager the command fails before it reports.
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(SlidePenTest, CheckMarksFollowThePointerMode)
{
    const uint32_t ids[] = { Arrow, Laser, Ballpoint, Watercolor, Highlighter, EraserOne };
    // Runs parallel to ids: modes[i] is the pointer mode in which ids[i] is checked.
    const int modes[] = { 0, 7, 8, 9, 10, 11 };
    // EraserOne is enabled only when there is slide ink.
    doc.annotations->playInk = 1;
    for (int m = 0; m < 6; ++m) {
        window->pointerMode = modes[m];
        for (int i = 0; i < 6; ++i) {
            // Exactly one command is checked in each mode. In mode 8 Ballpoint gives C=1 and the
            // other five give C=0.
            const QString checked = QStringLiteral("C=%1").arg(i == m ? 1 : 0);
            EXPECT_TRUE(state(ids[i]).contains(checked)) << ids[i] << " in mode " << modes[m];
        }
    }
    // The laser pen stays disabled.
    EXPECT_TRUE(state(Laser).contains("E=0"));
}

TEST_F(SlidePenTest, ErasersNeedSlideShowInk)
{
    EXPECT_TRUE(state(EraserOne).contains("E=0"));
    // EraserAll has no check mark, so its whole state can be compared; for EraserOne only the E
    // part is looked for.
    EXPECT_EQ(state(EraserAll), "E=0");
    doc.annotations->playInk = 1;
    EXPECT_TRUE(state(EraserOne).contains("E=1"));
    EXPECT_EQ(state(EraserAll), "E=1");
}

TEST_F(SlidePenTest, InkColourFromThePalette)
{
    const QString event
        = R"(event pdf_basicfunc_playslide_pen color="%1" source="playslide_rightmenu" style="")";
    // The current colour: nothing to set, still reported.
    EXPECT_EQ(exec(InkColor, entrance(0)), 0);
    EXPECT_FALSE(callsOf({ "AnnotationManager.SetPlayInkColor" }).size());
    EXPECT_EQ(events(), QStringList({ event.arg("Red") }));
    EXPECT_EQ(exec(InkColor, entrance(2)), 0);
    EXPECT_EQ(callsOf({ "AnnotationManager.SetPlayInkColor" }),
        QStringList({ "AnnotationManager.SetPlayInkColor #0000ff" }));
    EXPECT_EQ(events(), QStringList({ event.arg("Blue") }));
    // Outside the palette, or negative: nothing changes and nothing is reported.
    for (int bad : { 3, -1 }) {
        EXPECT_EQ(exec(InkColor, entrance(bad)), 1) << bad;
        EXPECT_EQ(callsOf({ "AnnotationManager.SetPlayInkColor" }), QStringList()) << bad;
        EXPECT_TRUE(events().isEmpty()) << bad;
    }

    // State: enabled while slides play, the current colour's index.
    EXPECT_EQ(state(InkColor), "E=0 Val=2 V=1");
    doc.view->playingSlides = true;
    EXPECT_EQ(state(InkColor), "E=1 Val=2 V=1");
    // Hiding the entry wins over the running slides: the index drops to 0 along with E and V.
    zsuite::config::setEntryHidden(QStringLiteral("cmd/InkColor"), true);
    EXPECT_EQ(state(InkColor), "E=0 Val=0 V=0");
}

TEST_F(SlidePenTest, PointerDisplay)
{
    // Stops the test here, since the loop below would otherwise go through a null pointer.
    ASSERT_NE(rig.playTool, nullptr);
    struct Row {
        int value;
        int display;
        int pointerMode;
    };
    // Values 1 and 2 are taken as they are, and only 2 gives pointer mode -1. Any other value
    // tried here falls back to display 0, as 5 does.
    const Row rows[] = { { 1, 1, 0 }, { 2, 2, -1 }, { 5, 0, 0 }, { 0, 0, 0 } };
    for (const Row& r : rows) {
        // Starts from a mode that no row expects, so the command must have written the new one.
        window->pointerMode = 8;
        events();
        EXPECT_EQ(exec(ArrowType, entrance(r.value)), 0);
        EXPECT_EQ(rig.playTool->pointerDisplay, r.display) << r.value;
        EXPECT_EQ(window->pointerMode, r.pointerMode) << r.value;
        // The event carries the value as passed in, not the display it led to: 5 is reported as 5,
        // while the state below shows Val=0.
        EXPECT_EQ(events(),
            QStringList({ QStringLiteral(R"(event pdf_basicfunc_playslide_mouseshow showmode="%1")")
                              .arg(r.value) }));
        EXPECT_EQ(state(ArrowType), QStringLiteral("E=1 Val=%1").arg(r.display));
    }
    // Clears the cursor calls of the loop, so that the single SetCursor below belongs to value 1.
    testhost::CallLog::take();
    exec(ArrowType, entrance(1));
    EXPECT_EQ(
        callsOf({ "CursorService.SetCursor" }), QStringList({ "CursorService.SetCursor 201" }));
}

} // namespace
