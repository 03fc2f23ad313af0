// Notification records: built on the sender's stack, handed to a host
// object's Notify, read back after the call and destroyed. They cross into
// the host, so their layouts are fixed (little-endian, 8-byte aligned; pad
// bytes are left as they are) and held by the asserts at the end.
#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "services/annotation_handle.h"

struct tvoNotify {
    tvoNotify(uint32_t code, void* target, uint64_t result = 0)
        : code(code)
        , target(target)
        , result(result)
    {
    }
    virtual ~tvoNotify() = default;
    tvoNotify(const tvoNotify&) = delete;
    tvoNotify& operator=(const tvoNotify&) = delete;

    uint32_t code;
    // The receiving host object.
    void* target;
    // 0 unless the record type gives it a meaning.
    uint64_t result;
};

// To the main window.
struct tvoPdfMainWindowNotify : tvoNotify {
    tvoPdfMainWindowNotify(uint32_t code, void* target)
        : tvoNotify(code, target)
    {
    }

    uint32_t param1 = 0;
    uint32_t param2 = 0;
    // The host may write a result here.
    uint32_t answer = 0;
    void* object = nullptr;
    QString text1;
    QString text2;
    // The sender's value (a number or a text); the host may replace it with its answer.
    QVariant value;
};

// To the view.
struct tvoPdfViewNotify : tvoNotify {
    tvoPdfViewNotify(uint32_t code, void* target, int32_t number = -1)
        : tvoNotify(code, target)
        , number(number)
    {
    }
    // Senders read the low 32 bits of `answer`, one of them the first 8 bytes of `data`.
    uint32_t answer32() const { return uint32_t(answer); }
    uint64_t dataWord() const
    {
        uint64_t v;
        std::memcpy(&v, data.data(), sizeof v);
        return v;
    }

    uint64_t param = 0;
    uint64_t answer = 0;
    std::array<uint8_t, 16> data {};
    // A page index or another number of the sender.
    int32_t number;
    uint32_t flags = 0;
    uint8_t flag = 0;
};

// To the PDF application.
struct tvoPdfAppNotify : tvoNotify {
    tvoPdfAppNotify(uint32_t code, void* target, void* object = nullptr)
        : tvoNotify(code, target)
        , object(object)
    {
    }

    // The object concerned.
    void* object;
    std::array<uint8_t, 16> data {};
};

// To the view: an annotation's state changed.
struct tvoPdfAnnotationUpdateStateNotify : tvoNotify {
    tvoPdfAnnotationUpdateStateNotify(uint32_t code, void* target,
        const PdfAnnotationHandle& handle = PdfAnnotationHandle(), int32_t state = 0)
        : tvoNotify(code, target)
        , handle(handle)
        , state(state)
    {
    }

    PdfAnnotationHandle handle;
    alignas(8) int32_t state;
};

// To the view: free-text editing.
struct tvoEditFreeTextNotify : tvoNotify {
    tvoEditFreeTextNotify(uint32_t code, void* target)
        : tvoNotify(code, target)
    {
    }

    uint32_t tag = 0;
    alignas(8) PdfAnnotationHandle handle;
    // A point, or two values of the host event.
    alignas(8) float x = 0;
    float y = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    uint8_t flag = 0;
};

// To the view: a note was placed.
struct tvoPdfNoteNofity : tvoNotify {
    tvoPdfNoteNofity(uint32_t code, void* target)
        : tvoNotify(code, target)
    {
    }
    // A page number given by the sender; marks it as given.
    void setPage(int32_t index)
    {
        page = index;
        hasPage = 1;
    }

    uint32_t kind = 5386;
    alignas(8) int32_t page = -1;
    uint32_t hasPage = 0;
    QRectF rect;
    PdfAnnotationHandle handle;
    alignas(8) uint32_t param = 0;
    uint8_t flag1 = 0;
    uint8_t flag2 = 1;
    uint32_t param2 = 2;
    // The host's 16-byte entries; empty when this library sends the record.
    std::vector<std::array<uint8_t, 16>> entries;
};

