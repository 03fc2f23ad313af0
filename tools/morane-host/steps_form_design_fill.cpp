// The keys of doc set for form design and form filling: form edit mode and
// the form manager with its marks, dates and field highlight.
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

testhost::TestFormManager* forms(Runner& r)
{
    auto* f = dynamic_cast<testhost::TestFormManager*>(activeTestDocument(r)->formManager);
    if (!f)
        throw StepError { QStringLiteral("the document has no form manager: formmgr=1 first") };
    return f;
}

using K = StateKeyRegistrar;
const K formEdit(documentKeys(), QStringLiteral("formedit"), QStringLiteral("form edit mode"), 0, 1,
    [](Runner& r, qint64 v) { activeTestDocument(r)->formEditMode = v != 0; });
const K formManager(documentKeys(), QStringLiteral("formmgr"),
    QStringLiteral("it has a form manager (FormManager in the call log; the view step gives one)"),
    0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeTestDocument(r);
        if (!v) {
            d->formManager = nullptr;
        } else if (!d->formManager) {
            auto* f = r.host().adopt(new testhost::TestFormManager);
            f->document = d;
            d->formManager = f;
        }
    });
const K mark(documentKeys(), QStringLiteral("mark"),
    QStringLiteral("the form manager's active mark (1 tick ... 6 star, 0 none)"), 0, 6,
    [](Runner& r, qint64 v) { forms(r)->activeMark = int32_t(v); });
const K lastMark(documentKeys(), QStringLiteral("lastmark"),
    QStringLiteral("the form manager's remembered mark"), 0, 6,
    [](Runner& r, qint64 v) { forms(r)->lastMark = int32_t(v); });
const K dateKind(documentKeys(), QStringLiteral("datekind"),
    QStringLiteral("the form manager's active date kind (1 ... 6, 0 none)"), 0, 6,
    [](Runner& r, qint64 v) { forms(r)->activeDateKind = int32_t(v); });
const K lastDate(documentKeys(), QStringLiteral("lastdate"),
    QStringLiteral("the form manager's remembered date kind"), 0, 6,
    [](Runner& r, qint64 v) { forms(r)->lastDateKind = int32_t(v); });
const K fieldHighlight(documentKeys(), QStringLiteral("fieldhighlight"),
    QStringLiteral("the form manager's field highlight"), 0, 1,
    [](Runner& r, qint64 v) { forms(r)->fieldHighlight = v != 0; });

} // namespace
} // namespace mhost
