// Document keys of signature fields and e-books: type, signed, remind, ebooksel.
#include "testhost/document.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers four document keys that write the type, the signature flags and the e-book selection
// of the active document, fetched through this helper each time a key is set. Three store plain
// values; the last attaches or detaches an object.
testhost::TestDocument* document(Runner& r) { return activeTestDocument(r); }

using K = StateKeyRegistrar;
const K type(documentKeys(), QStringLiteral("type"),
    QStringLiteral("document type, 1 and 2 e-books"), 0, 1000,
    [](Runner& r, qint64 v) { document(r)->documentType = int(v); });
const K isSigned(documentKeys(), QStringLiteral("signed"), QStringLiteral("carries signatures"), 0,
    1, [](Runner& r, qint64 v) { document(r)->isSigned = v != 0; });
const K remind(documentKeys(), QStringLiteral("remind"),
    QStringLiteral("the user is warned before a certificate signature"), 0, 1,
    [](Runner& r, qint64 v) { document(r)->signRemind = v != 0; });
const K ebookSelection(documentKeys(), QStringLiteral("ebooksel"),
    QStringLiteral("it has an e-book text selection"), 0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = document(r);
        // An existing selection is kept when the key is repeated; 0 detaches it, and the next 1
        // makes a new one.
        if (v && !d->ebookSelection)
            d->ebookSelection = r.host().adopt(new testhost::TestEbookSelection);
        else if (!v)
            d->ebookSelection = nullptr;
    });

} // namespace
} // namespace mhost
