#include "commands/annotation/media_commands.h"

#include <QFileInfo>
#include <iterator>

#include "commands/annotation/annotation_tools.h"
#include "commands/file_edit/insert_file.h"
#include "entry/module_state.h"
#include "framework/host/annotmanager.h"
#include "framework/host/view_services.h"
#include "platform/siblings/ostrel_api.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/ostrel_loader.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_Video)
MORANE_COMMAND_INSTANCE(ZCommand_Audio)
MORANE_COMMAND_INSTANCE(ZCommand_InsertVideo)
MORANE_COMMAND_INSTANCE(ZCommand_InsertAudio)
MORANE_COMMAND_INSTANCE(ZCommand_ClickPlay)
MORANE_COMMAND_INSTANCE(ZCommand_AutoPlay)
MORANE_COMMAND_INSTANCE(ZCommand_AddPoster)
MORANE_COMMAND_INSTANCE(ZCommand_DeleteMedia)
MORANE_COMMAND_INSTANCE(ZCommand_ExitMediaEdit)

namespace {

constexpr int kEditorVideo = 8;
constexpr int kEditorAudio = 9;
constexpr int kEditorImage = 4;
constexpr int kLastLeftMode = 10;
constexpr int kEditKindMixed = 7;
constexpr uint32_t kPosterDialog = 16537;
constexpr qint64 kMediaSizeLimit = 2147483647;
constexpr uint32_t kMediaDialogOptions = 0x1484206;

// What differs between audio and video.
struct MediaWords {
    int kind;
    int editorMode;
    const char* funcname;
    const char* source;
    const char16_t* businessFrom;
    const char* removeButton;
    const char16_t* sound;
    const char16_t* posterPos;
    const char* hideEntry;
};
constexpr MediaWords kAudioWords { MediaAudio, kEditorAudio, "audioedit", "inserttab_audio_insert",
    u"FD_Pdf_InsertAudio", "remove_audio", u"true", u"editaudio", "entry/PdfAudioEdit" };
constexpr MediaWords kVideoWords { MediaVideo, kEditorVideo, "videoedit", "inserttab_video_insert",
    u"FD_Pdf_InsertVideo", "remove_video", u"false", u"editvideo", "entry/PdfVideoEdit" };

const MediaWords& wordsOfKind(int kind) { return kind == MediaAudio ? kAudioWords : kVideoWords; }
// Null unless the editor is in media editing.
const MediaWords* wordsOfMode(int mode)
{
    return mode == kEditorAudio ? &kAudioWords : mode == kEditorVideo ? &kVideoWords : nullptr;
}

QString latin(const char* text) { return QString::fromLatin1(text); }

// The filter entries, each a translated "label|patterns" (key, default text).
struct FilterEntry {
    const char* key;
    const char* text;
};
constexpr FilterEntry kAudioFilter[] = {
    { "PDFAllAudioType", "All Files(*.aiff;*.au;*.mid;*.mp3)|*.aiff;*.au;*.mid;*.mp3" },
    { "PDFAiffAudioFile", "AIFF Audio Files(*.aiff)|*.aiff" },
    { "PDFAuAudioFile", "AU Audio Files(*.au)|*.au" },
    { "PDFMIDIAudioFile", "MIDI Audio Files(*.mid)|*.mid" },
    { "PDFMP3AudioFile", "MP3 Audio Files(*.mp3)|*.mp3" },
};
constexpr FilterEntry kVideoFilter[] = {
    { "PDFAllVideoType",
        "All Files(*.avi;*.mov;*.mp4;*.mpeg;*.mpg;*.wmv)|*.avi;*.mov;*.mp4;*.mpeg;*.mpg;*.wmv" },
    { "PDFWindowsVideoType", "Windows Video Files(*.avi)|*.avi" },
    { "PDFQuickTimeVideoType", "QuickTime Video Files(*.mov)|*.mov" },
    { "PDFMP4VideoType", "MP4 Video Files(*.mp4)|*.mp4" },
    { "PDFMovieType", "Movie Files(*.mpeg;*.mpg)|*.mpeg;*.mpg" },
    { "PDFWindowMediaType", "Windows Media Video Files(*.wmv)|*.wmv" },
};

// Changing media needs a writable document that may be modified; a refusal is shown.
bool mayChangeMedia(IZDocument* document)
{
    return !document->IsReadOnly() && CheckDocumentPermission(document, PermModify, true);
}

// What the commands on an existing media annotation work with.
struct MediaRig {
    IZMainWindow* mainWindow = nullptr;
    IZDocument* document = nullptr;
    IZPdfEditor* editor = nullptr;
    IZPdfAnnotationManager* manager = nullptr;
    const MediaWords* words = nullptr;

