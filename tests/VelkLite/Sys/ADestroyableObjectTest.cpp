/*
 * Checks that a registry keeps objects alive until they are destroyed, even when their clean-up
 * throws.
 */
#include "VelkLite/Sys/ADestroyableObject.h"

#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Sys {
namespace {

using namespace testing;

struct Fragile : ADestroyableObject {
    void onDestroy() override { throw Base::Error("boom"); }
};

TEST(ADestroyableObject, IsKeptUntilDestroyedOnceEvenIfItsCleanUpFails) {
    const Support::LogCapture log;
    // The temporary shared pointer ends here, so the raw pointer stays valid just because the
    // registry owns the object.
    Fragile* const first = Base::New<Fragile>().get();
    const auto second = Base::New<Fragile>();
    EXPECT_THROW(Fragile(), Base::StateError) << "It would not be registered";
    EXPECT_THAT(DestroyableObjectBus::GetEnumerator(), SizeIs(2));

    second->Destroy();
    // Does nothing, hence a single error below.
    second->Destroy();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("Fragile, error=boom")));
    EXPECT_THAT(DestroyableObjectBus::GetEnumerator(), ElementsAre(Key(first->GetIdentity())));

    first->Destroy();
    EXPECT_THAT(DestroyableObjectBus::GetEnumerator(), IsEmpty());
}

} // namespace

} // namespace Tech::Velk::Sys
