#include "Plugins/Adjust/AttributionSdk.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Plugins {

DESCRIBE_TYPE(AdjustAttribution) {
    type.Field(MEMBER(Network)).Field(MEMBER(Campaign)).Field(MEMBER(AdGroup)).Field(MEMBER(Creative));
}

DESCRIBE_TYPE(AdjustOutcome) {
    type.Field(MEMBER(Message)).Field(MEMBER(EventToken)).Field(MEMBER(WillRetry));
}

std::string AdjustEvent::ToString() const {
    return Token + (Revenue ? Base::Format(" {0} {1}", Revenue, Currency) : "") +
           (TransactionId ? " #" + *TransactionId : "");
}

} // namespace Tech::Velk::Orvan::Plugins
