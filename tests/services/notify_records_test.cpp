#include <gtest/gtest.h>

#include <cstring>

#include "framework/app_sink.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/notify_records.h"
#include "testhost/services.h"
#include "testhost/strings.h"
#include "tests/support/hosttest.h"

namespace {

using testhost::CallLog;

// The record as the host sees it: bytes at fixed offsets.
template <typename T, typename Record> T at(const Record& record, size_t offset)
{
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof v);
    return v;
}

template <typename Record>
void expectBase(const Record& r, uint32_t code, void* target, const char* name)
{
    EXPECT_EQ(at<uint32_t>(r, 8), code) << name;
    EXPECT_EQ(at<void*>(r, 16), target) << name;
    EXPECT_EQ(at<uint64_t>(r, 24), 0u) << name;
}

void expectEmptyHandle(const unsigned char* p, const char* name)
{
    const uint32_t words[7] = { 0, 0, 0, 0, 1, 1, 0xFFFFFFFFu };
    EXPECT_EQ(std::memcmp(p, words, sizeof words), 0) << name;
}

TEST(NotifyRecords, DefaultsAtTheirOffsets)
{
    int receiver = 0;
    void* t = &receiver;

    tvoPdfMainWindowNotify main(1192, t);
    expectBase(main, 1192, t, "main window");
    EXPECT_EQ(at<uint32_t>(main, 32) | at<uint32_t>(main, 36) | at<uint32_t>(main, 40), 0u);
    EXPECT_EQ(at<uint64_t>(main, 48), 0u);
    EXPECT_TRUE(main.text1.isEmpty() && main.text2.isEmpty() && !main.value.isValid());

    tvoPdfViewNotify view(771, t);
    expectBase(view, 771, t, "view");
    EXPECT_EQ(at<uint64_t>(view, 32) | at<uint64_t>(view, 40) | at<uint64_t>(view, 48)
            | at<uint64_t>(view, 56),
        0u);
    EXPECT_EQ(at<int32_t>(view, 64), -1);
    EXPECT_EQ(at<uint32_t>(view, 68), 0u);
    EXPECT_EQ(at<uint8_t>(view, 72), 0u);
    EXPECT_EQ(at<int32_t>(tvoPdfViewNotify(777, t, 5), 64), 5);

    tvoPdfAppNotify app(584, t, &main);
    expectBase(app, 584, t, "app");
    EXPECT_EQ(at<void*>(app, 32), &main);
    EXPECT_EQ(at<uint64_t>(app, 40) | at<uint64_t>(app, 48), 0u);

    tvoEditFreeTextNotify freeText(554, t);
    expectBase(freeText, 554, t, "free text");
    EXPECT_EQ(at<uint32_t>(freeText, 32), 0u);
    expectEmptyHandle(reinterpret_cast<const unsigned char*>(&freeText) + 40, "free text handle");
    EXPECT_EQ(at<uint64_t>(freeText, 72) | at<uint64_t>(freeText, 80), 0u);
    EXPECT_EQ(at<uint8_t>(freeText, 88), 0u);

    tvoPdfNoteNofity note(782, t);
    expectBase(note, 782, t, "note");
    EXPECT_EQ(at<uint32_t>(note, 32), 5386u);
    EXPECT_EQ(at<int32_t>(note, 40), -1);
    EXPECT_EQ(at<uint32_t>(note, 44), 0u);
    EXPECT_EQ(at<QRectF>(note, 48), QRectF());
    expectEmptyHandle(reinterpret_cast<const unsigned char*>(&note) + 80, "note handle");
    EXPECT_EQ(at<uint32_t>(note, 112), 0u);
    EXPECT_EQ(at<uint8_t>(note, 116), 0u);
    EXPECT_EQ(at<uint8_t>(note, 117), 1u);
    EXPECT_EQ(at<uint32_t>(note, 120), 2u);
    EXPECT_TRUE(note.entries.empty());
    note.setPage(3);
    EXPECT_EQ(at<int32_t>(note, 40), 3);
    EXPECT_EQ(at<uint32_t>(note, 44), 1u);

    tvoPdfSelectionNotify selection(2562, t, 0x10102);
    EXPECT_EQ(at<uint64_t>(selection, 24), 0x10102u);
    tvoScrollerNotify scroller(12332, t, &receiver);
    expectBase(scroller, 12332, t, "scroller");
    EXPECT_EQ(at<void*>(scroller, 32), &receiver);
    tvoPdfWriteStringInFreeTextEditNotify write(574, t);
    expectBase(write, 574, t, "typewriter text");
    tvoPdfCertStrustNofity cert(6976, t);
    expectBase(cert, 6976, t, "certificate trust");
}

TEST(NotifyRecords, AnnotationStateCarriesTheHandleAndValueApart)
{
    PdfAnnotationHandle h;
    h.word0 = 0x1122334455667788u;
    h.word1 = 0x99AABBCCDDEEFF00u;
    h.word2 = 7;
    h.word3 = 8;
    h.word4 = 9;
    tvoPdfAnnotationUpdateStateNotify r(539, nullptr, h, -5);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char*>(&r) + 32, &h, 28), 0);
    EXPECT_EQ(at<int32_t>(r, 64), -5);
    EXPECT_TRUE(PdfAnnotationHandle().isEmpty());
    EXPECT_FALSE(h.isEmpty());
}

