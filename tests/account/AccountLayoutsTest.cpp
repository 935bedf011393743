/*
 * Checks that every layout resource binds its outlets and actions, across all layouts at once and
 * then for four account forms by name, naming each that fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutResource.h"

using platform::LayoutResource;

TEST(AccountLayoutsTest, EveryLayoutBindsItsOutletsAndActions) {
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
    for (const char* name : {"RegisterViewController", "ChangePsViewController", "ChangeNumViewController",
                             "VerficationCodeViewController"})
        EXPECT_EQ(LayoutResource::check(name), std::vector<std::string>{}) << name;
}
