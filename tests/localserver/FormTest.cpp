/*
 * Feeds request bodies to `Form` and checks that complete escapes such as "%26" are undone, while
 * "50%", "%zz" and "+" stay as they are.
 */
#include "localserver/Form.h"

#include <gtest/gtest.h>

namespace {

TEST(Form, UndoesOnlyWellFormedEscapes) {
    const struct {
        const char* body;
        const char* value;
    } cases[] = {
        {"name=a%26b%3Dc%25d%2B", "a&b=c%d+"}, {"name=x=y", "x=y"}, {"name=50%", "50%"}, {"name=%zz%4", "%zz%4"},
        {"name=%e5%90%95", "\xe5\x90\x95"},    {"name=a+b", "a+b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localserver::Form(c.body).text("name"), c.value) << c.body;
    }
}

} // namespace