    explicit MediaRig(IZApplication* app)
    {
        mainWindow = app ? app->GetMainWindow() : nullptr;
        document = app ? app->GetActiveDocument() : nullptr;
        editor = document ? document->GetEditor() : nullptr;
        manager = document ? document->GetAnnotationManager() : nullptr;
        if (editor)
            words = wordsOfMode(editor->GetEditMode());
    }
    // A state can be read: media editing may be off.
    bool readable(ICommandItem* item) const { return document && editor && manager && item; }
    // An Execute may change the media annotation: media editing is on and the
    // document may be changed (a refusal is shown).
    bool mayAct(IZCommandParams* params) const
    {
        return params && mainWindow && document && editor && manager && words
            && mayChangeMedia(document);
    }
};

} // namespace

namespace moranehelper {

bool EnterMediaEditing(IZCommandParams* params, IZApplication* app, int kind)
{
    if (!app || !params)
        return false;
    IZDocument* document = app->GetActiveDocument();
    IZMainWindow* mainWindow = app->GetMainWindow();
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    IZPdfView* view = app->GetActiveView();
    if (!document || !mainWindow || !editor || !view || !document->GetMediaManager())
        return false;
    if (!mayChangeMedia(document))
        return false;
    LeaveToolsForInsertion(mainWindow, view);
    const int mode = editor->GetEditMode();
    if (mode == 0 || mode == kEditorImage) {
        if (zrt::zcmc::support(QStringLiteral("PDFMediaInEdit"))
            && document->GetEditKind() == kEditKindMixed)
            LeaveAllEditModes(mainWindow, document, false);
    } else if (mode <= kLastLeftMode && !wordsOfMode(mode)) {
        LeaveEditorModeForInsertion(mainWindow, document, view, editor, mode);
    }
    const bool entered
        = kind == MediaAudio ? editor->EnterAudioEditing() : editor->EnterVideoEditing();
    if (!entered)
        return false;
    view->Refresh(0);
    return true;
}

QString BuildMediaFileFilter(int kind)
{
    const FilterEntry* begin
        = kind == MediaAudio ? std::begin(kAudioFilter) : std::begin(kVideoFilter);
    const FilterEntry* end = kind == MediaAudio ? std::end(kAudioFilter) : std::end(kVideoFilter);
    QString filter;
    for (const FilterEntry* e = begin; e != end; ++e) {
        filter += zCachedTr("pdf_morane", e->text, e->key, -1);
        filter += QLatin1Char('|');
    }
    return filter;
}

int InsertMediaFile(IZCommandParams* params, IZApplication* app, int kind)
{
    if (!app || !params)
        return 0;
    IZDocument* document = app->GetActiveDocument();
    IZMainWindow* mainWindow = app->GetMainWindow();
    IZPdfView* view = app->GetActiveView();
    IZPdfMediaManager* media = document ? document->GetMediaManager() : nullptr;
    IZUiService* ui = app->GetUiService();
    if (!document || !mainWindow || !view || !media || !ui)
        return 0;
    if (!CheckInsertMemory(app))
        return 0;
    const MediaWords& words = wordsOfKind(kind);
    const QString title = zCachedTr("pdf_morane", "OpenFile");
    InsertFileDialog dialog;
    dialog.filter = BuildMediaFileFilter(kind);
    dialog.title = wstr(title);
    dialog.options = kMediaDialogOptions;
    dialog.extra = { { u"BusinessFrom", words.businessFrom } };
    QString path;
    if (!ChooseInsertFile(ui, view, dialog, morane::g_lastMediaFolder, &path))
        return 0;

    UsageFields fields { { QStringLiteral("funcname"), latin(words.funcname) } };
    const InsertFileCheck check = CheckInsertFile(path, kMediaSizeLimit);
    if (check == InsertFileCheck::Fits) {
        media->SetInsertFile(path);
        media->SetInsertActive(true);
        document->NotifyObjectInserted();
        fields.insert(QStringLiteral("result"), QStringLiteral("success"));
        fields.insert(QStringLiteral("failreason"), QString());
    } else {
        if (check == InsertFileCheck::TooLarge)
            ShowInsertTip(
                ui, zCachedTr("pdf_ostrel", "The Content data exceeding 2 GB connot be uploaded."));
        fields.insert(QStringLiteral("result"), QStringLiteral("failure"));
        fields.insert(QStringLiteral("failreason"), QStringLiteral("other"));
    }
    const QFileInfo info(path);
    fields.insert(QStringLiteral("Extension"), info.suffix());
    QString size;
    if (IZOstrelMediaApi* api = OstrelMediaApi())
        api->FormatFileSize(size, info.exists() ? info.size() : 0);
    fields.insert(QStringLiteral("Size"), size);
    fields.insert(QStringLiteral("button1"), latin(words.source));
    SendUsageEvent(QStringLiteral("pdf_func_result"), fields);
    return check == InsertFileCheck::Fits ? 0 : 1;
}

} // namespace moranehelper

