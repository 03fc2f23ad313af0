// The keys of doc set and view set for content editing, review states and
// free text: the document's form-fill, edit and signing state and the
// editor's mode.
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

testhost::TestDocument* doc(Runner& r) { return activeTestDocument(r); }

testhost::TestEditor* editor(Runner& r)
{
    auto* e = dynamic_cast<testhost::TestEditor*>(doc(r)->editor);
    if (!e)
        throw StepError { QStringLiteral("the document has no editor") };
    return e;
}

using K = StateKeyRegistrar;
const K formFill(documentKeys(), QStringLiteral("formfill"), QStringLiteral("form-fill mode"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->formFillMode = v != 0; });
const K editMode(documentKeys(), QStringLiteral("editmode"),
    QStringLiteral(
        "the content editor's mode (1 text, 2 text box, 3 typewriter, 4 image, 6 callout...)"),
    0, 100, [](Runner& r, qint64 v) { editor(r)->editMode = int(v); });
const K editState(documentKeys(), QStringLiteral("editstate"),
    QStringLiteral("edit state (3 free-text input, 4 text insertion)"), 0, 100,
    [](Runner& r, qint64 v) { doc(r)->editState = int(v); });
const K imageEditing(documentKeys(), QStringLiteral("imageediting"),
    QStringLiteral("image editing"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->imageEditing = v != 0; });

} // namespace
} // namespace mhost
