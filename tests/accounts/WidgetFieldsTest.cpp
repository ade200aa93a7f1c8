#include <gtest/gtest.h>

#include "accounts/OnGUIDriver.h"

namespace kestrune {
namespace {

// A page that is built again on top of its old fields leaves two of one name: what was typed last is in the last.
// Text and password fields are asked for apart, so a password never answers for a text of the same name.
TEST(WidgetFields, TheLastFieldOfANameAnswersAndEachKindOnlyForItself) {
    OnGUIDriver::ClearAllGUI();
    for (const char* typed : {"old", "new"}) {
        OnGUIDriver::CreateTextField({}, "Username", 20);
        OnGUIDriver::textFieldList.back().value = typed;
    }
    OnGUIDriver::CreatePasswordField({}, "Username", 20);
    OnGUIDriver::passwordFieldList.back().value = "secret";
    EXPECT_EQ(OnGUIDriver::ValueOf("Username"), "new");
    EXPECT_EQ(OnGUIDriver::PasswordOf("Username"), "secret");
    EXPECT_EQ(OnGUIDriver::PasswordOf("Email"), "");

    OnGUIDriver::ClearAllGUI();
    EXPECT_EQ(OnGUIDriver::FindField("Username"), nullptr);
    EXPECT_EQ(OnGUIDriver::FindPasswordField("Username"), nullptr);
}

}  // namespace
}  // namespace kestrune