class NotifyTest : public HostTest { };

TEST_F(NotifyTest, MainWindowWritesItsAnswerIntoTheRecord)
{
    auto* w = host.adopt(new testhost::TestMainWindow);
    w->notify.answer<tvoPdfMainWindowNotify>(1069, [](tvoPdfMainWindowNotify& r) {
        r.answer = r.value.toBool() ? 3 : 4;
        r.value = 42;
    });
    IZMainWindow* receiver = w;
    tvoPdfMainWindowNotify asked(1069, receiver);
    asked.value = true;
    EXPECT_EQ(receiver->Notify(&asked), S_OK);
    EXPECT_EQ(asked.answer, 3u);
    EXPECT_EQ(at<uint32_t>(asked, 40), 3u);
    EXPECT_EQ(asked.value.toInt(), 42);

    tvoPdfMainWindowNotify untouched(1192, receiver);
    EXPECT_EQ(receiver->Notify(&untouched), S_OK);
    EXPECT_EQ(untouched.value.toInt(), 0);
    EXPECT_EQ(CallLog::take(),
        QStringList({ "MainWindow.Notify code=1069", "MainWindow.Notify code=1192" }));
}

TEST_F(NotifyTest, ViewAnswerAndResultPerCode)
{
    auto* v = host.adopt(new testhost::TestView);
    v->notify.answer<tvoPdfViewNotify>(
        784, [](tvoPdfViewNotify& r) { r.answer = 0xFFFFFFFF00000002u; });
    v->notify.setResult(771, S_FALSE);
    IZPdfView* view = v;
    tvoPdfViewNotify prompt(784, view);
    EXPECT_EQ(view->Notify(&prompt), S_OK);
    EXPECT_EQ(prompt.answer32(), 2u);
    tvoPdfViewNotify hover(771, view);
    EXPECT_EQ(view->Notify(&hover), S_FALSE);
    EXPECT_EQ(view->Notify(nullptr), E_POINTER);
    EXPECT_EQ(CallLog::take(),
        QStringList({ "View.Notify code=784", "View.Notify code=771", "View.Notify null" }));
}

TEST_F(NotifyTest, ApplicationAndDocumentTakeRecordsToo)
{
    auto* doc = host.adopt(new testhost::TestDocument);
    IZApplication* app = host.app();
    tvoPdfAppNotify dragged(584, app, static_cast<IZDocument*>(doc));
    EXPECT_EQ(app->Notify(&dragged), S_OK);
    tvoNotify background(106, static_cast<IZDocument*>(doc));
    EXPECT_EQ(static_cast<IZDocument*>(doc)->Notify(&background), S_OK);
    EXPECT_EQ(CallLog::take(),
        QStringList({ "Application.Notify code=584", "Document.Notify code=106" }));
}

// What arrives when library code sends a record: the application sink asks
// the main window to open a file of the number the host gave.
TEST_F(NotifyTest, TheRecordTheLibrarySendsArrivesWhole)
{
    const testhost::MainWindowRig rig = testhost::setUpMainWindow(host);
    IActionTarget* sink = nullptr;
    ASSERT_EQ(morane::_PdCreateMainWindowEvent(rig.window, &sink), S_OK);
    ComPtr<IGeneralEvent> events;
    ASSERT_EQ(sink->QueryInterface(IID_IGeneralEvent, events.putVoid()), S_OK);
    struct Arrived {
        uint32_t code = 0;
        void* target = nullptr;
        uint64_t result = 1;
        uint32_t param1 = 1, param2 = 1, answer = 1;
        void* object = this;
        QString text1 = QStringLiteral("x"), text2 = QStringLiteral("x");
        QVariant value;
    } arrived;
    rig.window->notify.answer<tvoPdfMainWindowNotify>(1091, [&](tvoPdfMainWindowNotify& r) {
        arrived = { r.code, r.target, r.result, r.param1, r.param2, r.answer, r.object, r.text1,
            r.text2, r.value };
    });
    auto* args = host.adopt(
        new testhost::TestStringsMap(testhost::TestStringsMap::Items { { "open", "12" } }));
    EXPECT_EQ(events->OnEvent(801, args, nullptr), S_OK);
    EXPECT_EQ(arrived.code, 1091u);
    EXPECT_EQ(arrived.target, static_cast<void*>(static_cast<IZMainWindow*>(rig.window)));
    EXPECT_EQ(arrived.result, 0u);
    EXPECT_EQ(arrived.param1, 0u);
    EXPECT_EQ(arrived.param2, 0u);
    EXPECT_EQ(arrived.answer, 0u);
    EXPECT_EQ(arrived.object, nullptr);
    EXPECT_TRUE(arrived.text1.isEmpty() && arrived.text2.isEmpty());
    EXPECT_EQ(arrived.value.userType(), int(QMetaType::UInt));
    EXPECT_EQ(arrived.value.toUInt(), 12u);
    events.reset();
    sink->Release();
}

} // namespace
