/*
 * Takes the menu map once, on construction, and answers from it afterwards; Enabled and Run both
 * look their entry up through Find, where the first match wins.
 */
#pragma once
// The declared menus as the main menu builds them, and their entries validated and run as choosing a row does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui_controls/MenuCreator.h"

namespace Tavrin::Samples::Testing {

class DeclaredMenus {
 public:
  DeclaredMenus() : m_menus(Arbelt::UIControls::MenuCreator::CreateMenuItems()) {}

  bool Has(const std::string& menu) const {
    for (const auto& entry : m_menus)
      if (entry.first == menu) return true;
    return false;
  }

  std::shared_ptr<Arbelt::UIControls::MenuItemInfo> Find(const std::string& menu, const std::string& path) const {
    for (const auto& [name, items] : m_menus)
      if (name == menu)
        for (const auto& item : items)
          if (item->Path == path) return item;
    return nullptr;
  }

  // The answer is what the entry's validation leaves in IsValid. A missing entry fails the test
  // and counts as disabled.
  bool Enabled(const std::string& menu, const std::string& path) const {
    const auto item = Find(menu, path);
    EXPECT_NE(item, nullptr) << menu << "/" << path;
    if (!item) return false;
    Arbelt::UIControls::MenuItemValidationArgs args(item->Command, false);
    item->Validate.Invoke(args);
    return args.IsValid;
  }

  // Validation is not asked first, so a disabled entry runs as well; a test that cares calls
  // Enabled before this.
  void Run(const std::string& menu, const std::string& path) const {
    const auto item = Find(menu, path);
    EXPECT_NE(item, nullptr) << menu << "/" << path;
    if (item) item->Action.Invoke(item->Command);
  }

 private:
  Arbelt::UIControls::MenuCreator::MenuMap m_menus;
};

}  // namespace Tavrin::Samples::Testing
