// Open, save and print: the operations of documents and the UI service.
#include "testhost/document.h"
#include "testhost/strings.h"
#include "testhost/ui.h"

namespace testhost {

int TestDocument::GetDocumentType()
{
    logCall(QStringLiteral("GetDocumentType"));
    // A scripted answer for the operation name wins over the documentType field; the field itself
    // stays unchanged.
    return answerOr<int>(QStringLiteral("GetDocumentType"), documentType);
}

int TestUiService::ShowFileDialog(
    uint32_t id, IUnknown* params, IROStringsMap** result, int32_t reserved1, int32_t reserved2)
{
    const QVector<QPair<QString, QString>> pairs = mapPairs(params);
    QStringList shown;
    for (const auto& pair : pairs)
        shown << pair.first + QLatin1Char('=') + pair.second;
    logCall(QStringLiteral("ShowFileDialog"),
        QStringLiteral("id=0x%1 [%2]").arg(id, 0, 16).arg(shown.join(QStringLiteral(", "))),
        describeDialogRecord(QStringLiteral("filedialog"), id, params, nullptr));
    dialogRequests.append({ id, pairs });
    // The out pointer is cleared before the early return below, so a cancelled dialog leaves the
    // caller no stale map.
    if (result)
        *result = nullptr;
    int answer = answerOr(QStringLiteral("ShowFileDialog"), fileDialogAnswer);
    QString names = fileDialogNames;
    // A queued entry outranks both the field and a scripted answer, and is used up by the call. A
    // null string stands for a cancelled dialog and gives 0; an empty but non-null one still gives
    // 1.
    if (!fileDialogQueue.isEmpty()) {
        names = fileDialogQueue.takeFirst();
        answer = names.isNull() ? 0 : 1;
    }
    // Cancelled calls count too: with a limit of 2, the third call answers 0 whatever the queue
    // said.
    if (++fileDialogCount > fileDialogLimit)
        answer = 0;
    if (!answer || !result)
        return answer;
    QHash<QString, QString> named = fileDialogResult;
    named.insert(QStringLiteral("FileNames"), names);
    auto* map = new TestStringsMap({}, named, QStringLiteral("FileDialogResult"));
    // The list keeps the map, and the AddRef below provides the separate reference that the caller
    // receives and has to release.
    ownedDialogs.emplace_back(map);
    map->AddRef();
    *result = map;
    return answer;
}

} // namespace testhost
