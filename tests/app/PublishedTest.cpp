// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1's published part as the form binds it: every field holds the component of its name,
// and every component of the form is held by a field, except the case commands and their
// submenus, which the catalogue reaches by name. That the names exist and have the right kind
// the build checks (app/BindingAsserts.cpp).

#include "app/Published.h"

#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "cases/MenuTree.h"

namespace avl::app {
namespace {

class PublishedTest : public ::testing::Test {
 protected:
  template <typename T, std::size_t N>
  void expectBound(const published::Field<T> (&fields)[N]) {
    for (const auto& [name, member] : fields) {
      const T* held = form.*member;
      ASSERT_NE(held, nullptr) << name;
      EXPECT_EQ(held, form.FindComponent(name)) << name;
      EXPECT_EQ(held->Name, name);
      fieldValues.insert(held);
    }
  }

  TForm1 form;
  std::set<const platform::TComponent*> fieldValues;
};

TEST_F(PublishedTest, EveryFieldHoldsTheComponentOfItsNameAndEveryOtherComponentIsACatalogueRow) {
  expectBound(published::kImageFields);
  expectBound(published::kShapeFields);
  expectBound(published::kMainMenuFields);
  expectBound(published::kMenuItemFields);

  std::vector<const platform::TComponent*> components(form.Controls().begin(),
                                                      form.Controls().end());
  ASSERT_TRUE(form.Menu);
  components.push_back(form.Menu);
  const std::function<void(const std::vector<platform::TMenuItem*>&)> addItems =
      [&](const std::vector<platform::TMenuItem*>& items) {
        for (const platform::TMenuItem* item : items) {
          components.push_back(item);
          addItems(item->Items());
        }
      };
  addItems(form.Menu->Items());
  EXPECT_EQ(components.size(), 29u + 1u + 22u);
  std::size_t reachedByName = 0;
  for (const platform::TComponent* component : components) {
    if (fieldValues.contains(component)) continue;
    const auto* item = dynamic_cast<const platform::TMenuItem*>(component);
    ASSERT_NE(item, nullptr) << component->Name << " has no field and is no menu item";
    EXPECT_EQ(&cases::menuItemNamed(form, item->Name), item);
    const bool inCatalogue =
        std::any_of(cases::kMainMenu1.begin(), cases::kMainMenu1.end(),
                    [&](const cases::MenuEntry& row) { return row.name == item->Name; });
    EXPECT_TRUE(inCatalogue) << item->Name << " has no field and no row of the catalogue";
    EXPECT_NE(item->Name, "MI_Grundstellung") << "Grundstellung is no case: it keeps its field";
    ++reachedByName;
  }
  EXPECT_EQ(fieldValues.size() + reachedByName, components.size());
}

}  // namespace
}  // namespace avl::app
