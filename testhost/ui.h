#pragma once

#include <QSet>
#include <memory>
#include <vector>

#include "framework/host/backup.h"
#include "framework/host/ui.h"
#include "services/page_operation.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"

namespace testhost {

// The pairs of a parameter map; nothing for other parameter objects.
QVector<QPair<QString, QString>> mapPairs(IUnknown* params);

class TestUiService : public IZUiService, public HostObject {
public:
    explicit TestUiService(const QString& name = QStringLiteral("UiService"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)
    bool CheckPlugin(const QString& pluginId) override;
    bool CheckPluginEntry(const QString& pluginId) override;
    // Plugins that may run, and plugins whose entry is shown.
    QSet<QString> enabledPlugins;
    QSet<QString> availablePlugins;

    // ---- commands and application sink
    bool AllowNewFile(bool ask) override;
    bool allowNewFile = true;

    // ---- permission checks and view/edit helpers
    HRESULT CreateDialog(uint32_t id, IUnknown* params, int32_t reserved1, int32_t reserved2,
        const void* data, IZDialog** out) override;
    // What Exec of a dialog answers, by dialog id (1 = OK when unset).
    QHash<uint32_t, int> dialogAnswers;
    // Dialog ids whose CreateDialog fails (E_FAIL), and whose check box the user ticks.
    QSet<uint32_t> failingDialogs;
    QSet<uint32_t> tickingDialogs;

    // What SetPageSelection of a dialog answers, by dialog id (S_OK when unset).
    QHash<uint32_t, HRESULT> pageSelectionResults;
    // Every CreateDialog call, in order, also those that fail: the id and the
    // pairs of its parameter map.
    struct DialogRequest {
        uint32_t id;
        QVector<QPair<QString, QString>> params;
    };
    QVector<DialogRequest> dialogRequests;
    // The dialogs handed out, owned here.
    std::vector<std::unique_ptr<HostObject>> ownedDialogs;
    // What a dialog writes into the data it was created with when its Exec
    // answers 1, by dialog id and field name ("rows", "cols" of 16556); the
    // fields a dialog knows are in dialogDataFields.
    QHash<uint32_t, QHash<QString, int32_t>> dialogData;
    // The i32 fields of a dialog's data, in order; empty for a dialog without data.
    static QStringList dialogDataFields(uint32_t id);
    // The readable form of a dialog's data record, logged as
    // "UiService.DialogData id=ID ..."; empty for a dialog whose record is not read.
    static QString describeDialogData(uint32_t id, const void* data);
    // What a dialog is handed, as the call log's record line shows it: its
    // parameter map's pairs (KEY="VALUE"), "params=object" for another parameter
    // object, and "int=N" for a dialog created with an integer; empty for nothing.
    static QString describeDialogRecord(
        const QString& type, uint32_t id, IUnknown* params, const void* data);

    // ---- settings

    // ---- usage events, engine loader, filters, backup
    PdfBackupService* GetBackupService() override;
    QVariant GetValue(int id) override;
    void SetNamedValue(const QString& group, const QString& name, const QVariant& value) override;
    // The backup record GetBackupService hands out (borrowed), or null.
    PdfBackupService* backupService = nullptr;
    // Host values by id; an id not set answers an invalid QVariant.
    QHash<int, QVariant> values;
    // What SetNamedValue stored, by "group/name".
    QHash<QString, QVariant> namedValues;

    // ---- file dialogs
    int ShowFileDialog(uint32_t id, IUnknown* params, IROStringsMap** result, int32_t reserved1,
        int32_t reserved2) override;
    // What the file dialog answers (0 = cancelled) and the names it hands back, joined by "|".
    int fileDialogAnswer = 1;
    QString fileDialogNames;
    // Further pairs of the result map ("FilterIndex"...).
    QHash<QString, QString> fileDialogResult;
    // Answers of the next file dialogs, one each, before fileDialogNames
    // (a null one cancels, an empty one answers OK with no names).
    QStringList fileDialogQueue;
    // After that many file dialogs in the host's life every further one is
    // cancelled, so a command that asks again after a refused answer ends.
    int fileDialogLimit = 1000;
    int fileDialogCount = 0;

    // ---- view event sink
    int32_t GetDisplayState() override;
    int32_t displayState = 0;
};

class TestDialog : public IZDialog, public HostObject {
public:
    explicit TestDialog(const QString& name = QStringLiteral("Dialog"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers
    int Exec() override;
    int answer = 1;
    // The data the dialog was created with and what it writes there on OK.
    void* writeTarget = nullptr;
    QVector<int32_t> dataValues;

    // ---- page dialogs
    HRESULT SetPageSelection(const PdfPageSelection* selection) override;
    HRESULT SetPageSelection(const PdfPageOperationRequest* request) override;
    // What both answer (non-zero refuses).
    HRESULT pageSelectionResult = S_OK;

    // ---- insert, delete and replace pages
    HRESULT SetParams(IUnknown* params) override;
    // The data CreateDialog was called with.
    const void* createData = nullptr;

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
    HRESULT SetData(const void* data) override;
    // What SetData handed over, during Exec only.
    const void* data = nullptr;
    // The user ticks the dialog's check box during Exec: its callable hears
    // remind = false.
    bool ticks = false;
};

} // namespace testhost
