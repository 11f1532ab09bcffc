#include "Base/Module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Module, ALibraryThatHasGoneIsNotMistakenForTheNextOne) {
    const Module* const program = Module::Loaded().front();

    // Two small libraries of the system that nothing links. The second tends to get the first one's addresses.
    void* const first = ::dlopen("libanl.so.1", RTLD_NOW);
    ASSERT_TRUE(Module::Find("anl"));
    ::dlclose(first);
    ASSERT_TRUE(::dlopen("libBrokenLocale.so.1", RTLD_NOW));

    EXPECT_FALSE(Module::Find("anl"));
    EXPECT_TRUE(Module::Find("BrokenLocale"));
    EXPECT_EQ(Module::Loaded().front(), program);
}

} // namespace
} // namespace Base
