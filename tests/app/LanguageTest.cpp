// SPDX-License-Identifier: GPL-3.0-or-later

// The board is made in the language of the messages: its caption, its menu and its hints speak
// it, and nothing else changes. The pictures hold no words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Session.h"
#include "board/StoredDescription.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"
#include "support/ScopedLanguage.h"

namespace avl::app {
namespace {

struct Texts {
  std::string caption;
  std::vector<std::string> hints;  // every control's, in stacking order
  std::vector<std::string> menu;   // every item's caption, depth first
};

Texts textsOf(const TForm1& form) {
  Texts texts{form.Caption, {}, {}};
  for (const platform::TControl* control : form.Controls()) texts.hints.push_back(control->Hint);
  const auto walk = [&](const auto& self, const std::vector<platform::TMenuItem*>& items) -> void {
    for (const platform::TMenuItem* item : items) {
      texts.menu.push_back(item->Caption);
      self(self, item->Items());
    }
  };
  walk(walk, form.MainMenu1->Items());
  return texts;
}

TEST(BoardLanguage, TheCaptionMenuAndHintsSpeakTheLanguageTheBoardIsMadeIn) {
  testing::FakeClock clock;
  Session german(clock);
  std::optional<testing::ScopedLanguage> language(text::Language::English);
  Session english(clock);
  language.reset();

  const Texts de = textsOf(german.form());
  const Texts en = textsOf(english.form());
  EXPECT_EQ(de.caption, "AVL-B\u00e4ume - lokale Betrachtung bei Korrekturoperationen");
  EXPECT_EQ(en.caption, "AVL Trees - Local View of Rebalancing Operations");
  ASSERT_EQ(de.hints.size(), en.hints.size());
  int edges = 0;
  for (std::size_t i = 0; i < de.hints.size(); ++i) {
    if (de.hints[i].empty()) {
      EXPECT_EQ(en.hints[i], "") << "no hint where German has none";
      continue;
    }
    ++edges;
    EXPECT_EQ(de.hints[i], "Rechtsklick dreht Kante um.");
    EXPECT_EQ(en.hints[i], "Right-click turns the edge over.");
  }
  EXPECT_EQ(edges, 6) << "the six edges";
  ASSERT_EQ(en.menu.size(), 22u);
  EXPECT_EQ(de.menu.front(), "Grundstellung");
  EXPECT_EQ(en.menu.front(), "Home Position");
  EXPECT_EQ(en.menu.back(), "Case 5.3.3");

  // Everything else is the same board: pieces, places, pictures and pixels.
  EXPECT_EQ(
      testing::differences(testing::boardState(german.form()), testing::boardState(english.form())),
      "");
  for (Session* board : {&german, &english}) {
    board->resizeClient(900, 680);
    board->setScale(1.5);
    board->repaint();
  }
  EXPECT_TRUE(german.frame() == english.frame());
}

}  // namespace
}  // namespace avl::app
