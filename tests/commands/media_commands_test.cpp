// The audio and video commands as the host runs them: entering media editing
// with its file dialog, the size limit, the remembered folder, the play
// conditions, the poster, deleting and their states.
#include "commands/annotation/media_commands.h"
#include "entry/module_state.h"
#include "platform/os/memory.h"
#include "platform/suite/zsuite_config.h"
#include "tests/support/insert_file_test.h"

namespace {

// Video and Audio enter media editing and then ask for a file; InsertVideo and InsertAudio ask for
// one without entering.
constexpr uint32_t Video = 3145, Audio = 3146, InsertVideo = 3147, InsertAudio = 3148,
                   ClickPlay = 3149, AutoPlay = 3150, AddPoster = 3151, DeleteMedia = 3152,
                   ExitMedia = 3153;

// Written out in full so that a change in the order or the separators shows. Each entry is a
// description, a bar, its patterns and a closing bar, which is why the whole text ends in a bar.
const QString kAudioFilter = QStringLiteral(
    "All Files(*.aiff;*.au;*.mid;*.mp3)|*.aiff;*.au;*.mid;*.mp3|AIFF Audio Files(*.aiff)|*.aiff|"
    "AU Audio Files(*.au)|*.au|MIDI Audio Files(*.mid)|*.mid|MP3 Audio Files(*.mp3)|*.mp3|");
const QString kVideoFilter = QStringLiteral(
    "All Files(*.avi;*.mov;*.mp4;*.mpeg;*.mpg;*.wmv)|*.avi;*.mov;*.mp4;*.mpeg;*.mpg;*.wmv|"
    "Windows Video Files(*.avi)|*.avi|QuickTime Video Files(*.mov)|*.mov|"
    "MP4 Video Files(*.mp4)|*.mp4|Movie Files(*.mpeg;*.mpg)|*.mpeg;*.mpg|"
    "Windows Media Video Files(*.wmv)|*.wmv|");

// Only the second word varies, so handle(1) and handle(2) are different annotations.
PdfAnnotationHandle handle(uint64_t word)
{
    PdfAnnotationHandle h;
    h.word0 = 1;
    h.word1 = word;
    return h;
}

// Adds the editor and media manager shortcuts, and keeps the remembered folder from leaking
// between tests: it is a global that outlives the fixture, so it is cleared before and after each
// one.
class MediaTest : public InsertFileTest {
protected:
    void SetUp() override
    {
        InsertFileTest::SetUp();
        editor = doc.editor;
        media = rig.media;
        morane::g_lastMediaFolder.clear();
    }
    void TearDown() override
    {
        // Drops the memory function a test may have installed; it would otherwise answer in the
        // tests that follow.
        zos::setTestCommittedMemory(nullptr);
        morane::g_lastMediaFolder.clear();
        InsertFileTest::TearDown();
    }
    int32_t run(uint32_t id) { return exec(id, params); }
    // Reading the events empties them, so the ones filtered out here are gone. A test that also
    // needs another kind must call events() once and filter the list itself.
    QStringList resultEvents()
    {
        QStringList out;
        for (const QString& e : events()) {
            if (e.startsWith(QLatin1String("event pdf_func_result")))
                out << e;
        }
        return out;
    }

