// The scenario commands the desktop records name exactly the object the player
// used: each path, read back by the scenario runner, leads to that object
// (built only with the desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include "app/scenario/paths.h"
#include "app/scenario/tokens.h"
#include "platform/desktop/command_text.h"
#include "tests/unit/engine_test_support.h"

namespace hs::test {
namespace {

class CommandTextTest : public EngineTest {
 protected:
  GameObject& child(GameObject& parent, const std::string& name) {
    GameObject& made = engine_->createObject(name);
    made.setParent(&parent);
    return made;
  }
};

TEST_F(CommandTextTest, RecordedPathsLeadBackToTheSameObject) {
  GameObject& canvas = engine_->createObject("Canvas");
  GameObject& first = child(canvas, "Button");
  GameObject& second = child(canvas, "Button");
  GameObject& label = child(second, "Label");
  GameObject& spaced = child(canvas, "Play \"now\"");
  GameObject& hash = engine_->createObject("#menu");
  GameObject& looksLikeIndex = child(hash, "#0");
  for (GameObject* object : {&first, &second, &label, &spaced, &hash, &looksLikeIndex}) {
    std::string path = desktop::commandPath(*object);
    std::vector<app::scenario::Token> tokens = app::scenario::tokenize("press " + path);
    ASSERT_EQ(tokens.size(), 2u) << path;
    EXPECT_EQ(app::scenario::findObject(*engine_, tokens[1].text), object) << path;
  }
  EXPECT_EQ(desktop::commandPath(second), "Canvas/#1");
  EXPECT_EQ(desktop::commandPath(label), "Canvas/#1/Label");
  EXPECT_EQ(desktop::commandPath(looksLikeIndex), "\"#menu/#0\"");
  EXPECT_EQ(desktop::commandWord("left alt"), "\"left alt\"");
}

}  // namespace
}  // namespace hs::test

#endif