// ---- entering media editing, inserting

struct ZMediaEditCommand::Spec {
    uint32_t id;
    int kind;
};
struct ZMediaInsertCommand::Spec {
    uint32_t id;
    int kind;
};
namespace {
constexpr ZMediaEditCommand::Spec kEditSpecs[] = { { 3145, MediaVideo }, { 3146, MediaAudio } };
constexpr ZMediaInsertCommand::Spec kInsertSpecs[] = { { 3147, MediaVideo }, { 3148, MediaAudio } };
} // namespace

int32_t ZMediaEditCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const int kind = specRow(kEditSpecs, rowId()).kind;
    int32_t result = 0;
    if (EnterMediaEditing(params, app, kind))
        result = InsertMediaFile(params, app, kind);
    const MediaWords& words = wordsOfKind(kind);
    SendUsageEvent(QStringLiteral("pdf_func_source"),
        { { QStringLiteral("funcname"), latin(words.funcname) },
            { QStringLiteral("source"), latin(words.source) },
            { QStringLiteral("type"), QStringLiteral("addvalue") } });
    return result;
}

int32_t ZMediaEditCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return E_FAIL;
    IZDocument* document = app->GetActiveDocument();
    bool enabled = HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app) && document
        && !document->IsXfa();
    if (document && document->GetSecurityType() == 2)
        enabled = enabled && (document->GetPermissions() & PermAnnotate);
    item->SetEnabled(enabled ? 1 : 0);
    return 0;
}

int32_t ZMediaInsertCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (document && !mayChangeMedia(document))
        return 1;
    return InsertMediaFile(params, app, specRow(kInsertSpecs, rowId()).kind);
}

int32_t ZMediaInsertCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    return 0;
}

// ---- the play conditions

struct ZMediaPlayCommand::Spec {
    uint32_t id;
    int (IZPdfMediaManager::*set)(const PdfAnnotationHandle&);
    void (IZPdfMediaManager::*state)(const PdfAnnotationHandle&, bool*, bool*);
    const char* button;
};
namespace {
constexpr ZMediaPlayCommand::Spec kPlaySpecs[] = {
    { 3149, &IZPdfMediaManager::SetClickPlay, &IZPdfMediaManager::GetClickPlayState, "click_play" },
    { 3150, &IZPdfMediaManager::SetAutoPlay, &IZPdfMediaManager::GetAutoPlayState, "auto_play" },
};
} // namespace