// Base layout only; the value at 24 is the sender's.
struct tvoPdfSelectionNotify : tvoNotify {
    using tvoNotify::tvoNotify;
};
struct tvoPdfWriteStringInFreeTextEditNotify : tvoNotify {
    tvoPdfWriteStringInFreeTextEditNotify(uint32_t code, void* target)
        : tvoNotify(code, target)
    {
    }
};
struct tvoPdfCertStrustNofity : tvoNotify {
    using tvoNotify::tvoNotify;
};

// To the view: a gesture scroller moved.
struct tvoScrollerNotify : tvoNotify {
    tvoScrollerNotify(uint32_t code, void* target, void* scroller)
        : tvoNotify(code, target)
        , scroller(scroller)
    {
    }
    void* scroller;
};

// A measurement result: to the annotation manager (a tool switched on) or
// the view (the result panel). The library fills only the initial values.
struct tvoPdfMeasureResultNotify : tvoNotify {
    tvoPdfMeasureResultNotify(uint32_t code, void* target)
        : tvoNotify(code, target)
    {
    }
    uint64_t value1 = 0;
    uint64_t value2 = 0;
    int32_t count1 = 1;
    int32_t count2 = 1;
    int32_t index = -1;
};

// To the application: a backup document was saved.
struct tvoPdfAppBackUpNotify : tvoNotify {
    tvoPdfAppBackUpNotify(void* target, const QString& path)
        : tvoNotify(595, target)
        , path(path)
    {
    }
    ~tvoPdfAppBackUpNotify() override = default;
    // The document's backup path.
    QString path;
};

// To the document: its text-recognition temporary file may go.
struct tvoPdfOcrDeleteTempFileNotify : tvoNotify {
    tvoPdfOcrDeleteTempFileNotify(void* target, const QString& path)
        : tvoNotify(6992, target)
        , path(path)
    {
    }
    ~tvoPdfOcrDeleteTempFileNotify() override = default;
    // Absolute path of the temporary file.
    QString path;
};

// To the view: open or change a page of the task pane (6689), or the reading
// mode's toolbox was shown in its second style (6691, no payload).
struct tvoPdfTaskPaneNotify : tvoNotify {
    tvoPdfTaskPaneNotify(uint32_t code, void* target, int32_t action = 0, int32_t pageId = 0,
        const QString& entrance = QString())
        : tvoNotify(code, target)
        , action(action)
        , pageId(pageId)
        , entrance(entrance)
    {
    }
    ~tvoPdfTaskPaneNotify() override = default;
    // 1 the search pane was shown already, 2 the translation page.
    int32_t action;
    // 9216 search, 8707 translation.
    int32_t pageId;
    QString entrance;
    bool flag = false;
    QVariant extra;
};

// ---- the wire layout
static_assert(sizeof(QString) == 8 && sizeof(QVariant) == 16 && sizeof(QRectF) == 32,
    "records assume the 64-bit Qt 5 layout");
static_assert(sizeof(std::vector<std::array<uint8_t, 16>>) == 24, "vector is three pointers");

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(tvoPdfMeasureResultNotify) == 64
        && offsetof(tvoPdfMeasureResultNotify, value1) == 32
        && offsetof(tvoPdfMeasureResultNotify, value2) == 40
        && offsetof(tvoPdfMeasureResultNotify, count1) == 48
        && offsetof(tvoPdfMeasureResultNotify, count2) == 52
        && offsetof(tvoPdfMeasureResultNotify, index) == 56,
    "tvoPdfMeasureResultNotify layout");
static_assert(sizeof(tvoNotify) == 32 && offsetof(tvoNotify, code) == 8
        && offsetof(tvoNotify, target) == 16 && offsetof(tvoNotify, result) == 24,
    "tvoNotify layout");

static_assert(sizeof(tvoPdfMainWindowNotify) == 88 && offsetof(tvoPdfMainWindowNotify, param1) == 32
        && offsetof(tvoPdfMainWindowNotify, param2) == 36
        && offsetof(tvoPdfMainWindowNotify, answer) == 40
        && offsetof(tvoPdfMainWindowNotify, object) == 48
        && offsetof(tvoPdfMainWindowNotify, text1) == 56
        && offsetof(tvoPdfMainWindowNotify, text2) == 64
        && offsetof(tvoPdfMainWindowNotify, value) == 72,
    "tvoPdfMainWindowNotify layout");

