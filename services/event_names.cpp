#include "services/event_names.h"

#include <QMap>

#include "framework/host/annotmanager.h"
#include "services/usage_events.h"

namespace moranehelper {
namespace {

// Index = entrance-position id; null = no name.
const char* const kEntrancePositions[] = {
    "tab_start",
    "tab_insert",
    "tab_comments",
    "tab_edit",
    "tab_page",
    "tab_protect",
    "tab_convert",
    nullptr,
    nullptr,
    "tab_picedit",
    nullptr,
    "filemenu",
    "thumbnail_rightmenu",
    "tab_page_Thumbnail_rightmenu",
    "draginsertfile",
    "trcp",
    "shortcut",
    "print",
    "rightmenu",
    "floattool",
    "tab_page_Thumbnail_floattool",
    "selecttext_rightmenu",
    "selecttext_floatmenu",
    "system_rightmenu",
    nullptr,
    "picture_adsorptionmenu",
    "picture_minitoolbar",
    "picture_rightmenu",
    "bottommenu",
    "Topmenu",
    "watermarkguidepop",
    "sidebar",
    "sidebar_rightmenu",
    "sidebar_shortcut",
    "tab_read",
    "quickstart",
    "readingmode",
    "readingmode_rightmenu",
    "tab_readingmode",
    "keyboard",
    "readingmode_selecttext_floatmenu",
    "readingmode_selectcomments_floatmenu",
    "form",
    "thumbnail_rightmenu",
    nullptr,
    nullptr,
    "rightmenu_addpic",
};
static_assert(sizeof kEntrancePositions / sizeof kEntrancePositions[0] == 47, "ids 0..46");

struct EntranceSuffix {
    const char* suffix;
    const char* name;
};
// Tested in this order; the first ending that matches decides.
const EntranceSuffix kEntranceSuffixes[] = {
    { "tab_start", "tab_start" },
    { "tab_insert", "tab_insert" },
    { "tab_edit", "tab_edit" },
    { "pagetab", "tab_page" },
    { "tab_convert", "tab_convert" },
    { "filemenu", "filemenu" },
    { "outputpdf", "filemenu" },
    { "selecttext", "selecttext_rightmenu" },
    { "float2", "selecttext_floatmenu" },
    { "rightmenu", "rightmenu" },
    { "sidebar", "sidebar" },
    { "edittext", "scanfile_edittext" },
    { "float", "floattool" },
    { "quickstart", "quickstart" },
    { "trcp", "trcp" },
    { "thumbnail", "thumbnail_rightmenu" },
    { "tabPageThumbnail", "tab_page_Thumbnail_rightmenu" },
    { "tab_start_2office", "tab_start_2office" },
    { "tab_start_2office_menu", "tab_start_2office_menu" },
    { "keyboard", "keyboard" },
};

QString canonicalEntrance(const QString& entrance)
{
    for (const EntranceSuffix& s : kEntranceSuffixes) {
        if (entrance.endsWith(QLatin1String(s.suffix), Qt::CaseSensitive))
            return QString::fromLatin1(s.name);
    }
    return QString();
}

QMap<int, QString>& annotationNames()
{
    static QMap<int, QString> names;
    return names;
}

} // namespace

QString GetEntrancePositionName(int id)
{
    constexpr int count = int(sizeof kEntrancePositions / sizeof kEntrancePositions[0]);
    if (id < 0 || id >= count || !kEntrancePositions[id])
        return QString();
    return QString::fromLatin1(kEntrancePositions[id]);
}

void SendUsageEventEntrance(const QString& eventName, const QString& key, int id)
{
    const QString name = GetEntrancePositionName(id);
    if (!name.isEmpty())
        SendUsageEventField(eventName, key, name);
}

void SendUsageEventEntranceName(
    const QString& eventName, const QString& key, const QString& entrance)
{
    const QString name = canonicalEntrance(entrance);
    if (!name.isEmpty())
        SendUsageEventField(eventName, key, name);
}

QString GetAnnotationTypeName(IZPdfAnnotationManager* manager, int type)
{
    QMap<int, QString>& names = annotationNames();
    if (names.isEmpty()) {
        names = { { 3, QStringLiteral("Text") }, { 4, QStringLiteral("Highlight") },
            { 5, QStringLiteral("Underline_straightline") },
            { 6, QStringLiteral("Underline_Wavyline") }, { 7, QStringLiteral("CrossOut") },
            { 8, QStringLiteral("Insert") }, { 9, QStringLiteral("Replacement") },
            { 10, QStringLiteral("Note") }, { 11, QStringLiteral("AreaHighlight") },
            { 13, QStringLiteral("Shapes_Straightline") },
            { 16, QStringLiteral("Shapes_Rectangle") }, { 17, QStringLiteral("Shapes_Ova") },
            { 18, QStringLiteral("Shapes_Polygon") }, { 19, QStringLiteral("Shapes_Custom") },
            { 20, QStringLiteral("Shapes_Arrow") }, { 21, QStringLiteral("Shapes_Cloud") },
            { 23, QStringLiteral("RandomDraw") }, { 47, QStringLiteral("Instruct") } };
    }
    if (type == 5 && manager)
        type = manager->GetUnderlineKind();
    return names.value(type);
}

} // namespace moranehelper
