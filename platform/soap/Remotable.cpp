/*
 * Ties each new object to the innermost context open on its thread. A thread-local pointer heads
 * the chain of contexts, so they must close in reverse order of opening.
 */
#include "platform/soap/Remotable.h"

namespace kv::soap {

namespace {
thread_local TDataContext *tCurrentContext = nullptr;
}

TDataContext::TDataContext() : previous_(tCurrentContext)
{
    tCurrentContext = this;
}

TDataContext::~TDataContext()
{
    tCurrentContext = previous_;
}

TDataContext *TDataContext::current()
{
    return tCurrentContext;
}

TRemotable::TRemotable() : context_(tCurrentContext)
{
    if (context_)
        context_->objects_.insert(this);
}

TRemotable::~TRemotable()
{
    // Leave the context only if it is still the open one of this thread.
    if (context_) {
        // context_ may be gone already, so its address is only compared with the open contexts,
        // not followed.
        for (TDataContext *c = tCurrentContext; c; c = c->previous_) {
            if (c == context_) {
                c->objects_.erase(this);
                break;
            }
        }
    }
}

QString TXSDateTime::toXml() const
{
    if (!value_.isValid())
        return {};
    // Local time would print without an offset; a fixed one is written out, as in "-03:00".
    return value_.toOffsetFromUtc(value_.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

} // namespace kv::soap