static_assert(sizeof(tvoPdfViewNotify) == 80 && offsetof(tvoPdfViewNotify, param) == 32
        && offsetof(tvoPdfViewNotify, answer) == 40 && offsetof(tvoPdfViewNotify, data) == 48
        && offsetof(tvoPdfViewNotify, number) == 64 && offsetof(tvoPdfViewNotify, flags) == 68
        && offsetof(tvoPdfViewNotify, flag) == 72,
    "tvoPdfViewNotify layout");

static_assert(sizeof(tvoPdfAppNotify) == 56 && offsetof(tvoPdfAppNotify, object) == 32
        && offsetof(tvoPdfAppNotify, data) == 40,
    "tvoPdfAppNotify layout");

static_assert(sizeof(tvoPdfAnnotationUpdateStateNotify) == 72
        && offsetof(tvoPdfAnnotationUpdateStateNotify, handle) == 32
        && offsetof(tvoPdfAnnotationUpdateStateNotify, state) == 64,
    "tvoPdfAnnotationUpdateStateNotify layout");

static_assert(sizeof(tvoEditFreeTextNotify) == 96 && offsetof(tvoEditFreeTextNotify, tag) == 32
        && offsetof(tvoEditFreeTextNotify, handle) == 40 && offsetof(tvoEditFreeTextNotify, x) == 72
        && offsetof(tvoEditFreeTextNotify, y) == 76 && offsetof(tvoEditFreeTextNotify, value1) == 80
        && offsetof(tvoEditFreeTextNotify, value2) == 84
        && offsetof(tvoEditFreeTextNotify, flag) == 88,
    "tvoEditFreeTextNotify layout");

static_assert(sizeof(tvoPdfNoteNofity) == 152 && offsetof(tvoPdfNoteNofity, kind) == 32
        && offsetof(tvoPdfNoteNofity, page) == 40 && offsetof(tvoPdfNoteNofity, hasPage) == 44
        && offsetof(tvoPdfNoteNofity, rect) == 48 && offsetof(tvoPdfNoteNofity, handle) == 80
        && offsetof(tvoPdfNoteNofity, param) == 112 && offsetof(tvoPdfNoteNofity, flag1) == 116
        && offsetof(tvoPdfNoteNofity, flag2) == 117 && offsetof(tvoPdfNoteNofity, param2) == 120
        && offsetof(tvoPdfNoteNofity, entries) == 128,
    "tvoPdfNoteNofity layout");

static_assert(sizeof(tvoPdfSelectionNotify) == 32
        && sizeof(tvoPdfWriteStringInFreeTextEditNotify) == 32
        && sizeof(tvoPdfCertStrustNofity) == 32,
    "base-only records");

static_assert(sizeof(tvoPdfAppBackUpNotify) == 40 && offsetof(tvoPdfAppBackUpNotify, path) == 32,
    "tvoPdfAppBackUpNotify layout");
static_assert(sizeof(tvoPdfOcrDeleteTempFileNotify) == 40
        && offsetof(tvoPdfOcrDeleteTempFileNotify, path) == 32,
    "tvoPdfOcrDeleteTempFileNotify layout");

static_assert(sizeof(tvoPdfTaskPaneNotify) == 72 && offsetof(tvoPdfTaskPaneNotify, action) == 32
        && offsetof(tvoPdfTaskPaneNotify, pageId) == 36
        && offsetof(tvoPdfTaskPaneNotify, entrance) == 40
        && offsetof(tvoPdfTaskPaneNotify, flag) == 48
        && offsetof(tvoPdfTaskPaneNotify, extra) == 56,
    "tvoPdfTaskPaneNotify layout");

static_assert(sizeof(tvoScrollerNotify) == 40 && offsetof(tvoScrollerNotify, scroller) == 32,
    "tvoScrollerNotify layout");
#pragma GCC diagnostic pop
