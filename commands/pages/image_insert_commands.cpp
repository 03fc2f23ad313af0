#include "commands/pages/image_insert_commands.h"

#include <QImageReader>
#include <mutex>
#include <optional>

#include "commands/file_edit/insert_file.h"
#include "entry/module_state.h"
#include "framework/host/content_edit.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/event_names.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_EditContentInsertImage)
MORANE_COMMAND_INSTANCE(ZCommand_AddImage)

namespace {

constexpr uint32_t kAddImage = 3076;
constexpr int kEditorImage = 4;
constexpr int kFormFillEntrance = 2;
constexpr qint64 kImageSizeLimit = 20971520;
constexpr uint32_t kImageDialogOptions = 0x484206;

// How a run starts: the editor's start kind, the entrance position reported
// and the action's source. A row is chosen by the control that started the
// command, else by the entrance.
struct ImageStart {
    const char* triggerId;
    int entrance;
    int beginKind;
    int position;
    const char* source;
};
constexpr ImageStart kDefaultStart { nullptr, 0, 14, 1, "tab_insert" };
constexpr ImageStart kPictureEditingStart { "PdfEditAddImage", 0, 7, 9, "tab_editpic" };
constexpr ImageStart kStarts[] = {
    { "Edit_Content_Insert_Image", 0, 14, 1, "tab_insert" },
    { "AddImage", 0, 14, 1, "rmenu_insert" },
    { nullptr, 1, 20, 15, "tab_insert" },
    { nullptr, 2, 26, 42, "FillForm" },
    { nullptr, 3, 14, 46, "rightmenu_addpic" },
};

const ImageStart& startOf(bool pictureEditing, const QString& triggerId, int entrance)
{
    // In picture editing the entrance does not count.
    if (pictureEditing)
        return triggerId == QLatin1String(kPictureEditingStart.triggerId) ? kPictureEditingStart
                                                                          : kDefaultStart;
    for (const ImageStart& s : kStarts) {
        if (s.triggerId && triggerId == QLatin1String(s.triggerId))
            return s;
    }
    for (const ImageStart& s : kStarts) {
        if (!s.triggerId && s.entrance == entrance)
            return s;
    }
    return kDefaultStart;
}

std::mutex g_heifLock;
std::optional<bool> g_heifSupported;
std::function<QList<QByteArray>()> g_imageFormats;

QString tr(const char* text, const char* id) { return zCachedTr("tvo_quenta", text, id); }

} // namespace