    testhost::TestEditor* editor = nullptr;
    testhost::TestMediaManager* media = nullptr;
};

// The description and patterns of an entry are translated as one text, here the AU one. With an
// empty translation only its closing bar remains, so the AIFF entry's end is followed directly by
// a second bar and then MIDI.
TEST_F(MediaTest, Filters)
{
    EXPECT_EQ(moranehelper::BuildMediaFileFilter(moranehelper::MediaAudio), kAudioFilter);
    EXPECT_EQ(moranehelper::BuildMediaFileFilter(moranehelper::MediaVideo), kVideoFilter);
    // A translation that yields nothing leaves its separator only.
    zsuite::config::setTranslation(
        QStringLiteral("pdf_morane"), QStringLiteral("AU Audio Files(*.au)|*.au"), QString());
    EXPECT_EQ(moranehelper::BuildMediaFileFilter(moranehelper::MediaAudio),
        QString(kAudioFilter).replace(QStringLiteral("AU Audio Files(*.au)|*.au|"), "|"));
    EXPECT_TRUE(
        moranehelper::BuildMediaFileFilter(moranehelper::MediaAudio).contains("*.aiff||MIDI"));
}

TEST_F(MediaTest, CancelledDialogKeepsFolderAndSendsOnlyTheSource)
{
    morane::g_lastMediaFolder = scratch.path();
    // Answer 0 is a cancelled dialog.
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(run(Audio), 0);
    // Editing is entered before the dialog opens, so cancelling leaves the editor in mode 9, audio
    // editing.
    EXPECT_EQ(editor->editMode, 9);
    // The pairs are compared as an ordered list: a missing, extra or moved pair fails.
    const QVector<QPair<QString, QString>> expected {
        { "Title", "OpenFile" },
        { "Options", "0x1484206" },
        { "FilterIndex", "1" },
        { "FileName", "" },
        { "DefaultExt", "*" },
        { "Ctl3D", "False" },
        { "Filter", kAudioFilter },
        { "InitialDir", scratch.path() },
        { "CanCustom", "True" },
        { "IsShowRecentTab", "false" },
        { "BusinessFrom", "FD_Pdf_InsertAudio" },
    };
    EXPECT_EQ(lastFileDialog(), expected);
    EXPECT_EQ(morane::g_lastMediaFolder, scratch.path());
    EXPECT_EQ(events(),
        QStringList({ R"(event pdf_func_source funcname="audioedit" )"
                      R"(source="inserttab_audio_insert" type="addvalue")" }));
    EXPECT_TRUE(media->insertFile.isEmpty());
}

// The limit lies between 2147483647 bytes, which is inserted, and 2147483648, which is refused
// with a tip. A missing file fails without the tip, and of two names only the first is used.
TEST_F(MediaTest, SizeLimitMissingFileAndTwoFiles)
{
    struct Row {
        const char* what;
        QString names;
        int32_t result;
        bool inserted;
        bool tip;
    };
    // The engine has to be in place before the runs, because the size text in the result event
    // comes from its FormatFileSize.
    install("ostrel", frameworks.path());
    const QString fits = file("fits.mp4", 2147483647);
    const QString over = file("over.mp4", 2147483648ll);
    const QString missing = QDir(scratch.path()).filePath("missing.mp4");
    const Row rows[] = {
        { "2^31-1 bytes", fits, 0, true, false },
        { "2^31 bytes", over, 1, false, true },
        { "missing", missing, 1, false, false },
        { "two files", fits + "|" + over, 0, true, false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Mode 0 makes every row enter video editing anew. The manager's file and flag are cleared
        // as well, since a value left by an earlier row could pass for a new insertion.
        editor->editMode = 0;
        media->insertFile.clear();
        media->insertActive = false;
        ui->dialogRequests.clear();
        events();
        choose(r.names);
        EXPECT_EQ(run(Video), r.result);
        EXPECT_EQ(media->insertFile, r.inserted ? fits : QString());
        EXPECT_EQ(media->insertActive, r.inserted);
        const QStringList calls
            = callsOf({ "Document.NotifyObjectInserted", "UiService.CreateDialog" });
        EXPECT_EQ(calls.contains("Document.NotifyObjectInserted"), r.inserted);
        const bool tipShown
            = !calls.filter("id=16388 [Tips=The Content data exceeding 2 GB connot be uploaded.]")
                   .isEmpty();
        EXPECT_EQ(tipShown, r.tip);
        const QStringList results = resultEvents();
        // An assertion that ends the test, because results[0] is read below.
        ASSERT_EQ(results.size(), 1);
        const QString suffix
            = QStringLiteral(" button1=\"inserttab_video_insert\" failreason=\"%1\" "
                             "funcname=\"videoedit\" result=\"%2\"")
                  .arg(r.inserted ? "" : "other", r.inserted ? "success" : "failure");
        EXPECT_TRUE(results[0].startsWith(R"(event pdf_func_result Extension="mp4" Size=")"));
        EXPECT_TRUE(results[0].endsWith(suffix)) << results[0].toStdString();
        // The size text is the engine's.
        EXPECT_FALSE(results[0].contains(R"(Size="")"));
        if (r.inserted) {
            // The engine's calls are taken only in inserted rows, so the list can still hold those
            // of a refused row before it. Hence the search for one call instead of a comparison of
            // the whole list.
            EXPECT_TRUE(
                testhost::siblings::takeOstrelCalls().contains("FormatFileSize 2147483647"));
        }
        // The folder follows every confirmed choice, a missing file too.
        EXPECT_EQ(morane::g_lastMediaFolder, scratch.path());
    }
}

// A remembered folder that no longer exists is replaced by the home folder as the dialog's start.
// The insert command neither calls EnterAudioEditing nor sends the source event that Audio sends.
TEST_F(MediaTest, DeletedFolderOpensHomeAndTheInsertPairNeedsNoEntering)
{
    morane::g_lastMediaFolder = deletedFolder();
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(run(InsertAudio), 0);
    EXPECT_EQ(initialDir(), QDir::homePath());
    EXPECT_FALSE(callsOf({ "Editor" }).contains("Editor.EnterAudioEditing"));
    EXPECT_TRUE(events().isEmpty());
    // A file chosen while media editing is on goes to the media manager.
    choose(file("song.mp3", 10));
    EXPECT_EQ(run(InsertAudio), 0);
    EXPECT_EQ(media->insertFile, QDir(scratch.path()).filePath("song.mp3"));
    EXPECT_TRUE(resultEvents().value(0).contains(R"(button1="inserttab_audio_insert")"));
}

TEST_F(MediaTest, DeclinedMemoryQuestionEndsQuietly)
{
    zos::setTestCommittedMemory([](quint64* out) {
        *out = 1ull << 40;
        return true;
    });
    // A file stands ready, so the empty file dialog record below shows that the question comes
    // before the dialog, and that ending there still answers 0.
    choose(file("clip.avi", 10));
    EXPECT_EQ(run(Video), 0);
    EXPECT_EQ(ui->dialogRequests.value(0).id, 16392u);
    EXPECT_TRUE(lastFileDialog().isEmpty());
    EXPECT_EQ(events().filter("pdf_func_result").size(), 0);
}

TEST_F(MediaTest, EnteringByEditorMode)
{
    struct Row {
        int mode;
        QStringList calls;
    };
    // Each row holds the calls that leave the given mode before audio editing is entered. Mode 1
    // takes five in a fixed order, modes 2 and 5 one each, and modes 6, 8 and 11 none.
    const Row rows[] = {
        { 1,
            { "Document.SetEditKind 0", "Editor.SetFormatBrush false",
                "Document.SetTextEditing false", "Document.SetEditState 0",
                "Editor.SetEditMode 0" } },
        { 2, { "Editor.FinishTextInput" } },
        { 5, { "Editor.LeaveEditMode5" } },
        { 6, {} },
        { 8, {} },
        { 11, {} },
    };
    const QStringList watched { "Document.SetEditKind", "Editor.SetFormatBrush",
        "Document.SetTextEditing", "Document.SetEditState", "Editor.SetEditMode",
        "Editor.FinishTextInput", "Editor.LeaveEditMode5", "Editor.EnterAudioEditing",
        "View.Refresh" };
    // Cancelling the dialog keeps the run to the entering steps; the mode is 9 afterwards all the
    // same.
    ui->fileDialogAnswer = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        editor->editMode = r.mode;
        testhost::CallLog::take();
        EXPECT_EQ(run(Audio), 0);
        QStringList want = r.calls;
        want << "Editor.EnterAudioEditing"
             << "View.Refresh 0";
        QStringList got;
        for (const QString& line : testhost::CallLog::take()) {
            // Only the word before the first space is looked up, so "Editor.SetEditMode 0" matches
            // its name while the argument stays in the line that is compared.
            if (watched.contains(line.section(' ', 0, 0)))
                got << line;
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(editor->editMode, 9);
    }
    // The tools are left first, with the busy and then the arrow cursor.
    window->pointerMode = 1;
    run(Audio);
    EXPECT_EQ(window->pointerMode, 0);
    EXPECT_EQ(callsOf({ "CursorService.SetCursor" }),
        QStringList({ "CursorService.SetCursor 200", "CursorService.SetCursor 201" }));
}

// A refused entry still answers 0 and still sends its source event; what it leaves out is the file
// dialog and the insertion.
TEST_F(MediaTest, EnteringRefused)
{
    struct Row {
        const char* what;
        std::function<void()> set;
    };
    const Row rows[] = {
        { "read-only", [&] { doc.document->readOnly = 1; } },
        { "no modify permission",
            [&] {
                // Taking bit 8 out of 0xF3C leaves 0xF34, set together with the restriction flag.
                doc.document->permissions = 0xF3C & ~8u;
                doc.document->permissionRestricted = 1;
            } },
        { "the editor refuses", [&] { editor->enterMediaFails = true; } },
        { "no media manager", [&] { doc.document->mediaManager = nullptr; } },
    };
    // With a choice prepared, a dialog opened by mistake would fill insertFile and be noticed.
    choose(file("clip.avi", 10));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.set();
        ui->dialogRequests.clear();
        EXPECT_EQ(run(Video), 0);
        EXPECT_TRUE(lastFileDialog().isEmpty());
        EXPECT_TRUE(media->insertFile.isEmpty());
        EXPECT_EQ(events().filter("pdf_func_source").size(), 1);
        // Undoes every row's change at once, so that each row tests a single reason.
        doc.document->readOnly = 0;
        doc.document->permissions = 0xF3C;
        doc.document->permissionRestricted = 0;
        editor->enterMediaFails = false;
        doc.document->mediaManager = media;
    }
    // The pair that inserts while editing refuses a read-only document too.
    doc.document->readOnly = 1;
    // Unlike the entering pair, this command answers 1 when it is refused.
    EXPECT_EQ(run(InsertVideo), 1);
    EXPECT_TRUE(lastFileDialog().isEmpty());
}

TEST_F(MediaTest, PlayConditions)
{
    // Mode 9 is audio editing, which is why the event names audioedit.
    editor->editMode = 9;
    doc.annotations->selected = { handle(1) };
    media->autoPlayEnabled = true;
    media->autoPlayChecked = false;
    EXPECT_EQ(state(AutoPlay), "E=1 C=0");
    EXPECT_EQ(run(AutoPlay), 0);
    EXPECT_EQ(events(),
        QStringList({ R"(event pdf_dialog_click button="auto_play" dialogname="playCondition" )"
                      R"(funcname="audioedit")" }));
    // Choosing one condition shows the other as unchecked.
    EXPECT_EQ(state(AutoPlay), "E=1 C=1");
    EXPECT_EQ(state(ClickPlay), "E=1 C=0");
    // Two selected: neither applies.
    doc.annotations->selected = { handle(1), handle(2) };
    // The auto-play setting made above is still on, yet with two annotations selected the state
    // shows neither enabled nor checked.
    EXPECT_EQ(state(AutoPlay), "E=0 C=0");
    EXPECT_EQ(run(ClickPlay), 1);
    // The media manager refuses: no event.
    doc.annotations->selected = { handle(1) };
    media->playResult = 1;
    events();
    EXPECT_EQ(run(ClickPlay), 1);
    EXPECT_TRUE(events().isEmpty());
    // Outside media editing.
    editor->editMode = 0;
    EXPECT_EQ(state(ClickPlay), "E=0 C=0");
    EXPECT_EQ(run(AutoPlay), 1);
}

TEST_F(MediaTest, DeleteAndItsEntry)
{
    // Mode 8 is video editing, which gives the event its remove_video and videoedit.
    editor->editMode = 8;
    doc.annotations->selected = { handle(3) };
    EXPECT_EQ(state(DeleteMedia), "E=1 C=0");
    EXPECT_EQ(run(DeleteMedia), 0);
    EXPECT_EQ(events(),
        QStringList({ R"(event pdf_dialog_click button="remove_video" funcname="videoedit")" }));
    EXPECT_EQ(
        callsOf({ "AnnotationManager.DeleteAnnotations", "AnnotationManager.ClearSelection" }),
        QStringList(
            { "AnnotationManager.DeleteAnnotations count=1", "AnnotationManager.ClearSelection" }));
    // Deleting also clears the selection, and with nothing selected the command is disabled. The
    // selection is therefore set again before the entry is tested.
    EXPECT_EQ(state(DeleteMedia), "E=0 C=0");
    // Hidden by its entry under the audio editor, and without media editing.
    editor->editMode = 9;
    doc.annotations->selected = { handle(3) };
    EXPECT_EQ(state(DeleteMedia), "E=1 C=0");
    zsuite::config::setEntryHidden(QStringLiteral("entry/PdfAudioEdit"), true);
    EXPECT_EQ(state(DeleteMedia), "E=0 C=0");
    // A hidden entry shows only as E=0: the item itself is never made invisible.
    EXPECT_EQ(callsOf({ "Item" }).filter("SetVisible 0").size(), 0);
    zsuite::config::setEntryHidden(QStringLiteral("entry/PdfAudioEdit"), false);
    editor->editMode = 0;
    EXPECT_EQ(state(DeleteMedia), "E=0 C=0");
    EXPECT_EQ(run(DeleteMedia), 1);
}

TEST_F(MediaTest, PosterMapAndExit)
{
    struct Row {
        int mode;
        const char* sound;
        const char* pos;
    };
    // The map handed to the dialog follows the editor's mode: 8 gives bSound false and editvideo,
    // 9 gives true and editaudio.
    for (const Row& r : { Row { 8, "false", "editvideo" }, Row { 9, "true", "editaudio" } }) {
        editor->editMode = r.mode;
        ui->dialogRequests.clear();
        EXPECT_EQ(run(AddPoster), 0);
        ASSERT_EQ(ui->dialogRequests.size(), 1);
        EXPECT_EQ(ui->dialogRequests[0].id, 16537u);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(ui->dialogRequests[0].params,
            (QVector<QPair<QString, QString>> { { "bSound", r.sound }, { "pos", r.pos } }));
    }
    // Nothing is selected yet, so the state is disabled, although the runs above succeeded:
    // running the command does not depend on a selection.
    EXPECT_EQ(state(AddPoster), "E=0");
    doc.annotations->selected = { handle(1) };
    EXPECT_EQ(state(AddPoster), "E=1");
    ui->failingDialogs.insert(16537);
    EXPECT_EQ(run(AddPoster), 1);
    EXPECT_EQ(run(ExitMedia), 0);
    EXPECT_TRUE(callsOf({ "Editor.ExitMediaEditing" }).size() == 1);
}

TEST_F(MediaTest, States)
{
    EXPECT_EQ(state(Audio), "E=1");
    EXPECT_EQ(state(InsertVideo), "E=1 C=0");
    // Security type 2 disables entering only while bit 32 is missing. With 0xF3C restored the type
    // is still 2 and the command is enabled again.
    doc.document->securityType = 2;
    doc.document->permissions = 0xF3C & ~32u;
    EXPECT_EQ(state(Video), "E=0");
    doc.document->permissions = 0xF3C;
    EXPECT_EQ(state(Video), "E=1");
    doc.document->xfa = 1;
    EXPECT_EQ(state(Audio), "E=0");
    // Without a document both kinds of command are disabled, the entering and the inserting ones.
    host.closeDocument();
    EXPECT_EQ(state(Audio), "E=0");
    EXPECT_EQ(state(InsertAudio), "E=0 C=0");
}

} // namespace
