#include <gtest/gtest.h>

#include "widgets/typed_text.h"

namespace typed_text_test {

TEST(TypedText, WhatAPasteOffersIsTheLineATypistWouldEnter) {
  struct Case { QString offered; std::optional<QString> line; };
  const Case cases[] = {
      {"1.5e3", "1.5e3"},
      {"  7.5 ", "7.5"},
      {"12\r\n", "12"},
      {"12\n", "12"},
      {"12\r", "12"},
      {" 12 \r\n ", "12"},
      {"12\r\n\r\n", std::nullopt},     // a second line break
      {"1\n2", std::nullopt},           // a line break inside
      {"\t12", std::nullopt},           // a tab is no typed character
      {QString("1") + QChar(0) + "2", std::nullopt},
      {"a\u00adb", std::nullopt},       // a soft hyphen is never typed
      {"Room 1, \u00e9", "Room 1, \u00e9"},  // the key rules judge the rest
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(line_to_type(c.offered), c.line) << c.offered.toStdString();
}

TEST(TypedText, EachCharacterMeetsTheTextTheOnesBeforeItMade) {
  // "12.5" with "2.5" selected: the first character replaces the selection.
  TypedText t("12.5", 1, 3);
  t.begin_paste(4);
  EXPECT_TRUE(t.pasted());
  EXPECT_TRUE(t.first_of_paste());
  EXPECT_EQ(t.still_to_come(), 3);
  EXPECT_EQ(t.size(), 4);
  EXPECT_EQ(t.selected_size(), 3);
  EXPECT_FALSE(t.whole_text_selected());
  EXPECT_TRUE(t.contains('.'));
  EXPECT_EQ(t.text_with('7'), "17");
  t.type('7');
  EXPECT_EQ(t.text(), "17");
  EXPECT_EQ(t.size(), 2);
  EXPECT_EQ(t.selected_size(), 0);
  EXPECT_FALSE(t.contains('.'));
  EXPECT_FALSE(t.first_of_paste());
  t.type('.');
  t.type('0');
  EXPECT_EQ(t.still_to_come(), 0);   // the text "17.0" is what the paste leaves
  EXPECT_TRUE(t.contains('.'));
  EXPECT_EQ(t.text(), "17.0");

  // The caret inside the text, nothing selected.
  TypedText caret("ab", 1, 0);
  EXPECT_FALSE(caret.pasted());
  caret.type(QChar(0x00e9));
  EXPECT_TRUE(caret.contains(QChar(0x00e9)));
  EXPECT_EQ(caret.text(), "a\u00e9b");

  // Everything selected, and an empty field: a first "." replaces or starts the text.
  EXPECT_TRUE(TypedText("3.5", 0, 3).whole_text_selected());
  EXPECT_TRUE(TypedText().whole_text_selected());
  // A selection past the text is cut to it.
  EXPECT_EQ(TypedText("12", 5, 9).text_with('3'), "123");
}

}  // namespace typed_text_test
