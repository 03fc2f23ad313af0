// Document keys of measurement and attachments: measure=, attachments=.
#include "testhost/content_edit.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// ---- measurement and attachments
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
const K measure(documentKeys(), QStringLiteral("measure"),
    QStringLiteral("it has a measure controller (MeasureController)"), 0, 1,
    [](Runner& r, qint64 v) {
        giveOrTake<testhost::TestMeasureController>(
            r, activeTestDocument(r)->measureController, v != 0);
    });
const K attachments(documentKeys(), QStringLiteral("attachments"),
    QStringLiteral("it has an attachment panel (AttachmentPanel)"), 0, 1, [](Runner& r, qint64 v) {
        giveOrTake<testhost::TestAttachmentPanel>(
            r, activeTestDocument(r)->attachmentPanel, v != 0);
    });

} // namespace
} // namespace mhost