namespace moranehelper {

QString MakeFilterEntry(const QString& label, const QStringList& patterns)
{
    const QString joined = patterns.join(QLatin1Char(';'));
    return label + QLatin1Char('(') + joined + QStringLiteral(")|") + joined;
}

bool IsHeifSupported()
{
    const std::lock_guard<std::mutex> lock(g_heifLock);
    if (!g_heifSupported) {
        const QList<QByteArray> formats
            = g_imageFormats ? g_imageFormats() : QImageReader::supportedImageFormats();
        g_heifSupported = formats.contains(QByteArrayLiteral("heif"));
    }
    return *g_heifSupported;
}

void SetImageFormatSource(std::function<QList<QByteArray>()> source)
{
    const std::lock_guard<std::mutex> lock(g_heifLock);
    g_imageFormats = std::move(source);
    g_heifSupported.reset();
}

QString BuildImageInsertFilter()
{
    const bool heif = IsHeifSupported();
    QStringList patterns { QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
        QStringLiteral("*.jpe"), QStringLiteral("*.png"), QStringLiteral("*.bmp"),
        QStringLiteral("*.gif"), QStringLiteral("*.tif"), QStringLiteral("*.tiff") };
    if (heif)
        patterns << QStringLiteral("*.heic") << QStringLiteral("*.heif") << QStringLiteral("*.hif");
    QStringList entries {
        MakeFilterEntry(tr("All Pictures", "QuentaAllPicture"), patterns),
        tr("Portable Network Graphics(*.png)|*.png", "Quenta_PortableNetworkGraphics"),
        tr("JPEG File InterChange Format(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe",
            "Quenta_JPEGFileInterChange"),
        tr("Windows Bitmap(*.bmp)|*.bmp", "Quenta_WindowsBitmap"),
        tr("Graphics Interchange Format(*.gif)|*.gif", "Quenta_GraphicsInterchangeFormat"),
        tr("Tag Image File Format(*.tif;*.tiff)|*.tif;*.tiff", "Quenta_TagGraphicsFormat"),
    };
    if (heif)
        entries << tr("High Efficiency Image File Format(*.heif;*.heic;*.hif)|*.heif;*.heic;*.hif",
            "Quenta_HEIFFormat");
    return entries.join(QLatin1Char('|'));
}

uint32_t InsertImage(IZApplication* app, IZCommandParams* params)
{
    if (!app || !params)
        return 1;
    IZDocument* document = app->GetActiveDocument();
    IZMainWindow* mainWindow = app->GetMainWindow();
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    IZPdfView* view = app->GetActiveView();
    IZPdfImageTool* imageTool = view ? view->GetImageTool() : nullptr;
    if (!document || !mainWindow || !editor || !view || !imageTool)
        return 1;

    const int entrance
        = document->IsFormFillMode() ? kFormFillEntrance : GetEntrance(params, kAddImage);
    const bool pictureEditing = editor->GetEditMode() == kEditorImage && document->IsImageEditing();
    QString triggerId;
    if (!GetTriggerProperty(app, params, QStringLiteral("id"), &triggerId))
        triggerId.clear();
    const ImageStart& start = startOf(pictureEditing, triggerId, entrance);

    SendUsageEventEntrance(
        QStringLiteral("pdf_addevalue_editpic_enter"), QStringLiteral("source"), start.position);
    SendUsageEventFields(QStringLiteral("pdf_addevalue_editpic_action"), QStringLiteral("click"),
        QStringLiteral("insertpic"), QStringLiteral("source"), QString::fromLatin1(start.source));
    UsageFields info { { QStringLiteral("app_name"), QStringLiteral("Edit_InsertImage") },
        { QStringLiteral("app_action"), QStringLiteral("insert_image") } };
    BstrHolder file;
    if (SUCCEEDED(document->GetFileInfo(file.put())) && !file.toQString().isEmpty())
        SendDocumentInfoEvent(document, info, true, file.toQString());

    if (!CheckDocumentPermission(document, PermModify, true))
        return 1;
    if (!CheckInsertMemory(app))
        return 1;

    if (IZPdfPendingTask* task = document->GetPendingTask())
        task->Finish();
    LeaveToolsForInsertion(mainWindow, view);
    mainWindow->SetTool(0);
    // Picture editing stays on: the picture goes into it.
    const int mode = editor->GetEditMode();
    if (!(mode == kEditorImage && document->IsImageEditing()))
        LeaveEditorModeForInsertion(mainWindow, document, view, editor, mode);

    mainWindow->SetTool(0);
    editor->BeginEdit(start.beginKind);
    IZUiService* ui = app->GetUiService();
    InsertFileDialog dialog;
    dialog.filter = BuildImageInsertFilter();
    dialog.options = kImageDialogOptions;
    dialog.extra = { { u"BusinessFrom", u"FD_Pdf_ImageInsert" }, { u"returnFilePath", u"1" },
        { u"SelectFilter", u"ImageType" } };
    QString path;
    if (!ui || !ChooseInsertFile(ui, view, dialog, morane::g_lastImageFolder, &path)) {
        // The editor must not stay in its insertion state.
        editor->EndEdit(false);
        return 1;
    }
    const InsertFileCheck check = CheckInsertFile(path, kImageSizeLimit);
    if (check == InsertFileCheck::Fits) {
        imageTool->InsertImageFile(path);
        document->NotifyObjectInserted();
    } else if (check == InsertFileCheck::TooLarge) {
        ShowInsertTip(ui, zCachedTr("pdf_ostrel", "The size of the inserted image is too large."));
    }
    editor->EndEdit(true);
    return check == InsertFileCheck::Fits ? 0 : 1;
}

} // namespace moranehelper

int32_t ZCommand_AddImage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return int32_t(InsertImage(app, params));
}

int32_t ZCommand_AddImage::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    IZDocument* document = app->GetActiveDocument();
    if (!document)
        return 0;
    item->SetEnabled(HasDocumentPermission(document, PermModify));
    return 0;
}

int32_t ZCommand_EditContentInsertImage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    SendUsageEventField(QStringLiteral("pdf_addevalue_pdfmixedit_enter"), QStringLiteral("source"),
        QStringLiteral("pdfmixedit_addpic"));
    return int32_t(InsertImage(app, params));
}
