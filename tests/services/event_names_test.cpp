#include "services/event_names.h"
#include "testhost/annotmanager.h"
#include "tests/support/siblings_fixture.h"

using namespace moranehelper;
using testhost::siblings::takeTesselLines;

namespace {

class EventNamesTest : public SiblingTest { };

TEST(EntrancePositionNames, EveryId)
{
    const char* const expected[] = { "tab_start", "tab_insert", "tab_comments", "tab_edit",
        "tab_page", "tab_protect", "tab_convert", "", "", "tab_picedit", "", "filemenu",
        "thumbnail_rightmenu", "tab_page_Thumbnail_rightmenu", "draginsertfile", "trcp", "shortcut",
        "print", "rightmenu", "floattool", "tab_page_Thumbnail_floattool", "selecttext_rightmenu",
        "selecttext_floatmenu", "system_rightmenu", "", "picture_adsorptionmenu",
        "picture_minitoolbar", "picture_rightmenu", "bottommenu", "Topmenu", "watermarkguidepop",
        "sidebar", "sidebar_rightmenu", "sidebar_shortcut", "tab_read", "quickstart", "readingmode",
        "readingmode_rightmenu", "tab_readingmode", "keyboard", "readingmode_selecttext_floatmenu",
        "readingmode_selectcomments_floatmenu", "form", "thumbnail_rightmenu", "", "",
        "rightmenu_addpic" };
    for (int id = 0; id < 47; ++id)
        EXPECT_EQ(GetEntrancePositionName(id), QString(expected[id])) << id;
    for (int id : { -1, 47, 1000, INT_MIN })
        EXPECT_EQ(GetEntrancePositionName(id), QString()) << id;
}

TEST_F(EventNamesTest, EntranceByIdSendsOnlyNamedIds)
{
    install("tessel", frameworks.path());
    initLibrary();
    for (int id : { 7, 8, 10, 24, 44, 45, 47, -1 })
        SendUsageEventEntrance("pdf_click", "source", id);
    EXPECT_EQ(takeTesselLines(), QStringList());
    SendUsageEventEntrance("pdf_click", "source", 43);
    EXPECT_EQ(takeTesselLines(), QStringList { R"(event pdf_click source="thumbnail_rightmenu")" });
}

TEST_F(EventNamesTest, EntranceTextIsNamedByItsEnding)
{
    install("tessel", frameworks.path());
    initLibrary();
    const struct {
        const char* entrance;
        const char* name; // null: nothing is sent
    } rows[] = {
        { "ribbon_tab_start", "tab_start" },
        { "tab_insert", "tab_insert" },
        { "x.tab_edit", "tab_edit" },
        { "pagetab", "tab_page" },
        { "tab_convert", "tab_convert" },
        { "filemenu", "filemenu" },
        { "menu_outputpdf", "filemenu" },
        { "selecttext", "selecttext_rightmenu" },
        { "selecttext_float2", "selecttext_floatmenu" },
        { "sidebar_rightmenu", "rightmenu" },
        { "thumbnail_rightmenu", "rightmenu" },
        { "sidebar", "sidebar" },
        { "scan_edittext", "scanfile_edittext" },
        { "float", "floattool" },
        { "quickstart", "quickstart" },
        { "trcp", "trcp" },
        { "page_thumbnail", "thumbnail_rightmenu" },
        { "tabPageThumbnail", "tab_page_Thumbnail_rightmenu" },
        { "tab_start_2office", "tab_start_2office" },
        { "tab_start_2office_menu", "tab_start_2office_menu" },
        { "keyboard", "keyboard" },
        { "Tab_Start", nullptr },
        { "tab_start ", nullptr },
        { "", nullptr },
        { "toolbar", nullptr },
    };
    for (const auto& row : rows) {
        SendUsageEventEntranceName("pdf_click", "entrance", row.entrance);
        const QStringList expected = row.name
            ? QStringList { QStringLiteral(R"(event pdf_click entrance="%1")").arg(row.name) }
            : QStringList();
        EXPECT_EQ(takeTesselLines(), expected) << row.entrance;
    }
}

TEST_F(EventNamesTest, AnnotationTypeNames)
{
    const QMap<int, QString> named { { 3, "Text" }, { 4, "Highlight" },
        { 5, "Underline_straightline" }, { 6, "Underline_Wavyline" }, { 7, "CrossOut" },
        { 8, "Insert" }, { 9, "Replacement" }, { 10, "Note" }, { 11, "AreaHighlight" },
        { 13, "Shapes_Straightline" }, { 16, "Shapes_Rectangle" }, { 17, "Shapes_Ova" },
        { 18, "Shapes_Polygon" }, { 19, "Shapes_Custom" }, { 20, "Shapes_Arrow" },
        { 21, "Shapes_Cloud" }, { 23, "RandomDraw" }, { 47, "Instruct" } };
    for (int type = -2; type < 60; ++type)
        EXPECT_EQ(GetAnnotationTypeName(nullptr, type), named.value(type)) << type;
}

TEST_F(EventNamesTest, StraightUnderlineIsNamedAfterTheManagersCurrentKind)
{
    testhost::TestAnnotationManager manager;
    manager.underlineKind = 6;
    EXPECT_EQ(GetAnnotationTypeName(&manager, 5), "Underline_Wavyline");
    EXPECT_EQ(GetAnnotationTypeName(&manager, 4), "Highlight");
    EXPECT_EQ(testhost::CallLog::take(), QStringList { "AnnotationManager.GetUnderlineKind" })
        << "only the underline asks the manager";
    manager.underlineKind = 99;
    EXPECT_EQ(GetAnnotationTypeName(&manager, 5), QString());
}

} // namespace