int32_t ZMediaPlayCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const MediaRig rig(app);
    if (!rig.mayAct(params))
        return 1;
    const PdfAnnotationSet selection = rig.manager->GetSelectedAnnotation();
    IZPdfMediaManager* media = rig.document->GetMediaManager();
    if (selection.size() != 1 || !media)
        return 1;
    const Spec& spec = specRow(kPlaySpecs, rowId());
    if ((media->*spec.set)(*selection.begin()) != 0)
        return 1;
    SendUsageEvent(QStringLiteral("pdf_dialog_click"),
        { { QStringLiteral("funcname"), latin(rig.words->funcname) },
            { QStringLiteral("dialogname"), QStringLiteral("playCondition") },
            { QStringLiteral("button"), latin(spec.button) } });
    return 0;
}

int32_t ZMediaPlayCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const MediaRig rig(app);
    if (!rig.readable(item))
        return 1;
    bool enabled = true;
    bool checked = true;
    const PdfAnnotationSet selection = rig.manager->GetSelectedAnnotation();
    IZPdfMediaManager* media = rig.document->GetMediaManager();
    if (selection.size() == 1) {
        if (media)
            (media->*specRow(kPlaySpecs, rowId()).state)(*selection.begin(), &enabled, &checked);
    } else {
        enabled = checked = false;
    }
    if (!rig.words)
        enabled = checked = false;
    item->SetEnabled(enabled ? 1 : 0);
    item->SetChecked(checked ? 1 : 0);
    return 0;
}

// ---- the poster, deleting, leaving

int32_t ZCommand_AddPoster::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const MediaRig rig(app);
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!rig.document || !rig.editor || !rig.words || !ui)
        return 1;
    if (!mayChangeMedia(rig.document))
        return 1;
    ZROStringsMapImpl map;
    map.add(u"bSound", rig.words->sound);
    map.add(u"pos", rig.words->posterPos);
    ComPtr<IZDialog> dialog;
    if (FAILED(ui->CreateDialog(kPosterDialog, &map, 0, 0, nullptr, dialog.put())) || !dialog)
        return 1;
    dialog->Exec();
    return 0;
}

int32_t ZCommand_AddPoster::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const MediaRig rig(app);
    if (!rig.readable(item))
        return 1;
    item->SetEnabled(rig.words && !rig.manager->GetSelectedAnnotation().empty() ? 1 : 0);
    return 0;
}

int32_t ZCommand_DeleteMedia::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const MediaRig rig(app);
    if (!rig.mayAct(params))
        return 1;
    SendUsageEventFields(QStringLiteral("pdf_dialog_click"), QStringLiteral("funcname"),
        latin(rig.words->funcname), QStringLiteral("button"), latin(rig.words->removeButton));
    const PdfAnnotationSet selection = rig.manager->GetSelectedAnnotation();
    rig.manager->DeleteAnnotations(selection);
    rig.manager->ClearSelection();
    return 0;
}

int32_t ZCommand_DeleteMedia::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const MediaRig rig(app);
    if (!rig.readable(item))
        return 1;
    item->SetEnabled(rig.words && !rig.manager->GetSelectedAnnotation().empty() ? 1 : 0);
    const bool hidden
        = !rig.words || zrt::zentrycontrol::isEntryNeedHide(latin(rig.words->hideEntry));
    if (hidden) {
        // Its Visible is not registered, so a hidden entry is also disabled.
        item->SetVisible(0);
        item->SetEnabled(0);
    }
    return 0;
}

int32_t ZCommand_ExitMediaEdit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (!editor)
        return 1;
    editor->ExitMediaEditing();
    return 0;
}
