// The document key of the attachment panel: attachments= (measure= is the
// drawing tools' key).
#include "testhost/content_edit.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// ---- attachments
// 1 gives the document a new object when it has none; 0 takes it away (the
// host keeps it until the run ends).
template <typename Concrete, typename Interface>
void giveOrTake(Runner& r, Interface*& slot, bool give)
{
    if (!give)
        slot = nullptr;
    else if (!slot)
        slot = r.host().adopt(new Concrete);
}

using K = StateKeyRegistrar;
const K attachments(documentKeys(), QStringLiteral("attachments"),
    QStringLiteral("it has an attachment panel (AttachmentPanel)"), 0, 1, [](Runner& r, qint64 v) {
        giveOrTake<testhost::TestAttachmentPanel>(
            r, activeTestDocument(r)->attachmentPanel, v != 0);
    });

} // namespace
} // namespace mhost
